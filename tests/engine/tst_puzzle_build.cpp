#include "engine/image_block.h"
#include "engine/outline_polygon.h"
#include "engine/puzzle_build.h"
#include "engine/puzzle_builder.h"
#include "platform/split_mix64.h"

#include <QFile>
#include <QScopeGuard>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <atomic>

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

// The plain way to draw a piece, kept as the measure of the quick one: the signed distance of every
// pixel centre to the outline (the nearest of all its edges, the side by the crossings of its row),
// then every pixel blended from it.
QImage referencePiece(const JigsawGrid &grid, int piece, const QImage &board, const BuildSizes &sizes) {
    const int row = piece / grid.cols;
    const int col = piece % grid.cols;
    const int side = sizes.side;
    const auto line = static_cast<float>(sizes.line);
    const float lightWidth = 1.5f * line;
    const float far = std::max(lightWidth, 0.5f * line) + 2.0f;
    const QPolygonF polygon = outlinePolygon(grid.pieceOutline(row, col, sizes.cell, sizes.pad));
    std::vector<float> distance(std::size_t(side) * std::size_t(side));
    for (int y = 0; y < side; ++y) {
        std::vector<double> crossings;
        for (qsizetype i = 0; i < polygon.size(); ++i) {
            const QPointF a = polygon[i];
            const QPointF b = polygon[(i + 1) % polygon.size()];
            const double cy = y + 0.5;
            if (a.y() != b.y() && cy >= std::min(a.y(), b.y()) && cy < std::max(a.y(), b.y()))
                crossings.push_back(a.x() + (cy - a.y()) * (b.x() - a.x()) / (b.y() - a.y()));
        }
        // Only edges that come within far of the row can be nearest.
        std::vector<std::pair<QPointF, QPointF>> near;
        for (qsizetype i = 0; i < polygon.size(); ++i) {
            const QPointF a = polygon[i];
            const QPointF b = polygon[(i + 1) % polygon.size()];
            const auto reach = static_cast<double>(far);
            if (y + 0.5 >= std::min(a.y(), b.y()) - reach && y + 0.5 <= std::max(a.y(), b.y()) + reach) near.emplace_back(a, b);
        }
        for (int x = 0; x < side; ++x) {
            float nearest = far * far;
            for (const auto &[a, b] : near) {
                const double dx = b.x() - a.x();
                const double dy = b.y() - a.y();
                const double lengthSquared = dx * dx + dy * dy;
                const double t = std::clamp(lengthSquared > 0 ? ((x + 0.5 - a.x()) * dx + (y + 0.5 - a.y()) * dy) / lengthSquared : 0.0, 0.0, 1.0);
                const double ex = x + 0.5 - (a.x() + t * dx);
                const double ey = y + 0.5 - (a.y() + t * dy);
                nearest = std::min(nearest, static_cast<float>(ex * ex + ey * ey));
            }
            const auto before = std::count_if(crossings.begin(), crossings.end(), [&](double c) { return c <= x + 0.5; });
            const float d = nearest < far * far ? std::sqrt(nearest) : far;
            distance[std::size_t(y) * std::size_t(side) + std::size_t(x)] = before % 2 ? d : -d;
        }
    }
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    const auto coverage = [](float s, float from, float to) { return std::max(0.0f, std::min(s + 0.5f, to) - std::max(s - 0.5f, from)); };
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const QPoint at(col * sizes.cell - sizes.pad + x, row * sizes.cell - sizes.pad + y);
            const QRgb source = board.rect().contains(at) ? board.pixel(at) : 0;
            const float s = distance[std::size_t(y) * std::size_t(side) + std::size_t(x)];
            QRgb out = source;
            if (s <= -0.5f * line - 0.5f) {
                out = 0;
            } else if (s < lightWidth + 0.5f) {
                const float shape = coverage(s, 0, 1e9f);
                const float lightCover = 0.35f * coverage(s, 0, lightWidth);
                const float darkCover = 0.45f * coverage(s, -0.5f * line, 0.5f * line);
                float channel[4] = {float(qAlpha(source)), float(qRed(source)), float(qGreen(source)), float(qBlue(source))};
                for (int c = 0; c < 4; ++c) {
                    float v = channel[c] * shape;
                    v = 255.0f * lightCover + v * (1 - lightCover);
                    v = (c == 0 ? 255.0f * darkCover : 0.0f) + v * (1 - darkCover);
                    channel[c] = v;
                }
                out = qRgba(int(channel[1] + 0.5f), int(channel[2] + 0.5f), int(channel[3] + 0.5f), int(channel[0] + 0.5f));
            }
            image.setPixel(x, y, out);
        }
    }
    return image;
}

