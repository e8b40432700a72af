// The parts of the puzzle screen's model on their own: the camera over the board world and the
// timeline of a finish.

#include "play_fixture.h"

#include "play/finish_timeline.h"
#include "play/puzzle_camera.h"

#include <QSignalSpy>
#include <QTest>

using namespace morrowick;
using namespace morrowick::test;

class PuzzlePartsTest : public QObject {
    Q_OBJECT

private slots:
    void cameraZoomsAboutAPointWithinItsLimits();
    void cameraRevealsOnlyWhatIsOutOfView_data();
    void cameraRevealsOnlyWhatIsOutOfView();
    void aPinchThatEndsNearTheWholeBoardGoesBack();
    void finishCardsComeOnTheirDelays();
    void aFinishClearedLeavesNothingToCome();
    void theNextPuzzleIsDueOnceUnlessCancelled();
};

namespace {

// A camera of its own over a ready puzzle, its area 800 x 500 at (12, 60).
struct CameraRig {
    ReadyScreen screen;
    PuzzleCamera camera{*screen.session, screen.f.scheduler};
    CameraRig() { camera.setAreaFrame(QRectF(12, 60, 800, 500)); }
    [[nodiscard]] QSizeF area() const { return camera.areaFrame().size(); }
    // The world point under a location of the area, at the present zoom and pan.
    [[nodiscard]] QPointF worldAt(QPointF location) const {
        return (location - QPointF(area().width() / 2, area().height() / 2) - camera.pan()) / camera.zoom();
    }
};

} // namespace

void PuzzlePartsTest::cameraZoomsAboutAPointWithinItsLimits() {
    CameraRig rig;
    QSignalSpy changes(&rig.camera, &PuzzleCamera::changed);
    const QPointF at(250, 180);
    const QPointF before = rig.worldAt(at);
    rig.camera.toggleZoom(at, rig.area(), Motion::spring(0.35, 0.85));
    QCOMPARE(rig.camera.zoom(), std::min(2.5, rig.camera.maxZoom()));
    // The point under the pointer stays there, unless the limits hold the pan back.
    const QPointF limits = rig.camera.panLimits(rig.camera.zoom(), rig.area());
    QVERIFY(std::abs(rig.camera.pan().x()) <= limits.x() && std::abs(rig.camera.pan().y()) <= limits.y());
    if (std::abs(rig.camera.pan().x()) < limits.x()) QVERIFY(std::abs(rig.worldAt(at).x() - before.x()) < 1e-9);
    QCOMPARE(changes.count(), 1);
    // The motion goes with the change once; the next change is instant unless it names its own.
    QCOMPARE(rig.camera.takeViewMotion(), Motion::spring(0.35, 0.85));
    QCOMPARE(rig.camera.takeViewMotion(), Motion::instant());
    // Panning far past the edge stops at the limit, and says how far it went.
    const QPointF moved = rig.camera.panTowards(QPointF(1e6, -1e6));
    QCOMPARE(rig.camera.pan(), QPointF(limits.x(), -limits.y()));
    QVERIFY(!moved.isNull());
    QVERIFY(rig.camera.panTowards(QPointF(1e6, -1e6)).isNull());
    rig.camera.toggleZoom(at, rig.area(), Motion::instant());
    QCOMPARE(rig.camera.zoom(), 1.0);
    QCOMPARE(rig.camera.pan(), QPointF());
}

void PuzzlePartsTest::cameraRevealsOnlyWhatIsOutOfView_data() {
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("column");
    QTest::addColumn<double>("row");
    QTest::addColumn<bool>("pans");
    // The 12-piece photo cuts 3 rows of 4.
    QTest::newRow("the whole board: nothing to reveal") << 1.0 << 3.5 << 2.5 << false;
    QTest::newRow("zoomed, the middle in view") << 2.0 << 2.0 << 1.5 << false;
    QTest::newRow("zoomed, a far corner") << 4.0 << 3.5 << 2.5 << true;
}

