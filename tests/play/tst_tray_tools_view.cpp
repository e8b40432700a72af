#include "screen_fixture.h"

#include "engine/tray_tools.h"
#include "texts/app_language.h"
#include "pictures/catalogue.h"
#include "texts/language_manager.h"
#include "play/top_bar.h"
#include "play/tray_strip.h"
#include "play/tray_tools_view.h"
#include "presentation/promotion_card.h"
#include "presentation/wood_buttons.h"
#include "ui/popover.h"
#include "ui/toggle_switch.h"

#include <QMenu>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace morrowick;
using namespace morrowick::test;

namespace {

bool isBorder(const PuzzleSession &session, int piece) {
    const int rows = session.grid().rows;
    const int cols = session.grid().cols;
    const int row = piece / cols;
    const int col = piece % cols;
    return row == 0 || row == rows - 1 || col == 0 || col == cols - 1;
}

} // namespace

class TrayToolsViewTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void filterRule_data();
    void filterRule();
    void chipsFollowTheTray();
    void tableBarCountsEveryPieceLeft();
    void optionsGoWhereTheyBelong();
    void aTapOnATrayPieceTurnsIt();
    void theArrangeMenuOrdersTheTray();
    void screenshots();
};

void TrayToolsViewTest::initTestCase() {
    AppLanguageStore::shared().setSelected(AppLanguage::en);
    LanguageManager::ensureStarted();
}

void TrayToolsViewTest::filterRule_data() {
    QTest::addColumn<bool>("edgesOnly");
    QTest::addColumn<QString>("tabs");
    QTest::addColumn<QList<int>>("allowed"); // empty: any tab count
    QTest::newRow("no filter") << false << QString() << QList<int>{};
    QTest::newRow("border only") << true << QString() << QList<int>{};
    QTest::newRow("tab counts") << false << QStringLiteral("0,2") << QList<int>{0, 2};
    QTest::newRow("both") << true << QStringLiteral("1") << QList<int>{1};
    QTest::newRow("only the valid numbers of a damaged text") << false << QStringLiteral("a,5,-1, 3,2") << QList<int>{2};
}

void TrayToolsViewTest::filterRule() {
    QFETCH(bool, edgesOnly);
    QFETCH(QString, tabs);
    QFETCH(QList<int>, allowed);
    // 48 pieces, so that every rule leaves something and the filter is not cleared by itself.
    ReadyScreen s(48);
    s.view->setEdgesOnly(edgesOnly);
    s.view->setTabsText(tabs);
    std::vector<int> expected;
    for (const int piece : s.session->tray()) {
        if (edgesOnly && !isBorder(*s.session, piece)) continue;
        if (!allowed.isEmpty() && !allowed.contains(s.session->grid().outwardTabCount(piece))) continue;
        expected.push_back(piece);
    }
    QVERIFY(!expected.empty());
    QCOMPARE(s.view->visiblePieces(), expected);
    QCOMPARE(s.view->isFilterActive(), edgesOnly || !allowed.isEmpty());
    for (const int piece : s.session->tray()) {
        const bool shown = std::find(expected.begin(), expected.end(), piece) != expected.end();
        QCOMPARE(s.view->passesFilter(piece), shown);
    }
}

void TrayToolsViewTest::chipsFollowTheTray() {
    ReadyScreen s;
    FilterPanel panel(*s.view);
    const std::array<int, 5> counts = TrayTools::tabHistogram(s.session->tray(), s.session->grid());
    for (int n = 0; n < 5; ++n) {
        // A count no tray piece has is dimmed and cannot be switched on.
        QCOMPARE(panel.chip(n)->count(), counts[static_cast<std::size_t>(n)]);
        QCOMPARE(panel.chip(n)->isEnabled(), counts[static_cast<std::size_t>(n)] > 0);
    }
    QVERIFY(!panel.showAllButton()->isEnabled());
    const auto present = std::find_if(counts.begin(), counts.end(), [](int c) { return c > 0; });
    const int n = static_cast<int>(present - counts.begin());
    QTest::mouseClick(panel.chip(n), Qt::LeftButton);
    QCOMPARE(s.view->tabsText(), QString::number(n));
    QVERIFY(panel.chip(n)->isOn());
    QVERIFY(panel.showAllButton()->isEnabled());
    // Switching the last number off writes the empty text: no tab filter.
    QTest::mouseClick(panel.chip(n), Qt::LeftButton);
    QCOMPARE(s.f.folders.defaults().text(QStringLiteral("tray.tabs")), std::optional<QString>(QString()));
    QVERIFY(!s.view->isFilterActive());

    // A chip that is on stays switchable when its pieces are all placed (on the table, where the
    // filter is not cleared when it leaves nothing).
    s.session->setTableMode(true);
    s.view->setTabsText(QString::number(n));
    for (const int piece : std::vector<int>(s.session->tray())) {
        if (s.session->grid().outwardTabCount(piece) == n) s.session->place(piece, PlacedBy::player);
    }
    QCOMPARE(panel.chip(n)->count(), 0);
    QVERIFY(panel.chip(n)->isEnabled());
    // "Border pieces only" and "Show all the pieces".
    panel.edgesRow()->toggle()->click();
    QVERIFY(s.view->edgesOnly());
    QTest::mouseClick(panel.showAllButton(), Qt::LeftButton);
    QVERIFY(!s.view->edgesOnly());
    QCOMPARE(s.view->tabsText(), QString());
}

