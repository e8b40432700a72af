#pragma once

#include <QString>

namespace morrowick {

// A duration as minutes and two-digit seconds ("0:59", "1:01", "60:00"); there is no hour field.
// Seconds are cut towards zero; a value that is not finite or below zero counts as 0, and one too
// large to count is held at the largest count of seconds.
[[nodiscard]] QString clockText(double seconds);

} // namespace morrowick
