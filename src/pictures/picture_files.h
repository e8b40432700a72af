#pragma once

#include <QByteArray>
#include <QString>

namespace morrowick {

// Whether the bytes open as an image the game can decode (checkPicture). Only the header and a PNG's
// chunk lengths are looked at; nothing is decoded, so it is cheap for a large picture. Safe on any
// thread.
[[nodiscard]] bool isReadableImage(const QByteArray &bytes);

// Whether name names a file right inside a folder: not empty, not hidden, no folder separator.
// Names that come from outside (feed ids, stored lists) must pass before they become paths.
[[nodiscard]] bool isPlainFileName(const QString &name);

} // namespace morrowick
