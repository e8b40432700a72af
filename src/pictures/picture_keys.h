#pragma once

#include <QLatin1StringView>

namespace morrowick::PictureKeys {

// The list of own photos.
inline constexpr QLatin1StringView photos{"photos.entries"};
// The feed manifest's entity tag is kept under this followed by the feed's address.
inline constexpr QLatin1StringView feedEntityTagPrefix{"feed.etag."};

} // namespace morrowick::PictureKeys
