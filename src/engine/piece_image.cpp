// A piece's image: the board seen through the piece's outline, with its light inner edge and dark
// outline blended where the outline passes, several pixels at a time where the processor allows.

#include "engine/outline_polygon.h"
#include "engine/puzzle_build.h"

#include <QRgb>

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define MORROWICK_EIGHT_PIXELS 1
#endif

namespace morrowick {

namespace {

// The share of a pixel whose centre lies at signed distance s from the edge that falls between the
// distances from and to, treating the pixel as a unit step across the edge.
float coverage(float s, float from, float to) {
    return std::max(0.0f, std::min(s + 0.5f, to) - std::max(s - 0.5f, from));
}

// A pixel of the edge band: the picture's share of it, then the light band over that, then the dark
// line over both, each channel rounded to the nearest level.
QRgb blendEdge(QRgb source, float shape, float lightCover, float darkCover) {
#if defined(__SSE2__)
    // The four channels side by side, each through the very operations of the plain form below.
    const __m128 channels = _mm_cvtepi32_ps(_mm_unpacklo_epi16(
        _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(source)), _mm_setzero_si128()), _mm_setzero_si128()));
    __m128 v = _mm_mul_ps(channels, _mm_set1_ps(shape));
    v = _mm_add_ps(_mm_set1_ps(255.0f * lightCover), _mm_mul_ps(v, _mm_set1_ps(1 - lightCover)));
    // Only alpha (the highest byte of the pixel) takes the dark line's own level.
    v = _mm_add_ps(_mm_set_ps(255.0f * darkCover, 0.0f, 0.0f, 0.0f), _mm_mul_ps(v, _mm_set1_ps(1 - darkCover)));
    const __m128i levels = _mm_cvttps_epi32(_mm_add_ps(v, _mm_set1_ps(0.5f)));
    const __m128i packed = _mm_packus_epi16(_mm_packs_epi32(levels, levels), _mm_setzero_si128());
    return static_cast<QRgb>(_mm_cvtsi128_si32(packed));
#else
    float channel[4] = {float(qAlpha(source)), float(qRed(source)), float(qGreen(source)), float(qBlue(source))};
    for (int c = 0; c < 4; ++c) {
        float v = channel[c] * shape;
        v = 255.0f * lightCover + v * (1 - lightCover);
        v = (c == 0 ? 255.0f * darkCover : 0.0f) + v * (1 - darkCover);
        channel[c] = v;
    }
    return qRgba(int(channel[1] + 0.5f), int(channel[2] + 0.5f), int(channel[3] + 0.5f), int(channel[0] + 0.5f));
#endif
}

// How a pixel of the edge band is drawn from its signed distance s to the outline (inside is
// positive): the shape, the light band inside the edge and the dark line on it.
struct EdgeBlend {
    float line;
    float lightWidth;
    static constexpr float kLight = 0.35f;
    static constexpr float kDark = 0.45f;

