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

// How a write went: true when the file is in place, else the error says why.
struct FileWriteResult {
    std::optional<FileWriteError> error;

    [[nodiscard]] bool ok() const { return !error; }
    explicit operator bool() const { return ok(); }
};

// Puts bytes at path in one atomic replace, making its folder when missing: a reader never finds
// half a file, and a write that fails leaves any file already there as it was. Safe on any thread.
//   if (const auto written = writeFileAtomically(path, bytes); !written) log(written.error->detail);
[[nodiscard]] FileWriteResult writeFileAtomically(const QString &path, const QByteArray &bytes);

} // namespace morrowick
