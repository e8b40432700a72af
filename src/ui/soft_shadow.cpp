/*
 * Makes soft shadows as images and draws them from a shared cache. paintShadow asks shadowImage
 * for a picture; on a miss that fills the rounded shape into an alpha mask, blurs it with three
 * box blurs, tints it and stores the result. The image is larger than the shape by shadowReach on
 * each side, and drawing must subtract the same reach. Cache access goes through one lock, which
 * is not held while an image is made.
 */
#include "ui/soft_shadow.h"

#include "ui/rounded_rect.h"

#include <QCache>
#include <QMutex>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace morrowick {

namespace {

// A shadow of blur radius r looks like a Gaussian blur with sigma r / 2.
double sigmaOf(double radius) { return std::max(radius, 0.0) / 2; }

// Source and target must be separate, since samples leaving the window are read after their places
// in the target are written. The stride is 1 along a row and the image width down a column. With
// box radius 1, the samples 0, 90, 90, 0 become 30, 60, 60, 30.
void boxBlurLine(const quint8 *source, quint8 *target, int count, int stride, int boxRadius) {
    // Running sum over a window of 2 * boxRadius + 1 samples, treating what lies outside as empty.
    const int window = 2 * boxRadius + 1;
    int sum = 0;
    // Takes in all but the last sample of the first window; the loop adds that one when it reaches
    // i = 0.
    for (int i = 0; i < std::min(boxRadius, count); ++i) sum += source[i * stride];
    for (int i = 0; i < count; ++i) {
        const int enter = i + boxRadius;
        const int leave = i - boxRadius - 1;
        if (enter < count) sum += source[enter * stride];
        if (leave >= 0) sum -= source[leave * stride];
        // Half the window is added to round to nearest; a window full of 255 still gives 255, so
        // the cast loses nothing.
        target[i * stride] = static_cast<quint8>((sum + window / 2) / window);
    }
}

// Shadows are also made off the main thread (a board's base drawn while a zoom comes to rest).
QMutex &shadowCacheLock() {
    static QMutex lock;
    return lock;
}

// The caller must hold shadowCacheLock, for lookups too, as they change the cache's order of use.
QCache<QByteArray, QImage> &shadowCache() {
    // Cost in kilobytes; 24 MB holds every shadow a few screens show.
    static QCache<QByteArray, QImage> cache(24 * 1024);
    return cache;
}

} // namespace

// Three sigma and a spare pixel: radius 18 has sigma 9 and reaches 27 + 1 = 28.
int shadowReach(double radius) { return static_cast<int>(std::ceil(3 * sigmaOf(radius))) + 1; }

std::vector<int> gaussianBoxSizes(double sigma) {
    constexpr int passes = 3;
    // Written this way round so that NaN is caught along with zero and negative values; widths of
    // 1 leave the image as it is.
    if (!(sigma > 0)) return {1, 1, 1};
    const double ideal = std::sqrt(12 * sigma * sigma / passes + 1);
    int lower = static_cast<int>(std::floor(ideal));
    // Widths stay odd so that each window has a middle sample and the blur does not shift the
    // image.
    if (lower % 2 == 0) --lower;
    const int upper = lower + 2;
    // Chooses how many passes use the narrower box so that the variances add up to about sigma
    // squared. For sigma 9 the ideal width is 18.03, so lower is 17 and upper 19; the count comes
    // to -108 / -72 = 1.5, rounded to 2, giving 17, 17, 19. Their box radii add up to 25, within
    // the reach of 28.
    const double lowerCountIdeal =
        (12 * sigma * sigma - passes * lower * lower - 4 * passes * lower - 3 * passes) / (-4.0 * lower - 4);
    const int lowerCount = static_cast<int>(std::lround(lowerCountIdeal));
    std::vector<int> sizes;
    for (int i = 0; i < passes; ++i) sizes.push_back(i < lowerCount ? lower : upper);
    return sizes;
}

// Each pass blurs rows into scratch and columns back, so the result is in alpha again whenever a
// pass ends or is skipped. The vector must hold at least width * height bytes.
void boxBlurAlpha(std::vector<quint8> &alpha, int width, int height, double sigma) {
    if (width <= 0 || height <= 0 || !(sigma > 0)) return;
    std::vector<quint8> scratch(alpha.size());
    for (int size : gaussianBoxSizes(sigma)) {
        const int boxRadius = (size - 1) / 2;
        if (boxRadius == 0) continue;
        for (int y = 0; y < height; ++y) {
            const auto row = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
            boxBlurLine(alpha.data() + row, scratch.data() + row, width, 1, boxRadius);
        }
        for (int x = 0; x < width; ++x)
            boxBlurLine(scratch.data() + x, alpha.data() + x, height, width, boxRadius);
    }
}

