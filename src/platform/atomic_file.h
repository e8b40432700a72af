#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>

namespace morrowick {

// Why a file was not written. The detail is for the log.
struct FileWriteError {
    QFileDevice::FileError code = QFileDevice::UnspecifiedError;
    QString detail;
};

// Puts bytes at path in one atomic replace, making its folder when missing: a reader never finds
// half a file, and a write that fails leaves any file already there as it was. Safe on any thread.
[[nodiscard]] std::optional<FileWriteError> writeFileAtomically(const QString &path, const QByteArray &bytes);

} // namespace morrowick