void TrayToolsViewTest::tableBarCountsEveryPieceLeft() {
    ReadyScreen s(48);
    s.session->setTableMode(true);
    TableBar bar(*s.view);
    s.view->setEdgesOnly(true);
    const auto left = static_cast<qlonglong>(s.session->tray().size());
    QCOMPARE(bar.countText(), QStringLiteral("%1 pieces left on the table").arg(left));
    s.session->place(s.session->tray().front(), PlacedBy::player);
    QCOMPARE(bar.countText(), QStringLiteral("%1 pieces left on the table").arg(left - 1));
    {
        // One piece is not "pieces".
        ReadyScreen other;
        other.session->setTableMode(true);
        TableBar single(*other.view);
        const std::vector<int> tray = other.session->tray();
        for (std::size_t i = 1; i < tray.size(); ++i) other.session->place(tray[i], PlacedBy::player);
        QCOMPARE(single.countText(), QStringLiteral("1 piece left on the table"));
    }
    // Bring all: the tidy layout, with the restart sound each time.
    const int restarts = s.f.plays(SoundPlayer::Effect::restart);
    QTest::mouseClick(bar.bringAllButton(), Qt::LeftButton);
    QTest::mouseClick(bar.bringAllButton(), Qt::LeftButton);
    QCOMPARE(s.f.plays(SoundPlayer::Effect::restart), restarts + 2);
    // Zoomed in, the pieces would leave the view: the camera goes back to the whole table with them.
    s.view->handleDoubleTap(s.view->areaFrame().center() - s.view->areaFrame().topLeft(), s.view->areaFrame().size());
    QVERIFY(s.view->isZoomed());
    QTest::mouseClick(bar.bringAllButton(), Qt::LeftButton);
    QVERIFY(!s.view->isZoomed());
    QCOMPARE(s.view->pan(), QPointF());
}

void TrayToolsViewTest::optionsGoWhereTheyBelong() {
    ReadyScreen s;
    OptionsPanel panel(*s.view);
    s.session->place(s.session->tray().front(), PlacedBy::player); // something to save
    s.f.store.clearSnapshot(s.session->key().picture, s.session->key().pieces);
    // Turning pieces and the table go through the session, which saves the puzzle.
    panel.row(0)->toggle()->click();
    QVERIFY(s.session->rotationOn());
    QVERIFY(s.f.store.snapshots().contains(s.session->key().storageKey()));
    panel.row(1)->toggle()->click();
    QVERIFY(s.session->tableOn());
    // Relax mode and the faint guide are settings for every puzzle; the puzzle is not touched.
    s.f.store.clearSnapshot(s.session->key().picture, s.session->key().pieces);
    panel.row(2)->toggle()->click();
    QCOMPARE(s.f.folders.defaults().boolValue(QStringLiteral("play.relax")), std::optional<bool>(true));
    panel.row(3)->toggle()->click();
    QCOMPARE(s.f.folders.defaults().boolValue(QStringLiteral("board.ghost")), std::optional<bool>(false));
    QVERIFY(!s.f.store.snapshots().contains(s.session->key().storageKey()));
    // A change made elsewhere shows here.
    s.view->setRelax(false);
    QVERIFY(!panel.row(2)->toggle()->isChecked());
}

