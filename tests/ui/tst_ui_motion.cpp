/*
 * Checks the easing curves and the spring formula as plain functions, then the values and timers
 * that a FrameDriver moves. Time is mostly set by hand: through a local variable that the driver
 * reads, followed by tick(), or through advance() and stall() on a Manual driver. One test runs on
 * the driver's default clock and waits on the event loop. A tick hands the time to the
 * subscribers, and one that returns false is dropped.
 */
#include "ui/animated_value.h"
#include "ui/frame_driver.h"
#include "ui/motion.h"

#include <QTest>

#include <cmath>

using namespace morrowick;

class TestUiMotion : public QObject {
    Q_OBJECT

private slots:
    void timingCurves_data();
    void timingCurves();
    void springsSettleOnTheirTarget_data();
    void springsSettleOnTheirTarget();
    void displayedValueFollowsTheModel();
    void springKeepsItsSpeedWhenRetargeted();
    void delayedMoveWaitsThenMoves();
    void driverRunsOnlyWhileSomethingMoves();
    void tickMayRemoveOthers();
    void aManualClockRunsFramesAndTimersInTimeOrder();
    void aStalledFrameComesOnceAndLate();
    void aClockTimerStartsOverAndStops();
};

void TestUiMotion::timingCurves_data() {
    QTest::addColumn<bool>("inOut");
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("expected");
    QTest::newRow("in-out start") << true << 0.0 << 0.0;
    QTest::newRow("in-out middle") << true << 0.5 << 0.5;
    QTest::newRow("in-out end") << true << 1.0 << 1.0;
    QTest::newRow("in-out slow start") << true << 0.1 << 0.0197;
    // Times outside 0 to 1 are held at the ends, so a late frame cannot carry a move past its
    // target.
    QTest::newRow("in-out clamps below") << true << -3.0 << 0.0;
    QTest::newRow("in-out clamps above") << true << 7.0 << 1.0;
    QTest::newRow("out fast start") << false << 0.1 << 0.1606;
    QTest::newRow("out half") << false << 0.5 << 0.6846;
    QTest::newRow("out end") << false << 1.0 << 1.0;
}

void TestUiMotion::timingCurves() {
    QFETCH(bool, inOut);
    QFETCH(double, t);
    QFETCH(double, expected);
    const double value = inOut ? easeInOut(t) : easeOut(t);
    QVERIFY2(std::abs(value - expected) < 2e-3, qPrintable(QString::number(value)));
    // Both curves only ever move forwards.
    double last = 0;
    for (int i = 0; i <= 100; ++i) {
        const double v = inOut ? easeInOut(i / 100.0) : easeOut(i / 100.0);
        QVERIFY(v >= last - 1e-12);
        last = v;
    }
}

void TestUiMotion::springsSettleOnTheirTarget_data() {
    QTest::addColumn<double>("response");
    QTest::addColumn<double>("damping");
    QTest::addColumn<bool>("overshoots");
    QTest::newRow("bouncy") << 0.3 << 0.5 << true;
    QTest::newRow("drop") << 0.3 << 0.75 << true;
    QTest::newRow("critical") << 0.25 << 1.0 << false;
    QTest::newRow("overdamped") << 0.4 << 1.6 << false;
}

void TestUiMotion::springsSettleOnTheirTarget() {
    QFETCH(double, response);
    QFETCH(double, damping);
    QFETCH(bool, overshoots);
    // Offsets are measured from the target: -100 at rest is a move with 100 still to go, ending at
    // 0.
    const SpringState start{-100, 0};
    double highest = -100;
    // Samples three seconds in steps of 0.01 s. An offset above 0 has passed the target, and the
    // margin of 0.01 keeps rounding from counting as overshoot.
    for (int i = 1; i <= 300; ++i) highest = std::max(highest, springAt(response, damping, start, i / 100.0).offset);
    QCOMPARE(highest > 0.01, overshoots);
    const SpringState late = springAt(response, damping, start, 3.0);
    QVERIFY(springSettled(late, 0.1));
    QCOMPARE(springAt(response, damping, start, 0), start);
    // The velocity is the derivative of the offset.
    const double dt = 1e-6;
    const double numeric =
        (springAt(response, damping, start, 0.1 + dt).offset - springAt(response, damping, start, 0.1).offset) / dt;
    QVERIFY(std::abs(numeric - springAt(response, damping, start, 0.1).velocity) < 1e-2);
}

