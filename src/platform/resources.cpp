#include "platform/resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace morrowick::Resources {

namespace {
QString g_override;

QString search() {
    // bin/../share/morrowick, looking a few levels up so programs in subfolders of bin find it too.
    QDir dir(QCoreApplication::applicationDirPath());
    for (int level = 0; level < 4; ++level) {
        const QString candidate = dir.absoluteFilePath(QStringLiteral("../share/morrowick"));
        if (QFileInfo(candidate).isDir()) return QDir::cleanPath(candidate);
        if (!dir.cdUp()) break;
    }
    return {};
}
} // namespace

QString dataDir() {
    if (!g_override.isEmpty()) return g_override;
    static const QString found = search();
    return found;
}

QString path(const QString &subfolder, const QString &name, const QString &extension) {
    const QString root = dataDir();
    if (root.isEmpty() || name.isEmpty()) return {};
    // Names come from our own tables, but a name that reaches outside the folder is still refused.
    if (name.contains(u'/') || name.contains(u'\\') || name.startsWith(u'.')) return {};
    QString file = root;
    if (!subfolder.isEmpty()) file += u'/' + subfolder;
    file += u'/' + name + u'.' + extension;
    return QFileInfo(file).isFile() ? file : QString();
}

void overrideDataDir(const QString &path) { g_override = path; }

} // namespace morrowick::Resources
