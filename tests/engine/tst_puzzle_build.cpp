#include "engine/puzzle_build.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

using namespace morrowick;

namespace {

// A picture with a different colour at every pixel, so that a piece drawn from the wrong place shows.
QString writePicture(const QTemporaryDir &dir, int width, int height, const char *format = "PNG") {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, (x ^ y) & 255));
    }
    const QString file = dir.filePath(QStringLiteral("%1x%2.%3").arg(width).arg(height).arg(QString::fromLatin1(format).toLower()));
    image.save(file, format);
    return file;
}

} // namespace

class PuzzleBuildTest : public QObject {
    Q_OBJECT

private slots:
    void sizes_data();
    void sizes();
    void pieceShowsTheBoardInsideItsOutlineOnly();
    void sameCutEveryTime();
    void unreadablePicturesBuildNothing_data();
    void unreadablePicturesBuildNothing();
    void tallPictureGetsSmallerCells();
    void memoryBudget();

private:
    QTemporaryDir m_dir;
};

void PuzzleBuildTest::sizes_data() {
    QTest::addColumn<int>("pieces");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("pad");
    QTest::addColumn<double>("line");
    QTest::addColumn<QSize>("board");
    QTest::addColumn<int>("decodeSize");

    // 2200 / 4 = 550 is capped at 420; the tab margin is ceil(0.34 x cell).
    QTest::newRow("12 at 3:2") << 12 << QSize(1500, 1000) << 3 << 4 << 420 << 143 << 7.0 << QSize(1680, 1260) << 2520;
    QTest::newRow("48 at 3:2") << 48 << QSize(1500, 1000) << 6 << 8 << 275 << 94 << 275 / 60.0 << QSize(2200, 1650) << 3300;
    QTest::newRow("96 square") << 96 << QSize(1200, 1200) << 10 << 10 << 220 << 75 << 220 / 60.0 << QSize(2200, 2200) << 3300;
    // 57 / 60 is below 1: the line stays 1.
    QTest::newRow("1000 at 3:2") << 1000 << QSize(1500, 1000) << 26 << 38 << 57 << 20 << 1.0 << QSize(2166, 1482) << 3249;
    // Only the columns set the cell: the portrait board is taller than 2200.
    QTest::newRow("1000 at 2:3") << 1000 << QSize(1000, 1500) << 39 << 26 << 84 << 29 << 1.4 << QSize(2184, 3276) << 4914;
}

void PuzzleBuildTest::sizes() {
    QFETCH(int, pieces);
    QFETCH(QSize, picture);
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(int, cell);
    QFETCH(int, pad);
    QFETCH(double, line);
    QFETCH(QSize, board);
    QFETCH(int, decodeSize);

    const QString file = writePicture(m_dir, picture.width(), picture.height());
    const auto build = buildPuzzle(file, pieces, 1, &puzzleBuildPool());
    QVERIFY(build);
    QCOMPARE(build->grid.rows, rows);
    QCOMPARE(build->grid.cols, cols);
    QCOMPARE(build->cell, cell);
    QCOMPARE(build->board.size(), board);
    QCOMPARE(build->pieces.size(), rows * cols);
    QCOMPARE(build->colours.size(), std::size_t(rows * cols));
    for (const QImage &piece : build->pieces) QCOMPARE(piece.size(), QSize(cell + 2 * pad, cell + 2 * pad));

    const BuildSizes sizes = BuildSizes::standard({rows, cols});
    QCOMPARE(sizes.pad, pad);
    QCOMPARE(sizes.line, line);
    QCOMPARE(sizes.decodeSize, decodeSize);
    // The memory budget leaves every ordinary puzzle as the cut rule makes it.
    QCOMPARE(BuildSizes::fitted({rows, cols}, double(picture.width()) / picture.height()), sizes);
}

