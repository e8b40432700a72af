/*
 * Checks panning, zooming and the dragging of piece groups by calling the puzzle view's gesture
 * handlers directly and reading back its pan, zoom, drag and table. Tests that need a screen build
 * their own, on a fixture with a hand-stepped clock, counted sounds and recorded haptics, so edge
 * panning moves only when a test advances the scheduler. Gesture calls take points measured from
 * the play area's corner, while hit tests, cell centres and edge tracking use the coordinates of
 * the area's frame; mixing the two shifts a point by the frame's origin. Motions left from setting
 * up are taken before a test checks its own.
 */
#include "screen_fixture.h"

#include <QTest>

#include <cmath>

using namespace morrowick;
using namespace morrowick::test;

namespace {

// The world point (at the fit scale, from the world's centre) under a point of the play area.
QPointF worldUnder(const PuzzleView &view, QPointF location, QSizeF area) {
    // Undoes location = centre + pan + zoom * world. In an 800 x 500 area at zoom 2 without pan,
    // the point (300, 200) is (-100, -50) from the centre and so lies over the world point (-50,
    // -25).
    return (location - QPointF(area.width() / 2, area.height() / 2) - view.pan()) / view.zoom();
}

// Compares each axis by itself, so the tolerance is a square and not a distance. The default only
// absorbs rounding.
bool near(QPointF a, QPointF b, double tolerance = 1e-6) {
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

// A loaded 12-piece puzzle with the table on and twelve separate groups in known cells. Piece 0 is
// at (4.5, 0), piece 5 at (4.5, 2), and the board itself is empty, so its centre serves as a place
// where nothing is hit.
struct TableScreen : ReadyScreen {
    TableScreen() {
        QVERIFY(layOutKnownTable(*session));
        (void)view->takeViewMotion();
        // Drops whatever was recorded during the layout, because the drop test compares the whole
        // list of haptics.
        f.haptics.clear();
    }
    // Where the group's stored offset puts the piece, in frame coordinates. A running drag is not
    // included: its delta has to be added to get the place where the piece shows. The piece must
    // belong to a group on the table.
    QPointF centreOf(int piece) const {
        const PuzzleTable::Group *group = session->table().groupContaining(piece);
        return view->cellCenter(piece, group->offset.x, group->offset.y);
    }
    [[nodiscard]] QSizeF area() const { return view->areaFrame().size(); }
    // Turns frame coordinates into the area's own. With the frame at (12, 60), the point (412,
    // 310) becomes (400, 250).
    [[nodiscard]] QPointF local(QPointF screen) const { return screen - view->areaFrame().topLeft(); }
};

} // namespace

class BoardGesturesTest : public QObject {
    Q_OBJECT

private slots:
    void maxZoom_data();
    void maxZoom();
    void withoutAnAreaNothingPans();
    void pinchKeepsThePointUnderTheFingers();
    void pinchLimitsAndEnd_data();
    void pinchLimitsAndEnd();
    void dragPansOnlyWhenZoomed_data();
    void dragPansOnlyWhenZoomed();
    void panLimitsFollowTheArea();
    void doubleClickZooms_data();
    void doubleClickZooms();
    void revealPansOnlyWhatIsOutOfView();
    void hitGroup_data();
    void hitGroup();
    void groupDropFeedback_data();
    void groupDropFeedback();
    void carriedGroupFollowsThePointer();
    void cancelledGroupDragLeavesItsPlace();
    void botDragIsLeftAloneByAPanGesture();
    void clicksTurnLonePieces();
    void edgeVelocity_data();
    void edgeVelocity();
    void edgePanArmsInsideAndPansAtItsSpeed();
    void edgePanNeverRunsUnzoomedAndStopsAtTheLimit();
    void edgePanKeepsACarriedGroupUnderThePointer();
    void edgePanStepsAreClamped();
};

// The allowed zoom grows as cells get smaller, between 2 and 8. The rows at 35 and 36 points sit
// on either side of a step from 3 to 2, and the first and last rows show that it stops at 8
// however small the cell.
void BoardGesturesTest::maxZoom_data() {
    QTest::addColumn<double>("cellOnScreen");
    QTest::addColumn<double>("expected");
    QTest::newRow("10 points") << 10.0 << 8.0;
    QTest::newRow("30 points") << 30.0 << 3.0;
    QTest::newRow("35 points") << 35.0 << 3.0;
    QTest::newRow("36 points") << 36.0 << 2.0;
    QTest::newRow("40 points") << 40.0 << 2.0;
    QTest::newRow("200 points") << 200.0 << 2.0;
    QTest::newRow("half a point") << 0.5 << 8.0;
}

void BoardGesturesTest::maxZoom() {
    QFETCH(double, cellOnScreen);
    QFETCH(double, expected);
    QCOMPARE(PuzzleView::maxZoomFor(cellOnScreen), expected);
}

void BoardGesturesTest::withoutAnAreaNothingPans() {
    ReadyScreen s;
    s.view->areaFrameChanged(QRectF());
    QCOMPARE(s.view->maxZoom(), 8.0);
    // The limits are zero although a usable size is passed in: without a frame there is no
    // laid-out world to pan.
    QCOMPARE(s.view->panLimits(8, QSizeF(800, 500)), QPointF(0, 0));
    // Zoomed first, because at zoom 1 a drag would not pan anyway and the check below would prove
    // nothing.
    s.view->camera().setZoom(3);
    s.view->dragChanged({10, 10}, {300, 200}, QSizeF(800, 500));
    QCOMPARE(s.view->pan(), QPointF(0, 0));
}

void BoardGesturesTest::pinchKeepsThePointUnderTheFingers() {
    ReadyScreen s;
    const QSizeF area = s.view->areaFrame().size();
    const QPointF fingers(300, 200);
    const QPointF world = worldUnder(*s.view, fingers, area);
    s.view->pinchChanged(1.5, fingers, area);
    // The fingers are (-100, -50) from the centre, so holding the world point under them at zoom
    // 1.5 takes a pan of (50, 25).
    QCOMPARE(s.view->zoom(), 1.5);
    QVERIFY(near(worldUnder(*s.view, fingers, area), world));
    // The magnification counts from the zoom the pinch began with.
    s.view->pinchChanged(2, fingers, area);
    // 2 times the starting zoom of 1, not 2 times the 1.5 reached by the previous call.
    QCOMPARE(s.view->zoom(), 2.0);
    QVERIFY(near(worldUnder(*s.view, fingers, area), world));
    s.view->pinchEnded();
    QVERIFY(!s.view->camera().isPinching());

    // Near a corner of the world the limits win and the point drifts.
    s.view->resetZoom();
    // To hold this corner at zoom 2 the pan would have to be (400, 250), half the area. The limits
    // allow less, so the pan stops there and the world point moves away from the fingers.
    const QPointF corner(0, 0);
    const QPointF cornerWorld = worldUnder(*s.view, corner, area);
    s.view->pinchChanged(2, corner, area);
    const QPointF limits = s.view->panLimits(2, area);
    QCOMPARE(s.view->pan(), QPointF(limits.x(), limits.y()));
    QVERIFY(!near(worldUnder(*s.view, corner, area), cornerWorld, 1));
}

void BoardGesturesTest::pinchLimitsAndEnd_data() {
    QTest::addColumn<double>("magnification");
    QTest::addColumn<double>("during");   // < 0: the screen's maximum zoom
    QTest::addColumn<double>("afterEnd"); // < 0: the screen's maximum zoom
    QTest::addColumn<bool>("animatedBack");
    // A pinch cannot go below 1 even while it lasts, and letting go there still counts as a return
    // to the fitted view.
    QTest::newRow("below 1") << 0.5 << 1.0 << 1.0 << true;
    // This row and the next mark the border: a pinch that ends below 1.08 springs back to 1 with
    // the pan cleared, and one that ends at 1.08 stays.
    QTest::newRow("ends at 1.07") << 1.07 << 1.07 << 1.0 << true;
    QTest::newRow("ends at 1.08") << 1.08 << 1.08 << 1.08 << false;
    QTest::newRow("beyond the maximum") << 100.0 << -1.0 << -1.0 << false;
}

void BoardGesturesTest::pinchLimitsAndEnd() {
    QFETCH(double, magnification);
    QFETCH(double, during);
    QFETCH(double, afterEnd);
    QFETCH(bool, animatedBack);
    ReadyScreen s;
    const double most = s.view->maxZoom();
    const QSizeF area = s.view->areaFrame().size();
    // The fingers are at the middle of the 800 x 500 area, so zooming about them needs no pan.
    s.view->pinchChanged(magnification, {400, 250}, area);
    // A negative entry stands for the maximum, which depends on the cell size on screen and is
    // therefore asked of the view.
    QCOMPARE(s.view->zoom(), during < 0 ? most : during);
    s.view->pinchEnded();
    QCOMPARE(s.view->zoom(), afterEnd < 0 ? most : afterEnd);
    if (animatedBack) {
        QCOMPARE(s.view->pan(), QPointF(0, 0));
        QCOMPARE(s.view->takeViewMotion(), Motion::easeOut(0.2));
    } else {
        QCOMPARE(s.view->takeViewMotion(), Motion::instant());
    }
}

void BoardGesturesTest::dragPansOnlyWhenZoomed_data() {
    QTest::addColumn<double>("zoom");
    QTest::addColumn<bool>("pans");
    QTest::newRow("zoom 1") << 1.0 << false;
    // Dragging tells zoomed from unzoomed more finely than a double click does, which still takes
    // 1.001 as zoom 1.
    QTest::newRow("zoom 1.0005") << 1.0005 << true;
    QTest::newRow("zoom 2") << 2.0 << true;
}

void BoardGesturesTest::dragPansOnlyWhenZoomed() {
    QFETCH(double, zoom);
    QFETCH(bool, pans);
    ReadyScreen s;
    const QSizeF area = s.view->areaFrame().size();
    s.view->camera().setZoom(zoom);
    const QPointF limits = s.view->panLimits(zoom, area);
    s.view->dragChanged({100, 100}, {110, 104}, area);
    // Both moves are measured from the same press point, so the second replaces the first: the pan
    // wanted is (30, -10), not (30, -10) added to (10, 4).
    s.view->dragChanged({100, 100}, {130, 90}, area);
    // The press hit no group, so this is a board drag. It is classed that way even at zoom 1,
    // where it moves nothing.
    QCOMPARE(s.view->dragIsTable(), std::optional<bool>(false));
    const QPointF expected(std::clamp(30.0, -limits.x(), limits.x()), std::clamp(-10.0, -limits.y(), limits.y()));
    // Just above 1 the world barely passes the area: the pan is tried and held by the limits.
    QCOMPARE(s.view->camera().isDragPanning(), pans);
    QCOMPARE(s.view->pan(), pans ? expected : QPointF(0, 0));
    // Guards the row at zoom 2 against limits of zero, with which the comparison above would pass
    // without any panning.
    if (zoom >= 2) QVERIFY(s.view->pan() != QPointF(0, 0));
    s.view->dragEnded();
    // Between gestures the kind of drag is unset, which is neither true nor false, so the next
    // press is judged afresh.
    QVERIFY(!s.view->dragIsTable());
    QVERIFY(!s.view->camera().isDragPanning());
}

void BoardGesturesTest::panLimitsFollowTheArea() {
    ReadyScreen s;
    QSizeF area = s.view->areaFrame().size();
    s.view->camera().setZoom(3);
    // Far more than the limits allow, so the pan ends exactly on them.
    s.view->dragChanged({0, 0}, {-5000, -5000}, area);
    const QPointF before = s.view->panLimits(3, area);
    QCOMPARE(s.view->pan(), -before);
    // A larger window shows more of the world: the pan comes back inside the new limits at once.
    area = QSizeF(area.width() + 300, area.height() + 200);
    s.view->areaSizeChanged(area);
    const QPointF after = s.view->panLimits(3, area);
    // Both limits must have shrunk, or the old pan would still be allowed and the next check could
    // not show that it was pulled in.
    QVERIFY(after.x() < before.x() && after.y() < before.y());
    QCOMPARE(s.view->pan(), -after);
}

void BoardGesturesTest::doubleClickZooms_data() {
    QTest::addColumn<QSizeF>("area");
    QTest::addColumn<bool>("tableOn");
    QTest::addColumn<double>("startZoom");
    QTest::addColumn<double>("expected");
    // The table shrinks the cells of a small area below 36 points: the maximum zoom is 3.
    QTest::newRow("zoom 1: to 2.5") << QSizeF(400, 250) << true << 1.0 << 2.5;
    // A double click aims at 2.5 but not past the maximum, which is 2 for cells this large.
    QTest::newRow("large cells: to 2") << QSizeF(800, 500) << false << 1.0 << 2.0;
    // Above 1.001 the view counts as zoomed and a double click goes back to 1. At 1.001 itself it
    // still zooms in, as the next row shows.
    QTest::newRow("zoom 1.002: back to 1") << QSizeF(400, 250) << true << 1.002 << 1.0;
    QTest::newRow("zoom 1.001: counts as 1") << QSizeF(400, 250) << true << 1.001 << 2.5;
}

void BoardGesturesTest::doubleClickZooms() {
    QFETCH(QSizeF, area);
    QFETCH(bool, tableOn);
    QFETCH(double, startZoom);
    QFETCH(double, expected);
    ReadyScreen s;
    s.session->setTableMode(tableOn);
    (void)s.view->takeViewMotion();
    s.view->areaFrameChanged(QRectF(QPointF(12, 60), area));
    s.view->camera().setZoom(startZoom);
    // 40 right of the centre and 30 above it. Going from zoom 1 to 2.5, the pan that holds this
    // point is (40, -30) * (1 - 2.5) = (-60, 45), small enough to stay inside the limits.
    const QPointF click(area.width() / 2 + 40, area.height() / 2 - 30);
    const QPointF world = worldUnder(*s.view, click, area);
    s.view->handleDoubleTap(click, area);
    QCOMPARE(s.view->zoom(), expected);
    QCOMPARE(s.view->takeViewMotion(), Motion::spring(0.35, 0.85));
    if (expected > 1) {
        // Close to the centre the limits allow it: the clicked point stays under the pointer.
        QVERIFY(near(worldUnder(*s.view, click, area), world));
    } else {
        QCOMPARE(s.view->pan(), QPointF(0, 0));
    }
}

void BoardGesturesTest::revealPansOnlyWhatIsOutOfView() {
    // With the table round it the board's cells are small enough to have some well inside the area.
    TableScreen s;
    const int cols = s.session->grid().cols;
    // With 12 pieces this is 11, the cell in the bottom right corner of the board.
    const int last = s.session->grid().rows * cols - 1;
    const QPointF middle = s.view->areaFrame().center();
    // At zoom 1 nothing ever moves.
    s.view->ensureVisible(last);
    QCOMPARE(s.view->pan(), QPointF(0, 0));

    s.view->camera().setZoom(2);
    // The far corner's cell lies less than a cell from the bottom: it comes to the centre.
    s.view->ensureVisible(last);
    QCOMPARE(s.view->takeViewMotion(), Motion::easeInOut(0.3));
    QVERIFY(near(s.view->screenTarget(last), middle));

    // A cell well inside the area does not move the board.
    const QPointF pan = s.view->pan();
    // The cell to the left of the one just centred, so it is about one cell from the middle and
    // already well in view.
    s.view->ensureVisible(last - 1);
    QCOMPARE(s.view->pan(), pan);
    QCOMPARE(s.view->takeViewMotion(), Motion::instant());

    // Centring on the world's corner stops at the limits.
    s.view->centerOn({0, 0});
    const QPointF limits = s.view->panLimits(2, s.area());
    // Positive limits, since moving the world right and down is what brings its top-left corner
    // into view.
    QCOMPARE(s.view->pan(), limits);
    // A new hint pans its home cell into view.
    s.session->setHintPiece(last);
    // The pan was at the opposite corner just before, so the hint's cell can be in the middle only
    // if setting the hint moved the board.
    QVERIFY(near(s.view->screenTarget(last), middle));
}

void BoardGesturesTest::hitGroup_data() {
    QTest::addColumn<QPointF>("offset"); // from piece 5's centre, in cells on screen
    QTest::addColumn<QSizeF>("area");
    QTest::addColumn<int>("expected"); // the piece whose group is hit, -1 none
    QTest::newRow("centre") << QPointF(0, 0) << QSizeF(800, 500) << 5;
    // Both axes are nearly at the limit together, some 0.78 cell away in a straight line. It still
    // hits, so the reach is a square around the cell's centre and not a circle.
    QTest::newRow("just within 0.55 cell on both axes") << QPointF(0.549, -0.549) << QSizeF(800, 500) << 5;
    QTest::newRow("beyond 0.55 cell") << QPointF(0.58, 0) << QSizeF(800, 500) << -1;
    // 0.6 cell is past the usual reach, but for small pieces the reach is never less than 16
    // points, and 0.6 of a cell under 16 points lies within that.
    QTest::newRow("small pieces: within 16 points") << QPointF(0.6, 0) << QSizeF(200, 130) << 5;
    // Misses only if 1.2 cells are more than 16 points, which takes cells of over 13.3 points in
    // this area.
    QTest::newRow("small pieces: beyond 16 points") << QPointF(1.2, 0) << QSizeF(200, 130) << -1;
}

void BoardGesturesTest::hitGroup() {
    QFETCH(QPointF, offset);
    QFETCH(QSizeF, area);
    QFETCH(int, expected);
    TableScreen s;
    s.view->areaFrameChanged(QRectF(QPointF(12, 60), area));
    // The side of a cell on screen at zoom 1, which turns offsets in cells into points.
    const double u = s.view->boardScale() * s.session->cell();
    if (area.width() < 300) QVERIFY2(0.55 * u < 16 && u < 16, "the small area makes small pieces");
    const QPointF point = s.centreOf(5) + offset * u;
    const std::optional<int> hit = s.view->hitGroup(point);
    // Compared by group, since a hit returns a group's id. The id is looked up from the piece
    // because the layout does not fix which id a piece gets.
    QCOMPARE(hit.value_or(-1), expected < 0 ? -1 : groupOf(*s.session, expected));
}

void BoardGesturesTest::groupDropFeedback_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("kind"); // SettleResult::Kind
    QTest::addColumn<int>("matches");
    // The kinds are 1 for a group that lands on its home, 0 for one that joins a neighbour and 2
    // for one that does neither. The first two count as a match.
    QTest::newRow("near its home") << QStringLiteral("home") << 1 << 1;
    QTest::newRow("beside its neighbour") << QStringLiteral("neighbour") << 0 << 1;
    QTest::newRow("on empty table") << QStringLiteral("table") << 2 << 0;
    QTest::newRow("where it lay") << QStringLiteral("still") << 2 << 0;
}

