#include "play/piece_sprites.h"

#include <QPainter>
#include <QTransform>
#include <QtConcurrent>

#include <algorithm>
#include <cmath>

namespace morrowick {

namespace {

QImage scaledAndTurned(const QImage &image, int side, int quarterTurns) {
    QImage scaled = image.size() == QSize(side, side)
                        ? image
                        : image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled = scaled.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int quarter = ((quarterTurns % 4) + 4) % 4;
    // Quarter turns move whole pixels: nothing is resampled.
    if (quarter != 0) scaled = scaled.transformed(QTransform().rotate(90.0 * quarter));
    return scaled;
}

} // namespace

Sprite makeSprite(const QImage &image, int side, int quarterTurns, const ShadowSpec &shadow) {
    if (image.isNull() || side <= 0) return {};
    return withShadow(scaledAndTurned(image, side, quarterTurns), shadow);
}

Sprite withShadow(const QImage &body, const ShadowSpec &shadow) {
    if (body.isNull() || shadow.color.alpha() == 0) return {body, QPoint(0, 0)};
    const int bodyWidth = body.width();
    const int bodyHeight = body.height();

    const int reach = shadowReach(shadow.radius);
    const int dx = static_cast<int>(std::lround(shadow.offset.x()));
    const int dy = static_cast<int>(std::lround(shadow.offset.y()));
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
        QPainter painter(&out);
        painter.drawImage(QPoint(left, top), body);
    }
    return {std::move(out), QPoint(-left, -top)};
}

PieceSprites::PieceSprites(qsizetype limitBytes) : m_cache(std::max<qsizetype>(1, limitBytes / 1024)) {}

void PieceSprites::setUp(const QList<QImage> &images, int side, const ShadowSpec &shadow) {
    // Images are shared, so comparing the lists compares their data only when it differs.
    const bool same = side == m_side && shadow == m_shadow && images.size() == m_images.size() &&
                      std::equal(images.begin(), images.end(), m_images.begin(),
                                 [](const QImage &a, const QImage &b) { return a.cacheKey() == b.cacheKey(); });
    if (same) return;
    m_images = images;
    m_side = side;
    m_shadow = shadow;
    m_cache.clear();
}

void PieceSprites::clear() {
    m_images.clear();
    m_side = 0;
    m_cache.clear();
}

void PieceSprites::insert(int key, Sprite sprite) {
    const auto cost = std::max<qsizetype>(1, sprite.image.sizeInBytes() / 1024);
    m_cache.insert(key, new Sprite(std::move(sprite)), cost);
}

void PieceSprites::prepare(const std::vector<std::pair<int, int>> &wanted) {
    struct Job {
        int key;
        QImage image;
        int quarter;
        Sprite made;
    };
    std::vector<Job> jobs;
    for (const auto &[piece, quarter] : wanted) {
        if (piece < 0 || piece >= m_images.size() || m_images[piece].isNull()) continue;
        const int key = keyOf(piece, quarter);
        if (m_cache.contains(key)) continue;
        jobs.push_back({key, m_images[piece], quarter, {}});
    }
    if (jobs.empty()) return;
    const int side = m_side;
    const ShadowSpec shadow = m_shadow;
    if (jobs.size() == 1) {
        jobs.front().made = makeSprite(jobs.front().image, side, jobs.front().quarter, shadow);
    } else {
        QtConcurrent::blockingMap(jobs, [side, shadow](Job &job) { job.made = makeSprite(job.image, side, job.quarter, shadow); });
    }
    for (Job &job : jobs) insert(job.key, std::move(job.made));
}

const Sprite &PieceSprites::sprite(int piece, int quarterTurns) {
    if (piece < 0 || piece >= m_images.size() || m_images[piece].isNull()) return m_none;
    const int key = keyOf(piece, quarterTurns);
    if (const Sprite *found = m_cache.object(key)) return *found;
    insert(key, makeSprite(m_images[piece], m_side, quarterTurns, m_shadow));
    const Sprite *made = m_cache.object(key);
    // Larger than the whole limit: it could not be kept, so it is made for this one use.
    if (!made) {
        m_oneOff = makeSprite(m_images[piece], m_side, quarterTurns, m_shadow);
        return m_oneOff;
    }
    return *made;
}

} // namespace morrowick
