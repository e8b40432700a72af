/*
 * Builds the cards shown while a picture loads or after it has failed, and the bar that draws the
 * progress. The loading card shows either a spinner alone or the bar with its text, and
 * setDownload() switches between them by whether a fraction is known. The failure card takes its
 * reason from the view's session and sends its two buttons back to the view. Both set their texts
 * again on a change of language and then their size, which depends on them.
 */
#include "play/load_cards.h"

#include "engine/puzzle_session.h"
#include "texts/localized.h"
#include "play/puzzle_view.h"
#include "presentation/palette.h"
#include "presentation/primary_button_style.h"
#include "presentation/text_button.h"
#include "ui/bare_layouts.h"
#include "ui/fit_labels.h"
#include "ui/fonts.h"
#include "ui/spinner.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace morrowick {

namespace {

// These are only marked for translation and stay English here; localized() looks them up at each
// use, which lets a card change language while it exists.
const char *const kDownloading = QT_TRANSLATE_NOOP("Morrowick", "Downloading picture…");
const char *const kCouldNotOpen = QT_TRANSLATE_NOOP("Morrowick", "This picture could not be opened.");
const char *const kTryAgain = QT_TRANSLATE_NOOP("Morrowick", "Try again");
const char *const kBackButton = QT_TRANSLATE_NOOP("Morrowick", "Back");

CardStyle loadingStyle() {
    CardStyle style;
    style.fill = Palette::withOpacity(Palette::cream(), 0.9);
    style.cornerRadius = 16;
    return style;
}

CardStyle failureStyle() {
    CardStyle style;
    style.fill = Palette::cream();
    style.cornerRadius = 18;
    style.stroke = Palette::woodDark();
    style.strokeWidth = 2;
    return style;
}

} // namespace

DownloadBar::DownloadBar(QWidget *parent) : QWidget(parent) {
    setFixedSize(sizeHint());
    setAttribute(Qt::WA_TranslucentBackground);
}

// Clamps before comparing, so 1.2 followed by 1.3 both count as 1 and the second causes no
// repaint.
void DownloadBar::setFraction(double fraction) {
    fraction = std::clamp(fraction, 0.0, 1.0);
    if (fraction == m_fraction) return;
    m_fraction = fraction;
    update();
}

void DownloadBar::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF track(0, 0, width(), height());
    const double radius = height() / 2.0;
    painter.setBrush(Palette::withOpacity(Palette::brown(), 0.15));
    painter.drawRoundedRect(track, radius, radius);
    // At 0 only the pale track is drawn.
    if (m_fraction > 0) {
        painter.setBrush(Palette::orange());
        painter.drawRoundedRect(QRectF(0, 0, width() * m_fraction, height()), radius, radius);
    }
}

LoadingCard::LoadingCard(QWidget *parent)
    : RoundedCard(loadingStyle(), QMargins(20, 20, 20, 20), parent),
      m_spinner(new Spinner(Spinner::Size::Regular, this)),
      m_bar(new DownloadBar(this)),
      m_text(new LinesLabel(QString(), 0, this)) {
    QVBoxLayout *column = bareColumn(this, 10);
    m_spinner->setColor(Palette::brown());
    m_text->setFont(Fonts::font(14, QFont::DemiBold));
    m_text->setColor(Palette::brown());
    m_text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    column->addWidget(m_spinner, 0, Qt::AlignCenter);
    column->addWidget(m_bar, 0, Qt::AlignCenter);
    column->addWidget(m_text, 0, Qt::AlignCenter);
    m_text->setText(localized(kDownloading));
    // Starts with the spinner, as no fraction is known yet, and gives the card its first size.
    setDownload(std::nullopt);
}

// A fraction of 0 is a known one and shows an empty bar; only a missing value shows the spinner.
// The bar then keeps its last fraction out of sight.
void LoadingCard::setDownload(std::optional<double> fraction) {
    m_spinner->setVisible(!fraction);
    m_bar->setVisible(fraction.has_value());
    m_text->setVisible(fraction.has_value());
    if (fraction) m_bar->setFraction(*fraction);
    // Hidden widgets take no room in the layout, so the card's size differs between the two
    // states.
    adjustSize();
}

// Asks whether the bar itself was hidden, not whether it is on screen: isVisible() would also be
// false while the card or its window is not shown.
bool LoadingCard::showsDownload() const { return !m_bar->isHidden(); }

void LoadingCard::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        m_text->setText(localized(kDownloading));
        adjustSize();
    }
    RoundedCard::changeEvent(event);
}

FailureCard::FailureCard(PuzzleView &view, QWidget *parent)
    : RoundedCard(failureStyle(), QMargins(22, 22, 22, 22), parent),
      m_view(view),
      m_reason(new LinesLabel(QString(), 0, this)),
      m_retry(new QPushButton(this)),
      m_back(new TextButton(QString(), Fonts::font(16, QFont::Bold), Palette::brown(), this)) {
    QVBoxLayout *column = bareColumn(this, 12);
    m_reason->setFont(Fonts::font(15, QFont::DemiBold));
    m_reason->setColor(Palette::brown());
    m_reason->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    column->addWidget(m_reason);
    // Made without a parent; addLayout() below hands it to the column.
    QHBoxLayout *buttons = bareRow(nullptr, 12);
    PrimaryButtonStyle::apply(m_retry);
    // This stretch and the one after the buttons share the spare width, which keeps the pair
    // centred.
    buttons->addStretch();
    buttons->addWidget(m_retry);
    buttons->addWidget(m_back);
    buttons->addStretch();
    column->addLayout(buttons);
    // Set before refresh() sizes the card, so that a long reason cannot widen it beyond the limit.
    setMaximumWidth(maximumWidth);
    connect(m_retry, &QAbstractButton::clicked, &m_view, &PuzzleView::retryLoad);
    connect(m_back, &QAbstractButton::clicked, &m_view, &PuzzleView::leave);
    refresh();
}

QString FailureCard::reasonText() const {
    // The session keeps the English reason, so the card follows a change of language.
    const std::optional<QString> &reason = m_view.session().failureReason();
    // A session that has no reason gets the general text, so the card is not left blank.
    return reason ? localized(*reason) : localized(kCouldNotOpen);
}

// Fills in all the texts first and sizes the card last, because the size follows from them. It
// reads the session's reason each time, so it also serves after a new failure.
void FailureCard::refresh() {
    m_reason->setText(reasonText());
    m_retry->setText(localized(kTryAgain));
    m_back->setText(localized(kBackButton));
    m_back->updateGeometry();
    adjustSize();
}

void FailureCard::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) refresh();
    RoundedCard::changeEvent(event);
}

} // namespace morrowick
