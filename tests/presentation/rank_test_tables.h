#pragma once

// Puts the shipped text table of one language in place for as long as it lives, with that
// language's number formats; English (United States) comes back after.
#include "texts/language_manager.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <vector>

class ShippedTables {
public:
    ShippedTables(const char *language, QLocale locale) {
        QLocale::setDefault(locale);
        auto table = std::make_unique<QTranslator>();
        const QString file =
            morrowick::LanguageManager::tablesFolder() + QStringLiteral("/morrowick_%1.qm").arg(QLatin1String(language));
        m_loaded = table->load(file);
        QCoreApplication::installTranslator(table.get());
        m_tables.push_back(std::move(table));
    }
    ~ShippedTables() {
        for (const auto &table : m_tables) QCoreApplication::removeTranslator(table.get());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    ShippedTables(const ShippedTables &) = delete;
    ShippedTables &operator=(const ShippedTables &) = delete;

    [[nodiscard]] bool loaded() const { return m_loaded; }

private:
    std::vector<std::unique_ptr<QTranslator>> m_tables;
    bool m_loaded = true;
};
