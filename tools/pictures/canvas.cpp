/*
 * Turns 64-bit seeds into repeatable random numbers, noise and colours, and filters whole images
 * in place. A Noise uses an Rng just once, to shuffle its table, and can then be read in any
 * order; an Rng moves on with each draw, so adding or reordering draws changes the values that
 * follow. glow is built from blur and addLight, while finish combines both random sources in one
 * pass over the pixels. The passes read a pixel as one 32-bit QRgb, so they need images in a
 * 32-bit format.
 */
#include "canvas.h"

#include <algorithm>
#include <vector>

namespace paint {

std::uint64_t Rng::nextBits() {
    // splitmix64: small, fast and the same on every machine.
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    // The mixing works on a copy; the state itself just steps by an odd constant and so visits all
    // 2^64 values before it repeats. Unsigned overflow wraps, which the method relies on.
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Rng::gauss() {
    double sum = 0;
    for (int i = 0; i < 4; ++i) sum += next();
    return (sum - 2.0) * 1.7320508;
}

std::uint64_t hashText(const char *text) {
    std::uint64_t hash = 1469598103934665603ull;
    // The cast keeps bytes above 127 from being sign-extended, so the hash does not depend on
    // whether char is signed. The text must end in a zero byte.
    for (; *text; ++text) hash = (hash ^ static_cast<unsigned char>(*text)) * 1099511628211ull;
    return hash;
}

Noise::Noise(std::uint64_t seed) {
    Rng rng(seed);
    for (int i = 0; i < 256; ++i) m_perm[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    // Each place swaps with one at or below it, so every value from 0 to 255 stays in the table
    // exactly once.
    for (int i = 255; i > 0; --i) std::swap(m_perm[static_cast<std::size_t>(i)], m_perm[static_cast<std::size_t>(rng.below(i + 1))]);
    // The second copy saves at() from wrapping its sums: the largest index it forms is 255 + 255 +
    // 1 = 511.
    for (std::size_t i = 0; i < 256; ++i) m_perm[i + 256] = m_perm[i];
}

namespace {
// Slope and curvature are both 0 at t = 0 and t = 1, so neighbouring noise cells meet without a
// visible crease.
inline double fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }
inline double grad(int hash, double x, double y) {
    switch (hash & 7) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    case 3: return -x - y;
    case 4: return x;
    case 5: return -x;
    case 6: return y;
    default: return -y;
    }
}
} // namespace

double Noise::at(double x, double y) const {
    const double fx = std::floor(x), fy = std::floor(y);
    // The mask also wraps negative cells, -1 becoming 255, so the pattern repeats every 256 units
    // in both directions.
    const int xi = static_cast<int>(fx) & 255, yi = static_cast<int>(fy) & 255;
    x -= fx;
    y -= fy;
    const double u = fade(x), v = fade(y);
    auto p = [this](int i) { return static_cast<int>(m_perm[static_cast<std::size_t>(i)]); };
    const int aa = p(p(xi) + yi), ab = p(p(xi) + yi + 1), ba = p(p(xi + 1) + yi), bb = p(p(xi + 1) + yi + 1);
    const double a = lerp(grad(aa, x, y), grad(ba, x - 1, y), u);
    const double b = lerp(grad(ab, x, y - 1), grad(bb, x - 1, y - 1), u);
    return lerp(a, b, v) * 0.9;
}

double Noise::fbm(double x, double y, int octaves, double lacunarity, double gain) const {
    double sum = 0, amplitude = 1, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        // Gradient noise is 0 at whole-number coordinates; shifting each octave keeps those zeros
        // from piling up at the origin. Dividing by norm below undoes the growth of the sum, so
        // octaves must be at least 1.
        sum += amplitude * at(x + i * 17.31, y - i * 9.77);
        norm += amplitude;
        amplitude *= gain;
        x *= lacunarity;
        y *= lacunarity;
    }
    return sum / norm;
}

double Noise::ridged(double x, double y, int octaves) const {
    double sum = 0, amplitude = 0.5, weight = 1, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        double n = 1.0 - std::fabs(at(x, y));
        // The crest lies where the noise crosses 0. Squaring sharpens it, and the weight carries
        // this octave's height into the next: noise of 0.5 gives n = 0.25 and a weight of 0.5, so
        // fine detail gathers on ridges and fades in valleys.
        n *= n * weight;
        weight = clamp01(n * 2);
        sum += n * amplitude;
        norm += amplitude;
        amplitude *= 0.5;
        x *= 2.03;
        y *= 2.03;
    }
    return sum / norm;
}

