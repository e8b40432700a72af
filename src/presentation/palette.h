#pragma once

#include <QColor>
#include <QPen>

namespace morrowick {

// The seven colours of the wood look, made once on first use.
namespace Palette {

[[nodiscard]] const QColor &woodLight(); // top of the oak table
[[nodiscard]] const QColor &woodMid();   // bottom of the oak table
[[nodiscard]] const QColor &woodDark();  // outlines, oak grain
[[nodiscard]] const QColor &cream();     // button and card faces
[[nodiscard]] const QColor &brown();     // dark text and icons
[[nodiscard]] const QColor &orange();    // accent, active buttons
[[nodiscard]] const QColor &gold();      // stars and highlights
// Links and text buttons on bare wood: the accent's hue, dark enough to read at 4.5:1 on the
// lightest wood, as the game's other texts do.
[[nodiscard]] const QColor &linkOnWood();

// The contrast of two colours as WCAG measures it, from 1 (the same) to 21 (black on white).
[[nodiscard]] double contrastRatio(const QColor &a, const QColor &b);

// A colour at a fraction of its opacity.
[[nodiscard]] QColor withOpacity(const QColor &color, double opacity);

// The ring a control shows while the keyboard has put the focus on it.
[[nodiscard]] QPen focusRing();

} // namespace Palette

// An sRGB colour from channels in 0...1, opacity 1.
[[nodiscard]] QColor rgbColor(double red, double green, double blue);

} // namespace morrowick
