/*
 * Paints the parts of a landscape into a Scene's image, from sky and mountains to trees, castles
 * and water. Functions given a Scene mostly compute a band of rows pixel by pixel, while those
 * given just a QPainter and an Rng draw one object where the caller asks. Each lays its work over
 * what is already in the image, so calls run from back to front, and water must follow whatever it
 * mirrors. A ridge's crest, one y for each image column, links the steps: trees stand on it and
 * meadows are cut off by it.
 */
#include "elements.h"

#include <algorithm>

namespace paint {

// The factor u ties lengths to the image height: 60 * u is 60 pixels in an image 2400 high and 30
// in one 1200 high, so a picture keeps its proportions at another size. The noise gets a seed of
// its own, derived from the scene's, so one seed fixes both sources.
Scene::Scene(const QSize &size, std::uint64_t seed_)
    : image(size, QImage::Format_ARGB32_Premultiplied), w(size.width()), h(size.height()), u(size.height() / 2400.0),
      rng(seed_), noise(seed_ * 31 + 7), seed(seed_) {
    // A QImage made from a size holds uninitialised pixels, and the painters here blend with what
    // is there, so the image needs a defined colour first.
    image.fill(Qt::black);
}

// Builds each pixel from scratch in layers: gradient, glow, sun disc, clouds, cloudlets, wisps.
// The old pixel is never read and the whole image is written, rows under the horizon included, so
// the sky has to be painted before anything else. It needs at least one stop, with the stops in
// rising order of their position.
void paintSky(Scene &s, const Sky &sky) {
    const double horizon = sky.horizon * s.h;
    const QPointF sun(sky.sun.x() * s.w, sky.sun.y() * s.h);
    const double sr = sky.sunRadius * s.u;
    const double cu = 700.0 * s.u * sky.cloudScale;
    // The gradient depends on the row alone, so it is worked out once for each row and not again
    // for each pixel.
    std::vector<QColor> rows(static_cast<std::size_t>(s.image.height()));
    for (int y = 0; y < s.image.height(); ++y) {
        // t runs from 0 at the top to 1 at the horizon and stays 1 below it. With the horizon at
        // row 600, row 300 gives 0.5; stops at 0, 0.4 and 1 then mix the second and third colours
        // by (0.5 - 0.4) / 0.6, about 0.17. The 1e-6 floor keeps two stops at one position from
        // dividing by zero.
        const double t = std::min(1.0, y / horizon);
        QColor c = sky.stops.front().color;
        for (std::size_t i = 1; i < sky.stops.size(); ++i) {
            if (t <= sky.stops[i].at) {
                c = mix(sky.stops[i - 1].color, sky.stops[i].color,
                        (t - sky.stops[i - 1].at) / std::max(1e-6, sky.stops[i].at - sky.stops[i - 1].at));
                break;
            }
            // Reached while t lies beyond this stop, so rows past the last stop keep the last
            // colour.
            c = sky.stops[i].color;
        }
        rows[static_cast<std::size_t>(y)] = c;
    }
    // The cloud noise must rise above this threshold to show. More cloud lowers it: clouds of 0
    // gives 0.66 and clouds of 1 gives 0.21.
    const double th = 0.66 - sky.clouds * 0.45;
    // Clouds reach down to near the horizon, where the sky would otherwise be one smooth glow.
    const double cloudBottom = std::max(sky.cloudBottom, sky.horizon * 0.88);
    // The way towards the light for the clouds' shading: mostly up, leaning towards the sun.
    const double lean = std::clamp((sun.x() - s.w / 2) / s.w * 2.0, -1.0, 1.0);
    // Together these form a vector of length 1, with y negative because rows count downwards. A
    // sun at the right edge has a lean of 1, which gives about (0.51, -0.86).
    const double lightX = 0.6 * lean / std::sqrt(1 + 0.36 * lean * lean), lightY = -1.0 / std::sqrt(1 + 0.36 * lean * lean);
    eachPixel(s.image, 0, s.image.height(), [&](int x, int y, QRgb &p) {
        const QColor &row = rows[static_cast<std::size_t>(y)];
        double r = row.redF() * 255, g = row.greenF() * 255, b = row.blueF() * 255;
        // Light around the sun: a tight bright halo and a wide warm one.
        const double dx = x - sun.x(), dy = y - sun.y();
        const double d = std::sqrt(dx * dx + dy * dy) / s.h;
        // Here d is measured in image heights, so the glow keeps its relative size. With sunGlow
        // at 1, half a height away the tight part is down to 0.01 while the wide part still gives
        // 0.15. Each channel then moves by a share of its distance to 255, so dark sky gains more
        // than bright sky.
        const double halo = sky.sunGlow * (std::exp(-d * 9) + 0.45 * std::exp(-d * 2.2));
        r += (255 - r) * halo * sky.sunColor.redF();
        g += (255 - g) * halo * sky.sunColor.greenF();
        b += (255 - b) * halo * sky.sunColor.blueF();
        // Lays a colour over the sky at the given opacity.
        const auto over = [&](const QColor &color, double amount) {
            r = lerp(r, color.red(), amount);
            g = lerp(g, color.green(), amount);
            b = lerp(b, color.blue(), amount);
        };
        // Multiplying d by the height turns it back into pixels. The edge of the disc fades over a
        // ring 4 * u wide, and a radius of zero leaves the disc out.
        if (sr > 0) over(sky.sunColor, smooth(sr + 2 * s.u, sr - 2 * s.u, d * s.h));
        // How much a cloud near the sun is seen against its light.
        const double against = sky.sunGlow * std::exp(-d * 3.5);
        // Clouds: a stretched shape with billows inside it. Each point is lit by how much cloud lies
        // between it and the sun (a few steps towards the light), so a cloud has a bright rim, a body
        // and a shadowed belly.
        const double fy = y / s.h;
        // This test spares the costly noise outside the cloud band. Its margins of 0.05 are the
        // points where bandAt reaches zero, so a change to one must be made to the other or the
        // clouds get a hard edge.
        if (sky.clouds > 0 && fy > sky.cloudTop - 0.05 && fy < cloudBottom + 0.05) {
            // The main noise is widened by cloudStretch and the billows by its square root, so
            // long clouds keep fairly round lumps. The stretch must be above zero.
            const auto shape = [&](double px, double py) {
                const double billow = s.noise.fbm(px / (cu * 0.13 * std::sqrt(sky.cloudStretch)) + 17.0, py / (cu * 0.13) + 5.0, 3);
                return 0.5 + 0.5 * s.noise.fbm(px / (cu * sky.cloudStretch), py / cu, 5, 2.0, 0.56) + 0.12 * billow;
            };
            const auto bandAt = [&](double f) {
                return smooth(sky.cloudTop - 0.05, sky.cloudTop + 0.08, f) * smooth(cloudBottom + 0.05, cloudBottom - 0.1, f);
            };
            // How far n lies above th says how deep in the cloud the point is. It sets the opacity
            // here and, near the sun, the rim light further down: a depth of 0 gives full light,
            // while 0.22 or more gives 0.1.
            const double n = shape(x, y);
            const double density = smooth(th, th + 0.1, n) * bandAt(fy);
            if (density > 0.002) {
                double shadow = 0;
                for (int step = 1; step <= 4; ++step) {
                    // The steps lie at 9, 36, 81 and 144 units, close together near the point for
                    // fine shading and far apart for the broad shadow. Each adds at most 0.19, so
                    // a fully covered point still keeps 0.24 of its light before the later terms.
                    const double reach = step * step * 9.0 * s.u * sky.cloudScale;
                    const double px = x + lightX * reach, py = y + lightY * reach;
                    shadow += 0.19 * smooth(th, th + 0.16, shape(px, py)) * bandAt(py / s.h);
                }
                double lit = clamp01(1.0 - shadow + 0.25 * std::exp(-d * 4));
                lit = clamp01(lit - 0.12 * smooth(sky.cloudTop, cloudBottom, fy));
                // Near the sun a cloud is seen against the light: a bright silver rim round a body
                // darker than the glow behind it.
                lit = lerp(lit, 1.0 - 0.9 * smooth(0.0, 0.22, n - th), std::min(1.0, against * 1.6));
                // Small billows over the whole body, so a sunlit heap is not one white.
                lit = clamp01(lit + 0.2 * s.noise.fbm(x / (cu * 0.05) + 3.0, y / (cu * 0.045) + 8.0, 3));
                over(mix(sky.cloudShadow, sky.cloudLight, lit), std::min(1.0, density * 1.1));
            }
        }
        // Fields of small rounded cloudlets in rows, in patches that thin out towards the horizon, each
        // lit on the side that faces the light.
        if (sky.cloudlets > 0 && fy < sky.horizon) {
            // Three factors multiply: a noise that leaves gaps between the patches, the requested
            // amount capped at 1, and a fade that begins at 80 percent of the way down to the
            // horizon and ends on it.
            const double patch = smooth(-0.4, 0.2, s.noise.fbm(x / (cu * 1.6) + 71.0, y / (cu * 0.7) + 3.0, 3)) *
                                 std::min(1.0, sky.cloudlets) * smooth(sky.horizon, sky.horizon * 0.8, fy);
            // The cell size sc shrinks from 1.25 times its base at the top of the sky to 0.55
            // times at the horizon. Cells are also 1.7 times as wide as they are high.
            if (patch > 0.002) {
                // Overhead they are large; towards the horizon smaller and flatter, as seen further off.
                const double sc = 70.0 * s.u * sky.cloudScale * (1.25 - 0.7 * fy / sky.horizon);
                // Warp the grid a little so the rows wave.
                const double wx = x / (sc * 1.7) + 0.6 * s.noise.at(x / (sc * 6) + 3.0, y / (sc * 4));
                const double wy = y / sc + 0.5 * s.noise.at(x / (sc * 5) + 9.0, y / (sc * 5) + 1.0);
                const int cx = static_cast<int>(std::floor(wx)), cy = static_cast<int>(std::floor(wy));
                double cover = 0, ox = 0, oy = 0;
                // A blob reaches past the border of its own cell, so the eight neighbouring cells
                // are summed as well. Looking at the pixel's own cell alone would cut blobs off
                // along the grid.
                for (int j = -1; j <= 1; ++j) {
                    for (int i = -1; i <= 1; ++i) {
                        // Hashes the cell's position with the seed. Neighbouring pixels look up
                        // the same cell independently, so its random values must depend on nothing
                        // but the cell. Negative indices are fine, as unsigned arithmetic wraps.
                        std::uint64_t h = s.seed * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(cx + i) * 0xC2B2AE3D27D4EB4Full +
                                          static_cast<std::uint64_t>(cy + j) * 0x165667B19E3779F9ull;
                        h ^= h >> 29;
                        h *= 0xBF58476D1CE4E5B9ull;
                        h ^= h >> 32;
                        // Separate bits of the one hash serve as separate random numbers: bits 0
                        // to 15 and 16 to 31 place the blob, 32 to 47 decide whether it exists,
                        // and 48 to 55 vary its size.
                        const double jx = (h & 0xFFFF) / 65535.0, jy = ((h >> 16) & 0xFFFF) / 65535.0;
                        const double pick = ((h >> 32) & 0xFFFF) / 65535.0;
                        // Some places have no cloudlet, and sizes vary, so the field is no tiling.
                        if (pick < 0.25) continue;
                        // Sizes are in cells and run from 0.3, when pick is just 0.25, to 0.79,
                        // when both pick and the size byte are at their highest.
                        const double size = 0.3 + 0.35 * (pick - 0.25) / 0.75 * (((h >> 48) & 0xFF) / 255.0 + 0.4);
                        const double dx = (wx - (cx + i + 0.2 + 0.6 * jx)) / size, dy = (wy - (cy + j + 0.2 + 0.6 * jy)) / size;
                        // Blobs add up, so neighbours merge into lumpy rows.
                        const double c = std::exp(-(dx * dx + dy * dy) * 1.6);
                        cover += c;
                        ox += dx * c;
                        oy += dy * c;
                    }
                }
                const double ragged = 0.35 * s.noise.fbm(x / (sc * 0.3), y / (sc * 0.25) + 41.0, 3);
                const double puff = smooth(0.3, 0.75, cover + ragged);
                if (puff > 0.002) {
                    // Turns the sums into the average offset from the nearby blob centres, in blob
                    // sizes. Where the ragged noise rather than the blobs lifts puff above zero,
                    // cover can be almost nothing, hence the floor.
                    ox /= std::max(cover, 1e-6);
                    oy /= std::max(cover, 1e-6);
                    double lit = clamp01(0.5 - 0.6 * (ox * lightX + oy * lightY) + 0.3 * std::exp(-d * 4));
                    lit = lerp(lit, 1.0 - 0.8 * smooth(0.4, 1.0, cover + ragged), std::min(1.0, against * 1.6));
                    over(mix(sky.cloudShadow, sky.cloudLight, lit), std::min(1.0, puff * patch * 1.05));
                }
            }
        }
        // High thin wisps all over the sky, so no stretch of it is one smooth gradient.
        if (sky.wisps > 0 && fy < sky.horizon) {
            const double n = s.noise.fbm(x / (cu * 6.0) + 31.0, y / (cu * 0.35), 5);
            const double fine = 0.6 + 0.4 * s.noise.fbm(x / (cu * 0.9) + 7.0, y / (cu * 0.06), 3);
            const double wisp = smooth(0.05, 0.45, n) * fine * sky.wisps * smooth(sky.horizon, sky.horizon * 0.6, fy);
            over(mix(sky.cloudShadow, sky.cloudLight, clamp01(0.6 + 0.4 * std::exp(-d * 3))), wisp * 0.6);
        }
        p = rgbOf(r, g, b);
    });
}

// Two generators are forked whether or not there is a galaxy band. The band draws from one and the
// scattered stars from the other, so changing milkyWay leaves the scattered stars where they were.
// bottom is a fraction of the height and must be above zero, since the fades divide by it.
void paintStars(Scene &s, int count, double bottom, double brightness, double milkyWay) {
    Rng band = s.rng.fork();
    // The band of the galaxy: a wide faint glow across the sky, broken by dark lanes of dust and
    // crowded with faint stars.
    const QPointF through(band.range(0.2, 0.8) * s.w, band.range(0.05, 0.25) * s.h);
    const double angle = band.range(-0.6, 0.6) + (band.chance(0.5) ? 0.0 : 3.14159265);
    const double ux = std::cos(angle), uy = std::sin(angle);
    const double width = 0.16 * s.h;
    if (milkyWay > 0) {
        eachPixel(s.image, 0, static_cast<int>(bottom * s.h * 1.3), [&](int x, int y, QRgb &px) {
            // Rotates the pixel into the band's own axes, one along it and one across, measured
            // from a point it passes through. At an angle of 0 these are simply the x and y
            // distances from that point.
            const double along = (x - through.x()) * ux + (y - through.y()) * uy;
            const double across = -(x - through.x()) * uy + (y - through.y()) * ux;
            const double wobble = width * 0.35 * s.noise.fbm(along / (900 * s.u) + 51.0, 2.5, 3);
            // Falls off as a bell curve: 1 on the centre line, 0.37 one width away, and under 0.01
            // beyond about 2.1 widths, where the pixel is left alone before the more costly noise
            // is computed.
            const double core = std::exp(-std::pow((across - wobble) / width, 2));
            if (core < 0.01) return;
            const double clouds = 0.55 + 0.45 * s.noise.fbm(along / (260 * s.u) + 7.0, across / (160 * s.u), 5);
            const double dust = smooth(0.05, 0.35, s.noise.fbm(along / (420 * s.u) + 3.0, across / (90 * s.u) + 9.0, 5));
            // The fade ends at 1.3 times bottom, the same row at which eachPixel stops, so the
            // band thins out with no visible edge.
            const double fade = smooth(bottom * s.h * 1.3, bottom * s.h * 0.4, y);
            const double light = milkyWay * brightness * core * clouds * (1 - 0.85 * dust) * fade * 0.38;
            px = rgbOf(qRed(px) + (255 - qRed(px)) * light * 0.9, qGreen(px) + (255 - qGreen(px)) * light * 0.92,
                       qBlue(px) + (255 - qBlue(px)) * light);
        });
    }
    QPainter p(&s.image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    Rng rng = s.rng.fork();
    for (int i = 0; i < count; ++i) {
        // The power crowds the stars towards the top of the sky: a draw of 0.5 lands at 0.41 of
        // the way down.
        const double y = std::pow(rng.next(), 1.3) * bottom * s.h;
        const double x = rng.next() * s.w;
        // The eighth power makes nearly all stars tiny, as a draw of 0.5 becomes 0.004. A draw
        // above about 0.86 is needed to pass 0.3 and earn a halo. Radii run from 0.8 to 4.3 units.
        const double big = std::pow(rng.next(), 8);
        const double radius = (0.8 + big * 3.5) * s.u;
        const double fade = (1.0 - y / (bottom * s.h)) * brightness;
        const QColor c = hsv(rng.chance(0.5) ? 0.6 : 0.1, rng.range(0.0, 0.3), 1.0, (0.35 + 0.65 * rng.next()) * fade);
        if (big > 0.3) {
            QRadialGradient halo(QPointF(x, y), radius * 5);
            halo.setColorAt(0, withAlpha(c, c.alphaF() * 0.5));
            halo.setColorAt(1, withAlpha(c, 0));
            p.setBrush(halo);
            p.drawEllipse(QPointF(x, y), radius * 5, radius * 5);
        }
        p.setBrush(c);
        p.drawEllipse(QPointF(x, y), radius, radius);
    }
    // Faint stars crowd the galaxy's band.
    if (milkyWay > 0) {
        for (int i = 0; i < static_cast<int>(count * 1.5 * milkyWay); ++i) {
            // Positions are drawn along a line longer than the image is likely to need, because
            // the band may cross at a slant from a point near either side. Those that miss the sky
            // are dropped below, so fewer stars appear than the loop counts.
            const double along = band.range(-1.5, 1.5) * s.w;
            const double across = band.gauss() * width * 0.6;
            const double x = through.x() + along * ux - across * uy, y = through.y() + along * uy + across * ux;
            // Besides skipping stars off the image, this keeps the fade on the next line from
            // turning negative below bottom.
            if (x < 0 || x >= s.w || y < 0 || y > bottom * s.h) continue;
            const double fade = (1.0 - y / (bottom * s.h)) * brightness;
            p.setBrush(hsv(band.chance(0.5) ? 0.6 : 0.1, band.range(0.0, 0.25), 1.0, band.range(0.25, 0.8) * fade));
            const double radius = band.range(0.6, 1.4) * s.u;
            p.drawEllipse(QPointF(x, y), radius, radius);
        }
    }
}

// Lays a soft halo with the painter, then blends the disc over it pixel by pixel. Unlike the
// fractions many painters here take, centre and radius are in pixels, and the radius must be above
// zero.
void paintMoon(Scene &s, QPointF centre, double radius, const QColor &color, double glowAmount) {
    QPainter p(&s.image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    QRadialGradient halo(centre, radius * 6);
    halo.setColorAt(0, withAlpha(color, glowAmount));
    halo.setColorAt(0.3, withAlpha(color, glowAmount * 0.3));
    halo.setColorAt(1, withAlpha(color, 0));
    p.setBrush(halo);
    p.drawEllipse(centre, radius * 6, radius * 6);
    // The painter lets go of the image before eachPixel writes to its pixels directly.
    p.end();
    // Two pixels of margin leave room for the soft edge, which reaches one pixel past the radius.
    // QRect's bottom is its last row, so one is added below to get the end row, which is not
    // painted.
    const QRect box = QRectF(centre.x() - radius - 2, centre.y() - radius - 2, 2 * radius + 4, 2 * radius + 4).toAlignedRect();
    eachPixel(s.image, box.top(), box.bottom() + 1, [&](int x, int y, QRgb &px) {
        if (x < box.left() || x > box.right()) return;
        const double dx = x - centre.x(), dy = y - centre.y();
        const double d = std::sqrt(dx * dx + dy * dy);
        const double cover = smooth(radius + 1, radius - 1, d);
        if (cover <= 0) return;
        const double mare = 0.82 + 0.18 * smooth(-0.2, 0.4, s.noise.fbm(x / (radius * 0.5), y / (radius * 0.5), 5));
        // Darkens the rim as on a ball: the factor is 1 at the centre and 0.85 at the edge. The
        // soft edge lies partly outside the radius, where the root's argument would be negative
        // without the max.
        const double limb = 0.85 + 0.15 * std::sqrt(std::max(0.0, 1 - (d / radius) * (d / radius)));
        const double f = mare * limb;
        px = rgbOf(lerp(qRed(px), color.red() * f, cover), lerp(qGreen(px), color.green() * f, cover),
                   lerp(qBlue(px), color.blue() * f, cover));
    });
}

// Adds one ribbon of light to the sky already painted, in colour a along its lower edge and b
// higher up. top and bottom are fractions of the height, and bottom must be the larger because the
// span is a divisor. Different seedOffset values sample other stretches of the noise and so give
// ribbons of another form.
void paintAurora(Scene &s, const QColor &a, const QColor &b, double top, double bottom, double seedOffset, double power) {
    const double span = (bottom - top) * s.h;
    eachPixel(s.image, static_cast<int>(top * s.h), static_cast<int>(bottom * s.h), [&](int x, int y, QRgb &px) {
        // A ribbon that winds and folds across the sky, with rays rising from its lower edge.
        const double ribbon = top * s.h + span * (0.62 + 0.3 * s.noise.fbm(x / (1400 * s.u) + seedOffset, 3.7, 3) +
                                                  0.06 * s.noise.at(x / (260 * s.u) + seedOffset, 8.1));
        const double d = y - ribbon;
        // Above the ribbon, where d is negative, the light dies away slowly; below it, almost at
        // once. With a span of 1000 pixels it drops to 0.37 at 300 pixels above but at just 25
        // below.
        const double shape = d < 0 ? std::exp(d / (0.3 * span)) : std::exp(-std::pow(d / (0.025 * span), 2));
        const double along = smooth(-0.25, 0.3, s.noise.fbm(x / (700 * s.u) + seedOffset, 1.3, 3));
        // This noise changes every few pixels across but hardly at all downwards, which makes
        // upright rays.
        const double rays = 0.45 + 0.55 * s.noise.at(x / (9 * s.u) + seedOffset * 7, 0.5 + y / (2000 * s.u)) *
                                       (0.6 + 0.4 * s.noise.at(x / (60 * s.u) + seedOffset, 2.0));
        const double folds = 0.75 + 0.25 * s.noise.at(x / (120 * s.u) + seedOffset * 3, y / (400 * s.u));
        const double strength = shape * along * rays * folds * power;
        // Also drops a product below zero, which would take light away from the sky instead of
        // adding it.
        if (strength <= 0.001) return;
        const QColor c = mix(a, b, clamp01(-d / (0.35 * span)));
        px = rgbOf(qRed(px) + (255 - qRed(px)) * c.redF() * strength, qGreen(px) + (255 - qGreen(px)) * c.greenF() * strength,
                   qBlue(px) + (255 - qBlue(px)) * c.blueF() * strength);
    });
}

// Returns the crest's y in pixels for each column. A given shape is used as it stands if it has
// one entry per column; one of another length, or an empty one, is ignored and the crest comes
// from noise. No random draws are made, so a caller can ask for a crest before the ridge is
// painted and paintRidge will get the same one.
std::vector<double> ridgeCrest(const Scene &s, const Ridge &r) {
    const int w = s.image.width();
    if (r.shape.size() == static_cast<std::size_t>(w)) return r.shape;
    std::vector<double> crest(static_cast<std::size_t>(w));
    for (int x = 0; x < w; ++x) {
        const double fx = x / s.w * r.frequency;
        const double soft = 0.5 + 1.5 * s.noise.fbm(fx, 5.3 + r.seedOffset, r.octaves);
        const double sharp = std::pow(s.noise.ridged(fx * 0.8, 9.1 + r.seedOffset, r.octaves), 1.3) * 1.5 - 0.15;
        const double shape = lerp(soft, sharp, r.sharpness);
        // A shape of 0.5 puts the crest at base, and higher values raise it, towards smaller y.
        // With base 0.6 and amplitude 0.2, a shape of 1 puts it at half the image height.
        crest[static_cast<std::size_t>(x)] = s.h * (r.base + r.amplitude * (0.5 - shape));
    }
    return crest;
}

// Fills from the crest to the bottom of the image and returns the crest for whatever stands on the
// ridge. hiddenBelow, if given, holds the crest of the ridge painted next, with an entry for each
// column. Painting goes on two rows under that line, because the front ridge's own edge is partly
// see-through. The image must be at least one column wide.
std::vector<double> paintRidge(Scene &s, const Ridge &r, const std::vector<double> *hiddenBelow) {
    const int w = s.image.width();
    const std::vector<double> crest = ridgeCrest(s, r);
    const double highest = *std::min_element(crest.begin(), crest.end());
    const double t = 60 * s.u;
    // Snow lies above this row. With the highest point at row 800, a snowLine of 0.5, an amplitude
    // of 0.2 and a height of 2400, that is row 1040.
    const double snowLimit = highest + r.snowLine * r.amplitude * s.h;
    // The crest's slope, averaged over a stretch of columns: light that follows the slope of each
    // single column would run down the face in streaks wherever the crest is jagged.
    std::vector<double> slopes(static_cast<std::size_t>(w), 0.0);
    {
        // At least three columns each way are used, so small images are smoothed too. Near the
        // sides the stretch is cut short and the division uses its true length.
        const int reach = std::max(3, static_cast<int>(24 * s.u));
        for (int x = 0; x < w; ++x) {
            const int xl = std::max(0, x - reach), xr = std::min(w - 1, x + reach);
            slopes[static_cast<std::size_t>(x)] =
                xr > xl ? (crest[static_cast<std::size_t>(xr)] - crest[static_cast<std::size_t>(xl)]) / (xr - xl) : 0.0;
        }
    }
    eachPixel(s.image, static_cast<int>(highest), s.image.height(), [&](int x, int y, QRgb &px) {
        const double c = crest[static_cast<std::size_t>(x)];
        // The fraction of the pixel that lies under the crest, which smooths the edge. For a crest
        // at 100.3, row 99 gives 0, row 100 gives 0.7 and row 101 gives 1.
        const double cover = clamp01(y + 1 - c);
        if (cover <= 0) return;
        // What the next ridge will cover anyway is not worth painting.
        if (hiddenBelow && y > (*hiddenBelow)[static_cast<std::size_t>(x)] + 2) return;
        // Depth is 0 at the crest and 1 at three tenths of the image height below it, and goes on
        // growing beyond that.
        const double depth = (y - c) / (s.h * 0.3);
        QColor base = mix(r.top, r.bottom, smooth(0, 1, depth));
        const double slope = slopes[static_cast<std::size_t>(x)];
        // The body of the ridge is shaded as terrain: spurs and gullies lit from the sun's side.
        const double L = 260 * s.u * r.terrainScale, e = 5 * s.u;
        // One noise value and two more a few units to the right and down give the slope of an
        // imagined surface in both directions. The light below comes from these differences, not
        // from the noise value itself.
        const double h0 = s.noise.ridged(x / L + r.seedOffset, y / (L * 0.8), 4);
        const double hx = s.noise.ridged((x + e) / L + r.seedOffset, y / (L * 0.8), 4) - h0;
        const double hy = s.noise.ridged(x / L + r.seedOffset, (y + e) / (L * 0.8), 4) - h0;
        const double near = std::exp(-(y - c) / (30 * s.u));
        // Crags, ledges and scree on a smaller scale, so every stretch of the face has its own shape.
        // Gullies run down the slope, so the noise is drawn out downwards and leans with the crest.
        const double Lc = L * 0.2, ec = 3 * s.u;
        // Shifts the sample sideways with the distance below the crest: 100 pixels down with a
        // slope of 0.4, it moves 20 pixels. Without this the gullies would all run straight down.
        const double gx = x + (y - c) * slope * 0.5;
        const double c0 = s.noise.ridged(gx / Lc + r.seedOffset + 13.0, y / (Lc * 2.6), 3);
        const double crag = s.noise.ridged((gx + ec) / Lc + r.seedOffset + 13.0, y / (Lc * 2.6), 3) - c0;
        // Three sources add up: the crest's slope, the large terrain and the crags. The crest's
        // part reaches full strength at a slope of 0.4 and fades with near, to 37 percent 30 units
        // down, while the terrain's part rises from 0.4 to full over the upper face. A crest
        // falling to the right is lit when sunSide is positive.
        double light = r.light * (std::clamp(slope * 2.5 * r.sunSide, -1.0, 1.0) * near + (hx * r.sunSide * 9 - hy * 4) * (0.4 + 0.6 * smooth(0, 0.3, depth)) +
                                  r.crags * crag * r.sunSide * 6);
        // An optional correction for each column, used when there is exactly one entry per column.
        if (r.columnLight.size() == static_cast<std::size_t>(w)) light += r.columnLight[static_cast<std::size_t>(x)];
        const double tex = r.texture * (s.noise.fbm(x / t, y / t, 5) * 0.8 + 0.4 * (h0 - 0.5));
        double f = 1 + light + tex;
        if (r.patches > 0) {
            // Fields and groves: irregular cells, each a little lighter or darker, yellower or greener.
            const double wx = x + 220 * s.u * s.noise.fbm(x / (500 * s.u), y / (500 * s.u), 3);
            // Measuring from the crest makes the rows of fields follow its outline. The factor is
            // 4 at the crest, which flattens the cells there as if seen further off, and comes
            // down to 1 at a depth of 0.5.
            const double wy = (y - c) * (1.0 + 3.0 * (1 - clamp01(depth * 2)));
            const auto cx = static_cast<long>(std::floor(wx / (260 * s.u))), cy = static_cast<long>(std::floor(wy / (70 * s.u)));
            // Seeding a generator from the cell's indices gives each pixel in the cell the same
            // draw, with no table of cells to keep. With patches at 1 the brightness then varies
            // between 0.825 and 1.175.
            Rng cell(static_cast<std::uint64_t>(cx * 73856093L ^ cy * 19349663L) + s.seed);
            f *= 1 + r.patches * (cell.next() - 0.5) * 0.35;
            // Darkens a narrow strip, 3 percent of a cell, where one cell meets the next. It lies
            // on one side of the border, so neighbours don't each add a line.
            const double edge = std::min(std::fabs(std::fmod(wx / (260 * s.u), 1.0)), std::fabs(std::fmod(wy / (70 * s.u), 1.0)));
            if (edge < 0.03) f *= 1 - r.patches * 0.25;
        }
        // Lit faces catch some of the sky's light even on a dark ridge.
        const double glint = 40.0 * r.crags * std::max(0.0, light);
        double red = base.red() * f + glint, green = base.green() * f + glint, blue = base.blue() * f + glint;
        if (r.snow.alpha() > 0) {
            // Moves the snow line up and down by noise, so it doesn't run level across the
            // mountain. The snow colour's alpha sets how strongly it covers, and zero leaves snow
            // out.
            const double ragged = s.noise.fbm(x / (40 * s.u), y / (40 * s.u), 4) * 60 * s.u;
            double snow = smooth(snowLimit + 25 * s.u, snowLimit - 25 * s.u, y + ragged) * (0.75 + 0.25 * clamp01(light * 3 + 0.5));
            snow *= r.snow.alphaF();
            const double sf = 0.8 + 0.2 * clamp01(0.5 + light * 2);
            red = lerp(red, r.snow.red() * sf, snow);
            green = lerp(green, r.snow.green() * sf, snow);
            blue = lerp(blue, r.snow.blue() * sf, snow);
        }
        if (r.hazeAmount > 0) {
            // Haze comes last, so it veils snow and lit faces too. It is strongest at the crest
            // and eases to 75 percent of that at a depth of 1.5.
            const double haze = r.hazeAmount * (1 - 0.25 * smooth(0, 1.5, depth));
            red = lerp(red, r.haze.red(), haze);
            green = lerp(green, r.haze.green(), haze);
            blue = lerp(blue, r.haze.blue(), haze);
        }
        px = rgbOf(lerp(qRed(px), red, cover), lerp(qGreen(px), green, cover), lerp(qBlue(px), blue, cover));
    });
    return crest;
}

// y is the middle of the bank and height its half thickness, both as fractions of the image
// height. The bell curve is down to 0.002 at 2.5 half thicknesses, so stopping there leaves no
// visible edge. The colour's alpha scales the density.
void paintMist(Scene &s, double y, double height, const QColor &color, double density, double seedOffset) {
    const double yc = y * s.h, hh = height * s.h;
    eachPixel(s.image, static_cast<int>(yc - 2.5 * hh), static_cast<int>(yc + 2.5 * hh), [&](int x, int py, QRgb &px) {
        const double d = (py - yc) / hh;
        const double wisps = 0.55 + 0.45 * s.noise.fbm(x / (600 * s.u), py / (120 * s.u) + seedOffset, 5);
        const double a = clamp01(density * std::exp(-d * d) * wisps * color.alphaF());
        px = rgbOf(lerp(qRed(px), color.red(), a), lerp(qGreen(px), color.green(), a), lerp(qBlue(px), color.blue(), a));
    });
}

// Darkens ground that has already been painted, so it belongs after ridges and meadows. top is a
// fraction of the height and must be below 1. The shadow fades in over the first 8 percent of the
// way down, so no line shows at the top.
void paintCloudShadows(Scene &s, double top, double strength, const QColor &shadowTint) {
    const double y0 = top * s.h;
    eachPixel(s.image, static_cast<int>(y0), s.image.height(), [&](int x, int y, QRgb &px) {
        // The ground seen in perspective: patches far off are flattened and smaller.
        const double depth = (y - y0) / (s.h - y0);
        // Patches grow from 0.3 of their base size at the top to 1.5 times at the bottom.
        const double scale = 0.3 + 1.2 * depth;
        const double n = s.noise.fbm(x / (800 * s.u * scale) + 91.0, (y - y0) / (300 * s.u * scale) + 17.0, 4);
        const double shadow = smooth(0.05, 0.3, n) * strength * smooth(0.0, 0.08, depth);
        if (shadow <= 0.002) return;
        const double keep = 1 - shadow;
        // The tint counts in proportion to the shadow. At a shadow of 0.5 and a tint channel of
        // 0.6, the pixel keeps 0.5 * 0.8, or 0.4, of its value.
        px = rgbOf(qRed(px) * keep * lerp(1, shadowTint.redF(), shadow), qGreen(px) * keep * lerp(1, shadowTint.greenF(), shadow),
                   qBlue(px) * keep * lerp(1, shadowTint.blueF(), shadow));
    });
}

// Draws a conifer standing on base, from the lowest tier up so each tier overlaps the one beneath.
// Lengths are in pixels. The snow colour needs an alpha above zero for caps to appear. The
// painter's pen and brush are left changed.
void pine(QPainter &p, Rng &rng, QPointF base, double height, const QColor &color, const QColor &snow) {
    const int tiers = 5 + rng.below(4);
    const double width = height * rng.range(0.36, 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(shade(color, 0.6));
    p.drawRect(QRectF(base.x() - width * 0.04, base.y() - height * 0.15, width * 0.08, height * 0.16));
    for (int i = 0; i < tiers; ++i) {
        const double t0 = static_cast<double>(i) / tiers;
        // Each tier starts inside the one below, so no gaps open. With five tiers the first spans
        // 0.1 to 0.42 of the height and the second 0.27 to 0.59; the cap of 1 on the next line
        // ends the top tier exactly at the tree's height.
        const double bottomY = base.y() - height * (0.1 + 0.85 * t0);
        const double topY = base.y() - height * std::min(1.0, 0.1 + 0.85 * t0 + 0.32);
        const double half = width * 0.5 * (1 - t0 * 0.82);
        QPainterPath tier;
        tier.moveTo(base.x(), topY);
        const int teeth = 5;
        tier.lineTo(base.x() + half, bottomY);
        // Walks the lower edge from right to left. Odd steps hang down and even ones lift
        // slightly, which gives a toothed row of branch tips.
        for (int k = teeth; k >= -teeth; --k) {
            const double fx = static_cast<double>(k) / teeth;
            tier.lineTo(base.x() + half * fx, bottomY + (k % 2 ? height * 0.025 : -height * 0.005) * rng.range(0.5, 1.3));
        }
        tier.closeSubpath();
        QLinearGradient g(base.x() - half, 0, base.x() + half, 0);
        g.setColorAt(0, shade(color, 0.75));
        g.setColorAt(0.55, jitter(color, rng, 0.06));
        g.setColorAt(1, shade(color, 1.25));
        p.setBrush(g);
        p.drawPath(tier);
        if (snow.alpha() > 0) {
            QPainterPath cap;
            cap.moveTo(base.x(), topY);
            cap.lineTo(base.x() + half * 0.85, bottomY - height * 0.01);
            cap.quadTo(base.x() + half * 0.3, bottomY - height * rng.range(0.05, 0.09), base.x() - half * 0.2, bottomY - height * 0.03);
            cap.quadTo(base.x() - half * 0.6, bottomY - height * 0.02, base.x() - half * 0.9, bottomY);
            cap.closeSubpath();
            p.setBrush(snow);
            p.drawPath(cap);
        }
    }
}

// Draws a trunk with four branches, then covers their tops with overlapping clumps of leaves.
// Blossom is added when its colour has an alpha above zero. As elsewhere here, the look depends on
// the order of draws from rng, so an added draw changes everything drawn after it.
void roundTree(QPainter &p, Rng &rng, QPointF base, double height, const QColor &leaves, const QColor &trunk,
               const QColor &blossom, double light) {
    p.setPen(Qt::NoPen);
    const double trunkW = height * 0.06;
    QPainterPath stem;
    stem.moveTo(base.x() - trunkW, base.y());
    stem.quadTo(base.x() - trunkW * 0.3, base.y() - height * 0.3, base.x() - trunkW * 0.4, base.y() - height * 0.55);
    stem.lineTo(base.x() + trunkW * 0.4, base.y() - height * 0.55);
    stem.quadTo(base.x() + trunkW * 0.3, base.y() - height * 0.3, base.x() + trunkW, base.y());
    stem.closeSubpath();
    QLinearGradient tg(base.x() - trunkW, 0, base.x() + trunkW, 0);
    tg.setColorAt(0, shade(trunk, 0.7));
    tg.setColorAt(1, shade(trunk, 1.2));
    p.setBrush(tg);
    p.drawPath(stem);
    QPen branch(shade(trunk, 0.8), trunkW * 0.35, Qt::SolidLine, Qt::RoundCap);
    p.setPen(branch);
    for (int i = 0; i < 4; ++i) {
        const double side = (i % 2 ? 1 : -1) * rng.range(0.15, 0.3) * height;
        p.drawLine(QPointF(base.x(), base.y() - height * rng.range(0.35, 0.5)), QPointF(base.x() + side, base.y() - height * rng.range(0.55, 0.75)));
    }
    p.setPen(Qt::NoPen);
    const QPointF centre(base.x(), base.y() - height * 0.66);
    const double rx = height * rng.range(0.3, 0.4), ry = height * 0.32;
    const int clumps = 14 + rng.below(8);
    std::vector<std::pair<QPointF, double>> placed;
    for (int i = 0; i < clumps; ++i) {
        // The square root spreads the clumps evenly over the area. A draw of 0.25 gives half the
        // radius, which encloses a quarter of the disc; without the root they would crowd in the
        // middle.
        const double a = rng.range(0, 6.2832), d = std::sqrt(rng.next());
        const QPointF c(centre.x() + std::cos(a) * rx * d * 0.8, centre.y() + std::sin(a) * ry * d * 0.8);
        placed.push_back({c, height * rng.range(0.12, 0.2)});
    }
    // Higher clumps are drawn first, so the lower ones overlap them.
    std::sort(placed.begin(), placed.end(), [](const auto &a, const auto &b) { return a.first.y() < b.first.y(); });
    for (const auto &[c, radius] : placed) {
        const double litness = clamp01(0.5 + (centre.y() - c.y()) / ry * 0.4 - (centre.x() - c.x()) / rx * 0.2 * light);
        const QColor mid = mix(shade(leaves, 0.7), shade(leaves, 1.25), litness);
        QRadialGradient g(c + QPointF(-radius * 0.3, -radius * 0.4), radius * 1.3);
        g.setColorAt(0, jitter(shade(mid, 1.2), rng, 0.05));
        g.setColorAt(0.6, mid);
        g.setColorAt(1, shade(mid, 0.7));
        p.setBrush(g);
        p.drawEllipse(c, radius, radius * 0.9);
        // The clump is made of leaves: pointed blades at every angle, lighter on the lit side of the
        // clump and darker in its hollows. A big tree near the eye shows many of them.
        const double leaf = std::max(1.5, std::min(radius * 0.14, 8.0 * height / 300.0));
        // The number of blades follows the clump's area over a blade's. A radius of 50 on a tree
        // 300 high has blades of 7 and gets 112 of them. The upper limit bounds the drawing time.
        // From here on the name leaves means this count and not the colour.
        const int leaves = std::clamp(static_cast<int>(radius * radius / (leaf * leaf) * 2.2), 10, 420);
        for (int k = 0; k < leaves; ++k) {
            const double a = rng.range(0, 6.2832), d = std::sqrt(rng.next()) * radius * 1.04;
            const QPointF at = c + QPointF(std::cos(a) * d, std::sin(a) * d * 0.9);
            const double towardsLight = clamp01(0.5 - (at.y() - c.y()) / radius * 0.4 - (at.x() - c.x()) / radius * 0.3 * light);
            const QColor tone = jitter(mix(shade(mid, 0.7), shade(mid, 1.4), towardsLight * rng.range(0.6, 1.2)), rng, 0.08);
            const double length = leaf * rng.range(0.8, 1.3), width = length * 0.42;
            const double turn = rng.range(0, 6.2832);
            const double ux = std::cos(turn), uy = std::sin(turn);
            QPainterPath blade;
            // Two curves from tip to tip form the blade. A quadratic curve goes half as far out as
            // its control point, so the offset of twice the width bulges each side by one width.
            blade.moveTo(at + QPointF(-ux * length, -uy * length));
            blade.quadTo(at + QPointF(-uy * width * 2, ux * width * 2), at + QPointF(ux * length, uy * length));
            blade.quadTo(at + QPointF(uy * width * 2, -ux * width * 2), at + QPointF(-ux * length, -uy * length));
            p.setBrush(withAlpha(tone, 0.9));
            p.drawPath(blade);
        }
        if (blossom.alpha() > 0) {
            for (int k = 0; k < 14; ++k) {
                const double a = rng.range(0, 6.2832), d = rng.next() * radius * 0.9;
                p.setBrush(jitter(blossom, rng, 0.1));
                const double petal = radius * rng.range(0.05, 0.11);
                p.drawEllipse(c + QPointF(std::cos(a) * d, std::sin(a) * d), petal, petal);
            }
        }
    }
}

// Draws a leaning curved trunk with rings, then a fan of arching fronds from its top. base is the
// foot of the trunk and lengths are in pixels.
void palm(QPainter &p, Rng &rng, QPointF base, double height, const QColor &leaves, const QColor &trunk) {
    const double lean = rng.range(-0.25, 0.25) * height;
    const QPointF top(base.x() + lean, base.y() - height);
    QPen pen(trunk, height * 0.045, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    QPainterPath stem;
    stem.moveTo(base);
    stem.quadTo(QPointF(base.x() + lean * 0.1, base.y() - height * 0.5), top);
    p.setBrush(Qt::NoBrush);
    p.drawPath(stem);
    p.setPen(QPen(shade(trunk, 0.7), height * 0.012));
    for (int i = 1; i < 14; ++i) {
        const QPointF q = stem.pointAtPercent(i / 14.0);
        p.drawLine(q + QPointF(-height * 0.022, 0), q + QPointF(height * 0.022, -height * 0.01));
    }
    const int fronds = 8 + rng.below(4);
    for (int f = 0; f < fronds; ++f) {
        // Spreads the fronds from almost level on the right, over the top, to almost level on the
        // left. Angles are negative because y grows downwards. There are at least eight fronds, so
        // the divisor can't be zero.
        const double a = -3.1416 * (0.05 + 0.9 * f / (fronds - 1)) + rng.range(-0.1, 0.1);
        const double len = height * rng.range(0.35, 0.5);
        // The added 0.45 makes the tips hang. A frond pointing straight up ends just 0.05 of its
        // length above the trunk's top, while its control point is 0.7 above, so it arches over
        // and back down.
        const QPointF tip = top + QPointF(std::cos(a) * len, std::sin(a) * len * 0.5 + len * 0.45);
        const QPointF ctrl = top + QPointF(std::cos(a) * len * 0.5, std::sin(a) * len * 0.6 - len * 0.1);
        QPainterPath frond;
        frond.moveTo(top);
        frond.quadTo(ctrl, tip);
        const QColor c = jitter(leaves, rng, 0.08);
        p.setPen(QPen(shade(c, 0.8), height * 0.012, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(frond);
        p.setPen(QPen(c, height * 0.008, Qt::SolidLine, Qt::RoundCap));
        for (int k = 1; k < 16; ++k) {
            const double t = k / 16.0;
            const QPointF q = frond.pointAtPercent(t);
            // Qt gives this angle in degrees, counted counter-clockwise. It is negated below
            // because screen y points down, and the leaflets are then turned to either side of the
            // frond.
            const double angle = frond.angleAtPercent(t) * 3.1416 / 180;
            const double leaf = height * 0.08 * (1 - t * 0.6);
            for (int side = -1; side <= 1; side += 2) {
                const double la = -angle + side * 1.2 + 0.6;
                p.drawLine(q, q + QPointF(std::cos(la) * leaf, std::sin(la) * leaf + leaf * 0.4));
            }
        }
    }
}

// Plants trees along a crest by calling tree with a foot position and a height in pixels, while
// spacing and heights are given in units of u. The callback shares this generator, so what it
// draws also shifts the trees after it. spacing must be above zero or the loop never advances, and
// crest must not be empty.
void treeLine(Scene &s, QPainter &p, const std::vector<double> &crest, double spacing, double minHeight, double maxHeight,
              const std::function<void(QPainter &, Rng &, QPointF, double)> &tree) {
    Rng rng = s.rng.fork();
    for (double x = rng.range(0, spacing) * s.u; x < s.w; x += spacing * s.u * rng.range(0.4, 1.6)) {
        const int xi = std::clamp(static_cast<int>(x), 0, static_cast<int>(crest.size()) - 1);
        const double height = rng.range(minHeight, maxHeight) * s.u;
        // The foot is sunk by 6 percent of the height, so the trunk doesn't float where the crest
        // slopes away.
        tree(p, rng, QPointF(x, crest[static_cast<std::size_t>(xi)] + height * 0.06), height);
    }
}

// Draws one cluster in a single base colour picked from colors, which must not be empty. Radius
// and size are in pixels. The cluster is flattened to 0.45 of its width, as ground seen at a low
// angle.
void flowersAt(QPainter &p, Rng &rng, QPointF centre, double radius, int count, const std::vector<QColor> &colors, double size) {
    p.setPen(Qt::NoPen);
    const QColor base = colors[static_cast<std::size_t>(rng.below(static_cast<int>(colors.size())))];
    for (int i = 0; i < count; ++i) {
        const double a = rng.range(0, 6.2832), d = std::sqrt(rng.next()) * radius;
        const QPointF c = centre + QPointF(std::cos(a) * d, std::sin(a) * d * 0.45);
        const double r = size * rng.range(0.6, 1.2);
        const QColor petal = jitter(base, rng, 0.12);
        p.setBrush(shade(petal, 0.75));
        p.drawEllipse(c + QPointF(0, r * 0.25), r, r * 0.8);
        p.setBrush(petal);
        for (int k = 0; k < 5; ++k) {
            // Five petals stand 72 degrees apart, 1.2566 in radians. Adding the flower's own
            // random angle turns each flower differently.
            const double pa = k * 1.2566 + a;
            p.drawEllipse(c + QPointF(std::cos(pa) * r * 0.55, std::sin(pa) * r * 0.45), r * 0.5, r * 0.42);
        }
        p.setBrush(QColor(255, 220, 90));
        p.drawEllipse(c, r * 0.28, r * 0.25);
    }
}

// Paints ground colour, then grass, then flowers, each from far to near. crest needs an entry for
// each image column, and nothing grows above it. top and bottom are fractions of the height, and
// bottom must be the larger.
void paintMeadow(Scene &s, const Meadow &m, const std::vector<double> &crest) {
    const double top = m.top * s.h, bottom = m.bottom * s.h;
    eachPixel(s.image, static_cast<int>(top), static_cast<int>(bottom), [&](int x, int y, QRgb &px) {
        const double c = crest[static_cast<std::size_t>(x)];
        const double cover = clamp01(y + 1 - c);
        if (cover <= 0) return;
        const double t = clamp01((y - top) / (bottom - top));
        const QColor base = mix(m.far, m.near, t);
        const double scale = lerp(0.4, 1.6, t) * s.u;
        const double f = 1 + 0.16 * s.noise.fbm(x / (220 * scale), y / (70 * scale), 4) + 0.08 * s.noise.fbm(x / (14 * scale), y / (5 * scale), 2);
        px = rgbOf(lerp(qRed(px), base.red() * f, cover), lerp(qGreen(px), base.green() * f, cover), lerp(qBlue(px), base.blue() * f, cover));
    });
    QPainter p(&s.image);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng = s.rng.fork();
    // The area is counted in units of u, so the number of blades doesn't depend on resolution. At
    // 3600 by 2400 pixels, a meadow over the lower half has 4,320,000 units, or about 78,500
    // blades at density 1, and the same picture at half size has as many.
    const double area = s.w * (bottom - top) / (s.u * s.u);
    const int blades = static_cast<int>(area / 55 * m.bladeDensity);
    std::vector<std::pair<double, QPointF>> order;
    order.reserve(static_cast<std::size_t>(blades));
    for (int i = 0; i < blades; ++i) {
        // The power moves blades towards the viewer: a draw of 0.5 lands at 0.62 of the way down.
        const double t = std::pow(rng.next(), 0.7);
        const double y = lerp(top, bottom, t);
        const double x = rng.next() * s.w;
        if (y < crest[static_cast<std::size_t>(std::clamp(static_cast<int>(x), 0, static_cast<int>(s.w) - 1))] + 2) continue;
        order.push_back({y, QPointF(x, y)});
    }
    // Far blades are drawn first, so nearer and longer ones cover their feet.
    std::sort(order.begin(), order.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[y, q] : order) {
        const double t = clamp01((y - top) / (bottom - top));
        // Squaring t keeps distant grass short and lets it shoot up near the viewer: 5 units at
        // the top, about 15 halfway and 46 at the bottom, before the random factor.
        const double len = lerp(5, 46, t * t) * s.u * rng.range(0.6, 1.3);
        const QColor c = withAlpha(mix(m.blade, m.bladeLight, rng.next()), 0.85);
        p.setPen(QPen(c, lerp(0.9, 3.2, t) * s.u, Qt::SolidLine, Qt::RoundCap));
        const double bend = rng.range(-0.5, 0.5) * len;
        QPainterPath blade;
        blade.moveTo(q);
        blade.quadTo(q + QPointF(bend * 0.2, -len * 0.6), q + QPointF(bend, -len));
        p.drawPath(blade);
    }
    // flowersAt picks from this list, so an empty one has to be caught here.
    if (!m.flowers.empty()) {
        const int clusters = static_cast<int>(area / 9000 * m.flowerDensity);
        std::vector<QPointF> spots;
        for (int i = 0; i < clusters; ++i) {
            const double t = std::pow(rng.next(), 0.8);
            const double y = lerp(top, bottom, t);
            const double x = rng.next() * s.w;
            // The margin is wider than for grass because a cluster spreads around its spot and
            // would otherwise poke above the crest.
            if (y < crest[static_cast<std::size_t>(std::clamp(static_cast<int>(x), 0, static_cast<int>(s.w) - 1))] + 10 * s.u) continue;
            spots.push_back({x, y});
        }
        std::sort(spots.begin(), spots.end(), [](const QPointF &a, const QPointF &b) { return a.y() < b.y(); });
        for (const QPointF &q : spots) {
            const double t = clamp01((q.y() - top) / (bottom - top));
            const double size = lerp(2.2, 14, t * t) * s.u;
            flowersAt(p, rng, q, size * 6, 3 + rng.below(6), m.flowers, size);
        }
    }
}

// Replaces the rows between line and bottom with a rippled reflection of what lies above them.
// Whatever should be mirrored must be in the image already, and anything standing in the water
// must be painted afterwards.
void paintWater(Scene &s, const Water &wa) {
    // The reflection is read from a separate copy, so pixels already written can't change what
    // later ones see.
    const QImage source = s.image.copy();
    const double line = wa.line * s.h;
    const int width = source.width(), height = source.height();
    eachPixel(s.image, static_cast<int>(line), static_cast<int>(wa.bottom * s.h), [&](int x, int y, QRgb &px) {
        const double dy = y - line;
        // Ripples widen towards the viewer: the factor is 1.5 at the shore and 7.5 at 500 pixels
        // below it.
        const double amp = wa.ripple * s.u * (1.5 + dy * 0.012);
        const double waves = s.noise.fbm(x / (160 * s.u), y / ((5 + dy * 0.04) * s.u), 4);
        const double sx = std::clamp(x + waves * amp * 6, 0.0, width - 1.0);
        // Mirrors the row about the shore: with the line at 1000, the row 10 below it reads row
        // 989. The ripple is taken as an absolute value, so it reaches further up and never down
        // into the water. Past the top of the image the first row is repeated.
        const double sy = std::clamp(line - dy - 1 - std::fabs(waves) * amp * 5, 0.0, height - 1.0);
        const QRgb src = source.pixel(static_cast<int>(sx), static_cast<int>(sy));
        const double depth = clamp01(dy / (s.h * 0.35));
        const double tint = clamp01(wa.tintAmount + depth * 0.25);
        double r = lerp(qRed(src) * 0.86, wa.tint.red(), tint);
        double g = lerp(qGreen(src) * 0.86, wa.tint.green(), tint);
        double b = lerp(qBlue(src) * 0.86, wa.tint.blue(), tint);
        // Wavelets, longer towards the viewer: the faces tilted towards the sky show its light, the
        // others the dark of the water.
        const double lw = (30 + dy * 0.22) * s.u;
        // Two samples of the same noise, a little apart in height, give the tilt of the water's
        // surface. Their spacing grows with the waves, so near and far wavelets are shaded alike.
        const double wv = s.noise.fbm(x / (lw * 3.2) + 5.0, y / (lw * 0.55), 3);
        const double wv2 = s.noise.fbm(x / (lw * 3.2) + 5.0, (y + lw * 0.12) / (lw * 0.55), 3);
        const double tilt = std::clamp((wv2 - wv) * 6.0, -1.0, 1.0);
        const double streak = 0.05 * s.noise.fbm(x / (500 * s.u), y / (3 * s.u + dy * 0.01), 3) + 0.12 * wa.waves * tilt;
        // Just the faces tilted one way gain light; the others are darkened through streak, by up
        // to 12 percent when waves is 1.
        const double crestLight = 25 * wa.waves * std::max(0.0, tilt);
        r = r * (1 + streak) + crestLight;
        g = g * (1 + streak) + crestLight;
        b = b * (1 + streak) + crestLight;
        // Sparkles need a bright reflection. The three channels sum to at most 765, and an average
        // below 45 percent gives none, so dark reflections stay without glitter.
        const double bright = smooth(0.45, 0.9, (qRed(src) + qGreen(src) + qBlue(src)) / 765.0);
        const double glint = smooth(0.5, 0.7, s.noise.at(x / (26 * s.u), y / (1.6 * s.u + dy * 0.004))) * wa.sparkle * bright;
        r = lerp(r, wa.sparkleColor.red(), glint);
        g = lerp(g, wa.sparkleColor.green(), glint);
        b = lerp(b, wa.sparkleColor.blue(), glint);
        px = rgbOf(r, g, b);
    });
}

// Draws a castle whose foot is centred on base, in a layout chosen by kind. Measures are
// multiplied by scale, which must be above zero because the masonry loops step by it. The helpers
// block, windows and tower share foot and spireRatio, so setting those between calls moves and
// reshapes the towers that follow. Within a layout, later parts stand in front.
void castle(QPainter &p, Rng &rng, QPointF base, double scale, const QColor &stone, const QColor &roof, const QColor &window,
            double sunSide, CastleKind kind) {
    p.setPen(Qt::NoPen);
    auto block = [&](QRectF r, bool battlements) {
        QLinearGradient g(r.left(), 0, r.right(), 0);
        g.setColorAt(0, shade(stone, sunSide > 0 ? 0.72 : 1.15));
        g.setColorAt(0.5, stone);
        g.setColorAt(1, shade(stone, sunSide > 0 ? 1.15 : 0.72));
        p.setBrush(g);
        p.drawRect(r);
        p.setBrush(shade(stone, 0.82));
        // Scatters short dark joints over the wall in rows 7 units apart. Each row starts at a
        // random offset and about a third of the joints are drawn, so the wall doesn't look like a
        // grid.
        for (double y = r.top() + 7 * scale; y < r.bottom(); y += 7 * scale) {
            for (double x = r.left() + rng.range(0, 6) * scale; x < r.right() - 4 * scale; x += 12 * scale) {
                if (rng.chance(0.35)) p.drawRect(QRectF(x, y, 10 * scale, 0.8 * scale));
            }
        }
        // The brush was changed for the joints, so the wall's gradient is set again. Battlements
        // are as wide as the gaps between them and reach one pixel into the wall, which hides the
        // seam.
        if (battlements) {
            p.setBrush(g);
            const double merlon = 6 * scale;
            for (double x = r.left(); x < r.right() - merlon * 0.5; x += merlon * 2)
                p.drawRect(QRectF(x, r.top() - merlon, merlon, merlon + 1));
        }
    };
    auto windows = [&](QRectF r, int rows) {
        for (int i = 0; i < rows; ++i) {
            const double y = r.top() + r.height() * (0.15 + 0.7 * i / std::max(1, rows));
            const QRectF win(r.center().x() - 3 * scale, y, 6 * scale, 10 * scale);
            QPainterPath arch;
            arch.moveTo(win.bottomLeft());
            arch.lineTo(win.left(), win.top() + 3 * scale);
            // Qt's angles run counter-clockwise, so a sweep of -180 from the left end passes over
            // the top to the right end and closes the window with a round arch.
            arch.arcTo(QRectF(win.left(), win.top(), win.width(), 6 * scale), 180, -180);
            arch.lineTo(win.bottomRight());
            arch.closeSubpath();
            p.setBrush(rng.chance(0.7) ? window : shade(stone, 0.35));
            p.drawPath(arch);
        }
    };
    double spireRatio = 1.5; // a cone's height over the tower's width
    double foot = base.y();
    auto tower = [&](double cx, double width, double height, bool cone) {
        const QRectF body(cx - width / 2, foot - height, width, height);
        block(body, !cone);
        // One window for each full 40 units of height: a tower of 150 gets three, and one under 40
        // gets none.
        windows(body, static_cast<int>(height / (40 * scale)));
        if (cone) {
            QPainterPath spire;
            const double rh = width * spireRatio * rng.range(0.8, 1.2);
            spire.moveTo(cx - width * 0.62, body.top());
            spire.lineTo(cx, body.top() - rh);
            spire.lineTo(cx + width * 0.62, body.top());
            spire.closeSubpath();
            QLinearGradient g(cx - width * 0.6, 0, cx + width * 0.6, 0);
            g.setColorAt(0, shade(roof, sunSide > 0 ? 0.65 : 1.2));
            g.setColorAt(1, shade(roof, sunSide > 0 ? 1.2 : 0.65));
            p.setBrush(g);
            p.drawPath(spire);
            p.setPen(QPen(shade(stone, 0.4), 1.2 * scale));
            p.drawLine(QPointF(cx, body.top() - rh), QPointF(cx, body.top() - rh - 14 * scale));
            p.setPen(Qt::NoPen);
            p.setBrush(jitter(QColor(200, 40, 50), rng, 0.1));
            QPainterPath flag;
            flag.moveTo(cx, body.top() - rh - 14 * scale);
            flag.quadTo(cx + 6 * scale, body.top() - rh - 16 * scale, cx + 11 * scale, body.top() - rh - 12 * scale);
            flag.lineTo(cx, body.top() - rh - 9 * scale);
            p.drawPath(flag);
        }
    };
    switch (kind) {
    case CastleKind::Keep: {
        // Curtain wall first, towers in front of it.
        const double wallW = rng.range(160, 220) * scale;
        block(QRectF(base.x() - wallW / 2, base.y() - 55 * scale, wallW, 55 * scale), true);
        QPainterPath gate;
        gate.addRoundedRect(QRectF(base.x() - 10 * scale, base.y() - 28 * scale, 20 * scale, 30 * scale), 9 * scale, 9 * scale);
        p.setBrush(shade(stone, 0.3));
        p.drawPath(gate);
        tower(base.x() - 10 * scale, 48 * scale, rng.range(150, 190) * scale, true);
        tower(base.x() + 38 * scale, 30 * scale, rng.range(110, 140) * scale, true);
        tower(base.x() - wallW / 2, 34 * scale, rng.range(85, 105) * scale, rng.chance(0.6));
        tower(base.x() + wallW / 2, 34 * scale, rng.range(85, 105) * scale, rng.chance(0.6));
        tower(base.x() - 55 * scale, 24 * scale, rng.range(100, 125) * scale, true);
        break;
    }
    case CastleKind::Spires: {
        // A slender palace of many needle spires, the tallest in the middle, on a low terrace.
        spireRatio = 2.6;
        block(QRectF(base.x() - 95 * scale, base.y() - 30 * scale, 190 * scale, 30 * scale), false);
        // The outer spires come first and the middle one last, so it stands in front. Closeness is
        // 1 in the middle, for a tower 28 wide and about 260 high, and 0.11 at an offset of 80,
        // for one about 16 wide and 109 high.
        const double offsets[] = {-80, 80, -52, 52, -26, 26, 0};
        for (double dx : offsets) {
            const double closeness = 1 - std::fabs(dx) / 90;
            tower(base.x() + dx * scale, (14 + 14 * closeness) * scale, (90 + 170 * closeness) * scale * rng.range(0.9, 1.1), true);
        }
        break;
    }
    case CastleKind::Citadel: {
        // Walls in tiers up the rock, round-topped towers at the corners and one great keep above.
        const double lower = 230 * scale, upper = 140 * scale;
        block(QRectF(base.x() - lower / 2, base.y() - 45 * scale, lower, 45 * scale), true);
        tower(base.x() - lower / 2, 30 * scale, 70 * scale, false);
        tower(base.x() + lower / 2, 30 * scale, 70 * scale, false);
        // Towers drawn from here on stand on top of the lower wall. The next change lifts foot by
        // another 50, so the keep starts 95 units above base.
        foot = base.y() - 45 * scale;
        block(QRectF(base.x() - upper / 2, foot - 50 * scale, upper, 50 * scale), true);
        tower(base.x() - upper / 2, 26 * scale, 85 * scale, true);
        tower(base.x() + upper / 2, 26 * scale, 85 * scale, true);
        foot -= 50 * scale;
        spireRatio = 1.1;
        tower(base.x() + 8 * scale, 56 * scale, 110 * scale, true);
        break;
    }
    case CastleKind::Towers: {
        // Two tall towers joined by a bridge high up, and a lower third behind.
        tower(base.x() + 70 * scale, 30 * scale, 150 * scale, true);
        // The bridge is drawn before the two tall towers, which cover its ends and leave the
        // stretch between them in view.
        block(QRectF(base.x() - 40 * scale, base.y() - 190 * scale, 80 * scale, 14 * scale), true);
        tower(base.x() - 45 * scale, 40 * scale, 240 * scale, true);
        tower(base.x() + 45 * scale, 36 * scale, 215 * scale, true);
        break;
    }
    }
}

// Draws each bird as two curved strokes that meet at its body. A positive flap raises the wing
// tips above the body and a negative one lowers them. Size is in pixels and varies from bird to
// bird.
void birds(QPainter &p, Rng &rng, QRectF area, int count, double size, const QColor &color) {
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < count; ++i) {
        const QPointF c(rng.range(area.left(), area.right()), rng.range(area.top(), area.bottom()));
        const double s = size * rng.range(0.6, 1.3);
        p.setPen(QPen(color, s * 0.16, Qt::SolidLine, Qt::RoundCap));
        QPainterPath b;
        const double flap = rng.range(-0.3, 0.5) * s;
        b.moveTo(c + QPointF(-s, -flap));
        b.quadTo(c + QPointF(-s * 0.4, -s * 0.45), c);
        b.quadTo(c + QPointF(s * 0.4, -s * 0.45), c + QPointF(s, -flap));
        p.drawPath(b);
    }
}

// Draws a see-through sheet, then bright strands over it, then spray at the foot. top is the
// middle of the lip; width and height are in pixels. The painter p is expected to be painting on
// the same scene, whose u sets the thickness of the strands.
void waterfall(Scene &s, QPainter &p, QPointF top, double width, double height, const QColor &color) {
    Rng rng = s.rng.fork();
    p.setPen(Qt::NoPen);
    QLinearGradient g(0, top.y(), 0, top.y() + height);
    // A thin sheet, the rock showing through it, that bulges over the lip and spreads as it falls.
    g.setColorAt(0, withAlpha(color, 0.7));
    g.setColorAt(0.3, withAlpha(color, 0.45));
    g.setColorAt(1, withAlpha(color, 0.3));
    p.setBrush(g);
    QPainterPath sheet;
    sheet.moveTo(top.x() - width / 2, top.y());
    sheet.quadTo(top.x(), top.y() - width * 0.18, top.x() + width / 2, top.y());
    sheet.cubicTo(top.x() + width * 0.58, top.y() + height * 0.3, top.x() + width * 0.6, top.y() + height * 0.7,
                  top.x() + width * 0.8, top.y() + height);
    sheet.lineTo(top.x() - width * 0.8, top.y() + height);
    sheet.cubicTo(top.x() - width * 0.6, top.y() + height * 0.7, top.x() - width * 0.58, top.y() + height * 0.3,
                  top.x() - width / 2, top.y());
    p.drawPath(sheet);
    // Strands are counted by width, three for each unit, so a fall 40 units wide has 120. They
    // start in the upper 30 percent and cover at most 70 percent more, so none runs past the foot.
    for (int i = 0; i < static_cast<int>(width / s.u * 3); ++i) {
        const double fx = rng.range(-0.5, 0.5);
        const double y0 = top.y() + rng.range(0, 0.3) * height;
        const double y1 = y0 + rng.range(0.2, 0.7) * height;
        // A strand drifts outwards the further down it ends, to 1.3 times its offset at the foot.
        // The sheet there reaches 0.8 of the width from its middle and the strands at most 0.65,
        // so they stay inside it.
        const double spread = 1 + 0.3 * (y1 - top.y()) / height;
        p.setPen(QPen(withAlpha(rng.chance(0.5) ? QColor(255, 255, 255) : shade(color, 0.8), rng.range(0.3, 0.8)),
                      rng.range(1, 3.5) * s.u));
        p.drawLine(QPointF(top.x() + fx * width, y0), QPointF(top.x() + fx * width * spread, y1));
    }
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
        const QPointF c(top.x() + rng.range(-0.8, 0.8) * width, top.y() + height + rng.range(-0.05, 0.02) * height);
        const double r = rng.range(0.08, 0.22) * width;
        p.setBrush(withAlpha(QColor(255, 255, 255), rng.range(0.15, 0.4)));
        p.drawEllipse(c, r, r * 0.6);
    }
}

// Draws small dots on a layer of their own and hands that to glow, which works it into the scene.
// The area is in pixels, while the dot radius scales with u.
void fireflies(Scene &s, QRectF area, int count, const QColor &color) {
    // The inner braces end the painter's life before glow reads the layer, as a QPainter has to
    // finish with an image before it is used elsewhere.
    QImage layer = transparentLayer(s.image.size());
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        Rng rng = s.rng.fork();
        for (int i = 0; i < count; ++i) {
            const QPointF c(rng.range(area.left(), area.right()), rng.range(area.top(), area.bottom()));
            p.setBrush(withAlpha(jitter(color, rng, 0.1), rng.range(0.6, 1.0)));
            const double r = rng.range(1.5, 4.5) * s.u;
            p.drawEllipse(c, r, r);
        }
    }
    glow(s.image, layer, s.u * 2, 0.9);
}

} // namespace paint
