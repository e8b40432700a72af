#pragma once

#include "platform/setting.h"

#include <QLatin1StringView>

namespace morrowick::AppKeys {

// Whether the help sheet has been seen (it opens by itself on the first visit).
inline constexpr BoolSetting helpSeen{QLatin1StringView("help.seen"), false};
// The piece count last started, the piece-count sheet's default.
inline constexpr QLatin1StringView lastPieceCount{"lastPieceCount"};

// Where a main window was and how large, per window: "<prefix><n>" for the n-th window open at
// once, counting from 0; Qt's saved form of a window's geometry.
inline constexpr QLatin1StringView windowGeometryPrefix{"app.window."};

} // namespace morrowick::AppKeys
