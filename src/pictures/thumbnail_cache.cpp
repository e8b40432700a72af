/*
 * Answers thumbnail requests from a bounded memory cache or, on a miss, through one load per
 * picture id that later askers join. A request passes from thumbnail to load, for feed pictures
 * through the thumbnail file's download, then to decode on the pool, and ends in finish, which
 * stores the image and calls the waiters. Jobs on the pool touch neither the cache nor the waiter
 * table.
 */
#include "pictures/thumbnail_cache.h"
#include "platform/background_thread.h"
#include "platform/deliver_result.h"
#include "platform/shared_instance.h"

#include "pictures/downsampled_image.h"

#include <QThread>
#include <QTimer>
#include <QtConcurrent>

#include <algorithm>

namespace morrowick {

ThumbnailCache::ThumbnailCache(PictureCache pictures, qsizetype memoryLimit, qsizetype playingLimit, QObject *parent)
    : QObject(parent), m_pictures(std::move(pictures)), m_cache(memoryLimit), m_memoryLimit(memoryLimit),
      m_playingLimit(std::min(memoryLimit, playingLimit)) {
    m_decoders.setThreadPriority(QThread::LowPriority);
    // Half the cores, but at least one thread: 8 cores give 4, and a single core gives 1 rather
    // than 0.
    m_decoders.setMaxThreadCount(std::max(1, QThread::idealThreadCount() / 2));
}

// Blocks until queued and running jobs end, including any still waiting out a hold.
ThumbnailCache::~ThumbnailCache() { m_decoders.waitForDone(); }

ThumbnailCache::GalleryShown::GalleryShown(ThumbnailCache &cache) : m_cache(&cache) { cache.followGalleries(1); }

ThumbnailCache::GalleryShown::~GalleryShown() {
    // The guard may outlive the cache; the QPointer is then null and there is nothing to count
    // down.
    if (m_cache) m_cache->followGalleries(-1);
}

void ThumbnailCache::followGalleries(int change) {
    m_galleries = std::max(0, m_galleries + change);
    // Lowering the bound lets go of the thumbnails used longest ago.
    const bool lowered = m_galleries == 0 && m_cache.maxCost() > m_playingLimit;
    // This replaces the bound that lowered was worked out from, so the comparison has to come
    // first.
    m_cache.setMaxCost(m_galleries > 0 ? m_memoryLimit : m_playingLimit);
    // What they held goes back to the system once the gallery that showed them is gone altogether
    // (on the next pass of the event loop), on a decoder's thread.
    if (lowered)
        QTimer::singleShot(0, this, [this] {
            m_decoders.start([] {
                lowerThisThreadsShare();
                giveBackFreedMemory();
            });
        });
}

ThumbnailCache &ThumbnailCache::shared() {
    return SharedInstance<ThumbnailCache>::get("ThumbnailCache", [] { return new ThumbnailCache(PictureCache::shared()); });
}

std::optional<QImage> ThumbnailCache::cached(const QString &pictureId) const {
    if (const QImage *image = m_cache.object(pictureId)) return *image;
    return std::nullopt;
}

void ThumbnailCache::thumbnail(const PuzzlePicture &picture, QObject *context, Callback done) {
    Q_ASSERT(QThread::currentThread() == thread());
    if (const auto image = cached(picture.id)) {
        done(image);
        return;
    }
    // Must be read before the next line, which creates the entry and would make every request look
    // already started.
    const bool started = !m_inFlight.contains(picture.id);
    m_inFlight[picture.id].append({ContextGuard(context), std::move(done)});
    if (started) load(picture);
}

void ThumbnailCache::load(const PuzzlePicture &picture) {
    if (picture.remote) {
        // Showing a feed picture counts as using its full picture, which keeps it from being pruned.
        (void)m_pictures.cachedFullFile(*picture.remote);
        m_pictures.thumbFile(*picture.remote, this, [this, id = picture.id](const DownloadResult &result) {
            if (result.ok())
                decode(id, result.file);
            else
                finish(id, std::nullopt);
        });
        return;
    }
    if (const auto file = picture.imageURL()) {
        decode(picture.id, *file);
        return;
    }
    // Answered from the event loop like every other load.
    QTimer::singleShot(0, this, [this, id = picture.id] { finish(id, std::nullopt); });
}

void ThumbnailCache::decode(const QString &pictureId, const QString &file) {
    deliverResult(this, QtConcurrent::run(&m_decoders, [file] {
                      lowerThisThreadsShare();
                      waitWhileBackgroundWorkIsHeld();
                      return downsampledImage(file, maxPixelSize);
                  }),
                  [this, pictureId](std::optional<QImage> image) { finish(pictureId, std::move(image)); });
}

void ThumbnailCache::finish(const QString &pictureId, std::optional<QImage> image) {
    // The entry is taken out before any callback runs, so a callback that asks for the same id
    // again after a failure starts a new load.
    const QList<Waiter> waiters = m_inFlight.take(pictureId);
    // The cache owns the new QImage and counts its bytes as cost: 560 x 420 at 4 bytes a pixel is
    // 940,800, so 16 MiB holds 17. Waiters get their own copy, whatever the cache evicts.
    if (image && !image->isNull())
        m_cache.insert(pictureId, new QImage(*image), std::max<qsizetype>(1, image->sizeInBytes()));
    else
        image.reset();
    // Each receiver is checked just before its call, since an earlier callback may have destroyed
    // it.
    for (const Waiter &waiter : waiters)
        if (waiter.receiver.alive()) waiter.done(image);
}

} // namespace morrowick
