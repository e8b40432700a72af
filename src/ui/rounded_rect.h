#pragma once

#include <QPainterPath>
#include <QRectF>

namespace morrowick {

// A rounded rectangle path. Continuous corners ease into the straight sides instead of meeting them
// with a circular arc; a radius of half the shorter side (or more) gives a capsule either way.
[[nodiscard]] QPainterPath roundedRectPath(const QRectF &rect, double radius, bool continuous = true);

} // namespace morrowick
