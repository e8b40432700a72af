#include "ui/rounded_rect.h"

#include <algorithm>
#include <array>

namespace morrowick {

namespace {

// A continuous corner as three cubic pieces, in multiples of the radius: (distance back from the
// corner along the edge coming in, distance along the edge going out).
constexpr double cornerReach = 1.52866483;
constexpr std::array<std::array<double, 2>, 9> cornerCurve{{
    {1.08849323, 0}, {0.86840689, 0}, {0.63149399, 0.07491100},
    {0.37282392, 0.16905899}, {0.16905899, 0.37282392}, {0.07491100, 0.63149399},
    {0, 0.86840689}, {0, 1.08849323}, {0, cornerReach},
}};

} // namespace

QPainterPath roundedRectPath(const QRectF &rect, double radius, bool continuous) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    const QRectF r = rect.normalized();
    const double half = std::min(r.width(), r.height()) / 2;
    const double radiusUsed = std::clamp(radius, 0.0, half);
    if (radiusUsed <= 0) {
        path.addRect(r);
        return path;
    }
    if (!continuous || radiusUsed * cornerReach > half) {
        // Too tight for the eased corner (a capsule or nearly): the plain arc looks the same there.
        path.addRoundedRect(r, radiusUsed, radiusUsed);
        return path;
    }
    struct Corner {
        QPointF at, in, out;
    };
    const std::array<Corner, 4> corners{{
        {r.topRight(), {1, 0}, {0, 1}},
        {r.bottomRight(), {0, 1}, {-1, 0}},
        {r.bottomLeft(), {-1, 0}, {0, -1}},
        {r.topLeft(), {0, -1}, {1, 0}},
    }};
    auto point = [radiusUsed](const Corner &c, double back, double along) {
        return c.at - c.in * (back * radiusUsed) + c.out * (along * radiusUsed);
    };
    path.moveTo(point(corners[0], cornerReach, 0));
    for (const Corner &c : corners) {
        path.lineTo(point(c, cornerReach, 0));
        for (std::size_t i = 0; i < cornerCurve.size(); i += 3)
            path.cubicTo(point(c, cornerCurve[i][0], cornerCurve[i][1]),
                         point(c, cornerCurve[i + 1][0], cornerCurve[i + 1][1]),
                         point(c, cornerCurve[i + 2][0], cornerCurve[i + 2][1]));
    }
    path.closeSubpath();
    return path;
}

} // namespace morrowick
