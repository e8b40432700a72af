/*
 * Creates the folder, writes to a temporary file and renames it over the target at commit; the
 * first step that fails ends the call with its error.
 */
#include "platform/atomic_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace morrowick {

FileWriteResult writeFileAtomically(const QString &path, const QByteArray &bytes) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) return {FileWriteError{QFileDevice::OpenError, QStringLiteral("cannot make ") + folder}};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {FileWriteError{file.error(), file.errorString()}};
    // A short write counts as failure; cancelling keeps the partial data from replacing the
    // target.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return {FileWriteError{file.error(), file.errorString()}};
    }
    if (!file.commit()) return {FileWriteError{file.error(), file.errorString()}};
    return {};
}

} // namespace morrowick
