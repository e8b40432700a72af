// Courtyards: five patios, each its own view. A court of orange trees round a long pool, seen from
// under an arch; a sunny court from inside its loggia; a cloister garden at dusk; a wall hung with
// pots of geraniums over a stair; a court at night with a gateway onto a moonlit town.

#include "series.h"

#include <algorithm>
#include <array>
#include <memory>

namespace paint {

namespace {

QColor c(int r, int g, int b, int a = 255) { return QColor(r, g, b, a); }

// An eight-pointed star round centre: points at radius outer, the notches between at inner.
QPolygonF eightPointStar(QPointF centre, double outer, double inner) {
    QPolygonF star;
    for (int k = 0; k < 16; ++k) {
        const double a = k * 3.14159265 / 8, r = k % 2 ? inner : outer;
        star << centre + QPointF(std::cos(a) * r, std::sin(a) * r);
    }
    return star;
}

// One stone of an arch's ring: the band between the outer and the inner ellipse from angle a0 to
// a1 (degrees, as QPainterPath counts them).
QPainterPath ringStone(const QRectF &outer, const QRectF &inner, double a0, double a1) {
    QPainterPath stone;
    stone.arcMoveTo(outer, a0);
    stone.arcTo(outer, a0, a1 - a0);
    stone.arcTo(inner, a1, a0 - a1);
    stone.closeSubpath();
    return stone;
}

// Keeps the painter off cutOut within a flat drawing of the given size, until clipping is turned off.
void clipOut(QPainter &p, QSizeF size, const QPainterPath &cutOut) {
    QPainterPath keep;
    keep.addRect(QRectF(QPointF(0, 0), size));
    p.setClipPath(keep.subtracted(cutOut));
}

// How many of four points spread evenly over pixel (x, y) lie where inside says.
template <typename F> int pointsInside(int x, int y, F inside) {
    int count = 0;
    for (int k = 0; k < 4; ++k) count += inside(x + 0.25 + 0.5 * (k % 2), y + 0.25 + 0.5 * (k / 2)) ? 1 : 0;
    return count;
}

struct Look {
    Sky sky;
    QColor wall, trim, shadowTint, archInside, ring1, ring2, tileA, tileB, tileC, floorA, floorB, floorC, grout;
    QColor leaves, blossom, pot, water, window;
    int floorPattern = 0;   // 0 stars, 1 terracotta, 2 marble checker, 3 a garden
    // For the garden: half the court's width, the depth of the crossing of its paths, where the
    // fountain stands, and of the back wall.
    double gardenHalfWidth = 3.0, gardenCrossZ = 4.0, gardenBackZ = 7.7;
    int arches = 5;
    bool vines = true, lanterns = false, night = false;
    // Where the painter stands: sideways from the middle (courtyard units) and where the eye's
    // vanishing point falls across the picture; how far back the fountain stands (0 near, 1 at
    // the back wall).
    double eye = 0, eyeX = 0.5, fountainDepth = 0.45;
    // A long pool down the middle of the court in place of the fountain, jets arching into it from
    // both kerbs: half its width and the depths where it begins and ends (no pool while poolHalf is 0).
    double poolHalf = 0, poolNear = 0, poolFar = 0;
    // The pool is an eight-pointed star between poolNear and poolFar instead, a low jet at its heart.
    bool starPool = false;
    // One great horseshoe gateway in the back wall opens on a town under the night sky.
    bool gate = false;
    // Seen from the shade under an arch of the near arcade, which frames the court.
    bool framed = false;
};

// The courtyard in world units: the eye 1 above the floor, the side walls at x = +-sideX, the back
// wall at z = backZ, walls wallH high.
struct Space {
    double w, h, vpX, vpY, f;
    double sideX = 3.23, backZ = 7.7, wallH = 3.54, nearZ = 0.9;
    double eye = 0; // the eye's x in the courtyard
    QPointF project(double x, double y, double z) const { return {vpX + (x - eye) * f / z, vpY + (1.0 - y) * f / z}; }
    double scaleAt(double z) const { return f / z; }
};

QImage plaster(const QSize &size, const QColor &base, std::uint64_t seed, double grain) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    const Noise noise(seed);
    Rng rng(seed + 1);
    eachPixel(image, 0, image.height(), [&](int x, int y, QRgb &p) {
        const double f = 1 + 0.07 * noise.fbm(x / 90.0, y / 90.0, 5) + 0.03 * noise.fbm(x / 9.0, y / 9.0, 2) +
                         grain * ((rng.nextBits() & 255) / 255.0 - 0.5);
        p = rgbOf(base.red() * f, base.green() * f, base.blue() * f);
    });
    return image;
}

void tileBand(QPainter &p, Rng &rng, QRectF band, const Look &look) {
    const double size = band.height() / 2;
    for (double y = band.top(); y < band.bottom() - 0.5; y += size) {
        for (double x = band.left(); x < band.right() - 0.5; x += size) {
            const QRectF t(x, y, size, size);
            p.setBrush(jitter(look.tileB, rng, 0.05));
            p.drawRect(t);
            p.setBrush(jitter(look.tileA, rng, 0.05));
            QPolygonF diamond;
            diamond << QPointF(t.center().x(), t.top() + size * 0.08) << QPointF(t.right() - size * 0.08, t.center().y())
                    << QPointF(t.center().x(), t.bottom() - size * 0.08) << QPointF(t.left() + size * 0.08, t.center().y());
            p.drawPolygon(diamond);
            p.setBrush(jitter(look.tileC, rng, 0.05));
            p.drawEllipse(t.center(), size * 0.16, size * 0.16);
        }
    }
    p.setBrush(shade(look.trim, 0.9));
    p.drawRect(QRectF(band.left(), band.top() - size * 0.12, band.width(), size * 0.12));
    p.drawRect(QRectF(band.left(), band.bottom(), band.width(), size * 0.12));
}

void vineOver(QPainter &p, Rng &rng, const QPainterPath &along, double size, const Look &look, int count) {
    for (int i = 0; i < count; ++i) {
        const QPointF q = along.pointAtPercent(rng.next()) + QPointF(rng.range(-1, 1) * size, rng.range(-0.6, 1.4) * size);
        const double r = size * rng.range(0.25, 0.6);
        p.setBrush(jitter(shade(look.leaves, rng.range(0.7, 1.2)), rng, 0.06));
        p.drawEllipse(q, r, r * 0.8);
        if (rng.chance(0.55)) {
            p.setBrush(jitter(look.blossom, rng, 0.1));
            p.drawEllipse(q + QPointF(rng.range(-0.5, 0.5) * r, rng.range(-0.5, 0.5) * r), r * 0.35, r * 0.35);
        }
    }
}

void wallPot(QPainter &p, Rng &rng, QPointF at, double size, const Look &look) {
    QPainterPath pot;
    pot.moveTo(at + QPointF(-size * 0.5, -size * 0.6));
    pot.lineTo(at + QPointF(size * 0.5, -size * 0.6));
    pot.lineTo(at + QPointF(size * 0.35, size * 0.3));
    pot.lineTo(at + QPointF(-size * 0.35, size * 0.3));
    pot.closeSubpath();
    p.setBrush(jitter(look.pot, rng, 0.06));
    p.drawPath(pot);
    std::vector<QColor> blooms{look.blossom, shade(look.blossom, 1.2), c(230, 40, 50)};
    for (int k = 0; k < 7; ++k) {
        p.setBrush(jitter(look.leaves, rng, 0.1));
        p.drawEllipse(at + QPointF(rng.range(-0.6, 0.6) * size, -size * rng.range(0.6, 1.1)), size * 0.3, size * 0.22);
    }
    flowersAt(p, rng, at + QPointF(0, -size * 0.95), size * 0.6, 4, blooms, size * 0.14);
}

// One wall drawn flat, size units wide and high, ground at the bottom; arches open into a shaded
// walk behind. Nothing is drawn inside cutOut, a gateway through the wall.
void facade(QPainter &p, Rng &rng, QSizeF size, int arches, const Look &look, const QImage &texture, bool lit,
            const QPainterPath &cutOut = {}) {
    const double W = size.width(), H = size.height();
    p.setPen(Qt::NoPen);
    if (!cutOut.isEmpty()) clipOut(p, size, cutOut);
    p.drawImage(QRectF(0, 0, W, H), texture);
    const double storey = H * 0.52;
    const double bay = W / arches;
    const double column = bay * 0.16;
    // Ground floor arcade.
    for (int i = 0; i < arches; ++i) {
        const double left = i * bay + column / 2, right = (i + 1) * bay - column / 2;
        const double spring = H - storey * 0.62;
        const double radius = (right - left) / 2;
        QPainterPath opening;
        opening.moveTo(left, H);
        opening.lineTo(left, spring);
        opening.arcTo(QRectF(left, spring - radius * 1.1, right - left, radius * 2.2), 180, -180);
        opening.lineTo(right, H);
        opening.closeSubpath();
        QLinearGradient inside(0, spring - radius, 0, H);
        inside.setColorAt(0, shade(look.archInside, 0.6));
        inside.setColorAt(1, look.archInside);
        p.setBrush(inside);
        p.drawPath(opening);
        // The walk behind: a door or a lit window in its back wall, and the floor.
        p.setBrush(shade(look.archInside, 0.75));
        p.drawRect(QRectF(left, H - storey * 0.12, right - left, storey * 0.12));
        // A door keeps a door's shape however wide the arch.
        const double doorWidth = std::min((right - left) * 0.4, storey * 0.24);
        const QRectF door((left + right - doorWidth) / 2, H - storey * 0.5, doorWidth, storey * 0.38);
        p.setBrush(rng.chance(0.5) ? look.window : shade(look.archInside, 0.5));
        p.drawRoundedRect(door, door.width() * 0.5, door.width() * 0.5);
        if (look.gate) {
            // At night a lamp hangs in every arch and lights the vault and the walk around it.
            const QPointF lamp(left + radius, spring - radius * 0.2);
            QRadialGradient pool(lamp, radius * 1.3);
            pool.setColorAt(0, withAlpha(look.window, 0.55));
            pool.setColorAt(0.5, withAlpha(look.window, 0.18));
            pool.setColorAt(1, withAlpha(look.window, 0));
            p.setBrush(pool);
            p.drawPath(opening);
            p.setPen(QPen(c(40, 30, 25), radius * 0.02));
            p.drawLine(QPointF(lamp.x(), spring - radius * 1.1), lamp - QPointF(0, radius * 0.12));
            p.setPen(Qt::NoPen);
            p.setBrush(shade(look.window, 1.1));
            p.drawEllipse(lamp, radius * 0.07, radius * 0.11);
            p.setBrush(c(60, 45, 30));
            p.drawRect(QRectF(lamp.x() - radius * 0.06, lamp.y() - radius * 0.14, radius * 0.12, radius * 0.04));
        }
        // Voussoirs: the ring of the arch in two colours.
        const int stones = 15;
        for (int k = 0; k < stones; ++k) {
            const double a0 = 180.0 - 180.0 * k / stones, a1 = 180.0 - 180.0 * (k + 1) / stones;
            const QRectF outer(left - radius * 0.18, spring - radius * 1.1 - radius * 0.2, right - left + radius * 0.36, radius * 2.2 + radius * 0.4);
            const QRectF inner(left, spring - radius * 1.1, right - left, radius * 2.2);
            p.setBrush(k % 2 ? look.ring1 : look.ring2);
            p.drawPath(ringStone(outer, inner, a0, a1));
        }
        // Column with base and capital.
        const double cx = i * bay;
        for (double x : {cx, cx + bay}) {
            QLinearGradient g(x - column / 2, 0, x + column / 2, 0);
            g.setColorAt(0, shade(look.trim, lit ? 0.8 : 0.7));
            g.setColorAt(0.4, shade(look.trim, lit ? 1.15 : 0.9));
            g.setColorAt(1, shade(look.trim, 0.65));
            p.setBrush(g);
            p.drawRect(QRectF(x - column * 0.32, spring - radius * 0.1, column * 0.64, H - spring + radius * 0.1));
            p.drawRect(QRectF(x - column * 0.55, spring - radius * 0.2, column * 1.1, radius * 0.12));
            p.drawRect(QRectF(x - column * 0.5, H - storey * 0.06, column, storey * 0.06));
        }
    }
    // Tile frieze between the storeys.
    tileBand(p, rng, QRectF(0, H - storey - H * 0.06, W, H * 0.05), look);
    // Upper storey: windows with shutters and a balcony of pots.
    const int windows = arches;
    for (int i = 0; i < windows; ++i) {
        const double cx = (i + 0.5) * W / windows;
        const QRectF win(cx - bay * 0.17, H * 0.12, bay * 0.34, H * 0.22);
        // The gateway's frame rises to just under the windows; the window above it is left out.
        if (!cutOut.isEmpty() && std::fabs(cx - cutOut.boundingRect().center().x()) < bay * 0.5) continue;
        p.setBrush(shade(look.trim, 0.95));
        p.drawRect(win.adjusted(-bay * 0.03, -bay * 0.03, bay * 0.03, bay * 0.03));
        QLinearGradient glass(0, win.top(), 0, win.bottom());
        glass.setColorAt(0, look.night ? look.window : shade(look.archInside, 0.8));
        glass.setColorAt(1, look.night ? shade(look.window, 0.8) : shade(look.archInside, 0.5));
        p.setBrush(glass);
        p.drawRoundedRect(win, win.width() * 0.5, win.width() * 0.5, Qt::AbsoluteSize);
        // Each household has its own window: a curtain drawn to one side, shutters painted their
        // own colour.
        if (rng.chance(0.6)) {
            static const QColor curtains[] = {QColor(235, 225, 200), QColor(200, 70, 60), QColor(90, 140, 190), QColor(230, 190, 80),
                                              QColor(150, 90, 140)};
            const QColor curtain = curtains[rng.below(5)];
            const double reach = win.width() * rng.range(0.3, 0.6);
            const bool left = rng.chance(0.5);
            QLinearGradient folds(win.left(), 0, win.right(), 0);
            for (int k = 0; k <= 8; ++k) folds.setColorAt(k / 8.0, shade(curtain, k % 2 ? 0.8 : 1.05));
            p.setBrush(folds);
            p.drawRect(QRectF(left ? win.left() : win.right() - reach, win.top() + win.width() * 0.45, reach, win.height() - win.width() * 0.45));
        }
        static const QColor paints[] = {QColor(60, 120, 80), QColor(200, 150, 60), QColor(120, 60, 50), QColor(70, 110, 170)};
        p.setBrush(jitter(rng.chance(0.55) ? look.tileA : paints[rng.below(4)], rng, 0.06));
        for (int side = -1; side <= 1; side += 2) {
            const QRectF shutter(side < 0 ? win.left() - win.width() * 0.52 : win.right() + win.width() * 0.02, win.top(), win.width() * 0.5, win.height());
            p.drawRect(shutter);
            p.setPen(QPen(shade(look.tileA, 0.7), win.width() * 0.02));
            for (double y = shutter.top() + shutter.height() / 12; y < shutter.bottom(); y += shutter.height() / 12)
                p.drawLine(QPointF(shutter.left(), y), QPointF(shutter.right(), y));
            p.setPen(Qt::NoPen);
        }
        p.setBrush(shade(look.trim, 0.6));
        p.drawRect(QRectF(win.left() - bay * 0.08, win.bottom(), win.width() + bay * 0.16, bay * 0.025));
        for (int k = 0; k < 3; ++k) wallPot(p, rng, QPointF(win.left() + win.width() * (0.2 + 0.3 * k), win.bottom() - bay * 0.02), bay * 0.07, look);
    }
    // Roof: a row of curved tiles and the eaves' shadow.
    p.setBrush(shade(look.wall, 0.7));
    p.drawRect(QRectF(0, H * 0.03, W, H * 0.025));
    for (double x = 0; x < W; x += H * 0.02) {
        QLinearGradient g(x, 0, x + H * 0.02, 0);
        const QColor roof = jitter(c(180, 85, 55), rng, 0.06);
        g.setColorAt(0, shade(roof, 0.7));
        g.setColorAt(0.5, shade(roof, 1.15));
        g.setColorAt(1, shade(roof, 0.7));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(x, 0, H * 0.02, H * 0.04), H * 0.008, H * 0.008);
    }
    if (look.vines) {
        for (int i = 0; i < arches; i += 2) {
            QPainterPath along;
            along.moveTo(i * bay, H - storey * 0.2);
            along.quadTo(i * bay, H - storey * 0.9, (i + 0.5) * bay, H - storey * 0.82);
            along.quadTo((i + 1) * bay, H - storey * 0.9, (i + 1) * bay, H - storey * 0.5);
            vineOver(p, rng, along, bay * 0.1, look, 220);
        }
    }
    p.setClipping(false);
}

