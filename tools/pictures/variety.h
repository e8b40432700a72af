#pragma once

#include <QImage>
#include <QString>

#include <vector>

// How much a picture gives a player to go on at a piece count: each cell of the game's own grid for
// it, reduced to 16 x 16 pixels, is flat when the standard deviation of its luminance is below 2% of
// the full range, and confusable when its 4 x 4 colour thumbnail lies within 2% RMS of another
// cell's. A picture worth a 1000-piece puzzle has few of either.
namespace paint {

struct Variety {
    int rows = 0;
    int cols = 0;
    double flat = 0;        // the share of cells that are flat
    double confusable = 0;  // the share of cells that are confusable
    // Per cell, row by row: bit 0 flat, bit 1 confusable.
    std::vector<unsigned char> cells;
};

[[nodiscard]] Variety measureVariety(const QImage &picture, int pieces = 1000);

} // namespace paint
