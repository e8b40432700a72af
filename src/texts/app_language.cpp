/*
 * Decides which language the interface uses and keeps the player's choice in the settings. System
 * language tags are split into subtags and matched one by one until a translated language is
 * found, with English as the last resort. The same raw texts serve as stored values, locale names
 * and, outside Chinese, the language codes to match. AppLanguageStore reads the choice once when
 * built, then writes and announces each change.
 */
#include "texts/app_language.h"

#include "texts/texts_keys.h"
#include "platform/shared_instance.h"

#include "platform/user_defaults.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace morrowick {

namespace {

// Subtags of a language tag as the system gives it ("zh-Hant-TW", "de_DE", "fr_FR.UTF-8@euro").
QStringList subtagsOf(QString tag) {
    // Cuts off encoding and modifier first, so "fr_FR.UTF-8@euro" gives "fr" and "fr". Everything
    // is lower case from here on, which is why matchTag() compares with "hant" and "tw".
    const qsizetype cut = tag.indexOf(QRegularExpression(QStringLiteral("[.@]")));
    if (cut >= 0) tag.truncate(cut);
    return tag.toLower().split(QRegularExpression(QStringLiteral("[-_]")), Qt::SkipEmptyParts);
}

std::optional<AppLanguage> matchTag(const QString &tag) {
    const QStringList subtags = subtagsOf(tag);
    if (subtags.isEmpty()) return std::nullopt;
    const QString &language = subtags.front();
    if (language == u"zh") {
        const QStringList rest = subtags.mid(1);
        // A named script is tested before the region: "zh-Hans-HK" is Simplified although Hong
        // Kong alone would mean Traditional.
        if (rest.contains(u"hant")) return AppLanguage::zhHant;
        if (rest.contains(u"hans")) return AppLanguage::zhHans;
        for (const char *region : {"tw", "hk", "mo"}) {
            if (rest.contains(QLatin1String(region))) return AppLanguage::zhHant;
        }
        return AppLanguage::zhHans;
    }
    for (AppLanguage candidate : {AppLanguage::en, AppLanguage::ja, AppLanguage::fr, AppLanguage::es,
                                  AppLanguage::ko, AppLanguage::de}) {
        // Only the first subtag counts, so "de_AT" matches German. Chinese needs its own branch
        // above because its raw values hold two subtags.
        if (language == toRaw(candidate)) return candidate;
    }
    return std::nullopt;
}
} // namespace

// appLanguageFromRaw() searches this list, so a language left out of it could not be read back
// from the settings.
const std::array<AppLanguage, 9> &allAppLanguages() {
    static constexpr std::array<AppLanguage, 9> all{AppLanguage::system, AppLanguage::en,     AppLanguage::zhHans,
                                                    AppLanguage::zhHant, AppLanguage::ja,     AppLanguage::fr,
                                                    AppLanguage::es,     AppLanguage::ko,     AppLanguage::de};
    return all;
}

QString toRaw(AppLanguage language) {
    switch (language) {
    case AppLanguage::system: return QStringLiteral("system");
    case AppLanguage::en: return QStringLiteral("en");
    case AppLanguage::zhHans: return QStringLiteral("zh-Hans");
    case AppLanguage::zhHant: return QStringLiteral("zh-Hant");
    case AppLanguage::ja: return QStringLiteral("ja");
    case AppLanguage::fr: return QStringLiteral("fr");
    case AppLanguage::es: return QStringLiteral("es");
    case AppLanguage::ko: return QStringLiteral("ko");
    case AppLanguage::de: return QStringLiteral("de");
    }
    return QStringLiteral("system");
}

std::optional<AppLanguage> appLanguageFromRaw(const QString &raw) {
    for (AppLanguage language : allAppLanguages()) {
        if (toRaw(language) == raw) return language;
    }
    return std::nullopt;
}

std::optional<QString> localeIdentifier(AppLanguage language) {
    if (language == AppLanguage::system) return std::nullopt;
    return toRaw(language);
}

AppLanguage languageForUiLanguages(const QStringList &uiLanguages) {
    for (const QString &tag : uiLanguages) {
        // A tag without a translation is passed over, not taken as a reason for English: "pt-BR"
        // followed by "de-DE" gives German.
        if (const auto match = matchTag(tag)) return *match;
    }
    return AppLanguage::en;
}

AppLanguage shownLanguage(AppLanguage chosen) {
    if (chosen != AppLanguage::system) return chosen;
    return languageForUiLanguages(QLocale::system().uiLanguages());
}

QLocale localeFor(AppLanguage chosen) {
    // The system's locale stays even when its language has no translation, so English texts can
    // appear with the system's own date and number formats.
    if (chosen == AppLanguage::system) return QLocale::system();
    return QLocale(toRaw(chosen));
}

// Keeps a reference to the settings, which must outlive the store.
AppLanguageStore::AppLanguageStore(UserDefaults &defaults, QObject *parent) : QObject(parent), m_defaults(defaults) {
    m_selected = appLanguageFromRaw(defaults.value(TextsKeys::language)).value_or(AppLanguage::system);
}

AppLanguageStore &AppLanguageStore::shared() {
    return SharedInstance<AppLanguageStore>::get("AppLanguageStore", [] { return new AppLanguageStore(UserDefaults::shared()); });
}

void AppLanguageStore::setSelected(AppLanguage language) {
    if (language == m_selected) return;
    m_selected = language;
    m_defaults.set(TextsKeys::language, toRaw(language));
    // What the desktop itself translates follows from the next start.
    if (language == AppLanguage::system) {
        m_defaults.remove(TextsKeys::platformLanguages);
    } else {
        // A list with one entry, so the platform sees just the chosen language; removing the key
        // above withdraws that choice.
        m_defaults.setTexts(TextsKeys::platformLanguages, {toRaw(language)});
    }
    // Sent last, so a slot that reads selected() or the settings finds the new choice there.
    emit selectedChanged(language);
}

} // namespace morrowick
