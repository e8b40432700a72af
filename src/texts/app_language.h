#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace morrowick {

class UserDefaults;

// The interface language: the system's or one of the eight the game is translated into. The raw
// values are stored under "app.language"; every case but system is also a locale name.
enum class AppLanguage { system, en, zhHans, zhHant, ja, fr, es, ko, de };

// Every case, in the order the language picker lists them.
[[nodiscard]] const std::array<AppLanguage, 9> &allAppLanguages();

[[nodiscard]] QString toRaw(AppLanguage language);
// Only an exact raw value makes a language.
[[nodiscard]] std::optional<AppLanguage> appLanguageFromRaw(const QString &raw);

// The locale name of a chosen language ("en", "zh-Hant", ...); none for the system's.
[[nodiscard]] std::optional<QString> localeIdentifier(AppLanguage language);

// The first of the eight languages among the interface languages given (as the system lists them,
// most preferred first), English when none of them is one. Chinese in Traditional script, or in
// Taiwan, Hong Kong or Macau without a script named, is zh-Hant; any other Chinese is zh-Hans.
[[nodiscard]] AppLanguage languageForUiLanguages(const QStringList &uiLanguages);

// The language the interface is shown in: the chosen one, or for system the system's first match.
[[nodiscard]] AppLanguage shownLanguage(AppLanguage chosen);

// The locale for dates and numbers: the system's for system, else the one the raw value names.
[[nodiscard]] QLocale localeFor(AppLanguage chosen);

// The chosen language, kept in the settings. Views follow selectedChanged.
class AppLanguageStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(morrowick::AppLanguage selected READ selected WRITE setSelected NOTIFY selectedChanged)
public:
    // Reads "app.language" once; a missing or unknown value is system. Nothing is written here.
    explicit AppLanguageStore(UserDefaults &defaults, QObject *parent = nullptr);

    // The game's store, made on first use over UserDefaults::shared().
    [[nodiscard]] static AppLanguageStore &shared();

    [[nodiscard]] AppLanguage selected() const { return m_selected; }
    // A new choice is written under "app.language" and "AppleLanguages" (removed for system) and
    // announced; the same choice again does nothing.
    void setSelected(AppLanguage language);

signals:
    void selectedChanged(morrowick::AppLanguage language);

private:
    UserDefaults &m_defaults;
    AppLanguage m_selected = AppLanguage::system;
};

} // namespace morrowick
