// What moves on the puzzle screen, stepped on its hand-moved clock: where each thing is shown at the
// start, in the middle and at the end of its motion, and that play never waits for one.

#include "screen_fixture.h"

#include "play/bot_bar.h"
#include "play/play_area.h"
#include "play/piece_motion.h"
#include "play/screen_parts.h"
#include "play/tray_strip.h"
#include "play/tray_tools_view.h"
#include "presentation/promotion_card.h"
#include "ui/motion.h"

#include <QAction>
#include <QGraphicsOpacityEffect>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <cmath>

using namespace morrowick;
using namespace morrowick::test;

namespace {

constexpr double kNear = 1e-6;

bool near(QPointF a, QPointF b, double tolerance = 0.01) { return QLineF(a, b).length() <= tolerance; }

double cellOnScreen(const PuzzleView &view) { return view.boardScale() * view.zoom() * view.session().cell(); }

// Where the play area's own coordinates put a lone table piece's centre.
QPointF onAreaAt(const PuzzleView &view, int piece) {
    const PuzzleTable::Group *group = view.session().table().groupContaining(piece);
    return view.cellCenter(piece, group->offset.x, group->offset.y) - view.areaFrame().topLeft();
}

const QRectF kCell(100, 640, 90, 90); // where the tests' tray shows every cell

} // namespace

class PieceMotionTest : public QObject {
    Q_OBJECT

private slots:
    void quarterTurnsShowTheAnglesBetween_data();
    void quarterTurnsShowTheAnglesBetween();
    void theBotsTurnTakesItsOwnTime();
    void switchingTurningOnTurnsEachPieceTheShortWay();
    void bringAllGlidesAndALiftTakesTheGroupWhereItIsShown();
    void aDroppedGroupSettlesFromWhereItWasLetGo();
    void aPieceLetGoOffItsPlaceFliesBackToItsCell_data();
    void aPieceLetGoOffItsPlaceFliesBackToItsCell();
    void aPieceTakenUpOnItsWayBackStartsWhereItIsShown();
    void theBotStoppedMidGlidePutsBackWhatItCarried_data();
    void theBotStoppedMidGlidePutsBackWhatItCarried();
    void trayCellsGlideToANewOrder();
    void aFilterChangeMovesTheCellsAndFadesTheNewOnesIn();
    void theHintedTrayPieceGrowsIntoItsGlow();
    void thePromotionCardFadesInAndOut();
    void theBotBarComesInFromTheBottomEdge();
    void theTableSwitchFadesFromTheOldWorld();
    void thePreviewFadesInAndOut();
    void frameSequences();
};

void PieceMotionTest::quarterTurnsShowTheAnglesBetween_data() {
    QTest::addColumn<int>("how"); // 0 a tray tap, 1 a click on a lone table piece, 2 a double click on one
    QTest::addColumn<double>("quarters");
    QTest::addColumn<int>("durationMs");
    QTest::newRow("tray tap") << 0 << 1.0 << 200;
    QTest::newRow("table click") << 1 << 1.0 << 200;
    QTest::newRow("table double click") << 2 << 2.0 << 300;
}

void PieceMotionTest::quarterTurnsShowTheAnglesBetween() {
    QFETCH(int, how);
    QFETCH(double, quarters);
    QFETCH(int, durationMs);
    ReadyScreen s;
    s.session->setRotation(true);
    if (how > 0) QVERIFY(layOutKnownTable(*s.session));
    const int piece = 0;
    const int before = s.session->turns()[0];
    const PieceMotion &motion = s.view->motion();
    QCOMPARE(motion.turnLag(piece), 0.0);
    if (how == 0)
        s.view->turnTrayPiece(piece);
    else if (how == 1)
        s.view->handleTap(onAreaAt(*s.view, piece));
    else
        s.view->handleDoubleTap(onAreaAt(*s.view, piece), s.view->areaFrame().size());
    // The model has turned at once; the piece is shown where it was and turns through the angles between.
    QCOMPARE(s.session->turns()[0], before + static_cast<int>(quarters));
    QCOMPARE(motion.turnLag(piece), quarters);
    s.f.scheduler.advance(durationMs / 2);
    QVERIFY2(std::abs(motion.turnLag(piece) - quarters / 2) < 0.02, qPrintable(QString::number(motion.turnLag(piece))));
    s.f.scheduler.advance(durationMs / 2);
    QCOMPARE(motion.turnLag(piece), 0.0);
    s.f.scheduler.advance(FrameDriver::frameIntervalMs); // the next frame lets it go
    QVERIFY(!motion.isMoving());
}

