#include "platform/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace morrowick {

namespace {

FileWriteResult failed(QFileDevice::FileError code, const QString &what, int error) {
    return {FileWriteError{code, what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error))}};
}

// The file's name and six letters or digits: the name a write cut short leaves behind, which the
// stores clear away when they open.
QByteArray temporaryName(const QByteArray &path) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = path + '.';
    for (int i = 0; i < 6; ++i) name += kAlphabet[QRandomGenerator::global()->bounded(int(sizeof kAlphabet) - 1)];
    return name;
}

// Every byte to fd, or the errno of the write that failed. A full disk shows here (ENOSPC), or, for
// what the system still had in its cache, at the sync that follows.
int writeAll(int fd, const char *data, qsizetype size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (written == 0) return EIO;
        data += written;
        size -= written;
    }
    return 0;
}

} // namespace

// Written on the system's own calls rather than QSaveFile: that one buffers small writes, so a write
// that fails on a full disk shows only inside commit(), and commit() puts the short file in place all
// the same. Here the new bytes go to a temporary file beside the old one; only once every byte has
// been written and synced to the disk does it take the old one's name.
FileWriteResult writeFileAtomically(const QString &path, const QByteArray &bytes) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) return {FileWriteError{QFileDevice::OpenError, QStringLiteral("cannot make ") + folder}};
    const QByteArray target = QFile::encodeName(QFileInfo(path).absoluteFilePath());

    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary = temporaryName(target);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return failed(QFileDevice::OpenError, QStringLiteral("cannot create ") + path, errno);
    }
    if (fd < 0) return failed(QFileDevice::OpenError, QStringLiteral("cannot create ") + path, EEXIST);
    // The new file keeps the old one's permissions.
    struct stat old {};
    if (::stat(target.constData(), &old) == 0) (void)::fchmod(fd, old.st_mode & 07777);

    const auto abandon = [&](QFileDevice::FileError code, const QString &what, int error) {
        if (fd >= 0) ::close(fd);
        ::unlink(temporary.constData());
        return failed(code, what + path, error);
    };
    if (const int error = writeAll(fd, bytes.constData(), bytes.size()))
        return abandon(QFileDevice::WriteError, QStringLiteral("cannot write "), error);
    if (::fdatasync(fd) != 0) return abandon(QFileDevice::WriteError, QStringLiteral("cannot sync "), errno);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return abandon(QFileDevice::WriteError, QStringLiteral("cannot close "), errno);
    if (::rename(temporary.constData(), target.constData()) != 0)
        return abandon(QFileDevice::RenameError, QStringLiteral("cannot rename over "), errno);
    // The new name itself reaches the disk with its folder.
    if (const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        (void)::fsync(dir);
        ::close(dir);
    }
    return {};
}

} // namespace morrowick
