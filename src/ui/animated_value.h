#pragma once

#include "ui/frame_driver.h"
#include "ui/lag.h"
#include "ui/motion.h"

#include <functional>

namespace morrowick {

// A displayed number that follows its model value. The model value (target) changes at once; the
// displayed value moves to it with the given motion, on the frame driver, and calls onChange on every
// frame it moves so that its widget can repaint.
class AnimatedValue {
public:
    explicit AnimatedValue(double initial = 0, FrameDriver *driver = nullptr);
    AnimatedValue(const AnimatedValue &) = delete;
    AnimatedValue &operator=(const AnimatedValue &) = delete;

    void setOnChange(std::function<void()> onChange) { m_onChange = std::move(onChange); }
    // Runs when a move comes to its end (not when it is replaced by another move).
    void setOnFinished(std::function<void()> onFinished) { m_onFinished = std::move(onFinished); }

    // Sets the model value; the displayed value gets there with `motion`, starting from where it
    // stands now (a spring keeps its present speed).
    void animateTo(double target, const Motion &motion);
    void jumpTo(double target) { animateTo(target, Motion::instant()); }

    [[nodiscard]] double target() const { return m_target; }
    [[nodiscard]] double value() const;
    [[nodiscard]] bool isMoving() const { return m_moving; }

private:
    bool step(double now);
    [[nodiscard]] double valueAt(double now) const;
    [[nodiscard]] double velocityAt(double now) const;
    void stop();

    FrameSubscription m_ticks;
    std::function<void()> m_onChange;
    std::function<void()> m_onFinished;
    double m_target;
    Lag m_lag;          // of the shown value from the target
    double m_start = 0; // driver time when the move began (after its delay)
    Motion m_motion;
    double m_shown;
    bool m_moving = false;
};

} // namespace morrowick
