/*
 * Draws the bot's capsule-shaped bar and keeps it in step with the view's bot settings. Two
 * animated values run on the view's frames: the presence moves the bar up from the bottom edge,
 * the opacity fades it in place, and the graphics effect draws with the lower of the two. Changes
 * of the bot and of its speed both arrive in follow(), which compares the wanted state with the
 * animations' targets and starts only those that differ. Clicks on the controls go to the view or
 * its settings, and the bar itself changes when their signals come back.
 */
#include "play/bot_bar.h"

#include "engine/bot_settings.h"
#include "texts/localized.h"
#include "play/capsule_button.h"
#include "play/puzzle_view.h"
#include "presentation/palette.h"
#include "ui/bare_layouts.h"
#include "ui/fonts.h"
#include "ui/rounded_rect.h"
#include "ui/segmented_control.h"
#include "ui/symbols.h"

#include <QEvent>
#include <QGraphicsEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace morrowick {

namespace {


// The speeds' names are their stored values, looked up as texts.
[[maybe_unused]] const char *const kSpeedNames[][2] = {QT_TRANSLATE_NOOP3("Morrowick", "Slow", "bot speed"),
                                                      QT_TRANSLATE_NOOP3("Morrowick", "Medium", "bot speed"),
                                                      QT_TRANSLATE_NOOP3("Morrowick", "Fast", "bot speed")};

// Draws the bar faded and moved down by a distance: it comes in from and goes out to the screen's
// bottom edge as the bot is switched on and off.
class SlideFadeEffect : public QGraphicsEffect {
public:
    explicit SlideFadeEffect(QObject *parent) : QGraphicsEffect(parent) {}

    // Takes both values together on each step of either animation; an unchanged pair returns early
    // and costs no repaint. Only the drop changes the area drawn on, so a pure fade skips the
    // bounding rectangle.
    void set(double opacity, double drop) {
        if (opacity == m_opacity && drop == m_drop) return;
        const bool grows = drop != m_drop;
        m_opacity = opacity;
        m_drop = drop;
        if (grows) updateBoundingRect();
        update();
    }
    // Grows the area downwards only, so the lowered picture is not cut off: a bar 44 high with a
    // drop of 30 gets 74.
    [[nodiscard]] QRectF boundingRectFor(const QRectF &rect) const override { return rect.adjusted(0, 0, 0, m_drop); }

protected:
    void draw(QPainter *painter) override {
        if (m_opacity <= 0) return;
        QPoint offset;
        // NoPad leaves the room added by boundingRectFor() out of the pixmap; the drop enters only
        // through the position below.
        const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
        painter->save();
        painter->setOpacity(painter->opacity() * m_opacity);
        // Rounding keeps the picture on whole units while it slides, so its text does not blur
        // between pixels.
        painter->drawPixmap(QPointF(offset) + QPointF(0, std::round(m_drop)), pixmap);
        painter->restore();
    }

private:
    double m_opacity = 0;
    double m_drop = 0;
};

} // namespace

