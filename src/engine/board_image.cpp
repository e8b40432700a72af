// The board: the picture resampled to cover the board, in bands.

#include "engine/puzzle_build.h"

#include "engine/image_block.h"

#include <QRgb>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace morrowick {

namespace {

// Where each board column (or row) samples the source: the pair of neighbouring source pixels
// round the point its centre maps back to, and the weight of the second in 256ths (0 to 256).
// Past an edge of the source the edge pixel takes the whole weight, so that the pair always lies
// inside it.
struct Taps {
    std::vector<int> first;
    std::vector<std::uint32_t> weight;
};

Taps tapsFor(int count, int sourceCount, double offset, double scale) {
    Taps taps;
    taps.first.resize(static_cast<std::size_t>(count));
    taps.weight.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double at = (i + 0.5 - offset) / scale - 0.5;
        const double floor = std::floor(at);
        int a = static_cast<int>(floor);
        auto w = static_cast<std::uint32_t>(std::lround((at - floor) * 256.0));
        if (sourceCount < 2 || a < 0) {
            a = 0;
            w = 0;
        } else if (a >= sourceCount - 1) {
            a = sourceCount - 2;
            w = 256;
        }
        const auto k = static_cast<std::size_t>(i);
        taps.first[k] = a;
        taps.weight[k] = w;
    }
    return taps;
}

} // namespace

