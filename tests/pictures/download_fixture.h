#pragma once

// Shared by the picture cache and thumbnail tests: image bytes, files, and a fresh folder with a
// loopback server for each test function.

#include "loopback_http_server.h"
#include "pictures/picture_records.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace morrowick::test {

inline QByteArray encodedImage(int width, int height, const char *format) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

inline void writeFile(const QString &path, const QByteArray &bytes, const QDateTime &modified = {}) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    QVERIFY(file.flush()); // a later flush would move the date again
    if (modified.isValid()) QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

inline void setModified(const QString &path, const QDateTime &modified) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

inline QByteArray readFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool modifiedRecently(const QString &path) {
    return QFileInfo(path).lastModified().secsTo(QDateTime::currentDateTimeUtc()) < 60;
}

class DownloadFixture {
public:
    // A new folder and server; call from init().
    void reset() {
        server.reset();
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        server = std::make_unique<LoopbackHttpServer>();
    }

    // A feed entry whose full picture is served at /p/<id>.jpg and thumbnail at /t/<id>.jpg.
    [[nodiscard]] RemotePicture remote(const QString &id) const {
        return {id, server->url(QStringLiteral("/p/") + id + QStringLiteral(".jpg")),
                server->url(QStringLiteral("/t/") + id + QStringLiteral(".jpg")), {}, {}, {}, {}};
    }

    [[nodiscard]] QString path(const QString &name) const { return dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<LoopbackHttpServer> server;
};

} // namespace morrowick::test
