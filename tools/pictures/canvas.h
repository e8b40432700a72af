#pragma once

// Building blocks of the picture painter: a seeded random source, gradient noise, colour helpers and
// whole-image passes. Everything is a pure function of its seed, so a picture is the same every run.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRgb>

#include <array>
#include <cmath>
#include <cstdint>

namespace paint {

class Rng {
public:
    explicit Rng(std::uint64_t seed) : m_state(seed ^ 0x9E3779B97F4A7C15ull) {}
    std::uint64_t nextBits();
    // Uniform in [0, 1).
    double next() { return static_cast<double>(nextBits() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double low, double high) { return low + (high - low) * next(); }
    int below(int count) { return static_cast<int>(next() * count); }
    bool chance(double p) { return next() < p; }
    double gauss();
    Rng fork() { return Rng(nextBits()); }

private:
    std::uint64_t m_state;
};

// A random source of its own for cell (i, j) of a grid laid over a surface (a tile, a pebble, a
// brick), the same every time; i and j are whole numbers.
inline Rng cellRng(double i, double j, long a = 73856093L, long b = 19349663L) {
    return Rng(static_cast<std::uint64_t>(static_cast<long>(i) * a ^ static_cast<long>(j) * b));
}

std::uint64_t hashText(const char *text);

class Noise {
public:
    explicit Noise(std::uint64_t seed);
    // Gradient noise in about [-1, 1].
    double at(double x, double y) const;
    // Sum of octaves, about [-1, 1].
    double fbm(double x, double y, int octaves, double lacunarity = 2.0, double gain = 0.5) const;
    // Sharp-crested noise in [0, 1] for mountain ridges.
    double ridged(double x, double y, int octaves) const;

private:
    std::array<std::uint8_t, 512> m_perm{};
};

inline double clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline double smooth(double e0, double e1, double x) {
    const double t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}
inline double lerp(double a, double b, double t) { return a + (b - a) * t; }

QColor mix(const QColor &a, const QColor &b, double t);
QColor shade(const QColor &c, double factor); // multiplies the channels, clamped
QColor withAlpha(const QColor &c, double alpha);
QColor hsv(double hue, double saturation, double value, double alpha = 1.0);
QColor jitter(const QColor &c, Rng &rng, double amount); // small random change of lightness and hue

// Premultiplied helpers on one pixel.
inline QRgb rgbOf(double r, double g, double b) {
    auto c = [](double v) { return static_cast<int>(v < 0 ? 0 : (v > 255 ? 255 : v + 0.5)); };
    return qRgb(c(r), c(g), c(b));
}

// Calls f(x, y, pixel&) for every pixel of the image's rows [top, bottom).
template <typename F> void eachPixel(QImage &image, int top, int bottom, F f) {
    top = top < 0 ? 0 : top;
    bottom = bottom > image.height() ? image.height() : bottom;
    for (int y = top; y < bottom; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) f(x, y, line[x]);
    }
}

// A vertical gradient through the given stops (positions 0..1 of the height).
struct Stop {
    double at;
    QColor color;
};
QColor gradientAt(const std::initializer_list<Stop> &stops, double t);

// Separable box blur, three passes (close to a gaussian of the given radius), on ARGB32 premultiplied.
void blur(QImage &image, int radius);
// Adds the light of layer onto target (screen-like additive blend), scaled by strength.
void addLight(QImage &target, const QImage &layer, double strength);
// A glow of what is drawn on layer: blurred at several radii and added onto target, plus the layer.
void glow(QImage &target, const QImage &layer, double scale, double strength);
// Fine film grain and a gentle large-scale variation of light, so no area is one flat colour.
void finish(QImage &image, std::uint64_t seed, double grain, double vignette, double drift = 0.0);

QImage transparentLayer(const QSize &size);

} // namespace paint