void PuzzlePartsTest::cameraRevealsOnlyWhatIsOutOfView() {
    QFETCH(double, zoom);
    QFETCH(double, column);
    QFETCH(double, row);
    QFETCH(bool, pans);
    CameraRig rig;
    rig.camera.setZoom(zoom);
    (void)rig.camera.takeViewMotion();
    rig.camera.reveal(column, row);
    QCOMPARE(rig.camera.pan() != QPointF(), pans);
    // The view eases there.
    if (pans) QCOMPARE(rig.camera.takeViewMotion(), Motion::easeInOut(0.3));
}

void PuzzlePartsTest::aPinchThatEndsNearTheWholeBoardGoesBack() {
    CameraRig rig;
    const QPointF at(400, 250);
    rig.camera.pinchChanged(1.5, at, rig.area());
    QVERIFY(rig.camera.isPinching());
    // Magnifications are of the zoom the pinch began at, not of the last step.
    rig.camera.pinchChanged(1.05, at, rig.area());
    QCOMPARE(rig.camera.zoom(), 1.05);
    rig.camera.pinchEnded();
    QVERIFY(!rig.camera.isPinching());
    QCOMPARE(rig.camera.zoom(), 1.0);
    QCOMPARE(rig.camera.takeViewMotion(), Motion::easeOut(0.2));
    // One that ends zoomed in stays.
    rig.camera.pinchChanged(1.5, at, rig.area());
    rig.camera.pinchEnded();
    QCOMPARE(rig.camera.zoom(), 1.5);
}

void PuzzlePartsTest::finishCardsComeOnTheirDelays() {
    FrameDriver clock{FrameDriver::Manual{}};
    FinishTimeline timeline(clock);
    QSignalSpy changes(&timeline, &FinishTimeline::changed);
    timeline.finished(true);
    clock.advance(FinishTimeline::winCardDelayMs - 1);
    QVERIFY(!timeline.showWin());
    clock.advance(1);
    QVERIFY(timeline.showWin());
    QVERIFY(!timeline.showPromotion());
    clock.advance(FinishTimeline::promotionDelayMs - FinishTimeline::winCardDelayMs);
    QVERIFY(timeline.showPromotion());
    QCOMPARE(changes.count(), 2);
    timeline.dismissPromotion();
    QVERIFY(!timeline.showPromotion());
    QVERIFY(timeline.showWin());

    // A finish that earned nothing has no promotion card.
    FinishTimeline plain(clock);
    plain.finished(false);
    clock.advance(FinishTimeline::promotionDelayMs * 2);
    QVERIFY(plain.showWin());
    QVERIFY(!plain.showPromotion());
}

void PuzzlePartsTest::aFinishClearedLeavesNothingToCome() {
    FrameDriver clock{FrameDriver::Manual{}};
    FinishTimeline timeline(clock);
    timeline.finished(true);
    clock.advance(FinishTimeline::winCardDelayMs);
    QVERIFY(timeline.showWin());
    timeline.cleared();
    QVERIFY(!timeline.showWin());
    clock.advance(FinishTimeline::promotionDelayMs);
    QVERIFY(!timeline.showPromotion());
    QCOMPARE(clock.pendingCount(), 0);
}

void PuzzlePartsTest::theNextPuzzleIsDueOnceUnlessCancelled() {
    FrameDriver clock{FrameDriver::Manual{}};
    FinishTimeline timeline(clock);
    QSignalSpy due(&timeline, &FinishTimeline::nextPuzzleDue);
    timeline.scheduleNextPuzzle();
    clock.advance(1000);
    // Scheduled again, it counts from then.
    timeline.scheduleNextPuzzle();
    clock.advance(FinishTimeline::nextPuzzleDelayMs - 1);
    QCOMPARE(due.count(), 0);
    QVERIFY(timeline.isNextPuzzleWaiting());
    clock.advance(1);
    QCOMPARE(due.count(), 1);
    QVERIFY(!timeline.isNextPuzzleWaiting());
    timeline.scheduleNextPuzzle();
    timeline.cancelNextPuzzle();
    clock.advance(FinishTimeline::nextPuzzleDelayMs * 2);
    QCOMPARE(due.count(), 1);
}

QTEST_MAIN(PuzzlePartsTest)
#include "tst_puzzle_parts.moc"
