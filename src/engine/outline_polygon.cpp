#include "engine/outline_polygon.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cassert>
#include <cmath>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#endif

namespace morrowick {

namespace {

QPointF point(Vec2 v) { return {v.x, v.y}; }

// Enough chords that no point of the curve is further than tolerance from them: the error of n
// chords is at most (largest second difference x 6) / (8 n^2).
void appendCubic(QPolygonF &polygon, QPointF p0, QPointF p1, QPointF p2, QPointF p3, double tolerance) {
    const QPointF d1 = p0 - 2 * p1 + p2;
    const QPointF d2 = p1 - 2 * p2 + p3;
    const double bend = 6 * std::max(std::hypot(d1.x(), d1.y()), std::hypot(d2.x(), d2.y()));
    const int steps = std::clamp(static_cast<int>(std::ceil(std::sqrt(bend / (8 * tolerance)))), 1, 256);
    for (int i = 1; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double u = 1 - t;
        polygon.append(u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3);
    }
}

constexpr int kTile = OutlineField::kTile;

std::atomic<int> laneLimit{8};

// The double lanes this processor has side by side.
int availableLanes() {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    static const int lanes = __builtin_cpu_supports("avx512f") ? 8 : __builtin_cpu_supports("avx2") ? 4 : 2;
    return lanes;
#else
    return 2;
#endif
}

// The whole number at or below v, give or take one, for a v that is a column or row or near one:
// the spans made of it are widened to make up for that.
int indexBelow(double v) {
    const double kept = std::min(std::max(v, -2.0), 1e9);
    return static_cast<int>(kept + 2.0) - 2;
}

// The field's cells as the edges lower them: a tile of a row is reset to the reach when an edge
// first comes near it, and marked.
struct TiledCells {
    float *squared;
    std::uint64_t *marks;
    int width;
    int stride;
    int words;
    float limit;

    // Row y's cells, the tiles that hold columns x0 ... x1 marked and reset where they were not.
    [[gnu::always_inline]] inline float *row(int y, int x0, int x1) const {
        float *cells = squared + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride);
        std::uint64_t *rowMarks = marks + static_cast<std::size_t>(y) * static_cast<std::size_t>(words);
        const int firstTile = x0 / kTile;
        const int lastTile = x1 / kTile;
        if (lastTile < 64) {
            // The usual case, a row of at most 64 tiles: its marks are one word.
            const std::uint64_t wanted = (lastTile == 63 ? ~std::uint64_t(0) : (std::uint64_t(1) << (lastTile + 1)) - 1) &
                                         ~((std::uint64_t(1) << firstTile) - 1);
            std::uint64_t fresh = wanted & ~rowMarks[0];
            rowMarks[0] |= wanted;
            while (fresh != 0) {
                std::fill_n(cells + __builtin_ctzll(fresh) * kTile, kTile, limit);
                fresh &= fresh - 1;
            }
            return cells;
        }
        for (int tile = firstTile; tile <= lastTile; ++tile) {
            std::uint64_t &word = rowMarks[tile / 64];
            const std::uint64_t bit = std::uint64_t(1) << (tile % 64);
            if (word & bit) continue;
            word |= bit;
            std::fill_n(cells + tile * kTile, kTile, limit);
        }
        return cells;
    }
};

// The squared distances of pixel centres to the segment a -> b.
struct Segment {
    double ax, ay, dx, dy, inverseLengthSquared;

    Segment(QPointF a, QPointF b) : ax(a.x()), ay(a.y()), dx(b.x() - a.x()), dy(b.y() - a.y()) {
        const double lengthSquared = dx * dx + dy * dy;
        inverseLengthSquared = lengthSquared > 0 ? 1 / lengthSquared : 0;
    }

