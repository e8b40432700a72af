#include "screen_fixture.h"

#include "texts/app_language.h"
#include "presentation/primary_button_style.h"
#include "presentation/share_finished.h"
#include "pictures/catalogue.h"
#include "texts/language_manager.h"
#include "play/play_area.h"
#include "ui/idle_drawing_pool.h"
#include "play/screen_parts.h"
#include "play/tray_strip.h"
#include "play/win_overlay.h"
#include "presentation/promotion_card.h"
#include "ui/frame_driver.h"

#include "pixel_probe.h"

#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

using namespace morrowick;
using namespace morrowick::test;

namespace {

using Phase = PuzzleSession::Phase;

// Carries the pointer from `from` to `to` on `widget` (its own coordinates) in small steps, as a hand
// does, the button held all the way.
void dragOn(QWidget *widget, QPoint from, QPoint to, bool release = true) {
    // The press, the moves and the release all go to the same widget, so a drag that leaves the
    // strip is still told in the strip's coordinates, which may lie outside its rectangle.
    QTest::mousePress(widget, Qt::LeftButton, {}, from);
    const int steps = 12;
    for (int i = 1; i <= steps; ++i) {
        // Multiplying before dividing makes the last step exact: for a way of (-90, 40), step 6 of
        // 12 is (-45, 20) and step 12 is (-90, 40), which is `to` itself.
        QTest::mouseMove(widget, from + (to - from) * i / steps);
        // Posted events run between the steps, so the widgets can react to each position before
        // the next one comes.
        QCoreApplication::processEvents();
    }
    // With `release` false the button stays down and the caller can look at the drag in progress;
    // it then has to send the release itself.
    if (release) QTest::mouseRelease(widget, Qt::LeftButton, {}, to);
}

// Rounds to the nearest whole pixel, since the mouse functions of QTest take a QPoint while the
// geometry is kept in doubles.
QPoint toPoint(QPointF point) { return point.toPoint(); }

void sendWheel(QWidget *widget, QPoint at, int angle, Qt::KeyboardModifiers modifiers) {
    // The angle is in eighths of a degree, so 120 is one notch of a common mouse wheel. The pixel
    // delta is left null and there is no scroll phase, as with a plain wheel rather than a
    // touchpad.
    QWheelEvent wheel(QPointF(at), widget->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, angle), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    // sendEvent delivers at once, so the caller can check the view on the next line without
    // waiting.
    QCoreApplication::sendEvent(widget, &wheel);
}

} // namespace

class PlayAreaTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void trayDragPlacesAPiece();
    void trayDragDroppedOffTheBoardComesBack();
    void tableDragJoinsTwoGroups();
    void escapePutsTheGroupBack();
    void doubleClickZoomsAndTheBadgeZoomsOut();
    void aDraggedSizeShowsTheWorldScaledUntilItStops();
    void ctrlWheelZoomsAboutThePointerAndWheelPans();
    void screenshots_data();
    void screenshots();
    void winCard_data();
    void winCard();
    void winCardInEveryLanguage();
    void winCardButtonsLineUp();
};

void PlayAreaTest::initTestCase() {
    AppLanguageStore::shared().setSelected(AppLanguage::en);
    LanguageManager::ensureStarted();
    // The threads that draw a new zoom run only when the cores have nothing else to do: beside the
    // rest of the suite on a loaded machine they may not run for many seconds. Here they run as any
    // thread does, so that the tests that wait for what they draw do not wait on the machine.
    idleDrawingPool().setThreadPriority(QThread::NormalPriority);
}

