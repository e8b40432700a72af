#include "ui/animated_value.h"

#include <algorithm>
#include <cmath>

namespace morrowick {

namespace {

// Springs stop once this close to their target, relative to the distance they set out to cover.
double settleTolerance(double distance) { return std::max(1e-4, std::abs(distance) * 1e-3); }

} // namespace

AnimatedValue::AnimatedValue(double initial, FrameDriver *driver)
    : m_ticks(driver), m_target(initial), m_from(initial), m_shown(initial) {}

double AnimatedValue::value() const {
    // Read between two frames, a moving value is where it stands at this moment.
    return m_moving ? valueAt(m_ticks.driver().now()) : m_shown;
}

void AnimatedValue::animateTo(double target, const Motion &motion) {
    const double now = m_ticks.driver().now();
    const double velocity = isMoving() ? velocityAt(now) : 0;
    stop();
    m_target = target;
    const bool timed = motion.curve == Motion::Curve::EaseInOut || motion.curve == Motion::Curve::EaseOut;
    const bool still = motion.curve == Motion::Curve::Instant || (timed && !(motion.duration > 0)) ||
                       (motion.curve == Motion::Curve::Spring && !(motion.response > 0));
    if (still && !(motion.delay > 0)) {
        const bool changed = m_shown != target;
        m_shown = target;
        m_from = target;
        if (changed && m_onChange) m_onChange();
        return;
    }
    m_motion = motion;
    m_from = m_shown;
    m_startVelocity = motion.delay > 0 ? 0 : velocity;
    m_start = now + std::max(motion.delay, 0.0);
    m_moving = true;
    m_ticks.start([this](double time) { return step(time); });
}

double AnimatedValue::valueAt(double now) const {
    const double elapsed = now - m_start;
    if (elapsed <= 0) return m_from;
    switch (m_motion.curve) {
    case Motion::Curve::Instant:
        return m_target;
    case Motion::Curve::EaseInOut:
    case Motion::Curve::EaseOut: {
        if (!(m_motion.duration > 0)) return m_target;
        const double t = elapsed / m_motion.duration;
        const double p = m_motion.curve == Motion::Curve::EaseInOut ? easeInOut(t) : easeOut(t);
        return elapsed >= m_motion.duration - 1e-6 ? m_target : m_from + (m_target - m_from) * p;
    }
    case Motion::Curve::Spring:
        if (!(m_motion.response > 0)) return m_target;
        return m_target +
               springAt(m_motion.response, m_motion.damping, {m_from - m_target, m_startVelocity}, elapsed).offset;
    }
    return m_target;
}

double AnimatedValue::velocityAt(double now) const {
    if (m_motion.curve == Motion::Curve::Spring && m_motion.response > 0) {
        const double elapsed = now - m_start;
        if (elapsed <= 0) return m_startVelocity;
        return springAt(m_motion.response, m_motion.damping, {m_from - m_target, m_startVelocity}, elapsed).velocity;
    }
    const double dt = 1.0 / 240;
    return (valueAt(now + dt) - valueAt(now)) / dt;
}

bool AnimatedValue::step(double now) {
    double shown = valueAt(now);
    bool done = false;
    const double elapsed = now - m_start;
    if (m_motion.curve == Motion::Curve::Spring && m_motion.response > 0) {
        const SpringState state{shown - m_target, velocityAt(now)};
        done = elapsed > 0 && springSettled(state, settleTolerance(m_from - m_target));
    } else {
        done = elapsed >= m_motion.duration - 1e-6; // a frame landing on the end, give or take rounding
    }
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
