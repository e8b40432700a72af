/*
 * Leaves a folder short of room by one of two means, settled once when the constructor tries to
 * mount. With a tmpfs mounted, fill() grows a filler file; without one, it lowers the process's
 * file-size limit. m_mounted and m_limited record what empty() and the destructor have to undo.
 */
#include "full_disk.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <csignal>

#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace morrowick::test {

namespace {
constexpr auto kFiller = "filler";
}

FullDisk::FullDisk(QString folder) : m_folder(std::move(folder)) {
    QDir().mkpath(m_folder);
    if (::geteuid() == 0)
        m_mounted = ::mount("tmpfs", QFile::encodeName(m_folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                            "size=4m,mode=0700") == 0;
}

FullDisk::~FullDisk() {
    // Runs first so that the process gets its old limit back even when a test ended early.
    empty();
    if (m_mounted) ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

void FullDisk::fill(qint64 room) {
    if (!m_mounted) {
        // A write past the limit sends SIGXFSZ, which ends the process unless it is ignored.
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_oldLimit);
        rlimit limit = m_oldLimit;
        // Only the soft limit drops, so empty() can raise it again without privileges.
        limit.rlim_cur = rlim_t(room);
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &limit) == 0);
        m_limited = true;
        return;
    }
    struct statvfs stats {};
    QVERIFY(::statvfs(QFile::encodeName(m_folder).constData(), &stats) == 0);
    const qint64 free = qint64(stats.f_bavail) * qint64(stats.f_frsize);
    QFile filler(m_folder + u'/' + QLatin1String(kFiller));
    // Append lets a second fill() add to the filler already there, since free is measured anew on
    // each call.
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Append));
    const QByteArray block(4096, 'x');
    // tmpfs counts whole pages: fill to the page, then leave the room asked for.
    for (qint64 left = free - room; left > 0; left -= block.size()) {
        if (filler.write(block.constData(), std::min<qint64>(left, block.size())) < 0) break;
    }
    filler.close();
}

void FullDisk::empty() {
    if (m_limited) {
        ::setrlimit(RLIMIT_FSIZE, &m_oldLimit);
        m_limited = false;
    }
    if (m_mounted) QFile::remove(m_folder + u'/' + QLatin1String(kFiller));
}

} // namespace morrowick::test