void BoardGesturesTest::groupDropFeedback() {
    QFETCH(QString, where);
    QFETCH(int, kind);
    QFETCH(int, matches);
    TableScreen s;
    // Piece 1 lies right of piece 0's place (piece 0 is at 4.5, 0).
    putGroupOf(*s.session, 1, {6.5, 0});
    const int group = groupOf(*s.session, 0);
    const double u = s.view->boardScale() * s.session->cell();
    QPointF delta;
    // Dropped 0.2 and 0.1 cell beside its home, so the row also shows that a near miss is drawn
    // in.
    if (where == QStringLiteral("home")) delta = s.view->screenTarget(0) - s.centreOf(0) + QPointF(0.2, 0.1) * u;
    // One cell left of piece 1, which is at 6.5. Piece 0 goes from 4.5 to 5.5 and so lies beside
    // its neighbour, where before there was a gap of one cell.
    if (where == QStringLiteral("neighbour")) delta = (s.centreOf(1) - QPointF(u, 0)) - s.centreOf(0);
    // Straight down from (4.5, 0) to (4.5, 1.2), away from its home and not beside a piece it
    // fits.
    if (where == QStringLiteral("table")) delta = QPointF(0, 1.2 * u);
    const int matchesBefore = s.f.plays(SoundPlayer::Effect::match);
    // Stands for the drag that leads up to a drop; dropGroup has to clear it whatever comes of the
    // drop. The last field is false because it is the player who holds the group.
    s.view->setTableDrag(PuzzleView::TableDrag{group, delta, false});
    const std::optional<PuzzleTable::SettleResult> result = s.view->dropGroup(group, PlacedBy::player, delta);
    QVERIFY(result);
    QCOMPARE(result->code(), kind);
    QVERIFY(!s.view->tableDrag());
    // Measured against the earlier count, because the fixture counts plays over the screen's whole
    // life.
    QCOMPARE(s.f.plays(SoundPlayer::Effect::match) - matchesBefore, matches);
    QCOMPARE(s.f.haptics.performed(),
             matches ? QList<Haptics::Pattern>{Haptics::Pattern::alignment} : QList<Haptics::Pattern>{});
    if (where == QStringLiteral("still")) QCOMPARE(groupOf(*s.session, 0), group);

    // A group that is gone drops nothing, and the drag ends.
    s.view->setTableDrag(PuzzleView::TableDrag{9999, {}, false});
    // An id that no group has gives no result, so there is nothing to settle, but the drag must
    // not stay behind.
    QVERIFY(!s.view->dropGroup(9999, PlacedBy::player, {}));
    QVERIFY(!s.view->tableDrag());
}

