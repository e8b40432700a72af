#pragma once

#include <QLatin1StringView>

namespace morrowick::PresentationKeys {

// Relax mode: no timer, no stars, no points.
inline constexpr QLatin1StringView relax{"play.relax"};
// The table look (TableLook's stored value).
inline constexpr QLatin1StringView tableLook{"look.table"};
inline constexpr QLatin1StringView music{"audio.music"};
inline constexpr QLatin1StringView muted{"audio.muted"};

} // namespace morrowick::PresentationKeys
