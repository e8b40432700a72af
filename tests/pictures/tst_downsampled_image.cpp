#include "pictures/downsampled_image.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace morrowick;

namespace {

// A picture whose left half is red and right half blue, so its orientation shows.
QImage halves(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter(&image).fillRect(0, 0, size.width() / 2, size.height(), Qt::red);
    return image;
}

QByteArray encoded(const QImage &image, const char *format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A JPEG whose EXIF orientation says "turn 90 degrees clockwise to show".
QByteArray jpegTurnedClockwise(const QImage &stored) {
    QByteArray bytes = encoded(stored, "JPG");
    static const char exif[] = "\xFF\xE1\x00\x22"
                               "Exif\x00\x00"
                               "MM\x00\x2A\x00\x00\x00\x08"     // big-endian TIFF, first directory at 8
                               "\x00\x01"                       // one entry
                               "\x01\x12\x00\x03\x00\x00\x00\x01" // orientation, one short
                               "\x00\x06\x00\x00"               // 6: turn clockwise
                               "\x00\x00\x00\x00";              // no further directory
    bytes.insert(2, exif, sizeof exif - 1); // just after the start-of-image marker
    return bytes;
}

bool isRed(QRgb c) { return qRed(c) > 200 && qBlue(c) < 60; }
bool isBlue(QRgb c) { return qBlue(c) > 200 && qRed(c) < 60; }

} // namespace

class TestDownsampledImage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void sizes_data();
    void sizes();
    void storedTurnIsApplied();

private:
    QString write(const QString &name, const QByteArray &bytes);
    QTemporaryDir m_dir;
};

void TestDownsampledImage::initTestCase() { QVERIFY(m_dir.isValid()); }

QString TestDownsampledImage::write(const QString &name, const QByteArray &bytes) {
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) qFatal("Could not write a fixture");
    return path;
}

void TestDownsampledImage::sizes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("maxPixelSize");
    QTest::addColumn<QSize>("size"); // invalid: no image
    QTest::newRow("4000 x 3000 at 256") << encoded(halves({4000, 3000}), "JPG") << 256 << QSize(256, 192);
    QTest::newRow("turned by its file") << jpegTurnedClockwise(halves({4000, 3000})) << 256 << QSize(192, 256);
    QTest::newRow("short side rounds") << encoded(halves({1000, 2999}), "JPG") << 256 << QSize(85, 256);
    QTest::newRow("half a pixel rounds up") << encoded(halves({3, 512}), "PNG") << 256 << QSize(2, 256);
    QTest::newRow("at least one pixel") << encoded(halves({1, 1000}), "PNG") << 256 << QSize(1, 256);
    QTest::newRow("small one not enlarged") << encoded(halves({100, 50}), "JPG") << 256 << QSize(100, 50);
    QTest::newRow("PNG under a .jpg name") << encoded(halves({600, 600}), "PNG") << 300 << QSize(300, 300);
    QTest::newRow("text") << QByteArray("<html>not a picture</html>") << 256 << QSize();
    QTest::newRow("empty file") << QByteArray() << 256 << QSize();
    QTest::newRow("cut-off JPEG") << encoded(halves({400, 300}), "JPG").left(100) << 256 << QSize();
    QTest::newRow("no size") << encoded(halves({40, 30}), "JPG") << 0 << QSize();
}

void TestDownsampledImage::sizes() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, maxPixelSize);
    QFETCH(QSize, size);
    const std::optional<QImage> image =
        downsampledImage(write(QString::fromUtf8(QTest::currentDataTag()) + QStringLiteral(".jpg"), bytes), maxPixelSize);
    QCOMPARE(image ? image->size() : QSize(), size);
}

void TestDownsampledImage::storedTurnIsApplied() {
    // Turned clockwise, the stored left half (red) becomes the top.
    const std::optional<QImage> image = downsampledImage(write(QStringLiteral("turned.jpg"),
                                                               jpegTurnedClockwise(halves({800, 600}))), 400);
    QVERIFY(image);
    QCOMPARE(image->size(), QSize(300, 400));
    QVERIFY(isRed(image->pixel(150, 20)));
    QVERIFY(isBlue(image->pixel(150, 380)));
    QCOMPARE(downsampledImage(m_dir.filePath(QStringLiteral("missing.jpg")), 256), std::nullopt);
}

QTEST_GUILESS_MAIN(TestDownsampledImage)
#include "tst_downsampled_image.moc"
