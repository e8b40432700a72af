#include "play_fixture.h"

#include "engine/tray_tools.h"

#include <QSignalSpy>
#include <QTest>

using namespace morrowick;
using namespace morrowick::test;

namespace {

using Phase = PuzzleSession::Phase;

} // namespace

class PuzzleViewTest : public QObject {
    Q_OBJECT

private slots:
    void storedSettingsAndTheirDefaults();
    void cleanUpSavesStopsAndCancels();
    void cleanUpOfAnUntouchedPuzzleSavesNothing();
    void stripHidesFourSecondsAfterItWasLastShown();
    void botSwitch();
    void leaveStopsTheBotFirst();
    void filterThatHidesEveryPieceIsCleared_data();
    void filterThatHidesEveryPieceIsCleared();
    void tableModeSwitchResetsZoomAndDrags();
    void areaFrameShapesTheTable();
    void dropPiece_data();
    void dropPiece();
    void finishTimeline_data();
    void finishTimeline();
    void nextPuzzleTimer_data();
    void nextPuzzleTimer();
    void replayStartsOver();
    void aDragsMovesTellOnlyWhatIsCarried();
};

void PuzzleViewTest::storedSettingsAndTheirDefaults() {
    ReadyScreen s;
    QVERIFY(s.view->showGhost());
    QVERIFY(!s.view->edgesOnly());
    QVERIFY(!s.view->relax());
    QCOMPARE(s.view->tabsText(), QString());
    QSignalSpy changes(s.view.get(), &PuzzleView::optionsChanged);
    // A change made by another screen reaches this one.
    s.f.folders.defaults().setBool(QStringLiteral("play.relax"), true);
    QVERIFY(s.view->relax());
    QVERIFY(!changes.isEmpty());
    s.view->setShowGhost(false);
    QCOMPARE(s.f.folders.defaults().boolValue(QStringLiteral("board.ghost")), std::optional<bool>(false));
}

void PuzzleViewTest::cleanUpSavesStopsAndCancels() {
    ReadyScreen s;
    QCOMPARE(s.session->phase(), Phase::ready);
    s.session->place(s.session->tray().front(), PlacedBy::player);
    s.f.store.clearSnapshot(s.session->key().picture, s.session->key().pieces);
    s.f.bot.setOn(true);
    s.view->startBot();
    s.view->showStrip();
    QVERIFY(s.view->isBotRunning());
    s.view->trackEdgePan(s.view->areaFrame().center());
    QVERIFY(s.view->edgePointer() && s.view->isEdgeArmed());

    s.view->cleanUp();
    QVERIFY(s.f.store.snapshots().contains(s.session->key().storageKey()));
    QVERIFY(!s.session->isTimerRunning());
    // The bot's loop and the edge pan are gone; the switch stays for the next puzzle.
    QVERIFY(!s.view->isBotRunning());
    QVERIFY(s.f.bot.isOn());
    QVERIFY(!s.view->edgePointer());
    QVERIFY(!s.view->isEdgeArmed());
    // Time no longer counts.
    const double elapsed = s.session->elapsed();
    const std::set<int> placed = s.session->placed();
    s.f.scheduler.advance(5000);
    QCOMPARE(s.session->elapsed(), elapsed);
    QCOMPARE(s.session->placed(), placed);
    // The strip timer never fires after it.
    QVERIFY(s.view->stripShown());
}

void PuzzleViewTest::cleanUpOfAnUntouchedPuzzleSavesNothing() {
    ReadyScreen s;
    // With no piece placed there is no progress to keep, but the view must still count as cleaned
    // up.
    s.view->cleanUp();
    QVERIFY(s.f.store.snapshots().isEmpty());
    QVERIFY(s.view->isCleanedUp());
}

void PuzzleViewTest::stripHidesFourSecondsAfterItWasLastShown() {
    ReadyScreen s;
    // With the bot off a click changes nothing.
    s.view->showStrip();
    s.f.scheduler.advance(PuzzleView::stripHideMs);
    QVERIFY(!s.view->stripShown());
    s.view->screenTapped();
    QVERIFY(!s.view->stripShown());

    s.view->startBot();
    QVERIFY(s.view->stripShown());
    s.f.scheduler.advance(3000);
    s.view->screenTapped(); // shown again: the four seconds start over
    s.f.scheduler.advance(3000);
    QVERIFY(s.view->stripShown());
    // A speed change shows it too.
    s.f.bot.setSpeed(BotSettings::Speed::fast);
    s.f.scheduler.advance(3999);
    QVERIFY(s.view->stripShown());
    s.f.scheduler.advance(1);
    QVERIFY(!s.view->stripShown());
}

