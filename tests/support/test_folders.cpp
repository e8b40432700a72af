/*
 * Redirects process-wide folders and settings to temporary ones, then clears them, so instances
 * must not overlap.
 */
#include "test_folders.h"

#include "platform/folders.h"

#include <QDir>

namespace morrowick::test {

TestFolders::TestFolders() : m_defaults(UserDefaults::inMemory()) {
    if (!m_dir.isValid()) qFatal("Could not make a temporary folder");
    QDir().mkpath(support());
    QDir().mkpath(cache());
    Folders::overrideSupport(support());
    Folders::overrideCache(cache());
    UserDefaults::setShared(m_defaults.get());
}

TestFolders::~TestFolders() {
    // Cleared here because m_defaults is destroyed right after this body.
    UserDefaults::setShared(nullptr);
    Folders::overrideSupport({});
    Folders::overrideCache({});
}

} // namespace morrowick::test
