/*
 * Checks the arithmetic that places the board and its pieces on the screen, with no widget or
 * window involved. Most tests start from one 4 by 6 board whose numbers come out round, change a
 * field or two such as area, zoom, pan or inset, and compare the derived rectangles and centres
 * with values worked out by hand. Scale feeds size, size feeds the world and board rectangles, and
 * cell centres are measured from the board's corner, so an error in the scale shows up in the
 * later tests as well. The last ones cover turn angles and tray slot sizes.
 */
#include "play/play_geometry.h"
#include "play/puzzle_view.h"

#include <QTest>

#include <cmath>
#include <numbers>

using namespace morrowick;

namespace {

// The 4 x 6 board of 100-point cells in a 624 x 424 area: fit 1 exactly.
PlayGeometry sixByFour() {
    // The area is 24 points larger than the 600 x 400 board each way, which is the padding. Its
    // corner is at (10, 20) rather than zero, so a formula that forgets the area's origin fails.
    PlayGeometry g;
    g.rows = 4;
    g.cols = 6;
    g.cell = 100;
    g.area = QRectF(10, 20, 624, 424);
    return g;
}

// An absolute tolerance, enough for the rounding of doubles at the sizes used here.
bool near(double a, double b) { return std::abs(a - b) < 1e-9; }
bool near(QPointF a, QPointF b) { return near(a.x(), b.x()) && near(a.y(), b.y()); }

} // namespace

class PlayGeometryTest : public QObject {
    Q_OBJECT

private slots:
    void boardScale_data();
    void boardScale();
    void beforeTheFirstLayout();
    void zoomedBoard();
    void tableMargin();
    void shiftedCellCentre();
    void turnAngles_data();
    void turnAngles();
    void traySlots_data();
    void traySlots();
};

// The smaller of the two fits wins. For 1224 x 224 the width gives (1224 - 24) / 600 = 2 and the
// height (224 - 24) / 400 = 0.5, so 0.5. A width of 20 gives less than nothing and is raised to
// 0.01, while an area with no size at all gives 0.
void PlayGeometryTest::boardScale_data() {
    QTest::addColumn<QRectF>("area");
    QTest::addColumn<double>("scale");
    QTest::newRow("no layout yet") << QRectF() << 0.0;
    QTest::newRow("a width but no height: the floor") << QRectF(0, 0, 300, 0) << 0.01;
    QTest::newRow("narrower than the padding: the floor") << QRectF(0, 0, 20, 400) << 0.01;
    QTest::newRow("exact fit") << QRectF(0, 0, 624, 424) << 1.0;
    QTest::newRow("height decides") << QRectF(0, 0, 1224, 224) << 0.5;
    QTest::newRow("width decides") << QRectF(0, 0, 324, 1000) << 0.5;
}

void PlayGeometryTest::boardScale() {
    QFETCH(QRectF, area);
    QFETCH(double, scale);
    PlayGeometry g = sixByFour();
    g.area = area;
    QVERIFY2(near(g.boardScale(), scale), qPrintable(QString::number(g.boardScale())));
}

// With an empty area the scale is 0, so both rectangles shrink to a point at the pan and each
// tested cell centre falls on that point, whatever its shift. Callers get finite numbers before
// the first layout.
void PlayGeometryTest::beforeTheFirstLayout() {
    PlayGeometry g = sixByFour();
    g.area = QRectF();
    g.pan = QPointF(7, -3);
    QCOMPARE(g.worldRect(), QRectF(7, -3, 0, 0));
    QCOMPARE(g.boardRect(), QRectF(7, -3, 0, 0));
    for (int piece : {0, 7, 23}) QCOMPARE(g.cellCenter(piece, 0.5, 0.5), g.boardRect().topLeft());
}

void PlayGeometryTest::zoomedBoard() {
    PlayGeometry g = sixByFour();
    QCOMPARE(g.boardSize(), QSizeF(600, 400));
    QCOMPARE(g.tableMargin(), QSizeF(0, 0));
    g.zoom = 2;
    // The area's centre is (322, 232), so the 1200 x 800 world starts at (-278, -168) and reaches
    // past the area on all four sides. Piece 7 then has its centre at (22, 132).
    const QRectF world = g.worldRect();
    QCOMPARE(world.size(), QSizeF(1200, 800));
    QVERIFY(near(world.center(), g.area.center()));
    QCOMPARE(g.boardRect(), world);
    // Piece 7 is row 1, column 1: one and a half cells in at 200 points a cell.
    QVERIFY(near(g.cellCenter(7, 0, 0), g.boardRect().topLeft() + QPointF(300, 300)));
    // The pan moves everything with it.
    g.pan = QPointF(40, -25);
    // The pan is in screen points and is not multiplied by the zoom: at zoom 2 a pan of 40 still
    // moves the board by 40.
    QVERIFY(near(g.worldRect().center(), g.area.center() + QPointF(40, -25)));
}

