#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace morrowick {

// Why a fetch brought no response. The detail is for the log only.
struct FetchError {
    enum class Case {
        badAddress, // not an http or https address
        network,    // no connection, refused, reset, TLS, a broken or cut-off body...
        timedOut,   // nothing arrived for the transfer timeout
        tooLarge,   // the declared length or the body went past the cap
    };

    Case kind = Case::network;
    QString detail;

    bool operator==(const FetchError &) const = default;
};

// What the server answered. A status outside 200 to 299 ends the fetch as soon as it is known, so
// such a response has no body.
struct FetchResponse {
    int status = 0;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;

    // The first header of that name (case-insensitive), or empty.
    [[nodiscard]] QByteArray header(const QByteArray &name) const;
};

struct FetchResult {
    FetchResponse response;          // meaningful only without an error
    std::optional<FetchError> error; // set when the fetch failed

    [[nodiscard]] bool ok() const { return !error; }
};

struct FetchOptions {
    qint64 maxBytes = 8 * 1024 * 1024; // the body may hold at most this many bytes
    int timeoutMs = 30000;             // the longest wait for the next bytes
    int deadlineMs = 0;                // the whole transfer may take at most this long (0: no limit)
    QList<QPair<QByteArray, QByteArray>> headers; // extra request headers (If-None-Match, ...)
};

// A capped GET through the game's one network manager, on the main thread, for downloads that keep the
// whole body in memory. Only http and https are fetched. The manager keeps no cookies and no cache of
// its own, so every request goes to the server, and follows no redirect to a less safe address.
class NetworkFetch : public QObject {
    Q_OBJECT
public:
    // Called on the main thread with the body's length so far and the declared length (-1 when the
    // server gave none), each time more of a successful response's body has arrived.
    using DataCallback = std::function<void(qint64 received, qint64 expected)>;
    using DoneCallback = std::function<void(FetchResult)>;

    // The game's one instance, living on the main thread (the application must exist).
    [[nodiscard]] static NetworkFetch &shared();

    // Starts a GET; may be called from any thread. done is called exactly once, on the main thread
    // and never before get() returns, unless context (when given) is destroyed first: that aborts
    // the transfer. Without a context the transfer always goes on to its end. A body past the cap or
    // a deadline passed aborts it at once; at most a small read buffer is held beyond the body.
    void get(const QUrl &url, const FetchOptions &options, QObject *context, DoneCallback done,
             DataCallback onData = {});

    // Made once by the game's composition root, on the main thread.
    NetworkFetch();

private:
    QNetworkAccessManager m_manager;
    void start(const QUrl &url, const FetchOptions &options, QObject *context, DoneCallback done,
               DataCallback onData);
};

} // namespace morrowick