void PuzzleViewTest::botSwitch() {
    PlayFixture f;
    auto session = f.session(f.photo(QStringLiteral("photo-b")), 12);
    PuzzleView view(*session, f.viewServices());
    // Not while loading: the switch is left alone.
    view.startBot();
    QVERIFY(!f.bot.isOn());
    QVERIFY(!view.isBotRunning());
    // The switch stays on from an earlier puzzle: the bot starts as soon as this one is ready.
    f.bot.setOn(true);
    view.appear();
    QVERIFY(QTest::qWaitFor([&] { return session->phase() == Phase::ready; }, 30000));
    QVERIFY(view.isBotRunning());
    session->requestHint();
    view.toggleBot();
    QVERIFY(!f.bot.isOn());
    QVERIFY(!view.isBotRunning());
    view.toggleBot();
    QVERIFY(f.bot.isOn());
    QVERIFY(view.isBotRunning());
    // Starting drops the player's hint.
    QVERIFY(!session->hintPiece());
}

void PuzzleViewTest::leaveStopsTheBotFirst() {
    ReadyScreen s;
    bool botWasOff = false;
    PuzzleView view(*s.session, s.f.viewServices());
    connect(&view, &PuzzleView::leaveRequested, this, [&] { botWasOff = !s.f.bot.isOn(); });
    view.startBot();
    QVERIFY(s.f.bot.isOn());
    view.leave();
    QVERIFY(botWasOff);
}

void PuzzleViewTest::filterThatHidesEveryPieceIsCleared_data() {
    QTest::addColumn<bool>("tableOn");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("tray") << false << true;
    QTest::newRow("table mode leaves it alone") << true << false;
}

void PuzzleViewTest::filterThatHidesEveryPieceIsCleared() {
    QFETCH(bool, tableOn);
    QFETCH(bool, cleared);
    ReadyScreen s;
    s.session->setTableMode(tableOn);
    // Place every border piece, then ask for border pieces only: none is left to show.
    const JigsawGrid &grid = s.session->grid();
    // Placing a piece takes it out of the tray, so the loop walks a copy.
    for (const int piece : std::vector<int>(s.session->tray())) {
        if (pieceKind(piece, grid.rows, grid.cols) != PieceKind::inside) s.session->place(piece, PlacedBy::player);
    }
    // Inside pieces must remain; with an empty tray the filter would have nothing to hide.
    QVERIFY(!s.session->tray().empty());
    s.view->setEdgesOnly(true);
    QCOMPARE(!s.view->edgesOnly(), cleared);
    QCOMPARE(s.view->isFilterActive(), !cleared);
}

void PuzzleViewTest::tableModeSwitchResetsZoomAndDrags() {
    ReadyScreen s;
    s.view->camera().setZoom(2.5);
    s.view->camera().setPan(QPointF(30, 40));
    s.view->setDrag(PuzzleView::DragInfo{1, QPointF(5, 5), false});
    s.view->setTableDrag(PuzzleView::TableDrag{0, QPointF(1, 1), true});
    s.session->setTableMode(true);
    QCOMPARE(s.view->zoom(), 1.0);
    QCOMPARE(s.view->pan(), QPointF());
    QVERIFY(!s.view->drag());
    QVERIFY(!s.view->tableDrag());
}

void PuzzleViewTest::areaFrameShapesTheTable() {
    ReadyScreen s;
    QCOMPARE(s.session->tableAspect(), 800.0 / 500.0);
    // A frame with no height leaves the table's shape as it was.
    s.view->areaFrameChanged(QRectF(0, 0, 300, 0));
    QCOMPARE(s.session->tableAspect(), 800.0 / 500.0);
    QCOMPARE(s.view->areaFrame(), QRectF(0, 0, 300, 0));
}

void PuzzleViewTest::dropPiece_data() {
    QTest::addColumn<double>("dx"); // cells from the home cell's centre, right
    QTest::addColumn<double>("dy"); // and down
    QTest::addColumn<bool>("turned");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("mistakes");
    using Drop = PuzzleView::DropOutcome;
    // The limit of 0.6 of a cell is exclusive: 0.5999 still snaps into place, while 0.6 in the
    // next row does not.
    QTest::newRow("just under 0.6 of a cell, upright: placed") << 0.5999 << 0.0 << false << int(Drop::placed) << 0;
    QTest::newRow("exactly 0.6 on the board: a mistake") << 0.6 << 0.0 << false << int(Drop::mistake) << 1;
    QTest::newRow("on its place but turned: refused, no mistake") << 0.0 << 0.0 << true << int(Drop::refused) << 0;
    // Piece 0 is the top-left corner: half a cell above the board is still inside the band.
    QTest::newRow("inside the half-cell band") << 0.0 << -0.95 << false << int(Drop::mistake) << 1;
    // The home cell's centre lies half a cell below the board's top edge. An offset of -0.95
    // therefore puts the piece 0.45 of a cell above the board, inside the band of 0.5, and -1.05
    // puts it 0.55 above, outside.
    QTest::newRow("beyond the band: nothing") << 0.0 << -1.05 << false << int(Drop::nothing) << 0;
}

