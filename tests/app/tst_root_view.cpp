/*
 * Drives the root window between gallery and puzzle by calls and clicks, and checks what is saved
 * on the way. InstalledServices puts the stores, sound and bot settings on test folders and
 * installs them as shared instances, so it is the first object in a test and the last to go.
 * makeRoot builds the RootView, startPuzzle gives it a session, and exitPuzzle, closing the window
 * or losing activation saves a puzzle in which a piece was placed. A test waits for the ready
 * phase before it takes a piece from the tray.
 */
#include "app/app_keys.h"
#include "app/home_view.h"
#include "app/main_window.h"
#include "app/picture_grid.h"
#include "app/picture_tile.h"
#include "app/piece_count_sheet.h"
#include "app/root_view.h"
#include "engine/bot_settings.h"
#include "engine/puzzle_session.h"
#include "pictures/catalogue.h"
#include "pictures/custom_photos.h"
#include "pictures/feed_store.h"
#include "platform/build_config.h"
#include "platform/shared_instance.h"
#include "presentation/sound_player.h"
#include "presentation/updater_model.h"
#include "progress/progress_store.h"
#include "ui/sheet_host.h"

#include "fake_audio_backend.h"
#include "fakes.h"
#include "test_folders.h"

#include <QBuffer>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using namespace morrowick;
using namespace morrowick::test;

