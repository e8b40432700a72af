#include "engine/piece_colour.h"

#include <QRect>

#include <algorithm>
#include <cmath>

namespace morrowick {

PieceColour PieceColour::fromRgb(double r, double g, double b) {
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double delta = max - min;
    double hue = 0;
    if (delta > 0) {
        double h = 0;
        if (r == max) {
            h = std::fmod((g - b) / delta, 6.0);
        } else if (g == max) {
            h = (b - r) / delta + 2;
        } else {
            h = (r - g) / delta + 4;
        }
        hue = h / 6;
        if (hue < 0) hue += 1;
    }
    return {hue, max != 0 ? delta / max : 0, max};
}

std::vector<PieceColour> cellColours(const QImage &board, int rows, int cols, int cell) {
    constexpr int side = 8;
    constexpr double fullSum = side * side * 255.0;
    std::vector<PieceColour> colours;
    colours.reserve(static_cast<std::size_t>(std::max(rows * cols, 0)));
    const QRect bounds = board.rect();
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j) {
            // Like any crop, a square reaching past the image keeps only the part inside it.
            const QRect square = QRect(cell * j, cell * i, cell, cell).intersected(bounds);
            QImage reduced;
            if (!square.isEmpty()) {
                // Area-averaged reduction, so the 64 samples stand for every pixel of the cell.
                reduced = board.copy(square)
                              .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGBA8888_Premultiplied);
            }
            if (reduced.isNull() || reduced.width() != side || reduced.height() != side) {
                // Never averaged from leftover pixels of another cell.
                colours.push_back(kUnmeasuredColour);
                continue;
            }
            unsigned red = 0;
            unsigned green = 0;
            unsigned blue = 0;
            for (int y = 0; y < side; ++y) {
                const uchar *pixel = reduced.constScanLine(y);
                for (int x = 0; x < side; ++x, pixel += 4) {
                    red += pixel[0];
                    green += pixel[1];
                    blue += pixel[2];
                }
            }
            colours.push_back(PieceColour::fromRgb(red / fullSum, green / fullSum, blue / fullSum));
        }
    }
    return colours;
}

} // namespace morrowick
