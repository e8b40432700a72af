/*
 * Computes how far a move has come at a given time, with pure functions that keep nothing between
 * calls. The easing functions first solve the curve's x for the time fraction, then read y at the
 * same parameter. The spring picks one of three exact solutions by its damping, and springSettled
 * tells when the result is close enough to rest.
 */
#include "ui/motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace morrowick {

namespace {

double bezierComponent(double a, double b, double t) {
    // The cubic from 0 to 1 with inner control values a and b.
    const double u = 1 - t;
    return 3 * u * u * t * a + 3 * u * t * t * b + t * t * t;
}

// The derivative of bezierComponent with respect to t, which Newton's method divides by.
double bezierSlope(double a, double b, double t) {
    const double u = 1 - t;
    return 3 * u * u * a + 6 * u * t * (b - a) + 3 * t * t * (1 - b);
}

} // namespace

double cubicBezierProgress(double x1, double y1, double x2, double y2, double t) {
    // Written as a negation so that NaN also ends here and gives 0.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    // Find the curve parameter whose x is t: Newton first, bisection when the slope is too flat.
    double s = t;
    for (int i = 0; i < 8; ++i) {
        // Ease-in-out at t = 0.5 has x = 0.5 on the first pass, so the error is 0 and y = 0.5 is
        // returned at once.
        const double error = bezierComponent(x1, x2, s) - t;
        if (std::abs(error) < 1e-7) return bezierComponent(y1, y2, s);
        const double slope = bezierSlope(x1, x2, s);
        if (std::abs(slope) < 1e-6) break;
        s = std::clamp(s - error / slope, 0.0, 1.0);
    }
    // Halving the interval relies on x rising along the curve, which holds while x1 and x2 lie
    // within 0...1.
    double lo = 0, hi = 1;
    s = t;
    for (int i = 0; i < 60; ++i) {
        const double x = bezierComponent(x1, x2, s);
        if (std::abs(x - t) < 1e-7) break;
        (x < t ? lo : hi) = s;
        s = (lo + hi) / 2;
    }
    return bezierComponent(y1, y2, s);
}

double easeInOut(double t) { return cubicBezierProgress(0.42, 0, 0.58, 1, t); }

double easeOut(double t) { return cubicBezierProgress(0, 0, 0.58, 1, t); }

SpringState springAt(double response, double damping, SpringState start, double seconds) {
    // With no time passed the start state stands; with time passed but no usable response the
    // spring is already at rest on its target.
    if (!(response > 0) || !(seconds > 0)) return seconds > 0 ? SpringState{} : start;
    const double omega = 2 * std::numbers::pi / response;
    const double zeta = std::max(damping, 0.0);
    const double x0 = start.offset;
    const double v0 = start.velocity;
    const double t = seconds;
    if (zeta < 1) {
        const double wd = omega * std::sqrt(1 - zeta * zeta);
        const double decay = std::exp(-zeta * omega * t);
        // b is chosen so that the velocity at t = 0 comes out as v0.
        const double b = (v0 + zeta * omega * x0) / wd;
        const double c = std::cos(wd * t);
        const double s = std::sin(wd * t);
        const double x = decay * (x0 * c + b * s);
        const double v = decay * ((b * wd - zeta * omega * x0) * c - (x0 * wd + zeta * omega * b) * s);
        return {x, v};
    }
    // Needs its own case: the frequency wd and the difference r2 - r1 are both 0 here, and the
    // other two solutions divide by them.
    if (zeta == 1) {
        const double b = v0 + omega * x0;
        const double decay = std::exp(-omega * t);
        return {(x0 + b * t) * decay, (b - omega * (x0 + b * t)) * decay};
    }
    const double root = std::sqrt(zeta * zeta - 1);
    const double r1 = -omega * (zeta - root);
    const double r2 = -omega * (zeta + root);
    // Solves c1 + c2 = x0 and c1 * r1 + c2 * r2 = v0, the offset and velocity at the start.
    const double c2 = (v0 - r1 * x0) / (r2 - r1);
    const double c1 = x0 - c2;
    const double e1 = std::exp(r1 * t);
    const double e2 = std::exp(r2 * t);
    return {c1 * e1 + c2 * e2, c1 * r1 * e1 + c2 * r2 * e2};
}

bool springSettled(SpringState state, double tolerance) {
    return std::abs(state.offset) <= tolerance && std::abs(state.velocity) <= tolerance * 10;
}

} // namespace morrowick
