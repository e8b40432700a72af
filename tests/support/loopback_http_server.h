#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPair>
#include <QThread>
#include <QUrl>

#include <optional>

namespace morrowick::test {

// What the server sends for one request.
struct HttpResponse {
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers; // besides Content-Length and Connection
    QByteArray body;
    int delayMs = 0;        // wait before answering at all
    int chunkSize = 0;      // > 0: write the body in pieces of this size...
    int chunkDelayMs = 0;   // ...with this pause between them (a slow body)
    bool chunkedEncoding = false;           // Transfer-Encoding: chunked instead of Content-Length
    std::optional<qint64> declaredLength;   // Content-Length to claim instead of the body's size
    bool omitContentLength = false;         // no length at all: the body ends when the connection closes
    qint64 generatedLength = 0; // > 0: instead of body, this many bytes made as the client takes them

    static HttpResponse ok(QByteArray body, QList<QPair<QByteArray, QByteArray>> headers = {});
    static HttpResponse withStatus(int status);
};

// How one response went, known once its connection closed.
struct ServedResponse {
    QByteArray path;
    qint64 bodyBytesSent = 0; // body bytes handed to the socket (a generated body keeps at most 256 KiB queued)
    bool complete = false;    // the whole body was handed over
};

struct RecordedRequest {
    QByteArray method;
    QByteArray path; // with the query, as sent
    QMap<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;
};

// An HTTP/1.1 server on 127.0.0.1 at a free port, running on a thread of its own so that code that
// blocks the test's thread can still be answered. Each path has a script of responses; a path with
// no script gets 404. One request per connection. It stops when destroyed, or by itself after
// lifetimeMs so that a test that hangs never leaves it behind.
class LoopbackHttpServer {
public:
    explicit LoopbackHttpServer(int lifetimeMs = 120000);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer &) = delete;
    LoopbackHttpServer &operator=(const LoopbackHttpServer &) = delete;

    [[nodiscard]] quint16 port() const { return m_port; }
    [[nodiscard]] QUrl url(const QString &path) const;

    // Every request to path gets response.
    void route(const QString &path, const HttpResponse &response);
    // The n-th request to path gets the n-th response; the last one repeats.
    void routeSequence(const QString &path, const QList<HttpResponse> &responses);

    [[nodiscard]] QList<RecordedRequest> requests() const;
    // The responses whose connections have closed, in the order they closed.
    [[nodiscard]] QList<ServedResponse> served() const;
    [[nodiscard]] int requestCount(const QString &path) const;
    void clearRequests();

    void stop();

    // Used by the server's thread.
    std::optional<HttpResponse> responseFor(const QByteArray &path);
    void record(const RecordedRequest &request);
    void record(const ServedResponse &response);

private:
    mutable QMutex m_mutex;
    QMap<QByteArray, QList<HttpResponse>> m_scripts;
    QMap<QByteArray, int> m_served;
    QList<RecordedRequest> m_requests;
    QList<ServedResponse> m_responses;
    QThread m_thread;
    quint16 m_port = 0;
};

} // namespace morrowick::test
