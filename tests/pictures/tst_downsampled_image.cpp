#include "pictures/downsampled_image.h"

#include "png_bytes.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

using namespace morrowick;
using namespace morrowick::test;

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

QImage deep(const QImage &image) { return image.convertToFormat(QImage::Format_RGBA64); }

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
    void decodedToCover_data();
    void decodedToCover();
    void checkedBeforeDecoding_data();
    void checkedBeforeDecoding();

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
    QTest::newRow("16-bit PNG") << encoded(deep(halves({600, 400})), "PNG") << 300 << QSize(300, 200);
    QTest::newRow("WebP") << encoded(halves({600, 400}), "WEBP") << 300 << QSize(300, 200);
    QTest::newRow("TIFF") << encoded(halves({600, 400}), "TIFF") << 300 << QSize(300, 200);
    QTest::newRow("text") << QByteArray("<html>not a picture</html>") << 256 << QSize();
    QTest::newRow("empty file") << QByteArray() << 256 << QSize();
    QTest::newRow("cut-off JPEG") << encoded(halves({400, 300}), "JPG").left(100) << 256 << QSize();
    QTest::newRow("no size") << encoded(halves({40, 30}), "JPG") << 0 << QSize();
}

void TestDownsampledImage::sizes() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, maxPixelSize);
    QFETCH(QSize, size);
    const QString file = write(QString::fromUtf8(QTest::currentDataTag()) + QStringLiteral(".jpg"), bytes);
    const std::optional<QImage> image = downsampledImage(file, maxPixelSize);
    QCOMPARE(image ? image->size() : QSize(), size);
    // The header alone tells the same size, turn and rounding included, for every image that decodes.
    if (size.isValid()) QCOMPARE(downsampledSize(file, maxPixelSize), std::optional<QSize>(size));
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

void TestDownsampledImage::decodedToCover_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("cover");
    QTest::addColumn<qint64>("maxBytes");
    QTest::addColumn<QSize>("size");
    // Whether the decoder writes straight into the canvas it is given: JPEG and PNG do, at the size
    // they decode to, before any turn.
    QTest::addColumn<bool>("intoCanvas");
    constexpr qint64 plenty = qint64(1) << 30;
    // The smallest exact fraction of a JPEG that still covers: a quarter would be 200 x 150.
    QTest::newRow("JPEG at a half") << encoded(halves({800, 600}), "JPG") << QSize(300, 200) << plenty << QSize(400, 300) << true;
    QTest::newRow("JPEG at an eighth") << encoded(halves({1600, 800}), "JPG") << QSize(200, 100) << plenty << QSize(200, 100)
                                       << true;
    // Sides that do not divide, or a cover larger than any fraction: the whole picture, as stored.
    QTest::newRow("JPEG that does not divide") << encoded(halves({801, 600}), "JPG") << QSize(300, 200) << plenty
                                               << QSize(801, 600) << true;
    QTest::newRow("JPEG smaller than the cover") << encoded(halves({400, 300}), "JPG") << QSize(500, 400) << plenty
                                                 << QSize(400, 300) << true;
    QTest::newRow("PNG") << encoded(halves({800, 600}), "PNG") << QSize(100, 100) << plenty << QSize(800, 600) << true;
    // The cover is upright, the fractions are of the stored picture.
    QTest::newRow("turned JPEG") << jpegTurnedClockwise(halves({800, 600})) << QSize(250, 350) << plenty << QSize(300, 400)
                                 << false;
    // Over the bytes allowed, the picture is bounded as downsampledImage bounds it (here at 500).
    QTest::newRow("over the bytes") << encoded(halves({801, 600}), "JPG") << QSize(300, 200) << qint64(801 * 600 * 4 - 1)
                                    << QSize(500, 375) << false;
    QTest::newRow("text") << QByteArray("<html>not a picture</html>") << QSize(10, 10) << plenty << QSize() << false;
}

