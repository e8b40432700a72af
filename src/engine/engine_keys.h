#pragma once

#include "platform/setting.h"

#include <QLatin1StringView>

namespace morrowick::EngineKeys {

// The options a new puzzle starts with.
inline constexpr BoolSetting rotate{QLatin1StringView("play.rotate"), false};
inline constexpr BoolSetting table{QLatin1StringView("play.table"), false};
// The bot's speed (BotSpeed's stored value).
inline constexpr QLatin1StringView botSpeed{"bot.speed"};

} // namespace morrowick::EngineKeys
