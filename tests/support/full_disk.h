#pragma once

#include <QString>

#include <sys/resource.h>

namespace morrowick::test {

// A folder with only a few bytes of room left, for the paths that must survive a full disk. Where the
// test may mount (as root, in a namespace that allows it) the folder is a small tmpfs of its own,
// filled until `room` bytes are free: writes past that fail with ENOSPC, exactly as on a full disk.
// Elsewhere the process's file-size limit is set to `room` (RLIMIT_FSIZE, with SIGXFSZ ignored), so a
// write that would take any file past it fails with EFBIG instead. Made before the files it guards are
// written: fill() takes the room away once they are in place.
class FullDisk {
public:
    explicit FullDisk(QString folder);
    ~FullDisk();
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    [[nodiscard]] const QString &folder() const { return m_folder; }
    [[nodiscard]] bool isMounted() const { return m_mounted; }
    // Leaves room for a new file of at most `room` bytes (a multiple of 4096, a page of tmpfs).
    void fill(qint64 room);
    // Gives the room back, as a player who freed some space.
    void empty();

private:
    QString m_folder;
    bool m_mounted = false;
    bool m_limited = false;
    rlimit m_oldLimit{};
};

} // namespace morrowick::test
