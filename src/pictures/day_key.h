#pragma once

#include <QDate>
#include <QString>

namespace morrowick {

// The text key of a calendar day, "%04d-%02d-%02d" in the Gregorian calendar, so that it always
// matches the feed's daily map whatever calendar the desktop shows.
[[nodiscard]] QString dayKey(const QDate &date);

} // namespace morrowick
