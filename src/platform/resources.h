#pragma once

#include <QString>

namespace morrowick {

// The game's data files (pictures, sounds, music, the facet table, text tables) live as real files in
// share/morrowick, found beside the program: <prefix>/bin/morrowick next to <prefix>/share/morrowick,
// in the build tree and in an installed prefix alike.
namespace Resources {
// The data folder, or empty when none was found.
[[nodiscard]] QString dataDir();
// The file <dataDir>/<subfolder>/<name>.<extension> when it exists, else empty. subfolder may be empty.
[[nodiscard]] QString path(const QString &subfolder, const QString &name, const QString &extension);
// Tests may point the lookup at a folder of their own; an empty text restores the search.
void overrideDataDir(const QString &path);
} // namespace Resources

} // namespace morrowick
