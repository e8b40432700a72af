#pragma once

#include <QString>

namespace morrowick {

// The game's own folders. Stores take their root as a parameter; these are the defaults they get.
namespace Folders {
// ".../Morrowick" under the user's data location: own photos, the cached feed manifest.
[[nodiscard]] QString support();
// ".../Morrowick" under the user's cache location: downloaded pictures and thumbnails.
[[nodiscard]] QString cache();
// Tests point both somewhere else; an empty text goes back to the standard place.
void overrideSupport(const QString &path);
void overrideCache(const QString &path);
} // namespace Folders

} // namespace morrowick
