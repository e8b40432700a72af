/*
 * Serves scripted HTTP replies on the loopback address from a thread of its own, one request per
 * connection. A Connection gathers bytes until a whole request is in, records it, takes the next
 * scripted response for its path and hands that to a ResponseWriter, which sends it and records
 * how far it got once the socket disconnects. The scripts, counters and records are shared between
 * the server thread and the test's calls under one mutex. Each socket owns its Connection and
 * ResponseWriter, so they end with it.
 */
#include "loopback_http_server.h"

#include <QHostAddress>
#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace morrowick::test {

HttpResponse HttpResponse::ok(QByteArray body, QList<QPair<QByteArray, QByteArray>> headers) {
    HttpResponse response;
    response.body = std::move(body);
    response.headers = std::move(headers);
    return response;
}

HttpResponse HttpResponse::withStatus(int status) {
    HttpResponse response;
    response.status = status;
    return response;
}

namespace {

QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200: return "OK";
    case 206: return "Partial Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

// Sends one response on one socket, in pieces when asked, then closes it.
class ResponseWriter : public QObject {
public:
    ResponseWriter(QTcpSocket *socket, HttpResponse response, QByteArray path, LoopbackHttpServer *owner)
        : QObject(socket), m_socket(socket), m_response(std::move(response)), m_owner(owner) {
        m_served.path = std::move(path);
        // A generatedLength above zero takes precedence over body, which is then not sent.
        m_bodyLength = m_response.generatedLength > 0 ? m_response.generatedLength : m_response.body.size();
        connect(socket, &QTcpSocket::bytesWritten, this, [this] {
            if (m_generating) writeGenerated();
        });
        // The outcome is recorded here, so it also covers a client that leaves early.
        // bodyBytesSent counts what was queued on the socket, not what the client read.
        connect(socket, &QTcpSocket::disconnected, this, [this] {
            m_served.bodyBytesSent = m_offset;
            m_served.complete = m_finished;
            m_owner->record(m_served);
        });
    }

    void begin() {
        if (m_response.delayMs > 0)
            QTimer::singleShot(m_response.delayMs, this, [this] { writeHead(); });
        else
            writeHead();
    }

private:
    void writeHead() {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(m_response.status) + ' ' + reasonPhrase(m_response.status)
                          + "\r\nConnection: close\r\n";
        for (const auto &[name, value] : m_response.headers) head += name + ": " + value + "\r\n";
        // Chunked encoding rules out a Content-Length. Otherwise declaredLength replaces the real
        // length, so a 5-byte body declared as 10 ends short for the client.
        if (m_response.chunkedEncoding)
            head += "Transfer-Encoding: chunked\r\n";
        else if (!m_response.omitContentLength)
            head += "Content-Length: " + QByteArray::number(m_response.declaredLength.value_or(m_bodyLength)) + "\r\n";
        head += "\r\n";
        m_socket->write(head);
        if (m_response.generatedLength > 0) {
            m_generating = true;
            writeGenerated();
        } else {
            writeNextPiece();
        }
    }

    void writePiece(const QByteArray &piece) {
        // The chunk size line is hexadecimal, so a piece of 26 bytes is announced as "1a".
        if (m_response.chunkedEncoding) m_socket->write(QByteArray::number(piece.size(), 16) + "\r\n");
        m_socket->write(piece);
        if (m_response.chunkedEncoding) m_socket->write("\r\n");
    }

    void finishBody() {
        m_generating = false;
        // Both flags are set before disconnecting: the disconnected handler reads m_finished, and
        // bytes still draining must not start writeGenerated() again.
        m_finished = true;
        if (m_response.chunkedEncoding) m_socket->write("0\r\n\r\n");
        m_socket->disconnectFromHost();
    }

    // Keeps a little queued on the socket, so that a client that stops taking bytes stops the body.
    void writeGenerated() {
        if (m_socket->state() != QAbstractSocket::ConnectedState) return;
        constexpr qint64 kPiece = 64 * 1024;
        // Refills until 256 KiB are queued, then waits for bytesWritten to call again. A length of
        // 100000 goes out as 65536 and 34464 bytes, and the next pass finds nothing left and
        // finishes.
        while (m_generating && m_socket->bytesToWrite() < 4 * kPiece) {
            const qint64 size = qMin(kPiece, m_bodyLength - m_offset);
            if (size <= 0) {
                finishBody();
                return;
            }
            writePiece(QByteArray(size, 'x'));
            m_offset += size;
        }
    }

    void writeNextPiece() {
        if (m_socket->state() != QAbstractSocket::ConnectedState) return;
        // Without a chunkSize the whole body is one piece. With a chunkSize of 4, a 10-byte body
        // goes out as 4, 4 and 2 bytes, chunkDelayMs apart.
        const qsizetype size = m_response.chunkSize > 0 ? m_response.chunkSize : m_response.body.size();
        const QByteArray piece = m_response.body.mid(m_offset, size);
        m_offset += piece.size();
        // An empty piece is skipped, because a zero-length chunk would end a chunked body.
        if (!piece.isEmpty()) writePiece(piece);
        if (m_offset < m_response.body.size()) {
            m_socket->flush();
            QTimer::singleShot(m_response.chunkDelayMs, this, [this] { writeNextPiece(); });
            return;
        }
        finishBody();
    }

