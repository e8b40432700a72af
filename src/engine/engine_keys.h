#pragma once

#include <QLatin1StringView>

namespace morrowick::EngineKeys {

// The options a new puzzle starts with.
inline constexpr QLatin1StringView rotate{"play.rotate"};
inline constexpr QLatin1StringView table{"play.table"};
// The bot's speed (BotSpeed's stored value).
inline constexpr QLatin1StringView botSpeed{"bot.speed"};

} // namespace morrowick::EngineKeys
