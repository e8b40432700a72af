#include "platform/haptics.h"

namespace morrowick {

namespace {
Haptics *g_shared = nullptr;
}

Haptics &Haptics::shared() {
    if (g_shared) return *g_shared;
    static RecordingHaptics fallback;
    return fallback;
}

void Haptics::setShared(Haptics *haptics) { g_shared = haptics; }

} // namespace morrowick