void TestUiMotion::displayedValueFollowsTheModel() {
    double now = 10;
    FrameDriver driver([&] { return now; });
    AnimatedValue value(0, &driver);
    int changes = 0;
    value.setOnChange([&] { ++changes; });
    value.animateTo(100, Motion::easeInOut(1));
    QCOMPARE(value.target(), 100.0);
    QCOMPARE(value.value(), 0.0);
    // Halfway through the one-second move that began at 10, so the curve shows 50. By 11.2 it is
    // over and shows exactly 100.
    now = 10.5;
    driver.tick();
    QVERIFY(std::abs(value.value() - 50) < 1e-3);
    now = 11.2;
    driver.tick();
    QCOMPARE(value.value(), 100.0);
    QVERIFY(!value.isMoving());
    // The two ticks reported one change each; animateTo() set only the target and reported none.
    // jumpTo() reports at once, without a tick.
    QCOMPARE(changes, 2);
    value.jumpTo(7);
    QCOMPARE(value.value(), 7.0);
    QCOMPARE(changes, 3);
}

void TestUiMotion::springKeepsItsSpeedWhenRetargeted() {
    double now = 0;
    FrameDriver driver([&] { return now; });
    AnimatedValue value(0, &driver);
    value.animateTo(100, Motion::spring(0.3, 0.8));
    now = 0.05;
    driver.tick();
    const double before = value.value();
    QVERIFY(before > 0 && before < 100);
    // Sent back towards 0, it goes on forward for a moment before it turns: it keeps its speed.
    value.animateTo(0, Motion::spring(0.3, 0.8));
    QCOMPARE(value.value(), before);
    now = 0.06;
    driver.tick();
    QVERIFY(value.value() > before);
    // At most 400 steps of 16 ms, 6.4 s, so a spring that never settles fails below rather than
    // hanging here.
    for (int i = 0; i < 400 && value.isMoving(); ++i) {
        now += 0.016;
        driver.tick();
    }
    QVERIFY(!value.isMoving());
    // QCOMPARE on doubles is relative, so against 0 only an exact 0 passes: a settled spring has
    // to land on its target.
    QCOMPARE(value.value(), 0.0);
}

void TestUiMotion::delayedMoveWaitsThenMoves() {
    double now = 0;
    FrameDriver driver([&] { return now; });
    AnimatedValue value(0, &driver);
    bool finished = false;
    value.setOnFinished([&] { finished = true; });
    // The second argument is the delay, so the move runs from 1.1 to 1.5. At 1.3 it is 0.2 into
    // its 0.4, halfway.
    value.animateTo(1, Motion::easeInOut(0.4, 1.1));
    now = 1.0;
    driver.tick();
    QCOMPARE(value.value(), 0.0);
    now = 1.3;
    driver.tick();
    QVERIFY(std::abs(value.value() - 0.5) < 1e-3);
    QVERIFY(!finished);
    now = 1.5;
    driver.tick();
    QCOMPARE(value.value(), 1.0);
    QVERIFY(finished);
}

void TestUiMotion::driverRunsOnlyWhileSomethingMoves() {
    FrameDriver driver;
    QVERIFY(!driver.isRunning());
    {
        AnimatedValue value(0, &driver);
        value.animateTo(1, Motion::easeOut(0.05));
        QVERIFY(driver.isRunning());
        // Spins the event loop while it waits, so that the driver's own frames get to run.
        QTRY_VERIFY_WITH_TIMEOUT(!value.isMoving(), 2000);
        QCOMPARE(value.value(), 1.0);
        QVERIFY(!driver.isRunning());
        value.animateTo(0, Motion::easeOut(10));
        QVERIFY(driver.isRunning());
    }
    // A value that goes away mid-move leaves the clock.
    QCOMPARE(driver.subscriberCount(), 0);
    QVERIFY(!driver.isRunning());
    AnimatedValue still(3, &driver);
    still.animateTo(5, Motion::instant());
    QVERIFY(!driver.isRunning());
}

