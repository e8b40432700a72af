/*
 * Supplies the game's named colours and small calculations on them. Each named colour is a
 * function-local static, built on the first call and handed out by reference, so callers share one
 * object that lives until the program exits. focusRing() builds its pen from the accent colour by
 * way of withOpacity().
 */
#include "presentation/palette.h"

#include <algorithm>
#include <cmath>

namespace morrowick {

QColor rgbColor(double red, double green, double blue) {
    return QColor::fromRgbF(static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue));
}

namespace Palette {

const QColor &woodLight() {
    static const QColor colour = rgbColor(0.88, 0.68, 0.43);
    return colour;
}

const QColor &woodMid() {
    static const QColor colour = rgbColor(0.80, 0.58, 0.34);
    return colour;
}

const QColor &woodDark() {
    static const QColor colour = rgbColor(0.58, 0.38, 0.19);
    return colour;
}

const QColor &cream() {
    static const QColor colour = rgbColor(1.00, 0.96, 0.86);
    return colour;
}

const QColor &brown() {
    static const QColor colour = rgbColor(0.46, 0.24, 0.08);
    return colour;
}

const QColor &orange() {
    static const QColor colour = rgbColor(0.93, 0.45, 0.10);
    return colour;
}

const QColor &gold() {
    static const QColor colour = rgbColor(1.00, 0.82, 0.30);
    return colour;
}

const QColor &linkOnWood() {
    static const QColor colour = rgbColor(0.47, 0.16, 0.00);
    return colour;
}

double contrastRatio(const QColor &a, const QColor &b) {
    const auto luminance = [](const QColor &c) {
        // Undoes the sRGB curve first, because the weights below apply to linear light.
        const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(double(c.redF())) + 0.7152 * channel(double(c.greenF())) + 0.0722 * channel(double(c.blueF()));
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor withOpacity(const QColor &color, double opacity) {
    QColor faded = color;
    // Scales the alpha already there instead of replacing it: 0.5 at opacity 0.5 becomes 0.25.
    faded.setAlphaF(static_cast<float>(static_cast<double>(color.alphaF()) * std::clamp(opacity, 0.0, 1.0)));
    return faded;
}

QPen focusRing() { return QPen(withOpacity(orange(), 0.8), 2); }

} // namespace Palette

} // namespace morrowick
