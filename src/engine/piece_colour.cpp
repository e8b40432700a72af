#include "engine/piece_colour.h"

#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <cstdint>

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
    std::vector<PieceColour> colours;
    colours.reserve(static_cast<std::size_t>(std::max(rows * cols, 0)));
    const QImage pixels = board.format() == QImage::Format_ARGB32_Premultiplied
                              ? board
                              : board.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRect bounds = pixels.rect();
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j) {
            // Like any crop, a square reaching past the image keeps only the part inside it; one with
            // nothing inside is never averaged from another cell's pixels.
            const QRect square = QRect(cell * j, cell * i, cell, cell).intersected(bounds);
            if (square.isEmpty()) {
                colours.push_back(kUnmeasuredColour);
                continue;
            }
            // The mean of every pixel of the square: what the mean of an area-averaged reduction of it
            // comes to, without making one.
            std::uint64_t red = 0;
            std::uint64_t green = 0;
            std::uint64_t blue = 0;
            for (int y = square.top(); y <= square.bottom(); ++y) {
                const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
                for (int x = square.left(); x <= square.right(); ++x) {
                    red += static_cast<unsigned>(qRed(line[x]));
                    green += static_cast<unsigned>(qGreen(line[x]));
                    blue += static_cast<unsigned>(qBlue(line[x]));
                }
            }
            const double full = static_cast<double>(square.width()) * square.height() * 255.0;
            colours.push_back(PieceColour::fromRgb(static_cast<double>(red) / full, static_cast<double>(green) / full,
                                                   static_cast<double>(blue) / full));
        }
    }
    return colours;
}

} // namespace morrowick