    QRgb blend(QRgb source, float s) const {
        if (s >= lightWidth + 0.5f) return source;     // well inside
        if (s <= -0.5f * line - 0.5f) return QRgb(0); // well outside
        const float shape = coverage(s, 0, 1e9f);
        const float lightCover = kLight * coverage(s, 0, lightWidth);
        const float darkCover = kDark * coverage(s, -0.5f * line, 0.5f * line);
        return blendEdge(source, shape, lightCover, darkCover);
    }

#if defined(__SSE2__)
    // Four pixels side by side, given their squared distances, each through the very operations
    // blend() takes it through (well inside and well outside come out of them as they are and as
    // nothing), so that the result does not depend on how a row was split.
    // Bit i of outside is set when pixel i lies outside the outline.
    void blendFour(const float *squared, const QRgb *source, QRgb *out, unsigned outside) const {
        const __m128i bit = _mm_setr_epi32(1, 2, 4, 8);
        const __m128i away = _mm_cmpeq_epi32(_mm_and_si128(_mm_set1_epi32(static_cast<int>(outside)), bit), bit);
        const __m128 s = _mm_xor_ps(_mm_sqrt_ps(_mm_loadu_ps(squared)), _mm_and_ps(_mm_castsi128_ps(away), _mm_set1_ps(-0.0f)));
        const __m128 zero = _mm_setzero_ps();
        const __m128 upper = _mm_add_ps(s, _mm_set1_ps(0.5f));
        const __m128 lower = _mm_sub_ps(s, _mm_set1_ps(0.5f));
        const auto cover = [&](float from, float to) {
            return _mm_max_ps(zero, _mm_sub_ps(_mm_min_ps(upper, _mm_set1_ps(to)), _mm_max_ps(lower, _mm_set1_ps(from))));
        };
        const __m128 shape = cover(0, 1e9f);
        const __m128 lightCover = _mm_mul_ps(_mm_set1_ps(kLight), cover(0, lightWidth));
        const __m128 darkCover = _mm_mul_ps(_mm_set1_ps(kDark), cover(-0.5f * line, 0.5f * line));
        const __m128 lightLevel = _mm_mul_ps(_mm_set1_ps(255.0f), lightCover);
        const __m128 keepLight = _mm_sub_ps(_mm_set1_ps(1.0f), lightCover);
        const __m128 keepDark = _mm_sub_ps(_mm_set1_ps(1.0f), darkCover);
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i *>(source));
        // Each channel of the four pixels, blue, green, red and alpha, blended and rounded.
        __m128i levels[4];
        for (int c = 0; c < 4; ++c) {
            const __m128i bytes = _mm_and_si128(_mm_srli_epi32(pixels, 8 * c), _mm_set1_epi32(0xff));
            __m128 v = _mm_mul_ps(_mm_cvtepi32_ps(bytes), shape);
            v = _mm_add_ps(lightLevel, _mm_mul_ps(v, keepLight));
            v = _mm_add_ps(c == 3 ? _mm_mul_ps(_mm_set1_ps(255.0f), darkCover) : zero, _mm_mul_ps(v, keepDark));
            levels[c] = _mm_cvttps_epi32(_mm_add_ps(v, _mm_set1_ps(0.5f)));
        }
        // Saturated to bytes as blendEdge does it, as planes of blue, red, green and alpha, then
        // interleaved back into pixels.
        const __m128i planes =
            _mm_packus_epi16(_mm_packs_epi32(levels[0], levels[2]), _mm_packs_epi32(levels[1], levels[3]));
        const __m128i pairs = _mm_unpacklo_epi8(planes, _mm_srli_si128(planes, 8));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_unpacklo_epi16(pairs, _mm_srli_si128(pairs, 8)));
    }
#endif

