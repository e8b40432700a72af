#pragma once

namespace morrowick {

// How a displayed value moves to a new model value: at once, along a timing curve of a fixed
// duration, or on a damped spring. Every visible change names one of these.
struct Motion {
    enum class Curve { Instant, EaseInOut, EaseOut, Spring };

    Curve curve = Curve::Instant;
    double duration = 0; // seconds, for the timing curves
    double response = 0; // seconds, the spring's undamped period
    double damping = 1;  // the spring's damping fraction: 1 is critical, below 1 overshoots
    double delay = 0;    // seconds before the move starts

    [[nodiscard]] static Motion instant() { return {}; }
    [[nodiscard]] static Motion easeInOut(double seconds, double delaySeconds = 0) {
        return {Curve::EaseInOut, seconds, 0, 1, delaySeconds};
    }
    [[nodiscard]] static Motion easeOut(double seconds, double delaySeconds = 0) {
        return {Curve::EaseOut, seconds, 0, 1, delaySeconds};
    }
    [[nodiscard]] static Motion spring(double responseSeconds, double dampingFraction, double delaySeconds = 0) {
        return {Curve::Spring, 0, responseSeconds, dampingFraction, delaySeconds};
    }

    // Whether it gets there at once: no curve, a timing curve of no length or a spring of no
    // response, and no delay.
    [[nodiscard]] bool isInstant() const {
        const bool timed = curve == Curve::EaseInOut || curve == Curve::EaseOut;
        const bool still = curve == Curve::Instant || (timed && !(duration > 0)) || (curve == Curve::Spring && !(response > 0));
        return still && !(delay > 0);
    }

    friend bool operator==(const Motion &, const Motion &) = default;
};

// Progress along the cubic timing curve from (0, 0) to (1, 1) with control points (x1, y1) and (x2, y2),
// for a time fraction t in 0...1 (clamped).
[[nodiscard]] double cubicBezierProgress(double x1, double y1, double x2, double y2, double t);

// Ease-in-out is the curve (0.42, 0, 0.58, 1); ease-out is (0, 0, 0.58, 1).
[[nodiscard]] double easeInOut(double t);
[[nodiscard]] double easeOut(double t);

// One moment of a spring pulled towards 0: offset from its target and velocity.
struct SpringState {
    double offset = 0;
    double velocity = 0;
    friend bool operator==(const SpringState &, const SpringState &) = default;
};

// Where a spring that starts at `start` stands after `seconds`, solved in closed form so that the
// result does not depend on the frame rate.
[[nodiscard]] SpringState springAt(double response, double damping, SpringState start, double seconds);

// A spring has come to rest when it is within `tolerance` of its target and barely moving.
[[nodiscard]] bool springSettled(SpringState state, double tolerance);

} // namespace morrowick