// The great horseshoe gateway in the middle of a wall of the given flat size and arcade bays: half
// the width between its jambs, the radius of its arch, and the height of the arch's centre.
struct Gate {
    Gate(QSizeF size, int arches)
        : W(size.width()), H(size.height()), half(W / arches * 0.46), radius(half * 1.12), spring(H * 0.62) {}
    double W, H, half, radius, spring;
    QPainterPath opening() const {
        QPainterPath arch;
        arch.addEllipse(QPointF(W / 2, spring), radius, radius);
        QPainterPath jambs;
        jambs.addRect(QRectF(W / 2 - half, spring, 2 * half, H - spring));
        return arch.united(jambs);
    }
};

// Its frame: a panel of tiles round the arch, voussoirs in two colours, marble jambs.
void gateFrame(QPainter &p, Rng &rng, const Gate &gate, const Look &look) {
    const double W = gate.W, H = gate.H, half = gate.half, radius = gate.radius, spring = gate.spring;
    clipOut(p, QSizeF(W, H), gate.opening());
    p.setPen(Qt::NoPen);
    const QRectF panel(W / 2 - radius * 1.25, spring - radius * 1.45, radius * 2.5, radius * 1.55);
    p.setBrush(shade(look.trim, 0.8));
    p.drawRect(panel.adjusted(-radius * 0.06, -radius * 0.06, radius * 0.06, 0));
    const double tile = radius * 0.16;
    for (double y = panel.top(); y < panel.bottom() - 0.5; y += tile)
        for (double x = panel.left(); x < panel.right() - 0.5; x += tile) {
            const QRectF t(x, y, tile, tile);
            p.setBrush(jitter(look.tileB, rng, 0.06));
            p.drawRect(t);
            p.setBrush(jitter(static_cast<int>((x - panel.left()) / tile + (y - panel.top()) / tile) % 2 ? look.tileA : look.tileC, rng, 0.06));
            p.drawPolygon(eightPointStar(t.center(), tile * 0.46, tile * 0.22));
        }
    // The voussoirs, from jamb to jamb over the top.
    const double below = std::asin(std::sqrt(radius * radius - half * half) / radius) * 180 / 3.14159265;
    const int stones = 21;
    const QRectF inner(W / 2 - radius, spring - radius, 2 * radius, 2 * radius);
    const QRectF outer = inner.adjusted(-radius * 0.3, -radius * 0.3, radius * 0.3, radius * 0.3);
    for (int k = 0; k < stones; ++k) {
        const double a0 = -below + (180 + 2 * below) * k / stones, a1 = -below + (180 + 2 * below) * (k + 1) / stones;
        p.setBrush(jitter(k % 2 ? look.ring1 : look.ring2, rng, 0.05));
        p.drawPath(ringStone(outer, inner, a0, a1));
    }
    // Jambs of pale marble with a lit edge.
    for (int side = -1; side <= 1; side += 2) {
        const double x = W / 2 + side * half;
        const QRectF jamb(side < 0 ? x - radius * 0.3 : x, spring + std::sqrt(radius * radius - half * half), radius * 0.3, H);
        QLinearGradient g(jamb.left(), 0, jamb.right(), 0);
        g.setColorAt(side < 0 ? 1 : 0, shade(look.trim, 1.2));
        g.setColorAt(side < 0 ? 0 : 1, shade(look.trim, 0.7));
        p.setBrush(g);
        p.drawRect(jamb);
    }
    p.setClipping(false);
}

// A town on a hill seen through the gateway at night: houses in terraces up to a domed mosque and
// its minaret, lamplit windows, the glow of the streets in the air above them.
void nightTown(QPainter &p, Rng &rng, const QRectF &view, const Look &look) {
    const double horizon = view.bottom() - view.height() * 0.1;
    auto hillAt = [&](double x) {
        const double t = (x - view.center().x()) / (view.width() * 0.7);
        return horizon - view.height() * 0.32 * std::max(0.0, 1 - t * t);
    };
    p.setPen(Qt::NoPen);
    QLinearGradient haze(0, horizon - view.height() * 0.4, 0, horizon);
    haze.setColorAt(0, withAlpha(look.window, 0));
    haze.setColorAt(1, withAlpha(look.window, 0.3));
    p.setBrush(haze);
    p.drawRect(QRectF(view.left(), horizon - view.height() * 0.4, view.width(), view.height() * 0.4));
    QPainterPath hill;
    hill.moveTo(view.left(), view.bottom());
    for (int k = 0; k <= 40; ++k) hill.lineTo(view.left() + view.width() * k / 40, hillAt(view.left() + view.width() * k / 40));
    hill.lineTo(view.right(), view.bottom());
    hill.closeSubpath();
    p.setBrush(c(22, 24, 48));
    p.drawPath(hill);
    auto windows = [&](const QRectF &house, double bottom) {
        for (double wy = house.top() + house.height() * 0.18; wy < bottom - view.height() * 0.02; wy += view.height() * 0.03)
            for (double wx = house.left() + house.width() * 0.15; wx < house.right() - house.width() * 0.2; wx += house.width() * 0.3)
                if (rng.chance(0.3)) {
                    p.setBrush(jitter(look.window, rng, 0.15));
                    p.drawRoundedRect(QRectF(wx, wy, house.width() * 0.1, view.height() * 0.014), house.width() * 0.05, house.width() * 0.05);
                }
    };
    // The mosque on the crown of the hill, first, so the houses stand in front of it.
    const double top = hillAt(view.center().x());
    const QColor stone = c(40, 40, 78);
    p.setBrush(stone);
    const QRectF hall(view.center().x() - view.width() * 0.14, top - view.height() * 0.1, view.width() * 0.28, view.height() * 0.12);
    p.drawRect(hall);
    p.drawChord(QRectF(hall.center().x() - hall.width() * 0.3, hall.top() - hall.width() * 0.3, hall.width() * 0.6, hall.width() * 0.6), 0, 180 * 16);
    for (int side = -1; side <= 1; side += 2)
        p.drawChord(QRectF(hall.center().x() + side * hall.width() * 0.35 - hall.width() * 0.12, hall.top() - hall.width() * 0.12,
                           hall.width() * 0.24, hall.width() * 0.24),
                    0, 180 * 16);
    const QRectF minaret(hall.right() + view.width() * 0.02, top - view.height() * 0.42, view.width() * 0.035, view.height() * 0.44);
    p.drawRect(minaret);
    p.drawRect(minaret.adjusted(-minaret.width() * 0.3, minaret.height() * 0.25, minaret.width() * 0.3, -minaret.height() * 0.72));
    QPolygonF cap;
    cap << QPointF(minaret.left(), minaret.top()) << QPointF(minaret.center().x(), minaret.top() - minaret.width() * 1.6)
        << QPointF(minaret.right(), minaret.top());
    p.drawPolygon(cap);
    p.setBrush(look.window);
    p.drawRect(QRectF(minaret.left() + minaret.width() * 0.2, minaret.top() + minaret.height() * 0.08, minaret.width() * 0.6, minaret.height() * 0.03));
    // Moonlight on the domes' left shoulders.
    p.setBrush(withAlpha(c(200, 205, 240), 0.18));
    p.drawChord(QRectF(hall.center().x() - hall.width() * 0.3, hall.top() - hall.width() * 0.3, hall.width() * 0.3, hall.width() * 0.6), 90 * 16, 90 * 16);
    windows(hall, hall.bottom());
    // Terraces of houses down the hill, the nearer lower and lighter.
    for (int row = 0; row < 5; ++row) {
        const QColor wall = shade(c(36, 38, 74), 1 + 0.1 * row);
        for (double x = view.left() - view.width() * 0.05; x < view.right();) {
            const double width = view.width() * rng.range(0.06, 0.13), height = view.height() * rng.range(0.04, 0.09);
            const double ground = hillAt(x + width / 2) + view.height() * (0.03 + 0.06 * row);
            const QRectF house(x, ground - height, width, height + view.height() * 0.2);
            p.setBrush(jitter(wall, rng, 0.08));
            p.drawRect(house);
            const int kind = rng.below(5);
            if (kind == 0) {
                p.drawChord(QRectF(house.left() + width * 0.2, house.top() - width * 0.3, width * 0.6, width * 0.6), 0, 180 * 16);
            } else if (kind == 1) {
                // A parapet with crenels along a flat roof.
                for (double cx = house.left(); cx < house.right() - width * 0.1; cx += width * 0.2)
                    p.drawRect(QRectF(cx, house.top() - height * 0.15, width * 0.1, height * 0.15));
            }
            windows(house, ground);
            x += width * rng.range(0.8, 1.0);
        }
    }
}

void fountain(QPainter &p, Rng &rng, const Space &sp, double z, const Look &look) {
    const double R = 0.75;
    const QPointF centre = sp.project(0, 0, z);
    const QPointF back = sp.project(0, 0, z + R), front = sp.project(0, 0, z - R);
    const double rx = R * sp.scaleAt(z), ry = (front.y() - back.y()) / 2;
    const double wallH = 0.32 * sp.scaleAt(z);
    const QPointF mid(centre.x(), (front.y() + back.y()) / 2);
    p.setPen(Qt::NoPen);
    // Basin wall: tiles in a band around it.
    QPainterPath wall;
    wall.addEllipse(mid, rx, ry);
    QPainterPath top;
    top.addEllipse(mid - QPointF(0, wallH), rx, ry);
    QPainterPath band;
    band.moveTo(mid.x() - rx, mid.y() - wallH);
    band.lineTo(mid.x() - rx, mid.y());
    band.arcTo(QRectF(mid.x() - rx, mid.y() - ry, 2 * rx, 2 * ry), 180, 180);
    band.lineTo(mid.x() + rx, mid.y() - wallH);
    band.arcTo(QRectF(mid.x() - rx, mid.y() - wallH - ry, 2 * rx, 2 * ry), 0, -180);
    band.closeSubpath();
    p.setBrush(look.tileB);
    p.drawPath(band);
    p.save();
    p.setClipPath(band);
    const int tiles = 28;
    for (int i = 0; i < tiles; ++i) {
        const double a0 = 3.1416 * i / tiles, a1 = 3.1416 * (i + 1) / tiles;
        const double x0 = mid.x() - rx * std::cos(a0), x1 = mid.x() - rx * std::cos(a1);
        const double shadeSide = 0.7 + 0.5 * std::sin((a0 + a1) / 2);
        p.setBrush(shade(i % 2 ? look.tileA : look.tileC, shadeSide));
        p.drawRect(QRectF(x0, mid.y() - wallH - ry, x1 - x0, wallH + 2.5 * ry));
        p.setBrush(shade(look.tileB, shadeSide));
        p.drawEllipse(QPointF((x0 + x1) / 2, mid.y() - wallH * 0.25 + ry * std::sin((a0 + a1) / 2)), (x1 - x0) * 0.25, wallH * 0.12);
    }
    p.restore();
    // Rim and water.
    p.setBrush(shade(look.trim, 1.1));
    p.drawPath(top);
    QPainterPath water;
    water.addEllipse(mid - QPointF(0, wallH * 0.95), rx * 0.93, ry * 0.88);
    QLinearGradient wg(0, mid.y() - wallH - ry, 0, mid.y() - wallH + ry);
    wg.setColorAt(0, shade(look.water, 0.7));
    wg.setColorAt(1, shade(look.water, 1.3));
    p.setBrush(wg);
    p.drawPath(water);
    p.save();
    p.setClipPath(water);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 16; ++i) {
        p.setPen(QPen(withAlpha(c(255, 255, 255), 0.35), rng.range(1, 3) * sp.h / 2400));
        const double k = 0.1 + i * 0.06;
        p.drawEllipse(mid - QPointF(0, wallH * 0.95), rx * k * 1.2, ry * k * 1.2);
    }
    p.restore();
    p.setPen(Qt::NoPen);
    // Pedestal and upper bowl.
    const double colW = rx * 0.09;
    const QPointF foot = mid - QPointF(0, wallH * 0.95);
    QLinearGradient cg(foot.x() - colW, 0, foot.x() + colW, 0);
    cg.setColorAt(0, shade(look.trim, 0.7));
    cg.setColorAt(0.4, shade(look.trim, 1.2));
    cg.setColorAt(1, shade(look.trim, 0.6));
    p.setBrush(cg);
    const double colH = wallH * 3.2;
    p.drawRect(QRectF(foot.x() - colW, foot.y() - colH, colW * 2, colH));
    const QPointF bowl = foot - QPointF(0, colH);
    QPainterPath cup;
    cup.moveTo(bowl.x() - rx * 0.38, bowl.y());
    cup.quadTo(bowl.x() - rx * 0.2, bowl.y() + wallH * 0.9, bowl.x(), bowl.y() + wallH * 0.9);
    cup.quadTo(bowl.x() + rx * 0.2, bowl.y() + wallH * 0.9, bowl.x() + rx * 0.38, bowl.y());
    cup.closeSubpath();
    p.drawPath(cup);
    p.setBrush(shade(look.trim, 1.15));
    p.drawEllipse(bowl, rx * 0.38, ry * 0.3);
    p.setBrush(shade(look.water, 1.2));
    p.drawEllipse(bowl, rx * 0.33, ry * 0.24);
    // Water: a jet rising from the bowl and streams falling all round it.
    p.setBrush(Qt::NoBrush);
    const double unit = sp.h / 2400;
    for (int i = 0; i < 90; ++i) {
        p.setPen(QPen(withAlpha(c(235, 245, 255), rng.range(0.25, 0.6)), rng.range(2, 5) * unit, Qt::SolidLine, Qt::RoundCap));
        const double a = rng.range(0, 6.2832);
        const QPointF startAt = bowl + QPointF(std::cos(a) * rx * 0.34, std::sin(a) * ry * 0.26);
        const QPointF endAt = foot + QPointF(std::cos(a) * rx * rng.range(0.5, 0.7), std::sin(a) * ry * 0.55);
        QPainterPath stream;
        stream.moveTo(startAt);
        stream.cubicTo(startAt + QPointF(std::cos(a) * rx * 0.15, -wallH * 0.3), endAt + QPointF(0, -colH * 0.6), endAt);
        p.drawPath(stream);
    }
    for (int i = 0; i < 40; ++i) {
        p.setPen(QPen(withAlpha(c(240, 250, 255), rng.range(0.3, 0.7)), rng.range(2, 4) * unit, Qt::SolidLine, Qt::RoundCap));
        const double spread = rng.range(-1, 1);
        QPainterPath jet;
        jet.moveTo(bowl);
        jet.quadTo(bowl + QPointF(spread * rx * 0.1, -colH * 0.9), bowl + QPointF(spread * rx * 0.3, -wallH * 0.1));
        p.drawPath(jet);
    }
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 300; ++i) {
        p.setBrush(withAlpha(c(255, 255, 255), rng.range(0.3, 0.8)));
        const QPointF q = bowl + QPointF(rng.gauss() * rx * 0.3, -rng.next() * colH * 0.8 + rng.next() * colH);
        p.drawEllipse(q, 2.5 * unit, 2.5 * unit);
    }
}

