#pragma once

#include <memory>

namespace morrowick {

// Feedback a trackpad can give. This desktop has none, so the game's performer does nothing; tests
// put in one that records what it was asked.
class Haptics {
public:
    enum class Pattern { generic, alignment, levelChange };

    virtual ~Haptics() = default;
    virtual void perform(Pattern pattern) = 0;

    // The game's performer, installed by its composition root; outside the game one is made on first use.
    [[nodiscard]] static Haptics &shared();
    // The performer of this desktop, which does nothing.
    [[nodiscard]] static std::unique_ptr<Haptics> makeSystem();
    static void setShared(Haptics *haptics); // not owned; nullptr goes back to the game's
};

} // namespace morrowick
