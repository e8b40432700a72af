#pragma once

#include "platform/setting.h"

#include <QLatin1StringView>

namespace morrowick::PictureKeys {

// The interface language chosen in the game (AppLanguage's stored value); none is the system's.
inline constexpr TextSetting language{QLatin1StringView("app.language"), QLatin1StringView("")};
// The desktop's list of interface languages, which the chosen one is also written to.
inline constexpr QLatin1StringView platformLanguages{"AppleLanguages"};
// The list of own photos.
inline constexpr QLatin1StringView photos{"photos.entries"};
// The feed manifest's entity tag is kept under this followed by the feed's address.
inline constexpr QLatin1StringView feedEntityTagPrefix{"feed.etag."};

} // namespace morrowick::PictureKeys
