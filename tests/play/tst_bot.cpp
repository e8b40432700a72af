#include "screen_fixture.h"

#include "engine/puzzle_bot.h"
#include "play/bot_bar.h"
#include "play/play_area.h"
#include "play/screen_parts.h"
#include "play/win_overlay.h"
#include "presentation/confetti_view.h"
#include "play/tray_strip.h"
#include "play/puzzle_space.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTest>

using namespace morrowick;
using namespace morrowick::test;

namespace {

using Phase = PuzzleSession::Phase;

// The piece the bot takes first, as it will choose it.
int firstChoice(const PuzzleView &view) {
    // Asks the same chooser as the bot, so it has to be called before the bot changes anything.
    // With the table on, the whole tray can be chosen from, otherwise just the pieces visible in
    // the view; -1 means there is none.
    const PuzzleSession &session = view.session();
    const std::vector<int> placed(session.placed().begin(), session.placed().end());
    const std::vector<int> candidates = session.tableOn() ? session.tray() : view.visiblePieces();
    return PuzzleBot::nextPiece(session.grid().rows, session.grid().cols, placed, candidates, std::nullopt).value_or(-1);
}

} // namespace

class BotTest : public QObject {
    Q_OBJECT

private slots:
    void startIsRefusedUnlessReady();
    void aFastTrayMoveTakesItsTime();
    void theLiftStartsWhereTheCellIsShownAfterAScroll();
    void aMisturnedPieceIsTurnedFirst();
    void aSpeedChangeWhileThinkingAppliesToTheGlide();
    void zoomDuringTheGlideStillLandsThePiece();
    void thePlayerTakingOverMeansNoBotDrop();
    void aTableMoveLiftsTheGroupAboveTheRestAndSnapsIt();
    void stopThenStartLeavesOneLoop();
    void theBotFinishesAPuzzleWithoutPoints();
    void stopOnTheWinCardStopsTheCountdown();
};

void BotTest::startIsRefusedUnlessReady() {
    PlayFixture f;
    auto session = f.session(f.photo(QStringLiteral("photo-s")), 12);
    PuzzleView view(*session, f.viewServices());
    // Loading.
    view.startBot();
    QVERIFY(!f.bot.isOn());
    QVERIFY(!view.isBotRunning());
    view.appear();
    QVERIFY(QTest::qWaitFor([&] { return session->phase() == Phase::ready; }, 30000));
    // Running already: the same loop goes on, and no second one waits beside it.
    view.startBot();
    QVERIFY(view.isBotRunning());
    const int waiting = f.scheduler.pendingCount();
    view.startBot();
    QVERIFY(view.isBotRunning());
    QCOMPARE(f.scheduler.pendingCount(), waiting);
    view.stopBot();
    // Complete.
    for (const int piece : std::vector<int>(session->tray())) session->place(piece, PlacedBy::player);
    view.startBot();
    QVERIFY(!f.bot.isOn());
    QVERIFY(!view.isBotRunning());

    // Failed.
    auto broken = f.session(f.feedPicture(QStringLiteral("gone"), QUrl(QStringLiteral("http://127.0.0.1:9/none.jpg"))), 12);
    PuzzleView failed(*broken, f.viewServices());
    failed.appear();
    QVERIFY(QTest::qWaitFor([&] { return broken->phase() != Phase::loading; }, 30000));
    QCOMPARE(broken->phase(), Phase::failed);
    failed.startBot();
    QVERIFY(!f.bot.isOn());
}

void BotTest::aFastTrayMoveTakesItsTime() {
    ReadyScreen s;
    s.f.bot.setSpeed(BotSettings::Speed::fast);
    const int piece = firstChoice(*s.view);
    s.view->startBot();
    QCOMPARE(s.view->botPiece(), std::optional<int>(piece));
    const qint64 took = advanceUntil(s.f.scheduler, [&] { return s.session->placed().contains(piece); });
    QVERIFY2(took >= 540 && took <= 622, qPrintable(QString::number(took)));
    QVERIFY(s.session->assisted());
    QCOMPARE(s.session->mistakes(), 0);
}

