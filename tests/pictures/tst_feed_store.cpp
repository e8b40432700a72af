/*
 * Runs a FeedStore against a loopback HTTP server and checks when it asks, what it keeps and what
 * it reports. A test builds its own FeedFixture, routes the server's answers, calls refresh() and
 * then compares the status, the picture ids, the cache file, the stored entity tag and the
 * requests the server saw. Routes have to be set before the refresh that needs them. Waiting
 * periods are passed by advancing the fixture's clock, so hours cost no real time. Functions
 * ending in _data supply the rows for the test of the same name.
 */
#include "fakes.h"
#include "loopback_http_server.h"
#include "test_folders.h"

#include "pictures/feed_store.h"
#include "platform/user_defaults.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace morrowick;
using namespace morrowick::test;

// Lets the enum travel in a QVariant, which is how the status column of
// refusedAnswersChangeNothing() reaches QFETCH.
Q_DECLARE_METATYPE(FeedStatus::Case)

namespace {
const QString kPath = QStringLiteral("/games/morrowick/feed/v1/feed.json");

// Turns a comma-separated id list into a version 1 manifest: "a,b" gives ids a and b with titles A
// and B. Ids go in unescaped, so a quote in one would break the JSON. An empty argument still
// yields one entry, with an empty id, because split() returns one empty part.
QByteArray manifest(const QByteArray &ids) {
    QByteArray items;
    for (const QByteArray &id : ids.split(',')) {
        if (!items.isEmpty()) items += ',';
        items += "{\"id\":\"" + id + "\",\"title\":\"" + id.toUpper() + "\"}";
    }
    return "{\"version\":1,\"pictures\":[" + items + "]}";
}

// The "<missing>" text keeps an absent file distinct from an empty one in a failed comparison.
QByteArray readFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
} // namespace

// One store on a loopback feed with a clock the test moves.
struct FeedFixture {
    LoopbackHttpServer server;
    TestFolders folders;
    FakeClock clock;
    // Declared last and therefore destroyed first, while the server, folders and clock it was
    // built with still exist.
    std::unique_ptr<FeedStore> store;

    FeedFixture() { reopen(); }
    void reopen() {
        // Destroys the old store before the new one is built. With the assignment alone, both
        // would exist for a moment on the same folders.
        store.reset();
        store = std::make_unique<FeedStore>(folders.defaults(), folders.support(), server.url(kPath), clock);
    }
    // Refreshes and waits for the answer; false when the refresh was skipped.
    bool refresh(bool force = false) {
        QSignalSpy finished(store.get(), &FeedStore::refreshFinished);
        // Counted before the call, so that only requests caused by this refresh make the result
        // true.
        const int before = server.requestCount(kPath);
        store->refresh(force);
        // A refresh that goes out sets loading before refresh() returns. Any other status means it
        // was skipped, and waiting for refreshFinished would run into the timeout.
        if (store->status().kind != FeedStatus::Case::loading) return false;
        if (!finished.wait(10000)) qFatal("the feed refresh never finished");
        // The client may send a request again when the server drops the connection mid-answer.
        return server.requestCount(kPath) > before;
    }
    // The store puts "r-" before the manifest's ids, so manifest("a") is expected back as "r-a".
    QStringList pictureIds() const {
        QStringList ids;
        for (const PuzzlePicture &p : store->pictures()) ids << p.id;
        return ids;
    }
};

class TestFeedStore : public QObject {
    Q_OBJECT

private slots:
    void firstLaunchKeepsManifestAndTag();
    void secondLaunchAsksConditionally();
    void tagWithoutCacheIsNotSent();
    void skipRules_data();
    void skipRules();
    void forcedRefreshWhileLoadingDoesNothing();
    void refusedAnswersChangeNothing_data();
    void refusedAnswersChangeNothing();
    void answerWithoutTagKeepsTheOldOne();
    void cancelledRefreshIsIdle();
};

