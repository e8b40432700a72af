/*
 * Shows the end of a puzzle as a dimmed layer with confetti and a summary card, and takes its
 * state from the puzzle view. The view's signal leads to follow, which compares the wanted state
 * with m_shown and either builds and fades in or hides at once. The confetti is made once for a
 * finish, while the card alone is thrown away and rebuilt when the bot is switched or the language
 * changes, so its texts are read afresh from the session. Both are laid out by place, after a
 * build and after a resize. The card's buttons only pass the wish on to the view, which decides
 * what follows.
 */
#include "play/win_overlay.h"

#include "engine/bot_settings.h"
#include "engine/puzzle_session.h"
#include "texts/localized.h"
#include "play/capsule_button.h"
#include "play/puzzle_view.h"
#include "presentation/clock_text.h"
#include "presentation/confetti_view.h"
#include "presentation/palette.h"
#include "presentation/primary_button_style.h"
#include "presentation/share_finished.h"
#include "ui/bare_layouts.h"
#include "ui/fonts.h"
#include "ui/rounded_card.h"
#include "ui/rounded_rect.h"
#include "ui/symbols.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace morrowick {

namespace {

const CardStyle kCardStyle{Palette::cream(), 24, Palette::woodDark(), 3, ShadowSpec{QColor(0, 0, 0, 102), 16, QPointF(0, 8)}};

// Makes one centred line of the card. The text is set as plain text, so a translation holding
// characters such as < or & appears as written instead of being read as markup.
QLabel *textLine(const QString &text, const QFont &font, const QColor &colour, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

// The card's secondary buttons: bold brown text on a cream capsule.
CapsuleButton *secondaryButton(const QString &text, QWidget *parent) {
    auto *button = new CapsuleButton(Fonts::font(16, QFont::Bold),
                                     {Palette::cream(), Palette::brown(), Palette::withOpacity(Palette::woodDark(), 0.35),
                                      QMargins(16, 10, 16, 10)},
                                     parent);
    button->setText(text);
    button->setAccessibleName(text);
    return button;
}

// A cream capsule round a button that paints only its label (the share button), so that it looks
// like the card's other secondary buttons.
class CapsuleFrame : public QWidget {
public:
    explicit CapsuleFrame(QWidget *parent) : QWidget(parent) {
        QHBoxLayout *row = bareRow(this, 0);
        // The share button brings room of its own round its label.
        row->setContentsMargins(8, 0, 8, 0);
    }
    // Relies on the row layout the constructor installed. Adding the widget to it also makes the
    // widget a child of this frame.
    void hold(QWidget *inside) { layout()->addWidget(inside); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The outline is one wide and centred on its path, so the path is drawn in by half of
        // that. In a widget 100 by 40 the body runs from 0.5 to 99.5 and the stroke just reaches 0
        // and 100 without being cut off.
        const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.fillPath(roundedRectPath(body, body.height() / 2), Palette::cream());
        painter.strokePath(roundedRectPath(body, body.height() / 2), QPen(Palette::withOpacity(Palette::woodDark(), 0.35), 1));
    }
};

// The "New best time!" badge: white heavy text on an orange capsule.
class BestBadge : public QWidget {
public:
    BestBadge(const QString &text, QWidget *parent) : QWidget(parent), m_text(text) {
        // The font is kept on the widget itself because sizeHint measures with it and the painter
        // starts with it: the two have to agree or the text would not fit its capsule.
        setFont(Fonts::font(14, QFont::Black));
        setAccessibleName(text);
    }
    // Leaves 12 beside the text at each end and 4 above and below it, since the text is painted in
    // the middle of the whole rectangle.
    [[nodiscard]] QSize sizeHint() const override {
        const QFontMetrics metrics(font());
        return {metrics.horizontalAdvance(m_text) + 24, metrics.height() + 8};
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF body(rect());
        painter.fillPath(roundedRectPath(body, body.height() / 2), Palette::orange());
        painter.setPen(Qt::white);
        painter.drawText(rect(), Qt::AlignCenter, m_text);
    }

private:
    QString m_text;
};

// One of the three stars: gold when earned, a faint outline otherwise.
QLabel *star(bool earned, QWidget *parent) {
    auto *label = new QLabel(parent);
    // The symbol is drawn at the parent's pixel ratio, so it stays sharp on a dense screen.
    const double dpr = parent ? parent->devicePixelRatioF() : 1;
    QImage image = Symbols::image(earned ? QStringLiteral("star.fill") : QStringLiteral("star"), 34,
                                  QFont::Normal, earned ? Palette::gold() : Palette::withOpacity(Palette::brown(), 0.35), dpr);
    label->setPixmap(QPixmap::fromImage(image));
    // A label with a picture has no text, so this name is what cardTexts finds for the star.
    label->setAccessibleName(earned ? QStringLiteral("★") : QStringLiteral("☆"));
    return label;
}

} // namespace

// Starts hidden and fully transparent. Nothing is built here: the first overlaysChanged that
// reports a win does that through follow.
WinOverlay::WinOverlay(PuzzleView &view, QWidget *parent) : QWidget(parent), m_view(view), m_opacity(0, &view.frames()) {
    // Clicks stop here: the screen beneath is done.
    setAttribute(Qt::WA_NoMousePropagation);
    // The effect covers the widget with its children, so the dimming, the confetti and the card
    // fade as one. The widget owns it, which keeps the pointer held by the lambda below good.
    auto *effect = new QGraphicsOpacityEffect(this);
    effect->setOpacity(0);
    setGraphicsEffect(effect);
    m_opacity.setOnChange([this, effect] { effect->setOpacity(m_opacity.value()); });
    // A finished fade in ends here too, with a target of 1, and must leave the overlay showing.
    m_opacity.setOnFinished([this] {
        if (m_opacity.target() == 0) hide();
    });
    hide();
    connect(&m_view, &PuzzleView::overlaysChanged, this, &WinOverlay::follow);
    // The bot stopped on the win card: the card loses its countdown line; the confetti falls on.
    connect(&m_view.bot(), &BotSettings::isOnChanged, this, [this] {
        if (m_shown) buildCard();
    });
}

void WinOverlay::follow() {
    const bool show = m_view.showWin();
    // The signal may come without a change in the win state. Without this return, a repeat would
    // rebuild the card and start the confetti again.
    if (show == m_shown) return;
    m_shown = show;
    if (show) {
        build();
        setGeometry(parentWidget() ? parentWidget()->rect() : rect());
        // The class name is needed: the local bool show hides the method of the same name. The
        // geometry is set before this, so the overlay appears at its parent's size.
        QWidget::show();
        raise();
        m_opacity.animateTo(1, Motion::easeInOut(0.4));
    } else {
        // Started over: gone at once.
        m_opacity.jumpTo(0);
        hide();
    }
}

// Starts the confetti over for a new finish. Deleting the old view first is harmless the first
// time, when the pointer is null.
void WinOverlay::build() {
    delete m_confetti;
    m_confetti = new ConfettiView(this, &m_view.frames());
    m_confetti->show();
    buildCard();
}

// Deleting the card takes its labels, buttons and their connections with it, so nothing of the
// earlier card has to be updated. The new one is filled from the top down, and that order is also
// the one cardTexts reports.
void WinOverlay::buildCard() {
    delete m_card;
    m_card = new RoundedCard(kCardStyle, QMargins(28, 28, 28, 28), this);
    QVBoxLayout *column = bareColumn(m_card, 14);
    column->setAlignment(Qt::AlignHCenter);
    const PuzzleSession &session = m_view.session();
    const bool relax = m_view.relax();
    const auto add = [column](QWidget *widget) { column->addWidget(widget, 0, Qt::AlignHCenter); };

    add(textLine(localized("Puzzle complete!"), Fonts::font(30, QFont::Black), Palette::brown(), m_card));
    // Help from the bot replaces the stars, in relaxed play too. A relaxed finish without help
    // gets neither line.
    if (session.assisted()) {
        add(textLine(localized("Solved with the bot's help"), Fonts::font(14, QFont::Bold),
                     Palette::withOpacity(Palette::brown(), 0.7), m_card));
    } else if (!relax) {
        auto *stars = new QWidget(m_card);
        QHBoxLayout *row = bareRow(stars, 6);
        // With 2 stars, the places 1 and 2 are gold and place 3 is an outline.
        for (int i = 1; i <= 3; ++i) row->addWidget(star(session.stars() >= i, stars));
        stars->setAccessibleName(localizedCount("%n of 3 stars", nullptr, session.stars()));
        add(stars);
    }
    if (const auto &outcome = session.rankOutcome(); outcome && outcome->earned >= 1)
        add(textLine(outcome->earned == 1 ? localized("+1 point") : localizedCount("+%n points", nullptr, outcome->earned),
                     Fonts::font(15, QFont::Black), Palette::orange(), m_card));
    if (session.isNewBest() && !relax) add(new BestBadge(localized("New best time!"), m_card));

    // The rows are widened before multiplying, so the product is worked out in 64 bits. A grid of
    // 20 by 30 gives 600.
    const qlonglong pieces = qlonglong(session.grid().rows) * session.grid().cols;
    add(textLine(relax ? localizedFormat("%1 pieces", {pieces})
                       : localizedFormat("%1 pieces  ·  %2", {pieces, clockText(session.elapsed())}),
                 Fonts::font(17, QFont::Bold), Palette::brown(), m_card));
    const QColor faint = Palette::withOpacity(Palette::brown(), 0.7);
    if (session.hints() == 1) {
        add(textLine(localized("1 hint used"), Fonts::font(13, QFont::Normal), faint, m_card));
    } else if (session.hints() > 1) {
        add(textLine(localizedCount("%n hints used", nullptr, session.hints()), Fonts::font(13, QFont::Normal), faint, m_card));
    }
    if (m_view.bot().isOn())
        add(textLine(localized("The next puzzle starts in a moment…"), Fonts::font(13, QFont::Normal), faint, m_card));

    auto *buttons = new QWidget(m_card);
    QHBoxLayout *row = bareRow(buttons, 12);
    row->setContentsMargins(0, 6, 0, 0);
    auto *next = new QPushButton(localized("Next puzzle"), buttons);
    PrimaryButtonStyle::apply(next);
    connect(next, &QPushButton::clicked, this, [this] { m_view.goToNextPuzzle(); });
    auto *replay = secondaryButton(localized("Replay"), buttons);
    connect(replay, &QAbstractButton::clicked, this, [this] { m_view.replay(); });
    auto *home = secondaryButton(localized("Home"), buttons);
    connect(home, &QAbstractButton::clicked, this, [this] { m_view.leave(); });
    // Every capsule of the row as tall as Replay's, their middles on one line. The primary button
    // carries more room for its shadow below its capsule than above: it stands in a holder with that
    // difference above it, so that its capsule's middle is the holder's.
    const int capsuleHeight = replay->sizeHint().height();
    for (QWidget *secondary : {static_cast<QWidget *>(replay), static_cast<QWidget *>(home)})
        secondary->setFixedHeight(capsuleHeight);
    const QSize nextSize = next->sizeHint();
    // The button's size hint covers its shadow as well as its capsule, so the capsule's own place
    // within that size has to be asked for.
    const QRectF nextCapsule = PrimaryButtonStyle::capsuleRect(QRect(QPoint(), nextSize));
    // For a button 60 tall with its capsule from 4 to 50, there is 10 below and 4 above, so the
    // lift is 6. The holder is then 66 tall with the capsule from 10 to 56, and both have their
    // middle at 33. A negative difference gives no lift.
    const int lift = std::max(0, int(std::lround((nextSize.height() - nextCapsule.bottom()) - nextCapsule.top())));
    auto *nextHolder = new QWidget(buttons);
    auto *holder = new QVBoxLayout(nextHolder);
    holder->setContentsMargins(0, lift, 0, 0);
    holder->setSpacing(0);
    holder->addWidget(next);
    for (QWidget *button : {nextHolder, static_cast<QWidget *>(replay), static_cast<QWidget *>(home)})
        row->addWidget(button, 0, Qt::AlignVCenter);
    if (!session.assisted()) {
        // The frame is a child of the buttons from the start, so leaving it out of the row is not
        // enough when there is no file: it also has to be hidden, or it would appear at their top
        // left corner.
        auto *frame = new CapsuleFrame(buttons);
        frame->setFixedHeight(capsuleHeight);
        auto *share = new ShareFinished(session.picture(), pieces, false, frame);
        share->setFont(Fonts::font(16, QFont::Bold));
        QPalette brown = share->palette();
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            brown.setColor(role, Palette::brown());
        share->setPalette(brown);
        frame->hold(share);
        // A picture with no image file has nothing to share.
        if (share->hasFile()) row->addWidget(frame, 0, Qt::AlignVCenter);
        else frame->hide();
    }
    add(buttons);

    // A child added to a parent that is already showing stays hidden until told otherwise, which
    // is the case when the card is rebuilt. Placing comes last because the size hint depends on
    // the finished contents.
    m_card->show();
    place();
}

// Takes one text from each widget that has one, trying a label's text, then a button's, then the
// accessible name. The row of stars has only the last of these, so it gives its count, followed by
// the single stars. Before the first build the list is empty.
QStringList WinOverlay::cardTexts() const {
    QStringList texts;
    if (!m_card) return texts;
    for (QWidget *widget : m_card->findChildren<QWidget *>()) {
        if (auto *label = qobject_cast<QLabel *>(widget); label && !label->text().isEmpty()) texts << label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget); button && !button->text().isEmpty()) texts << button->text();
        else if (!widget->accessibleName().isEmpty()) texts << widget->accessibleName();
    }
    return texts;
}

void WinOverlay::place() {
    if (m_confetti) m_confetti->setGeometry(rect());
    if (m_card) {
        // Keeps at least 24 free on each side. In an overlay 400 wide, a card that wants 380 gets
        // 352 and starts at 24. The lower bound of 1 keeps the size positive in a tiny window.
        const QSize size = m_card->sizeHint().boundedTo(QSize(std::max(1, width() - 48), std::max(1, height() - 48)));
        m_card->setGeometry(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
        // The card has to lie above the confetti, which fills the whole overlay.
        m_card->raise();
    }
}

void WinOverlay::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    place();
}

void WinOverlay::changeEvent(QEvent *event) {
    // The texts were translated when the card was built, so they have to be made again. A hidden
    // overlay can wait, as its next showing builds a new card.
    if (event->type() == QEvent::LanguageChange && m_shown) buildCard();
    QWidget::changeEvent(event);
}

void WinOverlay::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 115));
}

} // namespace morrowick
