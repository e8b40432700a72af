/*
 * Answers requests for feed pictures from files on disk and downloads what is missing. fullFile
 * and thumbFile look at the disk in the caller's thread; a miss goes through download, which
 * queues a join on the main thread. There the first request for a destination starts a transfer
 * and later ones add an asker to it. The body passes through arrived to storeBody on the thread
 * pool, and finish answers the askers still there. The table of pending downloads belongs to the
 * main thread and has no lock; the record of checked files has a mutex.
 */
#include "pictures/picture_cache.h"
#include "platform/shared_instance.h"

#include "pictures/picture_files.h"
#include "platform/atomic_file.h"
#include "platform/context_guard.h"
#include "platform/deliver_result.h"
#include "platform/folders.h"
#include "platform/log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QtConcurrent>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace morrowick {

namespace {

constexpr qint64 progressStep = 32768;


DownloadResult failure(DownloadError::Case kind, QString detail) { return {{}, DownloadError{kind, {}, std::move(detail)}}; }

DownloadError fromFetch(const FetchError &error) {
    switch (error.kind) {
    case FetchError::Case::badAddress: return {DownloadError::Case::badAddress, {}, error.detail};
    case FetchError::Case::network: return {DownloadError::Case::network, {}, error.detail};
    case FetchError::Case::timedOut: return {DownloadError::Case::timedOut, {}, error.detail};
    case FetchError::Case::tooLarge: return {DownloadError::Case::tooLarge, {}, error.detail};
    }
    return {DownloadError::Case::network, {}, error.detail};
}

// Checks the body and puts it at destination in one atomic replace. Runs on the thread pool.
DownloadResult storeBody(const QByteArray &body, const QString &destination) {
    // A picture cut off on its way still has its header: only a whole one is kept.
    if (!isReadableImage(body) || !isWholeImage(body)) return {{}, DownloadError::fromFeed(FeedError::notAnImage())};
    if (const auto written = writeFileAtomically(destination, body); !written) {
        // Another download of the same picture may have put its file there first; that one is good.
        if (written.error->code == QFileDevice::RenameError && QFileInfo(destination).isFile()) return {destination, {}};
        return failure(DownloadError::Case::file, written.error->detail);
    }
    return {destination, {}};
}

} // namespace

// The downloads on their way, one a destination, each with everyone waiting for it. Lives on the
// main thread, as the network manager does; the record of files checked whole is for any thread.
class PictureDownloads : public QObject, public std::enable_shared_from_this<PictureDownloads> {
public:
    explicit PictureDownloads(NetworkFetch &network) : m_network(network) {}

    // Runs fn on the main thread from its event loop, never inside the caller's call (through the
    // network object, which outlives every cache).
    template <typename Fn> void onMainThreadLater(Fn fn) {
        QMetaObject::invokeMethod(&m_network, std::move(fn), Qt::QueuedConnection);
    }

    // One caller waiting for a destination. The id tells apart two requests made with the same
    // context, so that leave drops each by itself.
    struct Asker {
        quint64 id = 0;
        ContextGuard receiver;
        PictureCache::DoneCallback done;
        PictureCache::ProgressCallback progress;
        QMetaObject::Connection leaving;
    };
    // What one download needs from start to end. The cache is held by value because prune runs on
    // a pool thread, when the caller's own PictureCache may be gone.
    struct Request {
        QUrl source;
        QString destination;
        FetchOptions options;
        bool pruneAfterwards = false;
        PictureCache cache;
    };

    // On the main thread.
    void join(const Request &request, QObject *context, PictureCache::DoneCallback done,
              PictureCache::ProgressCallback progress) {
        // Kept alive while it has downloads on their way, whoever still holds the cache.
        if (m_pending.isEmpty()) m_keepAlive = shared_from_this();
        // operator[] adds an entry for a new destination, so the emptiness test above has to come
        // before it.
        Pending &pending = m_pending[request.destination];
        const quint64 id = ++m_lastId;
        Asker asker{id, ContextGuard(context), std::move(done), std::move(progress), {}};
        // With no context there is nothing to watch, so that asker stays until finish.
        if (context)
            asker.leaving = connect(context, &QObject::destroyed, this,
                                    [this, destination = request.destination, id] { leave(destination, id); });
        pending.askers.push_back(std::move(asker));
        // A later asker takes the running download as it is: its own source, size cap and prune
        // flag give way to the first request's.
        if (pending.transfer || pending.storing) return;
        // The transfer stops when this object goes: deleting it is how a download nobody waits for ends.
        pending.transfer = new QObject(this);
        m_network.get(
            request.source, request.options, pending.transfer,
            [this, request](FetchResult fetched) { arrived(request, std::move(fetched)); },
            [this, destination = request.destination](qint64 received, qint64 expected) {
                report(destination, received, expected);
            });
    }

