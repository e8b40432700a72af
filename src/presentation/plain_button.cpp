/*
 * Paints a button in two layers: the subclass's face, dimmed while the button is down, then the
 * focus ring on top. The focus handlers feed each event to the tracker, and paintEvent reads it to
 * decide on the ring.
 */
#include "presentation/plain_button.h"

#include "presentation/palette.h"

#include <QPainter>
#include <QPainterPath>

namespace morrowick {

namespace {
constexpr double kPressedOpacity = 0.6;
}

PlainButton::PlainButton(QWidget *parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

QPainterPath PlainButton::focusShape() const {
    QPainterPath path;
    // The ring's pen is 2 wide and centred on this path, so an inset of 1 keeps the whole stroke
    // inside the widget.
    path.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
    return path;
}

void PlainButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The restore ends the dimming and drops whatever the face changed on the painter, so the ring
    // is drawn at its own opacity.
    painter.save();
    if (isDown()) painter.setOpacity(kPressedOpacity);
    paintFace(painter);
    painter.restore();
    if (m_focusRing.isShown()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(Palette::focusRing());
        painter.drawPath(focusShape());
    }
}

void PlainButton::focusInEvent(QFocusEvent *event) {
    if (m_focusRing.update(event)) update();
    QAbstractButton::focusInEvent(event);
}

void PlainButton::focusOutEvent(QFocusEvent *event) {
    if (m_focusRing.update(event)) update();
    QAbstractButton::focusOutEvent(event);
}

} // namespace morrowick
