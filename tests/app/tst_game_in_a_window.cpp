// The game played as a player plays it: in real windows on an X server of the run's own (a virtual
// one), with real mouse events sent through that server, from the first window of a fresh profile to
// a finished puzzle that is still recorded when the game starts again.

#include "app/game_services.h"
#include "app/main_window.h"
#include "app/morrowick_app.h"
#include "app/help_view.h"
#include "app/home_view.h"
#include "app/picture_grid.h"
#include "app/picture_tile.h"
#include "app/piece_count_sheet.h"
#include "app/root_view.h"
#include "engine/bot_settings.h"
#include "engine/puzzle_session.h"
#include "pictures/catalogue.h"
#include "pictures/piece_count_option.h"
#include "play/puzzle_screen.h"
#include "play/bot_bar.h"
#include "play/screen_parts.h"
#include "play/top_bar.h"
#include "presentation/wood_buttons.h"
#include "play/tray_strip.h"
#include "play/win_overlay.h"
#include "platform/shared_instance.h"
#include "progress/progress_store.h"
#include "ui/fonts.h"
#include "ui/sheet_host.h"

#include "screenshots.h"

#include <QApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace morrowick;
using namespace morrowick::test;

namespace {

// The virtual X server, started before the application so that the application opens on it.
struct XServer {
    QProcess process;
    bool running = false;

    bool start() {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) return false;
        // The server picks a free display and writes its number on the descriptor given.
        process.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                             QStringLiteral("1280x900x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!process.waitForStarted(5000)) return false;
        QByteArray number;
        while (!number.contains('\n') && process.waitForReadyRead(10000)) number += process.readAllStandardOutput();
        number = number.trimmed();
        if (number.isEmpty()) return false;
        qputenv("DISPLAY", ":" + number);
        qputenv("QT_QPA_PLATFORM", "xcb");
        running = true;
        return true;
    }
    ~XServer() {
        if (!running) return;
        process.terminate();
        process.waitForFinished(3000);
    }
};

XServer &xServer() {
    static XServer server;
    return server;
}

// What the game has seen of the pointer: where it last moved and whether its left button is down.
// Each step of the pointer below waits until the game has seen it, so the steps keep their order
// however busy the machine is.
class PointerWatch : public QObject {
public:
    PointerWatch() { qApp->installEventFilter(this); }
    ~PointerWatch() override {
        if (qApp) qApp->removeEventFilter(this);
    }
    QPoint at;
    bool pressed = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            at = mouse->globalPosition().toPoint();
            pressed = mouse->buttons().testFlag(Qt::LeftButton);
            break;
        }
        default: break;
        }
        return false;
    }
};

PointerWatch &watch() {
    static PointerWatch pointerWatch;
    return pointerWatch;
}

// A command to the X server's pointer, as a mouse would give it.
bool pointer(const QStringList &arguments) {
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

bool moveTo(QPoint global) {
    if (!pointer({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(global.x()), QString::number(global.y())}))
        return false;
    // Where the pointer already was, no move comes.
    return watch().at == global || QTest::qWaitFor([global] { return watch().at == global; }, 3000);
}

bool button(bool down) {
    if (!pointer({down ? QStringLiteral("mousedown") : QStringLiteral("mouseup"), QStringLiteral("1")})) return false;
    return QTest::qWaitFor([down] { return watch().pressed == down; }, 3000);
}

bool click(QPoint global) { return moveTo(global) && button(true) && button(false); }

// Presses, carries in steps and lets go, the game seeing each step.
bool drag(QPoint from, QPoint to) {
    if (!moveTo(from) || !button(true)) return false;
    const int steps = 10;
    for (int i = 1; i <= steps; ++i) {
        if (!moveTo(from + (to - from) * i / steps)) return false;
    }
    return button(false);
}

QPoint globalCentre(const QWidget *widget, QRectF local) { return widget->mapToGlobal(local.center().toPoint()); }

bool clickWidget(const QWidget *widget) { return click(globalCentre(widget, QRectF(widget->rect()))); }

// From the gallery to a puzzle the way a player goes: a picture's tile, a piece count on its sheet,
// Start. Fails (false) when a step does not show what it should.
bool openFromGallery(MainWindow *window, int picture, int count) {
    auto *home = qobject_cast<HomeView *>(window->root()->home());
    if (!home) return false;
    if (auto *help = qobject_cast<HelpView *>(home->sheets()->currentSheet())) {
        if (!QTest::qWaitFor([home] { return !home->sheets()->isMoving(); }, 3000)) return false;
        if (!clickWidget(help->bottomButton())) return false;
        if (!QTest::qWaitFor([home] { return !home->sheets()->currentSheet() && !home->sheets()->isClosing(); }, 3000))
            return false;
    }
    PictureTile *tile = home->grid()->tileAt(picture);
    if (!tile || !clickWidget(tile)) return false;
    auto sheetShown = [home] { return qobject_cast<PieceCountSheet *>(home->sheets()->currentSheet()); };
    // The sheet has come up.
    if (!QTest::qWaitFor([&] { return sheetShown() && !home->sheets()->isClosing() && !home->sheets()->isMoving(); }, 5000))
        return false;
    PieceCountSheet *sheet = sheetShown();
    if (!clickWidget(sheet->tiles().at(count))) return false;
    if (!QTest::qWaitFor([&] { return sheet->count() == PieceCountOption::all()[std::size_t(count)].count; }, 2000)) return false;
    return clickWidget(sheet->startButton());
}

} // namespace

class GameInAWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void aPuzzleBuiltByHandIsRecorded();
    void theBotPlaysAPuzzleToTheEnd();
};

void GameInAWindowTest::initTestCase() {
    if (!xServer().running) QSKIP("no virtual X server (Xvfb) or xdotool on this machine");
    Fonts::load();
    // As in the game: every service comes from its composition root, and one it did not install ends
    // the run, naming it.
    SharedServices::requireInstalled();
}

void GameInAWindowTest::aPuzzleBuiltByHandIsRecorded() {
    const PuzzlePicture picture = builtInPictures().first();
    {
        GameServices services;
        QVERIFY(GameServices::allInstalled());
        MorrowickApp app(services);
        MainWindow *window = app.openMainWindow();
        if (!window) QFAIL("no window");
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(ProgressStore::shared().completions().isEmpty());

        // A fresh profile opens on the welcome; "Let's play" closes it.
        auto *home = qobject_cast<HomeView *>(window->root()->home());
        if (!home) QFAIL("no gallery");
        QTRY_VERIFY(qobject_cast<HelpView *>(home->sheets()->currentSheet()));
        auto *help = qobject_cast<HelpView *>(home->sheets()->currentSheet());
        if (!help) QFAIL("no help");
        QVERIFY(help->isFirstRun());
        QTRY_VERIFY(!home->sheets()->isMoving());
        QVERIFY(clickWidget(help->bottomButton()));
        QTRY_VERIFY(!home->sheets()->currentSheet() && !home->sheets()->isClosing());

        // The first picture at 12 pieces.
        QVERIFY(openFromGallery(window, 0, 0));
        QTRY_VERIFY(window->root()->puzzleScreen());
        PuzzleScreen *screen = window->root()->puzzleScreen();
        if (!screen) QFAIL("no puzzle screen");
        PuzzleSession &session = screen->model().session();
        QTRY_VERIFY_WITH_TIMEOUT(session.phase() == PuzzleSession::Phase::ready, 30000);
        QCOMPARE(session.key().pieces, 12);
        QTRY_VERIFY(!window->root()->transition()); // the move from the gallery is over

        // Every piece, dragged from the tray to its place.
        TrayStrip *strip = screen->trayPanel()->strip();
        if (!strip) QFAIL("no tray");
        PuzzleView &view = screen->model();
        for (int placed = 1; placed <= 12; ++placed) {
            const std::vector<int> shown = view.visiblePieces();
            QVERIFY(!shown.empty());
            const int piece = shown.front();
            strip->scrollTo(0, false);
            const std::optional<QRectF> cell = strip->cellRect(piece);
            QVERIFY(cell);
            const QPoint from = globalCentre(strip, *cell);
            const QPoint to = screen->mapToGlobal(view.screenTarget(piece).toPoint());
            QVERIFY(drag(from, to));
            QTRY_VERIFY_WITH_TIMEOUT(session.placed().contains(piece), 3000);
            QCOMPARE(static_cast<int>(session.placed().size()), placed);
        }
        QTRY_VERIFY(session.isComplete());
        QCOMPARE(session.mistakes(), 0);

        // The win card comes up over the screen, and the picture of it is kept when asked for.
        WinOverlay *win = screen->winOverlay();
        QTRY_VERIFY_WITH_TIMEOUT(win->isVisible(), 5000);
        QVERIFY(win->cardTexts().contains(QStringLiteral("Puzzle complete!")));
        settleForShot(700);
        saveShot(*window, QStringLiteral("game-finished"));

        // Quit from the keyboard, as the menu says.
        QVERIFY(pointer({QStringLiteral("key"), QStringLiteral("ctrl+q")}));
        QTRY_VERIFY_WITH_TIMEOUT(app.windows().isEmpty() || !app.windows().first()->isVisible(), 5000);
    }

    // Started again on the same profile: the finish is in the records.
    GameServices again;
    const CompletionMap &completions = ProgressStore::shared().completions();
    const QString key = PuzzleKey::storageKey(picture.id, 12);
    QVERIFY2(completions.contains(key), qPrintable(key));
    const CompletionRecord record = completions.value(key);
    QCOMPARE(record.times, 1);
    QVERIFY(record.bestStars >= 1);
    QVERIFY(record.bestSeconds > 0);
}

