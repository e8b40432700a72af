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

} // namespace morrowick
