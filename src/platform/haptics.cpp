/*
 * Supplies a performer that ignores every pattern, made through makeSystem when the shared
 * instance is first needed, so callers can ask for feedback without checking for hardware.
 */
#include "platform/haptics.h"

#include "platform/shared_instance.h"

namespace morrowick {

namespace {

// This desktop gives no haptic feedback.
class NoHaptics final : public Haptics {
public:
    void perform(Pattern) override {}
};

} // namespace

Haptics &Haptics::shared() {
    return SharedInstance<Haptics>::get("Haptics", [] { return makeSystem().release(); });
}

std::unique_ptr<Haptics> Haptics::makeSystem() { return std::make_unique<NoHaptics>(); }

void Haptics::setShared(Haptics *haptics) { SharedInstance<Haptics>::install(haptics); }

} // namespace morrowick
