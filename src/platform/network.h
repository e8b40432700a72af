#pragma once

class QNetworkAccessManager;

namespace morrowick {

// The game's one network access manager, on the main thread. It keeps no cookies and no cache of
// its own, so every request goes to the server.
[[nodiscard]] QNetworkAccessManager &sharedNetwork();

} // namespace morrowick
