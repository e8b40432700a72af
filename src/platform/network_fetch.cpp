#include "platform/network_fetch.h"
#include "platform/shared_instance.h"

#include "platform/build_config.h"
#include "platform/context_guard.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace morrowick {

namespace {

bool isSuccess(int status) { return status >= 200 && status <= 299; }

// How much the reply may hold before we take it; past this it stops reading from the socket, so a
// body with no declared length cannot pile up in memory faster than we check it against the cap.
constexpr qint64 kReadBufferBytes = 256 * 1024;

// One request on its way: collects the body within the cap and ends exactly once.
class Transfer : public QObject {
public:
    Transfer(QNetworkReply *reply, const FetchOptions &options, QObject *context, NetworkFetch::DoneCallback done,
             NetworkFetch::DataCallback onData, QObject *parent)
        : QObject(parent), m_reply(reply), m_maxBytes(options.maxBytes), m_receiver(context),
          m_done(std::move(done)), m_onData(std::move(onData)) {
        reply->setReadBufferSize(kReadBufferBytes);
        connect(reply, &QNetworkReply::metaDataChanged, this, [this] { readHead(); });
        connect(reply, &QNetworkReply::readyRead, this, [this] { readBody(); });
        connect(reply, &QNetworkReply::finished, this, [this] { finishReply(); });
        if (options.deadlineMs > 0) {
            QTimer::singleShot(options.deadlineMs, this, [this, deadline = options.deadlineMs] {
                if (!m_ended)
                    end(FetchError{FetchError::Case::timedOut, QStringLiteral("no whole answer within %1 ms").arg(deadline)});
            });
        }
        // The caller is gone: nobody wants the answer, so the transfer stops here.
        if (context) connect(context, &QObject::destroyed, this, [this] { abandon(); });
    }

private:
    // The status and length are known: refuse a bad status or a declared length past the cap at once.
    void readHead() {
        if (m_ended || m_headRead) return;
        const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!status.isValid()) return;
        m_response.status = status.toInt();
        // A redirect the manager is about to follow is not the answer; one it refused ends as the
        // reply's error.
        if (m_response.status >= 300 && m_response.status <= 399 && !m_reply->isFinished() &&
            (m_reply->hasRawHeader("Location") ||
             m_reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid()))
            return;
        m_headRead = true;
        m_response.headers = m_reply->rawHeaderPairs();
        if (!isSuccess(m_response.status)) {
            end({});
            return;
        }
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        m_expected = length.isValid() ? length.toLongLong() : -1;
        if (m_expected > m_maxBytes) {
            end(FetchError{FetchError::Case::tooLarge,
                           QStringLiteral("declared length %1 over the cap of %2").arg(m_expected).arg(m_maxBytes)});
            return;
        }
        if (m_expected > 0) m_response.body.reserve(m_expected);
    }

    void readBody() {
        readHead();
        if (m_ended) return;
        // Never more than one byte past the cap: that byte is enough to know the body is too large.
        m_response.body.append(m_reply->read(m_maxBytes - m_response.body.size() + 1));
        if (m_response.body.size() > m_maxBytes) {
            end(FetchError{FetchError::Case::tooLarge, QStringLiteral("body past the cap of %1").arg(m_maxBytes)});
            return;
        }
        if (m_onData) m_onData(m_response.body.size(), m_expected);
    }

    void finishReply() {
        if (m_ended) return;
        readHead();
        if (m_ended) return;
        const QNetworkReply::NetworkError error = m_reply->error();
        if (error == QNetworkReply::NoError) {
            readBody();
            if (m_ended) return;
            // A connection closed before the declared length is a body cut off on its way. (A body the
            // manager decoded has another length than the one declared for its encoded form.)
            const QByteArray encoding = m_reply->rawHeader("Content-Encoding").trimmed().toLower();
            if (m_expected >= 0 && m_response.body.size() < m_expected && (encoding.isEmpty() || encoding == "identity")) {
                end(FetchError{FetchError::Case::network, QStringLiteral("the body ended after %1 of its %2 bytes")
                                                              .arg(m_response.body.size())
                                                              .arg(m_expected)});
                return;
            }
            end({});
            return;
        }
        // The manager aborts a transfer that stalls past its timeout; every other abort here comes
        // after the transfer has ended.
        const bool timedOut = error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError;
        end(FetchError{timedOut ? FetchError::Case::timedOut : FetchError::Case::network, m_reply->errorString()});
    }

    // Stops the reply at once: nothing more is read from the socket nor kept.
    void stopReply() {
        disconnect(m_reply, nullptr, this, nullptr);
        // A reply that already failed is ending by itself; aborting it again only upsets it.
        if (!m_reply->isFinished() && m_reply->error() == QNetworkReply::NoError) m_reply->abort();
        m_reply->deleteLater();
    }

    void abandon() {
        if (m_ended) return;
        m_ended = true;
        m_response = {};
        stopReply();
        deleteLater();
    }

    void end(std::optional<FetchError> error) {
        m_ended = true;
        FetchResult result;
        result.error = std::move(error);
        if (result.ok()) result.response = std::move(m_response);
        m_response = {};
        stopReply();
        // Delivered from the event loop, so that a caller never sees its callback run inside get().
        QTimer::singleShot(0, this, [this, result = std::move(result)]() mutable {
            if (m_receiver.alive()) m_done(std::move(result));
            deleteLater();
        });
    }

    QNetworkReply *m_reply;
    qint64 m_maxBytes;
    ContextGuard m_receiver;
    NetworkFetch::DoneCallback m_done;
    NetworkFetch::DataCallback m_onData;
    FetchResponse m_response;
    qint64 m_expected = -1;
    bool m_headRead = false;
    bool m_ended = false;
};

} // namespace

QByteArray FetchResponse::header(const QByteArray &name) const {
    const auto found = std::find_if(headers.begin(), headers.end(), [&](const auto &pair) {
        return pair.first.compare(name, Qt::CaseInsensitive) == 0;
    });
    return found == headers.end() ? QByteArray() : found->second;
}

NetworkFetch::NetworkFetch() { m_manager.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy); }

NetworkFetch &NetworkFetch::shared() {
    return SharedInstance<NetworkFetch>::get("NetworkFetch", [] { return new NetworkFetch; });
}

void NetworkFetch::get(const QUrl &url, const FetchOptions &options, QObject *context, DoneCallback done,
                       DataCallback onData) {
    if (QThread::currentThread() == thread()) {
        start(url, options, context, std::move(done), std::move(onData));
        return;
    }
    QMetaObject::invokeMethod(
        this,
        [=, this, receiver = ContextGuard(context), done = std::move(done), onData = std::move(onData)]() mutable {
            if (!receiver.alive()) return;
            start(url, options, receiver.context(), std::move(done), std::move(onData));
        },
        Qt::QueuedConnection);
}

void NetworkFetch::start(const QUrl &url, const FetchOptions &options, QObject *context, DoneCallback done,
                         DataCallback onData) {
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"https" && scheme != u"http")) {
        QTimer::singleShot(0, this, [url, receiver = ContextGuard(context), done = std::move(done)] {
            if (!receiver.alive()) return;
            done({{}, FetchError{FetchError::Case::badAddress, url.toDisplayString()}});
        });
        return;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(options.timeoutMs);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Morrowick/") + BuildConfig::version());
    for (const auto &[name, value] : options.headers) request.setRawHeader(name, value);
    QNetworkReply *reply = m_manager.get(request);
    new Transfer(reply, options, context, std::move(done), std::move(onData), this);
}

} // namespace morrowick
