/*
 * Shows the outcome of a rank change as a card centred on a dimming layer that covers the parent
 * widget. build() turns the kept outcome into a model and stacks the parts the model asks for;
 * place() then sizes and centres the card. The constructor builds once and a language change
 * builds again, while each resize only places. An event filter on the parent keeps the layer as
 * large as the parent, and the card's button emits done().
 */
#include "presentation/promotion_card.h"

#include "texts/localized.h"
#include "presentation/confetti_view.h"
#include "presentation/palette.h"
#include "presentation/primary_button_style.h"
#include "presentation/rank_pieces.h"
#include "ui/bare_layouts.h"
#include "ui/fit_labels.h"
#include "ui/rounded_card.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace morrowick {

namespace {

constexpr int kMaxWidth = 360; // the padded stack
constexpr int kMargin = 24;

CardStyle cardStyle() {
    return {Palette::cream(), 24, Palette::woodDark(), 3, ShadowSpec{QColor(0, 0, 0, 102), 16, QPointF(0, 8)}, true};
}

LinesLabel *centred(LinesLabel *label) {
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

// A medal beside a title and a line under it, at the card's leading edge.
QWidget *medalRow(const PromotionModel::Row &row, QWidget *parent) {
    // Both labels and the medal are children of the host, so deleting the card that holds the row
    // frees them too. The row's palette pointer is dereferenced here and must be set.
    auto *host = new QWidget(parent);
    auto *line = bareRow(host, 10);
    addMedal(line, new MedalView(row.symbol, *row.palette, 44, false, host));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    auto *title = rankLabel(15, QFont::ExtraBold, Palette::brown(), 0, host);
    title->setText(row.title);
    auto *detail = rankLabel(12, QFont::Normal, Palette::withOpacity(Palette::brown(), 0.7), 0, host);
    detail->setText(row.detail);
    texts->addWidget(title);
    texts->addWidget(detail);
    // The stretch gives the texts all the width the medal leaves.
    line->addLayout(texts, 1);
    return host;
}

} // namespace

PromotionCard::PromotionCard(RankSystem::Outcome outcome, QWidget *parent)
    : QWidget(parent), m_outcome(std::move(outcome)) {
    build();
    // Without a parent there is nothing to cover or follow, and the widget keeps its own geometry.
    if (parent) {
        parent->installEventFilter(this);
        setGeometry(parent->rect());
    }
}


// Can run repeatedly: everything on the card is made afresh from m_outcome, so no text from an
// earlier language is left behind.
void PromotionCard::build() {
    m_model = promotionModel(m_outcome);
    // The confetti belongs to this widget, not to the card, so a rebuild keeps the running view
    // instead of starting a second one. Lowering it puts it behind its siblings, the card among
    // them.
    if (m_model.confetti && !m_confetti) {
        m_confetti = new ConfettiView(this);
        m_confetti->lower();
    }
    // Takes the old labels, medals and button with it, as they are its children; m_lovely dangles
    // from here until it is assigned again below.
    delete m_card;
    m_card = new RoundedCard(cardStyle(), QMargins(26, 26, 26, 26), this);
    auto *stack = bareColumn(m_card, 12);

    if (m_model.header != PromotionModel::Header::none) {
        auto *headline = centred(rankLabel(14, QFont::ExtraBold, Palette::orange(), 0, m_card));
        headline->setText(m_model.headline);
        stack->addWidget(headline);
    }
    // The title depends on the medal: a model with medal size 0 shows neither.
    if (m_model.medalSize > 0) {
        auto *medalLine = new QHBoxLayout;
        medalLine->addStretch(1);
        addMedal(medalLine, new MedalView(m_model.symbol, MedalPalette::forRank(m_model.rank), m_model.medalSize,
                                          false, m_card));
        medalLine->addStretch(1);
        stack->addLayout(medalLine);
        const bool newRank = m_model.header == PromotionModel::Header::newRank;
        auto *title = centred(rankLabel(newRank ? 28 : 24, QFont::ExtraBold, Palette::brown(), 0, m_card));
        title->setText(m_model.title);
        stack->addWidget(title);
    }
    if (!m_model.sentence.isEmpty()) {
        auto *sentence = centred(
            rankLabel(14, QFont::DemiBold, Palette::withOpacity(Palette::brown(), 0.8), 0, m_card));
        sentence->setText(m_model.sentence);
        stack->addWidget(sentence);
    }
    for (const PromotionModel::Row &row : m_model.rows) stack->addWidget(medalRow(row, m_card));

    stack->addSpacing(6);
    m_lovely = new QPushButton(localized("Lovely"), m_card);
    PrimaryButtonStyle::apply(m_lovely);
    connect(m_lovely, &QPushButton::clicked, this, &PromotionCard::done);
    stack->addWidget(m_lovely, 0, Qt::AlignHCenter);
    // A child added to a parent that is already visible stays hidden until shown, which is the
    // case when a language change rebuilds the card.
    m_card->show();
    place();
}

void PromotionCard::place() {
    if (m_confetti) m_confetti->setGeometry(rect());
    const QMargins outset = cardOutset(m_card->cardStyle());
    const int room = width() - 2 * kMargin;
    // The limit applies to the card's body, and the outset is added afterwards. A width of 1000
    // leaves room for 952 and gives a body of 360; 400 gives 352; 40 would give -8, which is
    // raised to 0.
    const int body = std::max(0, std::min(kMaxWidth, room));
    const int cardWidth = body + outset.left() + outset.right();
    // Wrapped text makes the height depend on the width, so the width has to be settled first.
    const int cardHeight = m_card->layout()->hasHeightForWidth() ? m_card->heightForWidth(cardWidth)
                                                                 : m_card->sizeHint().height();
    m_card->setGeometry((width() - cardWidth) / 2, (height() - cardHeight) / 2, cardWidth, cardHeight);
}

void PromotionCard::paintEvent(QPaintEvent *) {
    QPainter p(this);
    // Black at about half opacity, painted by the widget itself and therefore beneath the confetti
    // and the card, which are its children.
    p.fillRect(rect(), QColor(0, 0, 0, 128));
}

void PromotionCard::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    place();
}

// The backdrop swallows clicks so nothing underneath reacts, and does nothing else.
void PromotionCard::mousePressEvent(QMouseEvent *event) { event->accept(); }
void PromotionCard::mouseReleaseEvent(QMouseEvent *event) { event->accept(); }

bool PromotionCard::eventFilter(QObject *watched, QEvent *event) {
    // Only the size is taken from the event. It is then passed on, so the parent still handles its
    // own resize; the new geometry leads to resizeEvent() and place().
    if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

// Return or Space says "Lovely" too.
void PromotionCard::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Focus is given on showing, when build() has already made the button.
    m_lovely->setFocus(Qt::OtherFocusReason);
}

void PromotionCard::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) build();
    QWidget::changeEvent(event);
}

} // namespace morrowick