void PieceMotionTest::theBotsTurnTakesItsOwnTime() {
    ReadyScreen s;
    s.session->setRotation(true);
    s.f.bot.setSpeed(BotSettings::Speed::slow);
    s.view->startBot();
    const std::vector<int> turns = s.session->turns();
    QVERIFY(advanceUntil(s.f.scheduler, [&] { return s.session->turns() != turns; }, 8000, 1) >= 0);
    int piece = 0;
    while (s.session->turns()[static_cast<std::size_t>(piece)] == turns[static_cast<std::size_t>(piece)]) ++piece;
    QCOMPARE(s.view->motion().turnLag(piece), 1.0);
    s.f.scheduler.advance(110);
    QVERIFY(std::abs(s.view->motion().turnLag(piece) - 0.5) < 0.02);
    s.f.scheduler.advance(110);
    QCOMPARE(s.view->motion().turnLag(piece), 0.0);
}

// "Turn pieces" switched on deals each piece a face: it turns there over 0.3 s, never more than a
// half turn, from the face it showed.
void PieceMotionTest::switchingTurningOnTurnsEachPieceTheShortWay() {
    ReadyScreen s;
    s.view->switchRotation(true);
    const PieceMotion &motion = s.view->motion();
    int turning = 0;
    for (const int piece : s.session->tray()) {
        const int face = s.view->quarterTurns(piece);
        const double lag = motion.turnLag(piece);
        // Shown at its old face (0) now: the lag takes it back there from the new one.
        QCOMPARE(std::fmod(face - lag + 8, 4.0), 0.0);
        QVERIFY(std::abs(lag) <= 2);
        if (lag != 0) ++turning;
    }
    QVERIFY(turning > 0);
    s.f.scheduler.advance(300);
    for (const int piece : s.session->tray()) QCOMPARE(motion.turnLag(piece), 0.0);
}

void PieceMotionTest::bringAllGlidesAndALiftTakesTheGroupWhereItIsShown() {
    ReadyScreen s;
    QVERIFY(layOutKnownTable(*s.session));
    const int piece = 1; // parked left of the board
    const Vec2 before = s.session->table().groupContaining(piece)->offset;
    s.view->bringAllPieces();
    const Vec2 after = s.session->table().groupContaining(piece)->offset;
    QVERIFY(!(before == after));
    const QPointF moved(before.x - after.x, before.y - after.y);
    const PieceMotion &motion = s.view->motion();
    QVERIFY(near(motion.tableLag(piece), moved, kNear));
    s.f.scheduler.advance(250);
    QVERIFY(near(motion.tableLag(piece), moved / 2, 0.02));

    // Taken up halfway: the group leaves the table where it is shown and joins the pointer on the
    // lift's spring.
    const QPointF shown = motion.tableLag(piece) * cellOnScreen(*s.view);
    s.view->pickUpGroup(s.session->table().groupContaining(piece)->id);
    QCOMPARE(motion.tableLag(piece), QPointF());
    QVERIFY(near(motion.carriedLag(), shown, kNear));
    s.f.scheduler.advance(100);
    QVERIFY(motion.carriedLag().manhattanLength() < shown.manhattanLength());
    s.f.scheduler.advance(900);
    QVERIFY(near(motion.carriedLag(), QPointF(), 0.05));

    // Left alone, the others have landed by 0.5 s.
    QCOMPARE(motion.tableLag(2), QPointF());
}

void PieceMotionTest::aDroppedGroupSettlesFromWhereItWasLetGo() {
    ReadyScreen s;
    QVERIFY(layOutKnownTable(*s.session));
    const int piece = 0; // alone right of the board
    const int group = groupOf(*s.session, piece);
    s.view->pickUpGroup(group);
    // Let go far beyond the table's right edge: the session keeps it on the table, and it springs
    // back from where it was let go.
    const double u = cellOnScreen(*s.view);
    const QPointF delta(40 * u, 0);
    const Vec2 before = s.session->table().groupWithID(group)->offset;
    s.view->dropGroup(group, PlacedBy::player, delta);
    QVERIFY(!s.view->tableDrag());
    const Vec2 after = s.session->table().groupWithID(group)->offset;
    QVERIFY(after.x < before.x + 40);
    const QPointF letGo(before.x + 40 - after.x, before.y - after.y);
    const PieceMotion &motion = s.view->motion();
    QVERIFY(near(motion.tableLag(piece), letGo, 1e-6));
    s.f.scheduler.advance(150);
    const QPointF middle = motion.tableLag(piece);
    QVERIFY(middle.x() > 0 && middle.x() < letGo.x() * 0.6);
    QVERIFY(advanceUntil(s.f.scheduler, [&] { return !motion.isMoving(); }, 3000, 16) >= 0);
    QCOMPARE(motion.tableLag(piece), QPointF());
}