void PlayAreaTest::trayDragPlacesAPiece() {
    PlayFixture f;
    ShownScreen s(f, f.photo(QStringLiteral("photo-d")), 12);
    QVERIFY(s.loaded());
    QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
    TrayStrip *strip = s.shown->trayPanel()->strip();
    PuzzleView &view = s.shown->model();
    const int piece = view.visiblePieces().front();
    const std::optional<QRectF> cell = strip->cellRect(piece);
    QVERIFY(cell);
    const QPoint from = toPoint(cell->center());
    // The home cell's centre, in the strip's coordinates.
    const QPoint to = strip->mapFrom(s.shown, toPoint(view.screenTarget(piece)));

    dragOn(strip, from, to, false);
    // Carried at board size, its cell left empty.
    QVERIFY(view.drag());
    QCOMPARE(view.drag()->piece, piece);
    QRectF carried;
    for (QObject *child : s.shown->children()) {
        if (auto *overlay = qobject_cast<DragOverlay *>(child)) carried = overlay->carriedRect();
    }
    QVERIFY(carried.width() > view.pieceImageSize(view.boardScale()));
    QVERIFY(carried.contains(QPointF(strip->mapTo(s.shown, to))));

    const int matches = f.plays(SoundPlayer::Effect::match);
    QTest::mouseRelease(strip, Qt::LeftButton, {}, to);
    QVERIFY(!view.drag());
    QVERIFY(s.session->placed().contains(piece));
    QCOMPARE(f.plays(SoundPlayer::Effect::match), matches + 1);
    QCOMPARE(f.haptics.performed().back(), Haptics::Pattern::alignment);
    QVERIFY(!strip->cellRect(piece));
}

void PlayAreaTest::trayDragDroppedOffTheBoardComesBack() {
    PlayFixture f;
    ShownScreen s(f, f.photo(QStringLiteral("photo-o")), 12);
    QVERIFY(s.loaded());
    TrayStrip *strip = s.shown->trayPanel()->strip();
    PuzzleView &view = s.shown->model();
    const int piece = view.visiblePieces().front();
    const QPoint from = toPoint(strip->cellRect(piece)->center());
    // Along the tray, far from the board: nothing is counted and the piece goes back.
    dragOn(strip, from, QPoint(strip->width() - 15, from.y()));
    QVERIFY(!view.drag());
    QCOMPARE(s.session->mistakes(), 0);
    QVERIFY(strip->cellRect(piece));
    // Escape in the middle of a drag puts it back too, even over its home.
    const QPoint home = strip->mapFrom(s.shown, toPoint(view.screenTarget(piece)));
    dragOn(strip, from, home, false);
    QVERIFY(view.drag());
    QTest::keyClick(strip, Qt::Key_Escape);
    QVERIFY(!view.drag());
    QTest::mouseRelease(strip, Qt::LeftButton, {}, home);
    QVERIFY(!s.session->placed().contains(piece));
}

void PlayAreaTest::tableDragJoinsTwoGroups() {
    PlayFixture f;
    ShownScreen s(f, f.photo(QStringLiteral("photo-j")), 12);
    QVERIFY(s.loaded());
    QVERIFY(layOutKnownTable(*s.session));
    QCoreApplication::processEvents();
    PlayArea *area = s.shown->playArea();
    PuzzleView &view = s.shown->model();
    f.haptics.clear();
    // Piece 1 put two cells right of piece 0: carrying 0 to just left of 1 joins them.
    putGroupOf(*s.session, 1, {6.5, 0});
    const auto centreOf = [&](int piece) {
        const PuzzleTable::Group *group = s.session->table().groupContaining(piece);
        return view.cellCenter(piece, group->offset.x, group->offset.y);
    };
    const double u = view.boardScale() * s.session->cell();
    const QPoint from = area->mapFrom(s.shown, toPoint(centreOf(0)));
    const QPoint to = area->mapFrom(s.shown, toPoint(centreOf(1) - QPointF(u, 0) + QPointF(3, 2)));
    const std::size_t groups = s.session->table().groups.size();
    dragOn(area, from, to, false);
    QVERIFY(view.tableDrag());
    QCOMPARE(view.tableDrag()->group, groupOf(*s.session, 0));
    QTest::mouseRelease(area, Qt::LeftButton, {}, to);
    QVERIFY(!view.tableDrag());
    QCOMPARE(s.session->table().groups.size(), groups - 1);
    QCOMPARE(groupOf(*s.session, 0), groupOf(*s.session, 1));
    QCOMPARE(f.haptics.performed(), QList<Haptics::Pattern>{Haptics::Pattern::alignment});
    QCOMPARE(f.plays(SoundPlayer::Effect::match), 1);
    saveShot(*s.window.get(), QStringLiteral("play-table-joined"));
}