void GameInAWindowTest::theBotPlaysAPuzzleToTheEnd() {
    GameServices services;
    QVERIFY(GameServices::allInstalled());
    BotSettings::shared().setSpeed(BotSettings::Speed::fast);
    MorrowickApp app(services);
    MainWindow *window = app.openMainWindow();
    if (!window) QFAIL("no window");
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The second picture at 24 pieces.
    QVERIFY(openFromGallery(window, 1, 1));
    QTRY_VERIFY(window->root()->puzzleScreen());
    PuzzleScreen *screen = window->root()->puzzleScreen();
    if (!screen) QFAIL("no puzzle screen");
    PuzzleSession &session = screen->model().session();
    QTRY_VERIFY_WITH_TIMEOUT(session.phase() == PuzzleSession::Phase::ready, 30000);
    QCOMPARE(session.key().pieces, 24);
    QTRY_VERIFY(!window->root()->transition());

    // The bot button of the top bar, pressed with the mouse.
    WoodButton *bot = screen->topBar()->botButton();
    QVERIFY(click(bot->mapToGlobal(bot->discRect().center().toPoint())));
    QTRY_VERIFY(BotSettings::shared().isOn());
    QTRY_VERIFY_WITH_TIMEOUT(!session.placed().empty(), 10000);
    saveShot(*window, QStringLiteral("bot-playing"));
    QTRY_VERIFY_WITH_TIMEOUT(session.isComplete(), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(screen->winOverlay()->isVisible(), 5000);
    QVERIFY(screen->winOverlay()->cardTexts().contains(QStringLiteral("Solved with the bot's help")));
    settleForShot(700);
    saveShot(*window, QStringLiteral("bot-finished"));
    // Stop, in the bot's own bar above the card, ends the countdown to the next puzzle. The bar has
    // faded by now; a click anywhere brings it back.
    QVERIFY(click(screen->mapToGlobal(QPoint(40, screen->height() / 2))));
    QAbstractButton *stop = screen->botBar()->stopButton();
    QTRY_VERIFY(stop->isVisible() && screen->botBar()->shown() > 0.99);
    QVERIFY(click(globalCentre(stop, QRectF(stop->rect()))));
    QTRY_VERIFY(!BotSettings::shared().isOn());
    // Nothing is counted down any more: the screen stays.
    QVERIFY(!screen->model().finishTimeline().isNextPuzzleWaiting());
    QCOMPARE(window->root()->puzzleScreen(), screen);
    QVERIFY(pointer({QStringLiteral("key"), QStringLiteral("ctrl+q")}));
    QTRY_VERIFY_WITH_TIMEOUT(app.windows().isEmpty() || !app.windows().first()->isVisible(), 5000);
}

int main(int argc, char **argv) {
    // A fresh profile: nothing of an earlier run is found.
    QTemporaryDir profile;
    for (const auto &[variable, folder] : {std::pair{"XDG_CONFIG_HOME", "/config"}, std::pair{"XDG_DATA_HOME", "/data"},
                                           std::pair{"XDG_CACHE_HOME", "/cache"}, std::pair{"HOME", ""}})
        qputenv(variable, (profile.path() + QLatin1String(folder)).toUtf8());
    // The X server comes first: the application opens its windows on it.
    const bool haveServer = xServer().start();
    if (!haveServer) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Morrowick"));
    QApplication::setOrganizationName(QStringLiteral("Morrowick"));
    GameInAWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_game_in_a_window.moc"