void TestUiMotion::tickMayRemoveOthers() {
    double now = 0;
    FrameDriver driver([&] { return now; });
    int secondRuns = 0;
    // The id exists only after the second add(), so the first callback captures this variable by
    // reference.
    FrameDriver::Id second = 0;
    driver.add([&](double) {
        // Runs before the second callback in the same tick, which must then be skipped although it
        // was subscribed when the tick began.
        driver.remove(second);
        return false;
    });
    second = driver.add([&](double) {
        ++secondRuns;
        return true;
    });
    driver.tick();
    QCOMPARE(secondRuns, 0);
    QCOMPARE(driver.subscriberCount(), 0);
    QVERIFY(!driver.isRunning());
}

void TestUiMotion::aManualClockRunsFramesAndTimersInTimeOrder() {
    FrameDriver clock{FrameDriver::Manual{}};
    QStringList happened;
    QObject context;
    clock.after(40, &context, [&] { happened << QStringLiteral("timer %1").arg(clock.elapsedMs()); });
    const auto every = clock.every(30, &context, [&] { happened << QStringLiteral("every %1").arg(clock.elapsedMs()); });
    int frames = 0;
    // Frames get the time in seconds, timers count in milliseconds. The third call returns false,
    // so the frames end at 48 ms.
    clock.add([&](double now) {
        happened << QStringLiteral("frame %1").arg(now * 1000);
        return ++frames < 3;
    });
    // Nothing runs before time moves; then frames fall every 16 ms, in order with the timers.
    QVERIFY(happened.isEmpty());
    // Covers frames at 16, 32 and 48, the single timer at 40 and the repeating one at 30 and 60;
    // what falls due at the very end still runs.
    clock.advance(60);
    QCOMPARE(happened, (QStringList{QStringLiteral("frame 16"), QStringLiteral("every 30"), QStringLiteral("frame 32"),
                                    QStringLiteral("timer 40"), QStringLiteral("frame 48"), QStringLiteral("every 60")}));
    // The repeating timer is still pending here, so waiting timers do not count as running.
    QVERIFY(!clock.isRunning());
    // A cancelled timer and one whose context is gone never run again.
    happened.clear();
    clock.cancel(every);
    {
        QObject gone;
        clock.after(10, &gone, [&] { happened << QStringLiteral("gone"); });
    }
    clock.advance(100);
    QVERIFY(happened.isEmpty());
    QCOMPARE(clock.pendingCount(), 0);
}

void TestUiMotion::aStalledFrameComesOnceAndLate() {
    FrameDriver clock{FrameDriver::Manual{}};
    QList<double> frames;
    clock.add([&](double now) {
        frames << now;
        return true;
    });
    clock.advance(20);
    // Moves the time from 20 to 520 ms without running the frames due from 32 ms on.
    clock.stall(500);
    clock.advance(1);
    // One frame at 16 ms, then the stalled one once, as soon as the machine is back.
    QCOMPARE(frames, (QList<double>{0.016, 0.52}));
    clock.advance(20);
    QCOMPARE(frames.size(), 3);
    // Frames keep to multiples of 16 ms after a stall: 33 × 16 is 528. Counted from the late
    // frame, the next would come at 536.
    QCOMPARE(frames.last(), 0.528);
}

void TestUiMotion::aClockTimerStartsOverAndStops() {
    FrameDriver clock{FrameDriver::Manual{}};
    QObject holder;
    ClockTimer timer(clock, &holder);
    int fired = 0;
    timer.start(100, [&] { ++fired; });
    clock.advance(60);
    // Due at 160 now. The check at 120 lies past 100, when the first callback would have run, and
    // adding 10 instead of 1 shows which one did.
    timer.start(100, [&] { fired += 10; }); // started over: the first never fires
    clock.advance(60);
    QCOMPARE(fired, 0);
    QVERIFY(timer.isActive());
    clock.advance(40);
    QCOMPARE(fired, 10);
    QVERIFY(!timer.isActive());
    timer.start(10, [&] { ++fired; });
    timer.stop();
    clock.advance(50);
    QCOMPARE(fired, 10);
    QCOMPARE(clock.pendingCount(), 0);
}

QTEST_MAIN(TestUiMotion)
#include "tst_ui_motion.moc"