void PlayAreaTest::escapePutsTheGroupBack() {
    PlayFixture f;
    ShownScreen s(f, f.photo(QStringLiteral("photo-e")), 12);
    QVERIFY(s.loaded());
    QVERIFY(layOutKnownTable(*s.session));
    QCoreApplication::processEvents();
    PlayArea *area = s.shown->playArea();
    PuzzleView &view = s.shown->model();
    const PuzzleTable::Group *group = s.session->table().groupContaining(5);
    const Vec2 before = group->offset;
    const int id = group->id;
    const QPoint from = area->mapFrom(s.shown, toPoint(view.cellCenter(5, before.x, before.y)));
    dragOn(area, from, from + QPoint(-90, 40), false);
    QVERIFY(view.tableDrag());
    QTest::keyClick(area, Qt::Key_Escape);
    QVERIFY(!view.tableDrag());
    QTest::mouseRelease(area, Qt::LeftButton, {}, from + QPoint(-90, 40));
    QCOMPARE(s.session->table().groupWithID(id)->offset, before);
}

// A screen dragged to new sizes shows the world drawn once, scaled to where it stands now, for as long
// as the size keeps changing (each frame a blit, not the thousand pieces and the board again); once
// the size has stayed put it is drawn sharp at its new scale, where the scaled world stood.
void PlayAreaTest::aDraggedSizeShowsTheWorldScaledUntilItStops() {
    PlayFixture f;
    ShownScreen s(f, builtInPictures().first(), 48);
    QVERIFY(s.loaded());
    PlayArea *area = s.shown->playArea();
    area->repaint();
    QVERIFY(!area->showsScaledWorld());
    const QSize start = s.shown->size();
    QImage meanwhile;
    for (int step = 1; step <= 5; ++step) {
        s.shown->resize(start + QSize(60 * step, 40 * step));
        QCoreApplication::processEvents();
        meanwhile = area->grab().toImage();
        QVERIFY(area->showsScaledWorld());
        f.scheduler.advance(FrameDriver::resizeSettleMs / 2);
    }
    f.scheduler.advance(FrameDriver::resizeSettleMs);
    QTRY_VERIFY_WITH_TIMEOUT((area->repaint(), !area->showsScaledWorld()), 10000);
    const QImage sharp = area->grab().toImage();
    QCOMPARE(meanwhile.size(), sharp.size());
    // The board's middle, a point inside its corner and beyond its wooden rim (where the screen's wood
    // shows through): the same in both frames.
    const QRectF board = area->shownGeometry().boardRect().translated(-area->shownGeometry().area.topLeft());
    for (const QPointF at : {board.center(), board.topLeft() + QPointF(6, 6), QPointF(board.left() - 20, board.center().y()),
                             QPointF(board.center().x(), board.bottom() + 20)}) {
        const QColor a = pixelAt(meanwhile, at);
        const QColor b = pixelAt(sharp, at);
        QVERIFY2(std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) +
                         std::abs(a.alpha() - b.alpha()) < 60,
                 qPrintable(QStringLiteral("%1 against %2").arg(a.name(QColor::HexArgb), b.name(QColor::HexArgb))));
    }
}

void PlayAreaTest::doubleClickZoomsAndTheBadgeZoomsOut() {
    PlayFixture f;
    ShownScreen s(f, builtInPictures().first(), 48);
    QVERIFY(s.loaded());
    PlayArea *area = s.shown->playArea();
    PuzzleView &view = s.shown->model();
    QVERIFY(!area->zoomBadge()->isVisible());
    const QPoint middle = area->rect().center();
    QTest::mouseDClick(area, Qt::LeftButton, {}, middle);
    const double expected = std::min(2.5, view.maxZoom());
    QCOMPARE(view.zoom(), expected);
    QVERIFY(area->zoomBadge()->isVisible());
    QCOMPARE(area->zoomBadge()->text(), QString::number(expected, 'f', 1) + QChar(0x00D7));
    QCOMPARE(area->zoomBadge()->toolTip(), QStringLiteral("Zoom out to the whole board"));
    // The badge sits at the area's top-right corner.
    QVERIFY(area->zoomBadge()->geometry().right() > area->width() - 12);
    QVERIFY(area->zoomBadge()->geometry().top() < 12);
    // The zoom moves there on a spring, showing the world drawn once, scaled. At rest that stays
    // on screen while the pieces and the board are drawn for the new zoom off the main thread; then
    // the frame is drawn sharp.
    QVERIFY(advanceUntil(f.scheduler, [&] { return std::abs(area->shownGeometry().zoom - expected) < 1e-6; }, 3000, 16) >= 0);
    area->repaint();
    QVERIFY(area->showsScaledWorld());
    QTRY_VERIFY_WITH_TIMEOUT((area->repaint(), !area->showsScaledWorld()), 10000);
    // A machine too busy to run those threads: half a second on, the frame is drawn sharp here.
    s.session->place(s.session->tray().front(), PlacedBy::player);
    view.camera().setZoom(1.7);
    area->repaint();
    QVERIFY(area->showsScaledWorld());
    f.scheduler.advance(499);
    area->repaint();
    QVERIFY(area->showsScaledWorld());
    f.scheduler.advance(1);
    area->repaint();
    QVERIFY(!area->showsScaledWorld());

    QTest::mouseClick(area->zoomBadge(), Qt::LeftButton);
    QCOMPARE(view.zoom(), 1.0);
    QCOMPARE(view.pan(), QPointF(0, 0));
    QVERIFY(!area->zoomBadge()->isVisible());
    // A single click on the board neither zooms nor pans.
    QTest::mouseClick(area, Qt::LeftButton, {}, middle);
    f.scheduler.advance(PlayArea::clickDelayMs() + 50);
    QCOMPARE(view.zoom(), 1.0);
}

