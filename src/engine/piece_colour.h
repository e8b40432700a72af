#pragma once

#include <QImage>

#include <vector>

namespace morrowick {

// A piece's mean colour as hue (0 up to 1, red at 0), saturation and brightness, each 0 to 1.
struct PieceColour {
    double hue = 0;
    double saturation = 0;
    double brightness = 0;

    // From red, green and blue fractions 0 to 1. Where red ties for the largest, the red rule wins.
    [[nodiscard]] static PieceColour fromRgb(double red, double green, double blue);

    friend bool operator==(const PieceColour &, const PieceColour &) = default;
};

// The colour a cell gets when it cannot be measured.
inline constexpr PieceColour kUnmeasuredColour{0, 0, 0.5};

// One mean colour per piece, row by row: the mean of each cell of the board image (cols x cell by
// rows x cell pixels), as an area-averaged 8 x 8 reduction of it would give.
[[nodiscard]] std::vector<PieceColour> cellColours(const QImage &board, int rows, int cols, int cell);

} // namespace morrowick
