/*
 * Turns rows, columns and a play area into screen positions. A fit scale sizes the board plus
 * table margin, the zoom multiplies it, and the pan shifts the result from the area's centre.
 * Nothing is stored, so each call follows the current fields.
 */
#include "play/play_geometry.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace morrowick {

QSizeF PlayGeometry::boardSize() const { return {cols * cell, rows * cell}; }

QSizeF PlayGeometry::tableMargin() const {
    if (!tableOn) return {0, 0};
    return {insetX * cell, insetY * cell};
}

QSizeF PlayGeometry::worldSize() const { return boardSize() + 2 * tableMargin(); }

double PlayGeometry::boardScale() const {
    const QSizeF world = worldSize();
    // Negated so that a NaN width also gives 0.
    if (!(world.width() > 0) || !(area.width() > 0)) return 0;
    const double f = std::min((area.width() - 2 * boardPad) / world.width(), (area.height() - 2 * boardPad) / world.height());
    // A play area smaller than its padding makes the fit negative, which is raised to 0.01 here.
    if (std::isnan(f) || f < 0.01) return 0.01;
    return f;
}

QRectF PlayGeometry::worldRect() const {
    const QSizeF world = worldSize() * (boardScale() * zoom);
    const QPointF centre = area.center() + pan;
    return {centre.x() - world.width() / 2, centre.y() - world.height() / 2, world.width(), world.height()};
}

QRectF PlayGeometry::boardRect() const {
    const QSizeF margin = tableMargin() * (boardScale() * zoom);
    return worldRect().adjusted(margin.width(), margin.height(), -margin.width(), -margin.height());
}

// Pieces are numbered row by row: with 5 columns, piece 7 is column 2, row 1, centred 2.5 cells
// right and 1.5 down.
QPointF PlayGeometry::cellCenter(int piece, double dx, double dy) const {
    const int col = piece % cols;
    const int row = piece / cols;
    const double u = boardScale() * zoom * cell;
    const QRectF board = boardRect();
    return {board.left() + u * (col + 0.5 + dx), board.top() + u * (row + 0.5 + dy)};
}

double turnAngle(bool rotationOn, const std::vector<int> &turns, int piece) {
    if (!rotationOn || piece < 0 || piece >= static_cast<int>(turns.size())) return 0;
    return qDegreesToRadians(turns[static_cast<std::size_t>(piece)] * 90.0);
}

} // namespace morrowick
