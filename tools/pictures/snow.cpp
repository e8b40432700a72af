// Snow Garden: a garden under fresh snow, stone lanterns glowing, a bridge over the frozen pond; the
// last of the four is seen from the teahouse's veranda.

#include "series.h"

#include <algorithm>
#include <memory>

namespace paint {

namespace {

// Paints four winter garden pictures straight into the scene's image, working from the back
// forwards. paintSnow picks a picture by number: sky, then ridges, whose returned crest lines tell
// the forests and the snow cover where the ground begins, then water where there is a pond. The
// nearer things are drawn by the small helpers through a pair of painters, one for the objects and
// one for what shines, and that pair is merged into the image before snow falls over it. Later
// steps cover earlier ones, so the order of calls is the depth order. The helpers that take a
// generator advance their caller's, so an added or removed draw shifts the random details that
// follow it.
QColor c(int r, int g, int b, int a = 255) { return QColor(r, g, b, a); }

// Snow on the ground: soft drifts, blue hollows, glitter, tinted by the light of the sky.
void snowGround(Scene &s, const std::vector<double> &crest, double top, const QColor &lit, const QColor &shadow) {
    // Seeded from the scene's seed instead of taken from s.rng, so the ground can change without
    // disturbing the random choices made after it. Pixels above the crest return before drawing a
    // number, so the glitter pattern does depend on the crest's shape.
    Rng rng(s.seed + 77);
    // Only rows from top downwards are visited, with top a fraction of the image height. Where a
    // crest rises above that row, the ridge stays as it was painted before. The fraction must stay
    // below 1, since it also divides the depth a few lines down.
    eachPixel(s.image, static_cast<int>(top * s.h), s.image.height(), [&](int x, int y, QRgb &px) {
        // The crest holds one height in pixels for each column, so it needs an entry for each
        // column of the image. Its fraction gives a soft edge: with a crest at 100.3, row 99 gets
        // 0, row 100 gets 0.7 and row 101 is fully covered.
        const double cover = clamp01(y + 1 - crest[static_cast<std::size_t>(x)]);
        if (cover <= 0) return;
        const double t = clamp01((y - top * s.h) / (s.h * (1 - top)));
        // Features grow with nearness: the noise is stretched three times as much at the bottom of
        // the picture as at the top of the snow, which gives the flat field its perspective.
        const double scale = lerp(0.5, 1.5, t) * s.u;
        const double drift = s.noise.fbm(x / (500 * scale), y / (110 * scale), 5);
        const double hollow = smooth(-0.05, 0.3, s.noise.fbm(x / (180 * scale) + 3, y / (50 * scale), 4));
        // Hollows pull the colour towards shadow and high drifts pull it back. A full hollow with
        // no drift gives 0.25 + 0.55 = 0.8 shadow; no hollow and a drift of 0.5 give 0.25 - 0.15 =
        // 0.1. The clamp is needed because strong drifts take the sum below zero.
        QColor col = mix(lit, shadow, clamp01(0.25 + 0.55 * hollow - 0.3 * drift));
        // Wind-carved ridges across the snow: a lit face towards the light, blue shade in their lee.
        const auto carved = [&](double yy) {
            // One minus the absolute noise peaks sharply wherever the noise crosses zero, which
            // makes narrow crests instead of round bumps. The offsets 41 and 7 move the sampling
            // away from the drift and hollow fields, so the ridges don't simply follow them.
            return 1 - std::fabs(s.noise.fbm(x / (260 * scale) + 41.0, yy / (34 * scale) + 7.0, 3));
        };
        // The slope is the height here less the height slightly lower in the picture. A difference
        // of 0.02 becomes 0.36, which mixes in 0.18 of the lit tone; beyond about 0.056 either way
        // the clamp holds it at full strength. The step grows with scale to suit the larger ridges
        // in front.
        const double face = std::clamp((carved(y) - carved(y + 3 * scale)) * 18.0, -1.0, 1.0);
        col = face > 0 ? mix(col, shade(lit, 1.06), face * 0.5) : mix(col, shade(shadow, 0.92), -face * 0.45);
        double f = 1 + 0.05 * s.noise.fbm(x / (12 * scale), y / (6 * scale), 2);
        // Ten random bits give 0 to 1023 and three of those values pass, so about 0.3 percent of
        // the covered pixels sparkle. The sparkle replaces the fine grain factor and is not
        // multiplied onto it.
        if ((rng.nextBits() & 1023) < 3) f = 1.25;
        // Blends over what the image already holds, weighted by the cover, so the crest line stays
        // smooth against the hills and trees behind. Those have to be painted first, because fully
        // covered pixels lose whatever was there.
        px = rgbOf(lerp(qRed(px), col.red() * f, cover), lerp(qGreen(px), col.green() * f, cover), lerp(qBlue(px), col.blue() * f, cover));
    });
}

// The base is the middle of the foot, and the parts are placed upwards from it as fractions of
// size. Size is not the full height: the knob of snow on top ends about 1.34 sizes above the base.
// Both painters must share one coordinate system, as the glow is drawn at the window's own
// position. Pens and brushes are left changed for the caller.
void stoneLantern(QPainter &p, QPainter &glowPainter, QPointF base, double size, const QColor &stone, const QColor &snow, const QColor &fire) {
    p.setPen(Qt::NoPen);
    auto block = [&](QRectF r) {
        QLinearGradient g(r.left(), 0, r.right(), 0);
        g.setColorAt(0, shade(stone, 1.2));
        g.setColorAt(1, shade(stone, 0.7));
        p.setBrush(g);
        p.drawRect(r);
    };
    // Plinth, post and slab overlap slightly so that no background shows between them: the post
    // runs from 0.1 to 0.6 above the base, into the plinth that ends at 0.12 and the slab that
    // starts at 0.59. The firebox then stands exactly on the slab's top at 0.68.
    block(QRectF(base.x() - size * 0.35, base.y() - size * 0.12, size * 0.7, size * 0.12));
    block(QRectF(base.x() - size * 0.1, base.y() - size * 0.6, size * 0.2, size * 0.5));
    block(QRectF(base.x() - size * 0.3, base.y() - size * 0.68, size * 0.6, size * 0.09));
    const QRectF box(base.x() - size * 0.22, base.y() - size * 0.98, size * 0.44, size * 0.3);
    block(box);
    const QRectF window(box.left() + box.width() * 0.25, box.top() + box.height() * 0.18, box.width() * 0.5, box.height() * 0.6);
    // The fire: brightest at the flame, dimmer towards the frame, seen through a wooden lattice.
    QRadialGradient flame(window.center() + QPointF(0, window.height() * 0.15), window.width() * 0.75);
    flame.setColorAt(0, shade(fire, 1.35));
    flame.setColorAt(0.5, fire);
    flame.setColorAt(1, shade(fire, 0.7));
    p.setBrush(flame);
    p.drawRect(window);
    QPainterPath tongue;
    const QPointF wick(window.center().x(), window.bottom() - window.height() * 0.15);
    // Two curves from the wick to the tip and back, bowed to opposite sides, close the flame into
    // a narrow teardrop without an extra segment.
    tongue.moveTo(wick);
    tongue.quadTo(wick + QPointF(-window.width() * 0.16, -window.height() * 0.25), wick + QPointF(0, -window.height() * 0.55));
    tongue.quadTo(wick + QPointF(window.width() * 0.16, -window.height() * 0.25), wick);
    p.setBrush(QColor(255, 250, 220));
    p.drawPath(tongue);
    p.setBrush(shade(stone, 0.45));
    // The bars come after the flame so that they cut across it. Half of a bar's thickness is
    // subtracted to centre it on its third of the window.
    for (double k : {1.0 / 3, 2.0 / 3}) p.drawRect(QRectF(window.left() + window.width() * k - size * 0.008, window.top(), size * 0.016, window.height()));
    p.drawRect(QRectF(window.left(), window.center().y() - size * 0.006, window.width(), size * 0.012));
    glowPainter.setPen(Qt::NoPen);
    glowPainter.setBrush(withAlpha(fire, 0.2));
    // The glow gets a plain rectangle slightly larger than the window, without the lattice, at a
    // low alpha. A change to the window's place carries over by itself, since both are built from
    // the same rectangle.
    glowPainter.drawRect(window.adjusted(-size * 0.02, -size * 0.02, size * 0.02, size * 0.02));
    QPainterPath roof;
    roof.moveTo(base.x() - size * 0.55, box.top() + size * 0.02);
    roof.quadTo(base.x() - size * 0.3, box.top() - size * 0.04, base.x() - size * 0.12, box.top() - size * 0.2);
    roof.lineTo(base.x() + size * 0.12, box.top() - size * 0.2);
    roof.quadTo(base.x() + size * 0.3, box.top() - size * 0.04, base.x() + size * 0.55, box.top() + size * 0.02);
    roof.closeSubpath();
    p.setBrush(shade(stone, 0.85));
    p.drawPath(roof);
    QPainterPath cap;
    // A crescent of snow whose upper edge peaks 0.1 size above the roof's flat top. Its lower edge
    // bows upwards, to about 0.065 size above the firebox in the middle, so a band of dark roof
    // stays visible below the snow.
    cap.moveTo(base.x() - size * 0.5, box.top() - size * 0.01);
    cap.quadTo(base.x() - size * 0.35, box.top() - size * 0.2, base.x(), box.top() - size * 0.3);
    cap.quadTo(base.x() + size * 0.35, box.top() - size * 0.2, base.x() + size * 0.5, box.top() - size * 0.01);
    cap.quadTo(base.x(), box.top() - size * 0.12, base.x() - size * 0.5, box.top() - size * 0.01);
    p.setBrush(snow);
    p.drawPath(cap);
    p.drawEllipse(QPointF(base.x(), box.top() - size * 0.3), size * 0.07, size * 0.06);
    // This last patch lies across the plinth's upper edge, from 0.16 to 0.09 above the base, and
    // so covers the post's joint with the plinth as well.
    p.drawEllipse(QRectF(base.x() - size * 0.36, base.y() - size * 0.16, size * 0.72, size * 0.07));
    // Weathered stone: pits, lichen and frost on the post and the firebox.
    Rng weather = cellRng(base.x(), base.y());
    for (int k = 0; k < 40; ++k) {
        const bool onBox = k % 2 == 0;
        const QRectF on = onBox ? box : QRectF(base.x() - size * 0.1, base.y() - size * 0.6, size * 0.2, size * 0.5);
        const QPointF at(on.left() + weather.next() * on.width(), on.top() + weather.next() * on.height());
        // Marks that would land on the lit window are dropped and not moved, so the firebox gets
        // at most 20 of the 40, while the post gets its full 20.
        if (onBox && window.contains(at)) continue;
        const double r = size * weather.range(0.006, 0.018);
        // On average half of the marks are dark pits, a quarter greenish lichen and a quarter
        // frost in the snow's colour, since the second chance is only taken when the first fails.
        p.setBrush(weather.chance(0.5) ? withAlpha(shade(stone, 0.6), 0.6) : withAlpha(weather.chance(0.5) ? QColor(150, 160, 110) : snow, 0.5));
        p.drawEllipse(at, r, r * 0.8);
    }
}

// The centre lies midway between the two ends of the deck, at their level, not at the top of the
// arch. The arch rises 0.22 of the span above it, and all thicknesses scale with the span.
void bridge(QPainter &p, QPointF centre, double span, const QColor &wood, const QColor &snow) {
    const double rise = span * 0.22;
    QPainterPath deck;
    deck.moveTo(centre.x() - span / 2, centre.y());
    // A quadratic curve reaches only half way to its control point, so the control is put at twice
    // the rise. With a span of 900 the control is 396 above the ends and the arch tops out at 198.
    deck.quadTo(centre.x(), centre.y() - rise * 2, centre.x() + span / 2, centre.y());
    // Without clearing the brush, drawPath would fill the area between the arch and the straight
    // line joining its ends.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(shade(wood, 0.7), span * 0.035, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(deck);
    p.setPen(QPen(snow, span * 0.015, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(deck.translated(0, -span * 0.02));
    // The rail is the deck moved straight up, so equal percentages on both paths give points
    // exactly above one another and the balusters come out vertical.
    QPainterPath rail = deck.translated(0, -span * 0.09);
    p.setPen(QPen(wood, span * 0.012));
    for (int i = 0; i <= 14; ++i) {
        const QPointF a = deck.pointAtPercent(i / 14.0), b = rail.pointAtPercent(i / 14.0);
        p.drawLine(a, b);
    }
    p.setPen(QPen(wood, span * 0.016, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(rail);
    p.setPen(QPen(snow, span * 0.01, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(rail.translated(0, -span * 0.01));
    // Posts down into the ice, each standing in a ring of snow with its shadow on the ice, and the
    // arch mirrored faintly in the ice below.
    const double foot = centre.y() + span * 0.04;
    QPainterPath mirrored;
    mirrored.moveTo(centre.x() - span / 2, foot);
    // The mirrored arch is flatter than the real one: its control lies 1.2 rises down, so it dips
    // 0.6 of the rise, about 119 for a span of 900 against an arch of 198.
    mirrored.quadTo(centre.x(), foot + rise * 1.2, centre.x() + span / 2, foot);
    p.setPen(QPen(withAlpha(shade(wood, 0.8), 0.22), span * 0.03, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(mirrored);
    for (double f : {0.0, 0.2, 0.4, 0.6, 0.8, 1.0}) {
        const QPointF a = deck.pointAtPercent(f);
        p.setPen(QPen(withAlpha(shade(wood, 0.6), 0.18), span * 0.02));
        // The post's reflection is half as long as the post. It is drawn before the post, the
        // shadow and the snow ring, which then cover its upper end.
        p.drawLine(QPointF(a.x(), foot), QPointF(a.x(), foot + (foot - a.y()) * 0.5));
        p.setPen(QPen(shade(wood, 0.6), span * 0.02));
        p.drawLine(a, QPointF(a.x(), foot));
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(QColor(60, 70, 110), 0.25));
        p.drawEllipse(QPointF(a.x() + span * 0.012, foot + span * 0.006), span * 0.03, span * 0.008);
        p.setBrush(snow);
        p.drawEllipse(QPointF(a.x(), foot - span * 0.002), span * 0.02, span * 0.007);
    }
}

// Builds a bush from 14 overlapping clumps scattered over the base, later ones covering earlier
// ones. Each clump takes its numbers from the caller's generator, so changing the count also moves
// the shrubs drawn after this one.
void shrub(QPainter &p, Rng &rng, QPointF base, double size, const QColor &leaves, const QColor &snow, const QColor &shadow) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
        const QPointF q = base + QPointF(rng.range(-0.5, 0.5) * size, -rng.range(0.1, 0.5) * size);
        const double r = size * rng.range(0.18, 0.32);
        p.setBrush(jitter(leaves, rng, 0.08));
        p.drawEllipse(q + QPointF(0, r * 0.3), r, r * 0.7);
        QRadialGradient g(q - QPointF(r * 0.2, r * 0.4), r * 1.2);
        g.setColorAt(0, snow);
        g.setColorAt(1, shadow);
        p.setBrush(g);
        // The snow sits higher than the leaves it covers. Leaves reach a full r below the clump's
        // middle and snow only 0.4 r, so a rim of green 0.6 r deep shows underneath.
        p.drawEllipse(q - QPointF(0, r * 0.15), r * 0.95, r * 0.55);
    }
}

// Draws one limb with its snow and blossoms, then calls itself for the limbs growing out of it
// until depth reaches 0. Angles are in radians with y pointing down, so a negative angle such as
// -0.25 climbs to the right. A start at depth 4 with two or three children per limb gives between
// 31 and 121 limbs, so an extra level of depth is costly.
void plumBranch(QPainter &p, Rng &rng, QPointF from, double angle, double length, double width, int depth, const QColor &bark,
                const QColor &blossom, const QColor &snow) {
    const QPointF to = from + QPointF(std::cos(angle) * length, std::sin(angle) * length);
    const QPointF bend = (from + to) / 2 + QPointF(rng.range(-0.15, 0.15) * length, rng.range(-0.15, 0.15) * length);
    QPainterPath limb;
    limb.moveTo(from);
    limb.quadTo(bend, to);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(bark, width, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(limb);
    p.setPen(QPen(snow, width * 0.45, Qt::SolidLine, Qt::RoundCap));
    // The snow stroke is thinner than the bark and moved up by 0.4 of its width, so on a level
    // limb it covers the upper side and stands out a little above it.
    p.drawPath(limb.translated(0, -width * 0.4));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5 + depth * 2; ++i) {
        const QPointF q = limb.pointAtPercent(rng.next()) + QPointF(rng.range(-1, 1) * width * 1.5, rng.range(-1, 1) * width * 1.5);
        // Blossom size follows the thickness of the limb, with a floor taken from its length. On a
        // long thin twig the width alone would leave the flowers too small to see.
        const double r = std::max(width * 0.9, length * 0.03) * rng.range(0.6, 1.2);
        const QColor col = jitter(blossom, rng, 0.1);
        for (int k = 0; k < 5; ++k) {
            // The step is a fifth of a full turn in radians, which spreads the five petals evenly.
            // The yellow heart is drawn after them, over the place where they meet.
            const double a = k * 1.2566;
            p.setBrush(col);
            p.drawEllipse(q + QPointF(std::cos(a) * r * 0.5, std::sin(a) * r * 0.5), r * 0.45, r * 0.45);
        }
        p.setBrush(c(255, 220, 120));
        p.drawEllipse(q, r * 0.2, r * 0.2);
    }
    // A depth of 0 still draws its own limb and blossoms; only the children are left out. Each
    // call passes depth - 1, so this test is what ends the recursion.
    if (depth <= 0) return;
    const int branches = 2 + rng.below(2);
    // Children start in the outer 60 percent of this limb and turn by up to 0.9 radians, about 52
    // degrees, to either side. They are drawn after this limb's blossoms and may cross over them.
    // Widths shrink by 0.6 per level, so a stem of 40 ends in twigs of about 5.
    for (int i = 0; i < branches; ++i)
        plumBranch(p, rng, limb.pointAtPercent(rng.range(0.4, 1.0)), angle + rng.range(-0.9, 0.9), length * rng.range(0.45, 0.7), width * 0.6,
                   depth - 1, bark, blossom, snow);
}

// Here y is the ground line and the canes rise from it. The height also sets the step from cane to
// cane, so it must be positive or the loop would not advance. At a height of 220 the canes stand
// 19.8 apart and are 15.4 wide, leaving gaps of 4.4. The last cane may reach slightly past x1.
void fence(QPainter &p, Rng &rng, double y, double x0, double x1, double height, const QColor &bamboo, const QColor &snow) {
    p.setPen(Qt::NoPen);
    for (double x = x0; x < x1; x += height * 0.09) {
        QLinearGradient g(x, 0, x + height * 0.07, 0);
        const QColor b = jitter(bamboo, rng, 0.06);
        g.setColorAt(0, shade(b, 1.2));
        g.setColorAt(1, shade(b, 0.7));
        p.setBrush(g);
        const double h = height * rng.range(0.95, 1.05);
        p.drawRect(QRectF(x, y - h, height * 0.07, h));
        p.setBrush(snow);
        p.drawEllipse(QRectF(x - height * 0.005, y - h - height * 0.025, height * 0.08, height * 0.045));
        p.setBrush(shade(b, 0.6));
        for (double k = 0.3; k < 1; k += 0.3) p.drawRect(QRectF(x, y - h * k, height * 0.07, height * 0.008));
    }
    // The rails come after the canes and so lie across them. Their heights use the nominal height,
    // not the varied one of a single cane, which keeps them level.
    for (double k : {0.35, 0.7}) {
        p.setBrush(shade(bamboo, 0.8));
        p.drawRect(QRectF(x0, y - height * k, x1 - x0, height * 0.035));
        p.setBrush(snow);
        p.drawRect(QRectF(x0, y - height * k - height * 0.015, x1 - x0, height * 0.018));
    }
}

void teahouse(QPainter &p, QPainter &glowPainter, QPointF base, double size, const QColor &wall, const QColor &roof, const QColor &snow,
              const QColor &light) {
    p.setPen(Qt::NoPen);
    const QRectF body(base.x() - size * 0.6, base.y() - size * 0.45, size * 1.2, size * 0.45);
    p.setBrush(wall);
    p.drawRect(body);
    // Paper screens, lit from inside.
    for (int i = 0; i < 4; ++i) {
        const QRectF screen(body.left() + size * (0.08 + i * 0.28), body.top() + size * 0.08, size * 0.24, size * 0.32);
        p.setBrush(light);
        p.drawRect(screen);
        glowPainter.setPen(Qt::NoPen);
        glowPainter.setBrush(withAlpha(light, 0.6));
        // The glow covers the whole screen while the lattice is drawn only on the other painter,
        // so the bars are absent from the light.
        glowPainter.drawRect(screen);
        p.setPen(QPen(shade(wall, 0.5), size * 0.008));
        for (int k = 1; k < 4; ++k) p.drawLine(QPointF(screen.left() + screen.width() * k / 4, screen.top()), QPointF(screen.left() + screen.width() * k / 4, screen.bottom()));
        for (int k = 1; k < 5; ++k) p.drawLine(QPointF(screen.left(), screen.top() + screen.height() * k / 5), QPointF(screen.right(), screen.top() + screen.height() * k / 5));
        // The pen has to be switched off again here, otherwise the next screen and the roof would
        // get the lattice's outline.
        p.setPen(Qt::NoPen);
    }
    QPainterPath r;
    r.moveTo(base.x() - size * 0.85, body.top() + size * 0.03);
    r.quadTo(base.x() - size * 0.6, body.top() - size * 0.05, base.x() - size * 0.4, body.top() - size * 0.32);
    r.lineTo(base.x() + size * 0.4, body.top() - size * 0.32);
    r.quadTo(base.x() + size * 0.6, body.top() - size * 0.05, base.x() + size * 0.85, body.top() + size * 0.03);
    r.closeSubpath();
    p.setBrush(roof);
    p.drawPath(r);
    QPainterPath blanket;
    // The blanket starts slightly inside the eaves, at 0.82 against 0.85, and its lower edge bows
    // upwards, so a dark border of roof remains. In the middle it rises about 0.07 size above the
    // flat ridge, which gives the snow its thickness.
    blanket.moveTo(base.x() - size * 0.82, body.top() - size * 0.0);
    blanket.quadTo(base.x() - size * 0.6, body.top() - size * 0.1, base.x() - size * 0.42, body.top() - size * 0.36);
    blanket.quadTo(base.x(), body.top() - size * 0.42, base.x() + size * 0.42, body.top() - size * 0.36);
    blanket.quadTo(base.x() + size * 0.6, body.top() - size * 0.1, base.x() + size * 0.82, body.top() - size * 0.0);
    blanket.quadTo(base.x(), body.top() - size * 0.1, base.x() - size * 0.82, body.top());
    p.setBrush(snow);
    p.drawPath(blanket);
}

void torii(QPainter &p, QPointF base, double size, const QColor &red, const QColor &snow) {
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath post;
        // The posts stand 0.38 size to either side of the base and lean inwards by 0.02 at the
        // top, since side flips the sign of the shift. Their tops at 0.95 end within the lintel
        // that is painted over them later, which hides the cut ends.
        const double x = base.x() + side * size * 0.38;
        post.moveTo(x - size * 0.04, base.y());
        post.lineTo(x - size * 0.03 - side * size * 0.02, base.y() - size * 0.95);
        post.lineTo(x + size * 0.03 - side * size * 0.02, base.y() - size * 0.95);
        post.lineTo(x + size * 0.04, base.y());
        post.closeSubpath();
        p.drawPath(post);
    }
    p.drawRect(QRectF(base.x() - size * 0.45, base.y() - size * 0.78, size * 0.9, size * 0.05));
    QPainterPath lintel;
    lintel.moveTo(base.x() - size * 0.62, base.y() - size * 1.02);
    lintel.quadTo(base.x(), base.y() - size * 0.92, base.x() + size * 0.62, base.y() - size * 1.02);
    lintel.lineTo(base.x() + size * 0.58, base.y() - size * 0.93);
    lintel.quadTo(base.x(), base.y() - size * 0.86, base.x() - size * 0.58, base.y() - size * 0.93);
    lintel.closeSubpath();
    p.drawPath(lintel);
    p.setBrush(snow);
    QPainterPath cap;
    cap.moveTo(base.x() - size * 0.63, base.y() - size * 1.02);
    cap.quadTo(base.x(), base.y() - size * 0.95, base.x() + size * 0.63, base.y() - size * 1.02);
    cap.quadTo(base.x(), base.y() - size * 1.0, base.x() - size * 0.63, base.y() - size * 1.02);
    p.drawPath(cap);
    p.drawRect(QRectF(base.x() - size * 0.45, base.y() - size * 0.79, size * 0.9, size * 0.015));
}

// Flakes are collected on a transparent layer and laid over the image in one step. The call covers
// all that is painted so far, so anything that should stay in front of the snow, like the veranda
// of the fourth picture, has to be drawn afterwards.
void fallingSnow(Scene &s, int count, double maxSize) {
    QImage layer = transparentLayer(s.image.size());
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // The flakes use a forked generator, so their number doesn't decide how many values are
        // taken from the scene's own one.
        Rng rng = s.rng.fork();
        for (int i = 0; i < count; ++i) {
            // The cube makes large flakes rare. With a maxSize of 5 the radius lies between 1.2
            // and 6.2 units, yet half of the flakes stay below about 1.8. The constant keeps the
            // smallest ones visible.
            const double size = std::pow(rng.next(), 3) * maxSize * s.u + 1.2 * s.u;
            p.setBrush(withAlpha(c(255, 255, 255), rng.range(0.5, 0.95)));
            p.drawEllipse(QPointF(rng.next() * s.w, rng.next() * s.h), size, size);
        }
    }
    // The painter on the layer has ended with its block by now, so the layer is complete and no
    // longer being painted on when it is read here.
    QPainter p(&s.image);
    p.drawImage(0, 0, layer);
}

// A round paper lantern hanging at q, its ribs lit from within.
void paperLantern(QPainter &p, QPainter &glowPainter, QPointF q, double size, const QColor &col) {
    p.setPen(Qt::NoPen);
    QRadialGradient g(q - QPointF(size * 0.1, size * 0.2), size * 0.8);
    g.setColorAt(0, shade(col, 1.3));
    g.setColorAt(1, shade(col, 0.75));
    p.setBrush(g);
    p.drawEllipse(q, size * 0.45, size * 0.6);
    p.setPen(QPen(shade(col, 0.6), size * 0.03));
    for (int k = -2; k <= 2; ++k) p.drawLine(q + QPointF(-size * 0.42, k * size * 0.2), q + QPointF(size * 0.42, k * size * 0.2));
    p.setPen(Qt::NoPen);
    p.setBrush(c(40, 30, 30));
    p.drawRect(QRectF(q.x() - size * 0.2, q.y() - size * 0.68, size * 0.4, size * 0.1));
    p.drawRect(QRectF(q.x() - size * 0.2, q.y() + size * 0.58, size * 0.4, size * 0.08));
    glowPainter.setPen(Qt::NoPen);
    glowPainter.setBrush(withAlpha(col, 0.8));
    glowPainter.drawEllipse(q, size * 0.45, size * 0.6);
}

// A pagoda's silhouette of tiers, each roof a little narrower, snow on the eaves.
void pagoda(QPainter &p, QPointF base, double size, const QColor &body, const QColor &snow, const QColor &window) {
    p.setPen(Qt::NoPen);
    // This y climbs from tier to tier and is where the next one stands. A tier takes 0.22 size for
    // the wall and 0.08 for the roof, so five take 1.5 sizes, and the spire adds 0.3: a size of
    // 300 makes a tower of 540.
    double y = base.y();
    const int tiers = 5;
    for (int k = 0; k < tiers; ++k) {
        // The width falls from 0.5 to 0.26 of the size over the five tiers. It would reach zero
        // after a few more, so a larger number of tiers also needs a smaller step.
        const double w = size * (0.5 - 0.06 * k), h = size * 0.22;
        p.setBrush(body);
        p.drawRect(QRectF(base.x() - w * 0.35, y - h, w * 0.7, h));
        p.setBrush(window);
        p.drawRect(QRectF(base.x() - w * 0.08, y - h * 0.75, w * 0.16, h * 0.4));
        QPainterPath roof;
        roof.moveTo(base.x() - w * 0.75, y - h + size * 0.01);
        roof.quadTo(base.x() - w * 0.4, y - h - size * 0.02, base.x() - w * 0.3, y - h - size * 0.08);
        roof.lineTo(base.x() + w * 0.3, y - h - size * 0.08);
        roof.quadTo(base.x() + w * 0.4, y - h - size * 0.02, base.x() + w * 0.75, y - h + size * 0.01);
        roof.closeSubpath();
        p.setBrush(body);
        p.drawPath(roof);
        p.setBrush(snow);
        p.drawRect(QRectF(base.x() - w * 0.3, y - h - size * 0.09, w * 0.6, size * 0.025));
        y -= h + size * 0.08;
    }
    p.setBrush(body);
    p.drawRect(QRectF(base.x() - size * 0.012, y - size * 0.3, size * 0.024, size * 0.3));
}

void snowyForest(Scene &s, const std::vector<double> &crest, double minH, double maxH, double spacing, const QColor &needles,
                 const QColor &snow) {
    // The painter lives only for this call. It has ended by the time a following pass writes the
    // image's pixels directly or opens a painter of its own.
    QPainter p(&s.image);
    p.setRenderHint(QPainter::Antialiasing);
    treeLine(s, p, crest, spacing, minH, maxH,
             [&](QPainter &painter, Rng &rng, QPointF base, double height) { pine(painter, rng, base, height, jitter(needles, rng, 0.06), snow); });
}

} // namespace

// Numbers 1 to 3 have cases of their own; 4 is painted by the default, which would also take any
// other number. The steps share s.rng through forks, so moving a block that forks can change the
// random details of later ones in the same picture.
void paintSnow(Scene &s, int n) {
    const auto at = [&s](const std::vector<double> &crest, double fx) {
        // Turns a fraction of the width into a column and reads the crest there. The clamp keeps a
        // fraction of 1 legal: on a width of 4000 it gives column 3999 where the plain product
        // would be one past the end. The crest must not be empty.
        return crest[static_cast<std::size_t>(std::clamp(fx * s.w, 0.0, s.w - 1))];
    };
    switch (n) {
    case 1: { // Blue hour: lanterns lit, a red bridge over the frozen pond.
        Sky sky;
        sky.stops = {{0, c(30, 45, 100)}, {0.7, c(110, 120, 180)}, {1, c(240, 170, 170)}};
        sky.horizon = 0.5;
        sky.sun = {0.5, 0.55};
        sky.sunColor = c(255, 190, 170);
        sky.sunGlow = 0.3;
        sky.clouds = 0.35;
        sky.cloudLight = c(220, 180, 200);
        sky.cloudShadow = c(70, 80, 140);
        paintSky(s, sky);
        // The ridges are filled by position, so a field added or moved in the struct would
        // silently shift these values.
        Ridge hills{0.44, 0.1, 2.0, 6, 0.4, c(150, 160, 200), c(130, 140, 185), c(170, 170, 210), 0.3, 0.08, 0.25, 1, c(220, 225, 245), 0.8, 1};
        // paintRidge paints and also returns the crest line. Trees and snow must use the crest of
        // the ridge they stand on, or they would float above it or sink into it.
        const auto back = paintRidge(s, hills);
        snowyForest(s, back, 60, 140, 22, c(40, 60, 80), c(225, 230, 250));
        Ridge garden{0.55, 0.04, 2.0, 5, 0.1, c(210, 215, 240), c(190, 195, 230), {}, 0, 0.05, 0.2, 1, {}, 0, 4};
        const auto ground = paintRidge(s, garden);
        snowyForest(s, ground, 150, 380, 140, c(30, 55, 60), c(235, 238, 252));
        // Comes after the trees on the same ridge, so the snow closes over whatever part of them
        // reaches below the crest.
        snowGround(s, ground, 0.5, c(225, 228, 248), c(130, 140, 200));
        // The pond has to follow the snow cover, which would otherwise paint over it.
        paintWater(s, {0.7, 0.86, c(150, 170, 210), 0.55, 0.3, 0.3, c(255, 230, 230)});
        {
            Layers l(s);
            Rng rng = s.rng.fork();
            bridge(l.base, s.at(0.5, 0.76), 900 * s.u, c(190, 40, 40), c(240, 240, 252));
            // The lanterns leave the middle free, so that none of them stands in front of the
            // bridge.
            for (double fx : {0.12, 0.3, 0.72, 0.9})
                stoneLantern(l.base, l.light, QPointF(fx * s.w, s.h * rng.range(0.86, 0.9)), rng.range(260, 330) * s.u, c(140, 140, 150),
                             c(240, 242, 252), c(255, 190, 90));
            // Some shrubs have their foot just below the image, up to 1.02 of its height, so the
            // bottom edge cuts through the planting instead of leaving a bare strip.
            for (int i = 0; i < 12; ++i)
                shrub(l.base, rng, QPointF(rng.next() * s.w, s.h * rng.range(0.9, 1.02)), rng.range(120, 260) * s.u, c(40, 70, 50), c(240, 242, 252),
                      c(150, 160, 210));
            // Merging has to happen before the falling snow, so that the flakes pass in front of
            // the lanterns and the bridge.
            l.done(s, 0.8);
        }
        fallingSnow(s, 2500, 5);
        break;
    }
    case 2: { // A bright morning: the teahouse behind its fence, plum blossom over the snow.
        Sky sky;
        sky.stops = {{0, c(60, 130, 210)}, {1, c(200, 225, 245)}};
        sky.horizon = 0.5;
        sky.sun = {0.8, 0.15};
        sky.sunGlow = 0.4;
        sky.clouds = 0.45;
        sky.cloudBottom = 0.38;
        paintSky(s, sky);
        Ridge far{0.4, 0.16, 2.4, 7, 0.8, c(170, 185, 215), c(150, 165, 200), c(200, 215, 240), 0.3, 0.1, 0.35, -1, c(250, 252, 255), 0.8, 2};
        // The crest is not kept because nothing is planted on these distant mountains.
        paintRidge(s, far);
        Ridge hills{0.5, 0.06, 2.5, 6, 0.3, c(230, 235, 248), c(215, 222, 242), {}, 0, 0.06, 0.3, -1, {}, 0, 3};
        const auto back = paintRidge(s, hills);
        snowyForest(s, back, 70, 160, 26, c(40, 70, 60), c(245, 248, 255));
        Ridge garden{0.62, 0.03, 2.0, 5, 0.1, c(240, 242, 250), c(220, 226, 245), {}, 0, 0.05, 0.2, -1, {}, 0, 5};
        const auto ground = paintRidge(s, garden);
        snowGround(s, ground, 0.58, c(248, 249, 255), c(170, 185, 225));
        {
            Layers l(s);
            Rng rng = s.rng.fork();
            // The house follows the ground at its own column and is set 30 units below the crest,
            // so its foot lies on the snow in front of the ridge line and not on its edge.
            teahouse(l.base, l.light, QPointF(s.w * 0.62, at(ground, 0.62) + 30 * s.u), 700 * s.u, c(120, 85, 60), c(70, 60, 60), c(248, 249, 255),
                     c(255, 225, 170));
            // The two lengths of fence leave the stretch from 0.42 to 0.85 of the width open,
            // which is where the teahouse at 0.62 is seen.
            fence(l.base, rng, s.h * 0.72, 0, s.w * 0.42, 220 * s.u, c(170, 150, 90), c(248, 249, 255));
            fence(l.base, rng, s.h * 0.74, s.w * 0.85, s.w, 230 * s.u, c(170, 150, 90), c(248, 249, 255));
            for (int i = 0; i < 16; ++i)
                shrub(l.base, rng, QPointF(rng.next() * s.w, s.h * rng.range(0.8, 1.0)), rng.range(140, 300) * s.u, c(40, 80, 50), c(250, 251, 255),
                      c(170, 185, 225));
            stoneLantern(l.base, l.light, QPointF(s.w * 0.4, s.h * 0.85), 320 * s.u, c(150, 150, 155), c(250, 251, 255), c(255, 200, 110));
            // Both plum limbs start just outside the frame, so no cut end shows. The first climbs
            // gently to the right; 3.5 radians is slightly more than half a turn, so the second
            // heads left and also upwards. They come last in this layer and stand in front of the
            // rest.
            plumBranch(l.base, rng, QPointF(-20 * s.u, s.h * 0.35), -0.25, 900 * s.u, 40 * s.u, 4, c(55, 35, 35), c(220, 40, 70), c(250, 251, 255));
            plumBranch(l.base, rng, QPointF(s.w + 20 * s.u, s.h * 0.15), 3.5, 700 * s.u, 34 * s.u, 4, c(55, 35, 35), c(235, 80, 110), c(250, 251, 255));
            l.done(s, 0.4);
        }
        fallingSnow(s, 600, 3);
        paintCloudShadows(s, 0.55, 0.25, c(190, 205, 255));
        break;
    }
    case 3: { // Night: a lantern-lit path up to a gate between snowy pines.
        Sky sky;
        sky.stops = {{0, c(10, 15, 40)}, {1, c(50, 60, 110)}};
        sky.horizon = 0.45;
        sky.sun = {0.7, 0.1};
        sky.sunColor = c(220, 230, 255);
        sky.sunGlow = 0.2;
        sky.clouds = 0.25;
        sky.cloudLight = c(120, 130, 170);
        sky.cloudShadow = c(30, 40, 80);
        paintSky(s, sky);
        paintStars(s, 900, 0.4, 0.8);
        // The moon sits at the same point as sky.sun above, so that the sky's glow surrounds its
        // disc. Move the two together.
        paintMoon(s, s.at(0.7, 0.1), 70 * s.u, c(250, 245, 230), 0.35);
        Ridge hill{0.42, 0.08, 1.5, 6, 0.4, c(70, 80, 120), c(55, 65, 100), {}, 0, 0.08, 0.2, 1, c(190, 200, 235), 0.9, 2};
        const auto back = paintRidge(s, hill);
        snowyForest(s, back, 80, 180, 28, c(20, 35, 45), c(190, 200, 235));
        Ridge slope{0.5, 0.02, 1.0, 4, 0.0, c(150, 160, 200), c(130, 140, 185), {}, 0, 0.05, 0.1, 1, {}, 0, 5};
        const auto ground = paintRidge(s, slope);
        snowGround(s, ground, 0.48, c(175, 185, 225), c(70, 85, 140));
        {
            Layers l(s);
            Rng rng = s.rng.fork();
            // The path: stepping stones narrowing towards the gate.
            const QPointF gate(s.w * 0.5, s.h * 0.53);
            for (int i = 0; i < 22; ++i) {
                // The power crowds the stones near the gate: stone 10 of 0 to 21 is only about a
                // third of the way down. Dividing by 21, one less than the count, puts the last
                // stone exactly on the bottom edge, at 0.53 + 0.47 of the height.
                const double t = std::pow(i / 21.0, 1.5);
                // The sideways swing is multiplied by t, so the path starts straight at the gate
                // and bends more as it comes closer: first to the right, by about 0.024 of the
                // width at t = 0.4, then to the left, by about 0.045 at the end.
                const QPointF q = gate + QPointF(std::sin(t * 4) * s.w * 0.06 * t, t * s.h * 0.47);
                const double w = lerp(40, 380, t) * s.u;
                l.base.setPen(Qt::NoPen);
                l.base.setBrush(c(70, 70, 90));
                l.base.drawEllipse(q, w, w * 0.28);
                l.base.setBrush(c(200, 205, 235));
                // The snow on a stone is smaller than the stone and slightly higher, which leaves
                // a dark rim in front. The stones run from far to near, so a nearer one covers the
                // edge of the one behind it.
                l.base.drawEllipse(q - QPointF(0, w * 0.05), w * 0.9, w * 0.2);
            }
            torii(l.base, gate, 560 * s.u, c(200, 40, 40), c(220, 225, 250));
            for (int side = -1; side <= 1; side += 2) {
                for (int i = 0; i < 5; ++i) {
                    const double t = i / 4.0;
                    // The same t moves a lantern outwards, down and up in size, so the two rows
                    // open like the path does. The first pair stands beside the gate with size
                    // 120, the last at 0.93 of the height with size 520.
                    const QPointF q = gate + QPointF(side * lerp(0.1, 0.38, t) * s.w, lerp(0.02, 0.4, t) * s.h);
                    stoneLantern(l.base, l.light, q, lerp(120, 520, t) * s.u, c(120, 120, 140), c(220, 225, 250), c(255, 180, 80));
                }
            }
            // The pines stay in the outer 8 percent of the width or beyond the frame, where they
            // frame the view and leave the path and the gate clear.
            for (int side = -1; side <= 1; side += 2)
                for (int i = 0; i < 6; ++i)
                    pine(l.base, rng, QPointF(s.w * (0.5 + side * rng.range(0.42, 0.6)), s.h * rng.range(0.7, 1.05)), rng.range(900, 1500) * s.u,
                         jitter(c(20, 40, 45), rng, 0.05), c(200, 210, 240));
            l.done(s, 0.9);
        }
        fallingSnow(s, 3000, 6);
        break;
    }
    default: { // Sunset seen from the teahouse's veranda: paper lanterns under the eaves, icicles,
               // tea set out on the boards, and beyond, the frozen pond, its island and a pagoda.
        Sky sky;
        sky.stops = {{0, c(90, 80, 150)}, {0.6, c(240, 150, 160)}, {1, c(255, 200, 150)}};
        sky.horizon = 0.5;
        sky.sun = {0.42, 0.45};
        sky.sunRadius = 50;
        sky.sunColor = c(255, 220, 170);
        sky.sunGlow = 0.45;
        sky.clouds = 0.5;
        sky.cloudLight = c(255, 205, 190);
        sky.cloudShadow = c(118, 82, 140);
        sky.cloudStretch = 3;
        sky.cloudlets = 1.0;
        sky.cloudTop = 0.08;
        paintSky(s, sky);
        Ridge hills{0.45, 0.1, 1.6, 6, 0.45, c(170, 140, 180), c(150, 120, 165), c(225, 175, 190), 0.35, 0.08, 0.3, -1, c(255, 232, 238), 0.7, 7};
        const auto back = paintRidge(s, hills);
        snowyForest(s, back, 50, 120, 26, c(70, 55, 90), c(255, 228, 235));
        {
            Layers l(s);
            // The foot is set 40 units below the crest line so that the tower is rooted in the
            // hill. At size 300 it rises 540 units from there.
            pagoda(l.base, QPointF(s.w * 0.76, at(back, 0.76) + 40 * s.u), 300 * s.u, c(105, 80, 115), c(255, 230, 236), c(255, 200, 120));
            // The pagoda has a layer pair of its own because it must be in the image before the
            // garden ridge and its snow are painted in front of it.
            l.done(s, 0.6);
        }
        Ridge garden{0.54, 0.025, 2.0, 5, 0.1, c(250, 225, 230), c(235, 205, 220), {}, 0, 0.05, 0.2, -1, {}, 0, 6};
        const auto ground = paintRidge(s, garden);
        snowGround(s, ground, 0.52, c(255, 232, 235), c(170, 150, 200));
        paintWater(s, {0.6, 0.86, c(200, 160, 195), 0.4, 0.45, 0.55, c(255, 240, 220)});
        {
            Layers l(s);
            Rng rng = s.rng.fork();
            // The island: a snowy mound with a pine and a snow-viewing lantern, joined to the far
            // shore by a bridge.
            const QPointF island(s.w * 0.6, s.h * 0.665);
            l.base.setPen(Qt::NoPen);
            l.base.setBrush(withAlpha(c(120, 90, 140), 0.35));
            l.base.drawEllipse(island + QPointF(0, 18 * s.u), 420 * s.u, 40 * s.u);
            // Kept as a constant and copied at each drawing, so both passes start from the same
            // state and the pine in the water has the same shape as the one above it.
            const Rng islandRng = rng.fork();
            auto drawIsland = [&](QPainter &p, QPainter &glowPainter) {
                Rng r = islandRng;
                QRadialGradient mound(island - QPointF(120 * s.u, 60 * s.u), 480 * s.u);
                mound.setColorAt(0, c(255, 238, 240));
                mound.setColorAt(1, c(175, 150, 200));
                p.setPen(Qt::NoPen);
                p.setBrush(mound);
                // Qt counts these angles in sixteenths of a degree, so this is the upper half of
                // the ellipse, closed by a straight edge at island.y(). That edge is also the
                // mirror line, so mound and reflection meet without a gap.
                p.drawChord(QRectF(island.x() - 400 * s.u, island.y() - 90 * s.u, 800 * s.u, 180 * s.u), 0, 180 * 16);
                // The pine's foot is 60 units up and the lantern's 40, both below the mound's
                // surface at their places, which is nearly 88 and 81 units high there. They stand
                // in the snow and not on its outline.
                pine(p, r, island + QPointF(90 * s.u, -60 * s.u), 560 * s.u, c(50, 60, 70), c(255, 232, 238));
                stoneLantern(p, glowPainter, island + QPointF(-170 * s.u, -40 * s.u), 240 * s.u, c(130, 120, 140), c(255, 238, 240), c(255, 190, 100));
            };
            {
                // Its reflection, faint and upside down in the water below it.
                QImage unused(1, 1, QImage::Format_ARGB32_Premultiplied);
                QPainter noGlow(&unused);
                l.base.save();
                l.base.setOpacity(0.3);
                // Together with the scale below, this maps y to 2 * island.y() - y: a point 60
                // above the water line lands 60 below it and the line itself stays put. The save
                // and restore around it keep the flip and the opacity off what follows.
                l.base.translate(0, 2 * island.y());
                l.base.scale(1, -1);
                drawIsland(l.base, noGlow);
                l.base.restore();
            }
            // The real island follows its reflection and covers the place where the two meet.
            drawIsland(l.base, l.light);
            bridge(l.base, s.at(0.33, 0.64), 520 * s.u, c(180, 50, 50), c(255, 238, 240));
            for (int i = 0; i < 10; ++i)
                shrub(l.base, rng, QPointF(rng.next() * s.w, s.h * rng.range(0.58, 0.61)), rng.range(60, 130) * s.u, c(50, 70, 60), c(255, 240, 242),
                      c(180, 150, 200));
            l.done(s, 0.7);
        }
        // Snow falls outside; the veranda and the eaves are drawn over it.
        fallingSnow(s, 900, 4);
        // The veranda's boards, running along the house, warm in the lanterns' light.
        const double deck = 0.86 * s.h;
        eachPixel(s.image, static_cast<int>(deck), s.image.height(), [&](int x, int y, QRgb &px) {
            const double t = (y - deck) / (s.h - deck);
            // Cuts the deck into nine boards that widen towards the viewer. The power makes the
            // board at the edge about 5 percent of the deck's depth and the nearest about 15
            // percent, where an even split would give 11 each.
            const double board = std::floor(std::pow(t, 0.75) * 9);
            const double within = std::pow(t, 0.75) * 9 - board;
            // Each board is laid in lengths, butted end to end where the joints fall.
            const double length = 900 * s.u, along = x / length + board * 0.37;
            const double piece = std::floor(along);
            // The generator is rebuilt for each pixel from the board and piece numbers, so all
            // pixels of one plank agree without anything being stored. That holds only while the
            // draws keep their order: tone first, then the knot's place, then the wood colour.
            Rng plank = cellRng(board, piece, 7919L, 104729L);
            const double grain = 0.12 * s.noise.fbm(x / (400 * s.u) + board * 7, y / (6 * s.u), 3) + 0.06 * s.noise.fbm(x / (40 * s.u), board, 2);
            // Darkens the pixel to 0.55 in the seam, the first 5 percent of a board's depth, and
            // at the butt joint, the first 3.6 units of a plank.
            double k = (0.7 + 0.5 * plank.next() + grain) * (within < 0.05 || along - piece < 0.004 ? 0.55 : 1.0);
            // A dark knot here and there, and the sky's glow on the polished boards near the edge.
            const double knotX = (piece + 0.2 + 0.6 * plank.next()) * length - board * 0.37 * length;
            const double knot = std::hypot((x - knotX) / (40 * s.u), (within - 0.5) * 3.0);
            // The factor rises from 0.7 in the middle of the knot to 1 at its rim, so it blends
            // into the board without an edge.
            if (knot < 1) k *= 0.7 + 0.3 * knot;
            k *= 1 + 0.25 * smooth(0.3, 0.0, t) * (0.6 + 0.4 * s.noise.fbm(x / (200 * s.u), 5.0, 2));
            k *= 0.75 + 0.3 * smooth(0.0, 1.0, t) + 0.15 * std::exp(-std::pow((x - s.w * 0.45) / (s.w * 0.3), 2));
            const QColor wood = mix(c(150, 95, 70), c(190, 130, 90), plank.next());
            px = rgbOf(wood.red() * k, wood.green() * k, wood.blue() * k);
        });
        {
            Layers l(s);
            Rng rng = s.rng.fork();
            QPainter &p = l.base;
            p.setPen(Qt::NoPen);
            // The deck's outer beam with a line of snow blown onto it.
            p.setBrush(c(90, 55, 45));
            // The beam reaches from 18 units above the deck's edge to 8 below it, which hides the
            // line where the boards meet the view.
            p.drawRect(QRectF(0, deck - 18 * s.u, s.w, 26 * s.u));
            p.setBrush(c(255, 236, 240));
            QPainterPath drift;
            drift.moveTo(0, deck - 16 * s.u);
            // The absolute value lets the noise only add to the 18 units, so the snow never sinks
            // below the beam's top and no bare wood shows above it.
            for (int k = 0; k <= 60; ++k) drift.lineTo(s.w * k / 60, deck - (18 + 10 * std::fabs(s.noise.at(k * 0.7, 3.0))) * s.u);
            drift.lineTo(s.w, deck - 10 * s.u);
            drift.lineTo(0, deck - 10 * s.u);
            drift.closeSubpath();
            p.drawPath(drift);
            // A post on the right, and on the left a paper screen slid half open, the room lit behind it.
            auto post = [&](double x0, double width) {
                // The shading follows x0 and width, so both posts are lit alike. Each call also
                // draws its streaks from the shared generator, so another post would change the
                // random details after it.
                QLinearGradient g(x0, 0, x0 + width, 0);
                g.setColorAt(0, c(70, 42, 35));
                g.setColorAt(0.35, c(130, 85, 60));
                g.setColorAt(1, c(60, 38, 32));
                p.setBrush(g);
                p.drawRect(QRectF(x0, 0, width, deck));
                for (int k = 0; k < 12; ++k) {
                    p.setBrush(withAlpha(c(50, 30, 25), 0.3));
                    p.drawRect(QRectF(x0 + width * rng.range(0.1, 0.9), rng.range(0, 0.9) * deck, width * 0.02, deck * rng.range(0.05, 0.2)));
                }
            };
            // Fills the space between the eaves at 0.09 of the height, the deck, the left frame
            // and the post that starts at 0.1 of the width. Those fractions recur below and have
            // to change together.
            const QRectF screen(0, 0.09 * s.h, 0.1 * s.w, deck - 0.09 * s.h);
            p.setBrush(c(255, 225, 170));
            p.drawRect(screen);
            l.light.setPen(Qt::NoPen);
            l.light.setBrush(withAlpha(c(255, 210, 150), 0.5));
            l.light.drawRect(screen);
            // A lamp low in the room lights the paper unevenly; a branch in a vase casts its shadow.
            QRadialGradient lamp(QPointF(screen.width() * 0.55, screen.top() + screen.height() * 0.72), screen.height() * 0.7);
            lamp.setColorAt(0, c(255, 240, 200));
            lamp.setColorAt(0.6, c(240, 190, 130));
            lamp.setColorAt(1, c(180, 120, 90));
            p.setBrush(lamp);
            p.drawRect(screen);
            p.save();
            // Keeps the shadow of branch and leaves on the paper. The restore afterwards is
            // needed, or all later parts would be clipped to the screen as well.
            p.setClipRect(screen);
            p.setPen(QPen(withAlpha(c(90, 50, 40), 0.6), 16 * s.u, Qt::SolidLine, Qt::RoundCap));
            QPainterPath branch;
            const QPointF vase(screen.width() * 0.45, screen.top() + screen.height() * 0.78);
            branch.moveTo(vase);
            branch.cubicTo(vase + QPointF(-80 * s.u, -300 * s.u), vase + QPointF(150 * s.u, -500 * s.u), vase + QPointF(40 * s.u, -780 * s.u));
            branch.moveTo(vase + QPointF(20 * s.u, -420 * s.u));
            branch.quadTo(vase + QPointF(200 * s.u, -480 * s.u), vase + QPointF(260 * s.u, -640 * s.u));
            branch.moveTo(vase + QPointF(-20 * s.u, -200 * s.u));
            branch.quadTo(vase + QPointF(-160 * s.u, -260 * s.u), vase + QPointF(-200 * s.u, -420 * s.u));
            p.setBrush(Qt::NoBrush);
            p.drawPath(branch);
            p.setPen(Qt::NoPen);
            p.setBrush(withAlpha(c(90, 50, 40), 0.5));
            for (int k = 0; k < 60; ++k)
                p.drawEllipse(branch.pointAtPercent(rng.next()) + QPointF(rng.gauss() * 45 * s.u, rng.gauss() * 45 * s.u), 24 * s.u, 18 * s.u);
            p.drawEllipse(vase + QPointF(0, 60 * s.u), 70 * s.u, 90 * s.u);
            p.restore();
            // Panes papered at different times: some whiter and newer, some yellowed or stained.
            for (int row = 0; row < 8; ++row)
                for (int col = 0; col < 4; ++col) {
                    const double age = rng.next();
                    // Roughly 35 percent of the panes turn whiter and 25 percent yellower, while
                    // the 40 percent in between are skipped and show the lamplight as it is.
                    if (age > 0.35 && age < 0.75) continue;
                    p.setBrush(age < 0.35 ? withAlpha(c(255, 252, 240), rng.range(0.45, 0.75)) : withAlpha(c(160, 100, 55), rng.range(0.3, 0.5)));
                    p.drawRect(QRectF(screen.left() + screen.width() * col / 4, screen.top() + screen.height() * row / 8, screen.width() / 4, screen.height() / 8));
                }
            p.setBrush(c(80, 50, 40));
            // The wooden bars come after the panes and cover their edges. Both loops include their
            // end value, so the outer frame is drawn too; the post painted next covers the right
            // half of the last upright.
            for (int k = 0; k <= 4; ++k) p.drawRect(QRectF(screen.left() + screen.width() * k / 4 - 5 * s.u, screen.top(), 10 * s.u, screen.height()));
            for (int k = 0; k <= 8; ++k) p.drawRect(QRectF(screen.left(), screen.top() + screen.height() * k / 8 - 5 * s.u, screen.width(), 10 * s.u));
            post(0.1 * s.w, 0.03 * s.w);
            post(0.9 * s.w, 0.032 * s.w);
            // On the left post a bamboo vase with a camellia; on the right a wooden plaque, brushed.
            {
                // Inset by 10 units on both sides, so that the post shows beside it. Within this
                // block the name hides the point called vase that placed the shadow on the screen.
                const QRectF vase(0.1 * s.w + 10 * s.u, 0.42 * s.h, 0.03 * s.w - 20 * s.u, 0.11 * s.h);
                QLinearGradient bamboo(vase.left(), 0, vase.right(), 0);
                bamboo.setColorAt(0, c(110, 120, 60));
                bamboo.setColorAt(0.4, c(190, 190, 110));
                bamboo.setColorAt(1, c(100, 100, 50));
                p.setBrush(bamboo);
                p.drawRect(vase);
                p.setBrush(c(90, 95, 45));
                p.drawRect(QRectF(vase.left(), vase.top() + vase.height() * 0.55, vase.width(), 8 * s.u));
                for (int k = 0; k < 5; ++k) {
                    p.setBrush(jitter(c(40, 80, 45), rng, 0.1));
                    p.drawEllipse(QPointF(vase.center().x() + rng.range(-1, 1) * vase.width(), vase.top() - rng.range(10, 70) * s.u), 34 * s.u, 16 * s.u);
                }
                p.setBrush(c(200, 30, 50));
                p.drawEllipse(QPointF(vase.center().x() + 10 * s.u, vase.top() - 60 * s.u), 34 * s.u, 30 * s.u);
                p.setBrush(c(250, 220, 90));
                p.drawEllipse(QPointF(vase.center().x() + 10 * s.u, vase.top() - 60 * s.u), 10 * s.u, 9 * s.u);
                // Wider than the post it hangs on: it reaches from 0.888 to 0.944 of the width
                // over a post from 0.9 to 0.932, an equal 0.012 on either side.
                const QRectF plaque(0.9 * s.w - 0.012 * s.w, 0.24 * s.h, 0.056 * s.w, 0.2 * s.h);
                p.setBrush(c(170, 130, 85));
                p.drawRect(plaque);
                // Three brushed characters, a few strokes each.
                p.setPen(QPen(c(40, 28, 24), 11 * s.u, Qt::SolidLine, Qt::RoundCap));
                // The strokes are random, four to a character, each running across or down with
                // even odds. They only look like writing and change with the generator's state.
                for (int k = 0; k < 3; ++k) {
                    const QPointF mid(plaque.center().x(), plaque.top() + plaque.height() * (0.2 + 0.3 * k));
                    const double r = plaque.width() * 0.3;
                    for (int stroke = 0; stroke < 4; ++stroke) {
                        const QPointF a = mid + QPointF(rng.range(-1, 1) * r, rng.range(-1, 1) * r * 0.8);
                        const bool across = rng.chance(0.5);
                        p.drawLine(a, a + (across ? QPointF(rng.range(0.6, 1.2) * r, rng.range(-0.1, 0.2) * r) : QPointF(rng.range(-0.2, 0.2) * r, rng.range(0.6, 1.2) * r)));
                    }
                }
                p.setPen(Qt::NoPen);
            }
            // The eaves overhead: boards and rafters in shadow, a beam, icicles along its edge.
            QLinearGradient under(0, 0, 0, 0.09 * s.h);
            under.setColorAt(0, c(45, 30, 35));
            under.setColorAt(1, c(85, 55, 50));
            p.setBrush(under);
            p.drawRect(QRectF(0, 0, s.w, 0.09 * s.h));
            // A bay is 130 units wide, which is also the largest step, so no gap can open before
            // the next rafter however the steps fall.
            for (double x = 0; x < s.w; x += rng.range(95, 130) * s.u) {
                // Each bay of boards between the rafters weathered to its own tone.
                p.setBrush(withAlpha(rng.chance(0.5) ? c(120, 80, 60) : c(20, 12, 16), rng.range(0.1, 0.45)));
                p.drawRect(QRectF(x, 0, 130 * s.u, 0.07 * s.h));
                p.setBrush(shade(c(40, 26, 30), rng.range(0.8, 1.25)));
                p.drawRect(QRectF(x, 0, 30 * s.u, 0.07 * s.h));
            }
            p.setBrush(c(110, 70, 55));
            // The beam ends at 0.07 + 0.025 = 0.095 of the height. Icicles and lantern cords start
            // from that figure, so it has to be changed there too.
            p.drawRect(QRectF(0, 0.07 * s.h, s.w, 0.025 * s.h));
            // Starts just right of the left post, which ends at 0.13 of the width. Here width is
            // half the thickness at the root, and one icicle in five is 1.8 times as long, so the
            // longest reach 288 units.
            for (double x = 0.14 * s.w; x < s.w; x += rng.range(25, 70) * s.u) {
                const double length = rng.range(20, 160) * s.u * (rng.chance(0.2) ? 1.8 : 1.0), width = rng.range(6, 14) * s.u;
                QPolygonF icicle;
                icicle << QPointF(x - width, 0.095 * s.h) << QPointF(x + width, 0.095 * s.h) << QPointF(x + width * 0.1, 0.095 * s.h + length);
                QLinearGradient ice(x - width, 0, x + width, 0);
                ice.setColorAt(0, withAlpha(c(255, 235, 240), 0.9));
                ice.setColorAt(0.5, withAlpha(c(255, 210, 190), 0.7));
                ice.setColorAt(1, withAlpha(c(170, 150, 210), 0.85));
                p.setBrush(ice);
                p.drawPolygon(icicle);
            }
            // A sacred straw rope along the beam in loose loops, white paper zigzags hanging from it.
            {
                QPainterPath rope;
                rope.moveTo(0.13 * s.w, 0.085 * s.h);
                for (int loop = 0; loop < 4; ++loop) {
                    // Four loops of 0.1925 span exactly from the left post's edge at 0.13 to the
                    // right post's at 0.9. The control point lies at 0.135 of the height, but the
                    // rope sags only half way there, to 0.11.
                    const double x0 = (0.13 + 0.1925 * loop) * s.w, x1 = x0 + 0.1925 * s.w;
                    rope.quadTo((x0 + x1) / 2, 0.135 * s.h, x1, 0.085 * s.h);
                }
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(c(150, 125, 70), 26 * s.u, Qt::SolidLine, Qt::RoundCap));
                p.drawPath(rope);
                // The thin dashed line in a lighter tone over the thick one suggests the twist of
                // the straw.
                p.setPen(QPen(c(205, 180, 110), 8 * s.u, Qt::DashLine, Qt::FlatCap));
                p.drawPath(rope);
                p.setPen(Qt::NoPen);
                for (int k = 0; k < 4; ++k) {
                    // The loops are equally long, so these fractions fall in the middle of each,
                    // at its lowest point.
                    const QPointF hang = rope.pointAtPercent((k + 0.5) / 4);
                    const double w = 24 * s.u, h = 34 * s.u;
                    QPolygonF zigzag;
                    zigzag << hang << hang + QPointF(0, h) << hang + QPointF(w, h) << hang + QPointF(w, 2 * h) << hang + QPointF(0, 2 * h)
                           << hang + QPointF(0, 3 * h) << hang + QPointF(w, 3 * h) << hang + QPointF(w, 4 * h);
                    p.setBrush(Qt::NoBrush);
                    p.setPen(QPen(c(250, 246, 240), 16 * s.u, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
                    p.drawPolyline(zigzag);
                    p.setPen(Qt::NoPen);
                }
            }
            // Lanterns hung from the beam on cords of their own lengths, each warming the eaves above it.
            for (const double fx : {0.25, 0.39, 0.53, 0.67, 0.8}) {
                const double drop = rng.range(0.08, 0.15) * s.h, size = rng.range(80, 100) * s.u;
                const QPointF q(fx * s.w, 0.095 * s.h + drop);
                // The light fades out at 0.12 of the height, the same as half the width of the
                // rectangle below, so the rectangle's sides can't be seen.
                QRadialGradient warm(QPointF(q.x(), 0.09 * s.h), 0.12 * s.h);
                warm.setColorAt(0, withAlpha(c(255, 170, 100), 0.45));
                warm.setColorAt(1, withAlpha(c(255, 170, 100), 0));
                p.setPen(Qt::NoPen);
                p.setBrush(warm);
                p.drawRect(QRectF(q.x() - 0.12 * s.h, 0, 0.24 * s.h, 0.095 * s.h));
                p.setPen(QPen(c(40, 30, 30), 4 * s.u));
                // The cord ends 0.65 size above the lantern's middle, within the dark upper rim.
                // The lantern is drawn next and covers that end.
                p.drawLine(QPointF(q.x(), 0.095 * s.h), q - QPointF(0, size * 0.65));
                paperLantern(p, l.light, q, size, rng.chance(0.6) ? c(240, 70, 50) : c(255, 190, 90));
            }
            // Tea set out on the boards: a lacquer tray, an iron pot and two steaming cups; a cushion.
            const QPointF tray(s.w * 0.44, s.h * 0.94);
            p.setBrush(withAlpha(c(40, 20, 20), 0.35));
            p.drawEllipse(tray + QPointF(30 * s.u, 30 * s.u), 380 * s.u, 60 * s.u);
            QPolygonF top;
            // The far edge is 660 units long and the near one 740, which makes the tray lie flat
            // in perspective. The strip drawn below it is its front side.
            top << tray + QPointF(-330 * s.u, -55 * s.u) << tray + QPointF(330 * s.u, -55 * s.u) << tray + QPointF(370 * s.u, 45 * s.u)
                << tray + QPointF(-370 * s.u, 45 * s.u);
            p.setBrush(c(110, 25, 30));
            p.drawPolygon(top);
            p.setBrush(c(70, 15, 20));
            p.drawRect(QRectF(tray.x() - 370 * s.u, tray.y() + 45 * s.u, 740 * s.u, 22 * s.u));
            const QPointF pot = tray + QPointF(-120 * s.u, -40 * s.u);
            QRadialGradient iron(pot - QPointF(40 * s.u, 60 * s.u), 160 * s.u);
            iron.setColorAt(0, c(110, 100, 105));
            iron.setColorAt(1, c(35, 30, 35));
            p.setBrush(iron);
            p.drawEllipse(pot - QPointF(0, 70 * s.u), 120 * s.u, 100 * s.u);
            p.drawRect(QRectF(pot.x() - 35 * s.u, pot.y() - 190 * s.u, 70 * s.u, 30 * s.u));
            p.setPen(QPen(c(40, 35, 40), 14 * s.u, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(pot + QPointF(100 * s.u, -110 * s.u), pot + QPointF(175 * s.u, -170 * s.u));
            p.setBrush(Qt::NoBrush);
            // From 20 degrees over a sweep of 140, in Qt's sixteenths: a handle that arches evenly
            // over the pot and ends at 160 degrees.
            p.drawArc(QRectF(pot.x() - 90 * s.u, pot.y() - 290 * s.u, 180 * s.u, 200 * s.u), 20 * 16, 140 * 16);
            p.setPen(Qt::NoPen);
            for (const double dx : {110.0, 250.0}) {
                const QPointF cup = tray + QPointF(dx * s.u, -10 * s.u);
                p.setBrush(c(230, 225, 215));
                p.drawRect(QRectF(cup.x() - 45 * s.u, cup.y() - 80 * s.u, 90 * s.u, 80 * s.u));
                p.setBrush(c(90, 130, 110));
                p.drawEllipse(QPointF(cup.x(), cup.y() - 80 * s.u), 45 * s.u, 12 * s.u);
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(withAlpha(c(255, 250, 245), 0.35), 8 * s.u, Qt::SolidLine, Qt::RoundCap));
                QPainterPath steam;
                steam.moveTo(cup - QPointF(0, 95 * s.u));
                steam.cubicTo(cup + QPointF(-40 * s.u, -170 * s.u), cup + QPointF(40 * s.u, -210 * s.u), cup + QPointF(0, -290 * s.u));
                p.drawPath(steam);
                // Clears the steam's pen, or the second cup would be outlined with it.
                p.setPen(Qt::NoPen);
            }
            // A brazier of glowing charcoal on the right, and a pair of wooden sandals by the edge.
            {
                const QPointF brazier(s.w * 0.76, s.h * 0.955);
                QLinearGradient bronze(brazier.x() - 170 * s.u, 0, brazier.x() + 170 * s.u, 0);
                bronze.setColorAt(0, c(70, 45, 30));
                bronze.setColorAt(0.4, c(150, 100, 55));
                bronze.setColorAt(1, c(60, 40, 30));
                p.setBrush(withAlpha(c(40, 20, 20), 0.35));
                p.drawEllipse(brazier + QPointF(30 * s.u, 10 * s.u), 210 * s.u, 40 * s.u);
                p.setBrush(bronze);
                QPainterPath bowl;
                bowl.moveTo(brazier + QPointF(-170 * s.u, -200 * s.u));
                bowl.cubicTo(brazier + QPointF(-190 * s.u, -40 * s.u), brazier + QPointF(-120 * s.u, 0), brazier + QPointF(0, 0));
                bowl.cubicTo(brazier + QPointF(120 * s.u, 0), brazier + QPointF(190 * s.u, -40 * s.u), brazier + QPointF(170 * s.u, -200 * s.u));
                bowl.closeSubpath();
                p.drawPath(bowl);
                p.setBrush(c(50, 40, 40));
                p.drawEllipse(brazier - QPointF(0, 200 * s.u), 170 * s.u, 34 * s.u);
                for (int k = 0; k < 22; ++k) {
                    // The ranges keep the middle of a coal inside the bowl's dark opening, an
                    // ellipse of 170 by 34 units centred 200 above the foot.
                    const QPointF coal = brazier - QPointF(rng.range(-130, 130) * s.u, rng.range(185, 215) * s.u);
                    const QColor ember = rng.chance(0.5) ? c(255, 120, 40) : c(200, 50, 30);
                    p.setBrush(ember);
                    p.drawEllipse(coal, rng.range(14, 26) * s.u, rng.range(8, 14) * s.u);
                    l.light.setPen(Qt::NoPen);
                    l.light.setBrush(withAlpha(ember, 0.7));
                    // The glow has one size for all coals, whatever the size of the ember it
                    // belongs to.
                    l.light.drawEllipse(coal, 24 * s.u, 14 * s.u);
                }
                for (int side = 0; side < 2; ++side) {
                    const QPointF geta(s.w * (0.6 + side * 0.05), s.h * 0.885 + side * 12 * s.u);
                    p.setBrush(c(170, 125, 80));
                    p.drawRoundedRect(QRectF(geta.x() - 50 * s.u, geta.y() - 14 * s.u, 100 * s.u, 28 * s.u), 12 * s.u, 12 * s.u);
                    p.setBrush(c(110, 30, 40));
                    p.drawEllipse(geta - QPointF(0, 16 * s.u), 30 * s.u, 8 * s.u);
                }
            }
            QPolygonF cushion;
            cushion << QPointF(s.w * 0.12, s.h * 0.91) << QPointF(s.w * 0.27, s.h * 0.91) << QPointF(s.w * 0.3, s.h * 1.0) << QPointF(s.w * 0.09, s.h * 1.0);
            QLinearGradient silk(s.w * 0.09, 0, s.w * 0.3, 0);
            silk.setColorAt(0, c(95, 55, 115));
            silk.setColorAt(0.6, c(140, 85, 160));
            silk.setColorAt(1, c(105, 60, 125));
            p.setBrush(silk);
            p.drawPolygon(cushion);
            p.setBrush(withAlpha(c(230, 200, 120), 0.6));
            // Three rows of four marks: k % 4 is the column and k / 4 the row, which also shifts
            // the row by 0.01 of the width. Mark 5 therefore lands at 0.19 of the width and 0.95
            // of the height.
            for (int k = 0; k < 12; ++k)
                p.drawEllipse(QPointF(s.w * (0.14 + 0.04 * (k % 4)) + (k / 4) * 0.01 * s.w, s.h * (0.925 + 0.025 * (k / 4))), 9 * s.u, 6 * s.u);
            p.setPen(QPen(c(230, 200, 120), 5 * s.u));
            p.drawLine(QPointF(s.w * 0.195, s.h * 0.93), QPointF(s.w * 0.195, s.h * 0.98));
            p.setPen(Qt::NoPen);
            // Merged without any snowfall afterwards, because everything in this layer is under
            // the roof.
            l.done(s, 0.75);
        }
        break;
    }
    }
    // Wide snowfields carry the colour of the air from place to place.
    finish(s.image, s.seed, 5, 0.18, n == 4 ? 0.2 : 0.0);
}

// The count has to match the pictures paintSnow knows. The extern declaration in series.h matters
// here: a const object at namespace level would otherwise be private to this source and not be
// found from elsewhere.
const Series thisSeries{"snow", 4, paintSnow};

} // namespace paint
