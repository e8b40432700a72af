/*
 * Paints an antialiased orange disc filling a fixed square widget, then the symbol over it; in the
 * other order the disc would cover the symbol.
 */
#include "presentation/symbol_badge.h"

#include "presentation/palette.h"
#include "ui/symbols.h"

#include <QPainter>

#include <utility>

namespace morrowick {

SymbolBadge::SymbolBadge(QString symbol, int side, double symbolSize, QWidget *parent)
    : QWidget(parent), m_symbol(std::move(symbol)), m_symbolSize(symbolSize) {
    setFixedSize(side, side);
}

void SymbolBadge::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The painter's default pen would otherwise outline the disc.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::orange());
    painter.drawEllipse(QRectF(rect()));
    Symbols::draw(painter, QRectF(rect()), m_symbol, m_symbolSize, QFont::Bold, Qt::white);
}

} // namespace morrowick