void plantPot(QPainter &p, Rng &rng, QPointF base, double size, const Look &look, int kind) {
    p.setPen(Qt::NoPen);
    QPainterPath pot;
    pot.moveTo(base + QPointF(-size * 0.3, 0));
    pot.quadTo(base + QPointF(-size * 0.45, -size * 0.3), base + QPointF(-size * 0.38, -size * 0.5));
    pot.lineTo(base + QPointF(size * 0.38, -size * 0.5));
    pot.quadTo(base + QPointF(size * 0.45, -size * 0.3), base + QPointF(size * 0.3, 0));
    pot.closeSubpath();
    QLinearGradient g(base.x() - size * 0.45, 0, base.x() + size * 0.45, 0);
    g.setColorAt(0, shade(look.pot, 1.2));
    g.setColorAt(1, shade(look.pot, 0.6));
    p.setBrush(g);
    p.drawPath(pot);
    p.setBrush(shade(look.pot, 0.9));
    p.drawRect(QRectF(base.x() - size * 0.42, base.y() - size * 0.56, size * 0.84, size * 0.08));
    const QPointF top = base - QPointF(0, size * 0.55);
    if (kind == 0) {
        roundTree(p, rng, top + QPointF(0, size * 0.05), size * 2.2, jitter(look.leaves, rng, 0.06), c(100, 70, 50), c(250, 190, 40));
    } else if (kind == 1) {
        palm(p, rng, top, size * 2.4, jitter(look.leaves, rng, 0.06), c(120, 90, 60));
    } else {
        for (int k = 0; k < 24; ++k) {
            p.setBrush(jitter(shade(look.leaves, rng.range(0.7, 1.2)), rng, 0.06));
            const double a = rng.range(3.3, 6.1);
            const double r = size * rng.range(0.1, 0.6);
            p.drawEllipse(top + QPointF(std::cos(a) * r, std::sin(a) * r * 0.9), size * 0.16, size * 0.12);
        }
        flowersAt(p, rng, top - QPointF(0, size * 0.25), size * 0.5, 8, {look.blossom, c(240, 60, 70), c(250, 240, 240)}, size * 0.06);
    }
}

// A string of lanterns from the left wall at depth leftZ to the right one at rightZ, their glass
// in the given colours in turn.
void lanterns(Scene &s, const Space &sp, double leftZ, double rightZ, const std::vector<QColor> &lights) {
    QImage layer = transparentLayer(s.image.size());
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    QPainter direct(&s.image);
    direct.setRenderHint(QPainter::Antialiasing);
    const QPointF a = sp.project(-sp.sideX, sp.wallH * 0.62, leftZ), b = sp.project(sp.sideX, sp.wallH * 0.62, rightZ);
    QPainterPath string;
    string.moveTo(a);
    string.quadTo((a + b) / 2 + QPointF(0, (b.x() - a.x()) * 0.12), b);
    direct.setPen(QPen(c(40, 30, 30), 2.5 * s.u));
    direct.setBrush(Qt::NoBrush);
    direct.drawPath(string);
    Rng rng = s.rng.fork();
    for (int i = 1; i < 12; ++i) {
        const double size = 0.09 * sp.scaleAt(lerp(leftZ, rightZ, i / 12.0));
        const QPointF q = string.pointAtPercent(i / 12.0) + QPointF(0, size * 0.6);
        const QColor tone = jitter(lights[static_cast<std::size_t>(i) % lights.size()], rng, 0.1);
        p.setPen(Qt::NoPen);
        p.setBrush(tone);
        p.drawEllipse(q, size * 0.5, size * 0.62);
        direct.setPen(Qt::NoPen);
        QRadialGradient g(q - QPointF(size * 0.15, size * 0.2), size * 0.7);
        g.setColorAt(0, shade(tone, 1.3));
        g.setColorAt(1, shade(tone, 0.7));
        direct.setBrush(g);
        direct.drawEllipse(q, size * 0.5, size * 0.62);
        direct.setBrush(c(50, 35, 30));
        direct.drawRect(QRectF(q.x() - size * 0.2, q.y() - size * 0.72, size * 0.4, size * 0.12));
        direct.drawRect(QRectF(q.x() - size * 0.2, q.y() + size * 0.6, size * 0.4, size * 0.1));
    }
    p.end();
    direct.end();
    glow(s.image, layer, s.u * 4, 0.55);
}

