#pragma once

#include <QList>

namespace morrowick {

// Feedback a trackpad can give. This desktop has none, so the game's performer only remembers what
// it was asked, which is what tests look at.
class Haptics {
public:
    enum class Pattern { generic, alignment, levelChange };

    virtual ~Haptics() = default;
    virtual void perform(Pattern pattern) = 0;

    [[nodiscard]] static Haptics &shared();
    static void setShared(Haptics *haptics); // not owned; nullptr restores the default
};

class RecordingHaptics final : public Haptics {
public:
    void perform(Pattern pattern) override { m_performed.append(pattern); }
    [[nodiscard]] const QList<Pattern> &performed() const { return m_performed; }
    void clear() { m_performed.clear(); }

private:
    QList<Pattern> m_performed;
};

} // namespace morrowick