    // An unknown path yields -1, which no file size equals, so it counts as unchecked, as does a
    // file whose size has changed since it was recorded.
    [[nodiscard]] bool checkedWhole(const QString &path, qint64 size) {
        const QMutexLocker lock(&m_checkedMutex);
        return m_checked.value(path, -1) == size;
    }
    void markWhole(const QString &path, qint64 size) {
        const QMutexLocker lock(&m_checkedMutex);
        m_checked.insert(path, size);
    }

private:
    struct Pending {
        std::vector<Asker> askers;
        QObject *transfer = nullptr; // while the body comes
        bool storing = false;        // while it is checked and put in place
        std::optional<DownloadProgress> meter;
    };

    void leave(const QString &destination, quint64 id) {
        const auto found = m_pending.find(destination);
        // finish erases the entry before it runs callbacks, and one of those may destroy another
        // asker's context and so land here.
        if (found == m_pending.end()) return;
        std::erase_if(found->askers, [id](const Asker &asker) { return asker.id == id; });
        // Once the body is being stored transfer is null, so the entry stays even without askers
        // and finish removes it later.
        if (!found->askers.empty() || !found->transfer) return;
        qCDebug(lcMorrowick) << "picture download stopped, nobody waits for it:" << destination;
        delete found->transfer;
        m_pending.erase(found);
        releaseWhenIdle();
    }

    // Lets go of itself once nothing is on its way; from the event loop, never inside its own call.
    void releaseWhenIdle() {
        if (!m_pending.isEmpty() || !m_keepAlive) return;
        // The move empties m_keepAlive at once, so a download joined before the event runs sets a
        // fresh reference and the object lives on.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [self = std::move(m_keepAlive)] {}, Qt::QueuedConnection);
    }

    void report(const QString &destination, qint64 received, qint64 expected) {
        const auto found = m_pending.find(destination);
        if (found == m_pending.end()) return;
        if (!found->meter) found->meter.emplace(expected);
        // The askers as they are now: a report may make one of them go.
        const std::vector<Asker> askers = found->askers;
        found->meter->advance(received, [&](double fraction) {
            for (const Asker &asker : askers)
                if (asker.progress && asker.receiver.alive()) asker.progress(fraction);
        });
    }

    void arrived(const Request &request, FetchResult fetched) {
        const auto found = m_pending.find(request.destination);
        if (found == m_pending.end()) return;
        // This runs inside the transfer's own callback, so the object is deleted from the event
        // loop. Clearing the pointer tells leave that there is no transfer left to stop.
        found->transfer->deleteLater();
        found->transfer = nullptr;
        if (!fetched.ok()) return finish(request.destination, {{}, fromFetch(*fetched.error)});
        const int status = fetched.response.status;
        if (status < 200 || status > 299)
            return finish(request.destination, {{}, DownloadError::fromFeed(FeedError::badStatus(status))});
        // With transfer already null, this flag is what makes join add newcomers to the entry
        // instead of starting a second transfer.
        found->storing = true;
        deliverResult(this,
                      QtConcurrent::run([request, body = std::move(fetched.response.body)] {
                          DownloadResult result = storeBody(body, request.destination);
                          // Pruning comes after the file is in place, so its size counts towards
                          // the total, and before the askers are told.
                          if (result.ok() && request.pruneAfterwards)
                              request.cache.prune(request.cache.limits().fullFolderBytes,
                                                  {QFileInfo(request.destination).fileName()});
                          return result;
                      }),
                      [this, destination = request.destination](DownloadResult result) { finish(destination, std::move(result)); });
    }

