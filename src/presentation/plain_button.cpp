/*
 * Paints a button from its subclass's face, either directly or through a pixmap kept between
 * paints. paintEvent() asks faceKey() which way to go; with a key, keptFace() calls paintFace()
 * again only when something the pixmap depends on has changed. Pressing and focus stay out of the
 * pixmap: the first is an opacity on the painter, the second a ring drawn on top.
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
    // The ring's pen is 2 wide and centred on this path, so an inset of 1 keeps the stroke inside
    // the widget.
    path.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
    return path;
}

const QPixmap &PlainButton::keptFace(const QString &key) {
    const double ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    // Two marks of fixed length follow the key, so an enabled, unchecked "play" becomes "playe-"
    // and cannot be mistaken for another state.
    const QString full = key + (isEnabled() ? u'e' : u'-') + (isChecked() ? u'c' : u'-');
    if (m_face.isNull() || m_face.size() != pixels || m_face.devicePixelRatio() != ratio || m_faceKey != full) {
        m_face = QPixmap(pixels);
        m_face.setDevicePixelRatio(ratio);
        // A new pixmap's pixels are undefined until filled.
        m_face.fill(Qt::transparent);
        QPainter face(&m_face);
        face.setRenderHint(QPainter::Antialiasing);
        face.setRenderHint(QPainter::TextAntialiasing);
        paintFace(face);
        m_faceKey = full;
    }
    return m_face;
}

void PlainButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.save();
    if (isDown()) painter.setOpacity(kPressedOpacity);
    // A widget without area would give a null pixmap, which cannot be painted on.
    if (const QString key = faceKey(); !key.isEmpty() && !size().isEmpty())
        painter.drawPixmap(0, 0, keptFace(key));
    else
        paintFace(painter);
    // Ends the pressed opacity, so the ring keeps its full strength.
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
