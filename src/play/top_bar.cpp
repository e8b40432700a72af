/*
 * Builds the bar's widgets once and then keeps them in step with the view. Clicks go straight to
 * slots of the view, and refresh reads the resulting state back into the bar, so whoever changes
 * that state must see that refresh is called. refresh compares a snapshot of texts and states with
 * the last one and stops when they are equal; a language change drops the snapshot to force a full
 * pass. The progress bar is no widget of its own: paintEvent draws it from the session's placed
 * fraction.
 */
#include "play/top_bar.h"

#include "engine/bot_settings.h"
#include "engine/puzzle_session.h"
#include "presentation/follows_app_language.h"
#include "texts/localized.h"
#include "play/puzzle_view.h"
#include "presentation/clock_text.h"
#include "presentation/palette.h"
#include "presentation/sound_player.h"
#include "presentation/wood_buttons.h"
#include "ui/fit_labels.h"
#include "ui/fonts.h"
#include "ui/popover.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace morrowick {

namespace {

// QT_TRANSLATE_NOOP marks these for the translation tools and leaves the source text as it is. The
// buttons are given that source text, so nothing is translated at this point.
const char *const kBack = QT_TRANSLATE_NOOP("Morrowick", "Back to the gallery");
const char *const kSoundOff = QT_TRANSLATE_NOOP("Morrowick", "Sound off");
const char *const kSoundOn = QT_TRANSLATE_NOOP("Morrowick", "Sound on");
const char *const kHint = QT_TRANSLATE_NOOP("Morrowick", "Hint");
const char *const kHidePicture = QT_TRANSLATE_NOOP("Morrowick", "Hide the picture");
const char *const kShowPicture = QT_TRANSLATE_NOOP("Morrowick", "Show the picture");
const char *const kOptions = QT_TRANSLATE_NOOP("Morrowick", "Puzzle options");
const char *const kStopBot = QT_TRANSLATE_NOOP("Morrowick", "Stop the bot");
const char *const kWatchBot = QT_TRANSLATE_NOOP("Morrowick", "Watch the bot play");

} // namespace