void TestDownsampledImage::decodedToCover() {
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, cover);
    QFETCH(qint64, maxBytes);
    QFETCH(QSize, size);
    QFETCH(bool, intoCanvas);
    const QString file = write(QString::fromUtf8(QTest::currentDataTag()) + QStringLiteral(".jpg"), bytes);
    const std::optional<QImage> image = decodedCovering(file, cover, 500, maxBytes);
    QCOMPARE(image ? image->size() : QSize(), size);
    if (QByteArray(QTest::currentDataTag()) == "turned JPEG") {
        // Upright: the stored left half (red) is the top.
        QVERIFY(isRed(image->pixel(150, 20)));
        QVERIFY(isBlue(image->pixel(150, 380)));
    }

    // Decoded into a canvas over memory of the caller's, filled with a colour the picture lacks: the
    // very same picture, whether or not the decoder used the canvas; and a canvas of the wrong size
    // is left alone.
    for (const bool rightSize : {true, false}) {
        std::vector<uchar> memory;
        const auto canvas = [&](QSize asked, QImage::Format format) {
            const QSize made = rightSize ? asked : asked + QSize(1, 0);
            const qsizetype line = (qsizetype(made.width()) * QImage::toPixelFormat(format).bitsPerPixel() / 8 + 3) / 4 * 4;
            memory.assign(std::size_t(line) * std::size_t(made.height()), 0x5a);
            return QImage(memory.data(), made.width(), made.height(), line, format);
        };
        const std::optional<QImage> decoded = decodedCovering(file, cover, 500, maxBytes, canvas);
        QCOMPARE(decoded.has_value(), image.has_value());
        if (!image) continue;
        QVERIFY(*decoded == *image);
        const bool inCanvas = !memory.empty() && decoded->constBits() == memory.data();
        QCOMPARE(inCanvas, intoCanvas && rightSize);
    }
}

void TestDownsampledImage::checkedBeforeDecoding_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<PictureCheck>("check");
    // A text chunk claiming nearly 2 GB in a 43-byte file.
    QTest::newRow("2 GB text chunk") << QByteArray::fromHex("89504e470d0a1a0a0000000d49484452000000010000000108000000003a7e9b"
                                                            "5564000025744558746162")
                                     << PictureCheck::notAPicture;
    const QByteArray png = encoded(halves({300, 200}), "PNG");
    QTest::newRow("PNG cut inside a chunk") << png.left(png.size() - 20) << PictureCheck::notAPicture;
    QTest::newRow("PNG ending after a whole chunk, no end chunk") << png.left(png.size() - 12) << PictureCheck::opens;
    QTest::newRow("PNG with bytes after its end") << png + "trailing" << PictureCheck::opens;
    QTest::newRow("PNG with a chunk past 2^31") << png.left(33) + QByteArray::fromHex("80000000") + "tEXt" + png.mid(33)
                                                << PictureCheck::notAPicture;
    // Decoded whole before any scaling: eight bytes a pixel at 16 bits, four at 8.
    QTest::newRow("16-bit 4000 x 4000") << pngHeaderOnly({4000, 4000}, 16, PngColour::rgba, false) << PictureCheck::opens;
    QTest::newRow("16-bit 6000 x 6000") << pngHeaderOnly({6000, 6000}, 16, PngColour::rgba, false)
                                        << PictureCheck::tooLargeToOpen;
    QTest::newRow("interlaced 9000 x 9000") << pngHeaderOnly({9000, 9000}, 8, PngColour::rgba, true)
                                            << PictureCheck::tooLargeToOpen;
    QTest::newRow("8-bit 8192 x 8192, just the budget") << pngHeaderOnly({8192, 8192}, 8, PngColour::rgb, false)
                                                        << PictureCheck::opens;
    QTest::newRow("grey 17000 x 17000") << pngHeaderOnly({17000, 17000}, 8, PngColour::grey, false)
                                        << PictureCheck::tooLargeToOpen;
    // JPEG is scaled while it is read, so its own size does not count.
    QTest::newRow("JPEG") << encoded(halves({300, 200}), "JPG") << PictureCheck::opens;
    QTest::newRow("WebP") << encoded(halves({300, 200}), "WEBP") << PictureCheck::opens;
    QTest::newRow("TIFF") << encoded(halves({300, 200}), "TIFF") << PictureCheck::opens;
    QTest::newRow("text") << QByteArray("not a picture at all") << PictureCheck::notAPicture;
}

void TestDownsampledImage::checkedBeforeDecoding() {
    QFETCH(QByteArray, bytes);
    QFETCH(PictureCheck, check);
    const QString file = write(QString::fromUtf8(QTest::currentDataTag()) + QStringLiteral(".png"), bytes);
    QCOMPARE(checkPicture(file), check);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QCOMPARE(checkPicture(buffer), check);
    QCOMPARE(buffer.pos(), 0);
    if (check == PictureCheck::opens) return;
    // What the check refuses never reaches a decoder.
    QCOMPARE(downsampledImage(file, 512), std::nullopt);
    QCOMPARE(decodedCovering(file, {100, 100}, 512, qint64(1) << 30), std::nullopt);
    QCOMPARE(downsampledSize(file, 512).has_value(), check == PictureCheck::tooLargeToOpen);
}

QTEST_GUILESS_MAIN(TestDownsampledImage)
#include "tst_downsampled_image.moc"