void BoardGesturesTest::carriedGroupFollowsThePointer() {
    TableScreen s;
    s.session->requestHint();
    const int hint = *s.session->hintPiece();
    const int group = groupOf(*s.session, 0);
    const QPointF start = s.local(s.centreOf(0));
    const int clicks = s.f.plays(SoundPlayer::Effect::click);
    // The first move picks the group up, and the delta already holds the full 7 points travelled
    // since the press.
    s.view->dragChanged(start, start + QPointF(7, 0), s.area());
    QCOMPARE(s.view->dragIsTable(), std::optional<bool>(true));
    QVERIFY(s.view->tableDrag());
    QCOMPARE(s.view->tableDrag()->group, group);
    QCOMPARE(s.view->tableDrag()->delta, QPointF(7, 0));
    QCOMPARE(s.session->table().groups.back().id, group); // drawn on top from now on
    QCOMPARE(s.f.plays(SoundPlayer::Effect::click), clicks + 1);
    // Picking up a group clears a hint for another piece. If the hint happens to be for the
    // carried piece 0, it stays.
    QCOMPARE(s.session->hintPiece(), hint == 0 ? std::optional<int>(0) : std::nullopt);
    s.view->dragChanged(start, start + QPointF(40, 90), s.area());
    // The translation from the press replaces the earlier delta: (40, 90), not (47, 90).
    QCOMPARE(s.view->tableDrag()->delta, QPointF(40, 90));
    // A table drag never pans, even zoomed.
    QCOMPARE(s.view->pan(), QPointF(0, 0));
    // Read in the middle of the drag and still the old offset: moving changes just the delta, and
    // the table is written on the drop.
    const Vec2 before = s.session->table().groupWithID(group)->offset;
    s.view->dragEnded();
    QVERIFY(!s.view->tableDrag());
    QVERIFY(!s.view->dragIsTable());
    const double u = s.view->boardScale() * s.session->cell();
    const Vec2 after = s.session->table().groupWithID(group)->offset;
    // A delta in points becomes cells on the drop, so 40 points add 40 / u to the offset. The
    // match is exact because nothing near the landing place draws the group in.
    QVERIFY(std::abs(after.x - (before.x + 40 / u)) < 1e-9);
    QVERIFY(std::abs(after.y - (before.y + 90 / u)) < 1e-9);
}

