#include "pictures/downsampled_image.h"

#include <QColorSpace>
#include <QImageReader>

namespace morrowick {

namespace {

// The size with the longer side brought down to the limit; the shorter side is rounded half up in
// whole numbers, so the same file always gives the same proportions.
QSize boundedSize(QSize size, int maxPixelSize) {
    const qint64 longer = qMax(size.width(), size.height());
    if (longer <= maxPixelSize) return size;
    const auto scaled = [&](qint64 side) {
        return int(qMax<qint64>(1, (2 * side * maxPixelSize + longer) / (2 * longer)));
    };
    return size.width() >= size.height() ? QSize(maxPixelSize, scaled(size.height()))
                                         : QSize(scaled(size.width()), maxPixelSize);
}

// Every read of a picture: the format from the bytes (feed pictures are stored as .jpg whatever their
// format) and the stored orientation applied.
void prepare(QImageReader &reader) {
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
}

// A size of the stored picture as it shows upright: a quarter turn either way swaps the sides (the
// decoder scales before it turns).
QSize upright(const QImageReader &reader, QSize stored) {
    return reader.transformation().testFlag(QImageIOHandler::TransformationRotate90) ? stored.transposed() : stored;
}

QImage inSrgb(QImage image) {
    if (image.colorSpace().isValid() && image.colorSpace() != QColorSpace(QColorSpace::SRgb))
        image.convertToColorSpace(QColorSpace::SRgb);
    return image;
}

} // namespace

std::optional<QSize> downsampledSize(const QString &file, int maxPixelSize) {
    if (maxPixelSize <= 0) return std::nullopt;
    QImageReader reader(file);
    prepare(reader);
    const QSize stored = reader.size();
    if (!stored.isValid() || stored.isEmpty()) return std::nullopt;
    return upright(reader, boundedSize(stored, maxPixelSize));
}

std::optional<QImage> downsampledImage(const QString &file, int maxPixelSize) {
    if (maxPixelSize <= 0) return std::nullopt;
    QImageReader reader(file);
    prepare(reader);
    // The stored size is before the orientation is applied; turning keeps the longer side, and the
    // decoder scales before it turns.
    const QSize stored = reader.size();
    if (stored.isValid()) reader.setScaledSize(boundedSize(stored, maxPixelSize));
    QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    if (!stored.isValid()) {
        const QSize bounded = boundedSize(image.size(), maxPixelSize);
        if (bounded != image.size()) image = image.scaled(bounded, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return inSrgb(std::move(image));
}

std::optional<QImage> decodedCovering(const QString &file, QSize cover, int maxPixelSize, qint64 maxBytes) {
    QImageReader reader(file);
    prepare(reader);
    const QSize stored = reader.size();
    if (!stored.isValid() || stored.isEmpty()) return downsampledImage(file, maxPixelSize);
    const QSize shown = upright(reader, stored);
    QSize chosen = stored;
    if (reader.format() == "jpeg") {
        for (const int divisor : {8, 4, 2}) {
            const bool exact = stored.width() % divisor == 0 && stored.height() % divisor == 0;
            if (exact && shown.width() / divisor >= cover.width() && shown.height() / divisor >= cover.height()) {
                chosen = stored / divisor;
                break;
            }
        }
    }
    constexpr qint64 kBytesPerPixel = 4;
    if (qint64(chosen.width()) * chosen.height() * kBytesPerPixel > maxBytes) return downsampledImage(file, maxPixelSize);
    if (chosen != stored) reader.setScaledSize(chosen);
    QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    return inSrgb(std::move(image));
}

} // namespace morrowick