    void finish(const QString &destination, DownloadResult result) {
        const auto found = m_pending.find(destination);
        if (found == m_pending.end()) return;
        // The askers are taken out and the entry erased before any callback runs, so nothing a
        // callback sets off can change the list being walked.
        const std::vector<Asker> askers = std::move(found->askers);
        m_pending.erase(found);
        releaseWhenIdle();
        if (!result.ok())
            qCDebug(lcMorrowick) << "picture download failed:" << int(result.error->kind) << result.error->detail;
        else
            markWhole(destination, QFileInfo(destination).size());
        for (const Asker &asker : askers) {
            disconnect(asker.leaving);
            if (!asker.receiver.alive()) continue;
            // advance reports at whole steps only, so it can stop short of the end: 100,000
            // declared bytes stop at 98,304, a fraction of 0.98. This line supplies the closing
            // 1.0, also for a body of unknown length.
            if (result.ok() && asker.progress) asker.progress(1.0);
            asker.done(result);
        }
    }

    QHash<QString, Pending> m_pending;
    std::shared_ptr<PictureDownloads> m_keepAlive;
    quint64 m_lastId = 0;
    QMutex m_checkedMutex;
    QHash<QString, qint64> m_checked; // path -> the size it had when found whole
    NetworkFetch &m_network;
};

void DownloadProgress::advance(qint64 length, const std::function<void(double)> &report) {
    if (m_expected > 0) {
        // Starts at the first step past the old length. With 100,000 bytes expected, a first call
        // with 70,000 visits 32,768 and 65,536 and reports 0.33 and 0.66; the next call with
        // 100,000 visits just 98,304.
        for (qint64 boundary = (m_length / progressStep + 1) * progressStep; boundary <= length;
             boundary += progressStep) {
            const double fraction = double(boundary) / double(m_expected);
            // For 10,000,000 expected bytes a step is about 0.0033, so the first report comes at
            // the seventh boundary, at 0.0229.
            if (fraction - m_last > 0.02) {
                report(std::min(1.0, fraction));
                m_last = fraction;
            }
        }
    }
    // A length smaller than before does not move the mark back, so no boundary is visited twice.
    m_length = std::max(m_length, length);
}

PictureCache::PictureCache(std::optional<QString> root) : PictureCache(std::move(root), Limits{}) {}

// The new PictureDownloads can be moved from whichever thread runs this, because it was just made
// in that thread and has no parent; without an application object it stays there.
PictureCache::PictureCache(std::optional<QString> root, Limits limits, NetworkFetch *network)
    : m_root(root ? std::move(*root) : Folders::cache() + QStringLiteral("/feed")), m_limits(limits),
      m_downloads(std::make_shared<PictureDownloads>(network ? *network : NetworkFetch::shared())) {
    // With the network manager, whichever thread made this.
    if (auto *application = QCoreApplication::instance()) m_downloads->moveToThread(application->thread());
}

bool PictureCache::keepIfWhole(const QString &path) const {
    const qint64 size = QFileInfo(path).size();
    if (m_downloads->checkedWhole(path, size)) return true;
    if (!isWholeImageFile(path)) {
        qCWarning(lcMorrowick) << "A cached picture is not a whole image any more; it is removed and fetched again:" << path;
        QFile::remove(path);
        return false;
    }
    m_downloads->markWhole(path, size);
    return true;
}

PictureCache &PictureCache::shared() {
    return SharedInstance<PictureCache>::get("PictureCache", [] { return new PictureCache; });
}

std::optional<QString> PictureCache::fileIn(const QString &folder, const QString &itemId) const {
    // An id of 42 in "full" gives root/full/42.jpg, while ../42 or a/42 gives none.
    if (!isPlainFileName(itemId)) return std::nullopt;
    return m_root + u'/' + folder + u'/' + itemId + QStringLiteral(".jpg");
}

std::optional<QString> PictureCache::imageFile(const PuzzlePicture &picture) const {
    if (picture.remote) return cachedFullFile(*picture.remote);
    return picture.imageURL();
}

std::optional<QString> PictureCache::cachedFullFile(const RemotePicture &remote) const {
    const auto file = fileIn(QStringLiteral("full"), remote.id);
    // Existence is tested first, since keepIfWhole would take a missing file for a damaged one and
    // log a warning.
    if (!file || !QFileInfo(*file).isFile() || !keepIfWhole(*file)) return std::nullopt;
    // Setting a file's time needs it open; reading is enough for its owner.
    QFile touched(*file);
    // prune sorts by this time, so a picture that was just used moves to the end of the line for
    // deletion.
    if (touched.open(QIODevice::ReadOnly))
        touched.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
    return file;
}