// With more pieces than the tray shows, the bot scrolls the tray to its piece first; the piece is
// lifted from where its cell is shown once the strip has moved, not from where it was before.
void BotTest::theLiftStartsWhereTheCellIsShownAfterAScroll() {
    PlayFixture f;
    ShownScreen s(f, f.photo(QStringLiteral("photo-wide")), 150);
    QVERIFY(s.loaded());
    const TrayStrip *strip = s.shown->findChild<TrayStrip *>();
    QVERIFY(strip);
    PuzzleView &view = s.shown->model();
    f.bot.setSpeed(BotSettings::Speed::slow);
    // A piece far along the strip, beyond the part that is shown.
    const std::vector<int> tray = s.session->tray();
    const int far = tray.back();
    const QRectF before = *strip->cellRect(far);
    QVERIFY(before.left() > strip->width());
    view.startBot();
    QVERIFY(view.botPiece());
    const int piece = *view.botPiece();
    // The strip scrolls to it on the screen's frames; the bot is still thinking meanwhile.
    QVERIFY(advanceUntil(f.scheduler, [&] {
        return strip->cellRect(piece) && strip->cellRect(piece)->left() >= 0 && strip->cellRect(piece)->right() <= strip->width();
    }, 1000) >= 0);
    double last = strip->scrollOffset();
    QVERIFY(advanceUntil(f.scheduler, [&] {
        const double now = strip->scrollOffset();
        const bool still = now == last;
        last = now;
        return still;
    }, 1000, FrameDriver::frameIntervalMs) >= 0);
    QVERIFY(advanceUntil(f.scheduler, [&] { return view.drag() && view.drag()->byBot; }) >= 0);
    const QPointF shown = toPuzzleSpace(strip, strip->cellRect(piece)->center());
    QVERIFY2(QLineF(view.drag()->location, shown).length() < 2.0,
             qPrintable(QStringLiteral("lifted at %1,%2, shown at %3,%4")
                            .arg(view.drag()->location.x())
                            .arg(view.drag()->location.y())
                            .arg(shown.x())
                            .arg(shown.y())));
    QVERIFY(view.drag()->location.x() >= 0 && view.drag()->location.x() <= s.window->width());
}

void BotTest::aMisturnedPieceIsTurnedFirst() {
    ReadyScreen s;
    s.session->setRotation(true);
    s.f.bot.setSpeed(BotSettings::Speed::slow);
    const int piece = firstChoice(*s.view);
    while (s.session->turns()[static_cast<std::size_t>(piece)] % 4 != 3) s.session->turnPiece(piece);
    const int turnsBefore = s.session->turns()[static_cast<std::size_t>(piece)];
    s.view->startBot();
    // Thinking, then one quarter turn, then the pause at slow speed before the lift.
    const qint64 turned = advanceUntil(s.f.scheduler, [&] { return s.session->turns()[static_cast<std::size_t>(piece)] != turnsBefore; }, 5000, 1);
    QVERIFY(turned >= 1400 && turned <= 2202);
    QCOMPARE(s.session->turns()[static_cast<std::size_t>(piece)], turnsBefore + 1);
    QVERIFY(s.session->isUpright(piece));
    QVERIFY(!s.view->drag());
    const qint64 lifted = advanceUntil(s.f.scheduler, [&] { return s.view->drag().has_value(); }, 5000, 1);
    QCOMPARE(lifted, 440);
    QVERIFY(advanceUntil(s.f.scheduler, [&] { return s.session->placed().contains(piece); }) >= 0);
}