void TestFeedStore::firstLaunchKeepsManifestAndTag() {
    FeedFixture f;
    const QByteArray body = manifest("a,b");
    f.server.route(kPath, HttpResponse::ok(body, {{"ETag", "W/\"v1 a\""}}));
    QCOMPARE(f.store->status(), FeedStatus::idle());
    QList<FeedStatus> seen;
    // Reads the status at the moment of the signal, so the list holds each transition in order:
    // loading, then ready with the clock's time.
    QObject::connect(f.store.get(), &FeedStore::statusChanged, [&] { seen << f.store->status(); });
    QVERIFY(f.refresh());
    QCOMPARE(seen, (QList<FeedStatus>{FeedStatus::loading(), FeedStatus::ready(f.clock.now())}));
    QCOMPARE(readFile(f.store->cacheFile()), body);
    // The key is spelled out here, prefix plus full address, whereas other tests ask
    // entityTagKey(). A change of key format, which would orphan stored tags, shows up in this
    // line.
    QCOMPARE(f.folders.defaults().text(QStringLiteral("feed.etag.") + f.server.url(kPath).toString()),
             QStringLiteral("W/\"v1 a\""));
    QCOMPARE(f.pictureIds(), QStringList({QStringLiteral("r-a"), QStringLiteral("r-b")}));
    // With no cached manifest there is nothing a 304 could confirm, so the first request must be
    // unconditional.
    QVERIFY(!f.server.requests().at(0).headers.contains("if-none-match"));
    QCOMPARE(f.store->lastFetch(), f.clock.now());
}

void TestFeedStore::secondLaunchAsksConditionally() {
    FeedFixture f;
    // The 304 brings no manifest, so after the second refresh the pictures and the file can only
    // come from the first answer.
    f.server.routeSequence(kPath, {HttpResponse::ok(manifest("a"), {{"ETag", "\"v1\""}}), HttpResponse::withStatus(304)});
    QVERIFY(f.refresh());
    f.reopen(); // a new launch: the cached manifest is there at once
    QCOMPARE(f.store->status(), FeedStatus::idle());
    QCOMPARE(f.pictureIds(), QStringList{QStringLiteral("r-a")});
    // The fetch time does not survive a new store. That is why the unforced refresh below goes out
    // although the clock has not moved since the last success.
    QVERIFY(!f.store->lastFetch());
    QVERIFY(f.refresh());
    QCOMPARE(f.server.requests().last().headers.value("if-none-match"), QByteArray("\"v1\""));
    QCOMPARE(f.store->status(), FeedStatus::ready(f.clock.now()));
    QCOMPARE(f.pictureIds(), QStringList{QStringLiteral("r-a")});
    QCOMPARE(readFile(f.store->cacheFile()), manifest("a"));
}

// A stored tag counts only together with a cached manifest. If it were sent alone, a 304 could
// come back and leave the store with no pictures to show.
void TestFeedStore::tagWithoutCacheIsNotSent() {
    FeedFixture f;
    f.folders.defaults().setText(f.store->entityTagKey(), QStringLiteral("\"stale\""));
    f.server.route(kPath, HttpResponse::ok(manifest("a")));
    QVERIFY(f.refresh());
    QVERIFY(!f.server.requests().at(0).headers.contains("if-none-match"));
}

// Both limits are inclusive: 21600 s after a success and 60 s after a failure the refresh goes
// out, one second earlier it does not. Force overrides either wait. A clock set back gives a
// negative age, which counts as still fresh.
void TestFeedStore::skipRules_data() {
    QTest::addColumn<bool>("firstFails");
    QTest::addColumn<qint64>("waitMs");
    QTest::addColumn<bool>("force");
    QTest::addColumn<bool>("goesOut");
    QTest::newRow("21599 s after a success") << false << qint64(21599000) << false << false;
    QTest::newRow("21600 s after a success") << false << qint64(21600000) << false << true;
    QTest::newRow("forced right after a success") << false << qint64(0) << true << true;
    QTest::newRow("clock set back") << false << qint64(-5000) << false << false;
    QTest::newRow("59 s after a failure") << true << qint64(59000) << false << false;
    QTest::newRow("60 s after a failure") << true << qint64(60000) << false << true;
    QTest::newRow("forced right after a failure") << true << qint64(0) << true << true;
}

