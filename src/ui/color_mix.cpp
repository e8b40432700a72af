/*
 * Blends red, green, blue and alpha separately, without clamping t: alpha 0.2 and 0.6 at t = 0.5
 * give 0.4.
 */
#include "ui/color_mix.h"

namespace morrowick {

QColor mixColors(const QColor &a, const QColor &b, double t) {
    const auto channel = [t](float x, float y) {
        return static_cast<float>(static_cast<double>(x) + (static_cast<double>(y) - static_cast<double>(x)) * t);
    };
    return QColor::fromRgbF(channel(a.redF(), b.redF()), channel(a.greenF(), b.greenF()),
                            channel(a.blueF(), b.blueF()), channel(a.alphaF(), b.alphaF()));
}

} // namespace morrowick
