#pragma once

namespace morrowick {

// Feedback a trackpad can give. This desktop has none, so the game's performer does nothing; tests
// put in one that records what it was asked.
class Haptics {
public:
    enum class Pattern { generic, alignment, levelChange };

    virtual ~Haptics() = default;
    virtual void perform(Pattern pattern) = 0;

    [[nodiscard]] static Haptics &shared();
    static void setShared(Haptics *haptics); // not owned; nullptr goes back to the game's
};

} // namespace morrowick
