/*
 * Limits the duration while it is still a double, then splits it into minutes and seconds.
 */
#include "presentation/clock_text.h"

#include <cmath>
#include <limits>

namespace morrowick {

QString clockText(double seconds) {
    constexpr auto largest = static_cast<double>(std::numeric_limits<int>::max());
    // Casting an out-of-range double to int is undefined, so the clamp comes first.
    const double counted = std::isfinite(seconds) ? std::clamp(std::trunc(seconds), 0.0, largest) : 0.0;
    const auto whole = static_cast<int>(counted);
    return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

} // namespace morrowick
