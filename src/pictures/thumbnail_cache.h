#pragma once

#include "pictures/picture_cache.h"
#include "pictures/picture_records.h"
#include "platform/context_guard.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <optional>

namespace morrowick {

// The small decoded pictures the gallery shows, kept in memory by picture id. One picture is never
// loaded twice at once however many views ask; a failed load is not remembered, so the next request
// tries again. Lives on the main thread; decoding runs on a low-priority pool of its own so that it
// never slows a puzzle build.
class ThumbnailCache : public QObject {
    Q_OBJECT
public:
    using Callback = std::function<void(std::optional<QImage>)>;

    // The longer side of a thumbnail, in pixels.
    static constexpr int maxPixelSize = 560;
    // Decoded thumbnails kept in memory: about 200 landscape thumbnails of 560 x 420. Nothing else
    // evicts them, so the bound is ours.
    static constexpr qsizetype defaultMemoryLimit = qsizetype(192) * 1024 * 1024;

    // While no gallery is shown (a puzzle is played in every window) only this much is kept: the
    // puzzle needs the memory more, and a gallery that comes back asks again for what it shows.
    static constexpr qsizetype playingMemoryLimit = qsizetype(16) * 1024 * 1024;

    explicit ThumbnailCache(PictureCache pictures, qsizetype memoryLimit = defaultMemoryLimit,
                            qsizetype playingLimit = playingMemoryLimit, QObject *parent = nullptr);
    ~ThumbnailCache() override;

    // The game's one instance, over PictureCache::shared(), made on first use on the main thread.
    [[nodiscard]] static ThumbnailCache &shared();

    // The thumbnail in memory, or none; never loads.
    [[nodiscard]] std::optional<QImage> cached(const QString &pictureId) const;

    // Hands done the picture's thumbnail (longer side at most maxPixelSize, upright), or none when it
    // cannot be had: at once, inside this call, when it is in memory; otherwise on the main thread
    // when its load ends, unless context (when given) is gone by then. The load itself goes on and
    // its result is kept for the next request. A feed picture's thumbnail comes only from its
    // thumbnail file (downloaded when missing), never from its full picture. Main thread only.
    void thumbnail(const PuzzlePicture &picture, QObject *context, Callback done);

    // A gallery is shown for as long as the object this returns lives; once the last one goes, the
    // cache keeps only playingMemoryLimit.
    class GalleryShown {
    public:
        explicit GalleryShown(ThumbnailCache &cache);
        ~GalleryShown();
        GalleryShown(const GalleryShown &) = delete;
        GalleryShown &operator=(const GalleryShown &) = delete;

    private:
        QPointer<ThumbnailCache> m_cache;
    };
    [[nodiscard]] std::unique_ptr<GalleryShown> galleryShown() { return std::make_unique<GalleryShown>(*this); }
    [[nodiscard]] qsizetype memoryLimit() const { return m_cache.maxCost(); }

private:
    struct Waiter {
        ContextGuard receiver;
        Callback done;
    };

    void load(const PuzzlePicture &picture);
    void decode(const QString &pictureId, const QString &file);
    void finish(const QString &pictureId, std::optional<QImage> image);

    void followGalleries(int change);

    PictureCache m_pictures;
    QCache<QString, QImage> m_cache;
    qsizetype m_memoryLimit;
    qsizetype m_playingLimit;
    int m_galleries = 0;
    QHash<QString, QList<Waiter>> m_inFlight;
    QThreadPool m_decoders;
};

} // namespace morrowick
