#pragma once

#include "texts/app_language.h"

#include <QObject>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <vector>

namespace morrowick {

// Puts the text tables of the chosen language in place: the game's, share/morrowick/translations/
// morrowick_<language>.qm (every area's texts in one table, so that each lookup finds its own
// meaning's translation), and Qt's own, and the default locale. Swapping the tables makes Qt send QEvent::LanguageChange to every widget, so all
// windows, sheets and popovers re-set their texts at once.
class LanguageManager : public QObject {
    Q_OBJECT
public:
    explicit LanguageManager(AppLanguageStore &store, QObject *parent = nullptr);
    ~LanguageManager() override;

    // Makes the game's manager over AppLanguageStore::shared() unless one is already at work. Called
    // by localized() and the window roots; does nothing before the application object exists or off
    // the main thread.
    static void ensureStarted();

    // The language the tables are in (never system).
    [[nodiscard]] AppLanguage language() const { return m_language; }
    // The files of the tables in use, ours and Qt's.
    [[nodiscard]] QStringList loadedFiles() const;
    // The form of a counting text for n in the tables of the manager at work, as it stands in the
    // table (its "%n" left for the caller to fill); none when no table of it has the text. Without
    // tables of its own, the application's tables are asked.
    [[nodiscard]] static QString countingForm(const char *context, const char *text, const char *disambiguation, int n);

    // The folder of our tables; tests may point it elsewhere (an empty text restores the default).
    [[nodiscard]] static QString tablesFolder();
    static void overrideTablesFolder(const QString &folder);

signals:
    void languageChanged(morrowick::AppLanguage language);

private:
    void apply(AppLanguage chosen);
    void install(const QString &file);

    AppLanguageStore &m_store;
    AppLanguage m_language = AppLanguage::en;
    bool m_applied = false;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
};

} // namespace morrowick