QImage boardImage(QImage source, QSize size, QThreadPool *pool) {
    std::vector<QImage> block = imagesInOneBlock(1, size, QImage::Format_ARGB32_Premultiplied);
    QImage board = block.empty() ? QImage(size, QImage::Format_ARGB32_Premultiplied) : std::move(block.front());
    if (board.isNull() || source.isNull()) return {};
    // Premultiplied channels blend correctly; an opaque picture already is in that form.
    if (source.format() == QImage::Format_RGB32) source.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    else if (source.format() != QImage::Format_ARGB32_Premultiplied)
        source = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (source.isNull()) return {};
    const double width = size.width();
    const double height = size.height();
    double scale = std::max(width / source.width(), height / source.height());
    if (scale < 0.5) {
        // Bilinear sampling reads only the pixels round each point: from more than twice the size it
        // would skip some. An area-averaged reduction first keeps every one of them counted.
        source = source.scaled(static_cast<int>(std::ceil(source.width() * scale * 2)),
                               static_cast<int>(std::ceil(source.height() * scale * 2)), Qt::IgnoreAspectRatio,
                               Qt::SmoothTransformation);
        if (source.isNull()) return {};
        scale = std::max(width / source.width(), height / source.height());
    }
    // Aspect fill, centred: the excess is cut off equally on both sides.
    const Taps columns = tapsFor(size.width(), source.width(), (width - source.width() * scale) * 0.5, scale);
    const Taps rows = tapsFor(size.height(), source.height(), (height - source.height() * scale) * 0.5, scale);

    // Separable: a source row is blended across once into 16-bit channels, and each board row
    // blends the two such rows above and below it. Fixed bands keep the result the same whatever
    // the number of threads.
    constexpr int kBandHeight = 128;
    std::vector<int> bands;
    for (int top = 0; top < size.height(); top += kBandHeight) bands.push_back(top);
    const auto channels = static_cast<std::size_t>(size.width()) * 4;
    // Across: a x (256 - w) + b x w, at most 255 x 256, so it fits 16 bits exactly. A source one
    // pixel wide has no pair: its one pixel is both.
    const int pairStep = source.width() > 1 ? 4 : 0;
#if defined(__SSE2__)
    // Each column's pair is read as one 8-byte load and weighed as eight 16-bit lanes.
    struct PairWeight {
        alignas(16) std::int16_t lanes[8];
    };
    std::vector<PairWeight> pairWeights(columns.first.size());
    for (std::size_t x = 0; x < pairWeights.size(); ++x) {
        const auto w = static_cast<std::int16_t>(columns.weight[x]);
        const auto rest = static_cast<std::int16_t>(256 - columns.weight[x]);
        pairWeights[x] = PairWeight{{rest, rest, rest, rest, w, w, w, w}};
    }
#endif
    const auto blendRow = [&](int sourceRow, std::vector<std::uint16_t> &out) {
        const uchar *in = source.constScanLine(sourceRow);
        const int *first = columns.first.data();
        std::uint16_t *blended = out.data();
        const std::size_t count = columns.first.size();
        std::size_t x = 0;
#if defined(__SSE2__)
        if (pairStep == 4) {
            const __m128i zero = _mm_setzero_si128();
            const PairWeight *weights = pairWeights.data();
            const auto pairAt = [&](std::size_t column) {
                const __m128i pair = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(in + 4 * first[column]));
                const __m128i weight = _mm_load_si128(reinterpret_cast<const __m128i *>(weights[column].lanes));
                return _mm_mullo_epi16(_mm_unpacklo_epi8(pair, zero), weight);
            };
            for (; x + 2 <= count; x += 2) {
                const __m128i p0 = pairAt(x);
                const __m128i p1 = pairAt(x + 1);
                const __m128i sum = _mm_add_epi16(_mm_unpacklo_epi64(p0, p1), _mm_unpackhi_epi64(p0, p1));
                _mm_storeu_si128(reinterpret_cast<__m128i *>(blended + 4 * x), sum);
            }
        }
#endif
        for (; x < count; ++x) {
            const uchar *a = in + 4 * first[x];
            const uchar *b = a + pairStep;
            const std::uint32_t w = columns.weight[x];
            for (std::size_t c = 0; c < 4; ++c)
                blended[4 * x + c] = static_cast<std::uint16_t>(a[c] * (256 - w) + b[c] * w);
        }
    };
    const auto drawBand = [&](int top) {
        std::vector<std::uint16_t> upper(channels), lower(channels);
        int upperRow = -1;
        int lowerRow = -1;
        const int end = std::min(top + kBandHeight, size.height());
        for (int y = top; y < end; ++y) {
            const auto k = static_cast<std::size_t>(y);
            const int first = rows.first[k];
            const int second = std::min(first + 1, source.height() - 1);
            if (first != upperRow && first == lowerRow) {
                std::swap(upper, lower);
                std::swap(upperRow, lowerRow);
            }
            if (first != upperRow) {
                blendRow(first, upper);
                upperRow = first;
            }
            if (second != lowerRow) {
                blendRow(second, lower);
                lowerRow = second;
            }
            const std::uint32_t w = rows.weight[k];
            uchar *out = board.scanLine(y);
            std::size_t i = 0;
#if defined(__SSE2__)
            // Down: each term is taken to 16 bits on its own, (u x (256 - w)) >> 8 and (l x w) >> 8,
            // then the sum rounded to 8 bits; a row on a source row (w = 0 or 256) is that row rounded.
            const __m128i half = _mm_set1_epi16(128);
            const __m128i upperWeight = _mm_set1_epi16(static_cast<short>((256 - w) << 8));
            const __m128i lowerWeight = _mm_set1_epi16(static_cast<short>(w << 8));
            for (; i + 16 <= channels; i += 16) {
                __m128i sums[2];
                for (std::size_t half16 = 0; half16 < 2; ++half16) {
                    const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i *>(upper.data() + i + 8 * half16));
                    const __m128i l = _mm_loadu_si128(reinterpret_cast<const __m128i *>(lower.data() + i + 8 * half16));
                    const __m128i sum = w == 0     ? u
                                        : w == 256 ? l
                                                   : _mm_add_epi16(_mm_mulhi_epu16(u, upperWeight),
                                                                   _mm_mulhi_epu16(l, lowerWeight));
                    sums[half16] = _mm_srli_epi16(_mm_add_epi16(sum, half), 8);
                }
                _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i), _mm_packus_epi16(sums[0], sums[1]));
            }
#endif
            for (; i < channels; ++i) {
                const std::uint32_t sum = w == 0     ? upper[i]
                                          : w == 256 ? lower[i]
                                                     : ((upper[i] * (256 - w)) >> 8) + ((lower[i] * w) >> 8);
                out[i] = static_cast<uchar>((sum + 128) >> 8);
            }
        }
    };
    if (pool) {
        QtConcurrent::blockingMap(pool, bands, drawBand);
    } else {
        std::for_each(bands.begin(), bands.end(), drawBand);
    }
    return board;
}

} // namespace morrowick