// A low jet in the middle of the star pool: a small bowl on a stem, spilling all round.
void bubbler(QPainter &p, Rng &rng, const Space &sp, double z, const Look &look) {
    const double unit = sp.h / 2400, scale = sp.scaleAt(z);
    const QPointF foot = sp.project(0, 0, z), rim = sp.project(0, 0.32, z);
    p.setPen(Qt::NoPen);
    QLinearGradient stem(foot.x() - 0.05 * scale, 0, foot.x() + 0.05 * scale, 0);
    stem.setColorAt(0, shade(look.trim, 0.6));
    stem.setColorAt(0.4, shade(look.trim, 1.1));
    stem.setColorAt(1, shade(look.trim, 0.5));
    p.setBrush(stem);
    p.drawRect(QRectF(foot.x() - 0.04 * scale, rim.y(), 0.08 * scale, foot.y() - rim.y()));
    QPainterPath bowl;
    bowl.moveTo(rim + QPointF(-0.2 * scale, 0));
    bowl.quadTo(rim + QPointF(0, 0.12 * scale), rim + QPointF(0.2 * scale, 0));
    bowl.closeSubpath();
    p.drawPath(bowl);
    p.setBrush(shade(look.water, 1.3));
    p.drawEllipse(rim, 0.2 * scale, 0.04 * scale);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 40; ++i) {
        const double a = rng.range(0, 6.2832);
        const QPointF from = rim + QPointF(std::cos(a) * 0.19 * scale, std::sin(a) * 0.035 * scale);
        const QPointF to = foot + QPointF(std::cos(a) * 0.3 * scale, std::sin(a) * 0.07 * scale);
        QPainterPath stream;
        stream.moveTo(from);
        stream.cubicTo(from + QPointF(std::cos(a) * 0.06 * scale, -0.03 * scale), to + QPointF(0, -0.2 * scale), to);
        p.setPen(QPen(withAlpha(c(235, 240, 255), rng.range(0.2, 0.5)), rng.range(1.5, 3.5) * unit, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(stream);
    }
    for (int i = 0; i < 16; ++i) {
        const double spread = rng.range(-1, 1);
        QPainterPath jet;
        jet.moveTo(rim);
        jet.quadTo(rim + QPointF(spread * 0.04 * scale, -0.6 * scale), rim + QPointF(spread * 0.1 * scale, -0.02 * scale));
        p.setPen(QPen(withAlpha(c(240, 245, 255), rng.range(0.3, 0.6)), rng.range(1.5, 3) * unit, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(jet);
    }
    p.setPen(Qt::NoPen);
}

// How far inside the pool a point of the floor lies (negative outside).
double poolInside(const Look &look, double wx, double wz) {
    if (look.poolHalf <= 0) return -1e9;
    if (look.starPool) {
        const double u = std::fabs(wx), v = std::fabs(wz - (look.poolNear + look.poolFar) / 2);
        return std::max(look.poolHalf - std::max(u, v), look.poolHalf - (u + v) / std::sqrt(2.0));
    }
    return std::min(look.poolHalf - std::fabs(wx), std::min(wz - look.poolNear, look.poolFar - wz));
}

// Jets from both kerbs of the pool arching to meet over its middle, depth z.
void jetPair(QPainter &p, Rng &rng, const Space &sp, double z, const Look &look) {
    const double unit = sp.h / 2400;
    for (int side = -1; side <= 1; side += 2) {
        const double from = side * (look.poolHalf + 0.01), to = side * rng.range(0.02, 0.12), peak = rng.range(0.3, 0.38);
        for (int strand = 0; strand < 4; ++strand) {
            p.setBrush(Qt::NoBrush);
            const double spread = rng.range(-0.04, 0.04);
            QPainterPath jet;
            for (int k = 0; k <= 24; ++k) {
                const double t = k / 24.0;
                const QPointF q = sp.project(lerp(from, to + spread, t), (1 - t) * 0.05 + 4 * (peak + spread) * t * (1 - t), z + spread * t);
                if (k == 0) jet.moveTo(q);
                else jet.lineTo(q);
            }
            p.setPen(QPen(withAlpha(c(235, 245, 255), rng.range(0.3, 0.6)), std::max(1.0, 0.012 * sp.scaleAt(z) * rng.range(0.5, 1.0)),
                          Qt::SolidLine, Qt::RoundCap));
            p.drawPath(jet);
        }
        // Drops shaken off the arc, and the splash where it lands.
        p.setPen(Qt::NoPen);
        for (int k = 0; k < 14; ++k) {
            const double t = rng.range(0.5, 1.0);
            const QPointF q = sp.project(lerp(from, to, t) + rng.gauss() * 0.03, (1 - t) * 0.05 + 4 * peak * t * (1 - t) + rng.gauss() * 0.03, z);
            p.setBrush(withAlpha(c(255, 255, 255), rng.range(0.3, 0.8)));
            p.drawEllipse(q, 2.2 * unit, 2.2 * unit);
        }
        const QPointF splash = sp.project(to, 0, z);
        p.setBrush(withAlpha(c(240, 250, 255), 0.5));
        p.drawEllipse(splash, 0.05 * sp.scaleAt(z), 0.012 * sp.scaleAt(z));
        p.setBrush(shade(look.trim, 0.4));
        p.drawEllipse(sp.project(from, 0.02, z), 0.012 * sp.scaleAt(z), 0.008 * sp.scaleAt(z));
    }
}

// The colour of an image between pixels, read bilinearly; x and y are clamped to the image.
std::array<double, 3> sampleAt(const QImage &image, double x, double y) {
    x = std::clamp(x, 0.0, image.width() - 1.001);
    y = std::clamp(y, 0.0, image.height() - 1.001);
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    const double fx = x - ix, fy = y - iy;
    const auto *a = reinterpret_cast<const QRgb *>(image.constScanLine(iy)) + ix;
    const auto *b = reinterpret_cast<const QRgb *>(image.constScanLine(iy + 1)) + ix;
    auto channel = [&](int (*of)(QRgb)) {
        return lerp(lerp(of(a[0]), of(a[1]), fx), lerp(of(b[0]), of(b[1]), fx), fy);
    };
    return {channel(qRed), channel(qGreen), channel(qBlue)};
}

// The pool mirrors the back of the court, wavering on the wavelets, more clearly far off where the
// eye meets the water at a glancing angle.
void poolReflection(Scene &s, const Space &sp, const Look &look) {
    const QImage source = s.image.copy();
    const double mirror = sp.project(0, 0, sp.backZ).y();
    auto inPool = [&](double sx, double sy) {
        const double z = sp.f / (sy - sp.vpY);
        return poolInside(look, (sx - sp.vpX) * z / sp.f + sp.eye, z) > 0;
    };
    const QColor body = shade(look.water, 0.5);
    eachPixel(s.image, static_cast<int>(sp.project(0, 0, look.poolFar).y()), s.image.height(), [&](int x, int y, QRgb &px) {
        const int inside = pointsInside(x, y, inPool);
        if (inside == 0) return;
        const double z = sp.f / (y + 0.5 - sp.vpY);
        const double wx = (x + 0.5 - sp.vpX) * z / sp.f + sp.eye;
        const double wave = s.noise.fbm(wx * 7.0, z * 16.0, 3), drift = s.noise.fbm(wx * 3.0 + 9.0, z * 5.0, 2);
        const double perUnit = sp.scaleAt(z);
        const auto seen = sampleAt(source, x + 0.5 + 0.012 * perUnit * drift, 2 * mirror - (y + 0.5) + 0.03 * perUnit * wave);
        const double reflect = 0.55 + 0.35 * smooth(1.5, 6.0, z);
        const double glint = 70 * smooth(0.3, 0.6, wave);
        const double cover = inside / 4.0;
        auto blend = [&](double under, double body, double seenChannel) {
            return under * (1 - cover) + cover * (body * (1 - reflect) + seenChannel * reflect * 0.9 + glint);
        };
        px = rgbOf(blend(qRed(px), body.red(), seen[0]), blend(qGreen(px), body.green(), seen[1]), blend(qBlue(px), body.blue(), seen[2]));
    });
}

// The near arcade's arch seen from the shade beneath it: carved plaster above, a dado of glazed
// star tiles below, voussoirs in two colours round the opening and its moulding catching the light.
void archFrame(Scene &s, const Look &look) {
    const double cx = s.w * 0.5, half = s.w * 0.445, spring = s.h * 0.44, rise = s.h * 0.37;
    const double band = 0.014 * s.h, ring = 0.05 * s.h, dadoTop = 0.74 * s.h;
    // How far inside the opening a point is, in pixels (negative: on the arch).
    auto opening = [&](double x, double y) {
        const double dx = (x - cx) / half;
        if (y >= spring) return (1 - std::fabs(dx)) * half;
        const double dy = (spring - y) / rise;
        return (1 - std::sqrt(dx * dx + dy * dy)) * std::min(half, rise);
    };
    const double tileSize = 44 * s.u, carve = 80 * s.u;
    const QColor shadow(70, 80, 120);
    eachPixel(s.image, 0, s.image.height(), [&](int x, int y, QRgb &px) {
        if (opening(x + 0.5, y + 0.5) > 2) return;
        const int onArch = pointsInside(x, y, [&](double px, double py) { return opening(px, py) <= 0; });
        if (onArch == 0) return;
        const double d = -opening(x + 0.5, y + 0.5);
        QColor col;
        // Light from the court reaches into the arch; the plaster is weathered in broad patches.
        const double weather = s.noise.fbm(x / (260 * s.u) + 13.0, y / (260 * s.u), 3);
        const double light = (0.5 + 0.3 * smooth(band * 8, 0, d)) * (1 + 0.2 * weather) * (1 - 0.25 * smooth(spring, 0, y));
        if (d < band) {
            // The moulding: a lit round edge and a dark groove behind it.
            col = shade(look.trim, d < band * 0.55 ? 1.1 + 0.5 * (1 - d / (band * 0.55)) : 0.55);
        } else if (d < ring && y < spring) {
            // The voussoirs, two colours in turn round the arch.
            const double angle = std::atan2(spring - y, (x - cx) * rise / half);
            const bool odd = static_cast<int>(std::floor(angle / 0.11)) % 2 != 0;
            col = shade(odd ? look.ring2 : look.ring1, d > ring - band * 0.5 ? 0.6 : 1.0 + 0.1 * s.noise.fbm(x / (6 * s.u), y / (6 * s.u), 2));
        } else if (y > dadoTop) {
            const double u = x / tileSize, v = (y - dadoTop) / tileSize;
            const double iu = std::floor(u), iv = std::floor(v);
            const double fu = u - iu - 0.5, fv = v - iv - 0.5;
            const double square = std::max(std::fabs(fu), std::fabs(fv)), diamond = (std::fabs(fu) + std::fabs(fv)) / std::sqrt(2.0);
            const double star = std::min(square, diamond);
            Rng glaze = cellRng(iu, iv);
            const bool odd = (static_cast<long>(iu + iv) % 2) != 0;
            if (y < dadoTop + band * 1.2) col = shade(look.trim, 0.8);
            else if (star < 0.27) col = odd ? look.tileA : look.floorC;
            else if (star < 0.31 || square > 0.47) col = look.tileB;
            else col = odd ? look.tileC : look.tileA;
            col = shade(col, 0.9 + 0.2 * glaze.next());
        } else if (const double m = std::min(std::hypot(x - s.w * 0.075, y - s.h * 0.1), std::hypot(x - s.w * 0.925, y - s.h * 0.1));
                   m < s.h * 0.075) {
            // A medallion in each spandrel: an eight-pointed star in rings of colour.
            const double angle = std::atan2(y - s.h * 0.1, x - (x < cx ? s.w * 0.075 : s.w * 0.925));
            const double point = m / (s.h * 0.075) * (1 + 0.18 * std::cos(angle * 8));
            if (point < 0.35) col = look.tileC;
            else if (point < 0.5) col = look.tileB;
            else if (point < 0.8) col = static_cast<int>(std::floor((angle + 3.1416) * 16 / 6.2832)) % 2 ? look.tileA : look.floorC;
            else if (point < 0.9) col = look.tileB;
            else col = shade(look.ring2, 0.8);
            col = shade(col, 0.95 + 0.15 * s.noise.fbm(x / (5 * s.u), y / (5 * s.u), 2));
        } else {
            // Carved plaster: a lattice of lozenges, each with a small rosette, traces of the old
            // paint in their hollows, a colour a row.
            const double a = (x + y) / carve, b = (x - y) / carve;
            const double fa = a - std::floor(a) - 0.5, fb = b - std::floor(b) - 0.5;
            const double ridge = std::max(std::fabs(fa), std::fabs(fb));
            const double rosette = std::fabs(fa) + std::fabs(fb);
            const bool paintedRow = static_cast<long>(std::floor(a) + std::floor(b)) % 2 != 0;
            // What is left of the paint differs over the wall: blue here, ochre or red there.
            const double hue = s.noise.fbm(x / (420 * s.u) - 7.0, y / (420 * s.u) + 3.0, 2);
            const QColor paint = mix(paintedRow ? look.tileA : look.tileC, hue > 0 ? c(170, 60, 50) : look.floorC, std::fabs(hue) * 1.6);
            col = mix(look.wall, paint, 0.25 + 0.25 * smooth(-0.3, 0.5, weather));
            double relief = 1.0;
            if (ridge > 0.42) {
                relief = (fa + fb > 0) ? 0.7 : 1.35;
                col = look.wall;
            } else if (rosette < 0.12) {
                relief = 1.25;
                col = look.wall;
            } else if (rosette < 0.2) {
                relief = 0.65;
            }
            col = shade(col, relief * (0.95 + 0.1 * s.noise.fbm(x / (9 * s.u), y / (9 * s.u), 2)));
        }
        col = mix(shade(col, light), shadow, 0.18);
        const double cover = onArch / 4.0;
        px = rgbOf(qRed(px) * (1 - cover) + col.red() * cover, qGreen(px) * (1 - cover) + col.green() * cover,
                   qBlue(px) * (1 - cover) + col.blue() * cover);
    });
}

QColor floorColor(const Look &look, const Noise &noise, double wx, double wz, double tile) {
    const double u = wx / tile, v = wz / tile;
    const double iu = std::floor(u), iv = std::floor(v);
    const double fu = u - iu, fv = v - iv;
    Rng cell = cellRng(iu, iv);
    const double tone = 1 + (cell.next() - 0.5) * 0.16;
    if (const double inside = poolInside(look, wx, wz); inside > -0.14) {
        if (inside > 0) return shade(look.water, 0.6);
        // The kerb: a marble coping and, beyond it, a row of tiles in two colours.
        if (inside > -0.05) return shade(look.trim, 0.9 + 0.15 * noise.fbm(wx * 20.0, wz * 20.0, 2));
        const double along = look.starPool ? std::atan2(wz - look.poolNear, wx) * 1.3 + wx + wz : std::fabs(wx) > look.poolHalf ? wz : wx;
        return static_cast<long>(std::floor(along / 0.09)) % 2 ? look.tileA : look.tileB;
    }
    QColor col;
    switch (look.floorPattern) {
    case 0: { // Star tiles: diamonds in alternating squares, a dot where corners meet.
        const bool odd = (static_cast<long>(iu) + static_cast<long>(iv)) % 2 != 0;
        const double d = std::fabs(fu - 0.5) + std::fabs(fv - 0.5);
        col = odd ? look.floorA : look.floorB;
        if (d < 0.32) col = odd ? look.floorC : look.floorA;
        if (d < 0.12) col = look.floorB;
        const double corner = std::min({std::hypot(fu, fv), std::hypot(1 - fu, fv), std::hypot(fu, 1 - fv), std::hypot(1 - fu, 1 - fv)});
        if (corner < 0.18) col = look.floorC;
        break;
    }
    case 1: { // Terracotta with small blue and white insets at the corners.
        // Fired clay is never one colour: each tile is redder or browner, darker at its worn middle
        // and mottled.
        const double clay = cell.next();
        col = mix(shade(look.floorA, 0.8 + 0.35 * clay), QColor(205, 130, 75), cell.next() * 0.35);
        col = shade(col, 1 + 0.12 * noise.fbm(wx * 9.0 + iu, wz * 9.0 + iv, 3) - 0.1 * smooth(0.45, 0.0, std::hypot(fu - 0.5, fv - 0.5)));
        const double corner = std::min({std::max(fu, fv), std::max(1 - fu, fv), std::max(fu, 1 - fv), std::max(1 - fu, 1 - fv)});
        if (corner < 0.2) col = (static_cast<long>(iu + iv) % 2) ? look.floorB : look.floorC;
        break;
    }
    case 3: { // A cloister garth: a marble walk along the walls, gravel paths crossing at the
              // fountain, and four lawns, each edged with a low clipped hedge.
        const double half = look.gardenHalfWidth;
        const double fromPath = std::min(std::fabs(wx) - 0.42, std::fabs(wz - look.gardenCrossZ) - 0.42);
        const double fromWalk = std::min(half - 0.95 - std::fabs(wx), look.gardenBackZ - 0.95 - wz);
        if (fromWalk < 0) {
            const bool odd = (static_cast<long>(iu) + static_cast<long>(iv)) % 2 != 0;
            col = odd ? look.floorA : look.floorB;
            break;
        }
        if (fromPath < 0) {
            // Gravel: fine stones each its own shade.
            Rng stone = cellRng(std::floor(wx / 0.018), std::floor(wz / 0.018), 83492791L, 2971215073L);
            // Raked into lines along the path here, trodden darker and damper there.
            const double trodden = noise.fbm(wx * 1.3 + 40.0, wz * 1.3, 3);
            const double raked = 0.04 * std::sin((std::fabs(wx) < 0.42 ? wx : wz) * 90.0);
            return shade(mix(QColor(205, 185, 150), QColor(150, 130, 110), smooth(-0.2, 0.4, trodden)),
                         0.82 + 0.3 * stone.next() + raked);
        }
        const double edge = std::min(fromPath, fromWalk);
        if (edge < 0.14) {
            // The hedge: dark, leafy, lit along its top.
            const double leaf = noise.fbm(wx * 40.0, wz * 40.0, 3);
            return shade(QColor(40, 85, 45), 0.85 + 0.5 * leaf + 0.25 * smooth(0.14, 0.04, edge));
        }
        // Lawn, mown in stripes, tufted, with daisies and worn, yellower patches.
        const double stripe = std::fmod(std::fabs(wx) / 0.5, 2.0) < 1.0 ? 1.07 : 0.93;
        const double tufts = 0.6 * noise.fbm(wx * 30.0, wz * 30.0, 3) + 0.5 * noise.fbm(wx * 170.0, wz * 120.0, 2);
        const double patch = noise.fbm(wx * 1.2 + 17.0, wz * 1.2, 3);
        // A daisy or a buttercup here and there: a round head somewhere in its cell of the lawn.
        const double fx = std::floor(wx / 0.05), fz = std::floor(wz / 0.05);
        Rng flower = cellRng(fx, fz, 83492791L, 2971215073L);
        if (flower.chance(0.05)) {
            const double hx = (fx + 0.2 + 0.6 * flower.next()) * 0.05, hz = (fz + 0.2 + 0.6 * flower.next()) * 0.05;
            if (std::hypot(wx - hx, wz - hz) < 0.009) return flower.chance(0.7) ? QColor(235, 235, 220) : QColor(240, 200, 70);
        }
        const QColor lawn = mix(mix(QColor(70, 125, 55), QColor(110, 150, 60), smooth(-0.3, 0.3, patch)), QColor(160, 150, 85),
                                smooth(0.2, 0.5, patch));
        // Clover grows in darker clumps.
        const double clover = smooth(0.15, 0.35, noise.fbm(wx * 9.0 + 5.0, wz * 9.0, 3));
        return shade(lawn, stripe * (0.95 + 0.8 * tufts) * (1 - 0.22 * clover));
    }
    default: { // Marble checker with veins.
        const bool odd = (static_cast<long>(iu) + static_cast<long>(iv)) % 2 != 0;
        col = odd ? look.floorA : look.floorB;
        const double vein = std::fabs(noise.fbm(wx * 3.0, wz * 3.0, 4));
        if (vein < 0.04) col = mix(col, odd ? look.floorB : look.floorA, 0.35);
        break;
    }
    }
    const double grout = std::min({fu, 1 - fu, fv, 1 - fv});
    if (grout < 0.04) col = look.grout;
    return shade(col, tone);
}

// The four corners of a flat drawing, in the order quadToQuad wants them.
QPolygonF corners(QSizeF size) {
    return QPolygonF({QPointF(0, 0), QPointF(size.width(), 0), QPointF(size.width(), size.height()), QPointF(0, size.height())});
}

// Puts a flat drawing on the wall seen square on at depth z, from x0 to x1, top high.
QTransform facingWall(const Space &sp, QSizeF flat, double x0, double x1, double top, double z) {
    QTransform t;
    QTransform::quadToQuad(corners(flat), QPolygonF({sp.project(x0, top, z), sp.project(x1, top, z), sp.project(x1, 0, z), sp.project(x0, 0, z)}), t);
    return t;
}

// Puts a flat drawing on the wall in the plane x from depth z0 to z1, top high. Seen from inside,
// a wall on the left runs from near to far (nearOnLeft), one on the right from far to near.
QTransform sideWall(const Space &sp, QSizeF flat, double x, double top, double z0, double z1, bool nearOnLeft) {
    QTransform t;
    const QPolygonF quad = nearOnLeft ? QPolygonF({sp.project(x, top, z0), sp.project(x, top, z1), sp.project(x, 0, z1), sp.project(x, 0, z0)})
                                      : QPolygonF({sp.project(x, top, z1), sp.project(x, top, z0), sp.project(x, 0, z0), sp.project(x, 0, z1)});
    QTransform::quadToQuad(corners(flat), quad, t);
    return t;
}

// A pot hung on a whitewashed wall or set on a step: mostly blue, a few of other colours, with
// geraniums, a trailing ivy or a fern, and its shadow on the wall behind it.
void patioPot(QPainter &p, Rng &rng, QPointF at, double size, const Look &look, bool shadow, bool trailing = true) {
    p.setPen(Qt::NoPen);
    static const QColor others[] = {QColor(40, 140, 90), QColor(235, 190, 50), QColor(190, 95, 55), QColor(245, 245, 240)};
    const QColor pot = rng.chance(0.68) ? jitter(look.pot, rng, 0.08) : jitter(others[rng.below(4)], rng, 0.06);
    int plant = rng.below(10); // 0-5 geraniums, 6-7 ivy, 8 a fern, 9 a spiky aloe
    if (!trailing && plant >= 6 && plant <= 7) plant = 8; // nothing trails from a pot on the ground
    if (shadow) {
        // Its shadow on the wall, soft at the edge, down and to the left of it.
        const QPointF centre = at + QPointF(-size * 0.25, size * 0.3);
        QRadialGradient soft(centre, size * 0.75);
        soft.setColorAt(0, QColor(60, 70, 110, 70));
        soft.setColorAt(0.6, QColor(60, 70, 110, 45));
        soft.setColorAt(1, QColor(60, 70, 110, 0));
        p.setBrush(soft);
        p.drawEllipse(centre, size * 0.75, size * 0.75);
    }
    QPainterPath body;
    body.moveTo(at + QPointF(-size * 0.5, -size * 0.5));
    body.lineTo(at + QPointF(size * 0.5, -size * 0.5));
    body.quadTo(at + QPointF(size * 0.48, size * 0.2), at + QPointF(size * 0.3, size * 0.45));
    body.lineTo(at + QPointF(-size * 0.3, size * 0.45));
    body.quadTo(at + QPointF(-size * 0.48, size * 0.2), at + QPointF(-size * 0.5, -size * 0.5));
    QLinearGradient g(at.x() - size * 0.5, 0, at.x() + size * 0.5, 0);
    g.setColorAt(0, shade(pot, 0.7));
    g.setColorAt(0.65, shade(pot, 1.15));
    g.setColorAt(1, shade(pot, 0.8));
    p.setBrush(g);
    p.drawPath(body);
    p.setBrush(shade(pot, 0.85));
    p.drawRect(QRectF(at.x() - size * 0.55, at.y() - size * 0.58, size * 1.1, size * 0.14));
    if (rng.chance(0.3)) {
        // A painted band round the pot.
        p.setBrush(shade(pot == look.pot ? look.tileB : look.tileA, 0.95));
        p.drawRect(QRectF(at.x() - size * 0.48, at.y() - size * 0.2, size * 0.96, size * 0.1));
    }
    const QPointF top = at - QPointF(0, size * 0.55);
    if (plant <= 5) {
        for (int k = 0; k < 9; ++k) {
            p.setBrush(jitter(shade(look.leaves, rng.range(0.75, 1.2)), rng, 0.08));
            p.drawEllipse(top + QPointF(rng.range(-0.75, 0.75) * size, -size * rng.range(0.0, 0.5)), size * 0.3, size * 0.22);
        }
        static const std::vector<QColor> blooms[] = {{QColor(225, 30, 45)}, {QColor(240, 90, 140)}, {QColor(250, 245, 245)},
                                                     {QColor(245, 110, 70)}, {QColor(200, 40, 110)}, {QColor(230, 40, 60)}};
        for (int head = 0; head < 1 + rng.below(3); ++head)
            flowersAt(p, rng, top + QPointF(rng.range(-0.45, 0.45) * size, -size * rng.range(0.45, 0.8)), size * 0.32, 6,
                      blooms[plant], size * 0.1);
    } else if (plant <= 7) {
        // Ivy trailing down the wall.
        for (int strand = 0; strand < 5; ++strand) {
            QPointF q = top + QPointF(rng.range(-0.5, 0.5) * size, 0);
            const double length = size * rng.range(1.5, 4.0), sway = rng.range(-0.3, 0.3);
            for (double d = 0; d < length; d += size * 0.16) {
                q += QPointF(sway * size * 0.05 + rng.range(-0.04, 0.04) * size, size * 0.16);
                p.setBrush(jitter(shade(look.leaves, rng.range(0.7, 1.25)), rng, 0.08));
                p.drawEllipse(q + QPointF(rng.range(-0.12, 0.12) * size, 0), size * 0.12, size * 0.09);
            }
        }
    } else if (plant == 8) {
        for (int frond = 0; frond < 9; ++frond) {
            const double a = rng.range(-2.8, -0.3);
            QPainterPath leaf;
            leaf.moveTo(top);
            leaf.quadTo(top + QPointF(std::cos(a) * size * 0.6, std::sin(a) * size * 0.8), top + QPointF(std::cos(a) * size * 1.1, std::sin(a) * size * 0.3 + size * 0.4));
            p.setPen(QPen(jitter(shade(look.leaves, 1.15), rng, 0.08), size * 0.12, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(leaf);
        }
        p.setPen(Qt::NoPen);
    } else {
        for (int spike = 0; spike < 8; ++spike) {
            const double a = -1.5708 + rng.range(-0.9, 0.9);
            QPolygonF blade;
            blade << top + QPointF(-size * 0.07, 0) << top + QPointF(std::cos(a) * size, std::sin(a) * size) << top + QPointF(size * 0.07, 0);
            p.setBrush(jitter(c(90, 140, 100), rng, 0.1));
            p.drawPolygon(blade);
        }
    }
}

// A door of painted planks in its frame, with sunk panels and rows of iron studs, lit from the right.
void plankDoor(QPainter &p, Rng &rng, QRectF frame, const QColor &paint, const Look &look) {
    p.setBrush(shade(look.trim, 0.85));
    p.drawRect(frame.adjusted(-frame.width() * 0.08, -frame.width() * 0.08, frame.width() * 0.08, 0));
    QLinearGradient light(frame.left(), 0, frame.right(), 0);
    light.setColorAt(0, shade(paint, 0.8));
    light.setColorAt(1, shade(paint, 1.15));
    p.setBrush(light);
    p.drawRect(frame);
    // Planks with their grain, panels, and rows of iron studs.
    for (double x = frame.left(); x < frame.right() - 1; x += frame.width() / 6) {
        p.setBrush(withAlpha(shade(paint, rng.range(0.6, 0.8)), 0.8));
        p.drawRect(QRectF(x, frame.top(), frame.width() * 0.012, frame.height()));
        for (int k = 0; k < 6; ++k) {
            p.setBrush(withAlpha(shade(paint, rng.range(0.7, 1.3)), 0.35));
            p.drawRect(QRectF(x + rng.range(0.01, 0.15) * frame.width(), frame.top() + rng.range(0, 0.9) * frame.height(), frame.width() * 0.006,
                              frame.height() * rng.range(0.05, 0.3)));
        }
    }
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 2; ++col) {
            const QRectF sunk(frame.left() + frame.width() * (0.1 + 0.45 * col), frame.top() + frame.height() * (0.06 + 0.31 * row),
                              frame.width() * 0.35, frame.height() * 0.25);
            p.setBrush(withAlpha(shade(paint, 0.55), 0.45));
            p.drawRect(sunk);
            p.setBrush(withAlpha(shade(paint, 1.4), 0.5));
            p.drawRect(QRectF(sunk.left(), sunk.bottom() - sunk.height() * 0.06, sunk.width(), sunk.height() * 0.06));
            p.setBrush(c(35, 32, 30));
            for (int k = 0; k < 4; ++k)
                p.drawEllipse(QPointF(sunk.left() + sunk.width() * (0.12 + 0.25 * k), sunk.center().y()), frame.width() * 0.018, frame.width() * 0.018);
        }
    p.setBrush(c(40, 35, 30));
    p.drawEllipse(QPointF(frame.right() - frame.width() * 0.12, frame.center().y()), frame.width() * 0.03, frame.width() * 0.03);
}

// The patio with the pots: one whitewashed wall seen square on, a stair climbing across it to a
// door at the top, blue pots of flowers on every step and hung all over the wall, a window behind
// an iron grille, a tiled wall fountain under the stair, and a floor of pebbles laid in patterns.
void paintPotPatio(Scene &s, const Look &look) {
    paintSky(s, look.sky);
    const double wallTop = 0.1 * s.h, wallFoot = 0.78 * s.h;
    // The floor: pebbles set on edge, dark and light ones laid in rings round a rosette.
    const double vpX = s.w * 0.5, vpY = s.h * 0.5, f = s.h;
    const QColor mortar(200, 186, 156);
    eachPixel(s.image, static_cast<int>(wallFoot), s.image.height(), [&](int x, int y, QRgb &px) {
        double r = 0, g = 0, b = 0;
        for (int k = 0; k < 4; ++k) {
            const double sy = y + 0.25 + 0.5 * (k / 2), sx = x + 0.25 + 0.5 * (k % 2);
            const double z = f / (sy - vpY), wx = (sx - vpX) * z / f;
            const double cell = 0.032;
            const double ci = std::floor(wx / cell), cj = std::floor(z / cell);
            QColor col = shade(mortar, 0.9 + 0.15 * s.noise.fbm(wx * 30.0, z * 30.0, 2));
            bool found = false;
            for (int di = -1; di <= 1 && !found; ++di)
                for (int dj = -1; dj <= 1 && !found; ++dj) {
                    Rng pebble = cellRng(ci + di, cj + dj);
                    const double px0 = (ci + di + 0.5 + 0.3 * (pebble.next() - 0.5)) * cell, pz0 = (cj + dj + 0.5 + 0.3 * (pebble.next() - 0.5)) * cell;
                    const double a = pebble.next() * 3.1416, len = cell * (0.5 + 0.25 * pebble.next()), wid = cell * 0.36;
                    const double du = (wx - px0) * std::cos(a) + (z - pz0) * std::sin(a), dv = -(wx - px0) * std::sin(a) + (z - pz0) * std::cos(a);
                    const double e = (du * du) / (len * len) + (dv * dv) / (wid * wid);
                    if (e >= 1) continue;
                    // The design: rings round a rosette in the middle, petals in the second ring,
                    // a dark border along the wall.
                    const double rx = px0, rz = pz0 - 2.45, radius = std::hypot(rx, rz);
                    const double petal = std::cos(8 * std::atan2(rz, rx));
                    bool dark = static_cast<int>(radius / 0.18) % 2 == 0;
                    if (radius > 0.36 && radius < 0.72) dark = petal > 0.3 - (radius - 0.36);
                    if (radius < 0.09) dark = false;
                    if (pz0 > 3.45) dark = true;
                    if (std::fabs(rx) > 1.45 && std::fabs(rx) < 1.6) dark = true;
                    const QColor stone = dark ? QColor(55, 52, 50) : QColor(232, 225, 210);
                    col = shade(jitter(stone, pebble, 0.1), (0.8 + 0.35 * pebble.next()) * (1.15 - 0.35 * e));
                    found = true;
                }
            r += col.red();
            g += col.green();
            b += col.blue();
        }
        const double z = f / (y + 0.5 - vpY);
        const double light = 0.25 * (0.8 + 0.2 * smooth(4.0, 2.0, z));
        px = rgbOf(r * light, g * light, b * light);
    });

    QPainter p(&s.image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setPen(Qt::NoPen);
    Rng rng = s.rng.fork();
    const QRectF wall(0, wallTop, s.w, wallFoot - wallTop);
    QImage whitewash = plaster(QSize(static_cast<int>(s.w / 2), static_cast<int>(wall.height() / 2)), look.wall, s.seed + 21, 0.05);
    {
        // Where the whitewash has flaked off, the old brick shows, a shadowed lip round each patch;
        // elsewhere it lies thicker or thinner, greyer in the damp near the ground.
        const double scale = 0.5 / s.u;
        eachPixel(whitewash, 0, whitewash.height(), [&](int x, int y, QRgb &px) {
            const double wx = x / scale, wy = y / scale;
            const double flake = s.noise.fbm(wx / 70.0 + 40.0, wy / 70.0, 4) + 0.25 * s.noise.fbm(wx / 12.0, wy / 12.0, 2);
            const double damp = smooth(0.6, 1.0, (wy + wallTop / s.u) / (wallFoot / s.u));
            // The brush's strokes run across the wall.
            const double strokes = 0.05 * s.noise.fbm(wx / 260.0, wy / 9.0, 3) + 0.03 * s.noise.fbm(wx / 30.0, wy / 30.0, 2);
            double k = 1 - 0.06 * s.noise.fbm(wx / 200.0, wy / 200.0, 3) - strokes - 0.14 * damp * (0.6 + 0.4 * s.noise.fbm(wx / 40.0, 3.0, 2));
            if (flake > 0.36) {
                const double row = std::floor(wy / 38.0), brickX = (wx + (static_cast<long>(row) % 2) * 40.0) / 80.0;
                const bool joint = wy - row * 38.0 < 6 || brickX - std::floor(brickX) < 0.07;
                Rng brick = cellRng(row, std::floor(brickX), 7919L, 104729L);
                const QColor under = joint ? QColor(190, 180, 160) : shade(QColor(175, 110, 80), 0.8 + 0.35 * brick.next());
                px = rgbOf(under.red() * k, under.green() * k, under.blue() * k);
                return;
            }
            if (flake > 0.32) k *= 0.82;
            px = rgbOf(qRed(px) * k, qGreen(px) * k, qBlue(px) * k);
        });
    }
    p.drawImage(wall, whitewash);
    // A socle painted blue along the foot of the wall, scuffed and faded.
    p.setBrush(look.tileA);
    p.drawRect(QRectF(0, wallFoot - 0.05 * s.h, s.w, 0.05 * s.h));
    for (int k = 0; k < 120; ++k) {
        p.setBrush(withAlpha(rng.chance(0.5) ? shade(look.tileA, 0.7) : shade(look.tileA, 1.3), rng.range(0.2, 0.5)));
        p.drawEllipse(QPointF(rng.range(0, s.w), wallFoot - rng.range(0.0, 0.05) * s.h), rng.range(4, 30) * s.u, rng.range(2, 10) * s.u);
    }
    p.setBrush(shade(look.tileA, 0.7));
    p.drawRect(QRectF(0, wallFoot - 0.052 * s.h, s.w, 0.004 * s.h));

    // The stair: thirteen steps from the left foot of the wall up to a landing on the right.
    const int steps = 13;
    const QPointF foot(0.03 * s.w, wallFoot), head(0.62 * s.w, 0.34 * s.h);
    const double run = (head.x() - foot.x()) / steps, rise = (foot.y() - head.y()) / steps, thick = 0.07 * s.h;
    QPainterPath stair;
    stair.moveTo(foot);
    for (int k = 0; k < steps; ++k) {
        stair.lineTo(foot.x() + k * run, foot.y() - (k + 1) * rise);
        stair.lineTo(foot.x() + (k + 1) * run, foot.y() - (k + 1) * rise);
    }
    stair.lineTo(0.985 * s.w, head.y());
    stair.lineTo(0.985 * s.w, head.y() + thick);
    stair.lineTo(head.x() + thick * 0.5, head.y() + thick);
    stair.lineTo(foot.x() + run * 2.2, foot.y());
    stair.closeSubpath();
    // The stair's shadow on the wall, then the stair, lit from the upper right.
    p.setBrush(QColor(60, 70, 110, 60));
    p.drawPath(stair.translated(-0.012 * s.w, 0.016 * s.h));
    p.setBrush(shade(look.wall, 0.93));
    p.drawPath(stair);
    p.setBrush(shade(look.wall, 0.8));
    QPolygonF under;
    under << QPointF(head.x() + thick * 0.5, head.y() + thick) << QPointF(0.985 * s.w, head.y() + thick)
          << QPointF(0.985 * s.w, head.y() + thick * 1.15) << QPointF(head.x() + thick * 0.45, head.y() + thick * 1.15)
          << QPointF(foot.x() + run * 2.4, foot.y()) << QPointF(foot.x() + run * 2.2, foot.y());
    p.drawPolygon(under);
    for (int k = 0; k < steps; ++k) {
        // Each riser faced with a row of painted tiles, each tread edged with red clay.
        const QRectF riser(foot.x() + k * run, foot.y() - (k + 1) * rise + rise * 0.18, run, rise * 0.82);
        const int tiles = 4;
        for (int t = 0; t < tiles; ++t) {
            const QRectF tile(riser.left() + t * run / tiles, riser.top(), run / tiles, riser.height());
            p.setBrush(jitter(look.tileB, rng, 0.04));
            p.drawRect(tile);
            p.setBrush(jitter((k + t) % 2 ? look.tileA : look.tileC, rng, 0.06));
            p.drawEllipse(tile.center(), tile.width() * 0.32, tile.height() * 0.32);
            p.setBrush(look.tileB);
            p.drawEllipse(tile.center(), tile.width() * 0.12, tile.height() * 0.12);
        }
        p.setBrush(jitter(c(170, 80, 50), rng, 0.06));
        p.drawRect(QRectF(riser.left() - run * 0.03, riser.top() - rise * 0.18, run * 1.06, rise * 0.18));
    }
    p.setBrush(c(170, 80, 50));
    p.drawRect(QRectF(head.x(), head.y() - rise * 0.18, 0.985 * s.w - head.x(), rise * 0.18));

    // The door on the landing, and a green door under it.
    plankDoor(p, rng, QRectF(0.74 * s.w, 0.17 * s.h, 0.11 * s.w, head.y() - rise * 0.18 - 0.17 * s.h), c(40, 90, 160), look);
    plankDoor(p, rng, QRectF(0.77 * s.w, 0.53 * s.h, 0.12 * s.w, wallFoot - 0.53 * s.h), c(50, 110, 80), look);

    // The window behind its grille, a box of geraniums on the sill.
    const QRectF window(0.1 * s.w, 0.15 * s.h, 0.18 * s.w, 0.2 * s.h);
    p.setBrush(shade(look.trim, 0.85));
    p.drawRect(window.adjusted(-0.012 * s.w, -0.012 * s.w, 0.012 * s.w, 0.012 * s.w));
    QLinearGradient glass(0, window.top(), 0, window.bottom());
    glass.setColorAt(0, c(60, 70, 90));
    glass.setColorAt(1, c(30, 35, 50));
    p.setBrush(glass);
    p.drawRect(window);
    // A lace curtain half drawn across, and the room dim behind it.
    p.setBrush(withAlpha(c(240, 235, 225), 0.55));
    const QRectF lace(window.left(), window.top(), window.width() * 0.62, window.height());
    p.drawRect(lace);
    p.setBrush(withAlpha(c(255, 252, 245), 0.7));
    for (double y = lace.top() + lace.width() * 0.05; y < lace.bottom(); y += lace.width() * 0.09)
        for (double x = lace.left() + lace.width() * 0.05; x < lace.right(); x += lace.width() * 0.09)
            p.drawEllipse(QPointF(x + (static_cast<int>((y - lace.top()) / (lace.width() * 0.09)) % 2) * lace.width() * 0.045, y), lace.width() * 0.025,
                          lace.width() * 0.025);
    p.setBrush(withAlpha(c(200, 190, 175), 0.5));
    for (double x = lace.left(); x < lace.right(); x += lace.width() / 7) p.drawRect(QRectF(x, lace.top(), lace.width() * 0.03, lace.height()));
    p.setBrush(withAlpha(c(200, 170, 120), 0.35));
    p.drawRect(QRectF(window.left() + window.width() * 0.65, window.top() + window.height() * 0.45, window.width() * 0.3, window.height() * 0.35));
    p.setPen(QPen(c(30, 28, 28), 5 * s.u, Qt::SolidLine, Qt::RoundCap));
    for (int bar = 1; bar < 8; ++bar) p.drawLine(QPointF(window.left() + window.width() * bar / 8, window.top()), QPointF(window.left() + window.width() * bar / 8, window.bottom()));
    for (int bar = 1; bar < 4; ++bar) p.drawLine(QPointF(window.left(), window.top() + window.height() * bar / 4), QPointF(window.right(), window.top() + window.height() * bar / 4));
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 4; ++k)
        p.drawEllipse(QPointF(window.left() + window.width() * (0.125 + 0.25 * k), window.top() + window.height() * 0.06), window.width() * 0.1, window.width() * 0.1);
    p.setPen(Qt::NoPen);
    p.setBrush(c(180, 90, 55));
    p.drawRect(QRectF(window.left() - 0.01 * s.w, window.bottom(), window.width() + 0.02 * s.w, 0.025 * s.h));
    for (int k = 0; k < 6; ++k)
        patioPot(p, rng, QPointF(window.left() + window.width() * (0.08 + 0.17 * k), window.bottom() + 0.01 * s.h), 0.03 * s.h, look, false);

    // The fountain under the stair: a panel of tiles, a spout and a scalloped basin.
    const QRectF panel(0.42 * s.w, 0.6 * s.h, 0.16 * s.w, wallFoot - 0.6 * s.h);
    const double tile = panel.width() / 8;
    for (int row = 0; row * tile < panel.height() - 0.5; ++row)
        for (int col = 0; col < 8; ++col) {
            const QRectF t(panel.left() + col * tile, panel.top() + row * tile, tile, tile);
            p.setBrush(jitter(look.tileB, rng, 0.04));
            p.drawRect(t);
            p.setBrush(jitter((row + col) % 2 ? look.tileA : look.tileC, rng, 0.06));
            p.drawPolygon(eightPointStar(t.center(), tile * 0.45, tile * 0.2));
        }
    p.setBrush(shade(look.trim, 0.8));
    p.drawRect(QRectF(panel.left() - tile * 0.3, panel.top() - tile * 0.3, panel.width() + tile * 0.6, tile * 0.3));
    const QPointF spout(panel.center().x(), panel.top() + panel.height() * 0.3);
    p.setBrush(c(150, 120, 60));
    p.drawEllipse(spout, tile * 0.6, tile * 0.6);
    p.setBrush(c(60, 45, 25));
    p.drawEllipse(spout + QPointF(0, tile * 0.15), tile * 0.2, tile * 0.16);
    const QRectF basin(panel.left() - tile * 0.6, wallFoot - tile * 2.6, panel.width() + tile * 1.2, tile * 3.2);
    p.setBrush(shade(look.water, 1.1));
    p.drawEllipse(QRectF(basin.left(), basin.top(), basin.width(), tile * 1.2));
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 6; ++k) {
        p.setPen(QPen(withAlpha(c(235, 245, 255), rng.range(0.5, 0.85)), rng.range(6, 11) * s.u, Qt::SolidLine, Qt::RoundCap));
        QPainterPath fall;
        fall.moveTo(spout + QPointF(rng.range(-0.1, 0.1) * tile, tile * 0.2));
        fall.quadTo(spout + QPointF(rng.range(-0.2, 0.2) * tile, tile * 1.5), QPointF(spout.x() + rng.range(-0.3, 0.3) * tile, basin.top() + tile * 0.6));
        p.drawPath(fall);
    }
    p.setPen(Qt::NoPen);
    // A half-round stone basin, fluted, under its rim.
    QPainterPath bowl;
    bowl.moveTo(basin.left(), basin.top() + tile * 0.6);
    bowl.cubicTo(QPointF(basin.left() + tile * 0.3, basin.bottom()), QPointF(basin.right() - tile * 0.3, basin.bottom()),
                 QPointF(basin.right(), basin.top() + tile * 0.6));
    bowl.closeSubpath();
    QLinearGradient stoneLight(basin.left(), 0, basin.right(), 0);
    stoneLight.setColorAt(0, shade(look.trim, 0.7));
    stoneLight.setColorAt(0.7, shade(look.trim, 1.1));
    stoneLight.setColorAt(1, shade(look.trim, 0.85));
    p.setBrush(stoneLight);
    p.drawPath(bowl);
    p.save();
    p.setClipPath(bowl);
    p.setPen(QPen(shade(look.trim, 0.6), tile * 0.06));
    for (int k = 1; k < 12; ++k) {
        const double x = basin.left() + basin.width() * k / 12;
        p.drawLine(QPointF(x, basin.top() + tile * 0.8), QPointF(basin.center().x() + (x - basin.center().x()) * 0.55, basin.bottom()));
    }
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(shade(look.trim, 1.15));
    p.drawRect(QRectF(basin.left() - tile * 0.1, basin.top() + tile * 0.5, basin.width() + tile * 0.2, tile * 0.2));

    // A bougainvillea climbs from the floor in the right-hand corner and spreads under the eaves.
    {
        Look vine = look;
        vine.blossom = c(205, 40, 140);
        p.setPen(QPen(c(95, 70, 50), 9 * s.u, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath stem;
        stem.moveTo(0.985 * s.w, wallFoot);
        stem.cubicTo(0.96 * s.w, 0.6 * s.h, 0.995 * s.w, 0.3 * s.h, 0.93 * s.w, 0.16 * s.h);
        stem.cubicTo(0.85 * s.w, 0.12 * s.h, 0.75 * s.w, 0.15 * s.h, 0.6 * s.w, 0.13 * s.h);
        p.drawPath(stem);
        p.setPen(Qt::NoPen);
        QPainterPath canopy;
        canopy.moveTo(0.95 * s.w, 0.3 * s.h);
        canopy.cubicTo(0.97 * s.w, 0.18 * s.h, 0.85 * s.w, 0.12 * s.h, 0.55 * s.w, 0.125 * s.h);
        vineOver(p, rng, canopy, 0.03 * s.h, vine, 520);
    }
    // Pots: one on every step at its back, and hung on the wall wherever it is bare.
    const std::vector<QRectF> taken{QRectF(0.7 * s.w, 0.12 * s.h, 0.19 * s.w, 0.22 * s.h),
                                    QRectF(0.755 * s.w, 0.51 * s.h, 0.15 * s.w, 0.27 * s.h),
                                    window.adjusted(-0.02 * s.w, -0.02 * s.w, 0.02 * s.w, 0.05 * s.h),
                                    panel.adjusted(-tile, -tile, tile, tile),
                                    QRectF(0, wallFoot - 0.08 * s.h, s.w, 0.08 * s.h),
                                    QRectF(0.55 * s.w, wallTop, 0.45 * s.w, 0.06 * s.h),
                                    QRectF(0.92 * s.w, wallTop, 0.08 * s.w, 0.25 * s.h)};
    auto isTaken = [&](const QRectF &area) {
        return stair.intersects(area) || std::any_of(taken.begin(), taken.end(), [&](const QRectF &r) { return r.intersects(area); });
    };
    const double potSize = 0.032 * s.h;
    // Row by row, then once more between the rows for the gaps the first pass left.
    std::vector<QRectF> hung;
    for (const double offset : {0.0, 0.036}) {
        for (double y = wallTop + (0.06 + offset) * s.h; y < wallFoot - 0.05 * s.h; y += 0.072 * s.h)
            for (double x = 0.035 * s.w + rng.range(0, 0.03) * s.w; x < 0.97 * s.w; x += rng.range(0.055, 0.075) * s.w) {
                const QPointF at(x, y + rng.range(-0.012, 0.012) * s.h);
                const QRectF area(at.x() - potSize, at.y() - potSize * 1.6, potSize * 2, potSize * 2.2);
                // Pots may crowd each other a little.
                const QRectF core = area.adjusted(potSize * 0.3, potSize * 0.35, -potSize * 0.3, -potSize * 0.35);
                if (isTaken(area) || std::any_of(hung.begin(), hung.end(), [&](const QRectF &r) { return r.intersects(core); })) continue;
                hung.push_back(core);
                // The nail it hangs from.
                p.setBrush(c(50, 45, 40));
                p.drawEllipse(at - QPointF(0, potSize * 0.75), potSize * 0.08, potSize * 0.08);
                patioPot(p, rng, at, potSize, look, true);
            }
    }
    for (int k = 0; k < steps; ++k)
        patioPot(p, rng, QPointF(foot.x() + (k + 0.45) * run, foot.y() - (k + 1) * rise - rise * 0.18 - potSize * 0.45), potSize * 0.95, look, false);
    for (double x = head.x() + run; x < 0.72 * s.w; x += run)
        patioPot(p, rng, QPointF(x, head.y() - rise * 0.18 - potSize * 0.45), potSize * 0.95, look, false);

    // The iron railing up the stair and along the landing.
    const double railH = 0.075 * s.h;
    p.setPen(QPen(c(30, 28, 28), 4 * s.u, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k <= steps; ++k) {
        const double x = foot.x() + (k + 0.85) * run;
        const double tread = foot.y() - std::min(k + 1, steps) * rise - rise * 0.18;
        if (k < steps) p.drawLine(QPointF(x, tread), QPointF(x, tread - railH));
    }
    for (double x = head.x() + run * 0.85; x < 0.985 * s.w; x += run * 0.5) p.drawLine(QPointF(x, head.y() - rise * 0.18), QPointF(x, head.y() - rise * 0.18 - railH));
    p.setPen(QPen(c(30, 28, 28), 8 * s.u, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(foot.x() + 0.85 * run, foot.y() - rise * 1.18 - railH), QPointF(head.x() + run * 0.85, head.y() - rise * 0.18 - railH));
    p.drawLine(QPointF(head.x() + run * 0.85, head.y() - rise * 0.18 - railH), QPointF(0.985 * s.w, head.y() - rise * 0.18 - railH));
    p.setPen(Qt::NoPen);

    // The roof's edge along the top of the wall: curved clay tiles over a band of shade.
    p.setBrush(shade(look.wall, 0.65));
    p.drawRect(QRectF(0, wallTop, s.w, 0.012 * s.h));
    const double roofTile = 0.03 * s.h;
    for (double x = 0; x < s.w; x += roofTile * 0.9) {
        // Clay tiles fired redder or browner, some greened with lichen.
        QColor clay = jitter(mix(c(185, 90, 55), c(150, 100, 70), rng.next()), rng, 0.1);
        if (rng.chance(0.2)) clay = mix(clay, c(120, 130, 80), rng.range(0.2, 0.5));
        QLinearGradient g(x, 0, x + roofTile, 0);
        g.setColorAt(0, shade(clay, 0.65));
        g.setColorAt(0.55, shade(clay, 1.2));
        g.setColorAt(1, shade(clay, 0.7));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(x, wallTop - roofTile * 1.3, roofTile, roofTile * 1.6), roofTile * 0.4, roofTile * 0.4);
    }
    // Big pots of flowers on the floor in the corners.
    for (const QPointF at : {QPointF(0.1 * s.w, 0.93 * s.h), QPointF(0.9 * s.w, 0.9 * s.h), QPointF(0.66 * s.w, 0.84 * s.h)})
        patioPot(p, rng, at, 0.06 * s.h * (at.y() / s.h), look, false, false);
    p.end();

    // The upper left of the wall lies in the shadow of the house across the patio.
    eachPixel(s.image, static_cast<int>(wallTop - 0.05 * s.h), static_cast<int>(wallFoot), [&](int x, int y, QRgb &px) {
        const double edge = lerp(0.5, 0.16, x / s.w) * s.h + 0.012 * s.h * s.noise.fbm(x / (80 * s.u), 1.0, 2);
        const double inShade = smooth(edge + 0.006 * s.h, edge - 0.006 * s.h, y) * (y > wallTop - roofTile * 1.3 ? 1.0 : 0.0);
        if (inShade <= 0) return;
        const double k = 1 - 0.3 * inShade;
        px = rgbOf(qRed(px) * k * (1 - 0.06 * inShade), qGreen(px) * k, qBlue(px) * k * (1 + 0.1 * inShade));
    });
}

// The loggia: standing in the shaded walk along one side of the court, looking down its length.
// Arches open on the right onto the sunlit court, its fountain, palms and far arcade; the sun
// throws their shapes across the floor and the tiled wall on the left; beams above; pots and
// hanging lamps along the walk.
namespace loggia {
constexpr double left = -1.0, right = 1.1, roof = 2.6, nearZ = 0.6, endZ = 11.0;
constexpr double firstColumn = 1.0, bay = 1.3, column = 0.11, spring = 1.65;
// Whether a point of the arcade's plane (depth z, height y) lies in one of its openings.
bool inOpening(double z, double y) {
    if (z < firstColumn || y < 0) return false;
    const double local = z - firstColumn - bay * (std::floor((z - firstColumn) / bay) + 0.5);
    const double half = bay / 2 - column;
    if (std::fabs(local) > half) return false;
    return y < spring || local * local + (y - spring) * (y - spring) < half * half;
}
// Where the sun's ray back from a point of the walk comes through the arcade: its depth and height.
QPointF throughArcade(double x, double y, double z) {
    const double t = (right - x) / 0.55;
    return {z - 0.3 * t, y + 0.72 * t};
}
} // namespace loggia

void paintLoggia(Scene &s, Look look) {
    using namespace loggia;
    paintSky(s, look.sky);
    Space sp{s.w, s.h, s.w * 0.4, s.h * 0.5, s.h * 0.92};
    const double pxPerUnit = 500 * s.u;
    Rng rng = s.rng.fork();
    auto planeX = [&](double x, double top, double z0, double z1, bool nearOnLeft) {
        const QSizeF flat((z1 - z0) * pxPerUnit, top * pxPerUnit);
        return std::make_pair(flat, sideWall(sp, flat, x, top, z0, z1, nearOnLeft));
    };

    // The far side of the court, in full sun.
    {
        QPainter p(&s.image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const auto [flat, toFar] = planeX(6.5, 4.2, 1.5, 16.0, false);
        p.setTransform(toFar);
        const QImage texture = plaster(QSize(static_cast<int>(flat.width() / 2), static_cast<int>(flat.height() / 2)), look.wall, s.seed + 31, 0.04);
        facade(p, rng, flat, 9, look, texture, true);
        // The court's end wall, square on.
        const QSizeF end((6.5 - right) * pxPerUnit, 4.2 * pxPerUnit);
        p.setTransform(facingWall(sp, end, right, 6.5, 4.2, 16.0));
        facade(p, rng, end, 4, look, texture.copy(0, 0, static_cast<int>(end.width() / 2), texture.height()), true);
    }
    // Floors: the walk's terracotta in shade, the court's in the sun beyond the arcade.
    eachPixel(s.image, static_cast<int>(sp.vpY) + 1, s.image.height(), [&](int x, int y, QRgb &px) {
        double r = 0, g = 0, b = 0;
        const double z0 = sp.f / (y + 0.5 - sp.vpY), wx0 = (x + 0.5 - sp.vpX) * z0 / sp.f;
        // Beyond the end of the walk its end wall stands; the court runs on to its own end wall.
        if (wx0 < left - 0.05 || (z0 > endZ + 0.2 && wx0 < right) || z0 > 16.2) return;
        for (int k = 0; k < 4; ++k) {
            const double sx = x + 0.25 + 0.5 * (k % 2), sy = y + 0.25 + 0.5 * (k / 2);
            const double z = sp.f / (sy - sp.vpY), wx = (sx - sp.vpX) * z / sp.f;
            QColor col = floorColor(look, s.noise, wx, z, 0.3);
            if (wx > right && wx < right + 0.2) col = shade(look.trim, 0.9); // the arcade's step
            const double light = wx > right ? 1.05 : 0.6;
            r += col.red() * light;
            g += col.green() * light;
            b += col.blue() * light;
        }
        const double f = 0.25 * (1 + 0.06 * s.noise.fbm(wx0 * 2, z0 * 2, 4)) * (1 - 0.2 * smooth(4, 12, z0));
        px = rgbOf(r * f, g * f, b * f);
    });
    QPainter p(&s.image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setPen(Qt::NoPen);
    // In the court: palms in tubs along the far side, the fountain in the middle, nearest last.
    for (double z = 15.0; z > 1.5; z -= rng.range(1.6, 2.2)) plantPot(p, rng, sp.project(5.8, 0, z), 0.6 * sp.scaleAt(z), look, rng.chance(0.6) ? 1 : 0);
    Space court = sp;
    court.eye = sp.eye - 3.6;
    fountain(p, rng, court, 6.5, look);
    // The arcade: its inner face in shade, openings cut through.
    {
        const auto [flat, toArcade] = planeX(right, roof, nearZ, endZ, false);
        p.setTransform(toArcade);
        const double W = flat.width(), H = flat.height();
        auto flatX = [&](double z) { return W - (z - nearZ) * pxPerUnit; };
        auto flatY = [&](double y) { return H - y * pxPerUnit; };
        QPainterPath openings;
        for (double z0 = firstColumn; z0 < endZ; z0 += bay) {
            const double half = bay / 2 - column, mid = z0 + bay / 2;
            QPainterPath arch;
            arch.moveTo(flatX(mid - half), flatY(0));
            arch.lineTo(flatX(mid - half), flatY(spring));
            arch.arcTo(QRectF(flatX(mid + half), flatY(spring + half), 2 * half * pxPerUnit, 2 * half * pxPerUnit), 0, 180);
            arch.lineTo(flatX(mid + half), flatY(0));
            arch.closeSubpath();
            openings.addPath(arch);
        }
        clipOut(p, flat, openings);
        p.drawImage(QRectF(0, 0, W, H), plaster(QSize(static_cast<int>(W / 2), static_cast<int>(H / 2)), shade(look.wall, 0.62), s.seed + 32, 0.05));
        p.setBrush(shade(look.tileA, 0.7));
        p.drawRect(QRectF(0, flatY(roof - 0.08), W, 0.1 * pxPerUnit));
        for (double z0 = firstColumn; z0 < endZ; z0 += bay) {
            const double half = bay / 2 - column, mid = z0 + bay / 2;
            // Voussoirs in ochre and cream round each arch, and the pillar's capital.
            for (int k = 0; k < 13; ++k) {
                const QRectF inner(flatX(mid + half), flatY(spring + half), 2 * half * pxPerUnit, 2 * half * pxPerUnit);
                const QRectF outer = inner.adjusted(-0.14 * pxPerUnit, -0.14 * pxPerUnit, 0.14 * pxPerUnit, 0.14 * pxPerUnit);
                p.setBrush(shade(k % 2 ? look.ring1 : look.ring2, 0.65));
                p.drawPath(ringStone(outer, inner, 180.0 * k / 13, 180.0 * (k + 1) / 13));
            }
            p.setBrush(shade(look.trim, 0.7));
            p.drawRect(QRectF(flatX(z0 + column * 1.6), flatY(spring + 0.06), column * 3.2 * pxPerUnit, 0.1 * pxPerUnit));
        }
        p.setClipping(false);
        // Bougainvillea spills over the arches from the court side.
        Look vine = look;
        vine.leaves = c(60, 120, 45);
        for (double z0 = firstColumn; z0 < endZ; z0 += bay) {
            if (rng.chance(0.25)) continue;
            const double half = bay / 2 - column, mid = z0 + bay / 2;
            QPainterPath along;
            along.moveTo(flatX(mid + half * 1.05), flatY(spring + 0.1));
            along.quadTo(flatX(mid), flatY(spring + half * 1.5), flatX(mid - half * rng.range(0.2, 1.0)), flatY(spring + half * 0.6));
            vineOver(p, rng, along, 0.065 * pxPerUnit, vine, 240);
        }
        p.resetTransform();
    }
    // The wall on the left: a dado of painted tiles, doors, plates hung above, a lamp between.
    {
        const auto [flat, toWall] = planeX(left, roof, nearZ, endZ, true);
        p.setTransform(toWall);
        const double W = flat.width(), H = flat.height();
        p.drawImage(QRectF(0, 0, W, H), plaster(QSize(static_cast<int>(W / 2), static_cast<int>(H / 2)), shade(look.wall, 0.6), s.seed + 33, 0.05));
        const double dado = 1.0 * pxPerUnit, tile = 0.14 * pxPerUnit;
        for (double y = H - dado; y < H - 0.5; y += tile)
            for (double x = 0; x < W; x += tile) {
                const QRectF t(x, y, tile, tile);
                const bool border = y < H - dado + tile * 0.5;
                p.setBrush(shade(border ? look.tileC : look.tileB, 0.6));
                p.drawRect(t);
                p.setBrush(shade(static_cast<int>(x / tile + y / tile) % 2 ? look.tileA : look.floorA, 0.6));
                p.drawPolygon(eightPointStar(t.center(), tile * 0.44, tile * 0.2));
            }
        // A stencilled frieze under the beams: a running vine of leaves and red flowers.
        p.setBrush(shade(look.ring2, 0.55));
        p.drawRect(QRectF(0, 0.1 * pxPerUnit, W, 0.05 * pxPerUnit));
        p.drawRect(QRectF(0, 0.42 * pxPerUnit, W, 0.05 * pxPerUnit));
        for (double x = 0; x < W; x += 0.3 * pxPerUnit) {
            const double y = 0.3 * pxPerUnit;
            p.setBrush(shade(look.leaves, 0.7));
            p.drawEllipse(QPointF(x, y - 0.05 * pxPerUnit), 0.07 * pxPerUnit, 0.035 * pxPerUnit);
            p.drawEllipse(QPointF(x + 0.15 * pxPerUnit, y + 0.05 * pxPerUnit), 0.07 * pxPerUnit, 0.035 * pxPerUnit);
            p.setBrush(shade(c(190, 60, 50), 0.65));
            p.drawEllipse(QPointF(x + 0.075 * pxPerUnit, y), 0.04 * pxPerUnit, 0.04 * pxPerUnit);
        }
        // Nearest, a picture made of painted tiles: a vase of flowers in a blue border.
        {
            const QRectF panel(0.35 * pxPerUnit, H - 2.05 * pxPerUnit, 1.0 * pxPerUnit, 0.9 * pxPerUnit);
            p.setBrush(shade(look.tileA, 0.6));
            p.drawRect(panel);
            const QRectF field = panel.adjusted(0.07 * pxPerUnit, 0.07 * pxPerUnit, -0.07 * pxPerUnit, -0.07 * pxPerUnit);
            p.setBrush(shade(look.tileB, 0.62));
            p.drawRect(field);
            QPainterPath vase;
            const QPointF foot(field.center().x(), field.bottom() - 0.05 * pxPerUnit);
            vase.moveTo(foot + QPointF(-0.08 * pxPerUnit, 0));
            vase.cubicTo(foot + QPointF(-0.22 * pxPerUnit, -0.2 * pxPerUnit), foot + QPointF(-0.05 * pxPerUnit, -0.3 * pxPerUnit), foot + QPointF(-0.06 * pxPerUnit, -0.36 * pxPerUnit));
            vase.lineTo(foot + QPointF(0.06 * pxPerUnit, -0.36 * pxPerUnit));
            vase.cubicTo(foot + QPointF(0.05 * pxPerUnit, -0.3 * pxPerUnit), foot + QPointF(0.22 * pxPerUnit, -0.2 * pxPerUnit), foot + QPointF(0.08 * pxPerUnit, 0));
            vase.closeSubpath();
            p.setBrush(shade(look.tileA, 0.55));
            p.drawPath(vase);
            for (int k = 0; k < 14; ++k) {
                const double a = rng.range(-2.8, -0.35), r = rng.range(0.12, 0.32) * pxPerUnit;
                const QPointF bloom = foot + QPointF(0, -0.38 * pxPerUnit) + QPointF(std::cos(a) * r, std::sin(a) * r * 0.9);
                p.setPen(QPen(shade(look.leaves, 0.6), 0.012 * pxPerUnit));
                p.drawLine(foot + QPointF(0, -0.36 * pxPerUnit), bloom);
                p.setPen(Qt::NoPen);
                p.setBrush(shade(k % 3 ? look.tileA : look.tileC, 0.6));
                p.drawEllipse(bloom, 0.045 * pxPerUnit, 0.045 * pxPerUnit);
            }
            p.setBrush(shade(look.grout, 0.6));
            for (double gx = field.left(); gx < field.right(); gx += field.width() / 6) p.drawRect(QRectF(gx, field.top(), 0.006 * pxPerUnit, field.height()));
            for (double gy = field.top(); gy < field.bottom(); gy += field.height() / 5) p.drawRect(QRectF(field.left(), gy, field.width(), 0.006 * pxPerUnit));
        }
        for (double z = 2.2; z < endZ - 0.8; z += 2.6) {
            const double x = (z - nearZ) * pxPerUnit;
            const QRectF door(x, H - 2.0 * pxPerUnit, 0.8 * pxPerUnit, 2.0 * pxPerUnit);
            Look dim = look;
            dim.trim = shade(look.trim, 0.6);
            static const QColor paints[] = {QColor(60, 110, 150), QColor(70, 120, 80), QColor(140, 80, 50)};
            plankDoor(p, rng, door, shade(paints[static_cast<int>(z) % 3], 0.75), dim);
            // Plates over the doorway's sides, a lamp in the bay after it.
            for (int k = 0; k < 5; ++k) {
                const QPointF plate(x + (1.15 + 0.3 * k) * pxPerUnit, H - (1.45 + 0.28 * (k % 2)) * pxPerUnit);
                const double r = 0.12 * pxPerUnit;
                p.setBrush(shade(look.tileB, 0.62));
                p.drawEllipse(plate, r, r);
                p.setBrush(shade(k % 2 ? look.tileA : look.tileC, 0.62));
                p.drawEllipse(plate, r * 0.75, r * 0.75);
                p.setBrush(shade(look.tileB, 0.62));
                p.drawEllipse(plate, r * 0.5, r * 0.5);
                flowersAt(p, rng, plate, r * 0.35, 3, {shade(look.tileA, 0.6), shade(c(200, 60, 50), 0.6)}, r * 0.1);
            }
        }
        p.resetTransform();
    }
    // The end of the walk: a doorway onto a bright garden.
    {
        const QSizeF flat((right - left) * pxPerUnit, roof * pxPerUnit);
        p.setTransform(facingWall(sp, flat, left, right, roof, endZ));
        p.drawImage(QRectF(QPointF(0, 0), flat), plaster(QSize(static_cast<int>(flat.width() / 2), static_cast<int>(flat.height() / 2)), shade(look.wall, 0.55), s.seed + 34, 0.05));
        const QRectF door(flat.width() * 0.3, flat.height() * 0.3, flat.width() * 0.4, flat.height() * 0.7);
        QLinearGradient garden(0, door.top(), 0, door.bottom());
        garden.setColorAt(0, c(190, 220, 245));
        garden.setColorAt(0.45, c(120, 170, 90));
        garden.setColorAt(1, c(200, 170, 120));
        p.setBrush(garden);
        p.drawRoundedRect(door, door.width() * 0.5, door.width() * 0.5);
        for (int k = 0; k < 30; ++k) {
            p.setBrush(jitter(c(70, 130, 60), rng, 0.15));
            p.drawEllipse(QPointF(door.left() + rng.next() * door.width(), door.top() + door.height() * rng.range(0.35, 0.6)), door.width() * 0.08, door.width() * 0.06);
        }
        p.resetTransform();
    }
    p.end();

    // The ceiling: beams across the walk on boards, warmer towards the court; and the sun's
    // patches through the arches on the floor and the wall.
    const QColor wood(150, 104, 68);
    eachPixel(s.image, 0, s.image.height(), [&](int x, int y, QRgb &px) {
        const double sx = x + 0.5, sy = y + 0.5;
        if (sy < sp.vpY) {
            const double z = sp.f * (roof - 1) / (sp.vpY - sy), wx = (sx - sp.vpX) * z / sp.f;
            if (wx < left || wx > right || z < nearZ || z > endZ) {
                if (wx >= left || z > endZ) return;
            } else {
                const double beam = std::floor(z / 0.5), along = z / 0.5 - beam;
                Rng timber(static_cast<std::uint64_t>(static_cast<long>(beam) * 7919L + 17));
                QColor col = shade(wood, 0.85 + 0.3 * timber.next());
                double k;
                if (along < 0.24) {
                    // A beam, its underside painted with a band of lozenges near the wall.
                    k = 0.8 + 0.25 * (along / 0.24) + 0.12 * s.noise.fbm(wx * 1.5, z * 90.0, 2);
                    const double fromWall = wx - left;
                    if (fromWall < 0.5 && fromWall > 0.1) {
                        const double u = fromWall / 0.1 - std::floor(fromWall / 0.1), v = along / 0.24;
                        if (std::fabs(u - 0.5) + std::fabs(v - 0.5) < 0.4) col = std::floor(fromWall / 0.1) == 2 ? look.ring2 : look.tileA;
                    }
                } else {
                    // Boards laid across the beams, each its own tone, with a dark joint.
                    const double board = std::floor(wx / 0.16);
                    Rng plank = cellRng(board, beam, 104729L, 7919L);
                    k = 1.0 + 0.4 * (plank.next() - 0.5) + 0.15 * s.noise.fbm(wx * 40.0, z * 3.0, 2);
                    if (wx / 0.16 - board < 0.06) k *= 0.6;
                    col = mix(col, c(150, 110, 75), 0.4);
                }
                k *= (0.6 + 0.45 * smooth(left, right, wx)) * (1 - 0.25 * smooth(3, 10, z));
                px = rgbOf(col.red() * k, col.green() * k, col.blue() * k);
                return;
            }
        }
        // The floor of the walk, or failing that the wall on the left, whichever this pixel sees.
        double wx = 0, wy = 0, wz = 0;
        bool onFloor = false;
        if (sy > sp.vpY) {
            wz = sp.f / (sy - sp.vpY);
            wx = (sx - sp.vpX) * wz / sp.f;
            onFloor = wx >= left && wx <= right && wz >= nearZ && wz <= endZ;
            if (!onFloor && wx >= left) return;
        }
        if (!onFloor) {
            wx = left + 1e-6;
            wz = wx * sp.f / (sx - sp.vpX);
            wy = 1 + (sp.vpY - sy) * wz / sp.f;
            if (wz < nearZ || wz > endZ || wy > roof || wy < 0) return;
        }
        const QPointF through = throughArcade(wx, wy, wz);
        const double soft = 0.02 * s.noise.fbm(wx * 8.0, wz * 8.0, 2);
        if (!inOpening(through.x() + soft, through.y())) return;
        const double k = 1.85;
        px = rgbOf(qRed(px) * k * 1.08, qGreen(px) * k, qBlue(px) * k * 0.85);
    });

    // Along the walk: pots by the wall and lamps hung from the beams.
    QPainter near(&s.image);
    near.setRenderHint(QPainter::Antialiasing);
    for (double z = endZ - 0.6; z > 1.7; z -= rng.range(0.9, 1.4)) plantPot(near, rng, sp.project(left + 0.3, 0, z), 0.5 * sp.scaleAt(z), look, rng.below(3));
    for (double z = 9.1; z > 1.2; z -= 2.6) {
        const QPointF hook = sp.project(0.4, roof, z), lamp = sp.project(0.4, 2.05, z);
        near.setPen(QPen(c(40, 30, 25), std::max(1.0, 0.012 * sp.scaleAt(z))));
        near.drawLine(hook, lamp);
        near.setPen(Qt::NoPen);
        const double size = 0.12 * sp.scaleAt(z);
        near.setBrush(c(70, 55, 35));
        near.drawRect(QRectF(lamp.x() - size * 0.5, lamp.y() - size * 0.1, size, size * 0.15));
        near.setBrush(c(250, 215, 140));
        near.drawRoundedRect(QRectF(lamp.x() - size * 0.4, lamp.y(), size * 0.8, size * 1.1), size * 0.2, size * 0.2);
        near.setBrush(c(70, 55, 35));
        for (int k = 0; k < 3; ++k) near.drawRect(QRectF(lamp.x() - size * 0.4 + k * size * 0.37, lamp.y(), size * 0.06, size * 1.1));
        near.drawRect(QRectF(lamp.x() - size * 0.45, lamp.y() + size * 1.1, size * 0.9, size * 0.15));
    }
}

} // namespace

void paintCourtyard(Scene &s, int n) {
    Look look;
    switch (n) {
    case 1: // White walls and blue tiles.
        look.sky.stops = {{0, c(60, 130, 210)}, {1, c(170, 210, 240)}};
        look.wall = c(240, 235, 222); look.trim = c(225, 215, 195); look.archInside = c(70, 75, 95);
        look.ring1 = c(240, 235, 222); look.ring2 = c(40, 90, 160);
        look.tileA = c(30, 90, 170); look.tileB = c(240, 240, 230); look.tileC = c(240, 180, 40);
        look.floorA = c(40, 100, 170); look.floorB = c(240, 238, 228); look.floorC = c(60, 150, 120); look.grout = c(200, 195, 185);
        look.leaves = c(60, 120, 55); look.blossom = c(230, 70, 140); look.pot = c(190, 100, 60); look.water = c(70, 150, 190);
        look.window = c(255, 210, 120);
        look.floorPattern = 0;
        // A court of orange trees round a long pool, seen from under the near arcade.
        look.poolHalf = 0.42;
        look.poolNear = 1.3;
        look.poolFar = 6.6;
        look.framed = true;
        look.vines = false;
        break;
    case 2: // Ochre walls, terracotta floor, bougainvillea.
        look.sky.stops = {{0, c(40, 110, 200)}, {1, c(190, 220, 245)}};
        look.wall = c(225, 170, 100); look.trim = c(235, 210, 170); look.archInside = c(90, 60, 50);
        look.ring1 = c(235, 210, 170); look.ring2 = c(200, 120, 70);
        look.tileA = c(40, 110, 160); look.tileB = c(245, 240, 225); look.tileC = c(220, 90, 50);
        look.floorA = c(190, 95, 60); look.floorB = c(40, 100, 170); look.floorC = c(245, 240, 230); look.grout = c(150, 120, 100);
        look.leaves = c(70, 130, 50); look.blossom = c(225, 50, 150); look.pot = c(180, 90, 55); look.water = c(60, 160, 180);
        look.window = c(255, 210, 130);
        look.floorPattern = 1;
        break;
    case 3: // A cloister at dusk: golden stone, a garden round the fountain, lit windows.
        look.sky.stops = {{0, c(40, 50, 110)}, {0.7, c(200, 120, 120)}, {1, c(250, 190, 130)}};
        look.sky.sun = {0.3, 0.5};
        look.sky.sunColor = c(255, 200, 140);
        look.wall = c(200, 170, 120); look.trim = c(215, 190, 145); look.archInside = c(60, 45, 40);
        look.ring1 = c(215, 190, 145); look.ring2 = c(170, 130, 90);
        look.tileA = c(120, 60, 50); look.tileB = c(220, 200, 160); look.tileC = c(60, 90, 70);
        look.floorA = c(235, 228, 215); look.floorB = c(70, 60, 60); look.floorC = c(150, 80, 60); look.grout = c(120, 110, 100);
        look.leaves = c(55, 100, 50); look.blossom = c(230, 60, 70); look.pot = c(170, 100, 70); look.water = c(90, 110, 160);
        look.window = c(255, 190, 100);
        look.floorPattern = 3;
        look.arches = 6;
        look.lanterns = true;
        // From the left-hand walk, the fountain further back.
        look.eye = -1.2;
        look.eyeX = 0.42;
        look.fountainDepth = 0.58;
        break;
    case 4: // A patio whose walls are hung with pots of geraniums.
        look.sky.stops = {{0, c(50, 120, 210)}, {1, c(180, 215, 245)}};
        look.wall = c(245, 242, 235); look.trim = c(235, 225, 205); look.archInside = c(60, 70, 90);
        look.ring1 = c(245, 242, 235); look.ring2 = c(190, 60, 50);
        look.tileA = c(30, 80, 170); look.tileB = c(245, 240, 230); look.tileC = c(230, 170, 40);
        look.floorA = c(200, 190, 170); look.floorB = c(120, 110, 100); look.floorC = c(60, 110, 160); look.grout = c(170, 160, 150);
        look.leaves = c(50, 120, 45); look.blossom = c(235, 40, 70); look.pot = c(40, 90, 180); look.water = c(70, 150, 190);
        look.window = c(255, 210, 120);
        break;
    default: // Night, lanterns strung across and stars above.
        look.sky.stops = {{0, c(10, 15, 45)}, {1, c(40, 50, 100)}};
        look.sky.clouds = 0.2;
        look.sky.cloudLight = c(80, 80, 120);
        look.sky.cloudShadow = c(30, 30, 60);
        look.sky.sunGlow = 0.1;
        look.wall = c(120, 110, 140); look.trim = c(140, 130, 150); look.archInside = c(40, 30, 45);
        look.ring1 = c(140, 130, 150); look.ring2 = c(90, 60, 110);
        look.tileA = c(40, 90, 140); look.tileB = c(150, 140, 160); look.tileC = c(200, 150, 60);
        look.floorA = c(70, 90, 130); look.floorB = c(140, 130, 150); look.floorC = c(160, 110, 60); look.grout = c(60, 60, 80);
        look.leaves = c(40, 80, 60); look.blossom = c(200, 90, 160); look.pot = c(120, 70, 60); look.water = c(60, 80, 140);
        look.window = c(255, 190, 90);
        look.floorPattern = 2;
        look.lanterns = true;
        look.night = true;
        // Through a great gateway in the back wall, a town on a hill under the moon; a star-shaped
        // pool in the court mirrors it.
        look.gate = true;
        look.starPool = true;
        look.poolHalf = 0.8;
        look.poolNear = 3.0;
        look.poolFar = 4.6;
        look.arches = 3;
        look.eye = 0.35;
        look.eyeX = 0.52;
        break;
    }
    if (look.sky.stops.size() < 3 && !look.night) {
        look.sky.clouds = 0.45;
        look.sky.sun = {0.25, 0.05};
        look.sky.sunGlow = 0.3;
    }
    look.sky.horizon = 0.4;
    look.sky.cloudBottom = 0.3;
    if (n == 2) {
        look.sky.horizon = 0.5;
        paintLoggia(s, look);
        finish(s.image, s.seed, 6, 0.2, 0.22);
        return;
    }
    if (n == 4) {
        look.sky.horizon = 0.12;
        look.sky.cloudBottom = 0.1;
        paintPotPatio(s, look);
        finish(s.image, s.seed, 6, 0.2, 0.26);
        return;
    }
    paintSky(s, look.sky);
    if (look.night) paintStars(s, look.gate ? 1600 : 900, look.gate ? 0.55 : 0.35, 1.0);

    Space sp{s.w, s.h, s.w * look.eyeX, s.h * 0.45, s.h};
    sp.eye = look.eye;
    if (s.w < s.h * 1.2) sp.vpY = s.h * 0.5; // the square picture looks a little more down
    sp.sideX = (s.w * 0.28) * sp.backZ / sp.f;
    const double backFloorY = sp.project(0, 0, sp.backZ).y();
    // The back wall's top a little below the top of the picture, so some sky shows.
    sp.wallH = 1.0 + (sp.vpY - s.h * 0.12) / sp.scaleAt(sp.backZ);

    // Walls: the back one square on, the sides in perspective, each a flat drawing mapped into place.
    const double wallW = 2 * sp.sideX, depth = sp.backZ - sp.nearZ;
    const double pxPerUnit = 700 * s.u;
    const QSizeF flatBack(wallW * pxPerUnit, sp.wallH * pxPerUnit);
    const QTransform toBack = facingWall(sp, flatBack, -sp.sideX, sp.sideX, sp.wallH, sp.backZ);
    const Gate gateShape(flatBack, look.arches);
    const QPainterPath gate = look.gate ? gateShape.opening() : QPainterPath();
    const QRectF gateView = toBack.map(gate).boundingRect();
    if (look.gate) paintMoon(s, gateView.topLeft() + QPointF(gateView.width() * 0.68, gateView.height() * 0.3), gateView.width() * 0.08, c(250, 240, 215), 0.45);

    look.gardenHalfWidth = sp.sideX;
    look.gardenCrossZ = sp.nearZ + (sp.backZ - sp.nearZ) * look.fountainDepth;
    look.gardenBackZ = sp.backZ;
    // Where the strings of lanterns cross the court at night: the depth at the left wall and at the right.
    const std::vector<std::pair<double, double>> lanternStrings{
        {sp.nearZ + 4.9, sp.nearZ + 4.9}, {sp.nearZ + 1.5, sp.nearZ + 3.6}, {sp.nearZ + 3.6, sp.nearZ + 1.5}};
    // Floor, sampled four times a pixel so the far tiles do not shimmer.
    const double tile = 0.24;
    const double shadowWidth = 1.6;
    eachPixel(s.image, static_cast<int>(backFloorY), s.image.height(), [&](int x, int y, QRgb &px) {
        double r = 0, g = 0, b = 0;
        for (int k = 0; k < 4; ++k) {
            const double sx = x + 0.25 + 0.5 * (k % 2), sy = y + 0.25 + 0.5 * (k / 2);
            const double z = sp.f / (sy - sp.vpY);
            const double wx = (sx - sp.vpX) * z / sp.f + sp.eye;
            QColor col = floorColor(look, s.noise, wx, z, tile);
            r += col.red();
            g += col.green();
            b += col.blue();
        }
        const double z = sp.f / (y - sp.vpY);
        const double wx = (x - sp.vpX) * z / sp.f + sp.eye;
        double f = 0.25 * (1 + 0.06 * s.noise.fbm(wx * 2, z * 2, 4));
        // The left wall's shadow falls across the near floor.
        const double edge = -sp.sideX + shadowWidth * (1 + 0.15 * (z - 1)) + 0.1 * s.noise.fbm(z, 2.0, 2);
        if (wx < edge && !look.night) f *= 0.62;
        f *= 1 - 0.25 * smooth(3, 8, z);
        if (look.gate) {
            // The lantern strings' warm light on the floor beneath them.
            double warm = 0;
            for (const auto &[leftZ, rightZ] : lanternStrings) {
                const double along = lerp(leftZ, rightZ, (wx + sp.sideX) / (2 * sp.sideX));
                warm += std::exp(-(z - along) * (z - along) * 2.5);
            }
            warm *= 0.7 + 0.3 * s.noise.fbm(wx * 1.5 + 3.0, z * 1.5, 3);
            px = rgbOf(r * f * (1 + 0.55 * warm), g * f * (1 + 0.35 * warm), b * f * (1 + 0.05 * warm));
            return;
        }
        px = rgbOf(r * f, g * f, b * f);
    });

    const QImage backTexture = plaster(QSize(static_cast<int>(wallW * pxPerUnit / 2), static_cast<int>(sp.wallH * pxPerUnit / 2)), look.wall, s.seed + 11, 0.04);
    const QImage sideTexture = plaster(QSize(static_cast<int>(depth * pxPerUnit / 2), static_cast<int>(sp.wallH * pxPerUnit / 2)), look.wall, s.seed + 12, 0.04);
    {
        QPainter p(&s.image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        Rng rng = s.rng.fork();
        if (look.gate) {
            p.setClipPath(toBack.map(gate));
            nightTown(p, rng, gateView, look);
            p.setClipping(false);
        }
        p.setTransform(toBack);
        facade(p, rng, flatBack, look.arches, look, backTexture, true, gate);
        if (look.gate) gateFrame(p, rng, gateShape, look);
        const QSizeF flatSide(depth * pxPerUnit, sp.wallH * pxPerUnit);
        for (int side = -1; side <= 1; side += 2) {
            p.setTransform(sideWall(sp, flatSide, side * sp.sideX, sp.wallH, sp.nearZ, sp.backZ, side < 0));
            facade(p, rng, flatSide, look.arches + 1, look, sideTexture, side > 0);
            if (side < 0 && !look.night) {
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(20, 30, 70, 90));
                p.drawRect(QRectF(QPointF(0, 0), flatSide));
            }
        }
        p.resetTransform();
        if (!look.night) {
            // The left wall's shadow on the back wall.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(20, 30, 70, 80));
            QPolygonF shadowQuad({sp.project(-sp.sideX, sp.wallH, sp.backZ), sp.project(-sp.sideX + shadowWidth * 1.9, sp.wallH, sp.backZ),
                                  sp.project(-sp.sideX + shadowWidth * 2.1, 0, sp.backZ), sp.project(-sp.sideX, 0, sp.backZ)});
            p.drawPolygon(shadowQuad);
        }
        // Plants along the walls, far ones first.
        struct Plant {
            double x, z;
            int kind;
        };
        std::vector<Plant> plants;
        for (double z = sp.backZ - 0.4; z > 1.2; z -= rng.range(0.7, 1.1)) {
            plants.push_back({-sp.sideX + 0.35, z, rng.below(3)});
            plants.push_back({sp.sideX - 0.35, z, rng.below(3)});
        }
        for (double x = -sp.sideX + 0.8; x < sp.sideX - 0.5; x += rng.range(0.9, 1.3))
            if (!look.gate || std::fabs(x) > sp.sideX / look.arches * 1.1) plants.push_back({x, sp.backZ - 0.35, rng.below(3)});
        const int jets = 3, bubbling = 4;
        if (look.poolHalf > 0 && !look.starPool) {
            // Orange trees in rows along both sides of the pool, and the jets between them.
            for (double z = look.poolFar - 0.3; z > 1.9; z -= 0.9) {
                plants.push_back({-look.poolHalf - 0.8, z, 0});
                plants.push_back({look.poolHalf + 0.8, z, 0});
            }
            for (double z = look.poolFar - 0.25; z > look.poolNear; z -= 0.42) plants.push_back({0, z, jets});
        }
        if (look.starPool) plants.push_back({0, (look.poolNear + look.poolFar) / 2, bubbling});
        std::sort(plants.begin(), plants.end(), [](const Plant &a, const Plant &b) { return a.z > b.z; });
        if (look.poolHalf > 0) {
            p.end();
            poolReflection(s, sp, look);
            p.begin(&s.image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
        }
        bool fountainDrawn = look.poolHalf > 0;
        const double fountainZ = sp.nearZ + (sp.backZ - sp.nearZ) * look.fountainDepth;
        for (const Plant &plant : plants) {
            if (!fountainDrawn && plant.z < fountainZ) {
                fountain(p, rng, sp, fountainZ, look);
                fountainDrawn = true;
            }
            if (plant.kind == jets) jetPair(p, rng, sp, plant.z, look);
            else if (plant.kind == bubbling) bubbler(p, rng, sp, plant.z, look);
            else plantPot(p, rng, sp.project(plant.x, 0, plant.z), (look.poolHalf > 0 ? 0.42 : 0.55) * sp.scaleAt(plant.z), look, plant.kind);
        }
        if (!fountainDrawn) fountain(p, rng, sp, fountainZ, look);
    }
    if (look.gate) {
        // Strings of coloured glass lanterns criss-cross the court.
        const std::vector<QColor> glass{c(255, 170, 80), c(235, 80, 70), c(110, 200, 120), c(255, 210, 110), c(120, 150, 255)};
        for (const auto &[leftZ, rightZ] : lanternStrings) lanterns(s, sp, leftZ, rightZ, glass);
    } else {
        if (look.lanterns) lanterns(s, sp, sp.nearZ + 2.2, sp.nearZ + 2.2, {c(255, 170, 80)});
        if (look.night) lanterns(s, sp, sp.nearZ + 4.5, sp.nearZ + 4.5, {c(255, 120, 90)});
    }
    if (look.framed) archFrame(s, look);
    // Sun and shade bounce coloured light off the walls.
    finish(s.image, s.seed, 6, 0.2, n == 4 ? 0.26 : n == 3 ? 0.3 : n == 2 ? 0.0 : 0.22);
}

const Series thisSeries{"courtyard", 5, paintCourtyard};

} // namespace paint
