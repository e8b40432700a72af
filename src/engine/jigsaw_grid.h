#pragma once

#include "engine/vec2.h"
#include "platform/split_mix64.h"

#include <QPainterPath>

#include <vector>

namespace morrowick {

// The five small jitters of one tab, each in [-0.02, 0.02], as fractions of the edge's length.
struct EdgeJitter {
    double a = 0; // lifts the first control point off the edge
    double b = 0; // shifts the whole tab along the edge
    double c = 0; // shifts the tab's height across the edge
    double d = 0; // moves the neck against the bulb
    double e = 0; // lifts the last control point
    friend bool operator==(const EdgeJitter &, const EdgeJitter &) = default;
};

// One cubic Bezier curve starting where the previous one ended.
struct CubicSegment {
    Vec2 c1;
    Vec2 c2;
    Vec2 end;
    friend bool operator==(const CubicSegment &, const CubicSegment &) = default;
};

// One side of a piece's outline: a straight line to end when curves is empty, else three curves.
struct OutlineSide {
    Vec2 end;
    std::vector<CubicSegment> curves;
    friend bool operator==(const OutlineSide &, const OutlineSide &) = default;
};

// A closed outline starting at the cell's top-left corner, sides in the order top, right, bottom, left.
struct PieceOutline {
    Vec2 start;
    std::vector<OutlineSide> sides;
    friend bool operator==(const PieceOutline &, const PieceOutline &) = default;
};

struct GridSize {
    int rows = 0;
    int cols = 0;
    friend bool operator==(const GridSize &, const GridSize &) = default;
};

// The cut of a puzzle: which way each inner edge's tab bulges and how it is jittered. Piece p is the
// cell at row p / cols, column p % cols. A horizontal sign of +1 bulges down into the lower piece, a
// vertical sign of +1 bulges right into the right piece.
struct JigsawGrid {
    int rows = 0;
    int cols = 0;
    std::vector<std::vector<int>> horizontal; // (rows - 1) x cols
    std::vector<std::vector<int>> vertical;   // rows x (cols - 1)
    std::vector<std::vector<EdgeJitter>> hJitter;
    std::vector<std::vector<EdgeJitter>> vJitter;

    JigsawGrid() = default;
    // Draws the cut; the order of the four matrices is part of every puzzle's pieces.
    JigsawGrid(int rows, int cols, SplitMix64 &generator);

    // The grid cut before a picture is built: the same for every puzzle.
    [[nodiscard]] static JigsawGrid placeholder();

    // Rows and columns for a requested piece count at aspect = width / height (finite, positive).
    [[nodiscard]] static GridSize gridSize(int pieces, double aspect);

    [[nodiscard]] static std::vector<std::vector<int>> signMatrix(int rows, int cols, SplitMix64 &generator);
    [[nodiscard]] static std::vector<std::vector<EdgeJitter>> jitterMatrix(int rows, int cols,
                                                                           SplitMix64 &generator);

    // The margin round a cell that every tab fits into: ceil(0.34 x size).
    [[nodiscard]] static double tabPad(double size);

    [[nodiscard]] int pieceCount() const { return rows * cols; }

    // How many of the piece's sides have a tab pointing out of it (0 to 4).
    [[nodiscard]] int outwardTabCount(int piece) const;

    // The outline of piece (row, col) in its own square of side size + 2 x pad, its cell spanning
    // pad ... pad + size on both axes, y down.
    [[nodiscard]] PieceOutline pieceOutline(int row, int col, double size, double pad) const;
    [[nodiscard]] QPainterPath piecePath(int row, int col, double size, double pad) const;

    // The three curves of one inner edge from a to b, bulging towards sign x normal; the normal is
    // (0, 1) for a horizontal edge and (1, 0) for a vertical one.
    [[nodiscard]] static std::vector<CubicSegment> tab(Vec2 a, Vec2 b, bool horizontalEdge, int sign,
                                                       const EdgeJitter &jitter);
    // The same chain of curves run backwards, ending at start.
    [[nodiscard]] static std::vector<CubicSegment> reversedSegments(const std::vector<CubicSegment> &segments,
                                                                    Vec2 start);

    friend bool operator==(const JigsawGrid &, const JigsawGrid &) = default;
};

[[nodiscard]] QPainterPath toPainterPath(const PieceOutline &outline);

// Where a piece lies in its cut, in the order the bot plays them: the four corners, the rest of the
// border, the inside.
enum class PieceKind { corner, edge, inside };

[[nodiscard]] PieceKind pieceKind(int piece, int rows, int cols);

} // namespace morrowick