// The board as plain bilinear sampling would make it: each board pixel's centre mapped back into
// the picture (aspect fill, centred), the sample point kept inside the picture, the four pixels
// round it weighed exactly.
QImage referenceBoard(const QImage &picture, QSize size) {
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const double scale = std::max(double(size.width()) / source.width(), double(size.height()) / source.height());
    const double ox = (size.width() - source.width() * scale) * 0.5;
    const double oy = (size.height() - source.height() * scale) * 0.5;
    QImage board(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        const double v = std::clamp((y + 0.5 - oy) / scale - 0.5, 0.0, double(source.height() - 1));
        const int y0 = int(std::floor(v));
        const int y1 = std::min(y0 + 1, source.height() - 1);
        for (int x = 0; x < size.width(); ++x) {
            const double u = std::clamp((x + 0.5 - ox) / scale - 0.5, 0.0, double(source.width() - 1));
            const int x0 = int(std::floor(u));
            const int x1 = std::min(x0 + 1, source.width() - 1);
            const double fx = u - x0;
            const double fy = v - y0;
            int channel[4];
            for (int c = 0; c < 4; ++c) {
                const auto at = [&](int px, int py) { return double((source.pixel(px, py) >> (8 * c)) & 0xff); };
                const double top = at(x0, y0) * (1 - fx) + at(x1, y0) * fx;
                const double bottom = at(x0, y1) * (1 - fx) + at(x1, y1) * fx;
                channel[c] = int(std::lround(top * (1 - fy) + bottom * fy));
            }
            board.setPixel(x, y, QRgb(channel[3]) << 24 | QRgb(channel[2]) << 16 | QRgb(channel[1]) << 8 | QRgb(channel[0]));
        }
    }
    return board;
}

// A picture whose every pixel differs from its neighbours, so a sample from the wrong place shows.
QImage noisyPicture(int width, int height, bool translucent) {
    QImage picture(width, height, translucent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    SplitMix64 generator(std::uint64_t(width) * 7919 + std::uint64_t(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto r = generator.next();
            picture.setPixel(x, y, qRgba(int(r & 255), int((r >> 8) & 255), int((r >> 16) & 255),
                                         translucent ? int(64 + ((r >> 24) & 127)) : 255));
        }
    }
    return picture;
}

} // namespace

