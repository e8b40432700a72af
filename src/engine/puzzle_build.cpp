#include "engine/puzzle_build.h"

#include "engine/image_block.h"

#include "engine/outline_polygon.h"
#include "pictures/downsampled_image.h"

#include <QElapsedTimer>
#include <QRgb>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>
#include <atomic>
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

constexpr int kProbeSize = 256;
constexpr int kBoardWidth = 2200;
constexpr qint64 kBytesPerPixel = 4;

// Adds the time since the last mark to one field of the split.
class Stopwatch {
public:
    explicit Stopwatch(BuildTimings *timings) : m_timings(timings) { m_timer.start(); }
    void mark(qint64 BuildTimings::*field) {
        if (m_timings) m_timings->*field += m_timer.nsecsElapsed();
        m_timer.restart();
    }

private:
    BuildTimings *m_timings;
    QElapsedTimer m_timer;
};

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

BuildSizes BuildSizes::forCell(GridSize grid, int cell) {
    BuildSizes sizes;
    sizes.cell = cell;
    sizes.pad = static_cast<int>(JigsawGrid::tabPad(cell));
    sizes.side = cell + 2 * sizes.pad;
    sizes.line = std::max(cell / 60.0, 1.0);
    sizes.decodeSize = std::max(grid.rows, grid.cols) * cell * 3 / 2;
    sizes.board = QSize(grid.cols * cell, grid.rows * cell);
    return sizes;
}

BuildSizes BuildSizes::standard(GridSize grid) {
    const int cell = std::clamp(kBoardWidth / std::max(grid.cols, 1), kSmallestCell, kLargestCell);
    return forCell(grid, cell);
}

qint64 BuildSizes::boardBytes() const { return qint64(board.width()) * board.height() * kBytesPerPixel; }

qint64 BuildSizes::peakBytes(GridSize grid, double aspect) const {
    const double longer = decodeSize;
    const double stretch = std::max(aspect, 1.0 / aspect);
    const auto source = static_cast<qint64>(longer * (std::ceil(longer / stretch) + 1)) * kBytesPerPixel;
    const qint64 pieceBytes = qint64(grid.rows) * grid.cols * side * side * kBytesPerPixel;
    return std::max(source + boardBytes(), boardBytes() + pieceBytes);
}

std::optional<BuildSizes> BuildSizes::fitted(GridSize grid, double aspect, qint64 memoryBudget) {
    if (grid.rows <= 0 || grid.cols <= 0 || !(aspect > 0) || !std::isfinite(aspect)) return std::nullopt;
    BuildSizes sizes = standard(grid);
    while (sizes.peakBytes(grid, aspect) > memoryBudget) {
        if (sizes.cell <= kSmallestCell) return std::nullopt;
        sizes = forCell(grid, sizes.cell - 1);
    }
    return sizes;
}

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

std::optional<PuzzleBuild> buildPuzzle(const QString &file, int target, std::uint64_t seed, QThreadPool *pool,
                                       const BuildStop &stop, BuildTimings *timings) {
    const auto stopped = [&stop] { return stop && stop(); };
    if (stopped()) return std::nullopt;
    Stopwatch watch(timings);
    // The proportions come from the header; only a file whose header tells no size is decoded for them.
    std::optional<QSize> probe = downsampledSize(file, kProbeSize);
    if (!probe) {
        const std::optional<QImage> decoded = downsampledImage(file, kProbeSize);
        if (!decoded) return std::nullopt;
        probe = decoded->size();
    }
    const double aspect = static_cast<double>(probe->width()) / static_cast<double>(probe->height());
    watch.mark(&BuildTimings::decode);

    const GridSize size = JigsawGrid::gridSize(target, aspect);
    SplitMix64 generator(seed);
    PuzzleBuild build;
    build.grid = JigsawGrid(size.rows, size.cols, generator);
    const std::optional<BuildSizes> sizes = BuildSizes::fitted(size, aspect);
    if (!sizes) return std::nullopt;
    build.cell = sizes->cell;
    watch.mark(&BuildTimings::cut);

    // All the pieces' pixels in one block; where it cannot be had, each piece asks for its own.
    const ImageBlock pieceMemory(build.grid.pieceCount(), QSize(sizes->side, sizes->side), QImage::Format_ARGB32_Premultiplied);
    if (stopped()) return std::nullopt;
    {
        // One decode and one resampling: the picture comes out of the decoder at a size that covers
        // the board, and goes as soon as the board is made, which is the most the build ever holds.
        // It is decoded into the pieces' memory where it fits: it is done with before the first
        // piece is drawn.
        std::optional<QImage> source =
            decodedCovering(file, sizes->board, sizes->decodeSize, BuildSizes::kMemoryBudget - sizes->boardBytes(),
                            [&pieceMemory](QSize decoded, QImage::Format format) { return pieceMemory.scratch(decoded, format); });
        if (!source || stopped()) return std::nullopt;
        watch.mark(&BuildTimings::decode);
        build.board = boardImage(std::move(*source), sizes->board, pool);
        if (build.board.isNull()) return std::nullopt;
        watch.mark(&BuildTimings::board);
    }

    struct Job {
        int piece;
        QImage image;
    };
    std::vector<Job> jobs(static_cast<std::size_t>(build.grid.pieceCount()));
    std::vector<QImage> images = pieceMemory.images();
    // The board and the pieces have their memory: what the last build left beyond that goes back.
    releaseKeptImageBlocks();
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        jobs[i].piece = static_cast<int>(i);
        if (i < images.size()) jobs[i].image = std::move(images[i]);
    }
    images.clear();
    const QImage &board = build.board;
    const JigsawGrid &grid = build.grid;
    const BuildSizes pieceSizes = *sizes;
    const auto render = [&](Job &job) {
        if (job.image.isNull()) {
            job.image = renderPiece(grid, job.piece, board, pieceSizes);
        } else if (!renderPieceInto(job.image, grid, job.piece, board, pieceSizes)) {
            job.image = QImage();
        }
    };
    // Each worker takes the next piece not yet taken until none is left or the build is stopped.
    std::atomic<std::size_t> next{0};
    std::atomic<bool> halted{false};
    const auto work = [&](int) {
        while (!halted.load(std::memory_order_relaxed)) {
            if (stopped()) {
                halted = true;
                return;
            }
            const std::size_t taken = next.fetch_add(1, std::memory_order_relaxed);
            if (taken >= jobs.size()) return;
            render(jobs[taken]);
        }
    };
    std::vector<int> workers(static_cast<std::size_t>(pool ? std::max(1, pool->maxThreadCount()) : 1));
    if (pool) {
        QtConcurrent::blockingMap(pool, workers, work);
    } else {
        work(0);
    }
    if (halted) return std::nullopt;
    build.pieces.reserve(static_cast<qsizetype>(jobs.size()));
    for (Job &job : jobs) build.pieces.append(std::move(job.image));
    watch.mark(&BuildTimings::pieces);

    build.colours = cellColours(build.board, build.grid.rows, build.grid.cols, build.cell);
    watch.mark(&BuildTimings::colours);
    return build;
}

} // namespace morrowick
