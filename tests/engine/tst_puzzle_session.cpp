/*
 * Drives puzzle sessions through loading, play, saving and finishing, and checks the state they
 * show as well as what they leave in the progress store. The pieces meet in one fixture: it owns
 * the folders, the store, a clock and scheduler moved by hand, a seeded random source and a
 * picture cache, and lends them to the sessions it makes. A session starts in the loading phase,
 * so a test can attach its spies first, then load it and wait for ready or failed. Loading waits
 * in real time on the event loop, while play time moves when the fake scheduler is advanced.
 * Several tests write a snapshot into the store before loading, which is how restoring and instant
 * finishes are reached without playing.
 */
#include "engine/puzzle_session.h"
#include "platform/split_mix64.h"
#include "fakes.h"
#include "feed_picture.h"
#include "loopback_http_server.h"
#include "pictures/custom_photos.h"
#include "pictures/day_key.h"
#include "test_folders.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <memory>
#include <numeric>

using namespace morrowick;
using namespace morrowick::test;

namespace {

using Phase = PuzzleSession::Phase;

// Noise compresses badly, so a small picture still makes a body long enough for several progress
// reports.
QByteArray pictureBytes(int width, int height, const char *format = "PNG") {
    // The fixed seed makes two calls with the same size and format give the same picture. RGB32
    // expects its top byte to be 0xFF, hence the OR on the random value.
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator noise(7);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.setPixel(x, y, noise.generate() | 0xFF000000U);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer writes straight into the byte array, so the array is complete when it is
    // returned, before the buffer is closed by its destructor.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Returns void because QVERIFY leaves with a bare return. A failed open marks the running test as
// failed but leaves just this helper, so the caller carries on to its next line.
void writeFile(const QString &path, const QByteArray &bytes) {
    // QFile creates the file but not its parent folders, and the support and cache paths used here
    // may not exist yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The category is what makes this an own photo; tests that want another kind replace it
// afterwards. The path is not checked, so it may point to a file that is missing on purpose.
PuzzlePicture ownPhoto(const QString &id, const QString &file) {
    PuzzlePicture picture;
    picture.id = id;
    picture.title = QStringLiteral("Photo");
    picture.category = CustomPhotos::category();
    picture.fileURL = file;
    return picture;
}

// Piece numbers run from 0 to n - 1 in rising order. Tests compare a sorted tray with this list to
// prove that no piece is lost or doubled, or shuffle it to work out an expected tray.
std::vector<int> allPieces(int n) {
    std::vector<int> pieces(static_cast<std::size_t>(n));
    std::iota(pieces.begin(), pieces.end(), 0);
    return pieces;
}

// Folders, settings, a store, fake time and a seeded random source for one test.
struct Fixture {
    // Declaration order matters: the store is built from the folders and the clock, and the cache
    // from the folders, so those have to come first. They are also destroyed last, after the
    // members that refer to them.
    TestFolders folders;
    FakeScheduler scheduler;
    FakeClock clock;
    // One random stream serves every session made from this fixture, so what a session draws
    // depends on what was drawn before it. The fixed seed keeps a whole test repeatable.
    SplitMix64 random{2024};
    ProgressStore store{folders.defaults(), clock};

    PictureCache cache{folders.cache() + QStringLiteral("/feed")};

    // The result holds raw pointers to members and lambdas that capture this, so the fixture must
    // outlive the sessions that use it. Tests get that by declaring the fixture before their
    // sessions. No builder is set here; tests that need their own put it in the returned copy.
    PuzzleSessionServices services() {
        PuzzleSessionServices services;
        services.fetchFullPicture = [this](const RemotePicture &remote, QObject *context,
                                           PictureCache::DoneCallback done, PictureCache::ProgressCallback progress) {
            cache.fullFile(remote, context, std::move(done), std::move(progress));
        };
        // This lookup lets a session find a picture that is already on disk and skip the download.
        // It asks the same cache that the fetch above fills.
        services.cachedFullPicture = [this](const RemotePicture &remote) { return cache.cachedFullFile(remote); };
        services.defaults = &folders.defaults();
        services.scheduler = &scheduler;
        services.clock = &clock;
        services.random = [this] { return random.next(); };
        return services;
    }

    // The session is returned before it is loaded, which leaves room to connect spies or set the
    // table aspect first. The pieces argument is the requested count; the real cut may differ.
    std::unique_ptr<PuzzleSession> session(const PuzzlePicture &picture, int pieces, bool daily = false) {
        return std::make_unique<PuzzleSession>(picture, pieces, daily, store, services());
    }

    // A landscape own photo (3:2) in the support folder.
    QString photoFile(const QString &name = QStringLiteral("photo.png"), QSize size = {300, 200}) {
        // A second call with the same name overwrites the file, so tests that need a second
        // picture or another shape pass their own name.
        const QString path = folders.support() + QStringLiteral("/Photos/") + name;
        writeFile(path, pictureBytes(size.width(), size.height()));
        return path;
    }

    // Loads and waits for the phase to leave loading.
    static bool settle(PuzzleSession &session) {
        // Waiting runs the event loop, which lets results from worker threads and the network
        // arrive. True means that loading ended, whether as ready or as failed, so callers still
        // check the phase; false means that 30 seconds passed.
        session.load();
        return QTest::qWaitFor([&] { return session.phase() != Phase::loading; }, 30000);
    }

    // Gives null when loading fails or takes too long, so the caller must check the pointer before
    // using it. The session returned can already be complete if its snapshot had every piece
    // placed.
    std::unique_ptr<PuzzleSession> ready(const PuzzlePicture &picture, int pieces, bool daily = false) {
        auto made = session(picture, pieces, daily);
        if (!settle(*made) || made->phase() != Phase::ready) return nullptr;
        return made;
    }

    // Looks the snapshot up under the session's own storage key and returns a copy, so later saves
    // do not alter a value that a test has kept. Empty means that the store holds nothing for this
    // puzzle.
    [[nodiscard]] std::optional<SessionSnapshot> saved(const PuzzleSession &session) const {
        const auto it = store.snapshots().constFind(session.key().storageKey());
        if (it == store.snapshots().constEnd()) return std::nullopt;
        return *it;
    }

    // Puts a snapshot in the store with every piece of a rows x cols cut placed.
    void saveFinished(const QString &pictureId, int target, int n, double elapsed, int hints, bool assisted = false) {
        // The target is the requested count and goes into the key, while n is the real number of
        // pieces in the cut. They can differ, as with 96 requested and 100 cut. The tray stays
        // empty, so the snapshot fits the cut only if n matches it exactly.
        SessionSnapshot snapshot;
        for (int p = 0; p < n; ++p) snapshot.placed.append(p);
        snapshot.elapsed = elapsed;
        snapshot.hints = hints;
        snapshot.assisted = assisted;
        store.saveSnapshot(snapshot, pictureId, target);
    }
};

} // namespace

// Qt Test runs the private slots as separate tests. Each test body creates its own fixture, so
// nothing saved in one is seen by another.
class PuzzleSessionTest : public QObject {
    Q_OBJECT

private slots:
    // Loading and building.
    void ownPhotoLoadsAndPublishesAConsistentPuzzle();
    // Qt Test finds a data function by its name: the test's name plus _data. It runs first, and
    // the test then runs once for each row it adds.
    void picturesThatCannotBeOpenedFail_data();
    void picturesThatCannotBeOpenedFail();
    void cachedFeedPictureLoadsWithoutDownload();
    void feedPictureDownloadsWithProgress();
    void failedDownloadThenRetry();
    void loadRunsOnceAndOnlyWhileLoading();
    void sessionGoneBeforeItsBuildEndsIsNotTouched();
    void aOneThreadBuildPoolStillFinishes();
    void clockTicks();

    // Play rules.
    void placingTwiceAndTheLastPiece();
    void botPlacementMarksAssisted();
    void turningAndRotationSwitch();
    void tableSwitchAndBringAll();
    void snappingTheLastGroupFinishes();
    void hintsAreCountedOnce();
    void arrangementsSave();
    void startOverAndRetryOnlyWhenTheyApply();

    // Saving, restoring and finishing.
    void saveRestoreRoundTrip();
    void nothingToSaveWritesNothing();
    void damagedSnapshotsStartANewGame_data();
    void damagedSnapshotsStartANewGame();
    void restoredTurnsAndOptions();
    void mismatchedGroupsAreReLaid();
    void fullyPlacedSnapshotFinishesAtOnce();
    void stars_data();
    void stars();
    void assistedFinishRecordsNothing();
    void dailyFinishes();
    void realPieceCountAndRequestedCount();
    void twoNewGamesStartAlike();
};

// The check runs inside the signal handlers, so it sees the session at the very moment of
// announcing. It would catch a signal sent after the grid changed but before images, colours,
// turns or tray caught up.
void PuzzleSessionTest::ownPhotoLoadsAndPublishesAConsistentPuzzle() {
    Fixture f;
    auto session = f.session(ownPhoto(QStringLiteral("photo-a"), f.photoFile()), 24);
    QCOMPARE(session->phase(), Phase::loading);
    QCOMPARE(session->placedFraction(), 0.0); // the 2 x 2 placeholder, nothing placed
    int checks = 0;
    // Whatever announces first, the whole puzzle is already there.
    const auto consistent = [&] {
        // A failed comparison leaves just the lambda, not the test. The counter proves further
        // down that the handlers ran at all; without it, signals that were never sent would pass
        // unnoticed.
        ++checks;
        const int n = session->grid().pieceCount();
        QCOMPARE(session->pieceImages().size(), n);
        QCOMPARE(int(session->colours().size()), n);
        QCOMPARE(int(session->turns().size()), n);
        // A piece is either in the tray or placed, so the two sizes must add up to the cut: 24 and
        // 0 for this new game.
        QCOMPARE(int(session->tray().size() + session->placed().size()), n);
    };
    connect(session.get(), &PuzzleSession::puzzleChanged, this, consistent);
    connect(session.get(), &PuzzleSession::trayChanged, this, consistent);
    // The spy is attached before loading so that it sees the whole path. One change means that the
    // session goes straight from loading to ready.
    QSignalSpy phases(session.get(), &PuzzleSession::phaseChanged);
    QVERIFY(Fixture::settle(*session));
    QCOMPARE(session->phase(), Phase::ready);
    QCOMPARE(phases.count(), 1);
    // The two signals together fired twice while loading, so the puzzle is published once and not
    // step by step.
    QCOMPARE(checks, 2);
    QCOMPARE(session->grid().rows, 4);
    QCOMPARE(session->grid().cols, 6);
    QCOMPARE(session->cell(), 366);
    // The board is cut into square cells, so its size is columns by rows times the cell: 2196 x
    // 1464 here, much larger than the 300 x 200 photo.
    QCOMPARE(session->boardImage().size(), QSize(6 * 366, 4 * 366));
    QVERIFY(session->isTimerRunning());
    QVERIFY(!session->downloadProgress());
    QCOMPARE(session->placedFraction(), 0.0);
}

void PuzzleSessionTest::aOneThreadBuildPoolStillFinishes() {
    // A machine with one core gives the build one thread: the pieces are drawn on it without the
    // build waiting for a thread it holds itself.
    Fixture f;
    // The builder is declared before the session because the services hold just a pointer to it,
    // and so it is destroyed after the session.
    PuzzleBuilder single(1);
    PuzzleSessionServices services = f.services();
    services.builder = &single;
    PuzzleSession session(ownPhoto(QStringLiteral("photo-one"), f.photoFile()), 24, false, f.store, services);
    QVERIFY(Fixture::settle(session));
    QCOMPARE(session.phase(), Phase::ready);
    QCOMPARE(session.pieceImages().size(), 24);
    // The count alone would not show a piece that was never drawn, because its place in the list
    // could hold a null image.
    QVERIFY(std::none_of(session.pieceImages().begin(), session.pieceImages().end(),
                         [](const QImage &image) { return image.isNull(); }));
}

// The kind chooses how the test body spoils its picture. The "missing" row matches no branch
// there, because the picture it starts from already points to a file that does not exist.
void PuzzleSessionTest::picturesThatCannotBeOpenedFail_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("own photo whose file is gone") << QStringLiteral("missing");
    QTest::newRow("own photo that is no picture") << QStringLiteral("garbage");
    QTest::newRow("built-in picture without its file") << QStringLiteral("built-in");
}

void PuzzleSessionTest::picturesThatCannotBeOpenedFail() {
    QFETCH(QString, kind);
    Fixture f;
    PuzzlePicture picture = ownPhoto(QStringLiteral("photo-x"), f.folders.path(QStringLiteral("gone.png")));
    // Writing to the same path makes the file exist, so this row fails at decoding rather than at
    // opening.
    if (kind == u"garbage") writeFile(*picture.fileURL, "<html>no</html>");
    if (kind == u"built-in") {
        // Without a file path and outside the own photo category, the picture has to be found by
        // its id, and there is none for this one.
        picture.fileURL.reset();
        picture.category = {QStringLiteral("realm"), QStringLiteral("Realms")};
        picture.id = QStringLiteral("realm_99");
    }
    auto session = f.session(picture, 24);
    QVERIFY(Fixture::settle(*session));
    QCOMPARE(session->phase(), Phase::failed);
    // The three causes give the same text, so the reason does not tell a missing file from an
    // unreadable one.
    QCOMPARE(session->failureReason(), QStringLiteral("This picture could not be opened."));
    // Nothing of the puzzle changed, nothing was read or written.
    QVERIFY(session->grid() == JigsawGrid::placeholder());
    QVERIFY(session->tray().empty());
    QVERIFY(session->pieceImages().isEmpty());
    QVERIFY(!session->isTimerRunning());
    QVERIFY(f.store.snapshots().isEmpty());
}

void PuzzleSessionTest::cachedFeedPictureLoadsWithoutDownload() {
    Fixture f;
    LoopbackHttpServer server;
    // Already in the session's own cache.
    writeFile(f.cache.root() + QStringLiteral("/full/item1.jpg"), pictureBytes(300, 200, "JPEG"));
    // The server has no route for this picture; its address is given just so that a request would
    // be counted. The file was put under the full folder with the picture's id as its name, which
    // is where the cache looks.
    auto session = f.session(feedPicture(QStringLiteral("item1"), server.url(QStringLiteral("/item1.jpg"))), 24);
    QSignalSpy progress(session.get(), &PuzzleSession::downloadProgressChanged);
    QVERIFY(Fixture::settle(*session));
    QCOMPARE(session->phase(), Phase::ready);
    QCOMPARE(progress.count(), 0);
    QCOMPARE(server.requestCount(QStringLiteral("/item1.jpg")), 0);
}

void PuzzleSessionTest::feedPictureDownloadsWithProgress() {
    Fixture f;
    LoopbackHttpServer server;
    // The body is PNG although the name ends in .jpg, and the session still has to reach ready
    // with it.
    HttpResponse response = HttpResponse::ok(pictureBytes(240, 160));
    // The noise holds 240 x 160 x 3 = 115200 bytes of colour, so chunks of 16384 make about eight
    // parts. The short delay between them gives the client time to report progress several times.
    response.chunkSize = 16384;
    response.chunkDelayMs = 2;
    server.route(QStringLiteral("/item2.jpg"), response);
    auto session = f.session(feedPicture(QStringLiteral("item2"), server.url(QStringLiteral("/item2.jpg"))), 24);
    QList<std::optional<double>> seen;
    // The handler reads the value through the session at the time of the signal, so the list keeps
    // what a view would have shown at each step.
    connect(session.get(), &PuzzleSession::downloadProgressChanged, this,
            [&] { seen.append(session->downloadProgress()); });
    QVERIFY(Fixture::settle(*session));
    QCOMPARE(session->phase(), Phase::ready);
    // 0 first, rising fractions, 1 once the file is in place, then none.
    QVERIFY(seen.size() >= 4);
    QCOMPARE(seen.first(), std::optional<double>(0.0));
    QCOMPARE(seen.last(), std::optional<double>());
    QCOMPARE(seen[seen.size() - 2], std::optional<double>(1.0));
    // The loop stops before the last entry because that one is empty and must not be dereferenced.
    // With four entries it compares the second with the first and the third with the second.
    for (qsizetype i = 1; i + 1 < seen.size(); ++i) QVERIFY(*seen[i] >= *seen[i - 1]);
    QVERIFY(QFileInfo::exists(f.cache.root() + QStringLiteral("/full/item2.jpg")));

    // Once downloaded, the session's own cache serves it: no request, no progress.
    auto again = f.session(feedPicture(QStringLiteral("item2"), server.url(QStringLiteral("/item2.jpg"))), 48);
    // Asking for 48 pieces instead of 24 makes this a different puzzle on the same picture, which
    // shows that the cached file depends on the picture and not on the piece count.
    QVERIFY(Fixture::settle(*again));
    QCOMPARE(again->phase(), Phase::ready);
    QVERIFY(!again->downloadProgress());
    QCOMPARE(server.requestCount(QStringLiteral("/item2.jpg")), 1);
}

void PuzzleSessionTest::failedDownloadThenRetry() {
    Fixture f;
    LoopbackHttpServer server;
    // The first request gets a 503 and the second the picture, so the outcome depends on how many
    // requests the session makes.
    server.routeSequence(QStringLiteral("/item3.jpg"),
                         {HttpResponse::withStatus(503), HttpResponse::ok(pictureBytes(300, 200, "JPEG"))});
    auto session = f.session(feedPicture(QStringLiteral("item3"), server.url(QStringLiteral("/item3.jpg"))), 24);
    QVERIFY(Fixture::settle(*session));
    QCOMPARE(session->phase(), Phase::failed);
    QCOMPARE(session->failureReason(),
             QStringLiteral("The picture could not be downloaded. Check your connection and try again."));
    QVERIFY(!session->downloadProgress());

    // Retry leaves the failed phase at once and starts the load itself. That is why the wait below
    // does not go through the helper, which would call load again.
    session->retry();
    QCOMPARE(session->phase(), Phase::loading);
    // The reason stays until it is set again.
    QVERIFY(session->failureReason());
    QVERIFY(QTest::qWaitFor([&] { return session->phase() != Phase::loading; }, 30000));
    QCOMPARE(session->phase(), Phase::ready);
    // One request for the failed load and one for the retry: the session did not try again on its
    // own after the 503.
    QCOMPARE(server.requestCount(QStringLiteral("/item3.jpg")), 2);
}

void PuzzleSessionTest::loadRunsOnceAndOnlyWhileLoading() {
    Fixture f;
    LoopbackHttpServer server;
    HttpResponse slow = HttpResponse::ok(pictureBytes(300, 200, "JPEG"));
    // The delay keeps the first download under way while the second load is called, so a session
    // that did not guard against it would send a second request.
    slow.delayMs = 200;
    server.route(QStringLiteral("/item4.jpg"), slow);
    auto session = f.session(feedPicture(QStringLiteral("item4"), server.url(QStringLiteral("/item4.jpg"))), 24);
    session->load();
    session->load(); // while the first is downloading
    QVERIFY(QTest::qWaitFor([&] { return session->phase() != Phase::loading; }, 30000));
    QCOMPARE(session->phase(), Phase::ready);
    QCOMPARE(server.requestCount(QStringLiteral("/item4.jpg")), 1);

    // A copy is kept because the session's own tray would change if load or retry built the puzzle
    // again.
    const std::vector<int> tray = session->tray();
    QSignalSpy phases(session.get(), &PuzzleSession::phaseChanged);
    session->load();
    session->retry();
    // Lets queued work run before counting, so that a reload started by mistake would have a
    // chance to show itself.
    QCoreApplication::processEvents();
    QCOMPARE(phases.count(), 0);
    QCOMPARE(session->tray(), tray);
}

void PuzzleSessionTest::sessionGoneBeforeItsBuildEndsIsNotTouched() {
    // Leaving a large puzzle while it loads stops its build, which lets its images go, and the result
    // that never comes touches nothing.
    Fixture f;
    PuzzleBuilder builder;
    PuzzleSessionServices services = f.services();
    services.builder = &builder;
    // The builder lives outside the session, so it can be asked about the build after the session
    // has gone. The count of 1000 makes the build long enough to be still running when the session
    // is destroyed.
    auto session = std::make_unique<PuzzleSession>(ownPhoto(QStringLiteral("photo-g"), f.photoFile()), 1000, false,
                                                   f.store, services);
    session->load();
    session.reset();
    // After this the counter can be read: the one build was stopped, not finished. The events
    // processed next would deliver a late result if there were one.
    builder.stopAll();
    QCOMPARE(builder.stoppedBuilds(), 1);
    QCoreApplication::processEvents();
    QVERIFY(f.store.snapshots().isEmpty());
}

void PuzzleSessionTest::clockTicks() {
    Fixture f;
    auto session = f.ready(ownPhoto(QStringLiteral("photo-c"), f.photoFile()), 24);
    QVERIFY(session);
    // The clock counts in beats of half a second.
    f.scheduler.advance(500);
    QCOMPARE(session->elapsed(), 0.5);
    // This brings the total to 1999 ms, which is past the beats at 1000 and 1500 but one short of
    // the beat at 2000. Time between beats is not counted, so the result is 1.5 and not 1.999.
    f.scheduler.advance(1499);
    QCOMPARE(session->elapsed(), 1.5);
    // A minute with the window inactive adds nothing.
    session->setPaused(true);
    f.scheduler.advance(60000);
    QCOMPARE(session->elapsed(), 1.5);
    session->setPaused(false);
    f.scheduler.advance(500);
    QCOMPARE(session->elapsed(), 2.0);
    // Starting over restarts the clock without doubling the beat.
    session->startOver();
    QCOMPARE(session->elapsed(), 0.0);
    // A second beat left running beside the first would give 1.0 here.
    f.scheduler.advance(500);
    QCOMPARE(session->elapsed(), 0.5);
    // A finished puzzle stops its clock.
    for (const int piece : std::vector<int>(session->tray())) session->place(piece, PlacedBy::player);
    QVERIFY(session->isComplete());
    QVERIFY(!session->isTimerRunning());
    f.scheduler.advance(5000);
    QCOMPARE(session->elapsed(), 0.5);
    // Stopped for good: nothing counts any more.
    auto other = f.ready(ownPhoto(QStringLiteral("photo-c2"), f.photoFile(QStringLiteral("c2.png"))), 24);
    QVERIFY(other);
    other->stopTimer();
    f.scheduler.advance(5000);
    QCOMPARE(other->elapsed(), 0.0);
}

// Placing removes the piece from the session's tray, so the test works from a copy taken at the
// start. Otherwise tray[0] would name another piece on the second call.
void PuzzleSessionTest::placingTwiceAndTheLastPiece() {
    Fixture f;
    auto session = f.ready(ownPhoto(QStringLiteral("photo-p"), f.photoFile()), 24);
    QVERIFY(session);
    const std::vector<int> tray = session->tray();
    session->place(tray[0], PlacedBy::player);
    QVERIFY(session->placed().count(tray[0]));
    QCOMPARE(session->tray().size(), tray.size() - 1);
    // The first placement is saved at once, without a call to save.
    QVERIFY(f.saved(*session));
    QSignalSpy placedSpy(session.get(), &PuzzleSession::placedChanged);
    session->place(tray[0], PlacedBy::player);
    QCOMPARE(placedSpy.count(), 0);
    QCOMPARE(session->tray().size(), tray.size() - 1);

    // Starts after the piece already placed and stops before the last one. With 24 pieces it
    // places 22, which leaves 23 placed and one in the tray.
    for (std::size_t i = 1; i + 1 < tray.size(); ++i) session->place(tray[i], PlacedBy::player);
    QCOMPARE(f.saved(*session)->placed.size(), qsizetype(tray.size() - 1));
    QSignalSpy completion(session.get(), &PuzzleSession::completionChanged);
    session->place(tray.back(), PlacedBy::player);
    QVERIFY(session->isComplete());
    QCOMPARE(completion.count(), 1);
    QCOMPARE(session->placedFraction(), 1.0);
    // The finish removes the snapshot and nothing writes it again.
    QVERIFY(!f.saved(*session));
    session->save();
    QVERIFY(!f.saved(*session));
}

// Assistance sticks: one piece placed by the bot marks the whole game, and later moves by the
// player do not clear it. The flag is also saved, so reloading cannot wipe it.
void PuzzleSessionTest::botPlacementMarksAssisted() {
    Fixture f;
    auto session = f.ready(ownPhoto(QStringLiteral("photo-b"), f.photoFile()), 24);
    QVERIFY(session);
    session->place(session->tray()[0], PlacedBy::bot);
    QVERIFY(session->assisted());
    session->place(session->tray()[0], PlacedBy::player);
    QVERIFY(session->assisted());
    QCOMPARE(f.saved(*session)->assisted, std::optional<bool>(true));
}

void PuzzleSessionTest::turningAndRotationSwitch() {
    Fixture f;
    auto session = f.ready(ownPhoto(QStringLiteral("photo-t"), f.photoFile()), 24);
    QVERIFY(session);
    const int piece = session->tray()[0];
    // With turning off every piece is upright and nothing turns.
    session->turnPiece(piece);
    QVERIFY(session->isUpright(piece));
    QCOMPARE(session->turns()[std::size_t(piece)], 0);

    session->setRotation(true);
    QCOMPARE(f.folders.defaults().boolValue(QStringLiteral("play.rotate")), std::optional<bool>(true));
    // The copy is the reference for the second switch below, which would scramble again if it were
    // not ignored when turning is already on.
    const std::vector<int> scrambled = session->turns();
    QVERIFY(std::any_of(scrambled.begin(), scrambled.end(), [](int t) { return t != 0; }));
    session->setRotation(true); // on twice scrambles once
    QCOMPARE(session->turns(), scrambled);

    const int start = session->turns()[std::size_t(piece)];
    for (int i = 0; i < 4; ++i) session->turnPiece(piece);
    // In memory the count goes on rising instead of wrapping at 4, and uprightness goes by the
    // remainder. A piece that starts at 0 reaches 4 and is upright again; one that starts at 3
    // reaches 7 and is not.
    QCOMPARE(session->turns()[std::size_t(piece)], start + 4);
    QCOMPARE(session->isUpright(piece), start == 0);
    // A number outside the cut counts as upright instead of reading past the list.
    QVERIFY(session->isUpright(-1));
    QVERIFY(session->isUpright(100000));

    session->setRotation(false);
    QCOMPARE(session->turns(), std::vector<int>(scrambled.size(), 0));

    // A piece in a joined group does not turn; a lone table piece does.
    session->setTableMode(true);
    // This points into the session's own table, so its offset is read as an argument to the move
    // and the pointer is not used after the table has changed.
    const PuzzleTable::Group *first = session->table().groupContaining(0);
    QVERIFY(first);
    const int lone = session->table().groupContaining(1)->id;
    // An offset is the distance from a piece's place in the solved picture. Giving piece 1 the
    // offset of piece 0 therefore sets them next to each other as in the solution, and they join.
    const PuzzleTable::SettleResult joined = session->moveGroup(lone, PlacedBy::player, first->offset.x, first->offset.y);
    QCOMPARE(joined.kind, PuzzleTable::SettleResult::Kind::joined);
    session->setRotation(true);
    QCOMPARE(session->turns()[0], 0); // joined pieces are set upright
    session->turnPiece(0);
    QCOMPARE(session->turns()[0], 0);
    const int loner = session->tray().back();
    // Makes sure that the chosen piece is not one of the two just joined, since those would not
    // turn.
    QVERIFY(session->table().groupContaining(loner)->pieces.size() == 1);
    const int before = session->turns()[std::size_t(loner)];
    session->turnPiece(loner);
    QCOMPARE(session->turns()[std::size_t(loner)], before + 1);
    // Turns are saved reduced to 0 ... 3.
    for (int i = 0; i < 4; ++i) session->turnPiece(loner);
    // Five turns were made, so a piece that started at 2 stands at 7 in memory and is saved as 3.
    // No piece has been placed here; the joined group is enough for the game to be saved.
    QCOMPARE(f.saved(*session)->turns->at(loner), (before + 5) % 4);
}

void PuzzleSessionTest::tableSwitchAndBringAll() {
    Fixture f;
    auto session = f.ready(ownPhoto(QStringLiteral("photo-s"), f.photoFile()), 24);
    QVERIFY(session);
    session->setTableAspect(1.6);
    session->setTableMode(true);
    QCOMPARE(f.folders.defaults().boolValue(QStringLiteral("play.table")), std::optional<bool>(true));
    // A copy, because the session's table is emptied and laid out again below.
    const PuzzleTable first = session->table();
    QCOMPARE(first.groups.size(), session->tray().size());
    session->setTableMode(false);
    QVERIFY(session->table().groups.empty());
    // Switching the table off drops the groups but keeps the inset.
    QCOMPARE(session->table().inset, first.inset);
    session->setTableMode(true);
    // A fresh random layout, not the old one back.
    QVERIFY(!(session->table() == first));

    session->bringAllToBoard();
    const PuzzleTable tidy = session->table();
    session->bringAllToBoard();
    // Tidying a table that is already tidy changes nothing, so this layout does not depend on the
    // random source.
    QVERIFY(session->table() == tidy);
    // Switching to what it already is only stores the default.
    f.folders.defaults().setBool(QStringLiteral("play.table"), false);
    // The stored default was set to false behind the session's back, so its return to true proves
    // that the switch writes it even when the mode is already on. The layout is left alone.
    session->setTableMode(true);
    QCOMPARE(f.folders.defaults().boolValue(QStringLiteral("play.table")), std::optional<bool>(true));
    QVERIFY(session->table() == tidy);
}

void PuzzleSessionTest::snappingTheLastGroupFinishes() {
    Fixture f;
    auto session = f.ready(ownPhoto(QStringLiteral("photo-l"), f.photoFile()), 24);
    QVERIFY(session);
    session->setTableMode(true);
    // Holds back the last tray piece and places the others directly, so that one group is left on
    // the table to finish the puzzle by a move.
    std::vector<int> tray = session->tray();
    const int last = tray.back();
    tray.pop_back();
    for (const int piece : tray) session->place(piece, PlacedBy::player);
    QVERIFY(f.saved(*session));
    const int id = session->table().groupContaining(last)->id;
    // An unknown group number is answered as a plain move and has no effect.
    QCOMPARE(session->moveGroup(12345, PlacedBy::player, 0, 0).kind, PuzzleTable::SettleResult::Kind::moved);
    const PuzzleTable before = session->table();
    // A position that is not a number is dropped. Had it been stored, the comparison below would
    // fail, as NaN does not equal even itself.
    QCOMPARE(session->moveGroup(id, PlacedBy::player, qQNaN(), 0).kind, PuzzleTable::SettleResult::Kind::moved);
    QVERIFY(session->table() == before);
    // Close to offset 0, 0 the group snaps to the board. Since it was the last one, the same move
    // finishes the puzzle, and the bot's part in it marks the game as assisted.
    const PuzzleTable::SettleResult result = session->moveGroup(id, PlacedBy::bot, 0.1, -0.1);
    QCOMPARE(result.kind, PuzzleTable::SettleResult::Kind::snapped);
    QCOMPARE(result.snapped, std::vector<int>{last});
    QVERIFY(session->isComplete());
    QVERIFY(session->assisted());
    QVERIFY(!f.saved(*session));
    // The group left the table when it snapped, so its old number now counts as unknown.
    QCOMPARE(session->moveGroup(id, PlacedBy::player, 0, 0).kind, PuzzleTable::SettleResult::Kind::moved);
}

void PuzzleSessionTest::hintsAreCountedOnce() {
    Fixture f;
    auto session = f.ready(ownPhoto(QStringLiteral("photo-h"), f.photoFile()), 24);
    QVERIFY(session);
    session->requestHint();
    const std::optional<int> hint = session->hintPiece();
    QVERIFY(hint);
    QVERIFY(std::count(session->tray().begin(), session->tray().end(), *hint));
    // While a hint is still showing, asking again gives the same piece and is not counted.
    session->requestHint();
    QCOMPARE(session->hints(), 1);
    QCOMPARE(session->hintPiece(), hint);
    // Placing the hinted piece clears the hint; the next one counts again.
    session->place(*hint, PlacedBy::player);
    QVERIFY(!session->hintPiece());
    session->requestHint();
    // The session has counted two hints, but the snapshot still holds the one known when the piece
    // was placed: asking for a hint does not save by itself.
    QCOMPARE(session->hints(), 2);
    // Hints go with the next save.
    QCOMPARE(f.saved(*session)->hints, 1);
    session->place(*session->hintPiece(), PlacedBy::player);
    QCOMPARE(f.saved(*session)->hints, 2);
    // Nothing to hint at.
    for (const int piece : std::vector<int>(session->tray())) session->place(piece, PlacedBy::player);
    session->requestHint();
    QCOMPARE(session->hints(), 2);
}

void PuzzleSessionTest::arrangementsSave() {
    Fixture f;
    auto session = f.ready(ownPhoto(QStringLiteral("photo-r"), f.photoFile()), 24);
    QVERIFY(session);
    // With nothing placed an arrangement would not be written at all, so one piece goes first.
    session->place(session->tray()[0], PlacedBy::player);
    const int rows = session->grid().rows;
    const int cols = session->grid().cols;
    session->arrangeTray(TrayTools::Arrangement::edgesFirst);
    const std::vector<int> &tray = session->tray();
    // Compares just the kinds of the pieces, so the order within one kind is left open.
    QVERIFY(std::is_sorted(tray.begin(), tray.end(), [&](int a, int b) {
        return pieceKind(a, rows, cols) < pieceKind(b, rows, cols);
    }));
    QCOMPARE(f.saved(*session)->tray, QList<int>(tray.begin(), tray.end()));
    session->arrangeTray(TrayTools::Arrangement::mixed);
    QCOMPARE(f.saved(*session)->tray, QList<int>(session->tray().begin(), session->tray().end()));
    session->arrangeTray(TrayTools::Arrangement::colour);
    QCOMPARE(f.saved(*session)->tray, QList<int>(session->tray().begin(), session->tray().end()));
}

void PuzzleSessionTest::startOverAndRetryOnlyWhenTheyApply() {
    Fixture f;
    auto failed = f.session(ownPhoto(QStringLiteral("photo-f"), f.folders.path(QStringLiteral("none.png"))), 24);
    QVERIFY(Fixture::settle(*failed));
    // A failed session has no puzzle to start over, so the call must not fill the tray or start
    // the clock.
    failed->startOver();
    QVERIFY(failed->tray().empty());
    QVERIFY(!failed->isTimerRunning());

    auto session = f.ready(ownPhoto(QStringLiteral("photo-o"), f.photoFile()), 24);
    QVERIFY(session);
    session->setTableMode(true);
    const std::vector<int> firstTray = session->tray();
    const PuzzleTable firstTable = session->table();
    // Placing by the bot gives the new game an assisted flag to clear, besides the finished state.
    for (const int piece : firstTray) session->place(piece, PlacedBy::bot);
    QVERIFY(session->isComplete());
    f.scheduler.advance(2000);

    session->startOver();
    QVERIFY(!session->isComplete());
    QVERIFY(!session->assisted());
    QVERIFY(session->placed().empty());
    QCOMPARE(session->elapsed(), 0.0);
    std::vector<int> sorted = session->tray();
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(sorted, allPieces(24));
    // A new game on the same session is shuffled afresh. This differs from opening the picture
    // anew, which gives the same tray each time.
    QVERIFY(session->tray() != firstTray);
    // The table mode survives starting over, and the 24 pieces lie there as single groups again.
    QCOMPARE(session->table().groups.size(), std::size_t(24));
    QVERIFY(!(session->table() == firstTable));
    QVERIFY(!f.saved(*session)); // saved by the first change only
    QVERIFY(session->isTimerRunning());
    f.scheduler.advance(500);
    QCOMPARE(session->elapsed(), 0.5);
}

void PuzzleSessionTest::saveRestoreRoundTrip() {
    Fixture f;
    const PuzzlePicture picture = ownPhoto(QStringLiteral("photo-round"), f.photoFile());
    auto first = f.ready(picture, 24);
    QVERIFY(first);
    first->setRotation(true);
    first->setTableMode(true);
    first->bringAllToBoard();
    const std::vector<int> tray = first->tray();
    int upright = -1;
    // Keeps the last upright piece of the tray. If the scramble left none, the first tray piece is
    // turned until it is upright, which takes at most three turns.
    for (const int piece : tray) {
        if (first->isUpright(piece)) upright = piece;
    }
    if (upright < 0) {
        upright = tray[0];
        while (!first->isUpright(upright)) first->turnPiece(upright);
    }
    first->place(upright, PlacedBy::player);
    first->requestHint();
    first->setMistakes(3);
    f.scheduler.advance(10000);
    // The turn causes a save, and that save carries the hint, the mistakes and the ten seconds,
    // which came after the placement had been saved.
    first->turnPiece(first->tray()[0]);
    const SessionSnapshot saved = *f.saved(*first);
    QCOMPARE(saved.elapsed, 10.0);
    QCOMPARE(saved.hints, 1);
    QCOMPARE(saved.mistakes, 3);
    QVERIFY(saved.groups && saved.tableInset);
    QVERIFY(std::is_sorted(saved.placed.begin(), saved.placed.end()));

    // The second session reads the same key from the same store, so it picks up where the first
    // stands although the first is still alive.
    auto second = f.ready(picture, 24);
    QVERIFY(second);
    QCOMPARE(second->placed(), first->placed());
    QCOMPARE(second->tray(), first->tray());
    QCOMPARE(second->elapsed(), 10.0);
    QCOMPARE(second->hints(), 1);
    QCOMPARE(second->mistakes(), 3);
    QVERIFY(second->rotationOn());
    QVERIFY(second->tableOn());
    // The first session's counts may have passed 3, but the snapshot holds them reduced. A piece
    // turned from 3 stands at 4 there and at 0 in the restored game.
    std::vector<int> reduced = first->turns();
    for (int &t : reduced) t %= 4;
    QCOMPARE(second->turns(), reduced);
    // Restored groups are numbered by their place in the list.
    QCOMPARE(second->table().groups.size(), first->table().groups.size());
    for (std::size_t i = 0; i < first->table().groups.size(); ++i) {
        QCOMPARE(second->table().groups[i].id, int(i));
        QCOMPARE(second->table().groups[i].pieces, first->table().groups[i].pieces);
        QCOMPARE(second->table().groups[i].offset, first->table().groups[i].offset);
    }
    QCOMPARE(second->table().inset, first->table().inset);
    // The next number continues after the restored ones: with n groups numbered 0 to n - 1 it is
    // n, so a new group cannot share a number.
    QCOMPARE(second->table().nextID, int(first->table().groups.size()));
    f.scheduler.advance(500);
    QCOMPARE(second->elapsed(), 10.5);
}

void PuzzleSessionTest::nothingToSaveWritesNothing() {
    Fixture f;
    auto session = f.ready(ownPhoto(QStringLiteral("photo-n"), f.photoFile()), 24);
    QVERIFY(session);
    // Neither saving by hand nor changing the rotation or the tray order writes a snapshot while
    // no piece is placed and none are joined.
    session->save();
    session->setRotation(true);
    session->arrangeTray(TrayTools::Arrangement::mixed);
    QVERIFY(!f.saved(*session));
    session->place(session->tray()[0], PlacedBy::player);
    const SessionSnapshot saved = *f.saved(*session);
    // The table is off, so the snapshot leaves out the groups and the inset instead of storing
    // empty ones.
    QVERIFY(!saved.groups);
    QVERIFY(!saved.tableInset);
}

void PuzzleSessionTest::damagedSnapshotsStartANewGame_data() {
    QTest::addColumn<QList<int>>("placed");
    QTest::addColumn<QList<int>>("tray");
    // Makes the numbers from the first up to but not including the second, so 4 to 23 gives 19
    // pieces and one more completes a set of 24.
    const auto range = [](int from, int to) {
        QList<int> list;
        for (int p = from; p < to; ++p) list.append(p);
        return list;
    };
    QTest::newRow("too few pieces") << range(0, 3) << range(3, 23);
    // The total is the right 24, but 0 appears twice and 23 is missing, so counting alone would
    // not notice it. The two rows below also have the right total, with one number outside 0 to
    // 23.
    QTest::newRow("a piece twice, one missing") << range(0, 4) << (range(4, 23) << 0);
    QTest::newRow("a piece past the cut") << range(0, 4) << (range(4, 23) << 24);
    QTest::newRow("a negative piece") << range(0, 4) << (range(4, 23) << -1);
}

void PuzzleSessionTest::damagedSnapshotsStartANewGame() {
    QFETCH(QList<int>, placed);
    QFETCH(QList<int>, tray);
    Fixture f;
    const PuzzlePicture picture = ownPhoto(QStringLiteral("photo-d"), f.photoFile());
    // Shows what a new game of this puzzle looks like. It saves nothing, so the damaged snapshot
    // written next is the one that the second session finds.
    auto fresh = f.ready(picture, 24);
    QVERIFY(fresh);
    SessionSnapshot damaged;
    damaged.placed = placed;
    damaged.tray = tray;
    // An odd time makes the snapshot easy to recognise: it must not reach the session, yet must
    // still be found in the store at the end.
    damaged.elapsed = 99;
    f.store.saveSnapshot(damaged, picture.id, 24);

    auto session = f.ready(picture, 24);
    QVERIFY(session);
    QVERIFY(session->placed().empty());
    QCOMPARE(session->tray(), fresh->tray());
    QCOMPARE(session->elapsed(), 0.0);
    // The snapshot that did not fit stays until this puzzle saves over it.
    QCOMPARE(f.saved(*session)->elapsed, 99.0);
}

void PuzzleSessionTest::restoredTurnsAndOptions() {
    Fixture f;
    const PuzzlePicture picture = ownPhoto(QStringLiteral("photo-turns"), f.photoFile());
    // Both defaults are on, so turning and the table can be off in the restored game just because
    // the snapshot wins over them.
    f.folders.defaults().setBool(QStringLiteral("play.rotate"), true);
    f.folders.defaults().setBool(QStringLiteral("play.table"), true);
    SessionSnapshot snapshot;
    snapshot.placed = {0};
    for (int p = 1; p < 24; ++p) snapshot.tray.append(p);
    // Saved without "rotate": turning stays off whatever the default says.
    snapshot.turns = QList<int>{1, 2};
    f.store.saveSnapshot(snapshot, picture.id, 24);
    auto session = f.ready(picture, 24);
    QVERIFY(session);
    QVERIFY(!session->rotationOn());
    QVERIFY(!session->tableOn());
    QCOMPARE(session->turns(), std::vector<int>(24, 0)); // wrong length: all upright
    QVERIFY(session->table().groups.empty());

    // Turns out of range are reduced to 0 ... 3.
    snapshot.rotate = true;
    QList<int> turns(24, 0);
    // 5 becomes 1 and -1 becomes 3. In C++ the remainder of -1 by 4 is -1, so a plain remainder
    // would not give the second value.
    turns[1] = 5;
    turns[2] = -1;
    snapshot.turns = turns;
    f.store.saveSnapshot(snapshot, picture.id, 24);
    auto turned = f.ready(picture, 24);
    QVERIFY(turned);
    QVERIFY(turned->rotationOn());
    QCOMPARE(turned->turns()[1], 1);
    QCOMPARE(turned->turns()[2], 3);
}

void PuzzleSessionTest::mismatchedGroupsAreReLaid() {
    Fixture f;
    const PuzzlePicture picture = ownPhoto(QStringLiteral("photo-m"), f.photoFile());
    f.folders.defaults().setBool(QStringLiteral("play.table"), true);
    auto fresh = f.ready(picture, 24);
    QVERIFY(fresh);
    // The layout of a new game, kept as a copy: the later sessions must come back to exactly this
    // when their saved groups are refused.
    const PuzzleTable newTable = fresh->table();

    SessionSnapshot snapshot;
    snapshot.tray = QList<int>(fresh->tray().begin(), fresh->tray().end());
    snapshot.table = true;
    snapshot.tableInset = QList<int>{3, 3};
    QList<SavedGroup> groups;
    // The shift of 0.25 makes the saved layout differ from the new one, so a layout that was kept
    // can be told from one that was made again.
    for (const PuzzleTable::Group &g : newTable.groups)
        groups.append({QList<int>(g.pieces.begin(), g.pieces.end()), g.offset.x + 0.25, g.offset.y});
    // Joined: the first two groups as one, so there is something worth keeping.
    groups[0].pieces += groups[1].pieces;
    // Leaves 23 groups that still hold the 24 tray pieces, which is what makes them fit.
    groups.removeAt(1);
    snapshot.groups = groups;
    f.store.saveSnapshot(snapshot, picture.id, 24);
    auto kept = f.ready(picture, 24);
    QVERIFY(kept);
    QCOMPARE(kept->table().groups.size(), std::size_t(groups.size()));
    for (std::size_t i = 0; i < kept->table().groups.size(); ++i) QCOMPARE(kept->table().groups[i].id, int(i));
    QCOMPARE(kept->table().nextID, int(groups.size()));
    QCOMPARE(kept->table().inset, (PuzzleTable::Inset{3, 3}));

    // A group that lost a tray piece: laid out anew, as a new game would be.
    groups.removeLast();
    // The snapshot now names 24 tray pieces but its groups hold 23, so the whole layout is dropped
    // rather than mended for the one piece.
    snapshot.groups = groups;
    f.store.saveSnapshot(snapshot, picture.id, 24);
    auto reLaid = f.ready(picture, 24);
    QVERIFY(reLaid);
    QVERIFY(reLaid->table() == newTable);
    // No groups at all counts as empty, which does not hold the tray either.
    snapshot.groups.reset();
    f.store.saveSnapshot(snapshot, picture.id, 24);
    auto none = f.ready(picture, 24);
    QVERIFY(none);
    QVERIFY(none->table() == newTable);
}

// Loading finishes the game itself: the phase is ready, yet the puzzle is complete, the clock does
// not run, the result is recorded and the snapshot is gone.
void PuzzleSessionTest::fullyPlacedSnapshotFinishesAtOnce() {
    Fixture f;
    const PuzzlePicture picture = ownPhoto(QStringLiteral("photo-all"), f.photoFile());
    f.saveFinished(picture.id, 24, 24, 100, 0);
    auto session = f.ready(picture, 24);
    QVERIFY(session);
    QVERIFY(session->isComplete());
    QVERIFY(!session->isTimerRunning());
    QCOMPARE(session->stars(), 3); // 100 s over 24 pieces, no hints
    QVERIFY(session->rankOutcome());
    QVERIFY(!f.saved(*session));
    // Results are kept under the picture's id and the requested count, joined by a bar.
    QCOMPARE(f.store.completions().value(QStringLiteral("photo-all|24")).times, 1);
}

void PuzzleSessionTest::stars_data() {
    // Time and hints must both be good enough. Three stars need less than 8 seconds a piece and no
    // hints, two need less than 16 seconds and at most three hints, and the rest get one. The rows
    // sit on both sides of each limit.
    QTest::addColumn<double>("elapsed");
    QTest::addColumn<int>("hints");
    QTest::addColumn<int>("stars");
    // 96 requested on a square picture is cut 10 x 10.
    QTest::newRow("7.99 s a piece") << 799.0 << 0 << 3;
    QTest::newRow("8 s a piece") << 800.0 << 0 << 2;
    QTest::newRow("one hint") << 10.0 << 1 << 2;
    QTest::newRow("three hints, 15.99 s") << 1599.0 << 3 << 2;
    QTest::newRow("16 s a piece") << 1600.0 << 0 << 1;
    QTest::newRow("four hints") << 10.0 << 4 << 1;
}

void PuzzleSessionTest::stars() {
    QFETCH(double, elapsed);
    QFETCH(int, hints);
    QFETCH(int, stars);
    Fixture f;
    const PuzzlePicture picture =
        ownPhoto(QStringLiteral("photo-sq"), f.photoFile(QStringLiteral("square.png"), {240, 240}));
    f.saveFinished(picture.id, 96, 100, elapsed, hints);
    auto session = f.ready(picture, 96);
    QVERIFY(session);
    // Stars go by the 100 pieces really cut. The 799 second row shows it: 799 / 100 is 7.99 and
    // earns three stars, while 799 / 96 would be 8.32 and earn two.
    QCOMPARE(session->grid().pieceCount(), 100);
    QVERIFY(session->isComplete());
    QCOMPARE(session->stars(), stars);
    // The store is new for each row, so the first finish is a new best however few stars it has.
    QVERIFY(session->isNewBest());
    QCOMPARE(f.store.completions().value(QStringLiteral("photo-sq|96")).bestStars, stars);
}

void PuzzleSessionTest::assistedFinishRecordsNothing() {
    Fixture f;
    const PuzzlePicture picture = ownPhoto(QStringLiteral("photo-bot"), f.photoFile());
    // Ten seconds without hints would earn three stars, and the session is also opened as a daily
    // one, so the assisted flag alone is what keeps the result out of the records.
    f.saveFinished(picture.id, 24, 24, 10, 0, true);
    auto session = f.ready(picture, 24, true);
    QVERIFY(session);
    QVERIFY(session->isComplete());
    QCOMPARE(session->stars(), 0);
    QVERIFY(!session->isNewBest());
    QVERIFY(!session->rankOutcome());
    QVERIFY(!f.saved(*session));
    QVERIFY(f.store.completions().isEmpty());
    QVERIFY(f.store.dailyDone().isEmpty());
    QCOMPARE(f.store.rank().finishes, 0);
}

void PuzzleSessionTest::dailyFinishes() {
    Fixture f;
    const QString file = f.photoFile();
    // Not an own photo, so that the points are plain.
    PuzzlePicture first = ownPhoto(QStringLiteral("daily-1"), file);
    first.category = {QStringLiteral("realm"), QStringLiteral("Realms")};
    PuzzlePicture second = first;
    second.id = QStringLiteral("daily-2");

    // Works out the points a second time from the rank held before the finish. It reads the
    // session's rank outcome, so it suits just a finished game without assistance.
    const auto expectedPoints = [&](const PuzzleSession &session, bool daily) {
        RankSystem::Finish finish;
        finish.key = session.key().storageKey();
        finish.pieces = session.grid().pieceCount();
        finish.noHints = true;
        finish.daily = daily;
        finish.streak = 1;
        return RankSystem::finishPoints(finish, session.rankOutcome()->before.rank, false);
    };

    f.saveFinished(first.id, 48, 48, 60, 0);
    auto one = f.ready(first, 48, true);
    QVERIFY(one && one->isComplete());
    // The day comes from the fake clock, so the test does not depend on the date on which it runs.
    QVERIFY(f.store.dailyDone().contains(dayKey(f.clock.now().date())));
    QCOMPARE(one->rankOutcome()->earned, expectedPoints(*one, true));

    // The same day again: no daily bonus, the streak still counts today.
    f.saveFinished(second.id, 48, 48, 60, 0);
    // Opened as a daily puzzle as well, but the day is already done, so the points expected are
    // those of a finish that is not daily. The streak stays at 1.
    auto two = f.ready(second, 48, true);
    QVERIFY(two && two->isComplete());
    QCOMPARE(two->rankOutcome()->earned, expectedPoints(*two, false));
    QCOMPARE(f.store.dailyStreak(f.clock.now()), 1);
}

void PuzzleSessionTest::realPieceCountAndRequestedCount() {
    Fixture f;
    const PuzzlePicture picture = ownPhoto(QStringLiteral("photo-epic"), f.photoFile());
    // The snapshot must hold the 988 pieces of the real cut to fit, although 1000 were asked for.
    // The time is 988 x 7.5 = 7410 seconds.
    f.saveFinished(picture.id, 1000, 988, 988 * 7.5, 0);
    auto session = f.ready(picture, 1000);
    QVERIFY(session);
    QCOMPARE(session->grid().pieceCount(), 988);
    QVERIFY(session->isComplete());
    QCOMPARE(session->stars(), 3); // 7.5 s for each of the 988 pieces
    // Completions and counted finishes are filed under the requested 1000, while the largest
    // puzzle is recorded with the real 988.
    QVERIFY(f.store.completions().contains(QStringLiteral("photo-epic|1000")));
    QVERIFY(f.store.rank().counted.contains(QStringLiteral("photo-epic|1000")));
    QCOMPARE(f.store.rank().largest, 988);
}

void PuzzleSessionTest::twoNewGamesStartAlike() {
    Fixture f;
    f.folders.defaults().setBool(QStringLiteral("play.table"), true);
    const PuzzlePicture picture = ownPhoto(QStringLiteral("photo-same"), f.photoFile());
    auto one = f.session(picture, 24);
    auto two = f.session(picture, 24);
    // Both get the same aspect before loading, so the tables are laid out under equal conditions.
    one->setTableAspect(1.3);
    two->setTableAspect(1.3);
    // The sessions share one random stream, so equal trays and tables show that a new game does
    // not draw its start from it.
    QVERIFY(Fixture::settle(*one) && Fixture::settle(*two));
    QCOMPARE(one->tray(), two->tray());
    QVERIFY(one->table() == two->table());
    // The tray order is the puzzle seed's, not the sorted pieces.
    QVERIFY(one->tray() != allPieces(24));
    // Rebuilds the tray by hand: the puzzle's seed combined with the tray mask starts a generator,
    // which shuffles the pieces 0 to 23. Changing the mask, the generator or the shuffle changes
    // how new games start and fails here.
    SplitMix64 expected(one->seed() ^ Seeds::newTrayMask);
    std::vector<int> tray = allPieces(24);
    expected.shuffle(tray);
    QCOMPARE(one->tray(), tray);
}

// Supplies main, creates the application object and runs the slots. The generated moc file is
// included after it because a class with Q_OBJECT that is declared in a source file needs its
// meta-object code in that same file.
QTEST_MAIN(PuzzleSessionTest)
#include "tst_puzzle_session.moc"
