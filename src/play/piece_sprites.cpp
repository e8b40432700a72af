/*
 * Turns piece images into sprites at screen size and keeps them in a cache bounded by memory. An
 * image is scaled, turned, given its shadow and cropped, with the offset adjusted along the way so
 * that the piece still lands on its own square. PieceSprites needs setUp() first; after that
 * sprites are made on demand, in a blocking batch, or in a background batch whose results are
 * stored once it finishes. A count of set-ups tells a finished background batch whether its
 * results still fit the present images, size and shadow.
 */
#include "play/piece_sprites.h"

#include "ui/idle_drawing_pool.h"

#include <QFutureWatcher>
#include <QPainter>
#include <QThread>
#include <QThreadPool>
#include <QTransform>
#include <QtConcurrent>

#include <algorithm>
#include <cmath>
#include <memory>

namespace morrowick {

namespace {

// Halves the image by averaging each two by two pixels (premultiplied, so edges stay clean).
QImage halved(const QImage &source) {
    // An odd last row or column is left out: a width of 5 becomes 2. The source has to be 32-bit
    // premultiplied, as its lines are read as QRgb.
    const int width = source.width() / 2;
    const int height = source.height() / 2;
    QImage out(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(source.constScanLine(2 * y));
        const auto *b = reinterpret_cast<const QRgb *>(source.constScanLine(2 * y + 1));
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb p[] = {a[2 * x], a[2 * x + 1], b[2 * x], b[2 * x + 1]};
            int channels[4] = {0, 0, 0, 0};
            for (const QRgb q : p) {
                channels[0] += qAlpha(q);
                channels[1] += qRed(q);
                channels[2] += qGreen(q);
                channels[3] += qBlue(q);
            }
            // Adding 2 rounds to the nearest value: 255, 255, 0 and 0 sum to 510 and give 128.
            // Alpha is rounded like the colours, so no colour exceeds it and the pixel stays
            // validly premultiplied.
            line[x] = qRgba((channels[1] + 2) / 4, (channels[2] + 2) / 4, (channels[3] + 2) / 4, (channels[0] + 2) / 4);
        }
    }
    return out;
}

// Scaled to side x side: halved while that stays at least the size wanted, then the last step
// bilinear. Several times quicker than an area-averaging scale, and as sharp at these sizes.
QImage scaledTo(const QImage &image, int side) {
    QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (source.size() == QSize(side, side)) return source;
    while (source.width() / 2 >= side && source.height() / 2 >= side) source = halved(source);
    // From 1000 pixels to 200, the loop stops at 250, since 125 would be too small, and this step
    // covers the rest. A source smaller than `side` is enlarged here.
    QImage out(side, side, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(0, 0, side, side), source);
    return out;
}

QImage scaledAndTurned(const QImage &image, int side, int quarterTurns) {
    QImage scaled = scaledTo(image, side);
    // The remainder keeps its sign in C++, so -1 is brought round to 3.
    const int quarter = ((quarterTurns % 4) + 4) % 4;
    // Quarter turns move whole pixels: nothing is resampled.
    if (quarter != 0) scaled = scaled.transformed(QTransform().rotate(90.0 * quarter));
    return scaled;
}

} // namespace

void drawTurned(QPainter &painter, const Sprite &sprite, QPointF centre, double side, double quartersBehind, double dpr) {
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(centre / dpr);
    // The sprite already shows the final face, so a piece one quarter behind is drawn turned back
    // by 90 degrees about its centre.
    painter.rotate(-90.0 * quartersBehind);
    // The sum is in pixels and the painter in points: a side of 100, an offset of -10 and a ratio
    // of 2 start the image 30 points left of the centre.
    painter.drawImage(QPointF(QPointF(sprite.offset) - QPointF(side, side) / 2) / dpr, sprite.image);
    painter.restore();
}

