/*
 * Paints a card and keeps room around it for its shadow and outline. cardOutset gives that room:
 * bodyRect takes it off the widget, and updateMargins adds the padding to it for the layout. The
 * two agree only if updateMargins runs after every change of style.
 */
#include "ui/rounded_card.h"

#include <QPainter>

#include <cmath>

namespace morrowick {

void paintCard(QPainter &painter, const QRectF &rect, const CardStyle &style) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Painted first so that the card's own fill covers the shadow's middle.
    if (style.shadow) paintShadow(painter, rect, style.cornerRadius, *style.shadow, style.continuousCorners);
    const QPainterPath path = roundedRectPath(rect, style.cornerRadius, style.continuousCorners);
    painter.fillPath(path, style.fill);
    if (style.strokeWidth > 0 && style.stroke.alpha() > 0) {
        QPen pen(style.stroke, style.strokeWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.strokePath(path, pen);
    }
    painter.restore();
}

QMargins cardOutset(const CardStyle &style) {
    // The outline is centred on the edge, so half its width falls outside, rounded up to whole
    // pixels.
    const int stroke = static_cast<int>(std::ceil(style.strokeWidth / 2));
    if (!style.shadow) return {stroke, stroke, stroke, stroke};
    const int reach = shadowReach(style.shadow->radius);
    const auto dx = style.shadow->offset.x();
    const auto dy = style.shadow->offset.y();
    auto side = [&](double shift) { return std::max(stroke, reach + static_cast<int>(std::ceil(shift))); };
    // A shadow reaching 12 with an offset of (0, 4) needs 12 at left and right, 8 at the top and
    // 16 at the bottom, but no side gets less than the outline.
    return {side(-dx), side(-dy), side(dx), side(dy)};
}

RoundedCard::RoundedCard(CardStyle style, QMargins padding, QWidget *parent)
    : QWidget(parent), m_style(std::move(style)), m_padding(padding) {
    setAttribute(Qt::WA_TranslucentBackground);
    updateMargins();
}

void RoundedCard::setStyle(const CardStyle &style) {
    m_style = style;
    updateMargins();
    update();
}

QRectF RoundedCard::bodyRect() const { return QRectF(rect()).marginsRemoved(QMarginsF(cardOutset(m_style))); }

void RoundedCard::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    paintCard(painter, bodyRect(), m_style);
}

void RoundedCard::updateMargins() { setContentsMargins(cardOutset(m_style) + m_padding); }

} // namespace morrowick