void BotTest::aSpeedChangeWhileThinkingAppliesToTheGlide() {
    ReadyScreen s;
    s.f.bot.setSpeed(BotSettings::Speed::slow);
    const int piece = firstChoice(*s.view);
    s.view->startBot();
    s.f.scheduler.advance(100);
    s.f.bot.setSpeed(BotSettings::Speed::fast);
    // The slow think time stands...
    const qint64 thought = advanceUntil(s.f.scheduler, [&] { return s.view->drag().has_value(); }, 5000, 1);
    QVERIFY(thought + 100 >= 1400);
    // ...and the rest of the move is fast: the lift's rest, a 0.2 s glide (which lands on the first
    // frame at its end), the rest before the drop.
    const qint64 rest = advanceUntil(s.f.scheduler, [&] { return s.session->placed().contains(piece); }, 5000, 1);
    const qint64 expected = BotDriver::liftRestMs + 200 + BotDriver::dropRestMs;
    QVERIFY2(rest >= expected && rest < expected + FrameDriver::frameIntervalMs, qPrintable(QString::number(rest)));
}

void BotTest::zoomDuringTheGlideStillLandsThePiece() {
    ReadyScreen s;
    s.f.bot.setSpeed(BotSettings::Speed::medium);
    const int piece = firstChoice(*s.view);
    s.view->startBot();
    QVERIFY(advanceUntil(s.f.scheduler, [&] { return s.view->drag().has_value(); }) >= 0);
    s.f.scheduler.advance(BotDriver::liftRestMs + 100); // gliding
    s.view->camera().setZoom(2);
    s.view->camera().setPan(s.view->clampedPan(QPointF(120, -60), 2, s.view->areaFrame().size()));
    QVERIFY(advanceUntil(s.f.scheduler, [&] { return !s.view->drag().has_value(); }) >= 0);
    QVERIFY(s.session->placed().contains(piece));
    QCOMPARE(s.session->mistakes(), 0);
}

void BotTest::thePlayerTakingOverMeansNoBotDrop() {
    ReadyScreen s;
    s.f.bot.setSpeed(BotSettings::Speed::medium);
    const int piece = firstChoice(*s.view);
    s.view->startBot();
    QVERIFY(advanceUntil(s.f.scheduler, [&] { return s.view->drag().has_value(); }) >= 0);
    // The player grabs another piece mid-glide: the bot stops and the drag is the player's.
    const int other = *std::find_if(s.session->tray().begin(), s.session->tray().end(), [piece](int p) { return p != piece; });
    s.view->trayDragChanged(other, QPointF(300, 300));
    QVERIFY(!s.f.bot.isOn());
    QVERIFY(s.view->drag() && !s.view->drag()->byBot && s.view->drag()->piece == other);
    s.f.scheduler.advance(3000);
    QVERIFY(!s.session->placed().contains(piece));
    QVERIFY(s.view->drag() && s.view->drag()->piece == other);
    QVERIFY(!s.session->assisted());
}

void BotTest::aTableMoveLiftsTheGroupAboveTheRestAndSnapsIt() {
    ReadyScreen s;
    s.session->setTableMode(true);
    s.f.bot.setSpeed(BotSettings::Speed::fast);
    const int piece = firstChoice(*s.view);
    const int group = s.session->table().groupContaining(piece)->id;
    s.view->startBot();
    QVERIFY(advanceUntil(s.f.scheduler, [&] { return s.view->tableDrag().has_value(); }) >= 0);
    QCOMPARE(s.view->tableDrag()->group, group);
    QVERIFY(s.view->tableDrag()->byBot);
    QCOMPARE(s.session->table().groups.back().id, group);
    QVERIFY(advanceUntil(s.f.scheduler, [&] { return !s.view->tableDrag().has_value(); }) >= 0);
    QVERIFY(s.session->placed().contains(piece));
    QVERIFY(!s.session->table().groupWithID(group));
}

