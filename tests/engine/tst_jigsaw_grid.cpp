/*
 * Tests the grid from the choice of rows and columns, through the random signs and jitter of its
 * inner edges, to the outline of each piece. Grids drawn from a seed serve the rules that must
 * hold for any cut, such as neighbours sharing an edge, while grids filled by hand make tab counts
 * and extreme shapes predictable. Outlines are in a piece's own coordinates, with the cell's top
 * left corner at (pad, pad), so neighbouring pieces are compared after a shift by one cell. Each
 * test builds its own grids and shares nothing with the others.
 */
#include "engine/jigsaw_grid.h"

#include <QPainterPath>
#include <QTest>

#include <cmath>

using namespace morrowick;

// Lets a test-data column carry an EdgeJitter. The macro has to stand outside any namespace, hence
// the qualified name.
Q_DECLARE_METATYPE(morrowick::EdgeJitter)

namespace {

// The generator is new on each call, so equal arguments give equal grids; the placeholder test
// relies on this.
JigsawGrid drawnGrid(int rows, int cols, std::uint64_t seed) {
    SplitMix64 generator(seed);
    return JigsawGrid(rows, cols, generator);
}

// A grid with every sign and every jitter value set by hand.
JigsawGrid uniformGrid(int rows, int cols, int sign, const EdgeJitter &jitter) {
    JigsawGrid grid;
    grid.rows = rows;
    grid.cols = cols;
    const auto r = static_cast<std::size_t>(rows);
    const auto c = static_cast<std::size_t>(cols);
    // Only inner edges are stored: a 3 x 3 grid has 2 rows of 3 horizontal edges and 3 rows of 2
    // vertical ones. Rows and cols must be at least 1, because the subtraction is unsigned and
    // would wrap at 0.
    grid.horizontal.assign(r - 1, std::vector<int>(c, sign));
    grid.vertical.assign(r, std::vector<int>(c - 1, sign));
    grid.hJitter.assign(r - 1, std::vector<EdgeJitter>(c, jitter));
    grid.vJitter.assign(r, std::vector<EdgeJitter>(c - 1, jitter));
    return grid;
}

Vec2 shifted(Vec2 p, double dx, double dy) { return {p.x + dx, p.y + dy}; }

// The tolerance absorbs the rounding that shifting a curve by a cell brings in.
bool near(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9; }

// True when a, moved by (dx, dy), lies on b segment by segment. A segment holds no starting point,
// so the start of the chain is not compared.
bool sameCurve(const std::vector<CubicSegment> &a, const std::vector<CubicSegment> &b, double dx, double dy) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!near(shifted(a[i].c1, dx, dy), b[i].c1) || !near(shifted(a[i].c2, dx, dy), b[i].c2) ||
            !near(shifted(a[i].end, dx, dy), b[i].end)) {
            return false;
        }
    }
    return true;
}

} // namespace

class JigsawGridTest : public QObject {
    Q_OBJECT
private slots:
    // The piece count is a target, not a promise: 24 on a square picture gives 5 x 5 = 25, 300 at
    // 3:2 gives 14 x 21 = 294, and 12 on a very tall one gives 11 x 2 = 22.
    void gridSize_data() {
        QTest::addColumn<int>("pieces");
        QTest::addColumn<double>("aspect");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::newRow("12 square") << 12 << 1.0 << 3 << 4;
        QTest::newRow("12 at 4:3") << 12 << 4.0 / 3.0 << 3 << 4;
        QTest::newRow("12 at 3:2") << 12 << 1.5 << 3 << 4;
        QTest::newRow("12 at 2:3") << 12 << 2.0 / 3.0 << 4 << 3;
        QTest::newRow("12 at 0.75") << 12 << 0.75 << 4 << 3;
        QTest::newRow("24 square") << 24 << 1.0 << 5 << 5;
        QTest::newRow("300 at 3:2") << 300 << 1.5 << 14 << 21;
        QTest::newRow("500 at 3:2") << 500 << 1.5 << 18 << 28;
        QTest::newRow("1000 at 3:2") << 1000 << 1.5 << 26 << 38;
        QTest::newRow("1000 square: more rows") << 1000 << 1.0 << 32 << 31;
        QTest::newRow("150 at 4:3") << 150 << 4.0 / 3.0 << 11 << 14;
        QTest::newRow("500 at 4:3") << 500 << 4.0 / 3.0 << 19 << 26;
        QTest::newRow("very tall") << 12 << 0.1 << 11 << 2;
        QTest::newRow("very wide") << 12 << 10.0 << 2 << 6;
    }
    void gridSize() {
        QFETCH(int, pieces);
        QFETCH(double, aspect);
        QFETCH(int, rows);
        QFETCH(int, cols);
        QCOMPARE(JigsawGrid::gridSize(pieces, aspect), (GridSize{rows, cols}));
    }

