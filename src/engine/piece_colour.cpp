#include "engine/piece_colour.h"

#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

namespace {

// Adds the red, green and blue of count pixels to the sums; integers, so the order is free.
void addChannels(const QRgb *pixels, int count, std::uint64_t &red, std::uint64_t &green, std::uint64_t &blue) {
    int x = 0;
#if defined(__SSE2__)
    // Four pixels at a time: each channel masked into its own bytes and summed by _mm_sad_epu8.
    const __m128i zero = _mm_setzero_si128();
    const __m128i low = _mm_set1_epi32(0xff);
    __m128i r = zero, g = zero, b = zero;
    for (; x + 4 <= count; x += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(pixels + x));
        b = _mm_add_epi64(b, _mm_sad_epu8(_mm_and_si128(v, low), zero));
        g = _mm_add_epi64(g, _mm_sad_epu8(_mm_and_si128(_mm_srli_epi32(v, 8), low), zero));
        r = _mm_add_epi64(r, _mm_sad_epu8(_mm_and_si128(_mm_srli_epi32(v, 16), low), zero));
    }
    const auto total = [](__m128i sums) {
        return static_cast<std::uint64_t>(_mm_cvtsi128_si64(sums)) +
               static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
    };
    red += total(r);
    green += total(g);
    blue += total(b);
#endif
    for (; x < count; ++x) {
        red += static_cast<unsigned>(qRed(pixels[x]));
        green += static_cast<unsigned>(qGreen(pixels[x]));
        blue += static_cast<unsigned>(qBlue(pixels[x]));
    }
}

} // namespace

std::vector<PieceColour> cellColours(const QImage &board, int rows, int cols, int cell) {
    std::vector<PieceColour> colours;
    colours.reserve(static_cast<std::size_t>(std::max(rows * cols, 0)));
    const QImage pixels = board.format() == QImage::Format_ARGB32_Premultiplied
                              ? board
                              : board.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRect bounds = pixels.rect();
    struct Sums {
        std::uint64_t red = 0;
        std::uint64_t green = 0;
        std::uint64_t blue = 0;
    };
    std::vector<Sums> sums(static_cast<std::size_t>(std::max(cols, 0)));
    for (int i = 0; i < rows; ++i) {
        // A row of cells is summed a line of the board at a time, left to right, so that the board is
        // read in the order it lies in memory.
        std::fill(sums.begin(), sums.end(), Sums{});
        const QRect band = QRect(0, cell * i, std::max(cols, 0) * cell, cell).intersected(bounds);
        for (int y = band.top(); y <= band.bottom(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
            for (int j = 0; j < cols; ++j) {
                const int left = cell * j;
                const int right = std::min(left + cell, bounds.width());
                if (right <= left) break;
                Sums &cellSums = sums[static_cast<std::size_t>(j)];
                addChannels(line + left, right - left, cellSums.red, cellSums.green, cellSums.blue);
            }
        }
        for (int j = 0; j < cols; ++j) {
            // Like any crop, a square reaching past the image keeps only the part inside it; one with
            // nothing inside is never averaged from another cell's pixels. The mean of every pixel of
            // the square is what the mean of an area-averaged reduction of it comes to, without
            // making one.
            const QRect square = QRect(cell * j, cell * i, cell, cell).intersected(bounds);
            if (square.isEmpty()) {
                colours.push_back(kUnmeasuredColour);
                continue;
            }
            const Sums &cellSums = sums[static_cast<std::size_t>(j)];
            const double full = static_cast<double>(square.width()) * square.height() * 255.0;
            colours.push_back(PieceColour::fromRgb(static_cast<double>(cellSums.red) / full,
                                                   static_cast<double>(cellSums.green) / full,
                                                   static_cast<double>(cellSums.blue) / full));
        }
    }
    return colours;
}

} // namespace morrowick
