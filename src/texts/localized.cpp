#include "texts/localized.h"

#include "texts/language_manager.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace morrowick {

QString localized(const char *text, const char *disambiguation) {
    LanguageManager::ensureStarted();
    return QCoreApplication::translate(kTextContext, text, disambiguation);
}

QString localized(const QString &text, const char *disambiguation) {
    return localized(text.toUtf8().constData(), disambiguation);
}

QString localizedFormat(const char *text, const QVariantList &args, const char *disambiguation) {
    return fillPlaceholders(localized(text, disambiguation), args);
}

QString localizedCount(const char *text, const char *disambiguation, qint64 count, const QVariantList &args) {
    LanguageManager::ensureStarted();
    // Qt picks the form by an int; counts past its range take the form of the largest int, which is
    // plural in every language we have.
    const int n = static_cast<int>(std::clamp<qint64>(count, 0, std::numeric_limits<int>::max()));
    return fillPlaceholders(QCoreApplication::translate(kTextContext, text, disambiguation, n), args);
}

QString fillPlaceholders(const QString &format, const QVariantList &args) {
    static const QString kPlaceholders[] = {QStringLiteral("%@"), QStringLiteral("%lld"), QStringLiteral("%ld"),
                                            QStringLiteral("%d")};
    QString out;
    out.reserve(format.size());
    qsizetype next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] != u'%') {
            out += format[i];
            continue;
        }
        if (format.mid(i, 2) == QStringLiteral("%%")) {
            out += u'%';
            ++i;
            continue;
        }
        bool matched = false;
        for (const QString &placeholder : kPlaceholders) {
            if (QStringView(format).mid(i).startsWith(placeholder)) {
                if (next < args.size()) out += args[next].toString();
                ++next;
                i += placeholder.size() - 1;
                matched = true;
                break;
            }
        }
        if (!matched) out += u'%';
    }
    return out;
}

} // namespace morrowick
