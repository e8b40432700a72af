#pragma once

#include <QLatin1String>

namespace morrowick {

// The update checker keeps its own settings under keys that begin with this. They belong to one
// installation, so the migration out of the old container never carries them over.
inline constexpr QLatin1String kUpdateDefaultsPrefix("SU");

} // namespace morrowick