    // Lowers cells x0 ... x1 of rows y0 ... y1 to the squared distance of each centre, where that is
    // nearer; the rows may be written up to the next multiple of eight columns either side, which
    // the field's padding allows. Two, four or eight centres go through at a time without a branch:
    // this loop is most of a thousand-piece build. Every lane does the same operations in the same
    // order as one centre alone would, so the distances do not depend on how a row was split.
    void lower(const TiledCells &cells, int x0, int x1, int y0, int y1) const {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
        const int lanes = OutlineField::lanes();
        if (lanes >= 8) {
            lowerWidest(cells, x0, x1, y0, y1);
            return;
        }
        if (lanes >= 4) {
            lowerWide(cells, x0, x1, y0, y1);
            return;
        }
#endif
        for (int y = y0; y <= y1; ++y) lowerRowNarrow(cells.row(y, x0, x1), x0, x1, y + 0.5);
    }

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    // Four rows go side by side, so that none waits on another's long chain of operations, and every
    // row of the segment runs over the same columns, which the processor foresees.
    __attribute__((target("avx2"))) void lowerWide(const TiledCells &cells, int x0, int x1, int y0, int y1) const {
        int y = y0;
        for (; y + 3 <= y1; y += 4) lowerRowsWide<4>(cells, x0, x1, y);
        for (; y <= y1; ++y) lowerRowsWide<1>(cells, x0, x1, y);
    }

    // Rows y ... y + count - 1, four columns at a time.
    template <std::size_t count>
    __attribute__((target("avx2"), always_inline)) inline void lowerRowsWide(const TiledCells &cells, int x0, int x1, int y) const {
        std::array<float *, count> rows;
        __m256d vpy[count];
        __m256d valong[count];
#pragma GCC unroll 4
        for (std::size_t r = 0; r < count; ++r) {
            rows[r] = cells.row(y + static_cast<int>(r), x0, x1);
            const double py = y + static_cast<int>(r) + 0.5;
            vpy[r] = _mm256_set1_pd(py);
            valong[r] = _mm256_set1_pd((py - ay) * dy);
        }
        const int first = x0 & ~3;
        __m256d px = _mm256_add_pd(_mm256_set1_pd(first), _mm256_set_pd(3.5, 2.5, 1.5, 0.5));
        for (int x = first; x <= x1; x += 4) {
#pragma GCC unroll 4
            for (std::size_t r = 0; r < count; ++r)
                _mm_store_ps(rows[r] + x, _mm_min_ps(squaredWide(px, vpy[r], valong[r]), _mm_load_ps(rows[r] + x)));
            px = _mm256_add_pd(px, _mm256_set1_pd(4.0));
        }
    }

    // As lowerWide, eight columns at a time where the processor has eight double lanes. (GCC 12 takes
    // the unset lanes its own eight-lane headers start from for values that may be used unset.)
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
    __attribute__((target("avx512f"))) void lowerWidest(const TiledCells &cells, int x0, int x1, int y0, int y1) const {
        int y = y0;
        for (; y + 3 <= y1; y += 4) lowerRowsWidest<4>(cells, x0, x1, y);
        for (; y <= y1; ++y) lowerRowsWidest<1>(cells, x0, x1, y);
    }

    template <std::size_t count>
    __attribute__((target("avx512f"), always_inline)) inline void lowerRowsWidest(const TiledCells &cells, int x0, int x1, int y) const {
        std::array<float *, count> rows;
        __m512d vpy[count];
        __m512d valong[count];
#pragma GCC unroll 4
        for (std::size_t r = 0; r < count; ++r) {
            rows[r] = cells.row(y + static_cast<int>(r), x0, x1);
            const double py = y + static_cast<int>(r) + 0.5;
            vpy[r] = _mm512_set1_pd(py);
            valong[r] = _mm512_set1_pd((py - ay) * dy);
        }
        const int first = x0 & ~7;
        __m512d px = _mm512_add_pd(_mm512_set1_pd(first), _mm512_set_pd(7.5, 6.5, 5.5, 4.5, 3.5, 2.5, 1.5, 0.5));
        for (int x = first; x <= x1; x += 8) {
#pragma GCC unroll 4
            for (std::size_t r = 0; r < count; ++r)
                _mm256_storeu_ps(rows[r] + x, _mm256_min_ps(squaredWidest(px, vpy[r], valong[r]), _mm256_loadu_ps(rows[r] + x)));
            px = _mm512_add_pd(px, _mm512_set1_pd(8.0));
        }
    }

