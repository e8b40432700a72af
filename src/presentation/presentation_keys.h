#pragma once

#include "platform/setting.h"

#include <QLatin1StringView>

namespace morrowick::PresentationKeys {

// Relax mode: no timer, no stars, no points.
inline constexpr BoolSetting relax{QLatin1StringView("play.relax"), false};
// The table look (TableLook's stored value); oak when none is stored or the stored one is unknown.
inline constexpr TextSetting tableLook{QLatin1StringView("look.table"), QLatin1StringView("oak")};
// The music: one track's name, or shuffle through them all.
inline constexpr TextSetting music{QLatin1StringView("audio.music"), QLatin1StringView("shuffle")};
inline constexpr BoolSetting muted{QLatin1StringView("audio.muted"), false};

} // namespace morrowick::PresentationKeys
