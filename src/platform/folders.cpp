/*
 * Resolves the two root folders on each call, so an override takes effect for later calls but not
 * for paths already handed out.
 */
#include "platform/folders.h"

#include <QStandardPaths>

namespace morrowick::Folders {

namespace {
QString g_support;
QString g_cache;

QString standard(QStandardPaths::StandardLocation location) {
    // The generic locations leave out the application's name, so the folder is added here.
    return QStandardPaths::writableLocation(location) + QStringLiteral("/Morrowick");
}
} // namespace

QString support() { return g_support.isEmpty() ? standard(QStandardPaths::GenericDataLocation) : g_support; }
QString cache() { return g_cache.isEmpty() ? standard(QStandardPaths::GenericCacheLocation) : g_cache; }
void overrideSupport(const QString &path) { g_support = path; }
void overrideCache(const QString &path) { g_cache = path; }

} // namespace morrowick::Folders