#if defined(MORROWICK_EIGHT_PIXELS)
    // As blendFour, eight pixels side by side where the processor has the wider lanes: the same
    // operations on each, so the same pixels.
    __attribute__((target("avx2"))) void blendEight(const float *squared, const QRgb *source, QRgb *out, unsigned outside) const {
        const __m256i bit = _mm256_setr_epi32(1, 2, 4, 8, 16, 32, 64, 128);
        const __m256i away = _mm256_cmpeq_epi32(_mm256_and_si256(_mm256_set1_epi32(static_cast<int>(outside)), bit), bit);
        const __m256 s =
            _mm256_xor_ps(_mm256_sqrt_ps(_mm256_loadu_ps(squared)), _mm256_and_ps(_mm256_castsi256_ps(away), _mm256_set1_ps(-0.0f)));
        const __m256 zero = _mm256_setzero_ps();
        const __m256 upper = _mm256_add_ps(s, _mm256_set1_ps(0.5f));
        const __m256 lower = _mm256_sub_ps(s, _mm256_set1_ps(0.5f));
        const auto cover = [&](float from, float to) __attribute__((target("avx2"))) {
            return _mm256_max_ps(zero, _mm256_sub_ps(_mm256_min_ps(upper, _mm256_set1_ps(to)), _mm256_max_ps(lower, _mm256_set1_ps(from))));
        };
        const __m256 shape = cover(0, 1e9f);
        const __m256 lightCover = _mm256_mul_ps(_mm256_set1_ps(kLight), cover(0, lightWidth));
        const __m256 darkCover = _mm256_mul_ps(_mm256_set1_ps(kDark), cover(-0.5f * line, 0.5f * line));
        const __m256 lightLevel = _mm256_mul_ps(_mm256_set1_ps(255.0f), lightCover);
        const __m256 keepLight = _mm256_sub_ps(_mm256_set1_ps(1.0f), lightCover);
        const __m256 keepDark = _mm256_sub_ps(_mm256_set1_ps(1.0f), darkCover);
        const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(source));
        __m256i levels[4];
        for (int c = 0; c < 4; ++c) {
            const __m256i bytes = _mm256_and_si256(_mm256_srli_epi32(pixels, 8 * c), _mm256_set1_epi32(0xff));
            __m256 v = _mm256_mul_ps(_mm256_cvtepi32_ps(bytes), shape);
            v = _mm256_add_ps(lightLevel, _mm256_mul_ps(v, keepLight));
            v = _mm256_add_ps(c == 3 ? _mm256_mul_ps(_mm256_set1_ps(255.0f), darkCover) : zero, _mm256_mul_ps(v, keepDark));
            levels[c] = _mm256_cvttps_epi32(_mm256_add_ps(v, _mm256_set1_ps(0.5f)));
        }
        // Packed and interleaved as blendFour does it, within each half: the first half holds
        // pixels 0 to 3, the second 4 to 7.
        const __m256i planes =
            _mm256_packus_epi16(_mm256_packs_epi32(levels[0], levels[2]), _mm256_packs_epi32(levels[1], levels[3]));
        const __m256i pairs = _mm256_unpacklo_epi8(planes, _mm256_srli_si256(planes, 8));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out), _mm256_unpacklo_epi16(pairs, _mm256_srli_si256(pairs, 8)));
    }
#endif
};

} // namespace

QImage renderPiece(const JigsawGrid &grid, int piece, const QImage &board, const BuildSizes &sizes) {
    QImage image(sizes.side, sizes.side, QImage::Format_ARGB32_Premultiplied);
    return renderPieceInto(image, grid, piece, board, sizes) ? image : QImage();
}