void PuzzleBuildTest::pieceShowsTheBoardInsideItsOutlineOnly() {
    const QString file = writePicture(m_dir, 900, 600);
    const auto build = buildPuzzle(file, 12, 7, &puzzleBuildPool());
    QVERIFY(build);
    const int cell = build->cell;
    const int pad = BuildSizes::standard({build->grid.rows, build->grid.cols}).pad;
    for (int p = 0; p < build->pieces.size(); ++p) {
        const QImage &piece = build->pieces[p];
        const int row = p / build->grid.cols;
        const int col = p % build->grid.cols;
        // The corners of the square lie outside every outline.
        QCOMPARE(qAlpha(piece.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(piece.pixel(piece.width() - 1, piece.height() - 1)), 0);
        // Well inside the cell the piece is the board, pixel for pixel.
        for (const QPoint inside : {QPoint(cell / 2, cell / 2), QPoint(cell / 4, 3 * cell / 4)}) {
            QCOMPARE(piece.pixel(pad + inside.x(), pad + inside.y()),
                     build->board.pixel(col * cell + inside.x(), row * cell + inside.y()));
        }
    }
    // A tab reaching down out of piece 0 shows the picture of the piece below it.
    const int sign = build->grid.horizontal[0][0];
    const int tabPiece = sign == 1 ? 0 : build->grid.cols;
    const int yInTab = sign == 1 ? pad + cell + pad / 2 : pad - pad / 2;
    const QImage &piece = build->pieces[tabPiece];
    const int boardY = (tabPiece / build->grid.cols) * cell + yInTab - pad;
    QCOMPARE(piece.pixel(pad + cell / 2, yInTab), build->board.pixel(cell / 2, boardY));
}

void PuzzleBuildTest::sameCutEveryTime() {
    const QString file = writePicture(m_dir, 640, 480);
    const auto first = buildPuzzle(file, 24, 0xABCDEF, &puzzleBuildPool());
    const auto second = buildPuzzle(file, 24, 0xABCDEF, nullptr);
    QVERIFY(first && second);
    QVERIFY(first->grid == second->grid);
    QVERIFY(first->board == second->board);
    QVERIFY(first->pieces == second->pieces);
    const auto other = buildPuzzle(file, 24, 0xABCDEE, nullptr);
    QVERIFY(other && !(other->grid == first->grid));
}

void PuzzleBuildTest::unreadablePicturesBuildNothing_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not an image") << QByteArray("<html>not found</html>");
    QTest::newRow("truncated") << QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10);
}

void PuzzleBuildTest::unreadablePicturesBuildNothing() {
    QFETCH(QByteArray, bytes);
    const QString file = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".jpg"));
    if (!bytes.isEmpty()) {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    QVERIFY(!buildPuzzle(file, 12, 1, &puzzleBuildPool()));
}

void PuzzleBuildTest::tallPictureGetsSmallerCells() {
    // 1 : 40 gives 200 rows of 5: cells of 420 would make a board of 2100 x 84000 pixels.
    const QString file = writePicture(m_dir, 100, 4000);
    const auto build = buildPuzzle(file, 1000, 3, &puzzleBuildPool());
    QVERIFY(build);
    QCOMPARE(build->grid.cols, 5);
    QVERIFY(build->cell >= BuildSizes::kSmallestCell);
    QVERIFY(build->cell < BuildSizes::kLargestCell);
    qint64 bytes = build->board.sizeInBytes();
    for (const QImage &piece : build->pieces) bytes += piece.sizeInBytes();
    QVERIFY(bytes <= BuildSizes::kMemoryBudget);
}

void PuzzleBuildTest::memoryBudget() {
    const GridSize tall{200, 5};
    const auto fitted = BuildSizes::fitted(tall, 1 / 40.0);
    QVERIFY(fitted);
    QVERIFY(fitted->peakBytes(tall, 1 / 40.0) <= BuildSizes::kMemoryBudget);
    // The largest cell that fits: one pixel more would not.
    QVERIFY(BuildSizes::forCell(tall, fitted->cell + 1).peakBytes(tall, 1 / 40.0) > BuildSizes::kMemoryBudget);
    // When even the smallest cell does not fit, there is no puzzle.
    QVERIFY(!BuildSizes::fitted(tall, 1 / 40.0, 1 << 20));
    QVERIFY(!BuildSizes::fitted({0, 0}, 1.5));
}

QTEST_GUILESS_MAIN(PuzzleBuildTest)
#include "tst_puzzle_build.moc"