    // The aspects matter here: the same 24 pieces come out as 25 on a square picture, so 1.0 is
    // not in the list.
    void smallCountsComeOutExactly() {
        for (const double aspect : {1.5, 4.0 / 3.0, 2.0 / 3.0}) {
            for (const int pieces : {12, 24, 48, 96}) {
                const GridSize size = JigsawGrid::gridSize(pieces, aspect);
                QCOMPARE(size.rows * size.cols, pieces);
            }
        }
    }

    void matrixShapes() {
        SplitMix64 generator(1);
        // No rows gives an empty matrix, and a negative count is treated the same way. Three rows
        // of no columns still give three empty rows.
        QVERIFY(JigsawGrid::signMatrix(0, 5, generator).empty());
        QCOMPARE(JigsawGrid::signMatrix(3, 0, generator), (std::vector<std::vector<int>>(3)));
        QVERIFY(JigsawGrid::jitterMatrix(-1, 5, generator).empty());
        // Equality with a fresh generator shows that the empty shapes left its state alone, so
        // they cannot shift later draws.
        QCOMPARE(generator, SplitMix64(1)); // nothing drawn
        const JigsawGrid grid = drawnGrid(4, 6, 3);
        QCOMPARE(grid.horizontal.size(), 3u);
        QCOMPARE(grid.horizontal[0].size(), 6u);
        QCOMPARE(grid.vertical.size(), 4u);
        QCOMPARE(grid.vertical[0].size(), 5u);
        QCOMPARE(grid.hJitter.size(), 3u);
        QCOMPARE(grid.vJitter[3].size(), 5u);
        for (const auto &row : grid.hJitter) {
            for (const EdgeJitter &j : row) {
                // Both ends of the range are allowed. The extreme-jitter test below uses this same
                // limit of 0.02.
                for (const double v : {j.a, j.b, j.c, j.d, j.e}) QVERIFY(v >= -0.02 && v <= 0.02);
            }
        }
    }

    void placeholderIsTheSameForEveryPuzzle() {
        const JigsawGrid placeholder = JigsawGrid::placeholder();
        QCOMPARE(placeholder, drawnGrid(2, 2, 0));
        QCOMPARE(placeholder.pieceCount(), 4);
        // Shows that the seed makes a difference at this size, without which the equality above
        // would prove little.
        QVERIFY(placeholder != drawnGrid(2, 2, 1));
    }

    void outwardTabsOfAHandMadeCut() {
        JigsawGrid grid = uniformGrid(2, 2, 1, {});
        // horizontal[0][c] is the edge under piece c, and vertical[r][0] the one to the right of
        // the first piece in row r. A sign of 1 points down or right, and -1 up or left.
        grid.horizontal = {{1, -1}};
        grid.vertical = {{1}, {-1}};
        // Piece 0 points right and down; piece 3 up (edge -1 above it) and left (edge -1 beside it).
        QCOMPARE(grid.outwardTabCount(0), 2);
        QCOMPARE(grid.outwardTabCount(1), 0);
        QCOMPARE(grid.outwardTabCount(2), 0);
        QCOMPARE(grid.outwardTabCount(3), 2);
    }