    // As squaredWide, for eight centres.
    __attribute__((target("avx512f"), always_inline)) inline __m256 squaredWidest(__m512d px, __m512d vpy, __m512d valong) const {
        const __m512d vax = _mm512_set1_pd(ax);
        const __m512d vdx = _mm512_set1_pd(dx);
        const __m512d projected =
            _mm512_mul_pd(_mm512_add_pd(_mm512_mul_pd(_mm512_sub_pd(px, vax), vdx), valong), _mm512_set1_pd(inverseLengthSquared));
        const __m512d t = _mm512_min_pd(_mm512_max_pd(projected, _mm512_setzero_pd()), _mm512_set1_pd(1.0));
        const __m512d ex = _mm512_sub_pd(px, _mm512_add_pd(vax, _mm512_mul_pd(t, vdx)));
        const __m512d ey = _mm512_sub_pd(vpy, _mm512_add_pd(_mm512_set1_pd(ay), _mm512_mul_pd(t, _mm512_set1_pd(dy))));
        return _mm512_cvtpd_ps(_mm512_add_pd(_mm512_mul_pd(ex, ex), _mm512_mul_pd(ey, ey)));
    }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

    // The squared distances of four centres (px - 0.5, py - 0.5), given along = (py - ay) dy.
    __attribute__((target("avx2"), always_inline)) inline __m128 squaredWide(__m256d px, __m256d vpy, __m256d valong) const {
        const __m256d vax = _mm256_set1_pd(ax);
        const __m256d vdx = _mm256_set1_pd(dx);
        const __m256d projected =
            _mm256_mul_pd(_mm256_add_pd(_mm256_mul_pd(_mm256_sub_pd(px, vax), vdx), valong), _mm256_set1_pd(inverseLengthSquared));
        const __m256d t = _mm256_min_pd(_mm256_max_pd(projected, _mm256_setzero_pd()), _mm256_set1_pd(1.0));
        const __m256d ex = _mm256_sub_pd(px, _mm256_add_pd(vax, _mm256_mul_pd(t, vdx)));
        const __m256d ey = _mm256_sub_pd(vpy, _mm256_add_pd(_mm256_set1_pd(ay), _mm256_mul_pd(t, _mm256_set1_pd(dy))));
        return _mm256_cvtpd_ps(_mm256_add_pd(_mm256_mul_pd(ex, ex), _mm256_mul_pd(ey, ey)));
    }
#endif

    // The row's cells are written in whole pairs, which the field's padding allows.
    void lowerRowNarrow(float *cells, int x0, int x1, double py) const {
        assert(x0 >= 0);
        const double along = (py - ay) * dy;
        int x = x0;
        const int last = x1;
#if defined(__SSE2__)
        // Pairs start at even columns whatever the segment, so that the pair read back by the next,
        // overlapping segment is always the very pair stored before (a read straddling two stores
        // stalls the processor).
        x = x0 & ~1;
        const __m128d zero = _mm_setzero_pd();
        const __m128d one = _mm_set1_pd(1.0);
        const __m128d vax = _mm_set1_pd(ax);
        const __m128d vdx = _mm_set1_pd(dx);
        const __m128d vay = _mm_set1_pd(ay);
        const __m128d vdy = _mm_set1_pd(dy);
        const __m128d vpy = _mm_set1_pd(py);
        const __m128d valong = _mm_set1_pd(along);
        const __m128d vinverse = _mm_set1_pd(inverseLengthSquared);
        for (; x <= last; x += 2) {
            const __m128d px = _mm_add_pd(_mm_set_pd(x + 1, x), _mm_set1_pd(0.5));
            const __m128d projected = _mm_mul_pd(_mm_add_pd(_mm_mul_pd(_mm_sub_pd(px, vax), vdx), valong), vinverse);
            const __m128d t = _mm_min_pd(_mm_max_pd(projected, zero), one);
            const __m128d ex = _mm_sub_pd(px, _mm_add_pd(vax, _mm_mul_pd(t, vdx)));
            const __m128d ey = _mm_sub_pd(vpy, _mm_add_pd(vay, _mm_mul_pd(t, vdy)));
            const __m128 squared = _mm_cvtpd_ps(_mm_add_pd(_mm_mul_pd(ex, ex), _mm_mul_pd(ey, ey)));
            const __m128 old = _mm_castpd_ps(_mm_load_sd(reinterpret_cast<const double *>(cells + x)));
            _mm_store_sd(reinterpret_cast<double *>(cells + x), _mm_castps_pd(_mm_min_ps(squared, old)));
        }
#endif
        for (; x <= last; ++x) {
            const double px = x + 0.5;
            const double projected = ((px - ax) * dx + along) * inverseLengthSquared;
            // Clamped to [0, 1] as the lanes above do it (a -0 becomes +0, which moves nothing).
            const double t = projected > 0 ? (projected < 1 ? projected : 1.0) : 0.0;
            const double ex = px - (ax + t * dx);
            const double ey = py - (ay + t * dy);
            cells[x] = std::min(cells[x], static_cast<float>(ex * ex + ey * ey));
        }
    }
};

} // namespace