void TrayToolsViewTest::aTapOnATrayPieceTurnsIt() {
    PlayFixture f;
    ShownScreen s(f, builtInPictures()[5], 12);
    QVERIFY(s.loaded());
    TrayStrip *strip = s.shown->findChild<TrayStrip *>();
    QVERIFY(strip);
    const int piece = s.session->tray().front();
    const auto tap = [&] {
        const std::optional<QRectF> cell = strip->cellRect(piece);
        QVERIFY(cell);
        QTest::mouseClick(strip, Qt::LeftButton, {}, cell->center().toPoint());
    };
    // Without turning, a tap turns nothing and makes no sound.
    const std::vector<int> before = s.session->turns();
    const int clicks = f.plays(SoundPlayer::Effect::click);
    tap();
    QCOMPARE(s.session->turns(), before);
    QCOMPARE(f.plays(SoundPlayer::Effect::click), clicks);
    // With turning on, each tap is a quarter turn with its click.
    s.session->setRotation(true);
    const int turns = s.session->turns()[static_cast<std::size_t>(piece)];
    tap();
    QCOMPARE(s.session->turns()[static_cast<std::size_t>(piece)], turns + 1);
    QCOMPARE(f.plays(SoundPlayer::Effect::click), clicks + 1);
    QVERIFY(!s.session->placed().contains(piece));
}

void TrayToolsViewTest::theArrangeMenuOrdersTheTray() {
    PlayFixture f;
    ShownScreen s(f, builtInPictures()[5], 48);
    QVERIFY(s.loaded());
    auto *arrange = s.shown->findChild<ArrangeButton *>();
    QVERIFY(arrange);
    std::unique_ptr<QMenu> menu(arrange->makeMenu());
    const QList<QAction *> actions = menu->actions();
    QCOMPARE(actions.size(), 3);
    const auto border = [&s](int piece) {
        return pieceKind(piece, s.session->grid().rows, s.session->grid().cols) != PieceKind::inside;
    };
    // "Edges first": every border piece before every inside one.
    actions.at(1)->trigger();
    const std::vector<int> tray = s.session->tray();
    const auto firstInside = std::find_if(tray.begin(), tray.end(), [&](int piece) { return !border(piece); });
    QVERIFY(std::none_of(firstInside, tray.end(), border));
    QCOMPARE(static_cast<int>(tray.size()), 48);
    // The strip shows the new order.
    TrayStrip *strip = s.shown->findChild<TrayStrip *>();
    QVERIFY(strip->cellRect(tray.front())->left() < strip->cellRect(tray.back())->left());
}

void TrayToolsViewTest::screenshots() {
    PlayFixture f;
    ShownScreen s(f, builtInPictures()[5], 48);
    QVERIFY(s.loaded());
    QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
    PuzzleView &view = s.shown->model();
    view.setEdgesOnly(true);
    // The filter panel, opened by the tray's button.
    FilterButton *filter = s.shown->findChild<FilterButton *>();
    QVERIFY(filter);
    QTest::mouseClick(filter, Qt::LeftButton, {}, filter->rect().center());
    QTRY_VERIFY(filter->popover());
    Popover *popover = filter->popover();
    settleForShot(300);
    saveShot(*popover, QStringLiteral("play-filter-popover"));
    view.setShowFilter(false);
    QTRY_VERIFY(!filter->popover());

    // The puzzle options, opened by the top bar's button.
    WoodButton *options = s.shown->topBar()->optionsButton();
    QTest::mouseClick(options, Qt::LeftButton, {}, options->discRect().center().toPoint());
    QVERIFY(view.showOptions());
    const auto optionsPopoverShown = [&]() -> Popover * {
        for (Popover *open : s.window->findChildren<Popover *>()) {
            if (open->findChild<OptionsPanel *>()) return open;
        }
        return nullptr;
    };
    QTRY_VERIFY(optionsPopoverShown());
    Popover *optionsPopover = optionsPopoverShown();
    settleForShot(300);
    saveShot(*optionsPopover, QStringLiteral("play-options-popover"));
    view.setShowOptions(false);

    // The promotion card over the screen, for a rise of one tier: a picture to look at only (its
    // behaviour is tested with the rank widgets and on the win card).
    if (!screenshotsAsked()) return;
    RankSystem::Outcome outcome;
    outcome.earned = 40;
    outcome.before.rank = 0;
    outcome.before.tier = 3;
    outcome.after.rank = 1;
    outcome.after.tier = 1;
    auto *card = new PromotionCard(outcome, s.shown);
    card->show();
    card->raise();
    settleForShot(900);
    saveShot(*s.window.get(), QStringLiteral("play-promotion-card"));
    delete card;
}

QTEST_MAIN(TrayToolsViewTest)
#include "tst_tray_tools_view.moc"