bool renderPieceInto(QImage &image, const JigsawGrid &grid, int piece, const QImage &board, const BuildSizes &sizes) {
    if (image.isNull() || image.size() != QSize(sizes.side, sizes.side) || image.format() != QImage::Format_ARGB32_Premultiplied ||
        board.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    const int row = piece / grid.cols;
    const int col = piece % grid.cols;
    const auto line = static_cast<float>(sizes.line);
    const float lightWidth = 1.5f * line; // the inner half of a light line 3 x line wide
    // Only pixels nearer the outline than this are blended: the light band's inner edge and the
    // dark line's outer one, each with the half pixel a unit step across an edge reaches.
    const float reach = std::max(lightWidth, 0.5f * line) + 0.5f;
    // Each thread keeps its field's buffers from one piece to the next.
    thread_local OutlineField field;
    field.measure(outlinePolygon(grid.pieceOutline(row, col, sizes.cell, sizes.pad)), sizes.side, sizes.side,
                  static_cast<double>(reach));

    // The board at one to one, its point (col x cell, row x cell) at (pad, pad): the tabs show the
    // neighbouring part of the picture, so pieces fit together seamlessly.
    const int left = col * sizes.cell - sizes.pad;
    const int top = row * sizes.cell - sizes.pad;
    const int side = sizes.side;
    // The columns of the piece that have board beneath them.
    const int firstColumn = std::clamp(-left, 0, side);
    const int endColumn = std::clamp(board.width() - left, firstColumn, side);
    const EdgeBlend edges{line, lightWidth};
#if defined(MORROWICK_EIGHT_PIXELS)
    const bool eightPixels = OutlineField::lanes() >= 4;
#endif
    for (int y = 0; y < side; ++y) {
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        const int by = top + y;
        const QRgb *in = by >= 0 && by < board.height() ? reinterpret_cast<const QRgb *>(board.constScanLine(by)) : nullptr;
        const int from = in ? firstColumn : side;
        const int to = in ? endColumn : side;
        const double *crossing = field.crossingsBegin(y);
        const double *lastCrossing = field.crossingsEnd(y);
        bool inside = false;
        // Passes the crossings at or before the centre of column x, turning inside at each.
        const auto passCrossingsTo = [&](int column) {
            for (; crossing != lastCrossing && *crossing <= column + 0.5; ++crossing) inside = !inside;
        };
        // Of the pixels at ... at + lanes - 1, those outside the outline, a bit each: the side x is
        // on, turned at each crossing from the first pixel whose centre lies at or past it.
        const auto outsideLanes = [&](int at, int lanes) {
            const unsigned all = (1U << lanes) - 1;
            unsigned outside = inside ? 0 : all;
            for (const double *c = crossing; c != lastCrossing && *c <= at + lanes - 0.5; ++c)
                outside ^= (all << std::max(OutlineField::firstCentreFrom(*c) - at, 0)) & all;
            return outside;
        };
        int x = 0;
        while (x < side) {
            passCrossingsTo(x);
            if (!field.inReach(y, x)) {
                // A run out of the outline's reach, up to its next pixel within reach or the next
                // crossing: wholly inside, the picture as it is, or wholly outside, nothing.
                const int crossingColumn = crossing != lastCrossing
                                               ? std::clamp(OutlineField::firstCentreFrom(*crossing), x + 1, side)
                                               : side;
                const int end = field.nextInReach(y, x + 1, crossingColumn);
                const int copyFrom = inside ? std::clamp(from, x, end) : end;
                const int copyTo = inside ? std::clamp(to, copyFrom, end) : end;
                std::fill(out + x, out + copyFrom, QRgb(0));
                if (copyTo > copyFrom) std::copy(in + (left + copyFrom), in + (left + copyTo), out + copyFrom);
                std::fill(out + copyTo, out + end, QRgb(0));
                x = end;
                continue;
            }
            // A run in reach, up to the next pixel out of it. Each pixel is a unit step across the
            // edge: how much of it lies in the shape, in the light band inside the edge and in the
            // dark line on it. The outline may cross the run: each pixel takes its side from the
            // crossings before its centre.
            const int end = field.endOfReach(y, x + 1, side);
            const float *squared = field.squaredRow(y);
            while (x < end) {
#if defined(MORROWICK_EIGHT_PIXELS)
                // Eight at a time where more than four are left and all eight lie in the row and have
                // picture beneath them. Those past the run are drawn again by the run that follows.
                if (eightPixels && end - x > 4 && x >= from && x + 8 <= to) {
                    edges.blendEight(squared + x, in + (left + x), out + x, outsideLanes(x, 8));
                    x = std::min(x + 8, end);
                } else
#endif
#if defined(__SSE2__)
                // Four at a time, likewise.
                if (x >= from && x + 4 <= to) {
                    edges.blendFour(squared + x, in + (left + x), out + x, outsideLanes(x, 4));
                    x = std::min(x + 4, end);
                } else
#endif
                {
                    const QRgb source = x >= from && x < to ? in[left + x] : 0;
                    const float distance = std::sqrt(squared[x]);
                    out[x] = edges.blend(source, inside ? distance : -distance);
                    ++x;
                }
                passCrossingsTo(x);
            }
        }
    }
    return true;
}

} // namespace morrowick