class PuzzleBuildTest : public QObject {
    Q_OBJECT

private slots:
    void sizes_data();
    void sizes();
    void pieceShowsTheBoardInsideItsOutlineOnly();
    void sameCutEveryTime();
    void piecesMatchThePlainDrawing_data();
    void piecesMatchThePlainDrawing();
    void unreadablePicturesBuildNothing_data();
    void unreadablePicturesBuildNothing();
    void tallPictureGetsSmallerCells();
    void aStoppedBuildDrawsNoMorePieces_data();
    void aStoppedBuildDrawsNoMorePieces();
    void builderStopsWhatRunsWhenItGoes();
    void memoryBudget();
    void boardIsTheSampledPicture_data();
    void boardIsTheSampledPicture();
    void boardKeepsEveryPixelOfALargePicture();
    void piecesOfABuildAreThoseDrawnAlone();
    void aBuildInAnEarlierBuildsMemoryDrawsEveryPixel();
    void keptMemoryGoesBackOnceABuildHasItsOwn();
    void imagesInOneBlockAreSeparate_data();
    void imagesInOneBlockAreSeparate();
    void imagesInOneBlockRefuseWhatMakesNoImage();
    void outlineFieldIsTheNearestEdge_data();
    void outlineFieldIsTheNearestEdge();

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
    const auto build = buildPuzzle(file, pieces, 1, &PuzzleBuilder::shared().piecePool());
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
    const auto build = buildPuzzle(file, 12, 7, &PuzzleBuilder::shared().piecePool());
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
    const auto first = buildPuzzle(file, 24, 0xABCDEF, &PuzzleBuilder::shared().piecePool());
    const auto second = buildPuzzle(file, 24, 0xABCDEF, nullptr);
    QVERIFY(first && second);
    QVERIFY(first->grid == second->grid);
    QVERIFY(first->board == second->board);
    QVERIFY(first->pieces == second->pieces);
    const auto other = buildPuzzle(file, 24, 0xABCDEE, nullptr);
    QVERIFY(other && !(other->grid == first->grid));
}

void PuzzleBuildTest::piecesMatchThePlainDrawing_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("lanes");
    // The largest cell with its wide line, the smallest with a line of one pixel, and odd sizes
    // between; every piece, so the board's edges and corners are among them. Each with as many
    // distances side by side as the processor takes, and with fewer, as other processors take them.
    for (const int lanes : {8, 4, 2}) {
        QTest::addRow("3 x 4 at 240, %d lanes", lanes) << 3 << 4 << 240 << lanes;
        QTest::addRow("4 x 5 at 57, %d lanes", lanes) << 4 << 5 << 57 << lanes;
        QTest::addRow("5 x 3 at 91, %d lanes", lanes) << 5 << 3 << 91 << lanes;
        QTest::addRow("2 x 2 at 56, %d lanes", lanes) << 2 << 2 << 56 << lanes;
    }
}

void PuzzleBuildTest::piecesMatchThePlainDrawing() {
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(int, cell);
    QFETCH(int, lanes);
    OutlineField::limitLanes(lanes);
    const auto allLanes = qScopeGuard([] { OutlineField::limitLanes(8); });
    SplitMix64 generator(0xC0FFEE + std::uint64_t(cell));
    const JigsawGrid grid(rows, cols, generator);
    const BuildSizes sizes = BuildSizes::forCell({rows, cols}, cell);
    // A board whose every pixel differs, some of it translucent, so a pixel from the wrong place or a
    // wrong blend shows.
    QImage board(sizes.board, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < board.height(); ++y) {
        for (int x = 0; x < board.width(); ++x) {
            const int alpha = (x + y) % 7 == 0 ? 128 : 255;
            board.setPixel(x, y, qPremultiply(qRgba((x * 3) & 255, (y * 5) & 255, (x ^ y) & 255, alpha)));
        }
    }
    for (int piece = 0; piece < rows * cols; ++piece) {
        const QImage drawn = renderPiece(grid, piece, board, sizes);
        const QImage expected = referencePiece(grid, piece, board, sizes);
        QCOMPARE(drawn.size(), expected.size());
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                if (drawn.pixel(x, y) != expected.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("piece %1 differs at %2, %3").arg(piece).arg(x).arg(y)));
            }
        }
    }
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
    QVERIFY(!buildPuzzle(file, 12, 1, &PuzzleBuilder::shared().piecePool()));
}

void PuzzleBuildTest::aStoppedBuildDrawsNoMorePieces_data() {
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("stopAfter");
    // The first three asks come before the decode, before the board and after it.
    QTest::newRow("before the decode") << 0 << 0;
    QTest::newRow("one thread, mid-way through the pieces") << 0 << 3 + 400;
    QTest::newRow("four threads, mid-way through the pieces") << 4 << 3 + 400;
}