void BoardGesturesTest::cancelledGroupDragLeavesItsPlace() {
    TableScreen s;
    const int group = groupOf(*s.session, 5);
    const Vec2 before = s.session->table().groupWithID(group)->offset;
    const QPointF start = s.local(s.centreOf(5));
    s.view->dragChanged(start, start + QPointF(80, 10), s.area());
    QVERIFY(s.view->tableDrag());
    s.view->dragCancelled();
    QVERIFY(!s.view->tableDrag());
    QVERIFY(!s.view->dragIsTable());
    // The offset is not touched while a group is carried, so cancelling has nothing to put back
    // beyond ending the drag.
    QCOMPARE(s.session->table().groupWithID(group)->offset, before);
}

void BoardGesturesTest::botDragIsLeftAloneByAPanGesture() {
    TableScreen s;
    s.view->camera().setZoom(2);
    const int group = groupOf(*s.session, 5);
    // The last field marks the drag as the bot's, which is how a pan can tell it from a drag of
    // the player's.
    const PuzzleView::TableDrag botDrag{group, QPointF(12, 3), true};
    s.view->setTableDrag(botDrag);
    // A copy of the whole table, so the last check would notice a change to any group and not just
    // to the bot's.
    const PuzzleTable table = s.session->table();
    // A press on empty table pans the zoomed board and leaves the bot's group in its hands.
    const QPointF empty = s.local(s.view->boardRect().center());
    // hitGroup wants frame coordinates, so the area's corner is added back. The check makes sure
    // that the press below does start on empty table.
    QVERIFY(!s.view->hitGroup(empty + s.view->areaFrame().topLeft()));
    s.view->dragChanged(empty, empty + QPointF(30, 20), s.area());
    QCOMPARE(s.view->dragIsTable(), std::optional<bool>(false));
    QVERIFY(s.view->pan() != QPointF(0, 0));
    QCOMPARE(s.view->tableDrag(), std::optional<PuzzleView::TableDrag>(botDrag));
    s.view->dragEnded();
    // The end of the pan is the delicate moment: it must not drop the group that the bot is still
    // holding.
    QCOMPARE(s.view->tableDrag(), std::optional<PuzzleView::TableDrag>(botDrag));
    QCOMPARE(s.session->table(), table);
}

