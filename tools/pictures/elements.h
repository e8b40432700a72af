#pragma once

// The things the pictures are made of: skies, ridges, mist, trees, meadows, water, buildings. Sizes
// are given in units of a 2400-pixel-high picture (Scene::u), so a picture can be painted small for a
// quick look and full size for the game, with the same composition.

#include "canvas.h"

#include <QPainterPath>

#include <functional>
#include <vector>

namespace paint {

struct Scene {
    Scene(const QSize &size, std::uint64_t seed);
    QImage image;
    double w, h, u;
    Rng rng;
    Noise noise;
    std::uint64_t seed;
    // A point given as fractions of the width and height.
    QPointF at(double fx, double fy) const { return {fx * w, fy * h}; }
};

// Painters on the picture and on a light layer above it; done() ends both and lets what was drawn on
// the light layer glow onto the picture.
struct Layers {
    explicit Layers(Scene &s) : glow(transparentLayer(s.image.size())), base(&s.image), light(&glow) {
        base.setRenderHint(QPainter::Antialiasing);
        light.setRenderHint(QPainter::Antialiasing);
    }
    void done(Scene &s, double strength) {
        base.end();
        light.end();
        paint::glow(s.image, glow, s.u * 3, strength);
    }
    QImage glow;
    QPainter base, light;
};

struct Sky {
    std::vector<Stop> stops;  // top to horizon
    double horizon = 0.6;     // fraction of the height where the stops end
    QPointF sun{0.7, 0.3};    // fractions
    QColor sunColor{255, 240, 200};
    double sunRadius = 0.0;   // in u; 0 draws no disc
    double sunGlow = 0.25;    // strength of the light around the sun
    double clouds = 0.5;      // 0 none, 1 overcast
    double cloudTop = 0.05, cloudBottom = 0.55;
    QColor cloudLight{255, 250, 240}, cloudShadow{135, 138, 168};
    double cloudStretch = 3.0;
    double cloudScale = 1.0;
    double wisps = 0.8;       // strength of thin high streaks of cloud
    double cloudlets = 0.7;   // strength of the patches of small high cloudlets
};
void paintSky(Scene &scene, const Sky &sky);
// Stars above bottom (a fraction of the height), with the galaxy's band across them at milkyWay's strength.
void paintStars(Scene &scene, int count, double bottom, double brightness = 1.0, double milkyWay = 1.0);
void paintMoon(Scene &scene, QPointF centre, double radius, const QColor &color, double glow = 0.35);
void paintAurora(Scene &scene, const QColor &a, const QColor &b, double top, double bottom, double seedOffset = 0,
                 double power = 0.85);

struct Ridge {
    double base = 0.6;        // fraction of the height of the ridge's mean top
    double amplitude = 0.1;   // fraction of the height
    double frequency = 2.0;   // waves across the width
    int octaves = 6;
    double sharpness = 0.5;   // 0 rolling hills, 1 jagged peaks
    QColor top, bottom;       // colour near the crest and further down
    QColor haze;              // colour it fades into with distance
    double hazeAmount = 0.0;
    double texture = 0.12;    // strength of rock and soil detail
    double light = 0.25;      // strength of the light from the sun's side
    double sunSide = 1.0;     // +1 light from the right, -1 from the left
    QColor snow;              // alpha 0: no snow caps
    double snowLine = 0.3;    // fraction of the ridge's amplitude below the highest crest that is snowy
    double seedOffset = 0.0;
    double patches = 0.0;     // strength of a patchwork of fields
    double terrainScale = 1.0; // size of spurs and gullies
    double crags = 0.6;       // strength of the small-scale crags and ledges
    std::vector<double> shape{};      // the crest's y at every column, when not from the noise above
    std::vector<double> columnLight{}; // light added at every column (rounded forms), when given
};
// The y of a ridge's crest at every column.
std::vector<double> ridgeCrest(const Scene &scene, const Ridge &ridge);
// Paints the ridge and returns its crest. Rows below hiddenBelow (a crest of a nearer ridge painted
// later) are left alone.
std::vector<double> paintRidge(Scene &scene, const Ridge &ridge, const std::vector<double> *hiddenBelow = nullptr);
// A band of mist whose densest line is at y (fraction), thinning over height (fraction) above and below.
void paintMist(Scene &scene, double y, double height, const QColor &color, double density, double seedOffset = 0);

// Shadows of clouds passing over the ground below top (fraction of the height), in perspective: the
// ground darkens by up to strength and takes on a little of the tint (the sky's blue in shade).
void paintCloudShadows(Scene &scene, double top, double strength, const QColor &shadowTint = QColor(200, 215, 255));

void pine(QPainter &p, Rng &rng, QPointF base, double height, const QColor &color, const QColor &snow = Qt::transparent);
void roundTree(QPainter &p, Rng &rng, QPointF base, double height, const QColor &leaves, const QColor &trunk,
               const QColor &blossom = Qt::transparent, double light = 1.0);
void palm(QPainter &p, Rng &rng, QPointF base, double height, const QColor &leaves, const QColor &trunk);
// Trees along a crest line, every spacing (u) on average, with heights in u.
void treeLine(Scene &scene, QPainter &p, const std::vector<double> &crest, double spacing, double minHeight,
              double maxHeight, const std::function<void(QPainter &, Rng &, QPointF, double)> &tree);

struct Meadow {
    double top = 0.7, bottom = 1.0;  // fractions
    QColor far, near;                // ground colours
    QColor blade, bladeLight;        // grass blades
    std::vector<QColor> flowers;     // empty: no flowers
    double flowerDensity = 1.0;
    double bladeDensity = 1.0;
};
// The ground is painted where the mask (crest line, one value per column) lies above; the blades and
// flowers grow from it.
void paintMeadow(Scene &scene, const Meadow &meadow, const std::vector<double> &crest);

struct Water {
    double line = 0.7, bottom = 1.0;  // fractions
    QColor tint{40, 70, 110};
    double tintAmount = 0.35;
    double ripple = 1.0;
    double sparkle = 0.5;
    QColor sparkleColor{255, 250, 230};
    double waves = 1.0;       // strength of the light and dark faces of the wavelets
};
void paintWater(Scene &scene, const Water &water);

// Keep: a curtain wall with five towers; Spires: a slender palace of needle spires; Citadel: walls in
// tiers under a great keep; Towers: two tall towers joined by a bridge, a third behind.
enum class CastleKind { Keep, Spires, Citadel, Towers };
void castle(QPainter &p, Rng &rng, QPointF base, double scale, const QColor &stone, const QColor &roof,
            const QColor &window, double sunSide = 1.0, CastleKind kind = CastleKind::Keep);
void birds(QPainter &p, Rng &rng, QRectF area, int count, double size, const QColor &color);
void waterfall(Scene &scene, QPainter &p, QPointF top, double width, double height, const QColor &color);
void fireflies(Scene &scene, QRectF area, int count, const QColor &color);
void flowersAt(QPainter &p, Rng &rng, QPointF centre, double radius, int count, const std::vector<QColor> &colors,
               double size);

} // namespace paint
