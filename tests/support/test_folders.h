#pragma once

#include "platform/user_defaults.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace morrowick::test {

// A fresh support folder, cache folder and in-memory settings store for one test, put back when it
// goes out of scope.
class TestFolders {
public:
    TestFolders();
    ~TestFolders();
    TestFolders(const TestFolders &) = delete;
    TestFolders &operator=(const TestFolders &) = delete;

    [[nodiscard]] QString root() const { return m_dir.path(); }
    [[nodiscard]] QString support() const { return m_dir.path() + QStringLiteral("/support"); }
    [[nodiscard]] QString cache() const { return m_dir.path() + QStringLiteral("/cache"); }
    [[nodiscard]] QString path(const QString &name) const { return m_dir.filePath(name); }
    [[nodiscard]] UserDefaults &defaults() { return *m_defaults; }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<UserDefaults> m_defaults;
};

} // namespace morrowick::test