void PuzzleViewTest::dropPiece() {
    QFETCH(double, dx);
    QFETCH(double, dy);
    QFETCH(bool, turned);
    QFETCH(int, outcome);
    QFETCH(int, mistakes);
    ReadyScreen s;
    if (turned) {
        s.session->setRotation(true);
        while (s.session->isUpright(0)) s.session->turnPiece(0);
    }
    const double u = s.view->boardScale() * s.view->zoom() * s.session->cell();
    const QPointF at = s.view->screenTarget(0) + QPointF(dx * u, dy * u);
    s.view->setDrag(PuzzleView::DragInfo{0, at, false});
    const int matches = s.f.plays(SoundPlayer::Effect::match);
    const int errors = s.f.plays(SoundPlayer::Effect::error);
    QCOMPARE(int(s.view->dropPiece(0, PlacedBy::player, at)), outcome);
    QCOMPARE(s.session->mistakes(), mistakes);
    QCOMPARE(s.session->placed().contains(0), outcome == int(PuzzleView::DropOutcome::placed));
    QCOMPARE(s.f.plays(SoundPlayer::Effect::match) - matches, outcome == int(PuzzleView::DropOutcome::placed) ? 1 : 0);
    const bool erred = outcome == int(PuzzleView::DropOutcome::refused) || outcome == int(PuzzleView::DropOutcome::mistake);
    QCOMPARE(s.f.plays(SoundPlayer::Effect::error) - errors, erred ? 1 : 0);
    QCOMPARE(s.f.haptics.performed().size(), outcome == int(PuzzleView::DropOutcome::nothing) ? 0 : 1);
    // Whatever happened, nothing is carried any more.
    QVERIFY(!s.view->drag());
}

namespace {

// Places whatever is left, from a copy because the tray shrinks meanwhile. With withBot set only
// the first piece counts as the bot's: one such piece is enough to make it a finish with help.
void finish(PuzzleSession &session, bool withBot = false) {
    const std::vector<int> left = session.tray();
    for (std::size_t i = 0; i < left.size(); ++i) session.place(left[i], withBot && i == 0 ? PlacedBy::bot : PlacedBy::player);
}

} // namespace

void PuzzleViewTest::finishTimeline_data() {
    QTest::addColumn<QString>("finish");
    QTest::addColumn<bool>("promotes");
    // A step up always comes with its tier's award, so awards are what a finish by hand shows.
    QTest::newRow("a first finish by hand brings its awards") << QStringLiteral("first") << true;
    QTest::newRow("with the bot's help nothing is recorded") << QStringLiteral("bot") << false;
    QTest::newRow("again by hand, nothing new") << QStringLiteral("again") << false;
}

void PuzzleViewTest::finishTimeline() {
    QFETCH(QString, finish);
    QFETCH(bool, promotes);
    ReadyScreen s;
    if (finish == u"again") {
        // The awards of a first finish are had already.
        ::finish(*s.session);
        s.view->replay();
    }
    s.f.haptics.clear();
    const int wins = s.f.plays(SoundPlayer::Effect::win);
    ::finish(*s.session, finish == u"bot");
    QVERIFY(s.session->isComplete());
    QCOMPARE(s.session->rankOutcome().has_value(), finish != u"bot");
    // At once: the tap and the sound; the card a moment later.
    QCOMPARE(s.f.haptics.performed().back(), Haptics::Pattern::levelChange);
    QCOMPARE(s.f.plays(SoundPlayer::Effect::win), wins + 1);
    QVERIFY(!s.view->showWin());
    s.f.scheduler.advance(FinishTimeline::winCardDelayMs - 1);
    QVERIFY(!s.view->showWin());
    s.f.scheduler.advance(1);
    QVERIFY(s.view->showWin());
    QCOMPARE(s.view->finishPromotes(), promotes);
    s.f.scheduler.advance(FinishTimeline::promotionDelayMs - FinishTimeline::winCardDelayMs - 1);
    QVERIFY(!s.view->showPromotion());
    s.f.scheduler.advance(1);
    QCOMPARE(s.view->showPromotion(), promotes);
    if (promotes) {
        s.view->dismissPromotion();
        QVERIFY(!s.view->showPromotion());
    }
    // Without the bot nothing moves on by itself.
    s.f.scheduler.advance(10000);
    QCOMPARE(s.closed, 0);
    QVERIFY(s.view->showWin());
}

