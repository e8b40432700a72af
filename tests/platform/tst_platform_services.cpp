/*
 * Checks the lookup of data files and folders, atomic writes and the haptics service, along with
 * two helpers for tests: a scheduler whose time is moved by hand and an HTTP server that plays
 * scripted responses. The data folder, the standard folders and the shared haptics object are set
 * for the whole process, so a test that replaces one puts it back. Requiring installed services is
 * not undone here and ends in a crash on purpose, so that check runs in a second copy of this
 * program, started by one test and carried out by another.
 */
#include "fakes.h"
#include "loopback_http_server.h"
#include "test_folders.h"

#include "platform/atomic_file.h"
#include "platform/folders.h"
#include "platform/haptics.h"
#include "platform/resources.h"
#include "platform/shared_instance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTest>

using namespace morrowick;
using namespace morrowick::test;

class TestPlatformServices : public QObject {
    Q_OBJECT

private slots:
    void resourcesAreFoundByName();
    void foldersFollowOverrides();
    void atomicWriteReplacesTheFileOrReportsWhy();
    void fakeSchedulerRunsDueTimersInOrder();
    void loopbackServerFollowsItsScript_data();
    void loopbackServerFollowsItsScript();
    void loopbackServerRecordsRequests();
    void recordingHaptics();
    void aServiceTheGameDidNotInstallIsRefused();
    void refusedInAChildProcess();

private:
    QByteArray get(const QUrl &url, int *status = nullptr, QList<qint64> *progress = nullptr,
                   QMap<QByteArray, QByteArray> headers = {});
};

// Turns a request into a plain call by running events until the reply has finished or ten seconds
// have passed. A timeout only warns; with no response the status comes out as 0, so it is the
// caller's checks that fail.
QByteArray TestPlatformServices::get(const QUrl &url, int *status, QList<qint64> *progress,
                                     QMap<QByteArray, QByteArray> headers) {
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    for (auto it = headers.begin(); it != headers.end(); ++it) request.setRawHeader(it.key(), it.value());
    QNetworkReply *reply = manager.get(request);
    // Keeps the bytes received at each report. The total is ignored, as it is unknown for a body
    // without a declared length.
    if (progress)
        connect(reply, &QNetworkReply::downloadProgress, this, [progress](qint64 received, qint64) {
            progress->append(received);
        });
    if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 10000)) qWarning("request timed out");
    if (status) *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = reply->readAll();
    // Goes after the body has been copied out and before its parent, the manager. This also ends
    // the connection that writes into the caller's list.
    delete reply;
    return body;
}

void TestPlatformServices::resourcesAreFoundByName() {
    TestFolders folders;
    QDir(folders.root()).mkpath(QStringLiteral("data/Pictures"));
    QFile file(folders.path(QStringLiteral("data/Pictures/realm_01.jpg")));
    // The file stays empty: the lookup asks only whether it is there.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    Resources::overrideDataDir(folders.path(QStringLiteral("data")));
    QCOMPARE(Resources::path(QStringLiteral("Pictures"), QStringLiteral("realm_01"), QStringLiteral("jpg")),
             folders.path(QStringLiteral("data/Pictures/realm_01.jpg")));
    QVERIFY(Resources::path(QStringLiteral("Pictures"), QStringLiteral("realm_02"), QStringLiteral("jpg")).isEmpty());
    // Joined as it stands, this name would lead back to the file that exists, so an empty result
    // shows that the name itself was refused.
    QVERIFY(Resources::path(QStringLiteral("Pictures"), QStringLiteral("../Pictures/realm_01"), QStringLiteral("jpg"))
                .isEmpty());
    Resources::overrideDataDir({});
}

void TestPlatformServices::foldersFollowOverrides() {
    // Read before any override is in place, to compare with once the inner scope has ended.
    const QString standardSupport = Folders::support();
    QVERIFY(standardSupport.endsWith(QStringLiteral("/Morrowick")));
    {
        TestFolders folders;
        QCOMPARE(Folders::support(), folders.support());
        QCOMPARE(Folders::cache(), folders.cache());
        // Compares addresses: the shared defaults must be the very object the test folders own,
        // not an equal one.
        QCOMPARE(&UserDefaults::shared(), &folders.defaults());
    }
    QCOMPARE(Folders::support(), standardSupport);
}