void OutlineField::limitLanes(int lanes) { laneLimit.store(lanes, std::memory_order_relaxed); }

int OutlineField::lanes() { return std::min(availableLanes(), laneLimit.load(std::memory_order_relaxed)); }

QPolygonF outlinePolygon(const PieceOutline &outline, double tolerance) {
    QPolygonF polygon;
    QPointF current = point(outline.start);
    polygon.append(current);
    for (const OutlineSide &side : outline.sides) {
        if (side.curves.empty()) {
            current = point(side.end);
            polygon.append(current);
            continue;
        }
        for (const CubicSegment &s : side.curves) {
            appendCubic(polygon, current, point(s.c1), point(s.c2), point(s.end), tolerance);
            current = point(s.end);
        }
    }
    return polygon;
}

void OutlineField::measure(const QPolygonF &polygon, int width, int height, double reach) {
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    m_limit = static_cast<float>(reach * reach);
    // Rows are whole tiles long, so the lanes that run past a row's last column write into its own
    // padding.
    m_stride = (m_width + kTile - 1) / kTile * kTile;
    m_words = (m_stride / kTile + 63) / 64;
    const std::size_t rows = static_cast<std::size_t>(m_height);
    // The cells keep what the last outline left in them: a tile counts only once it is marked, and is
    // reset as it is first reached.
    constexpr std::size_t kLine = 64;
    constexpr std::size_t kLineCells = kLine / sizeof(float);
    if (m_squared.size() < static_cast<std::size_t>(m_stride) * rows + kLineCells)
        m_squared.resize(static_cast<std::size_t>(m_stride) * rows + kLineCells);
    const auto address = reinterpret_cast<std::uintptr_t>(m_squared.data());
    m_cells = m_squared.data() + ((kLine - address % kLine) % kLine) / sizeof(float);
    m_marked.assign(static_cast<std::size_t>(m_words) * rows, 0);
    m_crossings.clear();
    m_rowStart.assign(rows + 1, 0);
    const qsizetype n = polygon.size();
    if (n < 2 || m_width <= 0 || m_height <= 0) return;

    // Distance near each edge, over the edge's box grown by the reach: the pixels whose centres lie
    // within it. The box reaches a hundredth of a pixel further, far more than rounding can move a
    // distance, so that every centre in reach is measured.
    const TiledCells cells{m_cells, m_marked.data(), m_width, m_stride, m_words, m_limit};
    const double grown = reach + 0.01;
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF a = polygon[i];
        const QPointF b = polygon[i + 1 < n ? i + 1 : 0];
        const int x0 = std::max(0, indexBelow(std::min(a.x(), b.x()) - grown - 0.5));
        const int x1 = std::min(m_width - 1, indexBelow(std::max(a.x(), b.x()) + grown - 0.5));
        const int y0 = std::max(0, indexBelow(std::min(a.y(), b.y()) - grown - 0.5));
        const int y1 = std::min(m_height - 1, indexBelow(std::max(a.y(), b.y()) + grown - 0.5));
        if (x0 <= x1 && y0 <= y1) Segment(a, b).lower(cells, x0, x1, y0, y1);
    }

    // Where each edge crosses the rows of pixel centres (the outline never crosses itself, so
    // even-odd and winding agree): counted by row, placed, then sorted within each row.
    const auto rowsCrossed = [&](QPointF a, QPointF b, int &first, int &last) {
        if (a.y() == b.y()) return false;
        // Rows whose centre y + 0.5 lies in [min y, max y).
        first = std::max(0, firstCentreFrom(std::min(a.y(), b.y())));
        last = std::min(m_height - 1, firstCentreFrom(std::max(a.y(), b.y())) - 1);
        return first <= last;
    };
    for (qsizetype i = 0; i < n; ++i) {
        int first = 0;
        int last = 0;
        if (!rowsCrossed(polygon[i], polygon[i + 1 < n ? i + 1 : 0], first, last)) continue;
        for (int y = first; y <= last; ++y) ++m_rowStart[static_cast<std::size_t>(y) + 1];
    }
    for (std::size_t y = 1; y <= rows; ++y) m_rowStart[y] += m_rowStart[y - 1];
    m_crossings.resize(m_rowStart[rows]);
    m_rowFill.assign(m_rowStart.begin(), m_rowStart.end() - 1);
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF a = polygon[i];
        const QPointF b = polygon[i + 1 < n ? i + 1 : 0];
        int first = 0;
        int last = 0;
        if (!rowsCrossed(a, b, first, last)) continue;
        for (int y = first; y <= last; ++y) {
            const double cy = y + 0.5;
            m_crossings[m_rowFill[static_cast<std::size_t>(y)]++] = a.x() + (cy - a.y()) * (b.x() - a.x()) / (b.y() - a.y());
        }
    }
    for (std::size_t y = 0; y < rows; ++y) {
        // A row is crossed a few times at most: insertion is the quickest sort for it.
        double *begin = m_crossings.data() + m_rowStart[y];
        double *end = m_crossings.data() + m_rowStart[y + 1];
        for (double *i = begin + (begin != end ? 1 : 0); i < end; ++i) {
            const double value = *i;
            double *j = i;
            for (; j > begin && *(j - 1) > value; --j) *j = *(j - 1);
            *j = value;
        }
    }
}

