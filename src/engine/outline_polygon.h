#pragma once

#include "engine/jigsaw_grid.h"

#include <QImage>
#include <QPolygonF>

#include <cstdint>
#include <utility>
#include <vector>

namespace morrowick {

// A piece outline flattened into a closed polygon whose points lie within tolerance pixels of the
// curves.
[[nodiscard]] QPolygonF outlinePolygon(const PieceOutline &outline, double tolerance = 0.1);

// What drawing a piece needs to know of its outline over a width x height grid of pixel centres:
// the squared distance to the nearest edge for the pixels within reach of one, and where the outline
// crosses each row of centres, which tells the side of every other pixel. Measuring only the band
// along the outline, rather than every pixel, and drawing from this rather than with clipped wide
// strokes, is what keeps a thousand-piece build fast. Its buffers are kept from one outline to the
// next, so a thread drawing many pieces allocates once, and only the tiles an edge comes near are
// ever written or read.
class OutlineField {
public:
    // The field is kept in tiles of a row, each reset to the reach when an edge first comes near it,
    // so that measuring an outline touches only the cells along it.
    static constexpr int kTile = 16;

    void measure(const QPolygonF &polygon, int width, int height, double reach);

    // The most distances worked out side by side (8, 4 or 2), so that tests can hold each way the
    // processor offers to the others; by default as many as it has.
    static void limitLanes(int lanes);
    // The double lanes in use: 8, 4 or 2. Drawing a piece goes eight pixels at a time where there
    // are four or more.
    [[nodiscard]] static int lanes();

    // The first row or column whose centre (i + 0.5) lies at or past v: ceil(v - 0.5), without the
    // library call, which costs more than the rest of a short run. v lies within the field, far
    // inside the range of int.
    [[nodiscard]] static int firstCentreFrom(double v) {
        const double shifted = v - 0.5;
        const auto whole = static_cast<int>(shifted); // towards zero: the ceiling already where negative
        return shifted > whole ? whole + 1 : whole;
    }

    // Whether the centre of pixel (x, y) lies nearer an edge than the reach.
    [[nodiscard]] bool inReach(int y, int x) const { return tileMarked(y, x / kTile) && squared(y, x) < m_limit; }
    // The squared distance of a pixel in reach to the nearest edge (of any other, a value no less than
    // limit(), or none at all).
    [[nodiscard]] float squared(int y, int x) const { return squaredRow(y)[x]; }
    // Row y's squared distances, of which only those of pixels in reach mean anything.
    [[nodiscard]] const float *squaredRow(int y) const {
        return m_cells + static_cast<std::size_t>(y) * static_cast<std::size_t>(m_stride);
    }
    // The first column from x on, before end, in reach; end when there is none.
    [[nodiscard]] int nextInReach(int y, int x, int end) const;
    // The first column from x on, before end, out of reach; end when there is none.
    [[nodiscard]] int endOfReach(int y, int x, int end) const;
    // The reach squared.
    [[nodiscard]] float limit() const { return m_limit; }
    // Where the outline crosses row y's centre line, left to right: a pixel centre is inside after an
    // odd number of them.
    [[nodiscard]] const double *crossingsBegin(int y) const { return m_crossings.data() + m_rowStart[static_cast<std::size_t>(y)]; }
    [[nodiscard]] const double *crossingsEnd(int y) const { return m_crossings.data() + m_rowStart[static_cast<std::size_t>(y) + 1]; }

private:
    // Whether an edge came near the tile of row y.
    [[nodiscard]] bool tileMarked(int y, int tile) const {
        return (m_marked[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_words) + static_cast<std::size_t>(tile / 64)] &
                (std::uint64_t(1) << (tile % 64))) != 0;
    }
    // The first column from x on, before end, in reach (toReach) or out of it; end when there is none.
    [[nodiscard]] int scanRow(int y, int x, int end, bool toReach) const;

    int m_width = 0;
    int m_height = 0;
    int m_stride = 0;
    int m_words = 0;
    float m_limit = 0;
    std::vector<float> m_squared;
    // The first cell, on a cache line's boundary inside m_squared: rows are whole lines long, so no
    // group of cells read or written together straddles two lines.
    float *m_cells = nullptr;
    std::vector<std::uint64_t> m_marked;
    std::vector<double> m_crossings;
    std::vector<std::size_t> m_rowStart;
    std::vector<std::size_t> m_rowFill;
};

} // namespace morrowick
