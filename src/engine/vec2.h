#pragma once

namespace morrowick {

// A point or displacement of two doubles, compared exactly (QPointF compares fuzzily, and the cut and
// the table layouts must match to the last bit).
struct Vec2 {
    double x = 0;
    double y = 0;
    friend bool operator==(const Vec2 &, const Vec2 &) = default;
};

} // namespace morrowick
