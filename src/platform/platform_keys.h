#pragma once

#include <QLatin1StringView>

// Every settings key of the game has one spelling, in its area's header (<area>_keys.h) in a
// namespace named after the area: a setting the player chooses is declared there once with its type
// and default (a Setting, read, written and followed through UserDefaults by that declaration), and
// any other stored entry is a Latin-1 constant usable wherever a QString is.
namespace morrowick::PlatformKeys {

// The update checker keeps its own settings under keys that begin with this. They belong to one
// installation, so the migration out of the old container never carries them over.
inline constexpr QLatin1StringView updatePrefix{"SU"};
// An https address that replaces the built-in update feed (for testing a release).
inline constexpr QLatin1StringView updateFeedOverride{"morrowick.feedURLOverride"};

} // namespace morrowick::PlatformKeys
