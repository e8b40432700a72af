#include "variety.h"

#include "platform/split_mix64.h"

#include <QPainter>
#include <QTest>

// The measure the built-in pictures are held to: flat cells (no luminance to go on) and confusable
// ones (a thumbnail like another cell's), on the game's grid for 1000 pieces.
class TestPictureVariety : public QObject {
    Q_OBJECT

    // Random colours in 4 x 4 blocks: detail that survives the cells' reduction to 16 x 16.
    static QImage coarseNoise(int width, int height, std::uint64_t seed) {
        QImage noisy(width, height, QImage::Format_RGB32);
        morrowick::SplitMix64 generator(seed);
        for (int y = 0; y < noisy.height(); y += 4)
            for (int x = 0; x < noisy.width(); x += 4) {
                const auto r = generator.next();
                const QRgb c = qRgb(int(r & 255), int((r >> 8) & 255), int((r >> 16) & 255));
                for (int dy = 0; dy < 4; ++dy)
                    for (int dx = 0; dx < 4; ++dx) noisy.setPixel(x + dx, y + dy, c);
            }
        return noisy;
    }

private slots:
    void measure_data() {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<double>("flat");
        QTest::addColumn<double>("confusable");

        QImage plain(1200, 800, QImage::Format_RGB32);
        plain.fill(qRgb(90, 140, 200));
        QTest::newRow("one flat colour: every cell both") << plain << 1.0 << 1.0;

        const QImage noisy = coarseNoise(1200, 800, 3);
        QTest::newRow("coarse noise: neither") << noisy << 0.0 << 0.0;

        // A flat sky over noise: the sky's cells (the top half of the rows) are flat and alike.
        QImage sky = noisy.copy();
        QPainter(&sky).fillRect(0, 0, 1200, 400, qRgb(150, 190, 230));
        QTest::newRow("flat sky over detail") << sky << 0.5 << 0.5;

        // A smooth gradient: no cell is flat by itself here, but neighbours look alike.
        QImage gradient(1200, 800, QImage::Format_RGB32);
        for (int y = 0; y < gradient.height(); ++y)
            for (int x = 0; x < gradient.width(); ++x) gradient.setPixel(x, y, qRgb(x * 255 / 1199, 80, 120));
        QTest::newRow("a smooth gradient across") << gradient << 1.0 << 1.0;
    }

    void measure() {
        QFETCH(QImage, picture);
        QFETCH(double, flat);
        QFETCH(double, confusable);
        const paint::Variety variety = paint::measureVariety(picture);
        QCOMPARE(variety.rows * variety.cols >= 900, true);
        QVERIFY2(std::abs(variety.flat - flat) < 0.03, qPrintable(QString::number(variety.flat)));
        QVERIFY2(std::abs(variety.confusable - confusable) < 0.03, qPrintable(QString::number(variety.confusable)));
        // The map of cells says the same as the shares.
        QCOMPARE(variety.cells.size(), std::size_t(variety.rows * variety.cols));
        double flatCells = 0, confusableCells = 0;
        for (unsigned char c : variety.cells) {
            flatCells += (c & 1) ? 1 : 0;
            confusableCells += (c & 2) ? 1 : 0;
        }
        const auto cells = static_cast<double>(variety.cells.size());
        QCOMPARE(flatCells / cells, variety.flat);
        QCOMPARE(confusableCells / cells, variety.confusable);
    }

    void theMapMarksTheFlatSky() {
        QImage picture = coarseNoise(1200, 800, 5);
        QPainter(&picture).fillRect(0, 0, 1200, 400, qRgb(150, 190, 230));
        const paint::Variety variety = paint::measureVariety(picture);
        for (int row = 0; row < variety.rows; ++row) {
            const unsigned char first = variety.cells[std::size_t(row * variety.cols)];
            // Rows wholly in the sky are flat and confusable, rows wholly below it neither.
            if ((row + 1) * 800 / variety.rows <= 400) QCOMPARE(int(first), 3);
            if (row * 800 / variety.rows >= 400) QCOMPARE(int(first), 0);
        }
    }
};

QTEST_GUILESS_MAIN(TestPictureVariety)
#include "tst_picture_variety.moc"
