#pragma once

#include <QFile>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <unistd.h>

namespace morrowick::bench {

// A photo-like JPEG of the given size: smooth colour fields with fine detail, so it compresses and
// decodes like a real picture rather than a flat one.
inline QString writePictureFile(const QString &path, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int detail = ((x * 7 + y * 13) ^ (x * y)) & 31;
            line[x] = qRgb((x / 15 + detail) & 255, (y / 10 + detail) & 255, ((x + y) / 24) & 255);
        }
    }
    image.save(path, "JPEG", 90);
    return path;
}

inline QTemporaryDir &pictureDir() {
    static QTemporaryDir dir;
    return dir;
}

// The benchmarks' usual picture: 3600 x 2400.
inline const QString &pictureFile() {
    static const QString file = writePictureFile(pictureDir().filePath(QStringLiteral("picture.jpg")), 3600, 2400);
    return file;
}

inline double peakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// What the process holds in memory now.
inline double residentMiB() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    if (fields.size() < 2) return 0;
    return fields[1].toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

} // namespace morrowick::bench