void PieceMotionTest::aPieceLetGoOffItsPlaceFliesBackToItsCell_data() {
    QTest::addColumn<int>("how"); // 0 refused (turned) on its place, 1 let go off the board, 2 the drag given up
    QTest::newRow("refused on its place") << 0;
    QTest::newRow("let go off the board") << 1;
    QTest::newRow("drag given up") << 2;
}

void PieceMotionTest::aPieceLetGoOffItsPlaceFliesBackToItsCell() {
    QFETCH(int, how);
    ReadyScreen s;
    s.view->setTrayCellLocator([](int) { return std::optional<QRectF>(kCell); });
    const int piece = 0;
    if (how == 0) {
        s.session->setRotation(true);
        while (s.session->isUpright(piece)) s.session->turnPiece(piece);
    }
    const QPointF at = how == 0 ? s.view->screenTarget(piece) : QPointF(400, 20);
    s.view->trayDragChanged(piece, at);
    if (how == 2)
        s.view->trayDragCancelled(piece);
    else
        s.view->trayDragEnded(piece);
    QVERIFY(!s.view->drag());
    QVERIFY(!s.session->placed().contains(piece));
    const PieceMotion &motion = s.view->motion();
    const double boardSide = s.view->pieceImageSize(s.view->boardScale() * s.view->zoom());
    std::optional<QRectF> shown = motion.flightRect(piece, kCell);
    QVERIFY(shown);
    QVERIFY(near(shown->center(), at));
    QCOMPARE(shown->width(), boardSide);
    s.f.scheduler.advance(100);
    shown = motion.flightRect(piece, kCell);
    QVERIFY(shown);
    QVERIFY(QLineF(shown->center(), kCell.center()).length() < QLineF(at, kCell.center()).length());
    QVERIFY(!near(shown->center(), kCell.center(), 1));
    QVERIFY(advanceUntil(s.f.scheduler, [&] { return !motion.isFlying(piece); }, 3000, 16) >= 0);
    QVERIFY(!motion.isMoving());
}

void PieceMotionTest::aPieceTakenUpOnItsWayBackStartsWhereItIsShown() {
    ReadyScreen s;
    s.view->setTrayCellLocator([](int) { return std::optional<QRectF>(kCell); });
    const int piece = 3;
    s.view->trayDragChanged(piece, QPointF(400, 20));
    s.view->trayDragEnded(piece);
    s.f.scheduler.advance(80);
    const QPointF shown = s.view->motion().flightRect(piece, kCell)->center();
    const QPointF pointer(150, 650);
    s.view->trayDragChanged(piece, pointer);
    QVERIFY(!s.view->motion().isFlying(piece));
    QVERIFY(near(pointer + s.view->motion().carriedLag(), shown, kNear));
    QVERIFY(advanceUntil(s.f.scheduler, [&] { return !s.view->motion().isMoving(); }, 3000, 16) >= 0);
    QCOMPARE(s.view->motion().carriedLag(), QPointF());
}

void PieceMotionTest::theBotStoppedMidGlidePutsBackWhatItCarried_data() {
    QTest::addColumn<bool>("onTable");
    QTest::newRow("tray piece") << false;
    QTest::newRow("table group") << true;
}

