#include "play/piece_sprites.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace morrowick;

namespace {

// A square piece image: clear round a body, with a red mark in the body's top-left corner.
QImage markedPiece(int side = 40, int pad = 8) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(QRect(pad, pad, side - 2 * pad, side - 2 * pad), Qt::blue);
    painter.fillRect(QRect(pad, pad, 6, 6), Qt::red);
    return image;
}

} // namespace

class PieceSpritesTest : public QObject {
    Q_OBJECT

private slots:
    void turnsMoveWholePixels_data();
    void turnsMoveWholePixels();
    void shadowAndCropKeepThePiecePlace();
    void keptSpritesStayUnderTheLimit();
};

void PieceSpritesTest::turnsMoveWholePixels_data() {
    QTest::addColumn<int>("quarters");
    QTest::addColumn<QPoint>("mark"); // where the red corner lands in the 40 x 40 sprite
    QTest::newRow("upright") << 0 << QPoint(10, 10);
    QTest::newRow("a quarter") << 1 << QPoint(29, 10);
    QTest::newRow("a half") << 2 << QPoint(29, 29);
    QTest::newRow("three quarters") << 3 << QPoint(10, 29);
}

void PieceSpritesTest::turnsMoveWholePixels() {
    QFETCH(int, quarters);
    QFETCH(QPoint, mark);
    const Sprite sprite = makeSprite(markedPiece(), 40, quarters, {});
    // Cropped to the body (8 clear pixels each side): the sprite starts 8 pixels in.
    QCOMPARE(sprite.offset, QPoint(8, 8));
    QCOMPARE(sprite.image.size(), QSize(24, 24));
    QCOMPARE(sprite.image.pixelColor(mark - sprite.offset), QColor(Qt::red));
}

void PieceSpritesTest::shadowAndCropKeepThePiecePlace() {
    const ShadowSpec shadow{QColor(0, 0, 0, 90), 4, QPointF(0, 3)};
    const Sprite sprite = makeSprite(markedPiece(), 40, 0, shadow);
    // Drawn at its offset, the body lies exactly where the unshadowed piece's does.
    QImage placed(60, 60, QImage::Format_ARGB32_Premultiplied);
    placed.fill(Qt::transparent);
    {
        QPainter painter(&placed);
        painter.drawImage(QPoint(10, 10) + sprite.offset, sprite.image);
    }
    QCOMPARE(placed.pixelColor(20, 20), QColor(Qt::red));
    QCOMPARE(placed.pixelColor(40, 40), QColor(Qt::blue));
    // The shadow falls below the body, not above it.
    QVERIFY(qAlpha(placed.pixel(30, 43)) > 0);
    QCOMPARE(qAlpha(placed.pixel(30, 15)), 0);
    // An empty image makes no sprite.
    QImage clear(20, 20, QImage::Format_ARGB32_Premultiplied);
    clear.fill(Qt::transparent);
    QVERIFY(makeSprite(clear, 20, 0, {}).isNull());
}

void PieceSpritesTest::keptSpritesStayUnderTheLimit() {
    QList<QImage> images;
    for (int i = 0; i < 40; ++i) images << markedPiece(64, 0);
    // Each sprite takes 16 KB; the limit keeps five.
    PieceSprites sprites(80 * 1024);
    sprites.setUp(images, 64, {});
    for (int piece = 0; piece < images.size(); ++piece) {
        QVERIFY(!sprites.sprite(piece, 0).isNull());
        QVERIFY(sprites.keptBytes() <= 80 * 1024);
    }
    // One let go is made again when asked for.
    QCOMPARE(sprites.sprite(0, 0).image.size(), QSize(64, 64));
    // A piece without an image has no sprite.
    images[3] = QImage();
    sprites.setUp(images, 64, {});
    QVERIFY(sprites.sprite(3, 0).isNull());
    QVERIFY(sprites.sprite(99, 0).isNull());
}

QTEST_MAIN(PieceSpritesTest)
#include "tst_piece_sprites.moc"
