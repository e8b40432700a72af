#pragma once

#include "engine/jigsaw_grid.h"

#include <QImage>
#include <QPolygonF>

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
// next, so a thread drawing many pieces allocates once.
class OutlineField {
public:
    void measure(const QPolygonF &polygon, int width, int height, double reach);

    // The squared distances of one row: exact below limit(), which every pixel beyond the reach holds.
    [[nodiscard]] const float *squaredRow(int y) const {
        return m_squared.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width);
    }
    // The reach squared.
    [[nodiscard]] float limit() const { return m_limit; }
    // Where the outline crosses row y's centre line, left to right: a pixel centre is inside after an
    // odd number of them.
    [[nodiscard]] const double *crossingsBegin(int y) const { return m_crossings.data() + m_rowStart[static_cast<std::size_t>(y)]; }
    [[nodiscard]] const double *crossingsEnd(int y) const { return m_crossings.data() + m_rowStart[static_cast<std::size_t>(y) + 1]; }

private:
    int m_width = 0;
    float m_limit = 0;
    std::vector<float> m_squared;
    std::vector<std::pair<int, double>> m_rowCrossings;
    std::vector<double> m_crossings;
    std::vector<std::size_t> m_rowStart;
};

} // namespace morrowick