// The sprite without the fully clear rows and columns round it: a side with a blank or a flat edge
// leaves its tab room empty, and a frame copies fewer pixels for it.
static Sprite cropped(Sprite sprite) {
    const QImage &image = sprite.image;
    // The scan below reads pixels as QRgb, so an image in another format is passed on uncropped.
    if (image.isNull() || image.format() != QImage::Format_ARGB32_Premultiplied) return sprite;
    const int width = image.width();
    const int height = image.height();
    int top = height;
    int bottom = -1;
    int left = width;
    int right = -1;
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        int first = -1;
        int last = -1;
        for (int x = 0; x < width; ++x) {
            if (qAlpha(line[x]) == 0) continue;
            if (first < 0) first = x;
            last = x;
        }
        if (first < 0) continue;
        top = std::min(top, y);
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    // Not one visible pixel: the result is a null sprite.
    if (bottom < 0) return {};
    const QRect kept(QPoint(left, top), QPoint(right, bottom));
    if (kept == image.rect()) return sprite;
    // The offset grows by what was cut, so the picture does not shift: with an offset of -10 and 4
    // clear columns on the left it becomes -6.
    return {image.copy(kept), sprite.offset + kept.topLeft()};
}

Sprite makeSprite(const QImage &image, int side, int quarterTurns, const ShadowSpec &shadow) {
    if (image.isNull() || side <= 0) return {};
    // Turning comes before the shadow, so the shadow falls the same way whatever the piece's turn.
    // Cropping comes last, when the blur has already spread.
    return cropped(withShadow(scaledAndTurned(image, side, quarterTurns), shadow));
}

Sprite withShadow(const QImage &body, const ShadowSpec &shadow) {
    if (body.isNull() || shadow.color.alpha() == 0) return {body, QPoint(0, 0)};
    const int bodyWidth = body.width();
    const int bodyHeight = body.height();

    const int reach = shadowReach(shadow.radius);
    const int dx = static_cast<int>(std::lround(shadow.offset.x()));
    const int dy = static_cast<int>(std::lround(shadow.offset.y()));
    // The blur needs `reach` pixels on each side of the moved shape. With a reach of 8 and dx =
    // -3, the body starts at 11 and the shape at 8; with dx = 3 they start at 8 and 11, and the
    // extra width leaves 8 on the right.
    const int left = reach + std::max(0, -dx);
    const int top = reach + std::max(0, -dy);
    const int width = bodyWidth + 2 * reach + std::abs(dx);
    const int height = bodyHeight + 2 * reach + std::abs(dy);

    // The shape's alpha, moved by the shadow's offset and blurred.
    std::vector<quint8> alpha(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    const QImage shape = body.format() == QImage::Format_ARGB32_Premultiplied
                             ? body
                             : body.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < bodyHeight; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(shape.constScanLine(y));
        quint8 *target = alpha.data() + static_cast<std::size_t>(top + dy + y) * static_cast<std::size_t>(width) +
                         static_cast<std::size_t>(left + dx);
        for (int x = 0; x < bodyWidth; ++x) target[x] = static_cast<quint8>(qAlpha(line[x]));
    }
    boxBlurAlpha(alpha, width, height, shadow.radius / 2);
    QImage out = tintedAlpha(alpha, width, height, shadow.color);
    {
        // The inner scope ends the painter before its image is moved out below.
        QPainter painter(&out);
        painter.drawImage(QPoint(left, top), body);
    }
    // Negative, because the body lies inside the enlarged image: drawn at this offset, its
    // top-left pixel falls where it would without a shadow.
    return {std::move(out), QPoint(-left, -top)};
}

// Costs are counted in units of 1024 bytes, so the default limit comes to 163840.
PieceSprites::PieceSprites(qsizetype limitBytes) : m_cache(std::max<qsizetype>(1, limitBytes / 1024)) {}

bool PieceSprites::isFor(const QList<QImage> &images, int side, const ShadowSpec &shadow, double dpr) const {
    // Images are shared, so comparing the lists compares their data only when it differs.
    return side == m_side && shadow == m_shadow && dpr == m_dpr && images.size() == m_images.size() &&
           std::equal(images.begin(), images.end(), m_images.begin(),
                      [](const QImage &a, const QImage &b) { return a.cacheKey() == b.cacheKey(); });
}

void PieceSprites::setUp(const QList<QImage> &images, int side, const ShadowSpec &shadow, double dpr) {
    if (isFor(images, side, shadow, dpr)) return;
    m_images = images;
    m_side = side;
    m_shadow = shadow;
    m_dpr = dpr;
    m_cache.clear();
    // A background batch still under way compares this count when it finishes and drops its
    // sprites. Clearing m_making lets a new batch start without waiting for it.
    ++m_setUps;
    m_making = false;
}

Sprite PieceSprites::make(const QImage &image, int quarterTurns) const { return makeAt(image, m_side, quarterTurns, m_shadow, m_dpr); }

