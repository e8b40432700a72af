#include "engine/outline_polygon.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace morrowick {

namespace {

QPointF point(Vec2 v) { return {v.x, v.y}; }

// Enough chords that no point of the curve is further than tolerance from them: the error of n
// chords is at most (largest second difference x 6) / (8 n^2).
void appendCubic(QPolygonF &polygon, QPointF p0, QPointF p1, QPointF p2, QPointF p3, double tolerance) {
    const QPointF d1 = p0 - 2 * p1 + p2;
    const QPointF d2 = p1 - 2 * p2 + p3;
    const double bend = 6 * std::max(std::hypot(d1.x(), d1.y()), std::hypot(d2.x(), d2.y()));
    const int steps = std::clamp(static_cast<int>(std::ceil(std::sqrt(bend / (8 * tolerance)))), 1, 256);
    for (int i = 1; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double u = 1 - t;
        polygon.append(u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3);
    }
}

// The squared distance of points to the segment a -> b.
struct Segment {
    double ax, ay, dx, dy, inverseLengthSquared;

    Segment(QPointF a, QPointF b) : ax(a.x()), ay(a.y()), dx(b.x() - a.x()), dy(b.y() - a.y()) {
        const double lengthSquared = dx * dx + dy * dy;
        inverseLengthSquared = lengthSquared > 0 ? 1 / lengthSquared : 0;
    }

    [[nodiscard]] float squaredDistance(double px, double py) const {
        const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) * inverseLengthSquared, 0.0, 1.0);
        const double ex = px - (ax + t * dx);
        const double ey = py - (ay + t * dy);
        return static_cast<float>(ex * ex + ey * ey);
    }
};

} // namespace

QPolygonF outlinePolygon(const PieceOutline &outline, double tolerance) {
    QPolygonF polygon;
    QPointF current = point(outline.start);
    polygon.append(current);
    for (const OutlineSide &side : outline.sides) {
        if (side.curves.empty()) {
            current = point(side.end);
            polygon.append(current);
            continue;
        }
        for (const CubicSegment &s : side.curves) {
            appendCubic(polygon, current, point(s.c1), point(s.c2), point(s.end), tolerance);
            current = point(s.end);
        }
    }
    return polygon;
}

std::vector<float> signedDistances(const QPolygonF &polygon, int width, int height, double reach) {
    const auto far = static_cast<float>(reach + 1);
    // Squared while the edges are measured, so that only the nearest distance needs a root.
    std::vector<float> distance(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), far * far);
    const qsizetype n = polygon.size();
    if (n < 2 || width <= 0 || height <= 0) {
        for (float &d : distance) d = -far;
        return distance;
    }
    const auto at = [&](int x, int y) -> float & {
        return distance[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    };

    // Unsigned distance near each edge, over the edge's box grown by the reach.
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF a = polygon[i];
        const QPointF b = polygon[(i + 1) % n];
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x(), b.x()) - reach - 0.5)));
        const int x1 = std::min(width - 1, static_cast<int>(std::ceil(std::max(a.x(), b.x()) + reach - 0.5)));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y(), b.y()) - reach - 0.5)));
        const int y1 = std::min(height - 1, static_cast<int>(std::ceil(std::max(a.y(), b.y()) + reach - 0.5)));
        const Segment segment(a, b);
        for (int y = y0; y <= y1; ++y) {
            float *cells = &at(0, y);
            for (int x = x0; x <= x1; ++x) cells[x] = std::min(cells[x], segment.squaredDistance(x + 0.5, y + 0.5));
        }
    }

    // The sign: pixel centres inside the polygon, by where each edge crosses the rows of pixel
    // centres (the outline never crosses itself, so even-odd and winding agree).
    std::vector<std::pair<int, double>> crossings;
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF a = polygon[i];
        const QPointF b = polygon[(i + 1) % n];
        if (a.y() == b.y()) continue;
        // Rows whose centre y + 0.5 lies in [min y, max y).
        const double low = std::min(a.y(), b.y());
        const double high = std::max(a.y(), b.y());
        const int first = std::max(0, static_cast<int>(std::ceil(low - 0.5)));
        const int last = std::min(height - 1, static_cast<int>(std::ceil(high - 0.5)) - 1);
        for (int y = first; y <= last; ++y) {
            const double cy = y + 0.5;
            crossings.emplace_back(y, a.x() + (cy - a.y()) * (b.x() - a.x()) / (b.y() - a.y()));
        }
    }
    std::sort(crossings.begin(), crossings.end());
    const float farSquared = far * far;
    std::size_t next = 0;
    for (int y = 0; y < height; ++y) {
        bool inside = false;
        for (int x = 0; x < width; ++x) {
            const double cx = x + 0.5;
            while (next < crossings.size() && crossings[next].first == y && crossings[next].second <= cx) {
                inside = !inside;
                ++next;
            }
            float &cell = at(x, y);
            cell = cell < farSquared ? std::sqrt(cell) : far;
            if (!inside) cell = -cell;
        }
        while (next < crossings.size() && crossings[next].first == y) ++next;
    }
    return distance;
}

} // namespace morrowick
