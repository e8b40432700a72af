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

} // namespace

std::optional<QImage> downsampledImage(const QString &file, int maxPixelSize) {
    if (maxPixelSize <= 0) return std::nullopt;
    QImageReader reader(file);
    // Feed pictures are stored as .jpg whatever their format.
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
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
    if (image.colorSpace().isValid() && image.colorSpace() != QColorSpace(QColorSpace::SRgb))
        image.convertToColorSpace(QColorSpace::SRgb);
    return image;
}

} // namespace morrowick
