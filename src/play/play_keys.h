#pragma once

#include "platform/setting.h"

#include <QLatin1StringView>

namespace morrowick::PlayKeys {

// The faint picture on the board, shown unless switched off.
inline constexpr BoolSetting ghost{QLatin1StringView("board.ghost"), true};
// The tray's filters: edge pieces only, and the tab shapes shown (none: every shape).
inline constexpr BoolSetting edgesOnly{QLatin1StringView("tray.edgesOnly"), false};
inline constexpr TextSetting tabs{QLatin1StringView("tray.tabs"), QLatin1StringView("")};

} // namespace morrowick::PlayKeys