void PuzzleBuildTest::aStoppedBuildDrawsNoMorePieces() {
    QFETCH(int, threads);
    QFETCH(int, stopAfter);
    QThreadPool pool;
    if (threads > 0) pool.setMaxThreadCount(threads);
    const QString file = writePicture(m_dir, 1200, 800);
    std::atomic<int> asked{0};
    std::atomic<int> askedAfterTheStop{0};
    const BuildStop stop = [&] {
        if (asked.fetch_add(1) < stopAfter) return false;
        askedAfterTheStop.fetch_add(1);
        return true;
    };
    QVERIFY(!buildPuzzle(file, 1000, 5, threads > 0 ? &pool : nullptr, stop));
    // Every thread sees the stop once, before its next piece, and draws nothing more.
    QVERIFY2(askedAfterTheStop.load() <= std::max(threads, 1), qPrintable(QString::number(askedAfterTheStop.load())));
    QCOMPARE(asked.load(), stopAfter + askedAfterTheStop.load());
}

void PuzzleBuildTest::builderStopsWhatRunsWhenItGoes() {
    const QString file = writePicture(m_dir, 1200, 800);
    PuzzleBuilder::Ticket kept;
    {
        PuzzleBuilder builder(2);
        const PuzzleBuilder::Ticket whole = builder.start(file, 12, 9);
        QVERIFY(whole.result().result());
        kept = builder.start(file, 1000, 9);
    }
    // The builder's end stopped the build and waited for it: its result is there, and empty.
    QVERIFY(kept.isStopped());
    QVERIFY(kept.result().isFinished());
    QVERIFY(!kept.result().result());
}

void PuzzleBuildTest::tallPictureGetsSmallerCells() {
    // 1 : 40 gives 200 rows of 5: cells of 420 would make a board of 2100 x 84000 pixels.
    const QString file = writePicture(m_dir, 100, 4000);
    const auto build = buildPuzzle(file, 1000, 3, &PuzzleBuilder::shared().piecePool());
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

void PuzzleBuildTest::boardIsTheSampledPicture_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("board");
    QTest::addColumn<bool>("translucent");
    QTest::addColumn<bool>("onThePool");
    QTest::newRow("reduced, as a large photo is") << QSize(60, 40) << QSize(36, 25) << false << false;
    QTest::newRow("enlarged, as a tall photo is") << QSize(10, 100) << QSize(11, 104) << false << true;
    QTest::newRow("wider than the board: both sides cut") << QSize(90, 30) << QSize(40, 40) << false << false;
    QTest::newRow("taller than the board: top and bottom cut") << QSize(30, 90) << QSize(40, 40) << false << true;
    QTest::newRow("same size") << QSize(33, 21) << QSize(33, 21) << false << false;
    QTest::newRow("translucent, blended premultiplied") << QSize(50, 50) << QSize(31, 31) << true << false;
    QTest::newRow("one pixel wide") << QSize(1, 40) << QSize(3, 30) << false << false;
    QTest::newRow("bands of rows on the pool") << QSize(200, 600) << QSize(130, 390) << false << true;
}

void PuzzleBuildTest::boardIsTheSampledPicture() {
    QFETCH(QSize, picture);
    QFETCH(QSize, board);
    QFETCH(bool, translucent);
    QFETCH(bool, onThePool);
    const QImage source = noisyPicture(picture.width(), picture.height(), translucent);
    const QImage drawn = boardImage(source, board, onThePool ? &PuzzleBuilder::shared().piecePool() : nullptr);
    QCOMPARE(drawn.size(), board);
    QCOMPARE(drawn.format(), QImage::Format_ARGB32_Premultiplied);
    const QImage expected = referenceBoard(source, board);
    // The weights are kept in 256ths and each row's blend in 16 bits: a level either way at most.
    for (int y = 0; y < board.height(); ++y) {
        for (int x = 0; x < board.width(); ++x) {
            const QRgb a = drawn.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            for (int c = 0; c < 32; c += 8) {
                if (std::abs(int((a >> c) & 0xff) - int((b >> c) & 0xff)) > 1)
                    QFAIL(qPrintable(QStringLiteral("pixel %1, %2: %3 against %4").arg(x).arg(y).arg(a, 8, 16).arg(b, 8, 16)));
            }
            // Premultiplied: no channel above its alpha.
            QVERIFY(qRed(a) <= qAlpha(a) && qGreen(a) <= qAlpha(a) && qBlue(a) <= qAlpha(a));
        }
    }
}

