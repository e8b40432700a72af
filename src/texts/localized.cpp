/*
 * Looks interface texts up in the language tables and fills their placeholders. Plain and
 * formatted texts go through Qt's translate, while counting texts take their form from
 * LanguageManager::countingForm. Lookups first make sure a manager is at work, and formatted and
 * counting texts both end in fillPlaceholders.
 */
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
    // The UTF-8 bytes last until this whole expression ends, so the pointer is valid throughout
    // the lookup.
    return localized(text.toUtf8().constData(), disambiguation);
}

QString localizedFormat(const char *text, const QVariantList &args, const char *disambiguation) {
    return fillPlaceholders(localized(text, disambiguation), args);
}

QString localizedCount(const char *text, const char *disambiguation, qint64 count, const QVariantList &args) {
    LanguageManager::ensureStarted();
    // Qt picks the form by an int; counts past its range take the form of the largest int, which is
    // plural in every language we have. The count itself is written in full.
    const int n = static_cast<int>(std::clamp<qint64>(count, 0, std::numeric_limits<int>::max()));
    QString form = LanguageManager::countingForm(kTextContext, text, disambiguation, n);
    // Null means the text was not found, so the key itself serves as the form.
    if (form.isNull()) form = QString::fromUtf8(text);
    return fillPlaceholders(form, args, count);
}

// One pass over format, so a "%2" inside an argument is copied as it stands. "%10" reads as "%1"
// and then a 0.
QString fillPlaceholders(const QString &format, const QVariantList &args, std::optional<qint64> count) {
    QString out;
    out.reserve(format.size());
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar next = i + 1 < format.size() ? format[i + 1] : QChar();
        if (format[i] != u'%') {
            out += format[i];
        } else if (next == u'%') {
            out += u'%';
            ++i;
        } else if (next == u'n' && count) {
            out += QString::number(*count);
            ++i;
        } else if (next >= u'1' && next <= u'9') {
            const qsizetype index = next.unicode() - u'1';
            if (index < args.size()) out += args[index].toString();
            ++i;
        } else {
            // A "%" that starts no placeholder stays, as does the one of "%n" without a count.
            out += u'%';
        }
    }
    return out;
}

} // namespace morrowick