    QTcpSocket *m_socket; // its parent: the writer goes with it
    HttpResponse m_response;
    LoopbackHttpServer *m_owner;
    ServedResponse m_served;
    qint64 m_bodyLength = 0;
    qint64 m_offset = 0;
    bool m_generating = false;
    bool m_finished = false;
};

// Reads one request from a socket and answers it from the owner's scripts.
class Connection : public QObject {
public:
    Connection(QTcpSocket *socket, LoopbackHttpServer *owner) : QObject(socket), m_socket(socket), m_owner(owner) {
        connect(socket, &QTcpSocket::readyRead, this, [this] { read(); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

private:
    void read() {
        m_buffer += m_socket->readAll();
        // One answer per connection: later bytes are buffered but not parsed.
        if (m_answered) return;
        const qsizetype headEnd = m_buffer.indexOf("\r\n\r\n");
        if (headEnd < 0) return;
        RecordedRequest request;
        // Splitting at '\n' leaves a '\r' on each line, which the trimming below removes.
        const QList<QByteArray> lines = m_buffer.left(headEnd).split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        request.method = requestLine.value(0);
        request.path = requestLine.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            // Names are stored in lower case so that the content-length lookup works however the
            // client spells it.
            if (colon > 0) request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        const qint64 bodyLength = request.headers.value("content-length", "0").toLongLong();
        // The body is still arriving, so the next readyRead parses the buffer again from its
        // start. The 4 is the blank line's "\r\n\r\n".
        if (m_buffer.size() - (headEnd + 4) < bodyLength) return;
        request.body = m_buffer.mid(headEnd + 4, bodyLength);
        m_answered = true;
        // Recorded before any reply is written, so a client that has its answer can already find
        // its request in requests().
        m_owner->record(request);
        // Scripts are looked up without the query, while the recorded request keeps it.
        QByteArray path = request.path;
        if (const qsizetype query = path.indexOf('?'); query >= 0) path.truncate(query);
        const HttpResponse response = m_owner->responseFor(path).value_or(HttpResponse::withStatus(404));
        (new ResponseWriter(m_socket, response, path, m_owner))->begin();
    }

    QTcpSocket *m_socket;
    LoopbackHttpServer *m_owner;
    QByteArray m_buffer;
    bool m_answered = false;
};

} // namespace

LoopbackHttpServer::LoopbackHttpServer(int lifetimeMs) {
    auto *server = new QTcpServer;
    // Port 0 lets the system pick a free one. Listening before the thread starts means m_port is
    // settled when the constructor returns.
    if (!server->listen(QHostAddress::LocalHost, 0)) qFatal("The loopback test server could not listen");
    m_port = server->serverPort();
    server->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, server, &QObject::deleteLater);
    QObject::connect(server, &QTcpServer::newConnection, server, [this, server] {
        while (QTcpSocket *socket = server->nextPendingConnection()) new Connection(socket, this);
    });
    // The timer is started from the server's own thread, whose event loop must run it. It ends the
    // thread after lifetimeMs even if stop() is not called.
    QObject::connect(&m_thread, &QThread::started, server, [this, server, lifetimeMs] {
        QTimer::singleShot(lifetimeMs, server, [this] { m_thread.quit(); });
    });
    m_thread.start();
}

LoopbackHttpServer::~LoopbackHttpServer() { stop(); }

void LoopbackHttpServer::stop() {
    m_thread.quit();
    // Waiting ensures the server thread no longer uses the mutex and lists when the destructor
    // goes on to destroy them.
    m_thread.wait();
}

QUrl LoopbackHttpServer::url(const QString &path) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path));
}

void LoopbackHttpServer::route(const QString &path, const HttpResponse &response) { routeSequence(path, {response}); }

void LoopbackHttpServer::routeSequence(const QString &path, const QList<HttpResponse> &responses) {
    QMutexLocker lock(&m_mutex);
    m_scripts.insert(path.toUtf8(), responses);
    // A new script starts at its first response, however often the path was served before.
    m_served.remove(path.toUtf8());
}

std::optional<HttpResponse> LoopbackHttpServer::responseFor(const QByteArray &path) {
    QMutexLocker lock(&m_mutex);
    const auto it = m_scripts.constFind(path);
    if (it == m_scripts.constEnd() || it->isEmpty()) return std::nullopt;
    const int n = m_served.value(path, 0);
    m_served[path] = n + 1;
    // The last response repeats once the script runs out: with 503 then 200, the first request
    // gets 503 and later ones 200.
    return it->at(qMin<qsizetype>(n, it->size() - 1));
}

void LoopbackHttpServer::record(const RecordedRequest &request) {
    QMutexLocker lock(&m_mutex);
    m_requests.append(request);
}

void LoopbackHttpServer::record(const ServedResponse &response) {
    QMutexLocker lock(&m_mutex);
    m_responses.append(response);
}

QList<ServedResponse> LoopbackHttpServer::served() const {
    QMutexLocker lock(&m_mutex);
    return m_responses;
}

QList<RecordedRequest> LoopbackHttpServer::requests() const {
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

// Counts requests whatever their query, so "/a" and "/a?x=1" both count for "/a".
int LoopbackHttpServer::requestCount(const QString &path) const {
    QMutexLocker lock(&m_mutex);
    int count = 0;
    for (const RecordedRequest &request : m_requests) {
        QByteArray p = request.path;
        if (const qsizetype query = p.indexOf('?'); query >= 0) p.truncate(query);
        if (p == path.toUtf8()) ++count;
    }
    return count;
}

void LoopbackHttpServer::clearRequests() {
    QMutexLocker lock(&m_mutex);
    m_requests.clear();
}

} // namespace morrowick::test