void PuzzleBuildTest::boardKeepsEveryPixelOfALargePicture() {
    // More than twice the board: every pixel still counts, so a fine checker comes out as its mean
    // grey, not as whichever of its pixels the samples happen to hit.
    QImage checker(400, 400, QImage::Format_RGB32);
    for (int y = 0; y < checker.height(); ++y) {
        for (int x = 0; x < checker.width(); ++x) checker.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    }
    const QImage board = boardImage(checker, QSize(37, 37), nullptr);
    for (int y = 2; y < board.height() - 2; ++y) {
        for (int x = 2; x < board.width() - 2; ++x) QVERIFY2(std::abs(qGreen(board.pixel(x, y)) - 128) <= 12, qPrintable(QString::number(qGreen(board.pixel(x, y)))));
    }
}

void PuzzleBuildTest::piecesOfABuildAreThoseDrawnAlone() {
    // The build draws its pieces into one shared block of memory: each must still be exactly the
    // piece drawn on its own from the same board.
    const QString file = writePicture(m_dir, 360, 240);
    QThreadPool pool;
    pool.setMaxThreadCount(3);
    const auto build = buildPuzzle(file, 24, 0xB10C, &pool);
    QVERIFY(build);
    const BuildSizes sizes = BuildSizes::forCell({build->grid.rows, build->grid.cols}, build->cell);
    QCOMPARE(build->pieces.size(), qsizetype(build->grid.pieceCount()));
    for (int piece = 0; piece < build->grid.pieceCount(); ++piece)
        QVERIFY2(build->pieces[piece] == renderPiece(build->grid, piece, build->board, sizes), qPrintable(QString::number(piece)));
}

void PuzzleBuildTest::aBuildInAnEarlierBuildsMemoryDrawsEveryPixel() {
    // The memory of a build's images is kept for the next one: whatever it held must not show in
    // the new pieces or board.
    const QString file = writePicture(m_dir, 300, 200);
    QImage board;
    QList<QImage> pieces;
    QSize side;
    {
        const auto first = buildPuzzle(file, 12, 0xFEED, nullptr);
        QVERIFY(first);
        board = first->board.copy();
        for (const QImage &piece : first->pieces) pieces.append(piece.copy());
        side = first->pieces.front().size();
    }
    // The first build's blocks, taken back and filled with a colour no build draws.
    const uchar *reused = nullptr;
    {
        std::vector<QImage> boardBlock = imagesInOneBlock(1, board.size(), QImage::Format_ARGB32_Premultiplied);
        std::vector<QImage> pieceBlock = imagesInOneBlock(int(pieces.size()), side, QImage::Format_ARGB32_Premultiplied);
        QVERIFY(!boardBlock.empty() && !pieceBlock.empty());
        for (QImage &image : boardBlock) image.fill(0x80FF00FF);
        for (QImage &image : pieceBlock) image.fill(0x80FF00FF);
        reused = pieceBlock.front().constBits();
    }
    const auto second = buildPuzzle(file, 12, 0xFEED, nullptr);
    QVERIFY(second);
    QCOMPARE(second->pieces.front().constBits(), reused);
    QVERIFY(second->board == board);
    for (int piece = 0; piece < pieces.size(); ++piece)
        QVERIFY2(second->pieces[piece] == pieces[piece], qPrintable(QString::number(piece)));
}

