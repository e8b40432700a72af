#include "engine/outline_polygon.h"

#include <algorithm>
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

// The squared distances of pixel centres to the segment a -> b.
struct Segment {
    double ax, ay, dx, dy, inverseLengthSquared;

    Segment(QPointF a, QPointF b) : ax(a.x()), ay(a.y()), dx(b.x() - a.x()), dy(b.y() - a.y()) {
        const double lengthSquared = dx * dx + dy * dy;
        inverseLengthSquared = lengthSquared > 0 ? 1 / lengthSquared : 0;
    }

    // Lowers cells[x0 ... x1] of a row of width centres at py to the squared distance of each centre,
    // where that is nearer. What depends only on the row is worked out once, and two or four centres
    // go through at a time without a branch: this loop is most of a thousand-piece build. Every lane
    // does the same operations in the same order as one centre alone would, so the distances do
    // not depend on how the row was split.
    void lowerRow(float *cells, int width, int x0, int x1, double py) const {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
        // Where the processor has four double lanes, groups of four go through them; the columns
        // past the last whole group of the row always take the narrow way, so the groups stay
        // aligned as the pairs below do.
        static const bool wide = __builtin_cpu_supports("avx2");
        const int groups = width & ~3;
        if (wide && x0 < groups) {
            lowerRowWide(cells, x0, std::min(x1, groups - 1), py);
            if (x1 < groups) return;
            x0 = groups;
        }
#endif
        lowerRowNarrow(cells, width, x0, x1, py);
    }

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    __attribute__((target("avx2"))) void lowerRowWide(float *cells, int x0, int x1, double py) const {
        const double along = (py - ay) * dy;
        const __m256d zero = _mm256_setzero_pd();
        const __m256d one = _mm256_set1_pd(1.0);
        const __m256d vax = _mm256_set1_pd(ax);
        const __m256d vdx = _mm256_set1_pd(dx);
        const __m256d vay = _mm256_set1_pd(ay);
        const __m256d vdy = _mm256_set1_pd(dy);
        const __m256d vpy = _mm256_set1_pd(py);
        const __m256d valong = _mm256_set1_pd(along);
        const __m256d vinverse = _mm256_set1_pd(inverseLengthSquared);
        const __m256d centres = _mm256_set_pd(3.5, 2.5, 1.5, 0.5);
        for (int x = x0 & ~3; x <= x1; x += 4) {
            const __m256d px = _mm256_add_pd(_mm256_set1_pd(x), centres);
            const __m256d projected = _mm256_mul_pd(_mm256_add_pd(_mm256_mul_pd(_mm256_sub_pd(px, vax), vdx), valong), vinverse);
            const __m256d t = _mm256_min_pd(_mm256_max_pd(projected, zero), one);
            const __m256d ex = _mm256_sub_pd(px, _mm256_add_pd(vax, _mm256_mul_pd(t, vdx)));
            const __m256d ey = _mm256_sub_pd(vpy, _mm256_add_pd(vay, _mm256_mul_pd(t, vdy)));
            const __m128 squared = _mm256_cvtpd_ps(_mm256_add_pd(_mm256_mul_pd(ex, ex), _mm256_mul_pd(ey, ey)));
            _mm_storeu_ps(cells + x, _mm_min_ps(squared, _mm_loadu_ps(cells + x)));
        }
    }
#endif

    void lowerRowNarrow(float *cells, int width, int x0, int x1, double py) const {
        assert(x0 >= 0);
        const double along = (py - ay) * dy;
        int x = x0;
        int last = x1;
#if defined(__SSE2__)
        // Pairs start at even columns whatever the segment and a lone column is never written
        // between them, so that the pair read back by the next, overlapping segment is always the
        // very pair stored before (a read straddling two stores stalls the processor). Only an odd
        // row's last column goes alone, and it always does. The columns this adds at either end lie
        // beyond the reach of this segment: the distance they take is no nearer than their true one.
        x = x0 & ~1;
        last = std::min(x1 | 1, width - 1);
        const __m128d zero = _mm_setzero_pd();
        const __m128d one = _mm_set1_pd(1.0);
        const __m128d vax = _mm_set1_pd(ax);
        const __m128d vdx = _mm_set1_pd(dx);
        const __m128d vay = _mm_set1_pd(ay);
        const __m128d vdy = _mm_set1_pd(dy);
        const __m128d vpy = _mm_set1_pd(py);
        const __m128d valong = _mm_set1_pd(along);
        const __m128d vinverse = _mm_set1_pd(inverseLengthSquared);
        for (; x + 1 <= last; x += 2) {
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
    m_limit = static_cast<float>(reach * reach);
    const std::size_t rows = static_cast<std::size_t>(std::max(height, 0));
    m_squared.assign(static_cast<std::size_t>(m_width) * rows, m_limit);
    m_rowCrossings.clear();
    m_crossings.clear();
    m_rowStart.assign(rows + 1, 0);
    const qsizetype n = polygon.size();
    if (n < 2 || width <= 0 || height <= 0) return;

    // Distance near each edge, over the edge's box grown by the reach.
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF a = polygon[i];
        const QPointF b = polygon[(i + 1) % n];
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x(), b.x()) - reach - 0.5)));
        const int x1 = std::min(width - 1, static_cast<int>(std::ceil(std::max(a.x(), b.x()) + reach - 0.5)));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y(), b.y()) - reach - 0.5)));
        const int y1 = std::min(height - 1, static_cast<int>(std::ceil(std::max(a.y(), b.y()) + reach - 0.5)));
        const Segment segment(a, b);
        for (int y = y0; y <= y1; ++y) {
            float *cells = m_squared.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width);
            segment.lowerRow(cells, width, x0, x1, y + 0.5);
        }
    }

    // Where each edge crosses the rows of pixel centres (the outline never crosses itself, so
    // even-odd and winding agree).
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF a = polygon[i];
        const QPointF b = polygon[(i + 1) % n];
        if (a.y() == b.y()) continue;
        // Rows whose centre y + 0.5 lies in [min y, max y).
        const double low = std::min(a.y(), b.y());
        const double high = std::max(a.y(), b.y());
        const int first = std::max(0, static_cast<int>(std::ceil(low - 0.5)));
        const int last = std::min(height - 1, static_cast<int>(std::ceil(high - 0.5)) - 1);
        for (int y = first; y <= last; ++y) {
            const double cy = y + 0.5;
            m_rowCrossings.emplace_back(y, a.x() + (cy - a.y()) * (b.x() - a.x()) / (b.y() - a.y()));
        }
    }
    std::sort(m_rowCrossings.begin(), m_rowCrossings.end());
    m_crossings.reserve(m_rowCrossings.size());
    for (const auto &[y, x] : m_rowCrossings) {
        m_crossings.push_back(x);
        ++m_rowStart[static_cast<std::size_t>(y) + 1];
    }
    for (std::size_t y = 1; y <= rows; ++y) m_rowStart[y] += m_rowStart[y - 1];
}

} // namespace morrowick
