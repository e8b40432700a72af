#pragma once

#include "engine/jigsaw_grid.h"

#include <QImage>
#include <QPolygonF>

namespace morrowick {

// A piece outline flattened into a closed polygon whose points lie within tolerance pixels of the
// curves.
[[nodiscard]] QPolygonF outlinePolygon(const PieceOutline &outline, double tolerance = 0.1);

// How far each pixel centre of a width x height image lies from a closed, simple polygon: positive
// inside, negative outside, exact within reach of the outline and +-(reach + 1) beyond it. Row by row,
// one float per pixel. Drawing pieces from this, rather than with clipped wide strokes, is what keeps
// a thousand-piece build fast: the raster engine strokes curves wider than a pixel ten times slower.
[[nodiscard]] std::vector<float> signedDistances(const QPolygonF &polygon, int width, int height, double reach);

} // namespace morrowick
