#pragma once

#include <QColor>

namespace morrowick {

// The colour a fraction t of the way from a to b, alpha included: a at 0, b at 1.
[[nodiscard]] QColor mixColors(const QColor &a, const QColor &b, double t);

} // namespace morrowick