// The inset is counted in cells on each side: 2 x 100 and 3 x 100 make the margin, and the world
// grows to 600 + 2 x 200 by 400 + 2 x 300, that is 1000 x 1000.
void PlayGeometryTest::tableMargin() {
    PlayGeometry g = sixByFour();
    g.tableOn = true;
    g.insetX = 2;
    g.insetY = 3;
    g.zoom = 1.5;
    QCOMPARE(g.tableMargin(), QSizeF(200, 300));
    QCOMPARE(g.worldSize(), QSizeF(1000, 1000));
    // Board points to screen points. The board must lie inside the world by the margin at this
    // scale on all sides.
    const double s = g.boardScale() * g.zoom;
    const QRectF expected = g.worldRect().adjusted(200 * s, 300 * s, -200 * s, -300 * s);
    QVERIFY(near(g.boardRect().topLeft(), expected.topLeft()));
    QVERIFY(near(g.boardRect().bottomRight(), expected.bottomRight()));
    // The inset counts only in table mode.
    g.tableOn = false;
    QCOMPARE(g.tableMargin(), QSizeF(0, 0));
}

// Shifts are in cells and follow the zoom: one cell is 1 x 1.25 x 100 = 125 points here, so (0.5,
// -1) moves the centre by 62.5 to the right and 125 up.
void PlayGeometryTest::shiftedCellCentre() {
    PlayGeometry g = sixByFour();
    g.zoom = 1.25;
    const double u = g.boardScale() * g.zoom * g.cell;
    QVERIFY(near(g.cellCenter(9, 0.5, -1), g.cellCenter(9, 0, 0) + QPointF(u / 2, -u)));
}

void PlayGeometryTest::turnAngles_data() {
    QTest::addColumn<bool>("rotationOn");
    QTest::addColumn<int>("piece");
    QTest::addColumn<double>("degrees");
    QTest::newRow("turning off keeps every piece upright") << false << 1 << 0.0;
    QTest::newRow("one quarter") << true << 0 << 90.0;
    QTest::newRow("five quarters are not reduced") << true << 1 << 450.0;
    QTest::newRow("outside the list") << true << 3 << 0.0;
    QTest::newRow("negative index") << true << -1 << 0.0;
}

void PlayGeometryTest::turnAngles() {
    QFETCH(bool, rotationOn);
    QFETCH(int, piece);
    QFETCH(double, degrees);
    // Quarter turns by piece index. Piece 1 has five of them, giving 450 degrees and not 90; index
    // 3 is one past the end and -1 before the start, and both must give 0.
    const std::vector<int> turns{1, 5, 0};
    QVERIFY(near(turnAngle(rotationOn, turns, piece), degrees * std::numbers::pi / 180));
}

// The margin is 0.34 of the cell rounded up, and the slot is the cell with a margin on both sides,
// scaled so that the cell itself takes 70 points. For 100 that is 70 / 100 x (100 + 2 x 34) =
// 117.6, and the panel adds 16 to make 133.6.
void PlayGeometryTest::traySlots_data() {
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("pad");
    QTest::addColumn<double>("slot");
    QTest::newRow("cell 100") << 100 << 34 << 117.6;
    // 0.34 x 150 comes out just above 51 in doubles, so the margin is 52.
    QTest::newRow("cell 150") << 150 << 52 << 70.0 / 150 * 254;
    QTest::newRow("cell 366") << 366 << 125 << 70.0 / 366 * 616;
}

void PlayGeometryTest::traySlots() {
    QFETCH(int, cell);
    QFETCH(int, pad);
    QFETCH(double, slot);
    QCOMPARE(PuzzleView::tabPad(cell), pad);
    QVERIFY(near(PuzzleView::traySlotSide(cell), slot));
    QVERIFY(near(PuzzleView::trayPanelHeight(cell), slot + 16));
}

// No application object is made, since nothing here needs an event loop or a window.
QTEST_APPLESS_MAIN(PlayGeometryTest)
#include "tst_play_geometry.moc"