int OutlineField::nextInReach(int y, int x, int end) const { return scanRow(y, x, end, true); }

int OutlineField::endOfReach(int y, int x, int end) const { return scanRow(y, x, end, false); }

int OutlineField::scanRow(int y, int x, int end, bool toReach) const {
    const float *row = squaredRow(y);
    while (x < end) {
        const int tile = x / kTile;
        const int tileStart = tile * kTile;
        if (!tileMarked(y, tile)) {
            // A tile no edge came near is out of reach from end to end. The next one an edge came
            // near comes straight from the row's marks where they are one word.
            if (!toReach) return x;
            int next = tile + 1;
            if (m_words == 1) {
                const std::uint64_t later = m_marked[static_cast<std::size_t>(y)] & (~std::uint64_t(0) << tile);
                next = later != 0 ? __builtin_ctzll(later) : m_stride / kTile;
            }
            x = next * kTile;
            continue;
        }
        // Bit i: whether cell tileStart + i is in reach.
        unsigned near = 0;
#if defined(__SSE2__)
        const __m128 threshold = _mm_set1_ps(m_limit);
        for (int quarter = 0; quarter < kTile / 4; ++quarter) {
            const __m128 cells = _mm_loadu_ps(row + tileStart + 4 * quarter);
            near |= static_cast<unsigned>(_mm_movemask_ps(_mm_cmplt_ps(cells, threshold))) << (4 * quarter);
        }
#else
        for (int i = 0; i < kTile; ++i) near |= static_cast<unsigned>(row[tileStart + i] < m_limit) << i;
#endif
        const unsigned wanted = (toReach ? near : ~near) & (((1U << kTile) - 1) & ~((1U << (x - tileStart)) - 1));
        if (wanted != 0) return std::min(tileStart + __builtin_ctz(wanted), end);
        x = tileStart + kTile;
    }
    return end;
}

} // namespace morrowick
