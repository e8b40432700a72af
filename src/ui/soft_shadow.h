#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>

#include <vector>

class QPainter;

namespace morrowick {

// A drop shadow as the wood look uses it: colour (with its opacity), blur radius and offset, in
// logical pixels.
struct ShadowSpec {
    QColor color;
    double radius = 0;
    QPointF offset;
    friend bool operator==(const ShadowSpec &, const ShadowSpec &) = default;
};

// How far a shadow of this blur radius reaches beyond its shape (blur only, no offset).
[[nodiscard]] int shadowReach(double radius);

// The widths of the three box blurs that together approximate a Gaussian blur of this sigma.
[[nodiscard]] std::vector<int> gaussianBoxSizes(double sigma);

// Blurs an 8-bit alpha image (width x height bytes, row after row) in place.
void boxBlurAlpha(std::vector<quint8> &alpha, int width, int height, double sigma);

// An image in `color` whose alpha is that of `alpha` (width x height bytes, row after row) scaled by
// the colour's own: how a blurred mask becomes a shadow to draw.
[[nodiscard]] QImage tintedAlpha(const std::vector<quint8> &alpha, int width, int height, const QColor &color);

// Paints the soft shadow of a rounded rectangle (a circle or capsule when the corner radius is half
// the shorter side). The blurred image is made once per shape size, corner, shadow and pixel ratio
// and then drawn from a cache, so shadows cost a blit per frame.
void paintShadow(QPainter &painter, const QRectF &shape, double cornerRadius, const ShadowSpec &shadow,
                 bool continuousCorners = true);

// The cached shadow image itself (with its device pixel ratio set); drawn at the shape's top-left
// corner plus the offset, minus shadowReach on both axes.
[[nodiscard]] QImage shadowImage(QSizeF shapeSize, double cornerRadius, const ShadowSpec &shadow,
                                 double devicePixelRatio, bool continuousCorners = true);

} // namespace morrowick