// Coverage and the colour's opacity multiply: 128 under an alpha of 90 gives 45. The colour is
// then premultiplied, as the image format requires.
QImage tintedAlpha(const std::vector<quint8> &alpha, int width, int height, const QColor &color) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    const QRgb colour = color.rgba();
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const quint8 *source = alpha.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x)
            line[x] = qPremultiply(qRgba(qRed(colour), qGreen(colour), qBlue(colour), source[x] * qAlpha(colour) / 255));
    }
    return image;
}

QImage shadowImage(QSizeF shapeSize, double cornerRadius, const ShadowSpec &shadow, double devicePixelRatio,
                   bool continuousCorners) {
    const double dpr = devicePixelRatio > 0 ? devicePixelRatio : 1;
    // The offset is left out because it matters only when drawing, so shadows differing in nothing
    // else share an image. Sizes are rounded to hundredths, and each opacity of a fading shadow
    // has its own entry.
    const QByteArray key = QByteArray::number(shapeSize.width(), 'f', 2) + ',' +
                           QByteArray::number(shapeSize.height(), 'f', 2) + ',' +
                           QByteArray::number(cornerRadius, 'f', 2) + ',' + QByteArray::number(shadow.radius, 'f', 2) +
                           ',' + QByteArray::number(shadow.color.rgba()) + ',' + QByteArray::number(dpr, 'f', 3) +
                           (continuousCorners ? ",c" : ",a");
    {
        const QMutexLocker locked(&shadowCacheLock());
        // Copied while the lock is held, since an insert from another thread could evict the
        // cached object; the copy shares its pixels.
        if (const QImage *cached = shadowCache().object(key)) return *cached;
    }

    const int reach = shadowReach(shadow.radius);
    // The margin is in logical pixels and scaled with the shape: 100 x 40 with a reach of 28 at
    // ratio 2 makes 312 x 192 pixels.
    const QSize pixels(static_cast<int>(std::ceil((shapeSize.width() + 2 * reach) * dpr)),
                       static_cast<int>(std::ceil((shapeSize.height() + 2 * reach) * dpr)));
    if (pixels.isEmpty()) return {};

    // The shape's coverage, blurred, is the shadow's alpha.
    QImage mask(pixels, QImage::Format_Alpha8);
    mask.fill(0);
    {
        // The painter's scope ends before the mask is read, so that painting is finished by then.
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(dpr, dpr);
        p.fillPath(roundedRectPath(QRectF(QPointF(reach, reach), shapeSize), cornerRadius, continuousCorners),
                   Qt::black);
    }
    std::vector<quint8> alpha(static_cast<std::size_t>(pixels.width()) * static_cast<std::size_t>(pixels.height()));
    // Copied row by row because QImage pads its scan lines to four bytes, while the blur expects
    // rows without gaps.
    for (int y = 0; y < pixels.height(); ++y)
        std::copy_n(mask.constScanLine(y), pixels.width(),
                    alpha.begin() + static_cast<std::ptrdiff_t>(y) * pixels.width());
    // The blur works in device pixels, so sigma grows with the ratio.
    boxBlurAlpha(alpha, pixels.width(), pixels.height(), sigmaOf(shadow.radius) * dpr);

    QImage image = tintedAlpha(alpha, pixels.width(), pixels.height(), shadow.color);
    image.setDevicePixelRatio(dpr);
    // At least 1, or images under a kilobyte would count for nothing against the limit.
    const auto cost = std::max<qsizetype>(1, image.sizeInBytes() / 1024);
    const QMutexLocker locked(&shadowCacheLock());
    // The cache owns the new copy and may delete it at once if it exceeds the whole limit, so the
    // local image is returned instead. If two threads made the same shadow, the later insert
    // replaces the earlier.
    shadowCache().insert(key, new QImage(image), cost);
    return image;
}

void paintShadow(QPainter &painter, const QRectF &shape, double cornerRadius, const ShadowSpec &shadow,
                 bool continuousCorners) {
    if (shadow.color.alpha() == 0 || shape.isEmpty()) return;
    const double dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1;
    const QImage image = shadowImage(shape.size(), cornerRadius, shadow, dpr, continuousCorners);
    if (image.isNull()) return;
    const int reach = shadowReach(shadow.radius);
    // For a shape at (2.5, 2.5) with blur radius 2 and offset (0, 1) the reach is 4, so the image
    // goes to (-1.5, -0.5).
    painter.drawImage(shape.topLeft() + shadow.offset - QPointF(reach, reach), image);
}

} // namespace morrowick
