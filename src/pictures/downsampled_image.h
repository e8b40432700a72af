#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

class QIODevice;

namespace morrowick {

// The most memory one decode may take. JPEG is scaled while it is read, so only its result counts;
// every other format is decoded whole at its own size before any scaling (a 16-bit PNG at eight
// bytes a pixel), so a picture of another format that would pass this is not decoded at all.
inline constexpr qint64 decodeBudgetBytes = qint64(256) * 1024 * 1024;

// What a look at a picture's header finds, without decoding it.
enum class PictureCheck {
    opens,         // an image the game can decode within the budget
    notAPicture,   // no image Qt can read, or a PNG whose chunks do not fit in the file
    tooLargeToOpen // an image whose decode would take more than the budget
};

// Looks at the picture on the device (open for reading, seekable) from its start; leaves the device
// at its start. A PNG's chunk lengths are checked against the device's size before any decoder reads
// it. Safe on any thread.
[[nodiscard]] PictureCheck checkPicture(QIODevice &device);
[[nodiscard]] PictureCheck checkPicture(const QString &file);

// Whether the device (open for reading, seekable) holds a PNG whose chunks all lie inside it, up to
// its end chunk; leaves the device at its start.
[[nodiscard]] bool isWholePng(QIODevice &device);

// The image in the file, upright (its stored orientation applied) and decoded straight to a size
// whose longer side is at most maxPixelSize; never enlarged. The shorter side is rounded to the
// nearest pixel, halves up, and is at least 1. The format is read from the bytes, not the file
// name. None for a missing file, a file that is not an image, one that does not decode or one that
// checkPicture does not find to open.
// Safe on any thread.
[[nodiscard]] std::optional<QImage> downsampledImage(const QString &file, int maxPixelSize);

// The image in the file, upright, decoded once at the smallest size that still covers cover (both
// sides at least as long) among those the decoder reaches without resampling: a JPEG whose sides
// divide exactly at a half, a quarter or an eighth of its size, which costs little more than reading
// it; any image at its own size. When that image would take more than maxBytes, or the header tells
// no size, it is downsampledImage(file, maxPixelSize) instead. None as for downsampledImage.
// canvas, when given, is asked for an image of the size and format the decoder will make (it may
// give a null one): a decoder that makes just that writes into it rather than into memory of its own.
using DecodeCanvas = std::function<QImage(QSize size, QImage::Format format)>;
[[nodiscard]] std::optional<QImage> decodedCovering(const QString &file, QSize cover, int maxPixelSize, qint64 maxBytes,
                                                    const DecodeCanvas &canvas = {});

// The size downsampledImage gives for the file, read from its header without decoding it. None when
// the header does not tell the size (the image may still decode) or the file is no image.
[[nodiscard]] std::optional<QSize> downsampledSize(const QString &file, int maxPixelSize);

} // namespace morrowick
