#include "pictures/day_key.h"

namespace morrowick {

QString dayKey(const QDate &date) {
    if (!date.isValid()) return QStringLiteral("0000-00-00");
    return QString::asprintf("%04d-%02d-%02d", date.year(), date.month(), date.day());
}

} // namespace morrowick
