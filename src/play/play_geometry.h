#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <vector>

namespace morrowick {

// Everything the puzzle screen's positions depend on at one moment: the cut, the table around the
// board, the play area's frame and the zoom and pan. The board is measured in model points (a cell
// is `cell` points), laid out at the fit scale, then scaled by the zoom about the play area's centre
// and moved by the pan.
struct PlayGeometry {
    int rows = 2;
    int cols = 2;
    double cell = 100;
    bool tableOn = false;
    int insetX = 0; // cells of table beyond the board on each side
    int insetY = 0;
    QRectF area;    // the play area's frame in the screen
    double zoom = 1;
    QPointF pan;    // the world's centre from the area's centre, in screen points

    static constexpr double boardPad = 12;

    [[nodiscard]] QSizeF boardSize() const;
    [[nodiscard]] QSizeF tableMargin() const;
    [[nodiscard]] QSizeF worldSize() const;
    // Screen points per model point at zoom 1: 0 before the area has a width, never below 0.01 after.
    [[nodiscard]] double boardScale() const;
    [[nodiscard]] QRectF worldRect() const;
    [[nodiscard]] QRectF boardRect() const;
    // The on-screen centre of a piece's home cell moved by (dx, dy) cells.
    [[nodiscard]] QPointF cellCenter(int piece, double dx, double dy) const;
};

// The angle a piece is drawn at, in radians: its quarter turns while turning is on (never reduced,
// so a turn always goes forward), else 0.
[[nodiscard]] double turnAngle(bool rotationOn, const std::vector<int> &turns, int piece);

} // namespace morrowick
