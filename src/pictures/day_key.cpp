/*
 * Turns a calendar date into a zero-padded text key, whose text order is date order for four-digit
 * years, and into a running day number.
 */
#include "pictures/day_key.h"

namespace morrowick {

namespace {
// QDate(1, 1, 1).toJulianDay() - 1
constexpr qint64 kJulianDayBeforeEra = 1721425;
} // namespace

QString dayKey(const QDate &date) {
    if (!date.isValid()) return QStringLiteral("0000-00-00");
    return QString::asprintf("%04d-%02d-%02d", date.year(), date.month(), date.day());
}

qint64 dayOrdinal(const QDate &date) {
    if (!date.isValid()) return 0;
    return date.toJulianDay() - kJulianDayBeforeEra;
}

} // namespace morrowick
