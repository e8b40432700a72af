// Misty Mountain: ridge behind ridge fading into mist, pines on the cliffs, a temple on a peak.

#include "series.h"

#include <algorithm>
#include <memory>

namespace paint {

namespace {

QColor c(int r, int g, int b, int a = 255) { return QColor(r, g, b, a); }

void pagoda(QPainter &p, QPointF base, double size, const QColor &wall, const QColor &roof, const QColor &light) {
    p.setPen(Qt::NoPen);
    const int tiers = 5;
    double y = base.y();
    for (int i = 0; i < tiers; ++i) {
        const double w = size * (1.0 - i * 0.13), h = size * 0.32;
        p.setBrush(wall);
        p.drawRect(QRectF(base.x() - w * 0.32, y - h, w * 0.64, h));
        p.setBrush(light);
        p.drawRect(QRectF(base.x() - w * 0.1, y - h * 0.75, w * 0.2, h * 0.45));
        QPainterPath eave;
        eave.moveTo(base.x() - w * 0.62, y - h - size * 0.02);
        eave.quadTo(base.x() - w * 0.4, y - h + size * 0.03, base.x() - w * 0.3, y - h - size * 0.1);
        eave.lineTo(base.x() + w * 0.3, y - h - size * 0.1);
        eave.quadTo(base.x() + w * 0.4, y - h + size * 0.03, base.x() + w * 0.62, y - h - size * 0.02);
        eave.lineTo(base.x() + w * 0.5, y - h - size * 0.16);
        eave.lineTo(base.x() - w * 0.5, y - h - size * 0.16);
        eave.closeSubpath();
        p.setBrush(roof);
        p.drawPath(eave);
        y -= h + size * 0.14;
    }
    p.setPen(QPen(roof, size * 0.03));
    p.drawLine(QPointF(base.x(), y), QPointF(base.x(), y - size * 0.4));
}

// A windswept pine on a rock: crooked trunk, flat layers of needles.
void cliffPine(QPainter &p, Rng &rng, QPointF base, double height, const QColor &needles, const QColor &bark) {
    QPainterPath trunk;
    trunk.moveTo(base);
    const QPointF bend = base + QPointF(rng.range(-0.3, 0.3) * height, -height * 0.5);
    const QPointF top = base + QPointF(rng.range(-0.4, 0.4) * height, -height);
    trunk.cubicTo(base + QPointF(0, -height * 0.3), bend, top);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(bark, height * 0.05, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(trunk);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 7; ++i) {
        const double t = 0.35 + 0.65 * i / 6.0;
        const QPointF at = trunk.pointAtPercent(t);
        const double reach = height * rng.range(0.25, 0.5) * (1.1 - t * 0.5);
        const double dir = rng.chance(0.5) ? 1 : -1;
        p.setPen(QPen(bark, height * 0.02, Qt::SolidLine, Qt::RoundCap));
        const QPointF end = at + QPointF(dir * reach, -reach * 0.15);
        p.drawLine(at, end);
        p.setPen(Qt::NoPen);
        for (int k = 0; k < 6; ++k) {
            const QPointF q = at + (end - at) * rng.range(0.3, 1.1) + QPointF(0, -height * 0.02);
            QRadialGradient g(q - QPointF(0, height * 0.03), reach * 0.5);
            g.setColorAt(0, shade(needles, 1.3));
            g.setColorAt(1, shade(needles, 0.8));
            p.setBrush(g);
            p.drawEllipse(q, reach * rng.range(0.3, 0.5), height * rng.range(0.04, 0.07));
        }
    }
}

// Rows of limestone towers, far to near: each tower a steep column with a rounded, ragged top, lit
// from the sun's side like a cylinder; between them the valley floor of their row.
void karst(Scene &s, std::vector<Ridge> &ridges, int rows, double top, double step, const QColor &far, const QColor &near,
           const QColor &haze, double sunSide) {
    Rng rng = s.rng.fork();
    const auto w = static_cast<std::size_t>(s.image.width());
    for (int i = 0; i < rows; ++i) {
        const double t = static_cast<double>(i) / (rows - 1);
        Ridge ridge;
        ridge.base = top + step * i;
        ridge.top = mix(far, near, t);
        ridge.bottom = shade(mix(far, near, t), 0.75);
        ridge.haze = haze;
        ridge.hazeAmount = 0.6 * (1 - t);
        ridge.texture = 0.1 + 0.1 * t;
        ridge.light = 0.25 + 0.15 * t;
        ridge.sunSide = sunSide;
        ridge.seedOffset = i * 5.1 + 40;
        ridge.terrainScale = 0.4 + 0.5 * t;
        ridge.crags = 0.45;
        const double floor = (ridge.base + 0.12 + 0.05 * t) * s.h;
        ridge.shape.assign(w, 0);
        ridge.columnLight.assign(w, 0);
        for (std::size_t x = 0; x < w; ++x)
            ridge.shape[x] = floor - 30 * s.u * (1 + s.noise.fbm(static_cast<double>(x) / (500 * s.u), 3.3 + i, 3));
        // Towers grow nearer and larger row by row; some rows leave gaps through which the next
        // shows.
        double x = rng.range(-200, 100) * s.u;
        while (x < s.w + 200 * s.u) {
            const double halfWidth = rng.range(70, 190) * s.u * (0.6 + 1.1 * t);
            const double height = rng.range(0.12, 0.3) * s.h * (0.7 + 0.6 * t) * (rng.chance(0.2) ? 1.4 : 1.0);
            const double centre = x + halfWidth;
            const double peak = floor - height;
            const double lean = rng.range(-0.25, 0.25);
            // From bullet-nosed to nearly flat-topped; bare grey rock or thick with green.
            const double roundness = rng.range(0.8, 2.6);
            const double tone = rng.range(-0.16, 0.16);
            for (auto col = static_cast<std::size_t>(std::max(0.0, centre - halfWidth * 1.3));
                 col < std::min(w, static_cast<std::size_t>(std::max(0.0, centre + halfWidth * 1.3))); ++col) {
                const double dx = (static_cast<double>(col) - centre) / halfWidth;
                const double across = std::fabs(dx - lean * (1 - std::fabs(dx)));
                if (across >= 1.3) continue;
                // A dome on steep sides, flaring a little at the foot.
                const double dome = across < 1 ? peak + halfWidth * roundness * (1 - std::sqrt(1 - across * across))
                                               : floor - (1.3 - across) / 0.3 * height * 0.25;
                const double ragged = 14 * s.u * (1 + t) * s.noise.fbm(static_cast<double>(col) / (28 * s.u), 7.7 + i * 2.1, 3);
                const double y = dome + ragged;
                if (y < ridge.shape[col]) {
                    ridge.shape[col] = y;
                    ridge.columnLight[col] = tone + 0.3 * sunSide * std::clamp(dx, -1.0, 1.0) - 0.2 * std::pow(std::min(1.0, across), 6);
                }
            }
            x += halfWidth * rng.range(1.6, 3.6);
        }
        ridges.push_back(std::move(ridge));
    }
}

// The moonlit lake's shores: pines along the far one, whose reflections the water will carry, and
// on the near side a rocky point coming in from the left, shaded as terrain, with pines on it.
void farShore(Scene &s, double line, const QColor &pineColor, const QColor &haze) {
    QPainter p(&s.image);
    p.setRenderHint(QPainter::Antialiasing);
    const std::vector<double> shore(static_cast<std::size_t>(s.image.width()), line * s.h);
    treeLine(s, p, shore, 34, 70, 170, [&](QPainter &q, Rng &rng, QPointF base, double height) {
        pine(q, rng, base, height, jitter(mix(pineColor, haze, 0.3), rng, 0.06));
    });
}

void moonlitShore(Scene &s, const QColor &pineColor, const QColor &barkColor) {
    Ridge rock;
    rock.top = c(70, 80, 112);
    rock.bottom = c(26, 30, 48);
    rock.texture = 0.22;
    rock.light = 0.35;
    rock.sunSide = 1;
    rock.crags = 0.9;
    rock.terrainScale = 0.5;
    rock.seedOffset = 71;
    const auto w = static_cast<std::size_t>(s.image.width());
    std::vector<double> top(w, s.h + 50);
    for (std::size_t x = 0; x < w; ++x) {
        const double f = static_cast<double>(x) / s.w;
        if (f > 0.42) break;
        // High at the left, falling in steps to the water, ragged along its edge.
        const double fall = std::pow(f / 0.42, 1.6);
        top[x] = s.h * (0.7 + 0.32 * fall) + 26 * s.u * s.noise.fbm(f * 9, 4.4, 4) + 40 * s.u * std::floor(fall * 4) / 4;
    }
    rock.shape = top;
    paintRidge(s, rock);
    QPainter p(&s.image);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng = s.rng.fork();
    for (int k = 0; k < 20; ++k) {
        const double x = rng.range(0.0, 0.17) * s.w;
        const double height = rng.range(260, 600) * s.u * (1.1 - 0.35 * x / (0.17 * s.w));
        cliffPine(p, rng, QPointF(x, top[static_cast<std::size_t>(x)] + 20 * s.u), height, jitter(pineColor, rng, 0.08), barkColor);
    }
}

struct Range {
    Sky sky;
    std::vector<Ridge> ridges;
    QColor mist;
    double mistDensity = 0.42;
};

} // namespace

void paintMountain(Scene &s, int n) {
    Range r;
    QColor pineColor, barkColor;
    int pagodaLayer = 2;
    double pagodaAt = 0.6;
    bool river = false, moon = false, fall = false, maples = false, terraces = false;
    // The river widens into a moonlit lake, with a far shore of pines and a rocky point in front.
    bool lake = false;
    // Where the water of a river or lake begins (fraction), which ridge the fall drops from, and
    // whether pines cling to the faces of the ridges.
    double waterLine = 0.86;
    std::size_t fallLayer = 4;
    bool facePines = true;
    auto layers = [&](int count, double top, double step, const QColor &far, const QColor &near, const QColor &haze, double sharp,
                      double freq, double amp, double sunSide) {
        for (int i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / (count - 1);
            Ridge ridge;
            ridge.base = top + step * i;
            ridge.amplitude = amp * 1.35 * (1.0 - t * 0.45);
            ridge.frequency = freq + t * 1.5;
            ridge.sharpness = sharp;
            ridge.top = mix(far, near, t);
            ridge.bottom = shade(mix(far, near, t), 0.8);
            ridge.haze = haze;
            ridge.hazeAmount = 0.55 * (1 - t);
            ridge.texture = 0.08 + 0.1 * t;
            ridge.light = 0.2 + 0.2 * t;
            ridge.sunSide = sunSide;
            ridge.seedOffset = i * 7.3;
            ridge.terrainScale = 0.6 + t;
            r.ridges.push_back(ridge);
        }
    };
    switch (n) {
    case 1: // Dawn in rose and gold.
        r.sky.stops = {{0, c(90, 100, 160)}, {0.5, c(230, 160, 170)}, {1, c(255, 215, 160)}};
        r.sky.sun = {0.66, 0.34};
        r.sky.sunRadius = 70;
        r.sky.sunColor = c(255, 230, 180);
        r.sky.sunGlow = 0.6;
        r.sky.clouds = 0.45;
        r.sky.cloudLight = c(255, 215, 200);
        r.sky.cloudShadow = c(150, 110, 160);
        r.sky.cloudStretch = 4;
        layers(7, 0.34, 0.085, c(190, 160, 190), c(40, 45, 70), c(240, 200, 200), 0.75, 2.5, 0.2, 1);
        r.mist = c(250, 225, 220);
        pineColor = c(30, 45, 50);
        barkColor = c(40, 30, 35);
        break;
    case 2: // Jade peaks over a river.
        r.sky.stops = {{0, c(150, 190, 190)}, {1, c(235, 240, 225)}};
        r.sky.sun = {0.3, 0.2};
        r.sky.sunGlow = 0.4;
        r.sky.clouds = 0.3;
        karst(s, r.ridges, 6, 0.24, 0.095, c(140, 185, 170), c(40, 95, 70), c(215, 232, 222), -1);
        r.mist = c(240, 245, 238);
        pineColor = c(30, 70, 50);
        barkColor = c(50, 40, 30);
        pagodaLayer = 2;
        pagodaAt = 0.62;
        river = true;
        facePines = false;
        break;
    case 3: // Blue ink under the moon, a waterfall on the cliff.
        r.sky.stops = {{0, c(25, 35, 70)}, {1, c(120, 140, 175)}};
        r.sky.sun = {0.78, 0.2};
        r.sky.sunColor = c(220, 230, 255);
        r.sky.sunGlow = 0.25;
        r.sky.clouds = 0.42;
        r.sky.cloudLight = c(175, 185, 215);
        r.sky.cloudShadow = c(60, 70, 110);
        // A wide still lake below the ranges gives back the moon, the peaks and the fall; a rocky
        // shore with pines closes it on the left.
        layers(5, 0.3, 0.075, c(120, 135, 170), c(28, 36, 62), c(150, 165, 195), 0.8, 3.0, 0.26, -1);
        r.mist = c(185, 195, 220);
        pineColor = c(20, 30, 40);
        barkColor = c(25, 25, 35);
        moon = true;
        fall = true;
        fallLayer = 2;
        river = true;
        lake = true;
        waterLine = 0.55;
        pagodaLayer = 3;
        pagodaAt = 0.68;
        break;
    default: // An autumn evening, maples on the slopes.
        r.sky.stops = {{0, c(120, 80, 130)}, {0.6, c(240, 140, 90)}, {1, c(255, 200, 120)}};
        r.sky.sun = {0.28, 0.42};
        r.sky.sunRadius = 60;
        r.sky.sunColor = c(255, 220, 160);
        r.sky.sunGlow = 0.6;
        r.sky.clouds = 0.5;
        r.sky.cloudLight = c(255, 195, 145);
        r.sky.cloudShadow = c(130, 65, 95);
        r.sky.cloudStretch = 3;
        layers(5, 0.34, 0.075, c(200, 130, 120), c(90, 45, 40), c(250, 180, 140), 0.7, 2.8, 0.2, -1);
        r.ridges.back().base = 0.66;
        r.ridges.back().amplitude = 0.1;
        r.ridges.back().frequency = 1.6;
        r.ridges.back().sharpness = 0.2;
        r.mist = c(255, 210, 180);
        pineColor = c(50, 30, 30);
        barkColor = c(50, 30, 30);
        maples = true;
        terraces = true;
        pagodaLayer = 3;
        pagodaAt = 0.7;
        break;
    }
    r.sky.horizon = 0.6;
    r.sky.cloudBottom = 0.35;
    r.sky.cloudlets = 1.0;
    r.sky.cloudShadow = shade(r.sky.cloudShadow, 0.85);
    paintSky(s, r.sky);
    if (moon) {
        paintStars(s, 700, 0.35, 0.7);
        paintMoon(s, s.at(0.78, 0.2), 90 * s.u, c(240, 240, 250), 0.4);
    }
    // The sky alone, for water that gives it back (the birds fly above, not in it).
    const QImage sky = terraces ? s.image.copy(0, 0, s.image.width(), static_cast<int>(s.h * 0.6)) : QImage();
    {
        auto p = std::make_unique<QPainter>(&s.image);
        p->setRenderHint(QPainter::Antialiasing);
        birds(*p, s.rng, QRectF(s.w * 0.35, s.h * 0.12, s.w * 0.3, s.h * 0.15), 11, 15 * s.u, shade(r.ridges.back().top, 1.2));
    }
    const std::size_t count = r.ridges.size();
    // Where the waterfall drops, once it is drawn: nothing nearer may hide it.
    double fallX = -1;
    for (std::size_t i = 0; i < count; ++i) {
        const Ridge &ridge = r.ridges[i];
        // The river replaces the nearest ridge, so the one before it is painted all the way down.
        const bool covered = i + 1 < count && !(river && i + 2 == count);
        const std::vector<double> next = covered ? ridgeCrest(s, r.ridges[i + 1]) : std::vector<double>();
        const auto crest = paintRidge(s, ridge, covered ? &next : nullptr);
        const double t = static_cast<double>(i) / static_cast<double>(count - 1);
        QPainter p(&s.image);
        p.setRenderHint(QPainter::Antialiasing);
        Rng rng = s.rng.fork();
        if (static_cast<int>(i) == pagodaLayer) {
            const auto x = static_cast<std::size_t>(pagodaAt * s.w);
            const double ground = *std::max_element(crest.begin() + static_cast<long>(x) - 20, crest.begin() + static_cast<long>(x) + 20);
            pagoda(p, QPointF(x, ground + 6 * s.u), lerp(90, 200, t) * s.u, shade(ridge.top, 1.4), shade(ridge.top, 0.7), c(255, 200, 120));
        }
        if (covered && t > 0.1 && facePines) {
            // Stands of small pines clinging to the faces below the crest, in clumps, hazier far off.
            const double height = lerp(18, 120, t * t) * s.u;
            for (int k = 0; k < static_cast<int>(90 + 220 * t); ++k) {
                const double cx = rng.next() * s.w;
                if (fallX >= 0 && std::fabs(cx - fallX) < 160 * s.u) continue;
                const auto column = static_cast<std::size_t>(std::min(cx, s.w - 1));
                const double room = next[column] - crest[column];
                if (room < height * 0.8) continue;
                const double cy = crest[column] + rng.range(0.15, 0.85) * room;
                const int clump = 2 + rng.below(5);
                for (int j = 0; j < clump; ++j) {
                    const QPointF base(cx + rng.range(-1.2, 1.2) * height, cy + rng.range(-0.3, 0.3) * height);
                    pine(p, rng, base, height * rng.range(0.6, 1.1), jitter(mix(pineColor, ridge.haze, 0.55 * (1 - t)), rng, 0.06));
                }
            }
        }
        if (i + 2 >= count || t > 0.45) {
            // Trees along the nearer crests, bigger as the ridges come closer.
            const double height = lerp(40, 400, t * t) * s.u;
            for (double x = rng.range(0, 200) * s.u; x < s.w; x += rng.range(0.3, 1.4) * height * (i + 1 == count ? 1.2 : 0.7)) {
                const QPointF base(x, crest[static_cast<std::size_t>(std::min(x, s.w - 1))] + height * 0.05);
                if (maples && rng.chance(0.5)) roundTree(p, rng, base, height * 0.8, jitter(c(200, 60, 40), rng, 0.1), barkColor);
                else if (i + 1 == count) cliffPine(p, rng, base, height * rng.range(0.7, 1.3), jitter(mix(pineColor, ridge.top, 0.2), rng, 0.05), barkColor);
                else pine(p, rng, base, height * rng.range(0.5, 0.9), jitter(mix(pineColor, ridge.haze, 0.4 * (1 - t)), rng, 0.05));
            }
        }
        if (i + 1 == count && terraces) {
            // The nearest hill is cut into flooded terraces: each a strip of water giving back the sky
            // above it, held by a grassy bank along the contour; here and there one is planted.
            p.end();
            eachPixel(s.image, static_cast<int>(ridge.base * s.h - ridge.amplitude * s.h), s.image.height(), [&](int x, int y, QRgb &px) {
                const double top = crest[static_cast<std::size_t>(x)];
                if (y < top + 6 * s.u) return;
                const double depth = (y - top) / std::max(1.0, s.h - top);
                const double spacing = (14 + 60 * depth) * s.u;
                const double contour = (y - top) + 70 * s.u * s.noise.fbm(x / (500 * s.u), 0.3 + depth, 3);
                const double phase = contour / spacing;
                const double step = std::floor(phase), f = phase - step;
                // Each strip is split by small banks into fields of its own.
                Rng strip(static_cast<std::uint64_t>(step) * 7919u + s.seed);
                const double shift = strip.next() * 1000;
                const double fieldLength = strip.range(400, 900);
                const double along = (x / s.u + shift) / fieldLength;
                const auto field = static_cast<std::uint64_t>(std::floor(along));
                const double across = along - std::floor(along);
                Rng plot(field * 104729u + static_cast<std::uint64_t>(step) * 7919u + s.seed);
                const bool planted = plot.chance(0.28);
                // The bank between two fields of a strip, as wide as the strip's own bank.
                const double sideBank = std::min(across, 1 - across) * fieldLength * s.u / spacing;
                double red, green, blue;
                if (f < 0.1 || sideBank < 0.05) {
                    // The bank: lit along its top, darker where it drops to the next strip.
                    const QColor bank = mix(c(85, 70, 40), c(160, 130, 70), smooth(0.1, 0.0, f));
                    red = bank.red(), green = bank.green(), blue = bank.blue();
                } else if (planted) {
                    // Rows of rice along the contour.
                    const double rows = 0.85 + 0.15 * std::sin(f * 6.2831853 * 4) + 0.06 * s.noise.at(x / (9 * s.u), y / (5 * s.u));
                    const QColor rice = mix(c(150, 140, 50), c(205, 170, 70), plot.next());
                    red = rice.red() * rows, green = rice.green() * rows, blue = rice.blue() * rows;
                } else {
                    // Still water: the sky above gives itself back, darker towards the bank behind.
                    const int sy = std::clamp(static_cast<int>(s.h * (0.32 - 0.25 * depth) + f * 30 * s.u), 0, sky.height() - 1);
                    const int sx = std::clamp(static_cast<int>(x + 6 * s.u * s.noise.at(x / (40 * s.u), y / (5 * s.u))), 0, sky.width() - 1);
                    const QRgb mirror = sky.pixel(sx, sy);
                    const double dim = 0.7 + 0.25 * smooth(0.1, 0.5, f);
                    red = lerp(qRed(mirror), 110, 0.25) * dim;
                    green = lerp(qGreen(mirror), 90, 0.25) * dim;
                    blue = lerp(qBlue(mirror), 70, 0.25) * dim;
                }
                const double fade = 1 - 0.2 * (1 - depth);
                px = rgbOf(red * fade, green * fade, blue * fade);
            });
            p.begin(&s.image);
            p.setRenderHint(QPainter::Antialiasing);
        } else if (i + 1 == count) {
            // The nearest slope: grass, ferns and stones rather than one dark shape.
            p.end();
            paintMeadow(s, {ridge.base - ridge.amplitude, 1.0, shade(ridge.top, 1.1), shade(ridge.bottom, 0.9), shade(ridge.top, 1.3),
                            mix(ridge.top, r.mist, 0.35), {mix(r.mist, Qt::white, 0.4), mix(r.mist, QColor(230, 90, 110), 0.5), QColor(240, 200, 90)}, 0.7,
                            1.3}, crest);
            p.begin(&s.image);
            p.setRenderHint(QPainter::Antialiasing);
            for (int k = 0; k < 14; ++k) {
                const double x = rng.next() * s.w;
                const double y = std::max(crest[static_cast<std::size_t>(x)], s.h * rng.range(0.85, 1.0)) + 20 * s.u;
                const double rr = rng.range(25, 60) * s.u;
                QRadialGradient g(QPointF(x - rr * 0.3, y - rr * 0.4), rr * 1.2);
                g.setColorAt(0, mix(ridge.top, r.mist, 0.6));
                g.setColorAt(1, mix(ridge.bottom, r.mist, 0.2));
                p.setPen(Qt::NoPen);
                p.setBrush(g);
                p.drawEllipse(QPointF(x, y), rr * 1.4, rr * 0.8);
            }
        }
        if (fall && i == fallLayer && covered) {
            // The fall drops from this ridge's crest where most of its face shows above the next
            // ridge, and runs on behind that one, so it is seen from its lip to where it is hidden.
            std::size_t best = static_cast<std::size_t>(s.w * 0.3);
            for (auto x = static_cast<std::size_t>(s.w * 0.15); x < static_cast<std::size_t>(s.w * 0.85); x += 4) {
                if (next[x] - crest[x] > next[best] - crest[best]) best = x;
            }
            const double lip = *std::max_element(crest.begin() + static_cast<long>(best) - 8, crest.begin() + static_cast<long>(best) + 8);
            waterfall(s, p, QPointF(static_cast<double>(best), lip), 56 * s.u, next[best] - lip + 60 * s.u, c(150, 165, 205));
            fallX = static_cast<double>(best);
        }
        p.end();
        if (i + 1 < count) {
            const double y = r.ridges[i + 1].base + 0.02;
            paintMist(s, y, 0.026, r.mist, r.mistDensity * (1.0 - t * 0.6), i * 3.1);
        }
        if (lake && i + 2 == count) {
            farShore(s, waterLine, pineColor, ridge.haze);
            paintWater(s, {waterLine, 1.0, c(30, 40, 80), 0.3, 0.8, 0.7, c(230, 235, 255)});
            moonlitShore(s, pineColor, barkColor);
            break;
        }
        if (river && i + 2 == count) {
            paintWater(s, {waterLine, 1.0, c(60, 110, 100), 0.35, 1.0, 0.6, c(255, 255, 240)});
            QPainter q(&s.image);
            q.setRenderHint(QPainter::Antialiasing);
            const QPointF b(s.w * 0.42, s.h * 0.92);
            QPainterPath boat;
            boat.moveTo(b + QPointF(-130 * s.u, 0));
            boat.quadTo(b + QPointF(0, 40 * s.u), b + QPointF(130 * s.u, -12 * s.u));
            boat.lineTo(b + QPointF(-130 * s.u, -6 * s.u));
            q.setPen(Qt::NoPen);
            q.setBrush(c(40, 40, 35));
            q.drawPath(boat);
            q.setPen(QPen(c(40, 40, 35), 4 * s.u));
            q.drawLine(b + QPointF(60 * s.u, -5 * s.u), b + QPointF(120 * s.u, -170 * s.u));
            q.setPen(Qt::NoPen);
            QPainterPath hat;
            hat.moveTo(b + QPointF(15 * s.u, -80 * s.u));
            hat.lineTo(b + QPointF(40 * s.u, -100 * s.u));
            hat.lineTo(b + QPointF(65 * s.u, -80 * s.u));
            q.drawPath(hat);
            q.drawRect(QRectF(b.x() + 30 * s.u, b.y() - 80 * s.u, 20 * s.u, 75 * s.u));
            break;
        }
    }
    // The jade peaks: greener and greyer rock, warmer and cooler sky from place to place.
    finish(s.image, s.seed, 6, 0.2, n == 2 ? 0.38 : n == 3 ? 0.26 : 0.0);
}

const Series thisSeries{"mountain", 4, paintMountain};

} // namespace paint