void PuzzleViewTest::nextPuzzleTimer_data() {
    QTest::addColumn<QString>("then");   // what the player does during the five seconds
    QTest::addColumn<bool>("opensNext"); // whether the timer opens the next puzzle
    QTest::newRow("waits") << QString() << true;
    QTest::newRow("stops the bot") << QStringLiteral("stop") << false;
    QTest::newRow("replays") << QStringLiteral("replay") << false;
    QTest::newRow("asks for the next at once") << QStringLiteral("next") << false;
}

void PuzzleViewTest::nextPuzzleTimer() {
    QFETCH(QString, then);
    QFETCH(bool, opensNext);
    PlayFixture f;
    auto session = f.session(f.photo(QStringLiteral("photo-n")), 12);
    int nexts = 0;
    PuzzleView view(*session, f.viewServices());
    connect(&view, &PuzzleView::nextPuzzleRequested, this, [&nexts] { ++nexts; });
    view.appear();
    QVERIFY(QTest::qWaitFor([&] { return session->phase() == PuzzleSession::Phase::ready; }, 30000));
    view.areaFrameChanged(QRectF(12, 60, 800, 500));
    f.bot.setOn(true);
    finish(*session, true);
    QVERIFY(view.finishTimeline().isNextPuzzleWaiting());
    f.scheduler.advance(1000);
    if (then == u"stop") view.stopBot();
    if (then == u"replay") view.replay();
    if (then == u"next") {
        view.goToNextPuzzle();
        QCOMPARE(nexts, 1);
        nexts = 0;
    }
    f.scheduler.advance(FinishTimeline::nextPuzzleDelayMs - 1001);
    QCOMPARE(nexts, 0);
    f.scheduler.advance(1);
    QCOMPARE(nexts, opensNext ? 1 : 0);
}

void PuzzleViewTest::replayStartsOver() {
    ReadyScreen s;
    finish(*s.session);
    s.f.scheduler.advance(FinishTimeline::promotionDelayMs);
    QVERIFY(s.view->showWin());
    const int restarts = s.f.plays(SoundPlayer::Effect::restart);
    s.view->replay();
    QVERIFY(!s.view->showWin());
    QVERIFY(!s.view->showPromotion());
    QVERIFY(!s.session->isComplete());
    QVERIFY(s.session->placed().empty());
    QCOMPARE(s.f.plays(SoundPlayer::Effect::restart), restarts + 1);
    // A card that was on its way does not come back over the new game.
    s.f.scheduler.advance(5000);
    QVERIFY(!s.view->showWin());
}

void PuzzleViewTest::aDragsMovesTellOnlyWhatIsCarried() {
    // The screen's parts each follow their own part of the model: a drag's every move reaches what
    // shows the carried piece, and not the top bar, the cards, the bot's strip or the options.
    ReadyScreen s;
    const int piece = s.session->tray().front();
    s.view->trayDragChanged(piece, QPointF(300, 300));
    QSignalSpy carried(s.view.get(), &PuzzleView::carriedChanged);
    QSignalSpy camera(s.view.get(), &PuzzleView::cameraChanged);
    QSignalSpy others[] = {QSignalSpy(s.view.get(), &PuzzleView::overlaysChanged), QSignalSpy(s.view.get(), &PuzzleView::botChanged),
                           QSignalSpy(s.view.get(), &PuzzleView::optionsChanged),
                           QSignalSpy(s.view.get(), &PuzzleView::trayFilterChanged)};
    for (int step = 1; step <= 10; ++step) s.view->trayDragChanged(piece, QPointF(300 + step * 10, 300));
    QCOMPARE(carried.count(), 10);
    QCOMPARE(camera.count(), 0);
    for (const QSignalSpy &spy : others) QCOMPARE(spy.count(), 0);
    s.view->trayDragCancelled(piece);
    QCOMPARE(carried.count(), 11);
}

// The Q_OBJECT class is defined in this .cpp, so its generated moc code is included below, after
// the class it describes.
QTEST_MAIN(PuzzleViewTest)
#include "tst_puzzle_view.moc"
