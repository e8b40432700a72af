/*
 * Draws a checkable button as a sliding switch. The checked state is the source of truth: each
 * toggle sends the knob value towards 0 or 1, every change of that value asks for a repaint, and
 * painting reads it for both the knob's place and the track's colour. Focus events feed a tracker
 * that decides whether the ring is drawn.
 */
#include "ui/toggle_switch.h"

#include "ui/color_mix.h"
#include "ui/soft_shadow.h"

#include <QPainter>

#include <algorithm>

namespace morrowick {

namespace {

constexpr int trackWidth = 38;
constexpr int trackHeight = 22;
constexpr int knobInset = 2;
const ShadowSpec knobShadow{QColor(0, 0, 0, 70), 2, QPointF(0, 1)};

} // namespace

Switch::Switch(QWidget *parent) : QAbstractButton(parent) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus); // reachable by keyboard; a click does not leave a focus ring
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_knob.setOnChange([this] { update(); });
    // Clicks and setChecked both end in toggled; a switch not on screen moves without sliding.
    connect(this, &QAbstractButton::toggled, this, [this] { followCheckState(isVisible()); });
}

void Switch::setTint(const QColor &tint) {
    m_tint = tint;
    update();
}

// One spare pixel on each side of the track.
QSize Switch::sizeHint() const { return {trackWidth + 2, trackHeight + 2}; }

void Switch::followCheckState(bool animated) {
    const double target = isChecked() ? 1 : 0;
    if (animated)
        m_knob.animateTo(target, Motion::spring(0.25, 0.85));
    else
        m_knob.jumpTo(target);
}

// The whole rectangle takes clicks, including the corners outside the rounded track.
bool Switch::hitButton(const QPoint &pos) const { return rect().contains(pos); }

void Switch::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) painter.setOpacity(0.4);
    const QRectF track(QRectF(rect()).center() - QPointF(trackWidth / 2.0, trackHeight / 2.0),
                       QSizeF(trackWidth, trackHeight));
    // A spring can overshoot its target, so the colour mix uses a clamped value while the knob's
    // position below uses the raw one and may swing slightly past its end.
    const double t = std::clamp(m_knob.value(), 0.0, 1.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(mixColors(QColor(0, 0, 0, 38), m_tint, t));
    painter.drawRoundedRect(track, trackHeight / 2.0, trackHeight / 2.0);

    const double side = trackHeight - 2 * knobInset;
    // The knob is 22 - 4 = 18 wide and travels 38 - 4 - 18 = 16, so its left edge goes from 2 to
    // 18 within the track.
    const double travel = trackWidth - 2 * knobInset - side;
    const QRectF knob(track.left() + knobInset + travel * m_knob.value(), track.top() + knobInset, side, side);
    paintShadow(painter, knob, side / 2, knobShadow, false);
    painter.setBrush(Qt::white);
    painter.drawEllipse(knob);

    if (m_focusRing.isShown()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(m_tint.red(), m_tint.green(), m_tint.blue(), 120), 2));
        painter.drawRoundedRect(track.adjusted(-1, -1, 1, 1), trackHeight / 2.0 + 1, trackHeight / 2.0 + 1);
    }
}

void Switch::focusInEvent(QFocusEvent *event) {
    // Repaints only when the tracker returns true; the base class still gets the event either way.
    if (m_focusRing.update(event)) update();
    QAbstractButton::focusInEvent(event);
}

void Switch::focusOutEvent(QFocusEvent *event) {
    if (m_focusRing.update(event)) update();
    QAbstractButton::focusOutEvent(event);
}

} // namespace morrowick