void PlayAreaTest::ctrlWheelZoomsAboutThePointerAndWheelPans() {
    PlayFixture f;
    ShownScreen s(f, builtInPictures().first(), 48);
    QVERIFY(s.loaded());
    PlayArea *area = s.shown->playArea();
    PuzzleView &view = s.shown->model();
    const QSizeF size(area->size());
    const QPoint at = area->rect().center() + QPoint(-15, -30);
    const QPointF centre(size.width() / 2, size.height() / 2);
    const QPointF worldBefore = (QPointF(at) - centre - view.pan()) / view.zoom();
    // Three notches at once (a quick turn): one step of the zoom, about the pointer.
    sendWheel(area, at, 360, Qt::ControlModifier);
    QVERIFY(view.zoom() > 1.5);
    QVERIFY(view.camera().isPinching());
    const QPointF worldAfter = (QPointF(at) - centre - view.pan()) / view.zoom();
    QVERIFY(std::abs(worldAfter.x() - worldBefore.x()) < 1e-6 && std::abs(worldAfter.y() - worldBefore.y()) < 1e-6);
    // A pause ends the gesture; the zoom stays.
    QVERIFY(advanceUntil(f.scheduler, [&] { return !view.camera().isPinching(); }, 2000) >= 0);
    QVERIFY(view.zoom() > 1.5);

    // The plain wheel moves the zoomed board, within its limits.
    const QPointF pan = view.pan();
    sendWheel(area, at, -120, {});
    QVERIFY(view.pan() != pan);
    for (int i = 0; i < 100; ++i) sendWheel(area, at, -120, {});
    QCOMPARE(view.pan().y(), -view.panLimits(view.zoom(), size).y());

    // A small Ctrl + wheel zoom-out that ends under 1.08 goes back to the whole board.
    view.resetZoom();
    sendWheel(area, at, 30, Qt::ControlModifier);
    QVERIFY(view.zoom() > 1 && view.zoom() < 1.08);
    QVERIFY(advanceUntil(f.scheduler, [&] { return view.zoom() == 1.0; }, 2000) >= 0);
}

// The four rows are all the pairings of tray or table with plain or zoomed.
void PlayAreaTest::screenshots_data() {
    QTest::addColumn<bool>("tableOn");
    QTest::addColumn<bool>("zoomed");
    QTest::newRow("tray, zoom 1") << false << false;
    QTest::newRow("tray, zoomed") << false << true;
    QTest::newRow("table, zoom 1") << true << false;
    QTest::newRow("table, zoomed") << true << true;
}