void TestFeedStore::skipRules() {
    QFETCH(bool, firstFails);
    QFETCH(qint64, waitMs);
    QFETCH(bool, force);
    QFETCH(bool, goesOut);
    FeedFixture f;
    if (firstFails) {
        // An old success, then a failure: the failure's minute rules, whatever the success says.
        f.server.routeSequence(kPath, {HttpResponse::ok(manifest("a")), HttpResponse::withStatus(500),
                                       HttpResponse::withStatus(304)});
        QVERIFY(f.refresh());
        // Twice the interval, so this unforced refresh goes out and the success is already stale.
        // If the success's age decided, the 59 s row would send a request; it must be skipped
        // because of the failure.
        f.clock.advance(qint64(FeedStore::refreshInterval) * 1000 * 2);
        QVERIFY(f.refresh());
        QCOMPARE(f.store->status(), FeedStatus::failed());
    } else {
        f.server.routeSequence(kPath, {HttpResponse::ok(manifest("a")), HttpResponse::withStatus(304)});
        QVERIFY(f.refresh());
    }
    // Ready or failed, depending on the row. A skipped refresh must leave it exactly so, including
    // the time a ready status carries.
    const FeedStatus before = f.store->status();
    f.clock.advance(waitMs);
    QCOMPARE(f.refresh(force), goesOut);
    if (!goesOut) QCOMPARE(f.store->status(), before);
}

void TestFeedStore::forcedRefreshWhileLoadingDoesNothing() {
    FeedFixture f;
    HttpResponse slow = HttpResponse::ok(manifest("a"));
    // Keeps the first answer outstanding while the second call is made. No event loop runs between
    // the two calls, so the store is surely still loading.
    slow.delayMs = 300;
    f.server.route(kPath, slow);
    QSignalSpy finished(f.store.get(), &FeedStore::refreshFinished);
    f.store->refresh(false);
    f.store->refresh(true);
    QVERIFY(finished.wait(10000));
    // Gives a follow-up fetch that was queued during the first one the chance to start before the
    // checks.
    QCoreApplication::processEvents();
    // Nothing was kept for later: no second fetch is under way.
    QVERIFY(f.store->status().kind != FeedStatus::Case::loading);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(f.server.requestCount(kPath), 1);
}

// Every row is served after a good manifest tagged "v1". The refused bodies with their own ETag
// show that a tag is not stored when its manifest is rejected.
void TestFeedStore::refusedAnswersChangeNothing_data() {
    QTest::addColumn<HttpResponse>("response");
    QTest::addColumn<FeedStatus::Case>("status");
    QTest::newRow("500") << HttpResponse::withStatus(500) << FeedStatus::Case::failed;
    QTest::newRow("404 is no feed, not a failure") << HttpResponse::withStatus(404) << FeedStatus::Case::ready;
    QTest::newRow("not JSON") << HttpResponse::ok("<html/>", {{"ETag", "\"bad\""}}) << FeedStatus::Case::failed;
    QTest::newRow("version 2") << HttpResponse::ok(R"({"version":2,"pictures":[]})", {{"ETag", "\"v2\""}})
                               << FeedStatus::Case::failed;
    HttpResponse huge = HttpResponse::ok(QByteArray(int(FeedStore::maximumManifestBytes) + 1024, ' '));
    QTest::newRow("body past the limit") << huge << FeedStatus::Case::failed;
    HttpResponse endless = huge;
    // Chunked encoding announces no total length, so the limit has to be applied to the bytes as
    // they arrive.
    endless.chunkedEncoding = true;
    endless.chunkSize = 1024 * 1024;
    QTest::newRow("chunked body past the limit") << endless << FeedStatus::Case::failed;
    HttpResponse lying = HttpResponse::ok(manifest("z"));
    // The body itself is small and valid, but its declared length is four times the limit. Had it
    // been accepted, the pictures would read r-z.
    lying.declaredLength = FeedStore::maximumManifestBytes * 4;
    QTest::newRow("length header past the limit") << lying << FeedStatus::Case::failed;
}