void BoardGesturesTest::clicksTurnLonePieces() {
    TableScreen s;
    // With turning off a click is not used and a double click zooms.
    QVERIFY(!s.view->turnLoneTablePiece(s.local(s.centreOf(5)), 1));
    s.session->setRotation(true);
    const int before = s.session->turns()[5];
    const int clicks = s.f.plays(SoundPlayer::Effect::click);
    s.view->handleTap(s.local(s.centreOf(5)));
    QCOMPARE(s.session->turns()[5], before + 1);
    QCOMPARE(s.f.plays(SoundPlayer::Effect::click), clicks + 1);
    s.view->handleDoubleTap(s.local(s.centreOf(5)), s.area());
    // A click adds one turn and a double click two, so three in all, and the count is not wrapped.
    // The double click makes no sound of its own and, being used for turning, does not zoom.
    QCOMPARE(s.session->turns()[5], before + 3);
    QCOMPARE(s.f.plays(SoundPlayer::Effect::click), clicks + 1);
    QCOMPARE(s.view->zoom(), 1.0);
    // On empty table a double click zooms and a click does nothing.
    const QPointF empty = s.local(s.view->boardRect().center());
    s.view->handleTap(empty);
    QCOMPARE(s.view->zoom(), 1.0);
    s.view->handleDoubleTap(empty, s.area());
    QVERIFY(s.view->zoom() > 1);
}

