#pragma once

#include "ui/motion.h"

#include <QPointF>

namespace morrowick {

// How far something is shown from where its model puts it, dying away along a motion: a change of
// the model value starts one from the old shown place, and the shown place is the model's plus the
// lag. Being relative, it goes on the same way when the model value moves again on its own (a
// carried group following the pointer while its lift settles).
class Lag {
public:
    Lag() = default;
    // Starts at `offset` moving at `velocity` (per second), at driver time `now`.
    Lag(QPointF offset, QPointF velocity, const Motion &motion, double now);

    [[nodiscard]] QPointF at(double now) const;
    [[nodiscard]] QPointF velocityAt(double now) const;
    [[nodiscard]] bool isDone(double now) const;
    // The same lag carried on with another motion from where it stands now, plus `moved`.
    [[nodiscard]] Lag retargeted(QPointF moved, const Motion &motion, double now) const;

private:
    [[nodiscard]] bool isSpring() const { return m_motion.curve == Motion::Curve::Spring && m_motion.response > 0; }
    [[nodiscard]] double timedShare(double elapsed) const;

    QPointF m_from;
    QPointF m_velocity;
    Motion m_motion;
    double m_start = 0;
};

} // namespace morrowick
