/*
 * Paints a button as bare centred text and sizes it from its current font and text plus fixed
 * padding, so paintFace needs no layout of its own.
 */
#include "presentation/text_button.h"

#include <QFontMetrics>
#include <QPainter>

namespace morrowick {

namespace {
constexpr int kPadX = 6;
constexpr int kPadY = 4;
} // namespace

TextButton::TextButton(const QString &text, const QFont &font, const QColor &color, QWidget *parent)
    : PlainButton(parent), m_color(color) {
    setFont(font);
    setText(text);
}

void TextButton::setColor(const QColor &color) {
    m_color = color;
    update();
}

QSize TextButton::sizeHint() const {
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text()) + 2 * kPadX, metrics.height() + 2 * kPadY};
}

void TextButton::paintFace(QPainter &painter) {
    // Multiplies the opacity already set on the painter, so a caller's fade still counts: 0.5
    // becomes 0.2.
    if (!isEnabled()) painter.setOpacity(painter.opacity() * disabledOpacity);
    painter.setFont(font());
    painter.setPen(m_color);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
}

} // namespace morrowick