void BoardGesturesTest::edgeVelocity_data() {
    QTest::addColumn<QPointF>("point"); // in the area's own coordinates (800 x 500)
    QTest::addColumn<QPointF>("expected");
    QTest::newRow("middle") << QPointF(400, 250) << QPointF(0, 0);
    QTest::newRow("left edge") << QPointF(0, 250) << QPointF(1, 0);
    // The band is 48 points wide and the speed falls evenly to zero at its inner border: (48 - 20)
    // / 48 = 28 / 48. The left and top edges give positive values, the right and bottom ones
    // negative: 12 from the right gives -36 / 48.
    QTest::newRow("20 from the left") << QPointF(20, 250) << QPointF(28.0 / 48, 0);
    QTest::newRow("band's inner border") << QPointF(48, 250) << QPointF(0, 0);
    QTest::newRow("near the right") << QPointF(788, 250) << QPointF(-36.0 / 48, 0);
    QTest::newRow("top-left corner") << QPointF(0, 0) << QPointF(1, 1);
    QTest::newRow("near the bottom") << QPointF(400, 476) << QPointF(0, -0.5);
    // A pointer outside the area gives no speed at all, rather than the full speed of the edge it
    // crossed.
    QTest::newRow("outside") << QPointF(-5, 250) << QPointF(0, 0);
}

