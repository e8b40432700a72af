#include "texts/language_manager.h"

#include "platform/log.h"
#include "platform/resources.h"
#include "platform/shared_instance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QThread>

#include <atomic>

namespace morrowick {

namespace {
std::atomic<LanguageManager *> g_active{nullptr};
QString g_tablesOverride;

// Qt names its Chinese tables by region.
QString qtTableName(AppLanguage language) {
    switch (language) {
    case AppLanguage::system:
    case AppLanguage::en: return {};
    case AppLanguage::zhHans: return QStringLiteral("qtbase_zh_CN");
    case AppLanguage::zhHant: return QStringLiteral("qtbase_zh_TW");
    default: return QStringLiteral("qtbase_") + toRaw(language);
    }
}

// "zh-Hant" is "zh_Hant" in file names.
QString tableSuffix(AppLanguage language) { return toRaw(language).replace(u'-', u'_'); }
} // namespace

LanguageManager::LanguageManager(AppLanguageStore &store, QObject *parent) : QObject(parent), m_store(store) {
    g_active = this;
    connect(&store, &AppLanguageStore::selectedChanged, this, &LanguageManager::apply);
    apply(store.selected());
}

LanguageManager::~LanguageManager() {
    LanguageManager *self = this;
    g_active.compare_exchange_strong(self, nullptr);
}

void LanguageManager::ensureStarted() {
    if (g_active.load() != nullptr) return;
    if (SharedServices::installedRequired()) SharedServices::refuse("LanguageManager", "was asked for but never made");
    auto *application = QCoreApplication::instance();
    if (application == nullptr || QThread::currentThread() != application->thread()) return;
    // Owned by the application, so its tables go when the application goes.
    new LanguageManager(AppLanguageStore::shared(), application);
}

QString LanguageManager::tablesFolder() {
    if (!g_tablesOverride.isEmpty()) return g_tablesOverride;
    const QString data = Resources::dataDir();
    return data.isEmpty() ? QString() : data + QStringLiteral("/translations");
}

void LanguageManager::overrideTablesFolder(const QString &folder) { g_tablesOverride = folder; }

QStringList LanguageManager::loadedFiles() const {
    QStringList files;
    for (const auto &translator : m_translators) files << translator->filePath();
    return files;
}

void LanguageManager::apply(AppLanguage chosen) {
    QLocale::setDefault(localeFor(chosen));
    const AppLanguage shown = shownLanguage(chosen);
    if (m_applied && shown == m_language) return;
    m_applied = true;
    m_language = shown;
    m_translators.clear();

    const QString qtName = qtTableName(shown);
    if (!qtName.isEmpty()) {
        install(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u'/' + qtName + QStringLiteral(".qm"));
    }
    // Installed last, so ours are asked first: the one table of every area's texts in the language.
    const QString folder = tablesFolder();
    const QString table = folder + QStringLiteral("/morrowick_") + tableSuffix(shown) + QStringLiteral(".qm");
    if (!folder.isEmpty() && shown != AppLanguage::en && QFileInfo::exists(table)) install(table);
    qCInfo(lcMorrowick).noquote() << "Texts in" << tableSuffix(shown) << "from" << m_translators.size() << "tables";
    emit languageChanged(shown);
}

QString LanguageManager::countingForm(const char *context, const char *text, const char *disambiguation, int n) {
    const LanguageManager *active = g_active.load();
    // Tables put in place by others (tools, tests) are the application's: there Qt writes the count
    // for "%n" itself, within an int's range.
    if (active == nullptr || active->m_translators.empty()) return QCoreApplication::translate(context, text, disambiguation, n);
    // The last installed is asked first, as the application asks them.
    for (auto it = active->m_translators.rbegin(); it != active->m_translators.rend(); ++it) {
        QString form = (*it)->translate(context, text, disambiguation, n);
        if (!form.isNull()) return form;
    }
    return {};
}

void LanguageManager::install(const QString &file) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file)) {
        qCWarning(lcMorrowick) << "Could not load the text table" << file;
        return;
    }
    QCoreApplication::installTranslator(translator.get());
    m_translators.push_back(std::move(translator));
}

} // namespace morrowick
