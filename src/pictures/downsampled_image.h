#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace morrowick {

// The image in the file, upright (its stored orientation applied) and decoded straight to a size
// whose longer side is at most maxPixelSize; never enlarged. The shorter side is rounded to the
// nearest pixel, halves up, and is at least 1. The format is read from the bytes, not the file
// name. None for a missing file, a file that is not an image or one that does not decode.
// Safe on any thread.
[[nodiscard]] std::optional<QImage> downsampledImage(const QString &file, int maxPixelSize);

// The image in the file, upright, decoded once at the smallest size that still covers cover (both
// sides at least as long) among those the decoder reaches without resampling: a JPEG whose sides
// divide exactly at a half, a quarter or an eighth of its size, which costs little more than reading
// it; any image at its own size. When that image would take more than maxBytes, or the header tells
// no size, it is downsampledImage(file, maxPixelSize) instead. None as for downsampledImage.
[[nodiscard]] std::optional<QImage> decodedCovering(const QString &file, QSize cover, int maxPixelSize, qint64 maxBytes);

// The size downsampledImage gives for the file, read from its header without decoding it. None when
// the header does not tell the size (the image may still decode) or the file is no image.
[[nodiscard]] std::optional<QSize> downsampledSize(const QString &file, int maxPixelSize);

} // namespace morrowick