void PuzzleBuildTest::keptMemoryGoesBackOnceABuildHasItsOwn() {
    // A block of a size no build asks for, given up with a colour in it, is kept: asked for again it
    // still holds the colour...
    const QSize odd(37, 41);
    const QRgb colour = qRgba(255, 0, 255, 128);
    for (QImage &image : imagesInOneBlock(3, odd, QImage::Format_ARGB32)) image.fill(colour);
    for (QImage &image : imagesInOneBlock(3, odd, QImage::Format_ARGB32)) QCOMPARE(image.pixel(20, 20), colour);
    // ...until a build has taken the memory it wants: then it goes back to the system, and while the
    // puzzle is played a block of that size is new memory, which reads as nothing.
    const auto build = buildPuzzle(writePicture(m_dir, 300, 200), 12, 0xFEED, nullptr);
    QVERIFY(build);
    for (const QImage &image : imagesInOneBlock(3, odd, QImage::Format_ARGB32)) QCOMPARE(image.pixel(20, 20), 0u);
}

void PuzzleBuildTest::imagesInOneBlockAreSeparate_data() {
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QSize>("size");
    QTest::newRow("premultiplied, rows of whole words") << QImage::Format_ARGB32_Premultiplied << QSize(5, 7);
    // Three bytes a pixel: rows are padded to four bytes, as QImage's own are.
    QTest::newRow("three bytes a pixel, padded rows") << QImage::Format_RGB888 << QSize(5, 3);
    QTest::newRow("one byte a pixel") << QImage::Format_Grayscale8 << QSize(3, 4);
}

void PuzzleBuildTest::imagesInOneBlockAreSeparate() {
    QFETCH(QImage::Format, format);
    QFETCH(QSize, size);
    std::vector<QImage> images = imagesInOneBlock(4, size, format);
    QCOMPARE(images.size(), std::size_t(4));
    const QRgb colours[] = {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(128, 128, 128), qRgb(64, 64, 64)};
    for (std::size_t i = 0; i < images.size(); ++i) {
        QCOMPARE(images[i].size(), size);
        QCOMPARE(images[i].format(), format);
        images[i].fill(colours[i]);
    }
    // No image's pixels run into the next one's.
    for (std::size_t i = 0; i < images.size(); ++i) {
        QCOMPARE(images[i].pixel(0, 0), colours[i]);
        QCOMPARE(images[i].pixel(size.width() - 1, size.height() - 1), colours[i]);
    }
    // A copy keeps the block after the others are gone, and writing to a copy leaves the original.
    QImage kept = images[2];
    QImage changed = images[3];
    changed.setPixel(0, 0, qRgb(255, 255, 255));
    QCOMPARE(images[3].pixel(0, 0), colours[3]);
    images.clear();
    QCOMPARE(kept.pixel(size.width() - 1, size.height() - 1), colours[2]);
    kept.fill(colours[0]);
    QCOMPARE(kept.pixel(0, 0), colours[0]);
}

void PuzzleBuildTest::imagesInOneBlockRefuseWhatMakesNoImage() {
    QVERIFY(imagesInOneBlock(0, QSize(4, 4), QImage::Format_ARGB32).empty());
    QVERIFY(imagesInOneBlock(-3, QSize(4, 4), QImage::Format_ARGB32).empty());
    QVERIFY(imagesInOneBlock(2, QSize(0, 4), QImage::Format_ARGB32).empty());
    QVERIFY(imagesInOneBlock(2, QSize(4, 4), QImage::Format_Invalid).empty());
    // One bit a pixel has no whole bytes to lay out.
    QVERIFY(imagesInOneBlock(2, QSize(4, 4), QImage::Format_Mono).empty());
    // More than the address space: refused, not wrapped round.
    QVERIFY(imagesInOneBlock(std::numeric_limits<int>::max(), QSize(1 << 20, 1 << 20), QImage::Format_ARGB32).empty());
    // Within the sums but more than the system will map.
    QVERIFY(imagesInOneBlock(1, QSize(1 << 30, 1 << 29), QImage::Format_ARGB32).empty());
}

