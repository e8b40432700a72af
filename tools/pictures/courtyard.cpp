// Courtyard: a walled patio seen from one end, with arcades, tiled floors, plants and a fountain.

#include "series.h"

#include <algorithm>
#include <memory>

namespace paint {

namespace {

QColor c(int r, int g, int b, int a = 255) { return QColor(r, g, b, a); }

struct Look {
    Sky sky;
    QColor wall, trim, shadowTint, archInside, ring1, ring2, tileA, tileB, tileC, floorA, floorB, floorC, grout;
    QColor leaves, blossom, pot, water, window;
    int floorPattern = 0;   // 0 stars, 1 terracotta, 2 marble checker, 3 mosaic rings, 4 a garden
    // For the garden: half the court's width, the depth of the crossing of its paths, where the
    // fountain stands, and of the back wall.
    double gardenHalfWidth = 3.0, gardenCrossZ = 4.0, gardenBackZ = 7.7;
    int arches = 5;
    bool vines = true, lanterns = false, potsOnWalls = false, night = false;
    // Where the painter stands: sideways from the middle (courtyard units) and where the eye's
    // vanishing point falls across the picture; how far back the fountain stands (0 near, 1 at
    // the back wall).
    double eye = 0, eyeX = 0.5, fountainDepth = 0.45;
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
// walk behind.
void facade(QPainter &p, Rng &rng, QSizeF size, int arches, const Look &look, const QImage &texture, bool lit) {
    const double W = size.width(), H = size.height();
    p.setPen(Qt::NoPen);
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
        const QRectF door(left + (right - left) * 0.3, H - storey * 0.5, (right - left) * 0.4, storey * 0.38);
        p.setBrush(rng.chance(0.5) ? look.window : shade(look.archInside, 0.5));
        p.drawRoundedRect(door, door.width() * 0.5, door.width() * 0.5);
        // Voussoirs: the ring of the arch in two colours.
        const int stones = 15;
        for (int k = 0; k < stones; ++k) {
            const double a0 = 180.0 - 180.0 * k / stones, a1 = 180.0 - 180.0 * (k + 1) / stones;
            QPainterPath seg;
            const QRectF outer(left - radius * 0.18, spring - radius * 1.1 - radius * 0.2, right - left + radius * 0.36, radius * 2.2 + radius * 0.4);
            const QRectF inner(left, spring - radius * 1.1, right - left, radius * 2.2);
            seg.arcMoveTo(outer, a0);
            seg.arcTo(outer, a0, a1 - a0);
            seg.arcTo(inner, a1, a0 - a1);
            seg.closeSubpath();
            p.setBrush(k % 2 ? look.ring1 : look.ring2);
            p.drawPath(seg);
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
    if (look.potsOnWalls) {
        // Rows of blue pots hung all over the wall, each with red and pink geraniums.
        for (double y = H * 0.42; y < H - storey - H * 0.08; y += H * 0.07)
            for (double x = bay * 0.2 + rng.range(0, bay * 0.1); x < W; x += bay * 0.28) wallPot(p, rng, QPointF(x, y), bay * 0.07, look);
        for (int i = 0; i <= arches; ++i)
            for (double y = H - storey * 0.55; y < H - storey * 0.1; y += storey * 0.12) wallPot(p, rng, QPointF(i * bay, y), bay * 0.06, look);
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

void lanterns(Scene &s, const Space &sp, double z, const QColor &light) {
    QImage layer = transparentLayer(s.image.size());
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    QPainter direct(&s.image);
    direct.setRenderHint(QPainter::Antialiasing);
    const QPointF a = sp.project(-sp.sideX, sp.wallH * 0.62, z), b = sp.project(sp.sideX, sp.wallH * 0.62, z);
    QPainterPath string;
    string.moveTo(a);
    string.quadTo((a + b) / 2 + QPointF(0, (b.x() - a.x()) * 0.12), b);
    direct.setPen(QPen(c(40, 30, 30), 2.5 * s.u));
    direct.setBrush(Qt::NoBrush);
    direct.drawPath(string);
    Rng rng = s.rng.fork();
    const double size = 0.09 * sp.scaleAt(z);
    for (int i = 1; i < 12; ++i) {
        const QPointF q = string.pointAtPercent(i / 12.0) + QPointF(0, size * 0.6);
        const QColor tone = jitter(light, rng, 0.1);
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

QColor floorColor(const Look &look, const Noise &noise, double wx, double wz, double tile) {
    const double u = wx / tile, v = wz / tile;
    const double iu = std::floor(u), iv = std::floor(v);
    const double fu = u - iu, fv = v - iv;
    Rng cell(static_cast<std::uint64_t>(static_cast<long>(iu) * 73856093L ^ static_cast<long>(iv) * 19349663L));
    const double tone = 1 + (cell.next() - 0.5) * 0.16;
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
    case 4: { // A cloister garth: a marble walk along the walls, gravel paths crossing at the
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
            Rng stone(static_cast<std::uint64_t>(static_cast<long>(std::floor(wx / 0.018)) * 83492791L ^
                                                 static_cast<long>(std::floor(wz / 0.018)) * 2971215073L));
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
        Rng flower(static_cast<std::uint64_t>(static_cast<long>(fx) * 83492791L ^ static_cast<long>(fz) * 2971215073L));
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
    case 2: { // Marble checker with veins.
        const bool odd = (static_cast<long>(iu) + static_cast<long>(iv)) % 2 != 0;
        col = odd ? look.floorA : look.floorB;
        const double vein = std::fabs(noise.fbm(wx * 3.0, wz * 3.0, 4));
        if (vein < 0.04) col = mix(col, odd ? look.floorB : look.floorA, 0.35);
        break;
    }
    default: { // Mosaic rings around the middle of the court.
        const double r = std::hypot(wx * 1.0, (wz - 4.0) * 1.0);
        const int ring = static_cast<int>(r / (tile * 0.45));
        // Small square tesserae, each its own shade.
        Rng tessera(static_cast<std::uint64_t>(static_cast<long>(std::floor(wx / 0.05)) * 83492791L ^ static_cast<long>(std::floor(wz / 0.05)) * 2971215073L));
        const double t2 = 1 + (tessera.next() - 0.5) * 0.2;
        col = ring % 3 == 0 ? look.floorA : (ring % 3 == 1 ? look.floorB : look.floorC);
        const double a = std::atan2(wz - 4.0, wx);
        if (ring % 3 == 1 && static_cast<int>(std::floor(a * ring * 1.3)) % 2) col = look.floorC;
        col = shade(col, t2);
        if (std::min({std::fabs(std::fmod(wx / 0.05, 1.0)), std::fabs(std::fmod(wz / 0.05, 1.0))}) < 0.08) col = shade(look.grout, 1.0);
        break;
    }
    }
    const double grout = std::min({fu, 1 - fu, fv, 1 - fv});
    if (grout < 0.04 && look.floorPattern != 3) col = look.grout;
    return shade(col, tone);
}

// The four corners of a flat drawing, in the order quadToQuad wants them.
QPolygonF corners(QSizeF size) {
    return QPolygonF({QPointF(0, 0), QPointF(size.width(), 0), QPointF(size.width(), size.height()), QPointF(0, size.height())});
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
        look.arches = 4;
        // Seen from beside the right-hand arcade, the fountain off to the left.
        look.eye = 1.4;
        look.eyeX = 0.6;
        look.fountainDepth = 0.35;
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
        look.floorPattern = 4;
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
        look.floorPattern = 3;
        look.arches = 4;
        look.potsOnWalls = true;
        look.fountainDepth = 0.3;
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
        look.floorPattern = 0;
        look.lanterns = true;
        look.night = true;
        look.eye = 0.8;
        look.eyeX = 0.55;
        look.fountainDepth = 0.52;
        break;
    }
    if (look.sky.stops.size() < 3 && !look.night) {
        look.sky.clouds = 0.45;
        look.sky.sun = {0.25, 0.05};
        look.sky.sunGlow = 0.3;
    }
    look.sky.horizon = 0.4;
    look.sky.cloudBottom = 0.3;
    paintSky(s, look.sky);
    if (look.night) paintStars(s, 900, 0.35, 1.0);

    Space sp{s.w, s.h, s.w * look.eyeX, s.h * 0.45, s.h};
    sp.eye = look.eye;
    if (s.w < s.h * 1.2) sp.vpY = s.h * 0.5; // the square picture looks a little more down
    sp.sideX = (s.w * 0.28) * sp.backZ / sp.f;
    const double backFloorY = sp.project(0, 0, sp.backZ).y();
    // The back wall's top a little below the top of the picture, so some sky shows.
    sp.wallH = 1.0 + (sp.vpY - s.h * 0.12) / sp.scaleAt(sp.backZ);

    look.gardenHalfWidth = sp.sideX;
    look.gardenCrossZ = sp.nearZ + (sp.backZ - sp.nearZ) * look.fountainDepth;
    look.gardenBackZ = sp.backZ;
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
        px = rgbOf(r * f, g * f, b * f);
    });

    // Walls: the back one square on, the sides in perspective, each a flat drawing mapped into place.
    const double wallW = 2 * sp.sideX, depth = sp.backZ - sp.nearZ;
    const double pxPerUnit = 700 * s.u;
    const QImage backTexture = plaster(QSize(static_cast<int>(wallW * pxPerUnit / 2), static_cast<int>(sp.wallH * pxPerUnit / 2)), look.wall, s.seed + 11, 0.04);
    const QImage sideTexture = plaster(QSize(static_cast<int>(depth * pxPerUnit / 2), static_cast<int>(sp.wallH * pxPerUnit / 2)), look.wall, s.seed + 12, 0.04);
    {
        QPainter p(&s.image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        Rng rng = s.rng.fork();
        const QSizeF flatBack(wallW * pxPerUnit, sp.wallH * pxPerUnit);
        QTransform toBack;
        QTransform::quadToQuad(corners(flatBack),
                               QPolygonF({sp.project(-sp.sideX, sp.wallH, sp.backZ), sp.project(sp.sideX, sp.wallH, sp.backZ),
                                          sp.project(sp.sideX, 0, sp.backZ), sp.project(-sp.sideX, 0, sp.backZ)}),
                               toBack);
        p.setTransform(toBack);
        facade(p, rng, flatBack, look.arches, look, backTexture, true);
        const QSizeF flatSide(depth * pxPerUnit, sp.wallH * pxPerUnit);
        for (int side = -1; side <= 1; side += 2) {
            const double x = side * sp.sideX;
            QTransform toSide;
            // Seen from inside: the left wall runs from near to far, the right one from far to near.
            const QPolygonF quad = side < 0 ? QPolygonF({sp.project(x, sp.wallH, sp.nearZ), sp.project(x, sp.wallH, sp.backZ),
                                                         sp.project(x, 0, sp.backZ), sp.project(x, 0, sp.nearZ)})
                                            : QPolygonF({sp.project(x, sp.wallH, sp.backZ), sp.project(x, sp.wallH, sp.nearZ),
                                                         sp.project(x, 0, sp.nearZ), sp.project(x, 0, sp.backZ)});
            QTransform::quadToQuad(corners(flatSide), quad, toSide);
            p.setTransform(toSide);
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
        for (double x = -sp.sideX + 0.8; x < sp.sideX - 0.5; x += rng.range(0.9, 1.3)) plants.push_back({x, sp.backZ - 0.35, rng.below(3)});
        std::sort(plants.begin(), plants.end(), [](const Plant &a, const Plant &b) { return a.z > b.z; });
        bool fountainDrawn = false;
        const double fountainZ = sp.nearZ + (sp.backZ - sp.nearZ) * look.fountainDepth;
        for (const Plant &plant : plants) {
            if (!fountainDrawn && plant.z < fountainZ) {
                fountain(p, rng, sp, fountainZ, look);
                fountainDrawn = true;
            }
            plantPot(p, rng, sp.project(plant.x, 0, plant.z), 0.55 * sp.scaleAt(plant.z), look, plant.kind);
        }
        if (!fountainDrawn) fountain(p, rng, sp, fountainZ, look);
    }
    if (look.lanterns) lanterns(s, sp, sp.nearZ + 2.2, c(255, 170, 80));
    if (look.night) lanterns(s, sp, sp.nearZ + 4.5, c(255, 120, 90));
    // Sun and shade bounce coloured light off the walls.
    finish(s.image, s.seed, 6, 0.2, n == 4 ? 0.26 : n == 3 ? 0.3 : 0.0);
}

} // namespace paint
