#pragma once

#include <QByteArray>
#include <QString>

namespace morrowick {

// Whether the bytes open as an image the game can decode (checkPicture). Only the header and a PNG's
// chunk lengths are looked at; nothing is decoded, so it is cheap for a large picture. Safe on any
// thread.
[[nodiscard]] bool isReadableImage(const QByteArray &bytes);

// Whether the bytes hold a whole image, not one cut off on its way: a JPEG's segments and scans run
// to its end marker, a PNG's chunks to IEND (what follows the end does no harm); any other format
// must decode without error. A decoder fills a cut-off JPEG with grey and calls it a picture, so a
// download is checked with this before it is kept. Safe on any thread.
[[nodiscard]] bool isWholeImage(const char *data, qsizetype size);
[[nodiscard]] bool isWholeImage(const QByteArray &bytes);
// The same for a file; false when it cannot be read.
[[nodiscard]] bool isWholeImageFile(const QString &path);

// Whether name names a file right inside a folder: not empty, not hidden, no folder separator.
// Names that come from outside (feed ids, stored lists) must pass before they become paths.
[[nodiscard]] bool isPlainFileName(const QString &name);

} // namespace morrowick