// The effect and the callbacks are in place before follow() runs at the end, since it starts the
// animations at once when the bot is already on.
BotBar::BotBar(PuzzleView &view, QWidget *parent)
    : QWidget(parent),
      m_view(view),
      m_icon(new QLabel(this)),
      m_text(new QLabel(this)),
      m_speeds(new SegmentedControl(this)),
      m_stop(new CapsuleButton(Fonts::font(13, QFont::Black), {Palette::orange(), Qt::white, Qt::transparent, QMargins(14, 6, 14, 6)},
                               this)),
      m_opacity(0, &view.frames()),
      m_presence(0, &view.frames()) {
    setAttribute(Qt::WA_TranslucentBackground);
    QHBoxLayout *row = bareRow(this, 10);
    row->setContentsMargins(14, 8, 10, 8);
    m_icon->setPixmap(QPixmap::fromImage(
        Symbols::image(QStringLiteral("hand.point.up.left.fill"), 14, QFont::Bold, Palette::brown(), devicePixelRatioF())));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setFont(Fonts::font(13, QFont::Bold));
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::WindowText, Palette::brown());
    m_text->setPalette(palette);
    m_speeds->setMaximumWidth(260);
    row->addWidget(m_icon);
    row->addWidget(m_text);
    row->addWidget(m_speeds, 1);
    row->addSpacing(4);
    row->addWidget(m_stop);

    // The widget owns the effect and deletes it in its base destructor, after the two animated
    // values have gone, so the pointer captured below outlives its users.
    auto *effect = new SlideFadeEffect(this);
    setGraphicsEffect(effect);
    const auto apply = [this, effect] {
        // The distance from the bar's top to the parent's bottom edge, read afresh on each step
        // because the layout may move the bar. With a parent 800 high and the bar at 700 it is
        // 100, so a presence of 0.25 draws the bar 75 lower at an opacity of at most 0.25.
        const double drop = parentWidget() ? std::max(0, parentWidget()->height() - y()) : height();
        effect->set(std::min(m_opacity.value(), m_presence.value()), (1 - m_presence.value()) * drop);
    };
    m_opacity.setOnChange(apply);
    m_presence.setOnChange(apply);
    // Faded, it keeps its row between the board and the tray for as long as the bot is on; switched
    // off, it goes out at the bottom and its row with it.
    m_presence.setOnFinished([this] {
        // Both tests are needed: the bot may have been switched on again by the time an animation
        // ends, and then the bar must stay.
        if (m_presence.target() == 0 && !m_view.bot().isOn()) hide();
    });

    connect(m_speeds, &SegmentedControl::activated, this, [this](int index) {
        // The index is cast straight to the enum, so the segments made in setTexts() must stand in
        // the order of the enum's values.
        m_view.bot().setSpeed(static_cast<BotSettings::Speed>(index));
    });
    connect(m_stop, &QAbstractButton::clicked, this, [this] { m_view.stopBot(); });
    connect(&m_view, &PuzzleView::botChanged, this, &BotBar::follow);
    connect(&m_view.bot(), &BotSettings::speedChanged, this, &BotBar::follow);
    setTexts();
    // An explicit hide keeps the bar from appearing along with its parent; from here on follow()
    // decides.
    hide();
    follow();
}

void BotBar::setTexts() {
    m_text->setText(localized("The bot is playing"));
    QStringList labels;
    for (const BotSettings::Speed speed : {BotSettings::Speed::slow, BotSettings::Speed::medium, BotSettings::Speed::fast})
        labels << localized(BotSettings::toRaw(speed), "bot speed");
    m_speeds->setSegments(labels);
    m_speeds->setAccessibleName(localized("Speed"));
    m_stop->setText(localized("Stop"));
    m_stop->setAccessibleName(m_stop->text());
    // Set after the segments, so that the selection is made among the new ones.
    m_speeds->setCurrentIndex(static_cast<int>(m_view.bot().speed()));
    updateGeometry();
}

void BotBar::follow() {
    m_speeds->setCurrentIndex(static_cast<int>(m_view.bot().speed()));
    const bool on = m_view.bot().isOn();
    const bool wanted = on && m_view.stripShown();
    // It takes clicks only while it is shown: a click on it faded reaches the screen, which shows it.
    setAttribute(Qt::WA_TransparentForMouseEvents, !wanted);
    const Motion change = Motion::easeInOut(0.4);
    // A bar still on its way out is visible but has a target of 0, so the second test turns it
    // round when the bot is switched on again.
    if (on && (!isVisible() || m_presence.target() != 1)) {
        show();
        raise();
        m_presence.animateTo(1, change);
    }
    if (wanted) {
        if (m_opacity.target() != 1) m_opacity.animateTo(1, change);
    } else if (!on) {
        // Switched off, the opacity is left alone: the falling presence both lowers and fades the
        // bar.
        if (m_presence.target() != 0) m_presence.animateTo(0, change);
    } else if (m_opacity.target() != 0) {
        // Only hidden by the timer: it fades where it is.
        m_opacity.animateTo(0, change);
    }
}

QSize BotBar::sizeHint() const {
    // Without a layout the width of 480 is raised to the least width, giving 520 by 44.
    const QSize inside = layout() ? layout()->sizeHint() : QSize(480, 44);
    return {std::max(inside.width(), 520), inside.height()};
}

void BotBar::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset leaves room for the outline, which reaches 0.75 beyond the path on each side.
    const QRectF body = QRectF(rect()).adjusted(1, 1, -1, -1);
    const QPainterPath path = roundedRectPath(body, body.height() / 2);
    painter.fillPath(path, Palette::withOpacity(Palette::cream(), 0.95));
    painter.strokePath(path, QPen(Palette::withOpacity(Palette::woodDark(), 0.6), 1.5));
}

void BotBar::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) setTexts();
    QWidget::changeEvent(event);
}

} // namespace morrowick