void PictureCache::fullFile(const RemotePicture &remote, QObject *context, DoneCallback done,
                            ProgressCallback progress) const {
    if (const auto cached = cachedFullFile(remote)) {
        m_downloads->onMainThreadLater([receiver = ContextGuard(context), done = std::move(done), file = *cached] {
            if (receiver.alive()) done({file, {}});
        });
        return;
    }
    // cachedFullFile returns none both for a missing file and for an unusable id, so the id is
    // tested again to tell them apart.
    const auto destination = fileIn(QStringLiteral("full"), remote.id);
    if (!destination) {
        m_downloads->onMainThreadLater([receiver = ContextGuard(context), done = std::move(done), id = remote.id] {
            if (receiver.alive()) done(failure(DownloadError::Case::badAddress, QStringLiteral("item id ") + id));
        });
        return;
    }
    download(remote.fullURL, *destination, m_limits.fullBytes, true, context, std::move(done), std::move(progress));
}

void PictureCache::thumbFile(const RemotePicture &remote, QObject *context, DoneCallback done) const {
    const auto destination = fileIn(QStringLiteral("thumb"), remote.id);
    // Two cases need no download: an id that gives no path and a thumbnail that is whole. The
    // file's date is left alone because prune works on "full" alone.
    if (!destination || (QFileInfo(*destination).isFile() && keepIfWhole(*destination))) {
        m_downloads->onMainThreadLater([receiver = ContextGuard(context), done = std::move(done), file = destination, id = remote.id] {
            if (!receiver.alive()) return;
            done(file ? DownloadResult{*file, {}}
                      : failure(DownloadError::Case::badAddress, QStringLiteral("item id ") + id));
        });
        return;
    }
    download(remote.thumbURL, *destination, m_limits.thumbBytes, false, context, std::move(done));
}

void PictureCache::prune(qint64 limit, const QSet<QString> &keep) const {
    const QDir folder(m_root + QStringLiteral("/full"));
    if (!folder.exists()) return;
    QFileInfoList entries = folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    entries.removeIf([](const QFileInfo &entry) { return entry.suffix() != u"jpg"; });
    const auto dateOf = [](const QFileInfo &entry) {
        const QDateTime date = entry.lastModified();
        // A file without a usable date sorts as the oldest and goes first.
        return date.isValid() ? date.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
    };
    std::stable_sort(entries.begin(), entries.end(),
                     [&](const QFileInfo &a, const QFileInfo &b) { return dateOf(a) < dateOf(b); });
    qint64 total = 0;
    for (const QFileInfo &entry : entries) total += entry.size();
    // With sizes 6, 5 and 4 from oldest to newest and a limit of 10, the total of 15 falls to 9
    // after the first delete and the loop ends. Files in keep are passed over but stay in the
    // total, so it can end above the limit.
    for (const QFileInfo &entry : entries) {
        if (total <= limit) break;
        if (keep.contains(entry.fileName())) continue;
        QFile::remove(entry.filePath());
        // Counted as gone even when the delete failed, so one stuck file cannot empty the cache.
        total -= entry.size();
    }
}

void PictureCache::download(const QUrl &source, const QString &destination, qint64 maxBytes, bool pruneAfterwards,
                            QObject *context, DoneCallback done, ProgressCallback progress) const {
    // The request takes a copy of this cache, and the lambda below holds the downloads by shared
    // pointer, so the caller's cache may be destroyed before the queued call runs.
    PictureDownloads::Request request{source, destination, {}, pruneAfterwards, *this};
    request.options.maxBytes = maxBytes;
    request.options.timeoutMs = m_limits.timeoutMs;
    request.options.deadlineMs = m_limits.deadlineMs;
    // Asked and answered on the main thread, as the network manager is.
    QMetaObject::invokeMethod(
        m_downloads.get(),
        [downloads = m_downloads, request = std::move(request), receiver = ContextGuard(context), done = std::move(done),
         progress = std::move(progress)]() mutable {
            if (!receiver.alive()) return;
            downloads->join(request, receiver.context(), std::move(done), std::move(progress));
        },
        Qt::QueuedConnection);
}

} // namespace morrowick