void BotTest::stopThenStartLeavesOneLoop() {
    ReadyScreen s;
    s.f.bot.setSpeed(BotSettings::Speed::fast);
    s.view->startBot();
    s.f.scheduler.advance(50);
    s.view->stopBot();
    s.view->startBot();
    QVERIFY(s.view->isBotRunning());
    // One loop places one piece per move: in 0.65 s exactly one, and the new loop runs on.
    s.f.scheduler.advance(650);
    QCOMPARE(static_cast<int>(s.session->placed().size()), 1);
    QVERIFY(s.view->isBotRunning());
    s.f.scheduler.advance(600);
    QCOMPARE(static_cast<int>(s.session->placed().size()), 2);
}

void BotTest::theBotFinishesAPuzzleWithoutPoints() {
    ReadyScreen s;
    s.f.bot.setSpeed(BotSettings::Speed::fast);
    s.view->startBot();
    QVERIFY(advanceUntil(s.f.scheduler, [&] { return s.session->isComplete(); }, 60000, 20) >= 0);
    QVERIFY(s.session->assisted());
    QVERIFY(!s.session->rankOutcome());
    QVERIFY(s.f.store.completions().isEmpty());
    // The loop ended by itself; the switch stays on for the next puzzle.
    s.f.scheduler.advance(100);
    QVERIFY(!s.view->isBotRunning());
    QVERIFY(s.f.bot.isOn());
}

// The bot finished the puzzle and the next one is counted down on the win card: a click anywhere,
// the strip faded, brings the strip back above the card, and its Stop ends the countdown.
void BotTest::stopOnTheWinCardStopsTheCountdown() {
    PlayFixture f;
    ShownScreen s(f, f.photo(QStringLiteral("photo-v")), 12);
    QVERIFY(s.loaded());
    PuzzleView &view = s.shown->model();
    f.bot.setSpeed(BotSettings::Speed::fast);
    view.startBot();
    QVERIFY(advanceUntil(f.scheduler, [&] { return s.session->isComplete(); }, 120000, 10) >= 0);
    WinOverlay *win = s.shown->findChild<WinOverlay *>();
    QVERIFY(advanceUntil(f.scheduler, [&] { return win->isVisible(); }, 10000, 10) >= 0);
    // The strip went as the bot played on untouched; the countdown runs.
    QVERIFY(!view.stripShown());
    f.scheduler.advance(500);
    QCOMPARE(s.nexts, 0);
    const QPoint onTheCard = win->mapTo(s.window.get(), win->rect().center());
    QTest::mouseClick(s.window->childAt(onTheCard), Qt::LeftButton, {}, s.window->childAt(onTheCard)->mapFrom(s.window.get(), onTheCard));
    QVERIFY(view.stripShown());
    BotBar *bar = s.shown->botBar();
    QTRY_VERIFY(bar->isVisible());
    // In its own row, clear of the board.
    const PlayArea *area = s.shown->findChild<PlayArea *>();
    QVERIFY(area);
    QVERIFY(!bar->geometry().intersects(area->geometry()));
    // The Stop button is what a click there reaches: nothing lies over it.
    const QPoint stop = bar->stopButton()->mapTo(s.window.get(), bar->stopButton()->rect().center());
    QCOMPARE(s.window->childAt(stop), static_cast<QWidget *>(bar->stopButton()));
    QPointer<ConfettiView> confetti = win->findChild<ConfettiView *>();
    QVERIFY(confetti);
    QTest::mouseClick(bar->stopButton(), Qt::LeftButton);
    QVERIFY(!f.bot.isOn());
    // The card drops its countdown line; the confetti falls on rather than starting over.
    QVERIFY(confetti);
    QCOMPARE(win->findChildren<ConfettiView *>().size(), 1);
    f.scheduler.advance(FinishTimeline::nextPuzzleDelayMs + 1000);
    QCOMPARE(s.nexts, 0);
    QVERIFY(win->isVisible());
}

QTEST_MAIN(BotTest)
#include "tst_bot.moc"