void PuzzleBuildTest::outlineFieldIsTheNearestEdge_data() {
    QTest::addColumn<QPolygonF>("polygon");
    QTest::addColumn<QSize>("grid");
    QTest::addColumn<double>("reach");
    // A field kept from one outline to the next: what the first left behind must not show through.
    const QPolygonF star{{3.2, 2.7}, {30.4, 9.1}, {17.0, 14.3}, {33.6, 26.8}, {6.1, 21.5}, {11.9, 12.2}};
    QTest::newRow("odd grid") << star << QSize(37, 29) << 2.3;
    QTest::newRow("past the grid's edges") << QPolygonF{{-6.5, -3.25}, {44.0, 4.75}, {20.5, 40.0}} << QSize(37, 29) << 4.1;
    QTest::newRow("rows of more than 64 tiles") << QPolygonF{{2.5, 3.5}, {1090.25, 8.0}, {1097.0, 30.5}, {40.0, 26.0}}
                                                << QSize(1100, 33) << 3.0;
    QTest::newRow("a point") << QPolygonF{{10.5, 10.5}, {10.5, 10.5}} << QSize(21, 21) << 5.0;
}

void PuzzleBuildTest::outlineFieldIsTheNearestEdge() {
    QFETCH(QPolygonF, polygon);
    QFETCH(QSize, grid);
    QFETCH(double, reach);
    OutlineField field;
    // An outline over every tile of a larger grid first.
    field.measure(QPolygonF{{0, 0}, {1200, 0}, {1200, 40}, {0, 40}, {600, 20}}, 1200, 40, 30.0);
    field.measure(polygon, grid.width(), grid.height(), reach);
    const auto limit = static_cast<float>(reach * reach);
    QCOMPARE(field.limit(), limit);
    for (int y = 0; y < grid.height(); ++y) {
        const double cy = y + 0.5;
        std::vector<double> crossings;
        for (qsizetype i = 0; i < polygon.size(); ++i) {
            const QPointF a = polygon[i];
            const QPointF b = polygon[(i + 1) % polygon.size()];
            if (a.y() != b.y() && cy >= std::min(a.y(), b.y()) && cy < std::max(a.y(), b.y()))
                crossings.push_back(a.x() + (cy - a.y()) * (b.x() - a.x()) / (b.y() - a.y()));
        }
        std::sort(crossings.begin(), crossings.end());
        QCOMPARE(std::vector<double>(field.crossingsBegin(y), field.crossingsEnd(y)), crossings);
        int next = grid.width();
        for (int x = grid.width() - 1; x >= 0; --x) {
            // The distance to each edge worked out as the field does it, to the last bit.
            float nearest = limit;
            for (qsizetype i = 0; i < polygon.size(); ++i) {
                const QPointF a = polygon[i];
                const QPointF b = polygon[(i + 1) % polygon.size()];
                const double dx = b.x() - a.x();
                const double dy = b.y() - a.y();
                const double lengthSquared = dx * dx + dy * dy;
                const double inverse = lengthSquared > 0 ? 1 / lengthSquared : 0;
                const double t = std::clamp(((x + 0.5 - a.x()) * dx + (cy - a.y()) * dy) * inverse, 0.0, 1.0);
                const double ex = x + 0.5 - (a.x() + t * dx);
                const double ey = cy - (a.y() + t * dy);
                nearest = std::min(nearest, static_cast<float>(ex * ex + ey * ey));
            }
            const bool near = nearest < limit;
            if (field.inReach(y, x) != near || (near && field.squared(y, x) != nearest))
                QFAIL(qPrintable(QStringLiteral("cell %1, %2: %3 instead of %4").arg(x).arg(y).arg(double(field.squared(y, x))).arg(double(nearest))));
            if (near) next = x;
            // The next cell in reach from here on, as the drawing looks for it.
            QCOMPARE(field.nextInReach(y, x, grid.width()), next);
        }
    }
}

QTEST_GUILESS_MAIN(PuzzleBuildTest)
#include "tst_puzzle_build.moc"
