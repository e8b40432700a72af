/*
 * Works out a fading offset and its speed straight from the starting values and the elapsed time,
 * so any moment can be asked for in any order. Springs are solved for x and y apart; timing curves
 * scale the starting offset by the share still left. Retargeting makes a new lag and leaves this
 * one as it is.
 */
#include "ui/lag.h"

#include <algorithm>
#include <cmath>

namespace morrowick {

Lag::Lag(QPointF offset, QPointF velocity, const Motion &motion, double now)
    : m_from(offset), m_velocity(velocity), m_motion(motion), m_start(now + std::max(0.0, motion.delay)) {}

double Lag::timedShare(double elapsed) const {
    if (!(m_motion.duration > 0) || elapsed >= m_motion.duration - 1e-6) return 0;
    const double t = elapsed / m_motion.duration;
    switch (m_motion.curve) {
    case Motion::Curve::EaseInOut:
        return 1 - easeInOut(t);
    case Motion::Curve::EaseOut:
        return 1 - easeOut(t);
    default:
        return 0;
    }
}

QPointF Lag::at(double now) const {
    const double elapsed = now - m_start;
    if (elapsed <= 0) return m_from;
    if (isSpring()) {
        const SpringState x = springAt(m_motion.response, m_motion.damping, {m_from.x(), m_velocity.x()}, elapsed);
        const SpringState y = springAt(m_motion.response, m_motion.damping, {m_from.y(), m_velocity.y()}, elapsed);
        return {x.offset, y.offset};
    }
    // The starting velocity plays no part on a timing curve: an offset of 40 with a quarter left
    // shows as 10.
    return m_from * timedShare(elapsed);
}

QPointF Lag::velocityAt(double now) const {
    const double elapsed = now - m_start;
    if (elapsed <= 0) return m_velocity;
    if (isSpring()) {
        const SpringState x = springAt(m_motion.response, m_motion.damping, {m_from.x(), m_velocity.x()}, elapsed);
        const SpringState y = springAt(m_motion.response, m_motion.damping, {m_from.y(), m_velocity.y()}, elapsed);
        return {x.velocity, y.velocity};
    }
    const double dt = 1.0 / 240;
    return (at(now + dt) - at(now)) / dt;
}

bool Lag::isDone(double now) const {
    const double elapsed = now - m_start;
    // An offset still waiting out its delay is not done, though nothing moves yet.
    if (elapsed <= 0) return m_from.isNull() && m_velocity.isNull();
    if (isSpring()) {
        // A thousandth of the larger starting coordinate, 0.2 for an offset of 200; the floor
        // serves springs started by speed alone.
        const double tolerance = std::max(1e-4, std::max(std::abs(m_from.x()), std::abs(m_from.y())) * 1e-3);
        const QPointF offset = at(now);
        const QPointF speed = velocityAt(now);
        return springSettled({offset.x(), speed.x()}, tolerance) && springSettled({offset.y(), speed.y()}, tolerance);
    }
    return timedShare(elapsed) == 0;
}

Lag Lag::retargeted(QPointF moved, const Motion &motion, double now) const {
    // Only a spring that starts at once takes over the speed; a delayed one holds still first.
    const bool carriesSpeed = motion.curve == Motion::Curve::Spring && !(motion.delay > 0);
    return {at(now) + moved, carriesSpeed ? velocityAt(now) : QPointF(), motion, now};
}

} // namespace morrowick