QColor mix(const QColor &a, const QColor &b, double t) {
    t = clamp01(t);
    return QColor::fromRgbF(static_cast<float>(lerp(a.redF(), b.redF(), t)), static_cast<float>(lerp(a.greenF(), b.greenF(), t)),
                            static_cast<float>(lerp(a.blueF(), b.blueF(), t)), static_cast<float>(lerp(a.alphaF(), b.alphaF(), t)));
}

QColor shade(const QColor &c, double f) {
    return QColor::fromRgbF(static_cast<float>(clamp01(c.redF() * f)), static_cast<float>(clamp01(c.greenF() * f)),
                            static_cast<float>(clamp01(c.blueF() * f)), c.alphaF());
}

QColor withAlpha(const QColor &c, double alpha) {
    QColor result = c;
    result.setAlphaF(static_cast<float>(clamp01(alpha)));
    return result;
}

QColor hsv(double hue, double saturation, double value, double alpha) {
    // Hue is a circle: 1.1 becomes 0.1 and -0.1 becomes 0.9.
    hue = hue - std::floor(hue);
    return QColor::fromHsvF(static_cast<float>(hue), static_cast<float>(clamp01(saturation)), static_cast<float>(clamp01(value)),
                            static_cast<float>(clamp01(alpha)));
}

QColor jitter(const QColor &c, Rng &rng, double amount) {
    float h, s, v, a;
    c.getHsvF(&h, &s, &v, &a);
    // Qt reports a hue of -1 for greys; they count as red here, so any saturation added tints them
    // around red.
    if (h < 0) h = 0;
    return hsv(h + rng.range(-amount, amount) * 0.15, s + rng.range(-amount, amount) * 0.5, v + rng.range(-amount, amount), a);
}

// Stops must be in ascending order and there must be at least one; beyond either end the end
// colour holds. With stops at 0, 0.7 and 1, t = 0.85 mixes the last two half and half. Two stops
// at one position make a hard edge and no division by zero, since t is already past the first.
QColor gradientAt(const std::initializer_list<Stop> &stops, double t) {
    const Stop *previous = stops.begin();
    if (t <= previous->at) return previous->color;
    for (const Stop *stop = stops.begin() + 1; stop != stops.end(); ++stop) {
        if (t <= stop->at) return mix(previous->color, stop->color, (t - previous->at) / (stop->at - previous->at));
        previous = stop;
    }
    return previous->color;
}

namespace {
// One box pass over a line read contiguously from in and written to out every step pixels.
void boxLine(const QRgb *in, QRgb *out, int count, int step, int radius) {
    const int window = 2 * radius + 1;
    long sums[4] = {0, 0, 0, 0};
    auto add = [&](QRgb p, int sign) {
        sums[0] += sign * qAlpha(p);
        sums[1] += sign * qRed(p);
        sums[2] += sign * qGreen(p);
        sums[3] += sign * qBlue(p);
    };
    // Past either end the edge pixel is repeated, so borders do not darken.
    auto at = [&](int i) { return in[std::clamp(i, 0, count - 1)]; };
    for (int i = -radius; i <= radius; ++i) add(at(i), 1);
    for (int i = 0; i < count; ++i) {
        out[static_cast<long>(i) * step] = qRgba(static_cast<int>(sums[1] / window), static_cast<int>(sums[2] / window),
                                                 static_cast<int>(sums[3] / window), static_cast<int>(sums[0] / window));
        // The window slides by one pixel gaining and one leaving, so the cost per pixel does not
        // grow with the radius.
        add(at(i + radius + 1), 1);
        add(at(i - radius), -1);
    }
}
} // namespace

void blur(QImage &image, int radius) {
    if (radius < 1) return;
    const int w = image.width(), h = image.height();
    std::vector<QRgb> line(static_cast<std::size_t>(std::max(w, h)));
    // Radius 8 gives three boxes 9 pixels wide, which together reach 12 pixels.
    const int r = std::max(1, radius / 2);
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
            // boxLine still needs pixels it has already overwritten, so it reads from a copy of
            // the line.
            std::copy(row, row + w, line.begin());
            boxLine(line.data(), row, w, 1, r);
        }
        auto *bits = reinterpret_cast<QRgb *>(image.bits());
        const int stride = static_cast<int>(image.bytesPerLine() / 4);
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y < h; ++y) line[static_cast<std::size_t>(y)] = bits[static_cast<long>(y) * stride + x];
            boxLine(line.data(), bits + x, h, stride, r);
        }
    }
}