void BoardGesturesTest::edgeVelocity() {
    QFETCH(QPointF, point);
    QFETCH(QPointF, expected);
    ReadyScreen s;
    const QPointF v = s.view->edgeVelocity(point + s.view->areaFrame().topLeft());
    QVERIFY2(near(v, expected), qPrintable(QStringLiteral("(%1, %2)").arg(v.x()).arg(v.y())));
}

void BoardGesturesTest::edgePanArmsInsideAndPansAtItsSpeed() {
    ReadyScreen s;
    // The largest zoom leaves the widest limits, so that a pan of about a second is not cut short
    // by them.
    s.view->camera().setZoom(8);
    const QPointF origin = s.view->areaFrame().topLeft();
    // A drag that starts in the band does not pan until it has been inside.
    s.view->trackEdgePan(origin + QPointF(20, 250));
    // Panning and armed are separate states: the loop already runs while the pointer is in the
    // band but moves nothing until it is armed.
    QVERIFY(s.view->isEdgePanning());
    QVERIFY(!s.view->isEdgeArmed());
    s.f.scheduler.advance(500);
    QCOMPARE(s.view->pan(), QPointF(0, 0));
    s.view->trackEdgePan(origin + QPointF(400, 250));
    QVERIFY(s.view->isEdgeArmed());
    s.view->trackEdgePan(origin + QPointF(20, 250));
    QVERIFY(s.view->isEdgeArmed()); // armed until the drag ends
    // One loop at a time: the pan below is that of one loop's steps.
    s.f.scheduler.advance(1008); // 63 steps of 16 ms
    // 28 / 48 of the full 520 points a second, for 1.008 seconds, makes about 305.8. A second loop
    // started by the later calls would double that.
    const double expected = (48.0 - 20) / 48 * 520 * 1.008;
    QVERIFY2(std::abs(s.view->pan().x() - expected) < 0.5, qPrintable(QString::number(s.view->pan().x())));
    QCOMPARE(s.view->pan().y(), 0.0);
    s.view->stopEdgePan();
    QVERIFY(!s.view->isEdgePanning() && !s.view->isEdgeArmed() && !s.view->edgePointer());
    const QPointF stopped = s.view->pan();
    // More time after the stop shows that no step is left waiting to run.
    s.f.scheduler.advance(500);
    QCOMPARE(s.view->pan(), stopped);
}

