/*
 * Measures and paints a capsule with a line of text and an optional symbol before it. sizeHint()
 * and paintFace() work from the same padding, gap and font height, so a change to the arithmetic
 * of one has to be made in the other.
 */
#include "play/capsule_button.h"

#include "ui/rounded_rect.h"
#include "ui/symbols.h"

#include <QPainter>

namespace morrowick {

namespace {

constexpr int kSymbolGap = 6;

} // namespace

CapsuleButton::CapsuleButton(const QFont &font, Look look, QWidget *parent) : PlainButton(parent), m_look(std::move(look)) {
    setFont(font);
    setCursor(Qt::PointingHandCursor);
}

void CapsuleButton::setSymbol(const QString &symbol) {
    m_symbol = symbol;
    updateGeometry();
    update();
}

// The symbol gets a square slot as wide as the font is high. With text 40 wide, a font 16 high and
// padding of 14 and 6, the hint is 68 by 28, or 90 by 28 with a symbol.
QSize CapsuleButton::sizeHint() const {
    const QFontMetrics metrics(font());
    const int symbol = m_symbol.isEmpty() ? 0 : metrics.height() + kSymbolGap;
    return {metrics.horizontalAdvance(text()) + symbol + m_look.padding.left() + m_look.padding.right(),
            metrics.height() + m_look.padding.top() + m_look.padding.bottom()};
}

void CapsuleButton::paintFace(QPainter &painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    // The half pixel inset puts the middle of the one pixel outline on pixel centres, which keeps
    // its straight edges sharp.
    const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPainterPath capsule = roundedRectPath(body, body.height() / 2);
    painter.fillPath(capsule, m_look.fill);
    if (m_look.stroke.alpha() > 0) painter.strokePath(capsule, QPen(m_look.stroke, 1));
    const QRectF inside = QRectF(rect()).marginsRemoved(QMarginsF(m_look.padding));
    QRectF textRect = inside;
    if (!m_symbol.isEmpty()) {
        const double side = QFontMetricsF(font()).height();
        // pixelSize() is -1 for a font set in points, so a button with a symbol needs a font sized
        // in pixels.
        const QImage image = Symbols::image(m_symbol, font().pixelSize(), font().weight(), m_look.ink, devicePixelRatioF());
        const QSizeF size = image.deviceIndependentSize();
        painter.drawImage(QPointF(inside.left() + (side - size.width()) / 2, (height() - size.height()) / 2), image);
        textRect.setLeft(inside.left() + side + kSymbolGap);
    }
    painter.setFont(font());
    painter.setPen(m_look.ink);
    const int alignment = m_symbol.isEmpty() ? int(Qt::AlignCenter) : int(Qt::AlignLeft | Qt::AlignVCenter);
    painter.drawText(textRect, alignment, text());
}

QPainterPath CapsuleButton::focusShape() const {
    const QRectF body(rect());
    return roundedRectPath(body, body.height() / 2);
}

} // namespace morrowick