namespace {

using Phase = PuzzleSession::Phase;

// Encodes a plain 300 by 200 image in memory, so the tests need no picture file. The buffer must
// be open for writing before the save, or bytes would stay empty.
QByteArray pngBytes() {
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(QColor(90, 140, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The services a window uses, made here and installed as the shared ones, the way the game's root
// does it.
struct InstalledServices {
    // Members are built in the order they stand here and destroyed in reverse. folders comes first
    // because the stores take their settings and paths from it, and scheduler and audio come
    // before sound, which is built from both.
    TestFolders folders;
    FakeScheduler scheduler;
    ProgressStore progress{folders.defaults()};
    CustomPhotos photos{folders.defaults(), CustomPhotos::photosFolder(folders.support())};
    FeedStore feed{folders.defaults(), folders.support(), BuildConfig::feedUrl(), Clock::system()};
    // The unique_ptr handed to sound owns the backend; this plain pointer just gives tests a way
    // to reach it and must not be deleted.
    FakeAudioBackend *audio = new FakeAudioBackend;
    SoundPlayer sound{folders.defaults(), std::unique_ptr<AudioBackend>(audio), scheduler};
    BotSettings bot{folders.defaults()};

    InstalledServices() {
        // Past the first visit: no help sheet in the way.
        folders.defaults().setBool(AppKeys::helpSeen.key, true);
        SharedInstance<ProgressStore>::install(&progress);
        SharedInstance<CustomPhotos>::install(&photos);
        SharedInstance<FeedStore>::install(&feed);
        SharedInstance<SoundPlayer>::install(&sound);
        SharedInstance<BotSettings>::install(&bot);
    }
    // The body of a destructor runs before the members are destroyed, so the shared pointers are
    // cleared while the services still exist and are not left dangling.
    ~InstalledServices() {
        SharedInstance<ProgressStore>::install(nullptr);
        SharedInstance<CustomPhotos>::install(nullptr);
        SharedInstance<FeedStore>::install(nullptr);
        SharedInstance<SoundPlayer>::install(nullptr);
        SharedInstance<BotSettings>::install(nullptr);
    }
};

// RootView gets a function that makes the gallery, not a gallery. The start callback passed
// through it is how the count chosen in the gallery's sheet comes back to the root as a puzzle to
// open. The parent given to HomeView owns it.
std::unique_ptr<RootView> makeRoot() {
    return std::make_unique<RootView>(
        [](RootView::Start start, QWidget *parent) { return new HomeView(std::move(start), parent); });
}

} // namespace

class RootViewTest : public QObject {
    Q_OBJECT

private slots:
    void nextPuzzle_data();
    void nextPuzzle();
    void leavingSavesAndStopsTheClock();
    void aPuzzleIsOpenInOneWindowAtMost();
    void deactivationPausesAndSaves();
    void aTileOpensThePuzzle();
    void theMoveBetweenGalleryAndPuzzleIsAnimated();
    void theHelpMenuChecksForUpdatesAfterAbout();
};

// The list runs through the built-in pictures, then the own photos in the order they were added,
// and then starts over. Photos are not added until the test body runs, so the rows give them by
// name and the test turns each name into a picture.
void RootViewTest::nextPuzzle_data() {
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("daily");
    QTest::addColumn<QString>("expected");
    const QList<PuzzlePicture> &builtIn = builtInPictures();
    QTest::newRow("the next built-in") << builtIn[3].id << false << builtIn[4].id;
    QTest::newRow("after a daily: same count, not daily") << builtIn[0].id << true << builtIn[1].id;
    QTest::newRow("after the last own photo: the first built-in") << QStringLiteral("second photo") << false
                                                                   << builtIn.first().id;
    QTest::newRow("last built-in to the first own photo") << builtIn.last().id << false
                                                           << QStringLiteral("first photo");
    QTest::newRow("no longer in the list: the first built-in") << QStringLiteral("gone") << false
                                                               << builtIn.first().id;
}

void RootViewTest::nextPuzzle() {
    QFETCH(QString, current);
    QFETCH(bool, daily);
    QFETCH(QString, expected);
    InstalledServices services;
    const auto first = services.photos.add(pngBytes(), QStringLiteral("png"), QStringLiteral("first photo"));
    const auto second = services.photos.add(pngBytes(), QStringLiteral("png"), QStringLiteral("second photo"));
    QVERIFY(first && second);
    const PuzzlePicture firstPhoto = first.value_or(PuzzlePicture{});
    const PuzzlePicture secondPhoto = second.value_or(PuzzlePicture{});
    const auto named = [&](const QString &name) -> PuzzlePicture {
        if (name == u"first photo") return firstPhoto;
        if (name == u"second photo") return secondPhoto;
        for (const PuzzlePicture &picture : builtInPictures()) {
            if (picture.id == name) return picture;
        }
        // Any other name, such as gone, becomes a copy of the first photo under an id that was not
        // added, so the root cannot find it in the list.
        PuzzlePicture gone = firstPhoto;
        gone.id = QStringLiteral("photo-gone");
        return gone;
    };

    auto root = makeRoot();
    root->startPuzzle(named(current), 48, daily);
    // The identity is the picture's id, a bar and the count, with a d at the end for a daily
    // puzzle: 48 pieces end in |48, or in |48d when daily.
    QCOMPARE(root->identity(), named(current).id + QStringLiteral("|48") + (daily ? QStringLiteral("d") : QString()));
    root->nextPuzzle(root->session());
    PuzzleSession *next = root->session();
    QVERIFY(next);
    QCOMPARE(next->picture().id, named(expected).id);
    QCOMPARE(next->pieceTarget(), 48);
    QVERIFY(!next->isDaily());
    QVERIFY(!root->identity().endsWith(u'd'));
}

void RootViewTest::leavingSavesAndStopsTheClock() {
    InstalledServices services;
    const auto added = services.photos.add(pngBytes(), QStringLiteral("png"), {});
    QVERIFY(added);
    const PuzzlePicture photoValue = added.value_or(PuzzlePicture{});
    const PuzzlePicture *photo = &photoValue;
    auto root = makeRoot();
    root->resize(980, 760);
    root->show();
    // Leaving an untouched puzzle saves nothing and goes back to the gallery.
    root->startPuzzle(*photo, 12, false);
    // The tray is not ready when startPuzzle returns. qWaitFor keeps the event loop running
    // meanwhile, for up to 30 seconds.
    QVERIFY(QTest::qWaitFor([&] { return root->session()->phase() == Phase::ready; }, 30000));
    root->exitPuzzle();
    QVERIFY(!root->session());
    QVERIFY(root->home());
    QVERIFY(services.progress.snapshots().isEmpty());

    root->startPuzzle(*photo, 12, false);
    PuzzleSession *session = root->session();
    QVERIFY(QTest::qWaitFor([&] { return session->phase() == Phase::ready; }, 30000));
    session->place(session->tray().front(), PlacedBy::player);
    // Removes whatever placing the piece may have saved, so the snapshot found below can come from
    // exitPuzzle alone.
    services.progress.clearSnapshot(photo->id, 12);
    QPointer<PuzzleSession> watched(session);
    root->exitPuzzle();
    QVERIFY(services.progress.snapshots().contains(PuzzleKey{photo->id, 12}.storageKey()));
    const PuzzleSession *stillThere = watched.data();
    QVERIFY(stillThere == nullptr || !stillThere->isTimerRunning());
    // A deferred delete waits for the event loop, which does not run here by itself. Sending those
    // events now lets the QPointer show that the session is really destroyed and not just let go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!watched);
}

// Two windows, one puzzle: the second window brings the first to the front instead of opening a copy
// of its own, so a piece placed in it is never lost to the other copy's save.
void RootViewTest::aPuzzleIsOpenInOneWindowAtMost() {
    InstalledServices services;
    const auto added = services.photos.add(pngBytes(), QStringLiteral("png"), {});
    QVERIFY(added);
    const PuzzlePicture photo = added.value_or(PuzzlePicture{});
    auto first = makeRoot();
    auto second = makeRoot();
    for (RootView *root : {first.get(), second.get()}) {
        root->resize(980, 760);
        root->show();
    }
    QVERIFY(first->startPuzzle(photo, 12, false));
    PuzzleSession *session = first->session();
    QVERIFY(QTest::qWaitFor([&] { return session->phase() == Phase::ready; }, 30000));
    session->place(session->tray().front(), PlacedBy::player);

    // The refusal is told by the return value, and the second window stays in its gallery without
    // a session.
    QVERIFY(!second->startPuzzle(photo, 12, false));
    QVERIFY(!second->session());
    QVERIFY(second->home());
    // The lookup covers the open windows and goes by picture id and count together, which is why
    // 24 pieces of the same photo can open below.
    QCOMPARE(RootView::playing(photo.id, 12), first.get());
    // Another count of the same picture is another puzzle.
    QVERIFY(second->startPuzzle(photo, 24, false));
    QVERIFY(QTest::qWaitFor([&] { return second->session()->phase() == Phase::ready; }, 30000));
    second->session()->place(second->session()->tray().front(), PlacedBy::player);

    // Both windows close, each saving its own puzzle: nothing placed is lost.
    first->close();
    second->close();
    const SnapshotMap saved = services.progress.snapshots();
    // One piece was placed in each window, so one placed piece under each key shows that neither
    // save replaced the other.
    QCOMPARE(saved.value(PuzzleKey{photo.id, 12}.storageKey()).placed.size(), 1);
    QCOMPARE(saved.value(PuzzleKey{photo.id, 24}.storageKey()).placed.size(), 1);
    // Once closed there, it opens anywhere.
    QVERIFY(!RootView::playing(photo.id, 12));
    QVERIFY(second->startPuzzle(photo, 12, false));
}

void RootViewTest::deactivationPausesAndSaves() {
    InstalledServices services;
    const PuzzlePicture photoValue = services.photos.add(pngBytes(), QStringLiteral("png"), {}).value_or(PuzzlePicture{});
    const PuzzlePicture *photo = &photoValue;
    auto root = makeRoot();
    root->show();
    // The gallery only resumes the music; it first starts once the gallery's first frame is drawn,
    // even when the window came active before that.
    root->activationChanged(true);
    QTRY_VERIFY(services.sound.hasMusic());
    root->startPuzzle(*photo, 12, false);
    PuzzleSession *session = root->session();
    QVERIFY(QTest::qWaitFor([&] { return session->phase() == Phase::ready; }, 30000));
    session->place(session->tray().front(), PlacedBy::player);
    services.progress.clearSnapshot(photo->id, 12);

    // Called directly, so the test does not depend on which window the desktop makes active. The
    // snapshot was cleared just before, so the one found next was written by this call.
    root->activationChanged(false);
    QVERIFY(session->isPaused());
    QVERIFY(services.progress.snapshots().contains(PuzzleKey{photo->id, 12}.storageKey()));
    QVERIFY(services.sound.isMusicPlaying()); // the music keeps playing
    root->activationChanged(true);
    QVERIFY(!session->isPaused());
    QVERIFY(services.sound.isMusicPlaying());
}

void RootViewTest::aTileOpensThePuzzle() {
    InstalledServices services;
    auto root = makeRoot();
    root->resize(980, 760);
    root->show();
    auto *home = qobject_cast<HomeView *>(root->home());
    if (!home) QFAIL("no gallery");
    // Tile 2 is the third picture in the gallery, and the identity at the end has to name the
    // built-in picture at the same index.
    PictureTile *tile = home->grid()->tileAt(2);
    if (!tile) QFAIL("no tile");
    QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
    auto *sheet = qobject_cast<PieceCountSheet *>(home->sheets()->currentSheet());
    if (!sheet) QFAIL("no piece-count sheet");
    QTest::mouseClick(sheet->tiles().first(), Qt::LeftButton);
    QTest::mouseClick(sheet->startButton(), Qt::LeftButton);
    QVERIFY(root->session());
    QCOMPARE(root->identity(), builtInPictures()[2].id + QStringLiteral("|12"));
}

void RootViewTest::theMoveBetweenGalleryAndPuzzleIsAnimated() {
    InstalledServices services;
    auto root = makeRoot();
    root->resize(980, 760);
    root->show();
    QVERIFY(QTest::qWaitForWindowExposed(root.get()));
    root->startPuzzle(builtInPictures()[1], 12, false);
    // The move is drawn over the window, above the puzzle, for about a quarter of a second.
    QWidget *move = root->transition();
    // transition() gives the widget that draws the move, or null when none is running. Ask for it
    // again after the wait below instead of using move, which may be gone by then.
    QVERIFY(move);
    QVERIFY(move->isVisible());
    QCOMPARE(move->geometry(), root->rect());
    QVERIFY(QTest::qWaitFor([&] { return !root->transition(); }, 2000));
    // One puzzle after another is not animated.
    root->nextPuzzle(root->session());
    // Checked right after the call, with no event loop in between, so a move that had begun could
    // not have ended unseen.
    QVERIFY(!root->transition());
    // Back to the gallery is.
    root->exitPuzzle();
    QVERIFY(root->transition());
    QVERIFY(root->home());
    QVERIFY(QTest::qWaitFor([&] { return !root->transition(); }, 2000));
}

void RootViewTest::theHelpMenuChecksForUpdatesAfterAbout() {
    InstalledServices services;
    // The address is on this machine, and the test reads the menu without choosing the update
    // check.
    UpdaterModel updater(services.folders.defaults(), QUrl(QStringLiteral("https://127.0.0.1:9/update.json")),
                         QStringLiteral("1.0"));
    MainWindow window(updater);
    // The window's menus, as the bar shows them: the game's, then help with About and the update check.
    const QList<QAction *> bar = window.menuBar()->actions();
    QCOMPARE(bar.size(), 2);
    QMenu *help = bar.at(1)->menu();
    QVERIFY(help);
    QStringList texts;
    for (const QAction *action : help->actions()) texts << action->text();
    // The parentheses keep the commas inside the braces from being read as further arguments of
    // the macro.
    QCOMPARE(texts, (QStringList{QStringLiteral("About Morrowick"), QStringLiteral("Check for Updates…")}));
    // On macOS Qt uses this role to move the action into the application menu, so it matters as
    // well as the text.
    QCOMPARE(help->actions().at(0)->menuRole(), QAction::AboutRole);
}

QTEST_MAIN(RootViewTest)
#include "tst_root_view.moc"