void BoardGesturesTest::edgePanNeverRunsUnzoomedAndStopsAtTheLimit() {
    ReadyScreen s;
    const QPointF origin = s.view->areaFrame().topLeft();
    s.view->camera().setZoom(1.001);
    s.view->trackEdgePan(origin + QPointF(400, 250));
    // The pointer has been in the middle first, so the missing zoom is the one thing that can hold
    // the pan back.
    s.view->trackEdgePan(origin + QPointF(0, 250));
    QVERIFY(!s.view->isEdgePanning());
    s.f.scheduler.advance(500);
    QCOMPARE(s.view->pan(), QPointF(0, 0));
    s.view->stopEdgePan();

    // With the board's left edge already at the area's left edge, the left edge pans nothing.
    TableScreen t;
    t.view->camera().setZoom(3);
    const QPointF limits = t.view->panLimits(3, t.area());
    // Puts the pan on its limit to the left, leaving the edge no room there. The pointer stays at
    // half height, so the vertical edges play no part.
    t.view->camera().setPan(QPointF(limits.x(), 0));
    const QPointF start = t.local(t.centreOf(5));
    t.view->dragChanged(start, start + QPointF(5, 0), t.area());
    QVERIFY(t.view->tableDrag());
    const QPointF topLeft = t.view->areaFrame().topLeft();
    t.view->updateTableDrag(QPointF(5, 0), topLeft + QPointF(400, 250));
    t.view->updateTableDrag(QPointF(5, 0), topLeft + QPointF(0, 250));
    const QPointF delta = t.view->tableDrag()->delta;
    // Time for 20 steps of 16 ms. Each is cut to nothing by the limit and must add nothing to the
    // drag's record either, or the group would creep away from a still pointer.
    t.f.scheduler.advance(320);
    QCOMPARE(t.view->pan(), QPointF(limits.x(), 0));
    QCOMPARE(t.view->tablePanOffset(), QPointF(0, 0));
    QCOMPARE(t.view->tableDrag()->delta, delta);
}

void BoardGesturesTest::edgePanKeepsACarriedGroupUnderThePointer() {
    TableScreen s;
    s.view->camera().setZoom(3);
    const QPointF start = s.local(s.centreOf(5));
    s.view->dragChanged(start, start + QPointF(5, 0), s.area());
    QVERIFY(s.view->tableDrag());
    const QPointF topLeft = s.view->areaFrame().topLeft();
    const QPointF held = topLeft + QPointF(400, 250);
    // Passing through the middle arms the edge; going straight to the border might not pan.
    s.view->dragChanged(start, held - topLeft, s.area());
    // 10 points from the right and 20 from the bottom, so the board pans left and up at once.
    const QPointF edge = topLeft + QPointF(790, 480);
    s.view->dragChanged(start, edge - topLeft, s.area());
    // Where the group's piece shows: its cell centre (moving with the board) plus the delta.
    const auto shown = [&s] { return s.centreOf(5) + s.view->tableDrag()->delta; };
    const QPointF before = shown();
    s.f.scheduler.advance(480);
    QVERIFY(s.view->pan().x() < 0 && s.view->pan().y() < 0);
    // The drag's share equals the whole pan, because the pan was zero when the drag began.
    QVERIFY(near(s.view->tablePanOffset(), s.view->pan()));
    // The cell's centre moves with the board and the delta makes up for it: when the board pans by
    // (-100, -50), the delta grows by (100, 50).
    QVERIFY(near(shown(), before, 1e-9));
    // The next move computes the same delta from the translation and what the board panned.
    s.view->dragChanged(start, edge - topLeft, s.area());
    QVERIFY(near(shown(), before, 1e-9));
    // Let go: it lands where it is shown.
    const int group = s.view->tableDrag()->group;
    // Ends the drag and with it the edge panning. The group's id was read beforehand, as the drag
    // that holds it is gone afterwards.
    s.view->dragEnded();
    QVERIFY(!s.view->isEdgePanning());
    const PuzzleTable::Group *after = s.session->table().groupWithID(group);
    QVERIFY(after);
    QVERIFY(near(s.view->cellCenter(5, after->offset.x, after->offset.y), before, 1e-6));
}

void BoardGesturesTest::edgePanStepsAreClamped() {
    ReadyScreen s;
    s.view->camera().setZoom(8);
    const QPointF origin = s.view->areaFrame().topLeft();
    s.view->trackEdgePan(origin + QPointF(400, 250));
    s.view->trackEdgePan(origin + QPointF(0, 250));
    // The machine stalls for two seconds before the first frame runs: the board moves one short step.
    s.f.scheduler.stall(2000);
    // The first frame after the stall finds two seconds gone by. At full speed that would be 1040
    // points in one jump, so the step is held to the longest one allowed.
    s.f.scheduler.advance(1);
    QCOMPARE(s.view->pan().x(), 520 * PuzzleView::edgeLongestStep);
    s.view->stopEdgePan();
}

// The variant with a GUI application, unlike the settings tests: the fixture paints its photo and
// the tests work on the screen's view.
QTEST_MAIN(BoardGesturesTest)
#include "tst_board_gestures.moc"
