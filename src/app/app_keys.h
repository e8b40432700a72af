#pragma once

#include <QLatin1StringView>

namespace morrowick::AppKeys {

// Whether the help sheet has been seen (it opens by itself on the first visit).
inline constexpr QLatin1StringView helpSeen{"help.seen"};
// The piece count last started, the piece-count sheet's default.
inline constexpr QLatin1StringView lastPieceCount{"lastPieceCount"};

} // namespace morrowick::AppKeys
