#include "platform/network_fetch.h"

#include "loopback_http_server.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace morrowick;
using namespace morrowick::test;

class TestNetworkFetch : public QObject {
    Q_OBJECT
private slots:
    void bodyIsHeldToTheCap_data();
    void bodyIsHeldToTheCap();
    void deadlineAbortsTheTransfer();
    void droppedContextAbortsTheTransfer();

private:
    // Waits until the server has seen the connection of its one response close.
    static std::optional<ServedResponse> servedWhenClosed(const LoopbackHttpServer &server, int timeoutMs = 10000) {
        // Polls every 10 ms through qWait, which keeps events running meanwhile. The list is
        // looked at again after the loop, because the loop also ends when the time is up; then
        // there is no value and the caller's QVERIFY fails.
        QElapsedTimer clock;
        clock.start();
        while (server.served().isEmpty() && clock.elapsed() < timeoutMs) QTest::qWait(10);
        if (server.served().isEmpty()) return std::nullopt;
        return server.served().constFirst();
    }
};

namespace {

constexpr qint64 kCap = 1024 * 1024;

// Turns the callback of get into a return value by running the event loop until the callback has
// filled result. No value means that no callback came within 20 s, which differs from a fetch that
// reported an error, so callers check the optional before they call ok().
std::optional<FetchResult> fetch(const QUrl &url, const FetchOptions &options, QObject *context = nullptr) {
    std::optional<FetchResult> result;
    NetworkFetch::shared().get(url, options, context, [&](FetchResult fetched) { result = std::move(fetched); });
    QElapsedTimer clock;
    clock.start();
    while (!result && clock.elapsed() < 20000) QTest::qWait(10);
    return result;
}

} // namespace

void TestNetworkFetch::bodyIsHeldToTheCap_data() {
    QTest::addColumn<bool>("chunked");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<bool>("accepted");
    // Bodies that declare no length are only known to be too large while they arrive; a server that
    // never stops would otherwise fill the memory before the first check.
    QTest::newRow("chunked, at the cap") << true << kCap << true;
    QTest::newRow("ended by closing, at the cap") << false << kCap << true;
    // With the first two rows this pins the edge: a body of exactly 1048576 bytes is accepted, and
    // one of 1048577 is not.
    QTest::newRow("chunked, one byte past the cap") << true << kCap + 1 << false;
    QTest::newRow("chunked, 512 MiB") << true << qint64(512) * 1024 * 1024 << false;
    QTest::newRow("ended by closing, 512 MiB") << false << qint64(512) * 1024 * 1024 << false;
}

void TestNetworkFetch::bodyIsHeldToTheCap() {
    QFETCH(bool, chunked);
    QFETCH(qint64, length);
    QFETCH(bool, accepted);
    LoopbackHttpServer server;
    HttpResponse response;
    response.generatedLength = length;
    response.chunkedEncoding = chunked;
    response.omitContentLength = !chunked;
    server.route(QStringLiteral("/big"), response);

    FetchOptions options;
    options.maxBytes = kCap;
    const auto result = fetch(server.url(QStringLiteral("/big")), options);
    QVERIFY(result);
    if (accepted) {
        QVERIFY(result->ok());
        QCOMPARE(result->response.body.size(), length);
        return;
    }
    QVERIFY(!result->ok());
    QCOMPARE(result->error->kind, FetchError::Case::tooLarge);
    const auto served = servedWhenClosed(server);
    QVERIFY(served);
    if (length > 64 * kCap) {
        // The connection closed long before the body's end: the client stopped reading at the cap.
        // What the server got out by then is what the sockets and the network thread took in while
        // the stop was on its way, which on a loaded machine came to 86 MiB once: far short of the
        // body, never all of it.
        QVERIFY(!served->complete);
        QVERIFY2(served->bodyBytesSent < 192 * kCap, QByteArray::number(served->bodyBytesSent));
    }
}

void TestNetworkFetch::deadlineAbortsTheTransfer() {
    LoopbackHttpServer server;
    // A body that keeps coming, a kilobyte every 50 ms, for ten seconds: never idle, never done.
    HttpResponse slow = HttpResponse::ok(QByteArray(200 * 1024, 'x'));
    slow.chunkSize = 1024;
    slow.chunkDelayMs = 50;
    server.route(QStringLiteral("/slow"), slow);

    FetchOptions options;
    // Far longer than the 50 ms between pieces, so this limit is not what ends the transfer. The
    // 400 ms deadline counts from the start, whatever keeps arriving.
    options.timeoutMs = 5000;
    options.deadlineMs = 400;
    QElapsedTimer clock;
    clock.start();
    const auto result = fetch(server.url(QStringLiteral("/slow")), options);
    QVERIFY(result);
    QVERIFY(!result->ok());
    QCOMPARE(result->error->kind, FetchError::Case::timedOut);
    const auto served = servedWhenClosed(server, 5000);
    QVERIFY2(served, "the transfer went on after its deadline");
    QVERIFY(!served->complete);
    // The clock also covers the wait for the server to see the close. Staying under 5 s rules out
    // an end by the longer timeout or by the body running out.
    QVERIFY(clock.elapsed() < 5000);
}

void TestNetworkFetch::droppedContextAbortsTheTransfer() {
    LoopbackHttpServer server;
    HttpResponse slow = HttpResponse::ok(QByteArray(200 * 1024, 'x'));
    slow.chunkSize = 1024;
    slow.chunkDelayMs = 50;
    server.route(QStringLiteral("/slow"), slow);

    auto context = std::make_unique<QObject>();
    bool called = false;
    NetworkFetch::shared().get(server.url(QStringLiteral("/slow")), FetchOptions{}, context.get(),
                               [&](const FetchResult &) { called = true; });
    QTRY_COMPARE_WITH_TIMEOUT(server.requestCount(QStringLiteral("/slow")), 1, 5000);
    QTest::qWait(200);
    context.reset();
    const auto served = servedWhenClosed(server, 5000);
    QVERIFY2(served, "the transfer went on after its caller was gone");
    QVERIFY(!served->complete);
    QCoreApplication::processEvents();
    QVERIFY(!called);
}

QTEST_GUILESS_MAIN(TestNetworkFetch)
#include "tst_network_fetch.moc"
