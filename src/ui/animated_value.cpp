#include "ui/animated_value.h"

#include <algorithm>

namespace morrowick {

AnimatedValue::AnimatedValue(double initial, FrameDriver *driver) : m_ticks(driver), m_target(initial), m_shown(initial) {}

double AnimatedValue::value() const {
    // Read between two frames, a moving value is where it stands at this moment.
    return m_moving ? valueAt(m_ticks.driver().now()) : m_shown;
}

void AnimatedValue::animateTo(double target, const Motion &motion) {
    const double now = m_ticks.driver().now();
    const double velocity = isMoving() ? velocityAt(now) : 0;
    stop();
    m_target = target;
    if (motion.isInstant()) {
        const bool changed = m_shown != target;
        m_shown = target;
        if (changed && m_onChange) m_onChange();
        return;
    }
    // The shown value lags the target by where it stands now, and the lag dies away along the motion.
    m_motion = motion;
    m_lag = Lag(QPointF(m_shown - target, 0), QPointF(motion.delay > 0 ? 0 : velocity, 0), motion, now);
    m_start = now + std::max(motion.delay, 0.0);
    m_moving = true;
    m_ticks.start([this](double time) { return step(time); });
}

double AnimatedValue::valueAt(double now) const { return m_target + m_lag.at(now).x(); }

double AnimatedValue::velocityAt(double now) const { return m_lag.velocityAt(now).x(); }

bool AnimatedValue::step(double now) {
    double shown = valueAt(now);
    const double elapsed = now - m_start;
    const bool spring = m_motion.curve == Motion::Curve::Spring && m_motion.response > 0;
    // A spring rests once it has set out and settled; a timed move on the frame that lands on its end,
    // give or take rounding.
    const bool done = spring ? elapsed > 0 && m_lag.isDone(now) : elapsed >= m_motion.duration - 1e-6;
    if (done) shown = m_target;
    const bool changed = shown != m_shown;
    m_shown = shown;
    if (done) m_moving = false; // the driver drops this tick when it returns false
    if (changed && m_onChange) m_onChange();
    if (done && m_onFinished) m_onFinished();
    return !done;
}

void AnimatedValue::stop() {
    m_moving = false;
    m_ticks.stop();
}

} // namespace morrowick