void TestPlatformServices::atomicWriteReplacesTheFileOrReportsWhy() {
    TestFolders folders;
    // None of these folders exists yet, so the first write succeeds only if it makes them.
    const QString file = folders.path(QStringLiteral("made/on/the/way/file.json"));
    const auto contents = [](const QString &path) {
        QFile f(path);
        // The marker differs from every expected text, so a file that cannot be opened never
        // passes for a match.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
    };
    QVERIFY(writeFileAtomically(file, "first"));
    QCOMPARE(contents(file), QByteArray("first"));
    QVERIFY(writeFileAtomically(file, "second"));
    QCOMPARE(contents(file), QByteArray("second"));
    // Hidden files are listed too, so a temporary file left beside the target by either write
    // would show up.
    QCOMPARE(QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("file.json")});

    // A folder that cannot be made, because a file stands in its place.
    const auto written = writeFileAtomically(file + QStringLiteral("/inside.json"), "lost");
    QVERIFY(!written);
    QVERIFY(written.error);
    QVERIFY(!written.error->detail.isEmpty());
    // The refused write has left the file that stood in its way as it was.
    QCOMPARE(contents(file), QByteArray("second"));
}

void TestPlatformServices::fakeSchedulerRunsDueTimersInOrder() {
    FakeScheduler scheduler;
    QStringList log;
    QObject context;
    // A bare pointer because the test deletes it itself, before any time passes. Its timer would
    // be due at 100 ms, inside the first advance, and must be dropped along with its context.
    auto *shortLived = new QObject;
    const auto tick = scheduler.every(500, &context, [&] { log << QStringLiteral("tick"); });
    scheduler.after(1200, &context, [&] { log << QStringLiteral("once"); });
    scheduler.after(100, shortLived, [&] { log << QStringLiteral("never"); });
    delete shortLived;
    // Reaches 1000 ms: ticks at 500 and 1000, the second exactly on the edge and still run.
    scheduler.advance(1000);
    QCOMPARE(log, QStringList({QStringLiteral("tick"), QStringLiteral("tick")}));
    // Reaches 1600 ms: the single timer is due at 1200 and the third tick at 1500, so "once" must
    // come before "tick", although the repeating timer was added first.
    scheduler.advance(600);
    QCOMPARE(log, QStringList({QStringLiteral("tick"), QStringLiteral("tick"), QStringLiteral("once"),
                               QStringLiteral("tick")}));
    scheduler.cancel(tick);
    scheduler.advance(5000);
    QCOMPARE(log.size(), 4);
    // Nothing is left: the repeating timer was cancelled, the single one has run, and the third
    // went with its context. The clock still moves without timers: 1000 + 600 + 5000 = 6600.
    QCOMPARE(scheduler.pendingCount(), 0);
    QCOMPARE(scheduler.elapsedMs(), 6600);
}

void TestPlatformServices::loopbackServerFollowsItsScript_data() {
    QTest::addColumn<HttpResponse>("response");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    const QByteArray big(300 * 1024, 'x');
    QTest::newRow("plain") << HttpResponse::ok("hello") << 200 << QByteArray("hello");
    QTest::newRow("not modified") << HttpResponse::withStatus(304) << 304 << QByteArray();
    HttpResponse chunked = HttpResponse::ok(big);
    chunked.chunkedEncoding = true;
    // 300 KiB in pieces of 64 KiB makes five, the last one of 44 KiB.
    chunked.chunkSize = 64 * 1024;
    // The client reports progress at most every 150 ms, so pieces must take a while to come.
    chunked.chunkDelayMs = 80;
    QTest::newRow("chunked") << chunked << 200 << big;
    HttpResponse slow = HttpResponse::ok(big);
    // Ten pieces here, nine of 32 KiB and one of 12 KiB, so the shorter delay still spreads the
    // body over several reports.
    slow.chunkSize = 32 * 1024;
    slow.chunkDelayMs = 40;
    QTest::newRow("slow") << slow << 200 << big;
    HttpResponse lying = HttpResponse::ok(big);
    // With neither a length nor chunks, only the closing of the connection tells the client that
    // the body is complete.
    lying.omitContentLength = true;
    QTest::newRow("no length") << lying << 200 << big;
}

