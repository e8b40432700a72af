#pragma once

#include "platform/setting.h"

#include <QLatin1StringView>

namespace morrowick::TextsKeys {

// The interface language chosen in the game (AppLanguage's stored value); none is the system's.
inline constexpr TextSetting language{QLatin1StringView("app.language"), QLatin1StringView("")};
// The desktop's list of interface languages, which the chosen one is also written to.
inline constexpr QLatin1StringView platformLanguages{"AppleLanguages"};

} // namespace morrowick::TextsKeys