void PieceMotionTest::theBotStoppedMidGlidePutsBackWhatItCarried() {
    QFETCH(bool, onTable);
    ReadyScreen s;
    s.view->setTrayCellLocator([](int) { return std::optional<QRectF>(kCell); });
    if (onTable) s.session->setTableMode(true);
    s.f.bot.setSpeed(BotSettings::Speed::medium);
    s.view->startBot();
    QVERIFY(advanceUntil(s.f.scheduler, [&] { return s.view->drag() || s.view->tableDrag(); }) >= 0);
    s.f.scheduler.advance(BotDriver::liftRestMs + 150); // gliding
    const PieceMotion &motion = s.view->motion();
    if (!onTable) {
        const PuzzleView::DragInfo carried = *s.view->drag();
        s.view->stopBot();
        QVERIFY(!s.view->drag());
        QVERIFY(near(motion.flightRect(carried.piece, kCell)->center(), carried.location));
        QVERIFY(advanceUntil(s.f.scheduler, [&] { return !motion.isFlying(carried.piece); }, 3000, 16) >= 0);
        return;
    }
    const PuzzleView::TableDrag carried = *s.view->tableDrag();
    const PuzzleTable::Group group = *s.session->table().groupWithID(carried.group);
    QVERIFY(!carried.delta.isNull());
    s.view->stopBot();
    QVERIFY(!s.view->tableDrag());
    // Not moved: it springs back from where it was shown to where it lies.
    QCOMPARE(s.session->table().groupWithID(carried.group)->offset, group.offset);
    QVERIFY(near(motion.tableLag(group.pieces.front()) * cellOnScreen(*s.view), carried.delta));
    QVERIFY(advanceUntil(s.f.scheduler, [&] { return !motion.isMoving(); }, 3000, 16) >= 0);
}

namespace {

TrayStrip *stripOf(ShownScreen &s) { return s.shown->trayPanel()->strip(); }

// Where each shown piece's cell is now, by piece.
std::map<int, double> cellLefts(TrayStrip &strip, const std::vector<int> &pieces) {
    std::map<int, double> lefts;
    for (const int piece : pieces) {
        if (const std::optional<QRectF> cell = strip.cellRect(piece)) lefts[piece] = cell->left();
    }
    return lefts;
}

} // namespace

void PieceMotionTest::trayCellsGlideToANewOrder() {
    PlayFixture f;
    ShownScreen s(f, f.photo(QStringLiteral("photo-o")), 12);
    QVERIFY(s.loaded());
    TrayStrip &strip = *stripOf(s);
    const std::vector<int> pieces = s.session->tray();
    const std::map<int, double> before = cellLefts(strip, pieces);
    // The arrange menu's last order, as the player picks it.
    auto *button = s.shown->findChild<ArrangeButton *>();
    QVERIFY(button);
    QMenu *menu = button->makeMenu();
    QVERIFY(menu->actions().size() >= 2);
    std::map<int, double> after;
    for (QAction *action : menu->actions()) {
        action->trigger();
        if (s.session->tray() != pieces) break;
    }
    QVERIFY(s.session->tray() != pieces);
    // At the start every cell is shown where it was...
    for (const auto &[piece, left] : cellLefts(strip, pieces)) QVERIFY(std::abs(left - before.at(piece)) < 1e-6);
    f.scheduler.advance(150);
    const std::map<int, double> middle = cellLefts(strip, pieces);
    f.scheduler.advance(150);
    after = cellLefts(strip, pieces);
    int moved = 0;
    for (const int piece : pieces) {
        if (std::abs(after[piece] - before.at(piece)) < 1) continue;
        ++moved;
        // ...halfway there at 0.15 s, and in its new place at 0.3 s.
        QVERIFY(std::abs(middle.at(piece) - (before.at(piece) + after[piece]) / 2) < 1);
    }
    QVERIFY(moved > 0);
    delete menu;
}

void PieceMotionTest::aFilterChangeMovesTheCellsAndFadesTheNewOnesIn() {
    PlayFixture f;
    ShownScreen s(f, f.photo(QStringLiteral("photo-f")), 12);
    QVERIFY(s.loaded());
    TrayStrip &strip = *stripOf(s);
    PuzzleView &view = s.shown->model();
    const std::vector<int> all = s.session->tray();
    const std::map<int, double> before = cellLefts(strip, all);
    view.animate(Motion::easeInOut(0.2), [&] { view.setEdgesOnly(true); });
    const std::vector<int> edges = view.visiblePieces();
    QVERIFY(edges.size() < all.size());
    // The border pieces close up from where they stood.
    for (const auto &[piece, left] : cellLefts(strip, edges)) QVERIFY(std::abs(left - before.at(piece)) < 1e-6);
    f.scheduler.advance(200);
    for (std::size_t i = 0; i < edges.size(); ++i)
        QCOMPARE(strip.cellRect(edges[i])->left(), TrayStrip::sidePadding + static_cast<double>(i) * (strip.slotSide() + TrayStrip::spacing));
    // Shown again, the inside pieces fade in where they belong.
    view.animate(Motion::easeInOut(0.2), [&] { view.setEdgesOnly(false); });
    const int inside = *std::find_if(all.begin(), all.end(), [&](int p) { return std::find(edges.begin(), edges.end(), p) == edges.end(); });
    QCOMPARE(strip.cellOpacity(inside), 0.0);
    f.scheduler.advance(100);
    QVERIFY(std::abs(strip.cellOpacity(inside) - 0.5) < 0.02);
    f.scheduler.advance(100);
    QCOMPARE(strip.cellOpacity(inside), 1.0);
}

