#pragma once

#include <QDate>
#include <QString>

namespace morrowick {

// The text key of a calendar day, "%04d-%02d-%02d" in the Gregorian calendar, so that it always
// matches the feed's daily map whatever calendar the desktop shows. An invalid date gives
// "0000-00-00".
[[nodiscard]] QString dayKey(const QDate &date);

// The day's number in the Gregorian era: 1 on 1 January of the year 1, one more each following
// day (so 730486 on 1 January 2001); 0 for an invalid date. The built-in and the feed's daily
// pictures step through their lists by it, one picture a day.
[[nodiscard]] qint64 dayOrdinal(const QDate &date);

} // namespace morrowick