    void outwardTabsAddUpOverAGrid_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<quint64>("seed");
        QTest::newRow("2 x 2") << 2 << 2 << quint64(0);
        QTest::newRow("3 x 4") << 3 << 4 << quint64(17);
        QTest::newRow("11 x 2") << 11 << 2 << quint64(5);
        QTest::newRow("26 x 38") << 26 << 38 << quint64(0xDEADBEEF);
    }
    void outwardTabsAddUpOverAGrid() {
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(quint64, seed);
        const JigsawGrid grid = drawnGrid(rows, cols, seed);
        int sum = 0;
        for (int p = 0; p < grid.pieceCount(); ++p) {
            const int count = grid.outwardTabCount(p);
            const int row = p / cols;
            const int col = p % cols;
            // A side on the border can carry no tab, so a corner piece of a 3 x 4 grid has at most
            // two and a piece inside has up to four.
            const int borderSides = int(row == 0) + int(row == rows - 1) + int(col == 0) + int(col == cols - 1);
            QVERIFY(count >= 0 && count <= 4 - borderSides);
            sum += count;
        }
        // Every inner edge is a tab for exactly one of its two pieces, so the sum is the number of
        // inner edges whatever the signs: 2 * 4 + 3 * 3 = 17 for 3 x 4.
        QCOMPARE(sum, (rows - 1) * cols + rows * (cols - 1));
    }

    void borderSidesAreStraightAndInnerSidesCurved() {
        const JigsawGrid grid = drawnGrid(3, 4, 8);
        const double size = 100;
        const double pad = JigsawGrid::tabPad(size);
        QCOMPARE(pad, 34.0);
        const PieceOutline first = grid.pieceOutline(0, 0, size, pad);
        QCOMPARE(first.start, (Vec2{pad, pad}));
        // The sides run clockwise from the top left corner: top, right, bottom, left. A straight
        // side has no curves and gives only its end point.
        QCOMPARE(first.sides.size(), 4u);
        QVERIFY(first.sides[0].curves.empty()); // top
        QCOMPARE(first.sides[1].curves.size(), 3u);
        QCOMPARE(first.sides[2].curves.size(), 3u);
        QVERIFY(first.sides[3].curves.empty()); // left
        QCOMPARE(first.sides[3].end, first.start);

        // The opposite corner of the grid, where the straight and curved sides change places.
        const PieceOutline last = grid.pieceOutline(2, 3, size, pad);
        QCOMPARE(last.sides[0].curves.size(), 3u);
        QVERIFY(last.sides[1].curves.empty());
        QVERIFY(last.sides[2].curves.empty());
        QCOMPARE(last.sides[3].curves.size(), 3u);
        // Each side ends at the next corner of the cell.
        QCOMPARE(last.sides[0].curves.back().end, (Vec2{pad + size, pad}));
        QCOMPARE(last.sides[3].curves.back().end, (Vec2{pad, pad}));

        // Piece (1, 1) has neighbours on all four sides, so its path is curves throughout.
        const QPainterPath path = grid.piecePath(1, 1, size, pad);
        QCOMPARE(path.fillRule(), Qt::WindingFill);
        // QPainterPath stores each cubic as three elements, its two control points and its end,
        // which makes 37 in all.
        QCOMPARE(path.elementCount(), 1 + 4 * 3 * 3); // start, then four sides of three cubics
        QCOMPARE(path.elementAt(path.elementCount() - 1).x, pad);
        QCOMPARE(path.elementAt(path.elementCount() - 1).y, pad);
    }

    void neighboursShareEachEdge_data() {
        QTest::addColumn<quint64>("seed");
        QTest::newRow("seed 1") << quint64(1);
        QTest::newRow("seed 99") << quint64(99);
    }
    void neighboursShareEachEdge() {
        QFETCH(quint64, seed);
        const JigsawGrid grid = drawnGrid(4, 5, seed);
        const double size = 87;
        const double pad = JigsawGrid::tabPad(size);
        for (int r = 0; r < grid.rows; ++r) {
            for (int c = 0; c < grid.cols; ++c) {
                const PieceOutline piece = grid.pieceOutline(r, c, size, pad);
                if (r + 1 < grid.rows) {
                    // The bottom runs right to left; run it forwards again and compare with the top of
                    // the piece below, moved into this piece's square.
                    const auto bottom = JigsawGrid::reversedSegments(piece.sides[2].curves, {pad + size, pad + size});
                    // In its own coordinates the lower piece's top starts at (pad, pad). Moved
                    // down by size, it starts at this piece's bottom left corner, where the
                    // reversed bottom begins.
                    const auto top = grid.pieceOutline(r + 1, c, size, pad).sides[0].curves;
                    QVERIFY(sameCurve(top, bottom, 0, size));
                }
                if (c + 1 < grid.cols) {
                    const auto right = piece.sides[1].curves;
                    const auto leftBack = grid.pieceOutline(r, c + 1, size, pad).sides[3].curves;
                    // The left side runs upwards, from (pad, pad + size). Reversing needs that
                    // point passed in, since the segments do not hold it, and makes the curve run
                    // down like the right side it is compared with.
                    const auto left = JigsawGrid::reversedSegments(leftBack, {pad, pad + size});
                    QVERIFY(sameCurve(left, right, size, 0));
                }
            }
        }
    }

    void reversingTwiceGivesTheChainBack() {
        const Vec2 a{10, 10};
        const auto forward = JigsawGrid::tab(a, {110, 10}, true, 1, {0.01, -0.02, 0.005, 0.02, -0.01});
        // The first reversal ends at a and starts from the old end, so the second one is given
        // that end as its start. The uneven jitter leaves the tab lopsided, so a mix-up of points
        // would not cancel out.
        QCOMPARE(JigsawGrid::reversedSegments(JigsawGrid::reversedSegments(forward, a), forward.back().end), forward);
        QVERIFY(JigsawGrid::reversedSegments({}, a).empty());
    }

    void tabOfAnUnjitteredEdge() {
        const auto tab = JigsawGrid::tab({0, 0}, {100, 0}, true, -1, {});
        QCOMPARE(tab.size(), 3u);
        QCOMPARE(tab[0].c1, (Vec2{20, 0}));
        // A sign of -1 on an edge running right puts the tab at negative y, above the edge. This
        // is a control point at 34.5% of the edge; the curve is drawn towards it but does not
        // reach it.
        QCOMPARE(tab[1].c1.y, -0.34500000000000003 * 100);
        QCOMPARE(tab[2].end, (Vec2{100, 0}));
        // Symmetric about the middle of the edge.
        QCOMPARE(tab[0].end.x + tab[1].end.x, 100.0);
        // Two points that mirror each other about x = 50 have x values adding up to 100.
        QCOMPARE(tab[1].c1.x + tab[1].c2.x, 100.0);
    }

    void outlineStaysInItsSquareAtExtremeJitter_data() {
        QTest::addColumn<int>("sign");
        QTest::addColumn<EdgeJitter>("jitter");
        const double m = 0.02;
        QTest::newRow("all high, out") << 1 << EdgeJitter{m, m, m, m, m};
        QTest::newRow("all high, in") << -1 << EdgeJitter{m, m, m, m, m};
        QTest::newRow("all low") << 1 << EdgeJitter{-m, -m, -m, -m, -m};
        QTest::newRow("tall and shifted left") << 1 << EdgeJitter{-m, -m, m, -m, -m};
        QTest::newRow("tall and shifted right") << -1 << EdgeJitter{m, m, m, m, m};
        QTest::newRow("wide neck") << 1 << EdgeJitter{m, m, m, -m, m};
    }
    void outlineStaysInItsSquareAtExtremeJitter() {
        QFETCH(int, sign);
        QFETCH(EdgeJitter, jitter);
        // A 3 x 3 grid has corner, border and inner pieces, and with one sign everywhere the
        // middle piece has both tabs and hollows.
        const JigsawGrid grid = uniformGrid(3, 3, sign, jitter);
        for (const double size : {20.0, 101.0, 550.0}) {
            const double pad = JigsawGrid::tabPad(size);
            // The square a piece is given: its cell plus the pad on each side, so 20 + 2 * 6.8 =
            // 33.6 for a cell of 20.
            const QRectF square(0, 0, size + 2 * pad, size + 2 * pad);
            // A tab reaches 0.2875 of the cell without jitter, and the jitter adds at most 0.02.
            // For a cell of 100 that is 30.75, inside the pad of 34; the last term allows for
            // rounding.
            const double reach = (0.2875 + 0.02) * size + 1e-9;
            const QRectF bulbs(pad - reach, pad - reach, size + 2 * reach, size + 2 * reach);
            for (int r = 0; r < 3; ++r) {
                for (int c = 0; c < 3; ++c) {
                    // boundingRect follows the curve itself. controlPointRect would include the
                    // control points, which lie further out than the outline.
                    const QRectF bounds = grid.piecePath(r, c, size, pad).boundingRect();
                    QVERIFY2(square.contains(bounds), qPrintable(QStringLiteral("piece %1,%2 at %3").arg(r).arg(c).arg(size)));
                    QVERIFY(bulbs.contains(bounds));
                }
            }
        }
    }
};

// The guiless main starts no GUI application, and the painter paths used here need none, so the
// test runs without a display.
QTEST_GUILESS_MAIN(JigsawGridTest)
#include "tst_jigsaw_grid.moc"