// The popover's first callback looks up m_makeOptions each time content is needed, so
// setOptionsContent may be called after construction. Until then it yields null and no popover is
// made.
PuzzleTopBar::PuzzleTopBar(PuzzleView &view, QWidget *parent)
    : QWidget(parent),
      m_view(view),
      m_back(new WoodButton(QStringLiteral("chevron.left"), kBack, false, true, this)),
      m_title(new ShrinkLabel(QString(), this)),
      m_progress(new ShrinkLabel(QString(), this)),
      m_sound(new WoodButton(QStringLiteral("speaker.wave.2.fill"), kSoundOn, false, true, this)),
      m_hint(new WoodButton(QStringLiteral("lightbulb.fill"), kHint, false, true, this)),
      m_preview(new WoodButton(QStringLiteral("eye.fill"), kShowPicture, false, true, this)),
      m_options(new WoodButton(QStringLiteral("slider.horizontal.3"), kOptions, false, true, this)),
      m_bot(new WoodButton(QStringLiteral("play.fill"), kWatchBot, false, true, this)),
      m_optionsPopover(
          m_options, [this] { return m_makeOptions ? m_makeOptions() : nullptr; }, [this] { m_view.setShowOptions(false); }) {
    auto *row = new QHBoxLayout(this);
    // 6 above; 8 below, in which the progress bar lies.
    row->setContentsMargins(0, 6, 0, 8);
    row->setSpacing(10);
    row->addWidget(m_back);

    auto *titleBlock = new QVBoxLayout;
    titleBlock->setSpacing(1);
    titleBlock->setContentsMargins(0, 0, 0, 0);
    m_title->setFont(Fonts::font(17, QFont::Black));
    m_title->setColor(Palette::brown());
    m_title->setMinimumScale(0.7);
    m_progress->setFont(Fonts::font(13, QFont::DemiBold));
    m_progress->setColor(Palette::withOpacity(Palette::brown(), 0.75));
    m_progress->setMinimumScale(0.7);
    // The clock ticks every second: its digits keep their places.
    m_progress->setTabularDigits(true);
    titleBlock->addWidget(m_title);
    titleBlock->addWidget(m_progress);
    row->addLayout(titleBlock);
    // The expanding spacer takes the spare width, which keeps the tools at the right end; at least
    // 4 stay between them and the title.
    row->addSpacerItem(new QSpacerItem(4, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    for (WoodButton *button : {m_sound, m_hint, m_preview, m_options, m_bot}) row->addWidget(button);

    connect(m_back, &QAbstractButton::clicked, &m_view, &PuzzleView::leave);
    connect(m_sound, &QAbstractButton::clicked, &m_view, &PuzzleView::toggleMute);
    connect(m_hint, &QAbstractButton::clicked, &m_view, &PuzzleView::askHint);
    connect(m_preview, &QAbstractButton::clicked, &m_view, &PuzzleView::togglePreview);
    connect(m_options, &QAbstractButton::clicked, &m_view, &PuzzleView::toggleOptions);
    connect(m_bot, &QAbstractButton::clicked, &m_view, &PuzzleView::toggleBot);
    refresh();
}

QString PuzzleTopBar::titleText() const { return m_view.session().picture().displayTitle(); }

// A grid of 4 rows and 6 columns with 5 pieces placed gives "5 / 24", followed by the clock unless
// relax is on. Without the clock the text changes with the counts alone, so refresh has less to
// do.
QString PuzzleTopBar::progressText() const {
    const PuzzleSession &session = m_view.session();
    const auto placed = static_cast<qint64>(session.placed().size());
    // Widened before the multiplication, so the product is worked out in 64 bits.
    const auto total = static_cast<qint64>(session.grid().rows) * session.grid().cols;
    if (m_view.relax()) return localizedFormat("%1 / %2", {placed, total});
    return localizedFormat("%1 / %2  ·  %3", {placed, total, clockText(session.elapsed())});
}

void PuzzleTopBar::refresh() {
    const PuzzleSession &session = m_view.session();
    const Shown shown{titleText(), progressText(), m_view.sound().isMuted(),
                      !session.tray().empty() && !session.isComplete(), m_view.showPreview(), m_view.showOptions(),
                      m_view.bot().isOn(), session.phase() == PuzzleSession::Phase::ready};
    if (shown == m_shown) return;
    // Stored before any widget or the popover is touched: a refresh that comes back from within
    // this one compares with the new state.
    m_shown = shown;
    m_title->setText(shown.title);
    m_progress->setText(shown.progress);

    const bool muted = shown.muted;
    m_sound->setSymbol(muted ? QStringLiteral("speaker.slash.fill") : QStringLiteral("speaker.wave.2.fill"));
    m_sound->setLabel(muted ? kSoundOff : kSoundOn);

    m_hint->setEnabled(!session.tray().empty() && !session.isComplete());

    m_preview->setSymbol(m_view.showPreview() ? QStringLiteral("eye.slash.fill") : QStringLiteral("eye.fill"));
    m_preview->setLabel(m_view.showPreview() ? kHidePicture : kShowPicture);
    m_preview->setActive(m_view.showPreview());

    m_options->setActive(m_view.showOptions());

    const bool botOn = m_view.bot().isOn();
    m_bot->setSymbol(botOn ? QStringLiteral("stop.fill") : QStringLiteral("play.fill"));
    m_bot->setLabel(botOn ? kStopBot : kWatchBot);
    m_bot->setActive(botOn);
    m_bot->setEnabled(session.phase() == PuzzleSession::Phase::ready);

    // Called after the buttons are set. It does nothing when the popover already matches the
    // switch.
    m_optionsPopover.follow(m_view.showOptions());
    // The labels and buttons are widgets of their own; this repaint is for the progress bar.
    update();
}

// In a bar 50 high the track runs from 46 to 50 with ends of radius 2; at a width of 300 and a
// fraction of 0.25 the filled part is 75 wide. At zero nothing is filled and the bare track
// remains.
void PuzzleTopBar::paintEvent(QPaintEvent *) {
    // The thin progress bar lies in the last four points of the bar.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF track(0, height() - progressBarHeight, width(), progressBarHeight);
    const double radius = progressBarHeight / 2.0;
    painter.setBrush(Palette::withOpacity(Palette::cream(), 0.5));
    painter.drawRoundedRect(track, radius, radius);
    const double fraction = std::clamp(m_view.session().placedFraction(), 0.0, 1.0);
    if (fraction > 0) {
        painter.setBrush(Palette::orange());
        painter.drawRoundedRect(QRectF(track.topLeft(), QSizeF(track.width() * fraction, track.height())), radius,
                                radius);
    }
}

void PuzzleTopBar::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        // The button labels are not part of the snapshot, so without this reset refresh could find
        // nothing changed and leave them in the old language.
        m_shown.reset();
        refresh();
    }
    QWidget::changeEvent(event);
}

} // namespace morrowick
