#pragma once

#include <QLatin1StringView>

namespace morrowick::PlayKeys {

// The faint picture on the board.
inline constexpr QLatin1StringView ghost{"board.ghost"};
// The tray's filters: edge pieces only, and the tab shapes shown.
inline constexpr QLatin1StringView edgesOnly{"tray.edgesOnly"};
inline constexpr QLatin1StringView tabs{"tray.tabs"};

} // namespace morrowick::PlayKeys