void addLight(QImage &target, const QImage &layer, double strength) {
    // Strength becomes a factor in 256ths. Light fills a share of the room left up to 255: at
    // strength 1, light 128 on a base of 200 adds 128 * 55 / 255 = 27. The layer must be at least
    // as large as the target.
    const int s = static_cast<int>(strength * 256);
    for (int y = 0; y < target.height(); ++y) {
        auto *out = reinterpret_cast<QRgb *>(target.scanLine(y));
        const auto *in = reinterpret_cast<const QRgb *>(layer.constScanLine(y));
        for (int x = 0; x < target.width(); ++x) {
            const QRgb a = out[x], b = in[x];
            if (!b) continue;
            auto channel = [s](int base, int light) {
                const int added = base + ((light * s) >> 8) * (255 - base) / 255;
                return added > 255 ? 255 : added;
            };
            out[x] = qRgba(channel(qRed(a), qRed(b)), channel(qGreen(a), qGreen(b)), channel(qBlue(a), qBlue(b)), qAlpha(a));
        }
    }
}

void glow(QImage &target, const QImage &layer, double scale, double strength) {
    // Wide glows are blurred small and scaled up: the result is smooth anyway and far cheaper.
    const QSize small = layer.size() / 4;
    QImage reduced = layer.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage wide = reduced.copy();
    // At quarter size these radii count fourfold, so for scale 1 the three glows have radii of
    // about 24, 88 and 8 full pixels.
    blur(reduced, std::max(1, static_cast<int>(6 * scale)));
    blur(wide, std::max(2, static_cast<int>(22 * scale)));
    QImage near = layer.copy();
    blur(near, std::max(2, static_cast<int>(8 * scale)));
    addLight(target, wide.scaled(layer.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation), strength * 0.9);
    addLight(target, reduced.scaled(layer.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation), strength * 0.8);
    addLight(target, near, strength * 0.8);
    QPainter painter(&target);
    painter.drawImage(0, 0, layer);
}

void finish(QImage &image, std::uint64_t seed, double grain, double vignette, double drift) {
    // The two seeds differ so that the grain does not replay the draws that shuffled the noise
    // table.
    const Noise noise(seed ^ 0x51ED27ull);
    Rng rng(seed ^ 0xA11CEull);
    const double w = image.width(), h = image.height();
    // Pattern sizes are given for a picture 2400 pixels high, so they keep their proportion at any
    // resolution.
    const double unit = h / 2400.0;
    eachPixel(image, 0, image.height(), [&](int x, int y, QRgb &p) {
        const double nx = x / (600.0 * unit), ny = y / (600.0 * unit);
        const double light = 1.0 + 0.045 * noise.fbm(nx, ny, 3);
        const double dx = (x - w / 2) / (w / 2), dy = (y - h / 2) / (h / 2);
        const double v = 1.0 - vignette * smooth(0.5, 1.6, std::sqrt(dx * dx + dy * dy));
        // One draw serves all three channels, so the grain is grey; a grain of 6 shifts a pixel by
        // at most 3 levels.
        const double g = (static_cast<double>(rng.nextBits() & 0xFFFF) / 65535.0 - 0.5) * grain;
        const double f = light * v;
        if (drift > 0) {
            // Over a few cells of a puzzle at a time the light turns warmer or cooler, the colours
            // richer or greyer and the whole brighter or darker, as reflected light and the air
            // make it in a real scene; never towards colours no light gives, such as magenta.
            const double mx = x / (380.0 * unit), my = y / (380.0 * unit);
            const double warm = drift * noise.fbm(mx + 31.7, my - 5.3, 3);
            const double rich = 2.0 * drift * noise.fbm(mx - 12.9, my + 44.1, 3);
            const double bright = 1.0 + 0.6 * drift * noise.fbm(mx + 71.3, my + 19.6, 3);
            const double r = qRed(p) * (1 + warm), gr = qGreen(p) * (1 + 0.35 * warm), b = qBlue(p) * (1 - warm);
            const double grey = 0.3 * r + 0.59 * gr + 0.11 * b;
            const double k = f * bright;
            p = rgbOf((grey + (r - grey) * (1 + rich)) * k + g, (grey + (gr - grey) * (1 + rich)) * k + g,
                      (grey + (b - grey) * (1 + rich)) * k + g);
            // Leaves just this pixel's call; the pass goes on.
            return;
        }
        p = rgbOf(qRed(p) * f + g, qGreen(p) * f + g, qBlue(p) * f + g);
    });
}

QImage transparentLayer(const QSize &size) {
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels until it is filled.
    layer.fill(Qt::transparent);
    return layer;
}

} // namespace paint