void PieceMotionTest::theHintedTrayPieceGrowsIntoItsGlow() {
    PlayFixture f;
    ShownScreen s(f, f.photo(QStringLiteral("photo-h")), 12);
    QVERIFY(s.loaded());
    TrayStrip &strip = *stripOf(s);
    s.shown->model().askHint();
    const std::optional<int> hint = s.session->hintPiece();
    QVERIFY(hint);
    QCOMPARE(strip.hintGrowth(*hint), 0.0);
    f.scheduler.advance(150);
    QVERIFY(std::abs(strip.hintGrowth(*hint) - 0.5) < 0.02);
    f.scheduler.advance(150);
    QCOMPARE(strip.hintGrowth(*hint), 1.0);
    // Let go of, it shrinks back over the same time.
    s.session->setHintPiece(std::nullopt);
    QCOMPARE(strip.hintGrowth(*hint), 1.0);
    f.scheduler.advance(300);
    QCOMPARE(strip.hintGrowth(*hint), 0.0);
}

namespace {

double opacityOf(const QWidget *widget) {
    const auto *effect = qobject_cast<const QGraphicsOpacityEffect *>(widget->graphicsEffect());
    return effect ? effect->opacity() : 1;
}

} // namespace

void PieceMotionTest::thePromotionCardFadesInAndOut() {
    PlayFixture f;
    ShownScreen s(f, f.photo(QStringLiteral("photo-p")), 12);
    QVERIFY(s.loaded());
    const std::vector<int> left = s.session->tray();
    for (const int piece : left) s.session->place(piece, PlacedBy::player);
    QVERIFY(s.shown->model().finishPromotes());
    f.scheduler.advance(FinishTimeline::promotionDelayMs);
    auto *promotion = qobject_cast<PromotionCard *>(s.shown->promotionCard());
    QVERIFY(promotion);
    QPointer<QWidget> card = promotion;
    QVERIFY(promotion->isVisible());
    QCOMPARE(opacityOf(card), 0.0);
    f.scheduler.advance(200);
    QVERIFY(std::abs(opacityOf(card) - 0.5) < 0.07); // as the last frame drew it
    f.scheduler.advance(200);
    QCOMPARE(opacityOf(card), 1.0);
    QVERIFY(!card->graphicsEffect()); // at rest it draws without the effect

    QTest::mouseClick(promotion->lovelyButton(), Qt::LeftButton);
    QVERIFY(!s.shown->promotionCard());
    QVERIFY(card);
    QVERIFY(promotion->isVisible());
    QVERIFY(promotion->testAttribute(Qt::WA_TransparentForMouseEvents)); // the win card under it takes the clicks
    f.scheduler.advance(150);
    QVERIFY(std::abs(opacityOf(card) - 0.5) < 0.07); // as the last frame drew it
    f.scheduler.advance(150 + FrameDriver::frameIntervalMs);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!card);
}

void PieceMotionTest::theBotBarComesInFromTheBottomEdge() {
    PlayFixture f;
    ShownScreen s(f, f.photo(QStringLiteral("photo-b")), 12);
    QVERIFY(s.loaded());
    auto *bar = s.shown->findChild<BotBar *>();
    QVERIFY(bar && !bar->isVisible());
    s.shown->model().startBot();
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->presence(), 0.0);
    f.scheduler.advance(200);
    QVERIFY(std::abs(bar->presence() - 0.5) < 0.02);
    QVERIFY(std::abs(bar->shown() - 0.5) < 0.02);
    f.scheduler.advance(200);
    QCOMPARE(bar->presence(), 1.0);
    // Four seconds on it fades where it is, over 0.4 s.
    f.scheduler.advance(PuzzleView::stripHideMs - 400 + 200);
    QCOMPARE(bar->presence(), 1.0);
    QVERIFY(std::abs(bar->shown() - 0.5) < 0.02);
    // Switched off, it goes out at the bottom, and then its row.
    s.shown->model().startBot();
    s.shown->model().stopBot();
    f.scheduler.advance(200);
    QVERIFY(bar->isVisible());
    QVERIFY(bar->presence() > 0.2 && bar->presence() < 0.8);
    f.scheduler.advance(200 + FrameDriver::frameIntervalMs);
    QVERIFY(!bar->isVisible());
}

