/*
 * Finds feed pictures on disk and fetches the missing ones. A file already there is answered
 * through the event loop, while a missing one goes to download, which gets the body from
 * NetworkFetch. The body is then checked and written on the thread pool, and the result returns to
 * the thread of NetworkFetch::shared() before the caller hears of it. Using a full picture renews
 * its file date, and prune deletes by that date, so the two must agree on what the date means.
 */
#include "pictures/picture_cache.h"
#include "platform/shared_instance.h"

#include "pictures/picture_files.h"
#include "platform/atomic_file.h"
#include "platform/context_guard.h"
#include "platform/folders.h"
#include "platform/log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtConcurrent>

#include <algorithm>
#include <limits>
#include <memory>

namespace morrowick {

namespace {

constexpr qint64 progressStep = 32768;

// Runs fn on the main thread from its event loop, never inside the caller's call.
template <typename Fn> void onMainThreadLater(Fn fn) {
    // The fetch object serves as the context: the queued call runs in the thread that object lives
    // in.
    QMetaObject::invokeMethod(&NetworkFetch::shared(), std::move(fn), Qt::QueuedConnection);
}

DownloadResult failure(DownloadError::Case kind, QString detail) { return {{}, DownloadError{kind, {}, std::move(detail)}}; }

DownloadError fromFetch(const FetchError &error) {
    // Without a default label the compiler can warn when FetchError gains a case; a value that
    // matches none counts as a network failure.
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
    // Checked before the write, so a body that is not an image never replaces a file already at
    // destination.
    if (!isReadableImage(body)) return {{}, DownloadError::fromFeed(FeedError::notAnImage())};
    if (const auto written = writeFileAtomically(destination, body); !written) {
        // Another download of the same picture may have put its file there first; that one is good.
        if (written.error->code == QFileDevice::RenameError && QFileInfo(destination).isFile()) return {destination, {}};
        return failure(DownloadError::Case::file, written.error->detail);
    }
    return {destination, {}};
}

} // namespace

void DownloadProgress::advance(qint64 length, const std::function<void(double)> &report) {
    if (m_expected > 0) {
        // Starts at the first boundary past the old length. With 1,000,000 bytes expected, a jump
        // from 0 to 100,000 passes 32,768, 65,536 and 98,304 and reports about 0.033, 0.066 and
        // 0.098. With 10,000,000 expected, the first report waits for the seventh boundary,
        // 229,376 bytes, about 0.023.
        for (qint64 boundary = (m_length / progressStep + 1) * progressStep; boundary <= length;
             boundary += progressStep) {
            const double fraction = double(boundary) / double(m_expected);
            if (fraction - m_last > 0.02) {
                report(std::min(1.0, fraction));
                m_last = fraction;
            }
        }
    }
    // Never moves back, so a smaller length cannot make a boundary count twice.
    m_length = std::max(m_length, length);
}

PictureCache::PictureCache(std::optional<QString> root) : PictureCache(std::move(root), Limits{}) {}

PictureCache::PictureCache(std::optional<QString> root, Limits limits)
    : m_root(root ? std::move(*root) : Folders::cache() + QStringLiteral("/feed")), m_limits(limits) {}

PictureCache &PictureCache::shared() {
    return SharedInstance<PictureCache>::get([] { return new PictureCache; });
}

// Callers that need a destination turn an empty result into badAddress; cachedFullFile treats it
// as a miss.
std::optional<QString> PictureCache::fileIn(const QString &folder, const QString &itemId) const {
    if (!isPlainFileName(itemId)) return std::nullopt;
    return m_root + u'/' + folder + u'/' + itemId + QStringLiteral(".jpg");
}

std::optional<QString> PictureCache::imageFile(const PuzzlePicture &picture) const {
    if (picture.remote) return cachedFullFile(*picture.remote);
    return picture.imageURL();
}

std::optional<QString> PictureCache::cachedFullFile(const RemotePicture &remote) const {
    const auto file = fileIn(QStringLiteral("full"), remote.id);
    if (!file || !QFileInfo(*file).isFile()) return std::nullopt;
    // Setting a file's time needs it open; reading is enough for its owner.
    QFile touched(*file);
    if (touched.open(QIODevice::ReadOnly))
        touched.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
    return file;
}

void PictureCache::fullFile(const RemotePicture &remote, QObject *context, DoneCallback done,
                            ProgressCallback progress) const {
    if (const auto cached = cachedFullFile(remote)) {
        // The guard is taken now and asked only when the queued call runs, because the context may
        // be destroyed in between.
        onMainThreadLater([receiver = ContextGuard(context), done = std::move(done), file = *cached] {
            if (receiver.alive()) done({file, {}});
        });
        return;
    }
    // A miss above can mean a missing file or a refused id; asking for the path again tells them
    // apart.
    const auto destination = fileIn(QStringLiteral("full"), remote.id);
    if (!destination) {
        onMainThreadLater([receiver = ContextGuard(context), done = std::move(done), id = remote.id] {
            if (receiver.alive()) done(failure(DownloadError::Case::badAddress, QStringLiteral("item id ") + id));
        });
        return;
    }
    download(remote.fullURL, *destination, m_limits.fullBytes, true, context, std::move(done), std::move(progress));
}

void PictureCache::thumbFile(const RemotePicture &remote, QObject *context, DoneCallback done) const {
    const auto destination = fileIn(QStringLiteral("thumb"), remote.id);
    // Both answers that need no download share this branch: an empty destination becomes
    // badAddress, anything else is the existing file. Its date is left alone, since thumbnails are
    // not pruned by age.
    if (!destination || QFileInfo(*destination).isFile()) {
        onMainThreadLater([receiver = ContextGuard(context), done = std::move(done), file = destination, id = remote.id] {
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
    // Hidden and system entries are listed too, so they count towards the total. The order does
    // not matter here because the list is sorted by date below.
    QFileInfoList entries = folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    // The comparison is case-sensitive, so "a.JPG" is left out as well.
    entries.removeIf([](const QFileInfo &entry) { return entry.suffix() != u"jpg"; });
    const auto dateOf = [](const QFileInfo &entry) {
        const QDateTime date = entry.lastModified();
        // A file without a valid date sorts as the oldest and is the first to go.
        return date.isValid() ? date.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
    };
    std::stable_sort(entries.begin(), entries.end(),
                     [&](const QFileInfo &a, const QFileInfo &b) { return dateOf(a) < dateOf(b); });
    qint64 total = 0;
    for (const QFileInfo &entry : entries) total += entry.size();
    // With a limit of 100 and sizes 60, 50 and 40 from oldest to newest, the total is 150;
    // removing the first leaves 90 and the loop stops. Files in keep still count, so newer ones
    // may go in their place, and the total can stay above the limit when the kept files alone
    // exceed it.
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
    FetchOptions options;
    options.maxBytes = maxBytes;
    options.timeoutMs = m_limits.timeoutMs;

    const ContextGuard receiver(context);
    NetworkFetch::DataCallback onData;
    if (progress) {
        // The meter is made at the first data call, when the expected length is known. It is held
        // by a shared pointer so that copies of the callback go on with the same state.
        auto meter = std::make_shared<std::optional<DownloadProgress>>();
        onData = [receiver, progress, meter](qint64 received, qint64 expected) {
            if (!*meter) meter->emplace(expected);
            (*meter)->advance(received, [&](double fraction) {
                if (receiver.alive()) progress(fraction);
            });
        };
    }
    // The fetch itself is not tied to the caller: a file on its way is still stored when they go.
    NetworkFetch::shared().get(
        source, options, nullptr,
        [cache = *this, destination, pruneAfterwards, receiver, done = std::move(done),
         progress](FetchResult fetched) mutable {
            // The single way out for each outcome. A failure is logged even when the receiver is
            // gone, and progress reaches 1.0 before done is called.
            const auto deliver = [receiver, done = std::move(done), progress](DownloadResult result) {
                if (!result.ok())
                    qCDebug(lcMorrowick) << "picture download failed:" << int(result.error->kind)
                                         << result.error->detail;
                if (!receiver.alive()) return;
                if (result.ok() && progress) progress(1.0);
                done(std::move(result));
            };
            // A failed fetch or a refused status has nothing to write, so it is delivered without
            // going through the thread pool.
            if (!fetched.ok()) return deliver({{}, fromFetch(*fetched.error)});
            const int status = fetched.response.status;
            if (status < 200 || status > 299) return deliver({{}, DownloadError::fromFeed(FeedError::badStatus(status))});
            // The task holds its own copy of the cache, so it does not depend on the object
            // download was called on. The continuation runs in the thread of
            // NetworkFetch::shared(), which keeps the caller's callbacks off the pool thread.
            QtConcurrent::run([cache, destination, pruneAfterwards, body = std::move(fetched.response.body)] {
                DownloadResult result = storeBody(body, destination);
                // Runs before the result is delivered, so the folder has already been pruned when
                // done is called. Naming the new file in keep spares it even if it is larger than
                // the whole limit.
                if (result.ok() && pruneAfterwards)
                    cache.prune(cache.limits().fullFolderBytes, {QFileInfo(destination).fileName()});
                return result;
            }).then(&NetworkFetch::shared(), std::move(deliver));
        },
        std::move(onData));
}

} // namespace morrowick
