// Realm: wide fantasy landscapes, each at its own time of day and season.

#include "series.h"

#include <algorithm>
#include <memory>

namespace paint {

namespace {

// Alpha defaults to 255, so three numbers give an opaque colour and a fourth makes it see-through,
// as in c(200, 215, 240, 230) for the snow on the night pines.
QColor c(int r, int g, int b, int a = 255) { return QColor(r, g, b, a); }

// Trees along a crest in a colour of their own, one of a few shades each.
void forest(Scene &s, const std::vector<double> &crest, double spacing, double minH, double maxH, const QColor &leaves,
            const QColor &trunk, bool pines, const QColor &blossom = Qt::transparent) {
    QPainter p(&s.image);
    p.setRenderHint(QPainter::Antialiasing);
    // treeLine chooses where each tree stands and hands the callback the generator, foot and
    // height to use. The callback decides the kind of tree and its tone, and draws through the
    // painter opened above, so that painter has to stay alive until treeLine returns.
    treeLine(s, p, crest, spacing, minH, maxH, [&](QPainter &painter, Rng &rng, QPointF base, double height) {
        const QColor tone = jitter(leaves, rng, 0.08);
        // A pine takes the leaf tone alone. With pines set, trunk and blossom have no effect,
        // which is why callers may pass an empty colour for the trunk.
        if (pines) pine(painter, rng, base, height, tone);
        else roundTree(painter, rng, base, height, tone, trunk, blossom);
    });
}

// Framing trees at one side of the picture, big and close.
void sideTrees(Scene &s, bool left, int count, double height, const QColor &leaves, const QColor &trunk,
               const QColor &blossom = Qt::transparent) {
    // The painter is local and closes when the function returns. Callers must not hold a painter
    // of their own on s.image at that moment, because Qt allows one active painter per paint
    // device.
    QPainter p(&s.image);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng = s.rng.fork();
    for (int i = 0; i < count; ++i) {
        // The feet fall between -0.05 and 0.12 of s.w on the left and between 0.88 and 1.05 on the
        // right. Some trunks therefore stand outside the picture and just their crowns reach in,
        // which gives the frame a natural edge.
        const double x = left ? rng.range(-0.05, 0.12) * s.w : rng.range(0.88, 1.05) * s.w;
        // Feet at 0.98 to 1.04 of s.h sit at or below the lower border, so the trees seem to grow
        // from in front of the view. The nominal height varies from 0.8 to 1.15: 1000 becomes 800
        // to 1150 times s.u. The last argument is -1 for the left side and 1 for the right.
        roundTree(p, rng, QPointF(x, s.h * rng.range(0.98, 1.04)), height * s.u * rng.range(0.8, 1.15), jitter(leaves, rng, 0.06), trunk,
                  blossom, left ? -1 : 1);
    }
}

// Samples both banks at 61 heights, joins them into one closed shape, fills it and then strews
// glints between the same bank points. Top and bottom are fractions of s.h. The two widths and the
// drift are fractions of s.w.
void river(Scene &s, double top, double bottom, double widthTop, double widthBottom, double drift, const QColor &color) {
    QPainter p(&s.image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    QPainterPath path;
    const int steps = 60;
    std::vector<QPointF> left, right;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        // Squaring t packs the samples towards the far end, where the river is seen at a flat
        // angle. With top 0.66 and bottom 1.0, half way through the steps (t = 0.5) gives 0.66 +
        // 0.34 * 0.25 = 0.745, not 0.83.
        const double y = lerp(top, bottom, t * t) * s.h;
        // The sway grows towards the viewer. Its largest swing is 0.3 * drift at the top and 1.3 *
        // drift at the bottom, so a drift of 0.1 means at most 3% of s.w far away and 13% close
        // by.
        const double cx = s.w * (0.5 + drift * std::sin(t * 5.0 + 1) * (0.3 + t));
        // The width follows the same t * t as the height, so the banks open in step with the
        // perspective. From 0.03 to 0.4, the middle step is 0.03 + 0.37 * 0.25 = 0.1225 of s.w
        // across, and half of that lies on either side of cx.
        const double half = lerp(widthTop, widthBottom, t * t) * s.w / 2;
        left.push_back({cx - half, y});
        right.push_back({cx + half, y});
    }
    path.moveTo(left.front());
    for (const QPointF &q : left) path.lineTo(q);
    // The right bank is walked backwards, so the outline runs down one side and up the other.
    // Taken forwards, the edges would cross and the fill would become a twisted bow tie.
    for (auto it = right.rbegin(); it != right.rend(); ++it) path.lineTo(*it);
    path.closeSubpath();
    QLinearGradient g(0, top * s.h, 0, bottom * s.h);
    g.setColorAt(0, shade(color, 1.25));
    g.setColorAt(1, color);
    p.setBrush(g);
    p.drawPath(path);
    // Light on the water.
    Rng rng = s.rng.fork();
    for (int i = 0; i < 500; ++i) {
        const double t = rng.next();
        // Turns t into a bank sample: 0.37 * 60 = 22.2 picks number 22. Both vectors hold steps +
        // 1 points, so even t = 1 would land on the last valid index, 60.
        const int k = static_cast<int>(t * steps);
        const QPointF a = left[static_cast<std::size_t>(k)], b = right[static_cast<std::size_t>(k)];
        // The glint starts between 10% and 90% of the way from bank to bank, and its length below
        // is a share of the river's width at that row. Glints therefore shrink with distance along
        // with the river.
        const double f = rng.range(0.1, 0.9);
        const QPointF q = a + (b - a) * f;
        const double len = (b.x() - a.x()) * rng.range(0.05, 0.2);
        // The stroke grows from 1 to 4 times s.u as t goes from 0 to 1, so light on the near water
        // looks coarser than light far off.
        p.setPen(QPen(withAlpha(QColor(255, 255, 240), rng.range(0.2, 0.6)), (1 + t * 3) * s.u));
        p.drawLine(q, q + QPointF(len, 0));
    }
}


// Trees scattered over the face of a hill between depths from and to (u) below its crest.
void grove(Scene &s, const std::vector<double> &crest, double from, double to, int count, double minH, double maxH,
           const QColor &leaves, const QColor &trunk, bool pines, const QColor &blossom = Qt::transparent) {
    Rng rng = s.rng.fork();
    std::vector<QPointF> spots;
    for (int i = 0; i < count; ++i) {
        const double x = rng.next() * s.w;
        // The crest is read as one height per pixel column. The clamp keeps the index in range at
        // both ends, and the vector must hold at least s.w entries. Adding to y moves down the
        // slope, since y grows downwards in the image.
        const double y = crest[static_cast<std::size_t>(std::clamp(static_cast<int>(x), 0, static_cast<int>(s.w) - 1))] +
                         rng.range(from, to) * s.u;
        spots.push_back({x, y});
    }
    // Painting goes from the highest foot to the lowest, so nearer trees cover those behind them.
    // The order holds within one call; a second grove on the same hill is painted wholly over the
    // first.
    std::sort(spots.begin(), spots.end(), [](const QPointF &a, const QPointF &b) { return a.y() < b.y(); });
    QPainter p(&s.image);
    p.setRenderHint(QPainter::Antialiasing);
    for (const QPointF &q : spots) {
        // Works the distance below the crest back into a share of the band, to be used for size.
        // With from 0, to 200 and s.u = 1, a tree 100 below the crest gives 100 / 201, about 0.5.
        // The + 1 keeps the divisor above zero when from equals to.
        const double depth = (q.y() - crest[static_cast<std::size_t>(std::clamp(static_cast<int>(q.x()), 0, static_cast<int>(s.w) - 1))]) / ((to - from) * s.u + 1);
        // Lower trees are nearer and so taller. At depth 0.5 with heights 40 to 80 the base height
        // is 60, which the random factor spreads from 48 to 72. The clamp holds the blend between
        // minH and maxH.
        const double height = lerp(minH, maxH, clamp01(depth)) * s.u * rng.range(0.8, 1.2);
        const QColor tone = jitter(leaves, rng, 0.1);
        if (pines) pine(p, rng, q, height, tone);
        else roundTree(p, rng, q, height, tone, trunk, blossom);
    }
}

// Draws with the caller's painter, so smoothing must already be on. The base is the middle of the
// wall's foot and size is in pixels, scaled by the caller. On return the pen is off and the brush
// is changed.
void cottage(QPainter &p, Rng &rng, QPointF base, double size, const QColor &wall, const QColor &roof, const QColor &light) {
    p.setPen(Qt::NoPen);
    const double w = size * rng.range(1.0, 1.5), h = size * 0.7;
    p.setBrush(wall);
    p.drawRect(QRectF(base.x() - w / 2, base.y() - h, w, h));
    p.setBrush(shade(wall, 0.75));
    // The darker strip covers the wall from 0.2 w to its right edge at 0.5 w, which reads as a
    // side turned away from the light. It must follow the plain wall and come before the windows.
    p.drawRect(QRectF(base.x() + w * 0.2, base.y() - h, w * 0.3, h));
    QPainterPath r;
    // The eaves reach 0.62 w from the middle while the wall ends at 0.5 w, so the roof overhangs
    // by 0.12 w on both sides. It narrows to a ridge 0.2 w long, 0.6 of size above the wall.
    r.moveTo(base.x() - w * 0.62, base.y() - h);
    r.lineTo(base.x() - w * 0.1, base.y() - h - size * 0.6);
    r.lineTo(base.x() + w * 0.1, base.y() - h - size * 0.6);
    r.lineTo(base.x() + w * 0.62, base.y() - h);
    r.closeSubpath();
    p.setBrush(roof);
    p.drawPath(r);
    p.setBrush(light);
    p.drawRect(QRectF(base.x() - w * 0.3, base.y() - h * 0.65, w * 0.16, h * 0.28));
    // The second window appears in about six cottages of ten, so a row of houses does not look
    // stamped from one mould. The draw is made either way, which keeps the following random
    // numbers in step.
    if (rng.chance(0.6)) p.drawRect(QRectF(base.x() + w * 0.05, base.y() - h * 0.65, w * 0.16, h * 0.28));
    p.setBrush(shade(wall, 0.5));
    // The chimney's foot is 0.25 of size above the eaves. The roof slope is about 0.39 high at the
    // chimney's left side and 0.28 at its right, so the foot lies inside the roof and no gap
    // shows. Drawn before the roof, its lower part would be hidden.
    p.drawRect(QRectF(base.x() + w * 0.28, base.y() - h - size * 0.55, w * 0.1, size * 0.3));
}

void village(Scene &s, const std::vector<double> &crest, double fromX, double toX, int count, double size, const QColor &wall,
             const QColor &roof, const QColor &light) {
    // Houses are placed between the fractions fromX and toX of s.w, and a count of zero leaves the
    // picture unchanged. The crest is indexed by column as in grove.
    Rng rng = s.rng.fork();
    std::vector<QPointF> spots;
    for (int i = 0; i < count; ++i) {
        const double x = rng.range(fromX, toX) * s.w;
        // Standing 10 to 80 u below the crest keeps the feet on the slope instead of on its very
        // edge, where a wide wall could hang over falling ground.
        spots.push_back({x, crest[static_cast<std::size_t>(std::clamp(static_cast<int>(x), 0, static_cast<int>(s.w) - 1))] + rng.range(10, 80) * s.u});
    }
    std::sort(spots.begin(), spots.end(), [](const QPointF &a, const QPointF &b) { return a.y() < b.y(); });
    QPainter p(&s.image);
    p.setRenderHint(QPainter::Antialiasing);
    // Walls and roofs vary a little from house to house, but the window light is passed on
    // unchanged, so the whole village glows in one colour.
    for (const QPointF &q : spots) cottage(p, rng, q, size * s.u * rng.range(0.8, 1.2), jitter(wall, rng, 0.08), jitter(roof, rng, 0.08), light);
}


// A rock island in the air: grassy top, a rough underside tapering to a point, roots and a waterfall.
void floatingIsland(Scene &s, QPointF centre, double width, const QColor &rock, const QColor &grass, bool fall) {
    Rng rng = s.rng.fork();
    QPainter p(&s.image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // The centre is the middle of the grassy top, not of the whole rock. The underside hangs 0.55
    // to 0.8 of the width below it, so an island 1000 wide reaches down by at most 800.
    const double depth = width * rng.range(0.55, 0.8);
    QPainterPath under;
    under.moveTo(centre.x() - width / 2, centre.y());
    const int steps = 14;
    // The loop covers the inner points alone. Both ends are set exactly outside it, so the rough
    // underside meets the flat top without a step at either side.
    for (int i = 1; i < steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double x = centre.x() - width / 2 + width * t;
        // The power of 1.6 thins the rim: the first point has sin(0.224) = 0.22, which becomes
        // about 0.09 of the depth, while the middle keeps the full depth. 3.1416 is a hair above
        // pi, so at t = 1 the sine would be slightly negative and pow would yield NaN; stopping
        // before the last step avoids that.
        const double bottom = centre.y() + depth * std::pow(std::sin(t * 3.1416), 1.6) * rng.range(0.75, 1.0);
        under.lineTo(x, bottom);
    }
    under.lineTo(centre.x() + width / 2, centre.y());
    under.closeSubpath();
    // The gradient runs from the upper left to the lower right, so the rock looks lit from the
    // left and sinks into shadow towards its point.
    QLinearGradient g(centre.x() - width / 2, centre.y(), centre.x() + width / 3, centre.y() + depth);
    g.setColorAt(0, shade(rock, 1.2));
    g.setColorAt(0.6, rock);
    g.setColorAt(1, shade(rock, 0.55));
    p.setBrush(g);
    p.drawPath(under);
    // Strata and cracks.
    p.setClipPath(under);
    // The strata are drawn as strokes across the full width, and the clip set just before cuts
    // them to the ragged outline.
    for (int i = 0; i < 40; ++i) {
        const double y = centre.y() + rng.next() * depth;
        p.setPen(QPen(withAlpha(shade(rock, rng.chance(0.5) ? 0.6 : 1.3), 0.5), rng.range(1, 4) * s.u));
        p.drawLine(QPointF(centre.x() - width / 2, y), QPointF(centre.x() + width / 2, y + rng.range(-20, 20) * s.u));
    }
    // Clipping has to end here. The roots below may reach 1.2 times the depth and the turf is
    // wider than the rock, so both would be cut off at its outline.
    p.setClipping(false);
    p.setPen(QPen(shade(grass, 0.5), 2.5 * s.u, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 25; ++i) {
        const double x = centre.x() + rng.range(-0.4, 0.4) * width;
        QPainterPath root;
        // Roots begin 0.2 of the depth inside the rock, over the strata, and end between 0.7 and
        // 1.2 of it. Some therefore hang free below the underside.
        root.moveTo(x, centre.y() + depth * 0.2);
        root.quadTo(x + rng.range(-20, 20) * s.u, centre.y() + depth * rng.range(0.5, 0.9), x + rng.range(-30, 30) * s.u,
                    centre.y() + depth * rng.range(0.7, 1.2));
        p.drawPath(root);
    }
    p.setPen(Qt::NoPen);
    QPainterPath top;
    // The turf's half width of 0.52 is a little more than the rock's 0.5. It laps over the rim and
    // hides the seam along the straight top edge.
    top.addEllipse(QPointF(centre.x(), centre.y()), width * 0.52, width * 0.06);
    QLinearGradient tg(0, centre.y() - width * 0.06, 0, centre.y() + width * 0.06);
    tg.setColorAt(0, shade(grass, 1.25));
    tg.setColorAt(1, shade(grass, 0.8));
    p.setBrush(tg);
    p.drawPath(top);
    // Width is already in pixels, so the spacing of 40 is scaled as well: an island 1150 u wide
    // gets 28 trees and one 260 u wide gets 6. Below 40 u the count is zero.
    const int trees = static_cast<int>(width / (40 * s.u));
    std::vector<QPointF> spots;
    for (int i = 0; i < trees; ++i) spots.push_back({centre.x() + rng.range(-0.42, 0.42) * width, centre.y() + rng.range(-0.04, 0.03) * width});
    // Trees further back on the turf are painted first, so those in front overlap them.
    std::sort(spots.begin(), spots.end(), [](const QPointF &a, const QPointF &b) { return a.y() < b.y(); });
    for (const QPointF &q : spots) {
        if (rng.chance(0.5)) pine(p, rng, q, width * rng.range(0.12, 0.22), jitter(shade(grass, 0.6), rng, 0.08));
        else roundTree(p, rng, q, width * rng.range(0.12, 0.2), jitter(grass, rng, 0.1), QColor(90, 60, 40));
    }
    // The fall leaves the turf to the right of the middle. It is given the distance from the
    // island's centre to the lower border as its length, so it does not stop in mid-air.
    if (fall) waterfall(s, p, QPointF(centre.x() + width * 0.3, centre.y() + width * 0.02), width * 0.05, s.h - centre.y(), QColor(200, 225, 245));
}

// Returns where its lamp burns, in the middle of the lantern room.
QPointF lighthouse(QPainter &p, QPointF base, double height, const QColor &stripe) {
    p.setPen(Qt::NoPen);
    // The shaft narrows from 0.16 to 0.1 of the height, and the parts above it are sized from the
    // upper width tw. The height runs to the gallery; the spike on the roof ends another 1.95 tw
    // higher, so a tower of 520 is about 621 tall in all.
    const double bw = height * 0.16, tw = height * 0.1;
    QPainterPath body;
    body.moveTo(base.x() - bw / 2, base.y());
    body.lineTo(base.x() - tw / 2, base.y() - height);
    body.lineTo(base.x() + tw / 2, base.y() - height);
    body.lineTo(base.x() + bw / 2, base.y());
    body.closeSubpath();
    QLinearGradient g(base.x() - bw / 2, 0, base.x() + bw / 2, 0);
    g.setColorAt(0, QColor(150, 150, 165));
    g.setColorAt(0.4, QColor(245, 242, 235));
    g.setColorAt(1, QColor(120, 120, 140));
    p.setBrush(g);
    p.drawPath(body);
    // The stripes are plain rectangles twice as wide as the foot. The clip trims them to the
    // tapering shaft, so their ends need no calculation.
    p.setClipPath(body);
    for (int i = 0; i < 4; ++i) {
        QLinearGradient sg(base.x() - bw / 2, 0, base.x() + bw / 2, 0);
        sg.setColorAt(0, shade(stripe, 0.6));
        sg.setColorAt(0.4, stripe);
        sg.setColorAt(1, shade(stripe, 0.5));
        p.setBrush(sg);
        // The top edges lie at 0.12, 0.34, 0.56 and 0.78 of the height, and each band is 0.1 deep.
        // The lowest stripe thus spans 0.02 to 0.12, with 0.12 of plain wall before the next.
        p.drawRect(QRectF(base.x() - bw, base.y() - height * (0.12 + i * 0.22), bw * 2, height * 0.1));
    }
    // Courses of the masonry, a window slit on each stage, the door at the foot.
    p.setPen(QPen(QColor(90, 85, 100, 60), std::max(1.0, height * 0.002)));
    for (double y = base.y() - height * 0.03; y > base.y() - height; y -= height * 0.03) {
        // Finds the shaft's half width at this height, so the joint ends at the wall. Half way up
        // it is (0.16 + 0.1) / 2 / 2 = 0.065 of the height.
        const double half = lerp(bw, tw, (base.y() - y) / height) / 2;
        p.drawLine(QPointF(base.x() - half, y), QPointF(base.x() + half, y));
    }
    p.setPen(Qt::NoPen);
    // Clipping is switched off before the gallery, which is 1.6 tw wide and would otherwise be cut
    // to the width of the shaft.
    p.setClipping(false);
    for (int i = 0; i < 4; ++i) {
        const double y = base.y() - height * (0.28 + i * 0.2);
        p.setBrush(QColor(40, 35, 50));
        p.drawRoundedRect(QRectF(base.x() - tw * 0.08, y - height * 0.035, tw * 0.16, height * 0.05), tw * 0.06, tw * 0.06);
        // The second window from below gets a smaller bright pane over the dark slit, leaving a
        // dark frame. The other three stay unlit.
        if (i == 1) {
            p.setBrush(QColor(255, 210, 130));
            p.drawRoundedRect(QRectF(base.x() - tw * 0.05, y - height * 0.03, tw * 0.1, height * 0.04), tw * 0.04, tw * 0.04);
        }
    }
    p.setBrush(QColor(60, 45, 45));
    p.drawRoundedRect(QRectF(base.x() - bw * 0.12, base.y() - height * 0.075, bw * 0.24, height * 0.075), bw * 0.1, bw * 0.1);
    // The gallery: a walkway on brackets with a railing round it.
    p.setBrush(QColor(50, 45, 50));
    p.drawRect(QRectF(base.x() - tw * 0.8, base.y() - height - tw * 0.15, tw * 1.6, tw * 0.15));
    for (int k = 0; k < 5; ++k) {
        QPolygonF bracket;
        const double x = base.x() - tw * 0.6 + k * tw * 0.3;
        // Each bracket is a triangle with its flat side under the walkway and its point 0.3 tw
        // lower against the shaft. Five of them, 0.3 tw apart, run from -0.6 to 0.6 tw.
        bracket << QPointF(x - tw * 0.05, base.y() - height) << QPointF(x + tw * 0.05, base.y() - height) << QPointF(x, base.y() - height + tw * 0.3);
        p.drawPolygon(bracket);
    }
    // The lantern room: the lamp's glow behind glazing bars, under a domed roof.
    const QRectF room(base.x() - tw * 0.45, base.y() - height - tw * 0.85, tw * 0.9, tw * 0.7);
    QRadialGradient lamp(room.center(), room.width() * 0.7);
    lamp.setColorAt(0, QColor(255, 255, 235));
    lamp.setColorAt(0.5, QColor(255, 235, 160));
    lamp.setColorAt(1, QColor(230, 180, 90));
    p.setBrush(lamp);
    p.drawRect(room);
    p.setBrush(QColor(50, 45, 50));
    // Three bars at quarter points split the glass into four panes, and the cross bar below halves
    // them. They follow the lamp's glow so that they stand dark in front of it.
    for (int k = 1; k < 4; ++k) p.drawRect(QRectF(room.left() + room.width() * k / 4 - tw * 0.015, room.top(), tw * 0.03, room.height()));
    p.drawRect(QRectF(room.left(), room.center().y() - tw * 0.012, room.width(), tw * 0.024));
    p.setPen(QPen(QColor(40, 35, 40), std::max(1.0, tw * 0.025)));
    // The rail comes after the lantern room and so passes in front of the glass. The nine posts
    // below, 0.2 tw apart, fill exactly the 1.6 tw of the walkway, from its floor at 0.15 tw to
    // the rail at 0.4 tw.
    p.drawLine(QPointF(base.x() - tw * 0.8, base.y() - height - tw * 0.4), QPointF(base.x() + tw * 0.8, base.y() - height - tw * 0.4));
    for (int k = 0; k <= 8; ++k) {
        const double x = base.x() - tw * 0.8 + k * tw * 0.2;
        p.drawLine(QPointF(x, base.y() - height - tw * 0.4), QPointF(x, base.y() - height - tw * 0.15));
    }
    p.setPen(Qt::NoPen);
    QPainterPath cap;
    // The dome starts at the upper edge of the lantern room and overhangs it, at 0.65 tw against
    // 0.45 tw from the middle. Changing the room's size means changing these numbers too.
    cap.moveTo(base.x() - tw * 0.65, base.y() - height - tw * 0.85);
    cap.quadTo(base.x() - tw * 0.5, base.y() - height - tw * 1.4, base.x(), base.y() - height - tw * 1.5);
    cap.quadTo(base.x() + tw * 0.5, base.y() - height - tw * 1.4, base.x() + tw * 0.65, base.y() - height - tw * 0.85);
    cap.closeSubpath();
    QLinearGradient roof(base.x() - tw * 0.65, 0, base.x() + tw * 0.65, 0);
    roof.setColorAt(0, shade(stripe, 0.55));
    roof.setColorAt(0.4, shade(stripe, 0.95));
    roof.setColorAt(1, shade(stripe, 0.45));
    p.setBrush(roof);
    p.drawPath(cap);
    p.setBrush(QColor(50, 45, 50));
    p.drawEllipse(QPointF(base.x(), base.y() - height - tw * 1.56), tw * 0.1, tw * 0.1);
    p.drawRect(QRectF(base.x() - tw * 0.015, base.y() - height - tw * 1.95, tw * 0.03, tw * 0.4));
    // The point lies 0.5 tw above the gallery's foot, or 1.05 times the height above the base. For
    // a height of 520 that is 546. The night scene starts its beam there, so the beam follows any
    // move of the tower.
    return room.center();
}

// Sizes are written for a hall 420 wide and multiplied by scale, with the base at the middle of
// its foot. The rng decides just which arches are lit; the building itself has fixed proportions.
void palace(QPainter &p, Rng &rng, QPointF base, double scale, const QColor &wall, const QColor &dome) {
    p.setPen(Qt::NoPen);
    // Shades a wall from bright at its left to dark at its right. It leaves its gradient in the
    // painter as the brush, so whatever is drawn next has to set its own.
    auto lit = [&](QRectF r, const QColor &col) {
        QLinearGradient g(r.left(), 0, r.right(), 0);
        g.setColorAt(0, shade(col, 1.15));
        g.setColorAt(1, shade(col, 0.7));
        p.setBrush(g);
        p.drawRect(r);
    };
    // Here b is the middle of the dome's foot and w the foot's width. The control points at 0.75 w
    // swell the sides beyond the foot before they draw in to a point 1.25 w higher.
    auto onion = [&](QPointF b, double w) {
        QPainterPath d;
        d.moveTo(b.x() - w / 2, b.y());
        d.cubicTo(b.x() - w * 0.75, b.y() - w * 0.6, b.x() - w * 0.1, b.y() - w * 0.8, b.x(), b.y() - w * 1.25);
        d.cubicTo(b.x() + w * 0.1, b.y() - w * 0.8, b.x() + w * 0.75, b.y() - w * 0.6, b.x() + w / 2, b.y());
        d.closeSubpath();
        QLinearGradient g(b.x() - w / 2, 0, b.x() + w / 2, 0);
        g.setColorAt(0, shade(dome, 1.3));
        g.setColorAt(0.5, dome);
        g.setColorAt(1, shade(dome, 0.6));
        p.setBrush(g);
        p.drawPath(d);
    };
    // Divides the wall into n equal bays. Each opening takes the middle 60% of its bay, starts 30%
    // down the wall and is 55% of its height. About half are lit, and the rest are a dark tone of
    // the wall.
    auto arches = [&](QRectF r, int n) {
        for (int i = 0; i < n; ++i) {
            const double w = r.width() / n;
            QPainterPath a;
            const QRectF cell(r.left() + i * w + w * 0.2, r.top() + r.height() * 0.3, w * 0.6, r.height() * 0.55);
            a.moveTo(cell.bottomLeft());
            a.lineTo(cell.left(), cell.top() + cell.width() / 2);
            // Qt counts angles counter-clockwise from the right, so starting at 180 and sweeping
            // by -180 goes from the left side over the top to the right. A positive sweep would
            // make the arch sag downwards. The round part is half the opening's width high.
            a.arcTo(QRectF(cell.left(), cell.top(), cell.width(), cell.width()), 180, -180);
            a.lineTo(cell.bottomRight());
            a.closeSubpath();
            p.setBrush(rng.chance(0.5) ? QColor(255, 200, 120) : shade(wall, 0.45));
            p.drawPath(a);
        }
    };
    const double w = 420 * scale;
    const QRectF hall(base.x() - w / 2, base.y() - 110 * scale, w, 110 * scale);
    lit(hall, wall);
    arches(hall, 9);
    // The parts are stacked by reading the top of the one beneath: the drum sits on the hall and
    // the great dome on the drum. A change in the hall's height carries both along.
    const QRectF drum(base.x() - 80 * scale, hall.top() - 50 * scale, 160 * scale, 50 * scale);
    lit(drum, wall);
    arches(drum, 5);
    onion(QPointF(base.x(), drum.top()), 170 * scale);
    // Side takes the values -1 and 1, so wings and minarets are mirrored about the middle. The
    // light is not: lit shades both from the left.
    for (int side = -1; side <= 1; side += 2) {
        const QRectF wing(base.x() + side * 150 * scale - 35 * scale, hall.top() - 30 * scale, 70 * scale, 30 * scale);
        lit(wing, wall);
        onion(QPointF(wing.center().x(), wing.top()), 70 * scale);
        // The minaret's middle is 235 from the centre and its inner edge 223, beyond the hall's
        // edge at 210, so it stands free. At 300 it rises far above the hall's 110, yet stays
        // below the tip of the great dome at about 372.
        const QRectF minaret(base.x() + side * 235 * scale - 12 * scale, base.y() - 300 * scale, 24 * scale, 300 * scale);
        lit(minaret, wall);
        p.setBrush(shade(wall, 0.8));
        // Three ledges, 70 apart from the top, are 34 wide on a shaft of 24 and so stick out by 5
        // at both sides.
        for (int k = 1; k < 4; ++k) p.drawRect(QRectF(minaret.left() - 5 * scale, minaret.top() + k * 70 * scale, 34 * scale, 6 * scale));
        onion(QPointF(minaret.center().x(), minaret.top()), 36 * scale);
    }
}

void crystal(QPainter &p, Rng &rng, QPointF base, double height, const QColor &color) {
    const double w = height * rng.range(0.14, 0.22);
    // The lean shifts the tip by up to 15% of the height to either side. The shoulders follow with
    // 0.85 of it and the middle edge with 0.9, so the crystal tilts as a whole instead of bending
    // at the top.
    const double lean = rng.range(-0.15, 0.15) * height;
    const QPointF tip(base.x() + lean, base.y() - height);
    QPainterPath left, right;
    left.moveTo(base.x() - w / 2, base.y());
    left.lineTo(base.x() - w / 2 + lean * 0.85, base.y() - height * 0.82);
    left.lineTo(tip);
    // This inner point and the base point are repeated in the right facet. Both facets need the
    // same two points, or a gap or an overlap would show along the middle edge.
    left.lineTo(base.x() + lean * 0.9, base.y() - height * 0.8);
    left.lineTo(base.x(), base.y());
    left.closeSubpath();
    right.moveTo(base.x(), base.y());
    right.lineTo(base.x() + lean * 0.9, base.y() - height * 0.8);
    right.lineTo(tip);
    right.lineTo(base.x() + w / 2 + lean * 0.85, base.y() - height * 0.82);
    right.lineTo(base.x() + w / 2, base.y());
    right.closeSubpath();
    p.setPen(Qt::NoPen);
    QLinearGradient g(0, base.y(), 0, tip.y());
    g.setColorAt(0, shade(color, 0.5));
    // Colour rises from half brightness at the root to 1.4 at the tip, so the crystal seems to
    // shine from above. The right facet runs from 0.3 to 0.9, and that difference alone gives the
    // solid look.
    g.setColorAt(1, shade(color, 1.4));
    p.setBrush(g);
    p.drawPath(left);
    QLinearGradient g2(0, base.y(), 0, tip.y());
    g2.setColorAt(0, shade(color, 0.3));
    g2.setColorAt(1, shade(color, 0.9));
    p.setBrush(g2);
    p.drawPath(right);
}

// A camel walking to the right, its feet at feet and its hump size high: humped body, long neck
// bowed forward, legs in step, a blanket and sometimes a rider. Shaded from the light's side and
// casting a shadow on the sand.
void camel(QPainter &p, Rng &rng, QPointF feet, double size, const QColor &hide, bool leftFootForward, const QColor &blanket,
           bool rider, double sunSide) {
    // The state is saved because the painter is about to be moved and scaled. Without the matching
    // restore at the end, the next camel would be placed and sized relative to this one.
    p.save();
    p.translate(feet);
    // From here on, lengths are shares of size, the origin is at the feet and up is negative. Pen
    // widths scale too: the tail's 0.03 becomes 3 pixels for a camel of size 100.
    p.scale(size, size);
    p.setPen(Qt::NoPen);
    // The shadow falls away from the light.
    QRadialGradient shadow(QPointF(-sunSide * 0.25, 0.02), 0.7);
    shadow.setColorAt(0, QColor(90, 50, 30, 90));
    shadow.setColorAt(1, QColor(90, 50, 30, 0));
    p.setBrush(shadow);
    // With sunSide at -1, light from the left, the shadow's middle moves to 0.25 on the right. The
    // gradient above uses the same centre, and the two must agree or the shadow fades from the
    // wrong place.
    p.drawEllipse(QPointF(-sunSide * 0.25, 0.02), 0.75, 0.1);
    const QColor dark = shade(hide, 0.62);
    // Legs: the far pair darker, knees bending with the stride.
    const double stride = leftFootForward ? 1 : -1;
    // The far pair comes first so the near legs overlap it. Hind legs have negative hips, since
    // the head points right. With stride 1 the feet stand at -0.44 and 0.34 on the far side and at
    // -0.18 and 0.2 on the near side: one pair spread, the other drawn together. Stride -1 swaps
    // them.
    const struct {
        double hip, foot, shade;
    } legs[] = {{-0.34, -0.34 - 0.1 * stride, 0.75}, {0.24, 0.24 + 0.1 * stride, 0.75},
                {-0.28, -0.28 + 0.1 * stride, 1.0}, {0.3, 0.3 - 0.1 * stride, 1.0}};
    for (const auto &leg : legs) {
        QPainterPath path;
        // The knee sits half way between hip and foot, pushed 0.03 forward so the leg bends
        // instead of being a straight bar.
        const double knee = (leg.hip + leg.foot) / 2 + 0.03;
        // Legs start at -0.52, above the belly line near -0.45, so the body painted later covers
        // the joints.
        path.moveTo(leg.hip - 0.045, -0.52);
        path.lineTo(leg.hip + 0.045, -0.52);
        path.lineTo(knee + 0.03, -0.26);
        path.lineTo(leg.foot + 0.03, -0.02);
        path.lineTo(leg.foot + 0.07, 0.0);
        path.lineTo(leg.foot - 0.04, 0.0);
        path.lineTo(knee - 0.035, -0.26);
        path.closeSubpath();
        // The table's shade multiplies a general darkening: near legs get 0.8 of the hide's
        // brightness and far ones 0.8 * 0.75 = 0.6.
        p.setBrush(shade(hide, 0.8 * leg.shade));
        p.drawPath(path);
    }
    QPainterPath body;
    // One closed outline goes from the rump over the hump, down to the root of the neck, up to the
    // head and back along the throat and belly. The hump's top near -1.02 is what makes size the
    // height of the hump. The last curve must end at this first point.
    body.moveTo(-0.48, -0.6);
    body.cubicTo(-0.46, -0.78, -0.32, -1.04, -0.06, -1.02);
    body.cubicTo(0.16, -1.0, 0.24, -0.8, 0.34, -0.7);
    body.cubicTo(0.46, -0.64, 0.56, -0.7, 0.6, -0.9);
    body.cubicTo(0.62, -1.0, 0.64, -1.1, 0.72, -1.1);
    body.cubicTo(0.8, -1.1, 0.86, -1.06, 0.88, -1.02);
    body.lineTo(0.87, -0.98);
    body.cubicTo(0.8, -0.97, 0.74, -0.96, 0.7, -0.94);
    body.cubicTo(0.66, -0.8, 0.62, -0.62, 0.44, -0.52);
    body.cubicTo(0.3, -0.44, 0.1, -0.44, -0.05, -0.46);
    body.cubicTo(-0.25, -0.44, -0.42, -0.48, -0.48, -0.6);
    // The gradient starts high on the light's side and ends low on the other, so changing the sign
    // of sunSide turns the shading round together with the ground shadow.
    QLinearGradient fur(QPointF(-sunSide * 0.5, -1.0), QPointF(sunSide * 0.5, -0.45));
    fur.setColorAt(0, shade(hide, 1.15));
    fur.setColorAt(1, dark);
    p.setBrush(fur);
    p.drawPath(body);
    // Ear, eye, tail.
    p.setBrush(dark);
    p.drawEllipse(QPointF(0.7, -1.12), 0.025, 0.04);
    p.setBrush(QColor(30, 20, 15));
    p.drawEllipse(QPointF(0.79, -1.05), 0.014, 0.012);
    p.setPen(QPen(dark, 0.03, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-0.47, -0.62), QPointF(-0.53, -0.42));
    p.setPen(Qt::NoPen);
    // A blanket over the hump, with a fringe.
    QPainterPath cloth;
    cloth.moveTo(-0.3, -0.86);
    cloth.cubicTo(-0.2, -1.02, 0.1, -1.02, 0.2, -0.86);
    cloth.lineTo(0.22, -0.66);
    cloth.lineTo(-0.3, -0.66);
    cloth.closeSubpath();
    p.setBrush(blanket);
    p.drawPath(cloth);
    p.setPen(QPen(shade(blanket, 1.4), 0.018));
    // The steps from -0.28 by 0.05 give ten threads, the last at 0.17; the next would be at 0.22,
    // past the limit. They hang from the blanket's lower edge at -0.66.
    for (double fx = -0.28; fx < 0.21; fx += 0.05) p.drawLine(QPointF(fx, -0.66), QPointF(fx, -0.62));
    p.drawLine(QPointF(-0.28, -0.74), QPointF(0.21, -0.74));
    p.setPen(Qt::NoPen);
    // The two draws for the rider's clothes happen inside this branch. Turning a rider on or off
    // therefore also shifts the random numbers that later camels in the caravan receive.
    if (rider) {
        // A rider in a long robe and a head cloth.
        const QColor robe = rng.chance(0.5) ? QColor(235, 228, 210) : QColor(70, 60, 90);
        QPainterPath figure;
        // The robe begins at -0.96, just below the top of the hump, so the rider sits into the
        // blanket rather than hovering over it.
        figure.moveTo(-0.12, -0.96);
        figure.lineTo(0.06, -0.96);
        figure.lineTo(0.04, -1.28);
        figure.lineTo(-0.1, -1.28);
        figure.closeSubpath();
        p.setBrush(robe);
        p.drawPath(figure);
        p.setBrush(QColor(150, 100, 70));
        p.drawEllipse(QPointF(-0.03, -1.34), 0.06, 0.065);
        p.setBrush(rng.chance(0.5) ? QColor(240, 240, 235) : shade(blanket, 1.2));
        // Qt measures these angles in sixteenths of a degree, so 180 * 16 is a half turn. The
        // chord from 0 keeps the upper half of the circle as a cloth over the head.
        p.drawChord(QRectF(-0.1, -1.43, 0.14, 0.14), 0, 180 * 16);
    }
    p.restore();
}

} // namespace

// Builds one scene from back to front: sky, far ridges, mist and woods, buildings, water, then the
// nearest things. Each step paints straight onto s.image and may cover what is there, so the order
// of calls is part of the picture. Random draws come from s.rng throughout, and adding one can
// change what follows it.
void paintRealm(Scene &s, int n) {
    // Makes a smoothed painter on the heap. Written as *painter() in an argument it lasts until
    // that statement ends; held in a variable it lasts until the closing brace, which is what the
    // bare blocks below are for. Either way it is gone before a helper opens its own painter on
    // the same image.
    const auto painter = [&s]() {
        auto p = std::make_unique<QPainter>(&s.image);
        p->setRenderHint(QPainter::Antialiasing);
        return p;
    };
    // Turns a fraction of the width into a crest index, held between 0 and s.w - 1. To stand
    // something on a hill, the same fraction is used for its x and for this lookup; if they
    // differ, it floats or sinks.
    const auto xAt = [&s](double fx) { return static_cast<std::size_t>(std::clamp(fx * s.w, 0.0, s.w - 1)); };
    switch (n) {
    case 1: { // Golden morning: a castle above a river valley.
        Sky sky;
        sky.stops = {{0, c(70, 125, 200)}, {0.6, c(160, 195, 230)}, {1, c(250, 225, 185)}};
        sky.horizon = 0.5;
        sky.sun = {0.78, 0.2};
        sky.sunRadius = 40;
        sky.sunGlow = 0.45;
        sky.clouds = 0.5;
        sky.cloudBottom = 0.4;
        paintSky(s, sky);
        // The values fill Ridge's fields in the order they are declared, so they cannot be
        // reordered here, and a field added in the middle of that type would shift the rest. Some
        // settings are given by name afterwards in other scenes.
        Ridge far{0.4, 0.22, 2.2, 7, 0.85, c(120, 140, 185), c(100, 120, 165), c(185, 200, 225), 0.3, 0.14, 0.35, 1, c(245, 248, 255), 0.4, 0};
        paintRidge(s, far);
        paintMist(s, 0.47, 0.03, c(230, 232, 240), 0.7);
        Ridge mid{0.54, 0.1, 3, 6, 0.2, c(105, 150, 80), c(70, 115, 60), c(180, 200, 210), 0.2, 0.15, 0.3, 1, {}, 0, 3, 1.0};
        // The returned crest is what ties later steps to this hill: the forest stands along it,
        // the grove spreads below it and the castle takes its foot from it.
        const auto hills = paintRidge(s, mid);
        forest(s, hills, 22, 30, 55, c(55, 100, 55), c(70, 50, 35), false);
        grove(s, hills, 30, 260, 260, 25, 55, c(60, 105, 50), c(70, 50, 35), false);
        // The foot goes 12 u below the crest at the same column, so the castle is bedded in the
        // hill and no sky shows under it where the ground falls away. It follows the trees and so
        // stands in front of them.
        castle(*painter(), s.rng, QPointF(s.w * 0.3, hills[xAt(0.3)] + 12 * s.u), 3.0 * s.u, c(215, 205, 185), c(60, 90, 160), c(255, 210, 120));
        Ridge near{0.72, 0.06, 1.6, 5, 0.1, c(120, 160, 70), c(80, 125, 50), {}, 0, 0.1, 0.2, 1, {}, 0, 7};
        const auto ground = paintRidge(s, near);
        // Comes after the near ridge, which would otherwise cover it, and before the meadow, which
        // takes the crest of that ridge.
        river(s, 0.66, 1.0, 0.03, 0.4, 0.1, c(90, 140, 190));
        paintMeadow(s, {0.64, 1.0, c(130, 170, 75), c(70, 120, 40), c(60, 110, 40), c(170, 200, 90),
                        {c(240, 200, 60), c(240, 240, 240), c(200, 80, 160), c(240, 120, 60)}, 1.2, 1.2}, ground);
        sideTrees(s, true, 3, 900, c(60, 110, 50), c(80, 60, 40));
        sideTrees(s, false, 2, 700, c(75, 120, 45), c(80, 60, 40));
        paintCloudShadows(s, 0.5, 0.4);
        birds(*painter(), s.rng, QRectF(s.w * 0.45, s.h * 0.12, s.w * 0.25, s.h * 0.12), 9, 16 * s.u, c(60, 60, 80));
        break;
    }
    case 2: { // Sunset over a lake with a castle mirrored in it.
        Sky sky;
        sky.stops = {{0, c(50, 35, 105)}, {0.45, c(180, 85, 125)}, {0.8, c(250, 150, 80)}, {1, c(255, 210, 120)}};
        sky.horizon = 0.58;
        // The sun's height of 0.54 is just above the horizon at 0.58, which is what makes this a
        // sunset. Moving one calls for moving the other.
        sky.sun = {0.4, 0.54};
        sky.sunRadius = 70;
        sky.sunColor = c(255, 220, 150);
        sky.sunGlow = 0.6;
        sky.clouds = 0.45;
        sky.cloudLight = c(255, 185, 135);
        sky.cloudShadow = c(115, 55, 110);
        sky.cloudBottom = 0.5;
        sky.cloudStretch = 4;
        sky.cloudlets = 1.0;
        paintSky(s, sky);
        Ridge far{0.5, 0.16, 2.6, 7, 0.8, c(115, 60, 110), c(90, 50, 100), c(200, 110, 120), 0.4, 0.12, 0.3, -1, {}, 0, 1};
        paintRidge(s, far);
        Ridge hill{0.58, 0.07, 2.0, 6, 0.3, c(75, 48, 82), c(50, 34, 62), c(150, 80, 100), 0.2, 0.3, 0.35, -1, {}, 0, 4, 0.9};
        hill.crags = 1.2;
        // The forest, the castle and the village all take their ground from this one crest, so
        // they stay on the hill if its shape is changed.
        const auto shore = paintRidge(s, hill);
        forest(s, shore, 14, 30, 75, c(45, 35, 60), c(30, 20, 30), true);
        castle(*painter(), s.rng, QPointF(s.w * 0.68, shore[xAt(0.68)] + 15 * s.u), 3.2 * s.u, c(125, 85, 105), c(70, 40, 80),
               c(255, 200, 110), -1, CastleKind::Spires);
        village(s, shore, 0.08, 0.3, 10, 30, c(110, 80, 95), c(70, 40, 60), c(255, 200, 110));
        // Water follows the hill, castle and village because a mirror image can show just what is
        // already painted. The reeds, the boat and the birds come later and lie over the finished
        // lake.
        paintWater(s, {0.62, 1.0, c(80, 40, 90), 0.15, 1.2, 0.8, c(255, 220, 160), 1.2});
        // Reeds and a boat near the shore.
        {
            auto p = painter();
            Rng rng = s.rng.fork();
            for (int i = 0; i < 900; ++i) {
                // The power pushes the reeds towards the left border: a draw of 0.5 becomes 0.22 *
                // 0.35, about 0.076 of s.w. They thin out to nothing by 0.35.
                const double x = std::pow(rng.next(), 2.2) * s.w * 0.35;
                const double y = s.h * rng.range(0.9, 1.02);
                p->setPen(QPen(withAlpha(c(40, 25, 35), 0.9), rng.range(2, 5) * s.u, Qt::SolidLine, Qt::RoundCap));
                const double len = rng.range(80, 260) * s.u;
                p->drawLine(QPointF(x, y), QPointF(x + rng.range(-20, 20) * s.u, y - len));
                // About one reed in seven carries a seed head, a thick stroke between 80% and 95%
                // of its height.
                if (rng.chance(0.15)) {
                    p->setPen(QPen(c(70, 40, 30), 9 * s.u, Qt::SolidLine, Qt::RoundCap));
                    p->drawLine(QPointF(x, y - len * 0.8), QPointF(x, y - len * 0.95));
                }
            }
            p->setPen(Qt::NoPen);
            QPainterPath boat;
            // The hull, mast and sail are all offsets from this one point, so the boat moves as a
            // whole when it is changed.
            const QPointF b(s.w * 0.55, s.h * 0.78);
            boat.moveTo(b + QPointF(-120 * s.u, 0));
            boat.quadTo(b + QPointF(0, 45 * s.u), b + QPointF(120 * s.u, -10 * s.u));
            boat.lineTo(b + QPointF(-120 * s.u, -5 * s.u));
            p->setBrush(c(40, 25, 35));
            // The outline is left open. Filling a path in Qt closes it with a straight line, which
            // here is the short edge at the stern.
            p->drawPath(boat);
            p->drawRect(QRectF(b.x() - 3 * s.u, b.y() - 160 * s.u, 6 * s.u, 160 * s.u));
            QPainterPath sail;
            sail.moveTo(b + QPointF(6 * s.u, -155 * s.u));
            sail.quadTo(b + QPointF(90 * s.u, -80 * s.u), b + QPointF(95 * s.u, -15 * s.u));
            sail.lineTo(b + QPointF(6 * s.u, -15 * s.u));
            p->setBrush(c(230, 170, 130));
            p->drawPath(sail);
        }
        birds(*painter(), s.rng, QRectF(s.w * 0.12, s.h * 0.18, s.w * 0.3, s.h * 0.15), 12, 14 * s.u, c(60, 30, 60));
        break;
    }
    case 3: { // A northern night: aurora over snowy peaks, a village by a still lake.
        Sky sky;
        sky.stops = {{0, c(8, 14, 40)}, {0.7, c(20, 45, 80)}, {1, c(40, 80, 100)}};
        sky.horizon = 0.55;
        // The same position is given to the moon below, so the glow of the sky lies around the
        // moon's disc. The two have to be changed together.
        sky.sun = {0.2, 0.15};
        sky.sunColor = c(200, 220, 255);
        sky.sunGlow = 0.12;
        sky.clouds = 0.15;
        sky.cloudLight = c(70, 90, 130);
        sky.cloudShadow = c(20, 30, 60);
        sky.cloudlets = 0.2;
        paintSky(s, sky);
        paintStars(s, 5000, 0.55, 1.0, 1.3);
        // Three curtains with different colours, heights and offsets overlap. They come after the
        // stars and before the ridges, so the light hangs in front of the stars and behind the
        // mountains.
        paintAurora(s, c(60, 255, 150), c(170, 90, 255), 0.0, 0.5, 0, 1.2);
        paintAurora(s, c(90, 255, 190), c(255, 110, 170), -0.05, 0.32, 17.3, 1.0);
        paintAurora(s, c(70, 230, 200), c(120, 120, 255), 0.1, 0.5, 41.9, 0.8);
        paintMoon(s, s.at(0.2, 0.15), 55 * s.u, c(245, 240, 225), 0.3);
        Ridge far{0.45, 0.22, 2.4, 7, 0.9, c(60, 80, 115), c(30, 45, 75), c(40, 70, 100), 0.2, 0.15, 0.4, -1, c(220, 235, 255), 0.55, 2};
        paintRidge(s, far);
        Ridge hill{0.56, 0.05, 3, 6, 0.3, c(25, 40, 60), c(15, 25, 40), {}, 0, 0.1, 0.2, -1, c(200, 215, 240), 0.5, 6};
        const auto shore = paintRidge(s, hill);
        // The empty trunk colour is never used, since pines is true and pine takes no trunk.
        forest(s, shore, 11, 40, 90, c(20, 40, 45), {}, true);
        village(s, shore, 0.35, 0.75, 16, 34, c(70, 60, 70), c(40, 45, 60), c(255, 190, 90));
        paintWater(s, {0.6, 1.0, c(10, 30, 50), 0.1, 0.8, 0.8, c(200, 255, 220), 1.3});
        {
            auto p = painter();
            Rng rng = s.rng.fork();
            // These tall pines are painted after the lake, so they stand in front of it as a dark
            // frame at the left. Their feet lie at 0.97 to 1.05 of s.h, at or below the border.
            for (int i = 0; i < 12; ++i)
                pine(*p, rng, QPointF(rng.range(-0.02, 0.14) * s.w, s.h * rng.range(0.97, 1.05)), rng.range(600, 1100) * s.u, c(12, 25, 30),
                     c(200, 215, 240, 230));
        }
        break;
    }
    case 4: { // Islands in the sky above a sea of clouds.
        Sky sky;
        sky.stops = {{0, c(40, 110, 210)}, {0.7, c(120, 185, 240)}, {1, c(230, 240, 250)}};
        sky.horizon = 0.7;
        sky.sun = {0.15, 0.1};
        sky.sunRadius = 45;
        sky.sunGlow = 0.5;
        sky.clouds = 0.35;
        sky.cloudBottom = 0.55;
        sky.cloudScale = 0.6;
        sky.cloudShadow = c(170, 185, 220);
        sky.cloudlets = 0.9;
        paintSky(s, sky);
        // A sea of clouds below: rows of billowing heaps, small and far at the top, big and near at the
        // bottom, lit from the sun's side with blue shadow in the hollows between them.
        {
            auto p = painter();
            Rng rng = s.rng.fork();
            p->setPen(Qt::NoPen);
            QLinearGradient deep(0, s.h * 0.58, 0, s.h);
            deep.setColorAt(0, c(175, 190, 228));
            deep.setColorAt(1, c(120, 140, 195));
            // Lays a solid ground of blue under the heaps, so any hole between them shows cloud
            // shadow instead of sky.
            p->fillRect(QRectF(0, s.h * 0.6, s.w, s.h * 0.4), deep);
            // Rows go from far to near, and each covers the lower part of the one before. Dividing
            // by 25.0 makes t run from exactly 0 to exactly 1 over the 26 rows.
            for (int row = 0; row < 26; ++row) {
                const double t = row / 25.0;
                // Squaring t crowds the rows near the horizon: row 0 lies at 0.6 of s.h, a t of
                // 0.5 would give 0.705, and the last row is at 1.02, just below the border, so the
                // bottom edge is filled.
                const double y = s.h * (0.6 + 0.42 * t * t);
                const double size = lerp(40, 330, t) * s.u;
                // Starting one size before the left border and ending one size after the right
                // keeps both edges covered. The random step is at least 0.6 of size and size is
                // positive, so the loop always ends.
                for (double x = -size; x < s.w + size; x += size * rng.range(0.6, 1.1)) {
                    const double r = size * rng.range(0.7, 1.2);
                    // The blend is at most 0.7 + 0.3 = 1, so it stays between the two blues.
                    // Nearer rows lean to the paler one.
                    const QColor shadow = mix(c(125, 140, 195), c(185, 195, 232), rng.range(0.0, 0.7) + 0.3 * t);
                    const QColor lit = mix(c(255, 250, 238), c(240, 244, 255), rng.next());
                    // below(3) yields 0 to 2, which makes three to five puffs to a heap.
                    const int heaps = 3 + rng.below(3);
                    for (int k = 0; k < heaps; ++k) {
                        const double rk = r * rng.range(0.45, 0.8);
                        const QPointF ck(x + rng.range(-0.7, 0.7) * r, y + rng.range(-0.25, 0.2) * r - rk * 0.3);
                        // The bright centre is shifted to the upper left of the puff, towards the
                        // sun at (0.15, 0.1). The radius of 1.35 rk is large enough for the shadow
                        // colour to arrive just inside the far rim.
                        QRadialGradient g(ck - QPointF(rk * 0.45, rk * 0.5), rk * 1.35);
                        g.setColorAt(0, lit);
                        g.setColorAt(0.45, mix(lit, shadow, 0.3));
                        g.setColorAt(1, shadow);
                        p->setBrush(g);
                        p->drawEllipse(ck, rk, rk * 0.7);
                    }
                }
            }
            // A rainbow over the clouds.
            for (int k = 0; k < 7; ++k) {
                const QColor band = hsv(0.0 + k * 0.12, 0.8, 1.0, 0.16);
                p->setPen(QPen(band, 16 * s.u));
                p->setBrush(Qt::NoBrush);
                // The radius shrinks by 15 u per band while the pen is 16 u wide, so neighbouring
                // bands overlap by 1 u and leave no gaps. The first band, hue 0, is red and lies
                // outermost.
                const double rr = s.w * 0.42 - k * 15 * s.u;
                // Angles are in sixteenths of a degree: the arc starts at 20 degrees and sweeps
                // 140, ending at 160. Its ends stop short of the level line through its centre.
                p->drawArc(QRectF(s.w * 0.3 - rr, s.h * 0.68 - rr, 2 * rr, 2 * rr), 20 * 16, 140 * 16);
            }
        }
        // Each row holds x and y as fractions, the width in u, and 1 where a waterfall leaves the
        // island. They are painted in this order, so a later island covers an earlier one where
        // they meet.
        const double islands[][4] = {{0.86, 0.14, 330, 0}, {0.07, 0.12, 260, 0}, {0.36, 0.2, 420, 1}, {0.18, 0.42, 700, 1},
                                     {0.9, 0.48, 600, 1},   {0.6, 0.42, 1150, 1}, {0.42, 0.68, 500, 0}, {0.05, 0.72, 420, 0}};
        for (const auto &island : islands)
            floatingIsland(s, s.at(island[0], island[1]), island[2] * s.u, c(150, 118, 95), c(105, 168, 65), island[3] > 0);
        // Stands on the sixth island, whose centre is also (0.6, 0.42). Its foot is 10 u above
        // that centre, well within turf that reaches 0.06 * 1150 = 69 u up and down. If the island
        // moves in the table, the castle must be moved here as well.
        castle(*painter(), s.rng, QPointF(s.w * 0.6, s.h * 0.42 - 10 * s.u), 2.8 * s.u, c(235, 225, 210), c(180, 70, 60), c(255, 220, 140), -1,
               CastleKind::Citadel);
        {
            // Little bridges of rope between two islands.
            auto p = painter();
            p->setPen(QPen(c(90, 60, 40), 4 * s.u));
            p->setBrush(Qt::NoBrush);
            QPainterPath rope;
            // The ends are fixed positions and are not read from the table, so they too need
            // changing when the islands beside them move. The curve passes half way to its control
            // point and hangs lowest at 0.46 of s.h.
            rope.moveTo(s.at(0.25, 0.42));
            rope.quadTo(s.at(0.38, 0.5), s.at(0.5, 0.42));
            p->drawPath(rope);
            // The 29 hangers leave out both ends of the rope. Dividing by 30.0 keeps the fraction
            // from being cut to zero by whole-number division.
            for (int i = 1; i < 30; ++i) {
                const QPointF q = rope.pointAtPercent(i / 30.0);
                p->drawLine(q, q + QPointF(0, 14 * s.u));
            }
        }
        birds(*painter(), s.rng, QRectF(s.w * 0.45, s.h * 0.06, s.w * 0.3, s.h * 0.15), 14, 18 * s.u, c(50, 60, 90));
        break;
    }
    case 5: { // Autumn valley in morning mist, towers far away.
        Sky sky;
        sky.stops = {{0, c(120, 150, 190)}, {0.7, c(220, 200, 175)}, {1, c(250, 220, 170)}};
        sky.horizon = 0.45;
        sky.sun = {0.6, 0.3};
        sky.sunGlow = 0.5;
        sky.clouds = 0.55;
        sky.cloudStretch = 2.5;
        sky.cloudLight = c(255, 238, 212);
        sky.cloudShadow = c(112, 110, 140);
        sky.cloudlets = 1.0;
        paintSky(s, sky);
        Ridge far{0.38, 0.12, 2.0, 6, 0.5, c(150, 140, 150), c(130, 120, 135), c(220, 205, 190), 0.4, 0.1, 0.25, 1, {}, 0, 1};
        const auto back = paintRidge(s, far);
        // Far woods in faded autumn colours on the far slopes, thinning into the mist.
        const QColor farAutumn[] = {c(190, 130, 100), c(200, 160, 110), c(170, 110, 95), c(160, 145, 110)};
        for (int k = 0; k < 4; ++k)
            grove(s, back, 10, 160, 260, 14, 30, farAutumn[k], c(120, 100, 100), false);
        // Painted after the far woods and before the mist, so the haze that follows can veil the
        // foot of the towers along with the slope.
        castle(*painter(), s.rng, QPointF(s.w * 0.62, back[xAt(0.62)] + 8 * s.u), 1.4 * s.u, c(190, 170, 170), c(120, 90, 110), c(255, 220, 150), 1.0,
               CastleKind::Towers);
        paintMist(s, 0.44, 0.035, c(240, 225, 205), 0.6);
        const QColor autumn[] = {c(200, 90, 30), c(220, 150, 40), c(170, 50, 35), c(150, 130, 40), c(210, 120, 30)};
        // The passes go from far to near, and each lays a hill, its woods, its hedgerows and then
        // mist. The mist of one pass lies over that hill but under the next, which is what
        // separates the layers.
        for (int layer = 0; layer < 3; ++layer) {
            // The hills start at 0.48, 0.60 and 0.72. The term 0.35 - layer * 0.15 falls to 0.05
            // on the third pass, and a fourth would make it negative.
            Ridge hill{0.48 + layer * 0.12, 0.08, 2.5 + layer, 6, 0.2, c(150, 110, 60), c(110, 80, 40), c(225, 205, 185), 0.35 - layer * 0.15,
                       0.15, 0.25, 1, {}, 0, 3.0 + layer * 2, 0.6};
            const auto crest = paintRidge(s, hill);
            // Trees grow with nearness: size is 40, 85 and 130, which the factors 0.8 and 1.3
            // below turn into 32 to 52 for the far hill and 104 to 169 for the near one.
            const double size = 40 + layer * 45;
            for (int k = 0; k < 5; ++k)
                grove(s, crest, 0, 80 + layer * 120, 90 + layer * 40, size * 0.8, size * 1.3, autumn[k], c(70, 45, 30), false);
            // Hedgerows and lone trees scattered down the fields below the woods.
            for (int k = 0; k < 5; k += 2)
                grove(s, crest, 120 + layer * 140, 230 + layer * 260, 16 + layer * 8, size * 0.5, size * 0.9, shade(autumn[k], 0.9),
                      c(70, 45, 30), false);
            // The mist sinks with the hills, to 0.55, 0.67 and 0.79, and thins from 0.5 to 0.26,
            // so the near slope stays clearer than the far ones.
            paintMist(s, 0.55 + layer * 0.12, 0.025, c(240, 225, 205), 0.5 - layer * 0.12, layer * 3.0);
        }
        Ridge front{0.9, 0.05, 1.5, 5, 0.1, c(140, 110, 60), c(100, 80, 40), {}, 0, 0.1, 0.2, 1, {}, 0, 11};
        const auto ground = paintRidge(s, front);
        paintMeadow(s, {0.86, 1.0, c(150, 120, 60), c(110, 85, 40), c(120, 95, 40), c(200, 170, 90),
                        {c(230, 80, 40), c(250, 200, 70), c(245, 240, 225), c(150, 60, 120)}, 1.4, 1.2},
                    ground);
        sideTrees(s, false, 3, 1000, c(200, 80, 30), c(70, 45, 30));
        paintCloudShadows(s, 0.45, 0.3);
        break;
    }
    case 6: { // Lavender rows running to a farmhouse and cypress trees at sundown.
        Sky sky;
        sky.stops = {{0, c(90, 120, 190)}, {0.55, c(230, 170, 160)}, {1, c(255, 205, 140)}};
        sky.horizon = 0.48;
        sky.sun = {0.3, 0.44};
        sky.sunRadius = 55;
        sky.sunGlow = 0.6;
        sky.sunColor = c(255, 225, 170);
        sky.sunGlow = 0.45;
        sky.clouds = 0.55;
        sky.cloudBottom = 0.42;
        sky.cloudLight = c(255, 222, 195);
        sky.cloudShadow = c(120, 78, 128);
        sky.cloudStretch = 3;
        sky.cloudlets = 1.0;
        paintSky(s, sky);
        Ridge far{0.45, 0.08, 1.6, 6, 0.3, c(130, 110, 160), c(110, 95, 140), c(220, 170, 170), 0.45, 0.08, 0.2, -1, {}, 0, 1};
        paintRidge(s, far);
        Ridge fields{0.5, 0.02, 1.2, 4, 0.0, c(150, 140, 80), c(120, 120, 60), c(220, 180, 160), 0.2, 0.1, 0.1, -1, {}, 0, 5, 1.0};
        const auto horizonLine = paintRidge(s, fields);
        {
            auto p = painter();
            Rng rng = s.rng.fork();
            // The rows meet here, just below the horizon at 0.48. The dabs are placed on straight
            // lines from this point to the lower border.
            const QPointF vanish(s.w * 0.55, s.h * 0.5);
            const int rows = 34;
            for (int i = 0; i <= rows; ++i) {
                // Row ends run from -1.2 to 2.2 times s.w, far beyond the picture, with row 17
                // ending in the middle. Rows that ended within the borders would leave the left
                // and right sides of the field bare.
                const double bx = s.w * (-1.2 + 3.4 * i / rows);
                // Each row is a mound of flower heads, drawn as dabs from far to near.
                for (int k = 0; k < 700; ++k) {
                    // The power packs the dabs towards the far end, where they are small: k = 350
                    // gives 0.29, not 0.5. The fraction stays below 1, so the border itself is
                    // never quite reached.
                    const double t = std::pow(k / 700.0, 1.8);
                    const QPointF q = vanish + (QPointF(bx, s.h) - vanish) * t;
                    // Leaves out the crowded start of each row. The cut at 0.515 means t below
                    // 0.03, which is roughly the first hundred dabs, and it keeps the flowers
                    // below the feet of the cottage and the cypresses, which use the same 0.515.
                    if (q.y() < s.h * 0.515) continue;
                    const double size = lerp(1.5, 40, t) * s.u;
                    p->setPen(Qt::NoPen);
                    const QColor flower = jitter(mix(c(120, 90, 170), c(175, 140, 215), rng.next()), rng, 0.05);
                    const QPointF at = q + QPointF(rng.range(-1, 1) * size * 2.2, rng.range(-0.3, 0.3) * size);
                    // Sizes run from 1.5 to 40 u, so the limit of 9 u falls at t of about 0.19.
                    // Further away a plain dab is enough, and the costly bush below is kept for
                    // the near part.
                    if (size < 9 * s.u) {
                        p->setBrush(flower);
                        p->drawEllipse(at, size, size * 0.7);
                        continue;
                    }
                    // Near by, a bush shows as what it is: grey-green leaves and a fan of flower
                    // spikes, each a thin stalk and a purple head.
                    p->setBrush(jitter(c(100, 112, 82), rng, 0.08));
                    // The leaves go down first as a low, wide mound, so the stalks that follow
                    // rise out of it.
                    p->drawEllipse(at + QPointF(0, size * 0.3), size * 1.1, size * 0.5);
                    for (int spike = 0; spike < 6; ++spike) {
                        const QPointF foot = at + QPointF(rng.range(-0.8, 0.8) * size, size * 0.25);
                        const QPointF tip = foot + QPointF(rng.range(-0.4, 0.4) * size, -size * rng.range(0.8, 1.4));
                        p->setPen(QPen(c(105, 118, 78), std::max(1.0, size * 0.05)));
                        p->drawLine(foot, tip);
                        // The pen was on for the stalk. It has to be switched off again, or the
                        // flower head would get an outline in the colour of the leaves.
                        p->setPen(Qt::NoPen);
                        p->setBrush(shade(flower, rng.range(0.82, 1.18)));
                        p->drawEllipse(tip, size * 0.13, size * 0.34);
                    }
                }
            }
        }
        {
            auto p = painter();
            Rng rng = s.rng.fork();
            cottage(*p, rng, QPointF(s.w * 0.66, s.h * 0.515), 80 * s.u, c(230, 200, 160), c(170, 80, 50), c(255, 210, 140));
            // No pen is set here: cottage leaves it off, and the cypresses rely on that to have no
            // outline. Drawing them before the cottage would need a setPen of its own.
            for (int i = 0; i < 7; ++i) {
                const double x = s.w * (0.7 + i * 0.025);
                QPainterPath cy;
                const double hh = rng.range(160, 240) * s.u;
                cy.addEllipse(QRectF(x - 14 * s.u, s.h * 0.515 - hh, 28 * s.u, hh));
                p->setBrush(jitter(c(40, 70, 40), rng, 0.05));
                p->drawPath(cy);
            }
        }
        birds(*painter(), s.rng, QRectF(s.w * 0.55, s.h * 0.15, s.w * 0.3, s.h * 0.12), 8, 15 * s.u, c(70, 50, 80));
        paintCloudShadows(s, 0.5, 0.3, c(215, 195, 230));
        break;
    }
    case 7: { // A lighthouse on sea cliffs as the moon rises at dusk.
        Sky sky;
        sky.stops = {{0, c(30, 40, 90)}, {0.6, c(110, 90, 150)}, {1, c(240, 160, 130)}};
        sky.horizon = 0.55;
        sky.sun = {0.75, 0.3};
        sky.sunColor = c(230, 230, 255);
        sky.sunGlow = 0.2;
        sky.clouds = 0.5;
        sky.cloudLight = c(240, 170, 170);
        sky.cloudShadow = c(70, 60, 110);
        sky.cloudStretch = 4;
        sky.cloudlets = 1.0;
        paintSky(s, sky);
        paintStars(s, 900, 0.3, 0.7);
        paintMoon(s, s.at(sky.sun.x(), sky.sun.y()), 80 * s.u, c(255, 245, 225), 0.35);
        // The sea is painted over the full width, and the cliff is then laid on top of its left
        // part.
        paintWater(s, {0.55, 1.0, c(40, 50, 100), 0.3, 1.6, 0.9, c(255, 240, 220)});
        // Cliffs: a ridge only on the left part, falling steeply to the sea.
        Ridge cliff{0.52, 0.12, 2.0, 6, 0.5, c(120, 95, 90), c(80, 60, 70), c(110, 90, 130), 0.1, 0.3, 0.5, 1, {}, 0, 4};
        QPointF lamp; // the light in the lantern room, where the beam starts
        {
            // A full copy of sky, moon and sea. The ridge and the meadow below are painted across
            // the whole picture, and this copy is used to put the sea back to the right of the
            // cliff's edge.
            QImage saved = s.image.copy();
            const auto crest = paintRidge(s, cliff);
            // The cliff is laid in beds of rock, each its own shade, with a ledge of shadow under
            // each and a lit lip above it.
            eachPixel(s.image, static_cast<int>(s.h * 0.35), s.image.height(), [&](int x, int y, QRgb &px) {
                // The beds begin 40 u below the crest, which leaves a strip along the top for the
                // turf.
                if (y < crest[static_cast<std::size_t>(x)] + 40 * s.u) return;
                // The beds dip a little and swell and thin along the cliff.
                const double bedY = (y + 0.07 * x + 70 * s.u * s.noise.fbm(x / (420 * s.u), 4.4, 3)) /
                                    (95 * s.u * (1 + 0.3 * s.noise.fbm(x / (900 * s.u), 9.0, 2)));
                // The whole part of bedY numbers the bed and the rest is the place within it, 0 at
                // its top. A value of 3.05 is bed 3, 5% of the way down.
                const double bed = std::floor(bedY), within = bedY - bed;
                // Seeds a small generator from the bed's number, so all pixels of one bed get the
                // same tone without any table, and the same scene seed gives the same rock again.
                // Adding 1000 keeps small negative bed numbers from becoming negative before the
                // cast to unsigned.
                Rng layer(static_cast<std::uint64_t>(bed + 1000) * 2654435761u + s.seed);
                const double tone = layer.range(0.72, 1.2);
                const double warm = layer.range(-0.12, 0.12);
                const double worn = 0.5 + 0.5 * s.noise.fbm(x / (60 * s.u), bed * 3.1, 2);
                // The top 8% of a bed darkens to as little as 0.6, the next 8% brightens to as
                // much as 1.2, and the rest is unchanged. The worn value varies along the bed and
                // breaks up the lines: at 0.5 the shadow is 0.8 and the lip 1.1.
                const double ledge = within < 0.08 ? lerp(1.0, 0.6, worn) : (within < 0.16 ? lerp(1.0, 1.2, worn) : 1.0);
                const double f = tone * ledge;
                // Warm above zero lifts red and lowers blue by the same share, and below zero it
                // does the opposite. Beds thus differ in hue as well as in brightness.
                px = rgbOf(qRed(px) * f * (1 + warm), qGreen(px) * f, qBlue(px) * f * (1 - warm));
            });
            // Keep the cliff only left of its edge line.
            for (int y = 0; y < s.image.height(); ++y) {
                // Both images are read as rows of 32-bit pixels, so the cast depends on their
                // format. saved is a copy of s.image and so matches it in format and size.
                auto *line = reinterpret_cast<QRgb *>(s.image.scanLine(y));
                const auto *orig = reinterpret_cast<const QRgb *>(saved.constScanLine(y));
                // The edge leans outwards towards the sea's foot: apart from the noise it goes
                // from 0.36 of s.w at the top to 0.48 at the bottom. The same formula is used
                // again after the meadow and for the foam, and the three must stay alike.
                const double edge = s.w * (0.42 + 0.06 * s.noise.fbm(y / (200 * s.u), 2.0, 4) + 0.12 * (y / s.h - 0.5));
                for (int x = static_cast<int>(std::max(0.0, edge)); x < s.image.width(); ++x) line[x] = orig[x];
            }
            paintMeadow(s, {0.38, 0.62, c(90, 110, 70), c(70, 90, 55), c(80, 110, 60), c(150, 160, 110), {c(250, 240, 200), c(240, 150, 190)}, 0.5, 0.4},
                        crest);
            for (int y = 0; y < s.image.height(); ++y) {
                auto *line = reinterpret_cast<QRgb *>(s.image.scanLine(y));
                const auto *orig = reinterpret_cast<const QRgb *>(saved.constScanLine(y));
                const double edge = s.w * (0.42 + 0.06 * s.noise.fbm(y / (200 * s.u), 2.0, 4) + 0.12 * (y / s.h - 0.5));
                // This second pass clears away meadow that spilled over the sea, but just in rows
                // more than 60 u below the crest near the edge. Above that, the grass is left to
                // hang over the brink.
                if (y > crest[xAt(0.41)] + 60 * s.u)
                    for (int x = static_cast<int>(std::max(0.0, edge)); x < s.image.width(); ++x) line[x] = orig[x];
            }
            auto p = painter();
            // The foot is sunk 10 u into the crest at the same column. The returned point is kept
            // outside this block, because the beam is drawn after the painter here has closed.
            lamp = lighthouse(*p, QPointF(s.w * 0.22, crest[xAt(0.22)] + 10 * s.u), 520 * s.u, c(200, 50, 50));
            cottage(*p, s.rng, QPointF(s.w * 0.3, crest[xAt(0.3)] + 10 * s.u), 70 * s.u, c(220, 210, 200), c(90, 60, 70), c(255, 210, 140));
        }
        {
            // The beam is drawn on a layer of its own so that glow can be applied to the light
            // without touching the scene under it.
            QImage beam = transparentLayer(s.image.size());
            QPainter p(&beam);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            // The gradient reaches full transparency at 0.5 of s.w, while the cone runs on to
            // 0.55. Its far side is therefore invisible and no hard edge shows where the beam
            // ends.
            QLinearGradient g(lamp, lamp + QPointF(s.w * 0.5, 0));
            g.setColorAt(0, QColor(255, 240, 190, 140));
            g.setColorAt(1, QColor(255, 240, 190, 0));
            p.setBrush(g);
            QPainterPath cone;
            cone.moveTo(lamp);
            cone.lineTo(lamp + QPointF(s.w * 0.55, -s.h * 0.08));
            cone.lineTo(lamp + QPointF(s.w * 0.55, s.h * 0.05));
            cone.closeSubpath();
            p.drawPath(cone);
            p.setBrush(QColor(255, 245, 200));
            p.drawEllipse(lamp, 14 * s.u, 14 * s.u);
            // The painter is ended before the layer is handed to glow, so the drawing is complete
            // and no painter is still active on the image.
            p.end();
            glow(s.image, beam, s.u * 3, 0.6);
        }
        {
            auto p = painter();
            Rng rng = s.rng.fork();
            // Foam lines of waves breaking under the cliff and across the sea.
            for (int i = 0; i < 1600; ++i) {
                const double y = s.h * (0.56 + 0.44 * std::pow(rng.next(), 1.2));
                // Repeats the cliff's edge for this height, so foam starts in open water and not
                // on the rock. The lower bound of 0 guards against an edge pushed outside the
                // picture.
                const double edge = s.w * (0.42 + 0.06 * s.noise.fbm(y / (200 * s.u), 2.0, 4) + 0.12 * (y / s.h - 0.5));
                const double x = rng.range(std::max(0.0, edge), s.w);
                // Strokes lengthen with nearness: at 0.56 of s.h the blend is 0.02 and the length
                // about 13 u, at the lower border 160 u, before the random factor. The pen width
                // below follows the same blend.
                const double len = lerp(10, 160, (y / s.h - 0.55) / 0.45) * s.u * rng.range(0.5, 1.5);
                p->setPen(QPen(withAlpha(QColor(230, 225, 245), rng.range(0.15, 0.5)), lerp(1, 5, (y / s.h - 0.55) / 0.45) * s.u, Qt::SolidLine, Qt::RoundCap));
                p->drawLine(QPointF(x, y), QPointF(x + len, y + rng.range(-2, 2) * s.u));
            }
        }
        {
            // The moon's path on the sea: glints on the wavelets in a column under it, narrow at the
            // horizon and spreading towards the shore.
            QImage glitter = transparentLayer(s.image.size());
            QPainter g(&glitter);
            g.setRenderHint(QPainter::Antialiasing);
            g.setPen(Qt::NoPen);
            Rng rng = s.rng.fork();
            // Read from the sky settings, as the moon's own position is, so the path of light
            // stays under the moon if it is moved.
            const double moonX = s.w * sky.sun.x();
            for (int i = 0; i < 2600; ++i) {
                const double t = std::pow(rng.next(), 1.3);
                // The column starts at the horizon with a spread of 22 u and opens to 240 u at the
                // lower border. The power of 1.3 above puts somewhat more glints far away, where
                // they are small.
                const double y = lerp(s.h * 0.556, s.h, t), spread = lerp(22, 240, t) * s.u;
                const double off = rng.gauss() * spread, x = moonX + off;
                const double len = lerp(6, 70, t) * s.u * rng.range(0.5, 1.5), thick = lerp(1.2, 5, t) * s.u;
                // Glints off the middle line are fainter as well as rarer. One spread away the
                // factor is exp(-0.5), about 0.61, and two spreads away about 0.14, so the column
                // has soft sides.
                g.setBrush(withAlpha(c(255, 246, 225), rng.range(0.25, 0.8) * std::exp(-0.5 * (off / spread) * (off / spread))));
                g.drawRoundedRect(QRectF(x - len / 2, y - thick / 2, len, thick), thick / 2, thick / 2);
            }
            g.end();
            glow(s.image, glitter, s.u * 2, 0.35);
        }
        birds(*painter(), s.rng, QRectF(s.w * 0.45, s.h * 0.1, s.w * 0.25, s.h * 0.15), 10, 18 * s.u, c(40, 35, 60));
        break;
    }
    case 8: { // Spring: blossom trees and a waterfall into a pond.
        Sky sky;
        sky.stops = {{0, c(90, 160, 230)}, {1, c(210, 235, 250)}};
        sky.horizon = 0.45;
        sky.sun = {0.85, 0.12};
        sky.sunGlow = 0.35;
        sky.clouds = 0.5;
        sky.cloudBottom = 0.35;
        paintSky(s, sky);
        Ridge far{0.36, 0.16, 2.5, 7, 0.7, c(110, 150, 170), c(90, 130, 150), c(190, 215, 235), 0.4, 0.12, 0.3, 1, c(250, 250, 255), 0.25, 3};
        paintRidge(s, far);
        Ridge cliff{0.42, 0.1, 2.0, 6, 0.6, c(120, 150, 90), c(90, 110, 80), c(170, 200, 210), 0.1, 0.25, 0.35, 1, {}, 0, 5, 0.3};
        const auto crest = paintRidge(s, cliff);
        grove(s, crest, 0, 200, 140, 40, 80, c(80, 140, 60), c(70, 50, 40), false);
        // The blossom trees follow the green ones on the same slope and therefore lie over them;
        // sorting by depth works within one grove, not across the two.
        grove(s, crest, 0, 250, 60, 50, 90, c(245, 180, 200), c(90, 60, 50), false, c(255, 235, 245));
        waterfall(s, *painter(), QPointF(s.w * 0.45, crest[xAt(0.45)] + 20 * s.u), 110 * s.u, s.h * 0.28, c(215, 235, 250));
        paintWater(s, {0.72, 1.0, c(60, 120, 140), 0.3, 1.0, 0.7, c(255, 255, 255)});
        Ridge bank{0.74, 0.03, 1.5, 5, 0.1, c(110, 160, 70), c(90, 140, 50), {}, 0, 0.1, 0.2, 1, {}, 0, 9};
        {
            // Keeps the picture with the whole sheet of water. The bank and its meadow are then
            // painted across the full width, and the pond is cut back out of them from this copy.
            QImage saved = s.image.copy();
            const auto ground = paintRidge(s, bank);
            paintMeadow(s, {0.7, 1.0, c(120, 170, 75), c(80, 130, 45), c(70, 120, 40), c(160, 210, 90),
                            {c(255, 240, 250), c(250, 200, 220), c(255, 230, 100)}, 1.5, 1.0}, ground);
            // The pond stays open in the middle.
            for (int y = 0; y < s.image.height(); ++y) {
                auto *line = reinterpret_cast<QRgb *>(s.image.scanLine(y));
                const auto *orig = reinterpret_cast<const QRgb *>(saved.constScanLine(y));
                const double fy = y / s.h;
                if (fy < 0.72) continue;
                // Places the row within an oval centred at 0.8 of s.h with a half height of 0.09.
                // The test above cuts it off at 0.72, so the pond has a nearly flat far shore.
                const double e = (fy - 0.8) / 0.09;
                // Rows outside the oval are skipped here, which also keeps the square root below
                // from receiving a negative number.
                if (e * e >= 1) continue;
                // Half width of the pond in this row: 0.27 of s.w at the middle, and at e = 0.5 it
                // is 0.27 * 0.87 = 0.23. The noise roughens the shore. Where it makes the value
                // negative, the loop below copies nothing.
                const double half = s.w * (0.27 * std::sqrt(1 - e * e) + 0.015 * s.noise.fbm(y / (90 * s.u), 4.0, 3));
                const double centre = s.w * 0.46;
                for (int x = static_cast<int>(std::max(0.0, centre - half)); x < std::min(s.w, centre + half); ++x) line[x] = orig[x];
            }
        }
        sideTrees(s, true, 2, 1000, c(240, 170, 195), c(90, 60, 55), c(255, 230, 240));
        sideTrees(s, false, 2, 850, c(245, 185, 205), c(90, 60, 55), c(255, 235, 245));
        {
            auto p = painter();
            Rng rng = s.rng.fork();
            p->setPen(Qt::NoPen);
            // Petals drift over the whole picture, so this comes after the trees and the pond;
            // painted earlier, they would be covered by them.
            for (int i = 0; i < 500; ++i) {
                p->setBrush(withAlpha(c(255, 215, 230), rng.range(0.5, 0.9)));
                const double r = rng.range(3, 8) * s.u;
                p->drawEllipse(QPointF(rng.next() * s.w, rng.next() * s.h), r, r * 0.6);
            }
        }
        paintCloudShadows(s, 0.42, 0.35);
        break;
    }
    case 9: { // A desert palace by an oasis under a rose sky.
        Sky sky;
        sky.stops = {{0, c(90, 110, 180)}, {0.6, c(230, 160, 150)}, {1, c(255, 210, 160)}};
        sky.horizon = 0.5;
        sky.sun = {0.2, 0.4};
        sky.sunRadius = 60;
        sky.sunColor = c(255, 235, 190);
        sky.sunGlow = 0.55;
        sky.clouds = 0.45;
        sky.cloudStretch = 4;
        sky.cloudLight = c(255, 225, 205);
        sky.cloudShadow = c(150, 95, 130);
        sky.cloudlets = 1.0;
        paintSky(s, sky);
        Ridge dunesFar{0.5, 0.07, 3.2, 5, 0.55, c(225, 160, 115), c(200, 135, 95), c(240, 190, 160), 0.3, 0.05, 0.45, -1, {}, 0, 2};
        // Sand lies in broad smooth forms, with no rock faces.
        dunesFar.crags = 0.1;
        dunesFar.terrainScale = 2.5;
        const auto far = paintRidge(s, dunesFar);
        {
            // The palace on a terrace cut into the dune.
            auto p = painter();
            const QPointF base(s.w * 0.6, far[xAt(0.6)] + 40 * s.u);
            p->setPen(Qt::NoPen);
            QLinearGradient g(0, base.y(), 0, base.y() + 260 * s.u);
            g.setColorAt(0, c(225, 200, 170));
            g.setColorAt(1, c(200, 150, 110));
            p->setBrush(g);
            p->drawRect(QRectF(base.x() - 560 * s.u, base.y() - 4 * s.u, 1120 * s.u, 260 * s.u));
            p->setBrush(c(190, 140, 100));
            for (int k = 0; k < 9; ++k) p->drawRect(QRectF(base.x() - 560 * s.u + k * 140 * s.u, base.y() - 30 * s.u, 60 * s.u, 30 * s.u));
            // At 2.2 u the minarets' outer edges are 247 * 2.2 = 543 u from the middle, which fits
            // on the terrace's half width of 560 u. A larger scale would need a wider terrace.
            palace(*p, s.rng, base, 2.2 * s.u, c(240, 225, 200), c(70, 140, 150));
        }
        Ridge dunes{0.62, 0.09, 1.6, 4, 0.05, c(230, 165, 110), c(190, 120, 80), {}, 0, 0.05, 0.4, -1, {}, 0, 6};
        dunes.crags = 0.1;
        dunes.terrainScale = 2.5;
        // This nearer belt of dunes is painted after the palace, so wherever it rises high enough
        // it covers the foot of the terrace. Its crest also guides the ripples, the tufts and the
        // caravan.
        const auto mid = paintRidge(s, dunes);
        // Wind ripples on the sand.
        const QRectF terrace(s.w * 0.6 - 570 * s.u, 0, 1140 * s.u, far[xAt(0.6)] + 310 * s.u);
        eachPixel(s.image, static_cast<int>(s.h * 0.4), s.image.height(), [&](int x, int y, QRgb &px) {
            // Pixels above the far dunes are sky and are left alone.
            if (y < far[static_cast<std::size_t>(x)] + 2 * s.u) return;
            // Pixels in the column of the palace that lie above the nearer dunes belong to the
            // building or its terrace. Without this test the walls and domes would get sand
            // ripples.
            if (y < mid[static_cast<std::size_t>(x)] && terrace.contains(x, y)) return;
            // Far off, the ripples are too fine to see; only the dunes' forms are left.
            const double seen = smooth(0.5, 0.62, y / s.h);
            if (seen <= 0) return;
            // Ripples steep on the lee side: a sharp dark line after each lit face.
            const double phase = (y + 40 * s.u * s.noise.fbm(x / (300 * s.u), y / (300 * s.u), 3)) / (9 * s.u * (1 + std::max(0.0, y / s.h - 0.5) * 4));
            // The result runs from -0.6 to 1.4 and averages about 0.03, so the ripples add relief
            // while the sand keeps its overall brightness. The cube makes the bright crests
            // narrower than the hollows.
            const double ripple = std::pow(0.5 + 0.5 * std::sin(phase), 3) * 2 - 0.6;
            const double f = 1 + 0.14 * seen * ripple * (0.65 + 0.35 * s.noise.fbm(x / (120 * s.u), y / (80 * s.u) + 3.0, 2));
            // Drifts of redder and paler sand.
            const double drift = s.noise.fbm(x / (380 * s.u) + 13.0, y / (110 * s.u) + 5.0, 3);
            // Where drift is positive the sand turns redder, where negative paler and bluer: 0.5
            // gives red 1.05 and blue 0.94. Green is left to the ripples alone.
            const double red = 1 + 0.1 * drift, blue = 1 - 0.12 * drift;
            px = rgbOf(qRed(px) * f * red, qGreen(px) * f, qBlue(px) * f * blue);
        });
        {
            // Dry tufts of grass and stones scattered over the dunes, larger nearer the eye.
            auto p = painter();
            Rng rng = s.rng.fork();
            for (int i = 0; i < 260; ++i) {
                const double x = rng.next() * s.w;
                const double top = mid[xAt(x / s.w)];
                // The foot falls between the dune's crest in this column and the lower border, so
                // nothing grows in the sky. Size then rises from 6 u at 0.6 of s.h to 40 u at the
                // border.
                const double y = top + std::pow(rng.next(), 0.8) * (s.h - top);
                const double size = lerp(6, 40, (y - s.h * 0.6) / (s.h * 0.4)) * s.u;
                if (rng.chance(0.35)) {
                    p->setPen(Qt::NoPen);
                    p->setBrush(QColor(90, 60, 40, 80));
                    // The shadow is shifted to the right because the sun stands at 0.2 on the
                    // left. It is drawn first, so the stone covers its near part.
                    p->drawEllipse(QPointF(x + size * 0.4, y + size * 0.1), size * 0.9, size * 0.25);
                    p->setBrush(jitter(QColor(150, 110, 80), rng, 0.1));
                    p->drawEllipse(QPointF(x, y - size * 0.15), size * 0.7, size * 0.4);
                } else {
                    p->setPen(QPen(jitter(QColor(140, 120, 60), rng, 0.12), std::max(1.0, size * 0.06), Qt::SolidLine, Qt::RoundCap));
                    for (int k = 0; k < 9; ++k) {
                        // The angle is measured from straight up in radians, so the blades fan out
                        // by up to about 69 degrees to either side. That is why sine gives x and
                        // cosine gives the height.
                        const double a = rng.range(-1.2, 1.2);
                        p->drawLine(QPointF(x, y), QPointF(x + std::sin(a) * size, y - std::cos(a) * size * rng.range(0.6, 1.1)));
                    }
                }
            }
        }
        {
            // The oasis: a pool in the sand, open only within its oval shore.
            QImage sand = s.image.copy();
            paintWater(s, {0.78, 0.95, c(40, 130, 160), 0.6, 0.6, 0.6, c(255, 240, 220)});
            // Keeps the picture with water painted over the sand, and the next line puts the dry
            // sand back. Qt images share their data until one is changed, so pool stays as it was
            // when s.image is replaced and drawn on.
            QImage pool = s.image;
            s.image = sand;
            QPainter p(&s.image);
            p.setRenderHint(QPainter::Antialiasing);
            QPainterPath shore;
            shore.addEllipse(QPointF(s.w * 0.5, s.h * 0.86), s.w * 0.3, s.h * 0.07);
            p.setPen(QPen(c(120, 140, 70), 26 * s.u));
            p.setBrush(Qt::NoBrush);
            // The green rim is stroked before the clip is set. The pool then covers the inner half
            // of the 26 u line, which leaves a strip of 13 u around the water.
            p.drawPath(shore);
            p.setClipPath(shore);
            p.drawImage(0, 0, pool);
        }
        {
            auto p = painter();
            Rng rng = s.rng.fork();
            for (int i = 0; i < 14; ++i) {
                // Seven palms stand at the left and seven at the right, leaving 0.3 to 0.7 of s.w
                // open for the middle of the pool and the palace.
                const double x = s.w * (i < 7 ? rng.range(0.05, 0.3) : rng.range(0.7, 0.97));
                palm(*p, rng, QPointF(x, s.h * rng.range(0.8, 0.95)), rng.range(350, 650) * s.u, c(60, 110, 50), c(110, 80, 50));
            }
        }
        Ridge front{0.94, 0.04, 1.6, 4, 0.0, c(220, 155, 100), c(180, 115, 70), {}, 0, 0.05, 0.3, -1, {}, 0, 9};
        const auto near = paintRidge(s, front);
        paintMeadow(s, {0.9, 1.0, c(210, 150, 95), c(180, 120, 70), c(120, 130, 60), c(170, 170, 90), {}, 0, 0.3}, near);
        {
            // A caravan walking along the dune towards the palace, each camel a little nearer and
            // larger than the one ahead of it.
            auto p = painter();
            Rng rng = s.rng.fork();
            const QColor blankets[] = {c(170, 40, 50), c(40, 90, 150), c(200, 150, 40), c(120, 50, 110)};
            for (int i = 0; i < 7; ++i) {
                // The first camel leads at 0.46 of s.w and each later one is 0.032 further left,
                // the last at 0.268. Size grows from 70 to 112 u, and drawing in this order lets a
                // nearer camel overlap the one ahead.
                const double x = s.w * (0.46 - i * 0.032);
                const double size = (70 + i * 7) * s.u;
                // Takes the lower of two places: 30 u below the dune's crest, or a line that sinks
                // slowly from 0.68 of s.h. Where the crest dips, the camels go down with it
                // instead of walking on air.
                const QPointF feet(x, std::max(mid[xAt(x / s.w)] + 30 * s.u, s.h * (0.68 + i * 0.006)));
                // Strides alternate from camel to camel, and the four blankets repeat after the
                // fourth. Camels 1 and 4 have no rider, so five of the seven do. The last
                // argument, -1, matches the sun standing to their left.
                camel(*p, rng, feet, size, jitter(c(175, 125, 80), rng, 0.05), i % 2 == 0, blankets[i % 4], i % 3 != 1, -1);
            }
        }
        paintCloudShadows(s, 0.5, 0.3, c(215, 200, 230));
        break;
    }
    // Realm 10 arrives here, as does any number without a case of its own.
    default: { // Two moons over a forest of glowing crystals.
        Sky sky;
        sky.stops = {{0, c(25, 15, 60)}, {0.6, c(70, 40, 120)}, {1, c(40, 120, 140)}};
        sky.horizon = 0.55;
        // The larger moon below uses the same position, so the glow in the sky surrounds it. The
        // smaller moon has its own place.
        sky.sun = {0.7, 0.2};
        sky.sunColor = c(220, 200, 255);
        sky.sunGlow = 0.25;
        sky.clouds = 0.35;
        sky.cloudLight = c(180, 140, 220);
        sky.cloudShadow = c(50, 30, 90);
        sky.cloudStretch = 4;
        sky.cloudlets = 1.0;
        paintSky(s, sky);
        paintStars(s, 2200, 0.5, 0.9);
        paintMoon(s, s.at(0.7, 0.2), 110 * s.u, c(240, 225, 255), 0.4);
        paintMoon(s, s.at(0.82, 0.12), 40 * s.u, c(255, 210, 190), 0.3);
        Ridge far{0.45, 0.2, 2.8, 7, 0.9, c(70, 50, 120), c(50, 40, 100), c(90, 90, 150), 0.35, 0.15, 0.35, -1, {}, 0, 3};
        paintRidge(s, far);
        paintMist(s, 0.52, 0.03, c(120, 200, 210), 0.6);
        Ridge hill{0.56, 0.06, 2.5, 6, 0.3, c(30, 60, 80), c(20, 40, 60), {}, 0, 0.15, 0.3, -1, {}, 0, 6};
        const auto shore = paintRidge(s, hill);
        {
            QImage layer = transparentLayer(s.image.size());
            QPainter p(&layer);
            p.setRenderHint(QPainter::Antialiasing);
            Rng rng = s.rng.fork();
            const QColor tones[] = {c(120, 255, 230), c(200, 140, 255), c(120, 180, 255)};
            for (int i = 0; i < 70; ++i) {
                const double x = rng.next() * s.w;
                // The feet follow the shore's crest, up to 30 u below it. These crystals come
                // before the forest and the water, so the pines stand in front of them and the
                // lake is painted after them.
                crystal(p, rng, QPointF(x, shore[static_cast<std::size_t>(std::clamp(x, 0.0, s.w - 1))] + rng.range(0, 30) * s.u),
                        rng.range(60, 220) * s.u, tones[rng.below(3)]);
            }
            p.end();
            // The layer goes onto the scene here, after its painter has ended. Were this call left
            // out, the crystals would never reach the picture, since they were drawn on the layer
            // alone.
            glow(s.image, layer, s.u * 2, 0.5);
        }
        forest(s, shore, 30, 50, 120, c(25, 60, 70), c(20, 30, 40), true);
        paintWater(s, {0.62, 1.0, c(30, 40, 80), 0.2, 0.9, 0.7, c(200, 255, 245)});
        {
            QImage layer = transparentLayer(s.image.size());
            QPainter p(&layer);
            p.setRenderHint(QPainter::Antialiasing);
            Rng rng = s.rng.fork();
            const QColor tones[] = {c(120, 255, 230), c(200, 140, 255), c(255, 160, 220)};
            for (int i = 0; i < 40; ++i) {
                // The near crystals keep to the outer quarters, so the middle stays open on the
                // lake and the far shore. They are painted after the water and rise 250 to 800 u
                // from the lower border.
                const double x = rng.chance(0.5) ? rng.range(-0.02, 0.25) * s.w : rng.range(0.75, 1.02) * s.w;
                crystal(p, rng, QPointF(x, s.h * rng.range(0.9, 1.04)), rng.range(250, 800) * s.u, tones[rng.below(3)]);
            }
            p.end();
            glow(s.image, layer, s.u * 3, 0.6);
        }
        fireflies(s, QRectF(0, s.h * 0.5, s.w, s.h * 0.5), 500, c(200, 255, 180));
        break;
    }
    }
    // Wide skies, lakes and sands carry the colour of the air from place to place.
    finish(s.image, s.seed, 6, 0.18, n == 3 ? 0.38 : n == 1 || n == 4 || n == 5 || n == 9 || n == 10 ? 0.2 : 0.0);
}

// The 10 matches the nine numbered cases plus the default. A new scene needs a case in the switch
// as well as a higher number here, or the crystal forest would be painted in its place.
const Series thisSeries{"realm", 10, paintRealm};

} // namespace paint