void PieceMotionTest::theTableSwitchFadesFromTheOldWorld() {
    PlayFixture f;
    ShownScreen s(f, f.photo(QStringLiteral("photo-t")), 12);
    QVERIFY(s.loaded());
    auto *area = s.shown->findChild<PlayArea *>();
    QVERIFY(area);
    s.shown->model().switchTable(true);
    QVERIFY(s.session->tableOn());
    QCOMPARE(area->switchShown(), 0.0);
    f.scheduler.advance(150);
    QVERIFY(std::abs(area->switchShown() - 0.5) < 0.02);
    f.scheduler.advance(150);
    QCOMPARE(area->switchShown(), 1.0);
}

void PieceMotionTest::thePreviewFadesInAndOut() {
    PlayFixture f;
    ShownScreen s(f, f.photo(QStringLiteral("photo-pv")), 12);
    QVERIFY(s.loaded());
    auto *area = s.shown->findChild<PlayArea *>();
    QVERIFY(area);
    QCOMPARE(area->pictureShown(), 0.0);
    s.shown->model().togglePreview();
    f.scheduler.advance(100);
    QVERIFY(std::abs(area->pictureShown() - 0.5) < 0.02);
    f.scheduler.advance(100);
    QCOMPARE(area->pictureShown(), 1.0);
    s.shown->model().togglePreview();
    f.scheduler.advance(200);
    QCOMPARE(area->pictureShown(), 0.0);
}

// Start, middle and end of a tray turn, a refused drop, "Bring all" and the promotion card, as
// pictures to look at, when screenshots are asked for.
void PieceMotionTest::frameSequences() {
    if (!screenshotsAsked()) QSKIP("only when screenshots are asked for");
    const auto shoot = [](ShownScreen &s, PlayFixture &f, const QString &name, const std::vector<int> &atMs) {
        int now = 0;
        for (const int at : atMs) {
            f.scheduler.advance(at - now);
            now = at;
            saveShot(*s.window, QStringLiteral("motion-%1-%2ms").arg(name).arg(at));
        }
    };
    {
        PlayFixture f;
        ShownScreen s(f, f.photo(QStringLiteral("photo-seq")), 48);
        QVERIFY(s.loaded());
        s.session->setRotation(true);
        const int piece = stripOf(s)->pieceAt(QPointF(TrayStrip::sidePadding + 30, stripOf(s)->height() / 2.0)).value_or(s.session->tray().front());
        s.shown->model().turnTrayPiece(piece);
        shoot(s, f, QStringLiteral("tray-turn"), {0, 100, 200});

        // Refused: turned the wrong way on its place, it flies back to its cell.
        PuzzleView &view = s.shown->model();
        const int other = s.session->tray()[1];
        while (s.session->isUpright(other)) s.session->turnPiece(other);
        f.scheduler.advance(1000);
        view.trayDragChanged(other, view.screenTarget(other));
        view.trayDragEnded(other);
        shoot(s, f, QStringLiteral("refused-drop"), {0, 120, 600});
    }
    {
        PlayFixture f;
        ShownScreen s(f, f.photo(QStringLiteral("photo-seq")), 48);
        QVERIFY(s.loaded());
        s.session->setTableMode(true);
        f.scheduler.advance(1000);
        // Spread wide first, so the gathering has a way to go.
        for (const PuzzleTable::Group &group : std::vector<PuzzleTable::Group>(s.session->table().groups)) {
            const int piece = group.pieces.front();
            putGroupOf(*s.session, piece, {piece % 2 == 0 ? -3.0 : 10.0, static_cast<double>(piece % 7)});
        }
        f.scheduler.advance(1000);
        s.shown->model().bringAllPieces();
        shoot(s, f, QStringLiteral("bring-all"), {0, 250, 500});
    }
    {
        PlayFixture f;
        ShownScreen s(f, f.photo(QStringLiteral("photo-seq")), 12);
        QVERIFY(s.loaded());
        const std::vector<int> left = s.session->tray();
        for (const int piece : left) s.session->place(piece, PlacedBy::player);
        f.scheduler.advance(FinishTimeline::promotionDelayMs);
        shoot(s, f, QStringLiteral("promotion"), {0, 200, 400});
    }
}

QTEST_MAIN(PieceMotionTest)
#include "tst_piece_motion.moc"