void TestFeedStore::refusedAnswersChangeNothing() {
    QFETCH(HttpResponse, response);
    QFETCH(FeedStatus::Case, status);
    FeedFixture f;
    f.server.routeSequence(kPath, {HttpResponse::ok(manifest("a"), {{"ETag", "\"v1\""}}), response});
    QVERIFY(f.refresh());
    // Separates the two times: with the success at T, the failure is expected at T + 1000 ms and
    // lastFetch() still at T.
    f.clock.advance(1000);
    // Forced, because one second after a success an unforced refresh would be skipped.
    QVERIFY(f.refresh(true));
    QCOMPARE(f.store->status().kind, status);
    QCOMPARE(f.pictureIds(), QStringList{QStringLiteral("r-a")});
    QCOMPARE(readFile(f.store->cacheFile()), manifest("a"));
    QCOMPARE(f.folders.defaults().text(f.store->entityTagKey()), QStringLiteral("\"v1\""));
    if (status == FeedStatus::Case::failed) {
        QCOMPARE(f.store->lastFailure(), f.clock.now());
        QCOMPARE(f.store->lastFetch(), f.clock.now().addMSecs(-1000)); // the earlier success stands
    } else {
        QVERIFY(!f.store->lastFailure());
    }
}

void TestFeedStore::answerWithoutTagKeepsTheOldOne() {
    FeedFixture f;
    f.server.routeSequence(kPath, {HttpResponse::ok(manifest("a"), {{"ETag", "\"v1\""}}), HttpResponse::ok(manifest("b"))});
    QVERIFY(f.refresh());
    // Forced, since the clock still stands at the first success. The second answer replaces
    // pictures and cache file, while the stored tag stays "v1".
    QVERIFY(f.refresh(true));
    QCOMPARE(f.pictureIds(), QStringList{QStringLiteral("r-b")});
    QCOMPARE(readFile(f.store->cacheFile()), manifest("b"));
    QCOMPARE(f.folders.defaults().text(f.store->entityTagKey()), QStringLiteral("\"v1\""));
}

void TestFeedStore::cancelledRefreshIsIdle() {
    FeedFixture f;
    f.server.routeSequence(kPath, {HttpResponse::withStatus(500), HttpResponse::ok(manifest("a"))});
    QVERIFY(f.refresh());
    const auto failedAt = f.store->lastFailure();
    HttpResponse slow = HttpResponse::ok(manifest("b"));
    slow.delayMs = 2000;
    f.server.route(kPath, slow);
    // One second past the 60 s wait after a failure, so the unforced refresh below goes out.
    f.clock.advance(61000);
    auto *view = new QObject;
    QSignalSpy finished(f.store.get(), &FeedStore::refreshFinished);
    const int asked = f.server.requestCount(kPath);
    // Waits until the server has recorded the failed exchange as served. Otherwise that late entry
    // could be taken for the cancelled request in the check on asked + 1.
    QTRY_COMPARE(f.server.served().size(), asked);
    f.store->refresh(false, view);
    QCOMPARE(f.store->status(), FeedStatus::loading());
    // The request must have reached the server before the view is deleted, or the test would not
    // show that a running exchange is cut off.
    QTRY_COMPARE(f.server.requestCount(kPath), asked + 1);
    delete view; // the gallery went away
    // No event loop has run since the delete, so refreshFinished must be emitted from within the
    // view's destruction.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(f.store->status(), FeedStatus::idle());
    // Cancelling is not a failure: the earlier failure time stays and no new one is recorded.
    QCOMPARE(f.store->lastFailure(), failedAt);
    QVERIFY(f.store->pictures().isEmpty());
    // The request itself stopped: the server saw the connection close before it answered.
    QTRY_COMPARE_WITH_TIMEOUT(f.server.served().size(), asked + 1, 1500);
    // The wait above ends after 1500 ms, less than the 2000 ms delay, so the entry comes from the
    // closed connection and not from a finished answer.
    QVERIFY(!f.server.served().constLast().complete);
}

QTEST_GUILESS_MAIN(TestFeedStore)
#include "tst_feed_store.moc"