void PlayAreaTest::screenshots() {
    QFETCH(bool, tableOn);
    QFETCH(bool, zoomed);
    PlayFixture f;
    ShownScreen s(f, builtInPictures().first(), 48);
    QVERIFY(s.loaded());
    QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
    PuzzleView &view = s.shown->model();
    if (tableOn) s.session->setTableMode(true);
    // A few pieces on the board, a hint, and (on the table) a group carried.
    for (int i = 0; i < 9; ++i) {
        const std::vector<int> &left = s.session->tray();
        s.session->place(left[static_cast<std::size_t>(i) % left.size()], PlacedBy::player);
    }
    s.session->requestHint();
    PlayArea *area = s.shown->playArea();
    if (zoomed) {
        QTest::mouseDClick(area, Qt::LeftButton, {}, area->rect().center() + QPoint(-80, -40));
        QVERIFY(advanceUntil(f.scheduler, [&] { return std::abs(area->shownGeometry().zoom - view.zoom()) < 1e-6; }, 3000, 16) >= 0);
    }
    f.scheduler.advance(100);
    const QImage picture = s.window->grab().toImage();
    // Whatever the mode, the board's middle is not the bare wood of the screen behind it.
    const QPoint boardMiddle = area->mapTo(s.window.get(), area->rect().center());
    QVERIFY(picture.pixelColor(boardMiddle) != picture.pixelColor(QPoint(4, 4)));
    saveShot(*s.window.get(), QStringLiteral("play-%1%2").arg(tableOn ? QStringLiteral("table") : QStringLiteral("tray"), zoomed ? QStringLiteral("-zoomed") : QString()));
}

// The win card in every language, at 980 x 760 and 1024 x 700, to look at.
void PlayAreaTest::winCardInEveryLanguage() {
    if (!screenshotsAsked()) QSKIP("pictures to look at: set MORROWICK_SCREENSHOTS to a folder");
    for (AppLanguage language : allAppLanguages()) {
        if (language == AppLanguage::system) continue;
        AppLanguageStore::shared().setSelected(language);
        for (const QSize size : {QSize(980, 760), QSize(1024, 700)}) {
            PlayFixture f;
            ShownScreen s(f, builtInPictures()[3], 12);
            QVERIFY(s.loaded());
            s.window->resize(size);
            s.screen->setGeometry(QRect(QPoint(), size));
            s.session->requestHint();
            s.session->place(*s.session->hintPiece(), PlacedBy::player);
            const std::vector<int> left = s.session->tray();
            for (const int piece : left) s.session->place(piece, PlacedBy::player);
            f.scheduler.advance(FinishTimeline::winCardDelayMs + 600);
            saveShot(*s.window.get(), QStringLiteral("win_%1_%2").arg(toRaw(language)).arg(size.width()));
        }
    }
    AppLanguageStore::shared().setSelected(AppLanguage::en);
}

// Next puzzle, Replay, Home and Share stand on one line: their capsules' middles level, the three
// plain ones alike in height.
void PlayAreaTest::winCardButtonsLineUp() {
    PlayFixture f;
    ShownScreen s(f, builtInPictures()[3], 12);
    QVERIFY(s.loaded());
    const std::vector<int> left = s.session->tray();
    for (const int piece : left) s.session->place(piece, PlacedBy::player);
    f.scheduler.advance(FinishTimeline::winCardDelayMs);
    WinOverlay *overlay = s.shown->winOverlay();
    QVERIFY(overlay->isVisible());
    QCoreApplication::processEvents();
    QList<QRect> capsules;
    QRect next;
    for (QAbstractButton *button : overlay->findChildren<QAbstractButton *>()) {
        const QRect frame(button->mapTo(overlay, QPoint()), button->size());
        if (button->text() == u"Next puzzle")
            next = PrimaryButtonStyle::capsuleRect(frame).toAlignedRect();
        else if (button->text() == u"Replay" || button->text() == u"Home")
            capsules << frame;
    }
    if (const ShareFinished *share = overlay->findChild<ShareFinished *>())
        capsules << QRect(share->parentWidget()->mapTo(overlay, QPoint()), share->parentWidget()->size());
    QCOMPARE(capsules.size(), 3);
    QVERIFY(next.isValid());
    for (const QRect &capsule : capsules) {
        QCOMPARE(capsule.height(), capsules.first().height());
        QVERIFY2(std::abs(capsule.center().y() - next.center().y()) <= 1,
                 qPrintable(QStringLiteral("%1 against %2").arg(capsule.center().y()).arg(next.center().y())));
    }
}

