/*
 * Shows the player's current rank as one wide button: medal, title, progress bar, next step and a
 * chevron. The constructor builds the parts once, and refresh() then fills them from the progress
 * store, at the start, when followProgress() calls back and when the language changes. The card
 * paints its own background and focus ring beneath those parts.
 */
#include "presentation/rank_card.h"

#include "presentation/medal_palette.h"
#include "presentation/palette.h"
#include "presentation/rank_pieces.h"
#include "presentation/rank_texts.h"
#include "progress/progress_store.h"
#include "ui/fit_labels.h"
#include "ui/rounded_card.h"
#include "ui/rounded_rect.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <utility>

namespace morrowick {

namespace {

// Built on first use and shared by the layout and the painting, which must agree on the outset.
const CardStyle &cardStyle() {
    static const CardStyle style{Palette::withOpacity(Palette::cream(), 0.88), 14,
                                 Palette::withOpacity(Palette::woodDark(), 0.5), 1.5, std::nullopt, true};
    return style;
}

} // namespace

RankCard::RankCard(ProgressStore &progress, QWidget *parent)
    : QAbstractButton(parent), m_progress(progress) {
    setCursor(Qt::PointingHandCursor);
    auto *row = new QHBoxLayout(this);
    const QMargins outset = cardOutset(cardStyle());
    // The outset is added to the inner margins because paintEvent() draws the body that much
    // smaller than the widget; without it the contents would sit too near the card's edge.
    row->setContentsMargins(QMargins(14, 10, 14, 10) + outset);
    row->setSpacing(12);

    // The empty symbol and bronze are placeholders until refresh() runs at the end of the
    // constructor.
    m_medal = new MedalView(QString(), MedalPalette::bronze(), 46, false, this);
    addMedal(row, m_medal);

    auto *column = new QVBoxLayout;
    column->setSpacing(4);
    m_title = rankLabel(16, QFont::ExtraBold, Palette::brown(), 0, this);
    m_bar = new RankProgressBar(this);
    m_next = rankLabel(12, QFont::DemiBold, Palette::withOpacity(Palette::brown(), 0.75), 2, this);
    column->addWidget(m_title);
    column->addWidget(m_bar);
    column->addWidget(m_next);
    // The stretch of 1 gives the spare width to the texts and bar, which pushes the chevron to the
    // far end.
    row->addLayout(column, 1);

    // Added before the loop below, which reaches only the children that exist when it runs.
    row->addWidget(new SymbolIcon(QStringLiteral("chevron.right"), 13, QFont::Bold,
                                  Palette::withOpacity(Palette::brown(), 0.5), this));

    // The whole card is the button: its parts take no clicks of their own.
    for (QWidget *child : findChildren<QWidget *>()) child->setAttribute(Qt::WA_TransparentForMouseEvents);

    followProgress(m_progress, this, [this] { refresh(); });
    refresh();
}

void RankCard::refresh() {
    // Everything shown comes from this one headline, so the parts can't disagree.
    const RankHeadline h = rankHeadline(m_progress.rank());
    m_medal->setSymbol(h.symbol);
    m_medal->setMedalPalette(MedalPalette::forRank(h.rank));
    m_title->setText(h.title);
    m_bar->setVisible(h.showsProgress);
    m_bar->setValue(h.fraction);
    m_next->setText(h.nextStep);
    // The button has no text of its own, so assistive tools get the title as its name.
    setAccessibleName(h.title);
}

QString RankCard::titleText() const { return m_title->text(); }
QString RankCard::nextStepShown() const { return m_next->text(); }
// Asks whether the bar itself was hidden, not whether it is on screen, so the answer also holds
// before the card is shown.
bool RankCard::showsProgress() const { return !m_bar->isHidden(); }

void RankCard::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const QRectF body = QRectF(rect()).marginsRemoved(QMarginsF(cardOutset(cardStyle())));
    paintCard(p, body, cardStyle());
    if (m_focusRing.isShown()) {
        // The ring runs 1.5 inside the body, and its radius of 12.5 is the style's 14 less that
        // same inset.
        p.setRenderHint(QPainter::Antialiasing);
        p.strokePath(roundedRectPath(body.adjusted(1.5, 1.5, -1.5, -1.5), 12.5), Palette::focusRing());
    }
}

void RankCard::focusInEvent(QFocusEvent *event) {
    if (m_focusRing.update(event)) update();
    QAbstractButton::focusInEvent(event);
}

void RankCard::focusOutEvent(QFocusEvent *event) {
    if (m_focusRing.update(event)) update();
    QAbstractButton::focusOutEvent(event);
}

void RankCard::changeEvent(QEvent *event) {
    // The labels hold finished strings, so they must be set again to appear in the new language.
    if (event->type() == QEvent::LanguageChange) refresh();
    QAbstractButton::changeEvent(event);
}

} // namespace morrowick
