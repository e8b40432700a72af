#pragma once

#include <QString>
#include <QUrl>

namespace morrowick {

// Values fixed when the game is built (see the top-level CMakeLists.txt).
namespace BuildConfig {
[[nodiscard]] QString version();
[[nodiscard]] QUrl feedUrl();
[[nodiscard]] QUrl updateFeedUrl();
[[nodiscard]] QUrl homePageUrl();
[[nodiscard]] QUrl privacyUrl();
} // namespace BuildConfig

} // namespace morrowick