void TestPlatformServices::loopbackServerFollowsItsScript() {
    QFETCH(HttpResponse, response);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    LoopbackHttpServer server;
    server.route(QStringLiteral("/file"), response);
    int got = 0;
    QList<qint64> progress;
    QCOMPARE(get(server.url(QStringLiteral("/file")), &got, &progress), body);
    QCOMPARE(got, status);
    if (response.chunkSize > 0) QVERIFY2(progress.size() > 2, "a body sent in pieces reports progress more than once");
    // A path without a route gets a 404, so a mistyped address in a test shows up as a failed
    // request.
    int missing = 0;
    get(server.url(QStringLiteral("/other")), &missing);
    QCOMPARE(missing, 404);
}

void TestPlatformServices::loopbackServerRecordsRequests() {
    LoopbackHttpServer server;
    // The place in the sequence decides the response, not the ETag: the third request sends no
    // If-None-Match and still gets the 304.
    server.routeSequence(QStringLiteral("/feed.json"),
                         {HttpResponse::ok("{}", {{"ETag", "\"v1\""}}), HttpResponse::withStatus(304)});
    int status = 0;
    get(server.url(QStringLiteral("/feed.json")), &status);
    QCOMPARE(status, 200);
    get(server.url(QStringLiteral("/feed.json?x=1")), &status, nullptr, {{"If-None-Match", "\"v1\""}});
    QCOMPARE(status, 304);
    get(server.url(QStringLiteral("/feed.json")), &status);
    QCOMPARE(status, 304); // the last response repeats
    const auto requests = server.requests();
    QCOMPARE(requests.size(), 3);
    // The recorded path keeps its query, though the route was matched without it and
    // requestCount() counts this request under the plain path. Header names are looked up in lower
    // case, however they were sent.
    QCOMPARE(requests[1].path, QByteArray("/feed.json?x=1"));
    QCOMPARE(requests[1].headers.value("if-none-match"), QByteArray("\"v1\""));
    QCOMPARE(server.requestCount(QStringLiteral("/feed.json")), 3);
}

void TestPlatformServices::recordingHaptics() {
    RecordingHaptics recorder;
    Haptics::setShared(&recorder);
    Haptics::shared().perform(Haptics::Pattern::alignment);
    // Taken out before the check: a failed compare returns at once and would leave the shared
    // pointer aimed at a recorder that no longer exists.
    Haptics::setShared(nullptr);
    QCOMPARE(recorder.performed(), QList<Haptics::Pattern>{Haptics::Pattern::alignment});
}

void TestPlatformServices::aServiceTheGameDidNotInstallIsRefused() {
    // Run again as a child that requires installed services, as the game does, and asks for one.
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Marks the child. Without it, the function named on its command line would skip itself.
    environment.insert(QStringLiteral("MORROWICK_REFUSAL_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("refusedInAChildProcess")});
    QVERIFY(child.waitForFinished(20000));
    // Both channels are read, since the test log and the fatal message need not go to the same
    // one.
    const QByteArray said = child.readAllStandardError() + child.readAllStandardOutput();
    // An ordinary test failure exits normally with a nonzero code. Only a process that was brought
    // down counts as refused.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QVERIFY2(said.contains("The service Haptics was asked for but never installed."), said.constData());
    QVERIFY2(!said.contains("asked for anyway"), said.constData());
}

void TestPlatformServices::refusedInAChildProcess() {
    // As a private slot this also runs in every ordinary pass, where it would take the whole test
    // program down with it.
    if (qEnvironmentVariableIsEmpty("MORROWICK_REFUSAL_CHILD")) QSKIP("run by aServiceTheGameDidNotInstallIsRefused");
    // An installed service is served as before; one nobody installed ends the process.
    RecordingHaptics recorder;
    Haptics::setShared(&recorder);
    // Called with the recorder already installed, so the next call shows that an installed service
    // still works under the stricter rule.
    SharedServices::requireInstalled();
    Haptics::shared().perform(Haptics::Pattern::generic);
    Haptics::setShared(nullptr);
    // The process must end inside this line. The warning after it is printed only if the call
    // returns, and the parent looks for that text.
    Haptics::shared().perform(Haptics::Pattern::generic);
    qWarning("asked for anyway");
}

QTEST_GUILESS_MAIN(TestPlatformServices)
#include "tst_platform_services.moc"