// Each row lists texts the card must show and texts it must not. The lists are written as one
// string cut at "|", so the three button labels can be added to the end of several of them.
void PlayAreaTest::winCard_data() {
    QTest::addColumn<bool>("relax");
    QTest::addColumn<bool>("withBot");
    QTest::addColumn<int>("hints");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("notShown");
    const QString buttons = QStringLiteral("Next puzzle|Replay|Home");
    // The time is 0:00 because the pieces are placed before the test moves the scheduler's clock.
    QTest::newRow("by hand") << false << false << 0
                             << (QStringLiteral("Puzzle complete!|3 of 3 stars|New best time!|12 pieces  ·  0:00|") + buttons).split(u'|')
                             << QStringList{QStringLiteral("1 hint used"), QStringLiteral("Solved with the bot's help")};
    QTest::newRow("relax") << true << false << 0 << (QStringLiteral("Puzzle complete!|12 pieces|") + buttons).split(u'|')
                           << QStringList{QStringLiteral("3 of 3 stars"), QStringLiteral("New best time!"),
                                          QStringLiteral("12 pieces  ·  0:00")};
    QTest::newRow("with the bot's help") << false << true << 0
                                         << (QStringLiteral("Solved with the bot's help|") + buttons).split(u'|')
                                         << QStringList{QStringLiteral("3 of 3 stars"), QStringLiteral("Share")};
    // Singular and plural are checked from both sides: one hint must not read "1 hints used", and
    // seven must not be counted as one.
    QTest::newRow("one hint") << false << false << 1 << QStringList{QStringLiteral("1 hint used")}
                              << QStringList{QStringLiteral("1 hints used")};
    QTest::newRow("seven hints") << false << false << 7 << QStringList{QStringLiteral("7 hints used")}
                                 << QStringList{QStringLiteral("1 hint used")};
}

void PlayAreaTest::winCard() {
    QFETCH(bool, relax);
    QFETCH(bool, withBot);
    QFETCH(int, hints);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, notShown);
    PlayFixture f;
    ShownScreen s(f, builtInPictures()[3], 12);
    QVERIFY(s.loaded());
    PuzzleView &view = s.shown->model();
    view.setRelax(relax);
    for (int i = 0; i < hints; ++i) {
        s.session->requestHint();
        QVERIFY(s.session->hintPiece());
        s.session->place(*s.session->hintPiece(), PlacedBy::player);
    }
    const std::vector<int> left = s.session->tray();
    for (std::size_t i = 0; i < left.size(); ++i) s.session->place(left[i], withBot && i == 0 ? PlacedBy::bot : PlacedBy::player);
    QVERIFY(s.session->isComplete());
    WinOverlay *overlay = s.shown->winOverlay();
    QVERIFY(!overlay->isVisible());
    f.scheduler.advance(FinishTimeline::winCardDelayMs);
    QVERIFY(overlay->isVisible());
    const QStringList texts = overlay->cardTexts();
    for (const QString &text : shown) QVERIFY2(texts.contains(text), qPrintable(text + QStringLiteral(" in ") + texts.join(u'/')));
    for (const QString &text : notShown) QVERIFY2(!texts.contains(text), qPrintable(text));
    // Points only for a finish that earned some, and never with the bot's help.
    const std::optional<RankSystem::Outcome> &outcome = s.session->rankOutcome();
    const bool points = outcome && outcome->earned >= 1;
    QCOMPARE(std::any_of(texts.begin(), texts.end(), [](const QString &t) { return t.startsWith(u'+'); }), points);
    QCOMPARE(points, !withBot);
    f.scheduler.advance(600); // the card has faded in
    if (!relax && !withBot && hints == 0) saveShot(*s.window.get(), QStringLiteral("play-win-card"));

    // A first finish of one's own brings its awards: the promotion card comes over the win card on its
    // delay and goes by its own button; the bot's help brings none.
    QVERIFY(!s.shown->promotionCard());
    f.scheduler.advance(FinishTimeline::promotionDelayMs - FinishTimeline::winCardDelayMs - 600);
    QCOMPARE(s.shown->promotionCard() != nullptr, !withBot);
    if (auto *card = qobject_cast<PromotionCard *>(s.shown->promotionCard())) {
        QVERIFY(card->isVisible());
        QCOMPARE(card->geometry(), s.shown->rect());
        QTest::mouseClick(card->lovelyButton(), Qt::LeftButton);
        QVERIFY(!view.showPromotion());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!s.shown->promotionCard());
    }

    // "Home" leaves for the gallery.
    QAbstractButton *home = nullptr;
    for (QAbstractButton *button : overlay->findChildren<QAbstractButton *>()) {
        if (button->text() == u"Home") home = button;
    }
    QVERIFY(home);
    QTest::mouseClick(home, Qt::LeftButton);
    QCOMPARE(s.closed, 1);
}

QTEST_MAIN(PlayAreaTest)
#include "tst_play_area.moc"