// Static, reading no members, so worker threads can call it while the set is being changed.
Sprite PieceSprites::makeAt(const QImage &image, int side, int quarterTurns, const ShadowSpec &shadow, double dpr) {
    Sprite sprite = makeSprite(image, side, quarterTurns, shadow);
    sprite.image.setDevicePixelRatio(dpr);
    return sprite;
}

void PieceSprites::clear() {
    m_images.clear();
    m_side = 0;
    m_cache.clear();
    ++m_setUps;
    m_making = false;
}

void PieceSprites::insert(int key, Sprite sprite) {
    // At least 1, so that even a tiny or null sprite counts towards the limit.
    const auto cost = std::max<qsizetype>(1, sprite.image.sizeInBytes() / 1024);
    // The cache owns the sprite and may delete others to make room, or this one at once if it
    // costs more than the whole limit. Pointers and references to kept sprites may not outlive an
    // insert.
    m_cache.insert(key, new Sprite(std::move(sprite)), cost);
}

std::vector<PieceSprites::Job> PieceSprites::missing(const std::vector<std::pair<int, int>> &wanted) const {
    std::vector<Job> jobs;
    for (const auto &[piece, quarter] : wanted) {
        if (piece < 0 || piece >= m_images.size() || m_images[piece].isNull()) continue;
        const int key = keyOf(piece, quarter);
        if (m_cache.contains(key)) continue;
        // The job holds its own shared handle to the image, so it stays valid if m_images is
        // replaced.
        jobs.push_back({key, m_images[piece], quarter, {}});
    }
    return jobs;
}

void PieceSprites::prepare(const std::vector<std::pair<int, int>> &wanted) {
    std::vector<Job> jobs = missing(wanted);
    if (jobs.empty()) return;
    if (jobs.size() == 1) {
        jobs.front().made = make(jobs.front().image, jobs.front().quarter);
    } else {
        // Each worker writes only to its own job. The cache is not made for use by several
        // threads, so it is filled afterwards on the calling thread.
        QtConcurrent::blockingMap(jobs, [this](Job &job) { job.made = make(job.image, job.quarter); });
    }
    for (Job &job : jobs) insert(job.key, std::move(job.made));
}

bool PieceSprites::prepareLater(const std::vector<std::pair<int, int>> &wanted, QObject *context, std::function<void()> ready) {
    // One batch at a time: this request is not queued and its `ready` will not run, so the caller
    // has to ask again later.
    if (m_making) return false;
    auto jobs = std::make_shared<std::vector<Job>>(missing(wanted));
    if (jobs->empty()) return true;
    m_making = true;
    const quint64 setUp = m_setUps;
    const int side = m_side;
    const ShadowSpec shadow = m_shadow;
    const double dpr = m_dpr;
    auto *watcher = new QFutureWatcher<void>(context);
    // Connected before the future is set, so that even a very short batch is noticed.
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [this, watcher, jobs, setUp, ready = std::move(ready)] {
        watcher->deleteLater();
        // Set up afresh meanwhile (another scale): these are not wanted any more.
        if (setUp != m_setUps) return;
        // Reset only after the check above: for an outdated batch the flag may already belong to a
        // newer one.
        m_making = false;
        for (Job &job : *jobs) insert(job.key, std::move(job.made));
        if (ready) ready();
    });
    // The jobs are held by the work too: a context that goes first takes its watcher, not them.
    // Made from values alone: the set may be set up afresh while they are under way.
    watcher->setFuture(QtConcurrent::map(&idleDrawingPool(), *jobs, [jobs, side, shadow, dpr](Job &job) {
        job.made = makeAt(job.image, side, job.quarter, shadow, dpr);
    }));
    return false;
}

const Sprite &PieceSprites::sprite(int piece, int quarterTurns) {
    if (piece < 0 || piece >= m_images.size() || m_images[piece].isNull()) return m_none;
    const int key = keyOf(piece, quarterTurns);
    if (const Sprite *found = m_cache.object(key)) return *found;
    insert(key, make(m_images[piece], quarterTurns));
    // Looked up again because the insert may have refused the sprite. The reference returned holds
    // only until the cache next changes, or for m_oneOff until the next oversized sprite.
    const Sprite *made = m_cache.object(key);
    // Larger than the whole limit: it could not be kept, so it is made for this one use.
    if (!made) {
        m_oneOff = make(m_images[piece], quarterTurns);
        return m_oneOff;
    }
    return *made;
}

} // namespace morrowick
