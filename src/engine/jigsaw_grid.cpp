/*
 * Cuts a puzzle grid into interlocking pieces in two stages. The constructor draws one sign and
 * five jitters for each inner edge from a seeded generator. Outlines are later computed on demand
 * from those matrices alone, with no more randomness. Both pieces beside an edge read the same
 * matrix entry, which is what makes their borders fit, and toPainterPath turns the finished
 * outline into something Qt can draw.
 */
#include "engine/jigsaw_grid.h"

#include <algorithm>
#include <cmath>

namespace morrowick {

namespace {

// The tab's size and the points built from it. Each constant is written as the double its formula
// gives, and checked against that formula, so that no compiler folds them differently.
constexpr double kTab = 0.115;
constexpr double kNeckLeft = 0.385;
constexpr double kNeckRight = 0.615;
constexpr double kBulbLeft = 0.27;
constexpr double kBulbRight = 0.73;
constexpr double kBulbHeight = 0.34500000000000003;
static_assert(kNeckLeft == 0.5 - kTab);
static_assert(kNeckRight == 0.5 + kTab);
static_assert(kBulbLeft == 0.5 - 2 * kTab);
static_assert(kBulbRight == 0.5 + 2 * kTab);
static_assert(kBulbHeight == 3 * kTab);

constexpr double kJitter = 0.02;

// Maps edge-relative positions to the piece's coordinates. Both axes scale with length, so a tab
// keeps its shape at every piece size. It advances only towards +x or +y, so a must be the left or
// upper end of the edge.
struct EdgeFrame {
    Vec2 a;
    double length;
    bool horizontal;
    int sign;

    // The point t of the way along the edge and h x length across it, towards sign x normal.
    [[nodiscard]] Vec2 at(double t, double h) const {
        const double along = t * length;
        const double across = (h * sign) * length;
        if (horizontal) return {along + a.x, a.y + across};
        return {a.x + across, along + a.y};
    }
};

} // namespace

JigsawGrid::JigsawGrid(int rowCount, int colCount, SplitMix64 &generator) : rows(rowCount), cols(colCount) {
    // Each call advances the shared generator, so reordering them changes the cut for a given
    // seed. A 2 x 3 grid takes 3 + 4 signs, then 15 + 20 jitter draws.
    horizontal = signMatrix(rows - 1, cols, generator);
    vertical = signMatrix(rows, cols - 1, generator);
    hJitter = jitterMatrix(rows - 1, cols, generator);
    vJitter = jitterMatrix(rows, cols - 1, generator);
}

JigsawGrid JigsawGrid::placeholder() {
    // A generator of its own leaves every caller's sequence untouched.
    SplitMix64 generator(Seeds::placeholderCut);
    return JigsawGrid(2, 2, generator);
}

GridSize JigsawGrid::gridSize(int pieces, double aspect) {
    const double n = pieces;
    const auto rows = std::max(2L, std::lround(std::sqrt(n / aspect)));
    // Columns follow from the rounded rows, so the product stays near the request without always
    // matching it: 100 pieces at aspect 1.5 give 8 rows, then 12.5 rounded up to 13 columns, 104
    // pieces. The floor of 2 turns a request for 1 piece into 2 x 2.
    const auto cols = std::max(2L, std::lround(n / static_cast<double>(rows)));
    return {static_cast<int>(rows), static_cast<int>(cols)};
}

std::vector<std::vector<int>> JigsawGrid::signMatrix(int rowCount, int colCount, SplitMix64 &generator) {
    std::vector<std::vector<int>> matrix;
    // A one-row grid has no horizontal inner edges: nothing is drawn, and a negative count never
    // reaches the unsigned cast below.
    if (rowCount <= 0) return matrix;
    matrix.resize(static_cast<std::size_t>(rowCount));
    for (auto &row : matrix) {
        for (int c = 0; c < colCount; ++c) row.push_back(generator.nextBool() ? 1 : -1);
    }
    return matrix;
}

std::vector<std::vector<EdgeJitter>> JigsawGrid::jitterMatrix(int rowCount, int colCount, SplitMix64 &generator) {
    std::vector<std::vector<EdgeJitter>> matrix;
    if (rowCount <= 0) return matrix;
    matrix.resize(static_cast<std::size_t>(rowCount));
    for (auto &row : matrix) {
        for (int c = 0; c < colCount; ++c) {
            EdgeJitter jitter;
            // Five draws, in the order a, b, c, d, e.
            jitter.a = generator.nextDouble(-kJitter, kJitter);
            jitter.b = generator.nextDouble(-kJitter, kJitter);
            jitter.c = generator.nextDouble(-kJitter, kJitter);
            jitter.d = generator.nextDouble(-kJitter, kJitter);
            jitter.e = generator.nextDouble(-kJitter, kJitter);
            row.push_back(jitter);
        }
    }
    return matrix;
}

// The middle curve peaks at a quarter of the neck height plus three quarters of the bulb height:
// 0.02875 + 0.25875 = 0.2875, or 0.3075 with the largest jitter, which 0.34 covers.
double JigsawGrid::tabPad(double size) { return std::ceil(0.34 * size); }

int JigsawGrid::outwardTabCount(int piece) const {
    const auto row = static_cast<std::size_t>(piece / cols);
    const auto col = static_cast<std::size_t>(piece % cols);
    int count = 0;
    // The border test must come first: outer sides have no matrix entry, and row - 1 would wrap at
    // row 0. A sign of -1 points out of this piece on its top and left, +1 on its right and
    // bottom.
    if (row > 0 && horizontal[row - 1][col] == -1) ++count;
    if (col + 1 < static_cast<std::size_t>(cols) && vertical[row][col] == 1) ++count;
    if (row + 1 < static_cast<std::size_t>(rows) && horizontal[row][col] == 1) ++count;
    if (col > 0 && vertical[row][col - 1] == -1) ++count;
    return count;
}

std::vector<CubicSegment> JigsawGrid::tab(Vec2 a, Vec2 b, bool horizontalEdge, int sign, const EdgeJitter &j) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const EdgeFrame edge{a, std::sqrt(dx * dx + dy * dy), horizontalEdge, sign};
    const double low = -kTab + j.c;
    const double neck = kTab + j.c;
    const double bulb = j.c + kBulbHeight;
    // Shared by the first and last curves so that both neck joins stay smooth under any jitter. At
    // the left neck the curve arrives and leaves along (-kTab - d, 2 x kTab); at the right neck
    // along (-kTab + d, -2 x kTab).
    const double beforeBulb = (0.5 + j.b) + j.d;
    return {
        {edge.at(0.2, j.a), edge.at(beforeBulb, low), edge.at(kNeckLeft + j.b, neck)},
        {edge.at((kBulbLeft + j.b) - j.d, bulb), edge.at((kBulbRight + j.b) - j.d, bulb), edge.at(kNeckRight + j.b, neck)},
        {edge.at(beforeBulb, low), edge.at(0.8, j.e), b},
    };
}

std::vector<CubicSegment> JigsawGrid::reversedSegments(const std::vector<CubicSegment> &segments, Vec2 start) {
    std::vector<CubicSegment> reversed;
    reversed.reserve(segments.size());
    // Testing before the decrement stops the unsigned index at 0. A chain S, P, Q, B comes back as
    // curves ending at Q, P, S, each with its control points swapped; the caller's path must
    // already stand at B.
    for (std::size_t i = segments.size(); i-- > 0;) {
        const Vec2 from = i == 0 ? start : segments[i - 1].end;
        reversed.push_back({segments[i].c2, segments[i].c1, from});
    }
    return reversed;
}

// Walks the cell clockwise, each side starting where the last one ended. Border sides keep empty
// curves and so become straight lines. A pad of at least tabPad(size) keeps the tabs inside the
// piece's square.
PieceOutline JigsawGrid::pieceOutline(int row, int col, double size, double pad) const {
    const double lo = pad;
    const double hi = pad + size;
    const auto r = static_cast<std::size_t>(row);
    const auto c = static_cast<std::size_t>(col);
    PieceOutline outline{{lo, lo}, {}};
    outline.sides.reserve(4);

    OutlineSide top{{hi, lo}, {}};
    if (row > 0) top.curves = tab({lo, lo}, {hi, lo}, true, horizontal[r - 1][c], hJitter[r - 1][c]);
    outline.sides.push_back(std::move(top));

    OutlineSide right{{hi, hi}, {}};
    if (col < cols - 1) right.curves = tab({hi, lo}, {hi, hi}, false, vertical[r][c], vJitter[r][c]);
    outline.sides.push_back(std::move(right));

    // The bottom and left tabs are built in the same direction as the neighbour builds its own side
    // of that edge, then run backwards, so both pieces share one curve.
    OutlineSide bottom{{lo, hi}, {}};
    if (row < rows - 1) {
        bottom.curves = reversedSegments(tab({lo, hi}, {hi, hi}, true, horizontal[r][c], hJitter[r][c]), {lo, hi});
    }
    outline.sides.push_back(std::move(bottom));

    OutlineSide left{{lo, lo}, {}};
    if (col > 0) {
        left.curves = reversedSegments(tab({lo, lo}, {lo, hi}, false, vertical[r][c - 1], vJitter[r][c - 1]), {lo, lo});
    }
    outline.sides.push_back(std::move(left));
    return outline;
}

QPainterPath toPainterPath(const PieceOutline &outline) {
    QPainterPath path;
    // QPainterPath defaults to odd-even filling, which would leave a hole wherever an outline
    // overlapped itself.
    path.setFillRule(Qt::WindingFill);
    path.moveTo(outline.start.x, outline.start.y);
    for (const OutlineSide &side : outline.sides) {
        if (side.curves.empty()) {
            path.lineTo(side.end.x, side.end.y);
            continue;
        }
        for (const CubicSegment &s : side.curves) path.cubicTo(s.c1.x, s.c1.y, s.c2.x, s.c2.y, s.end.x, s.end.y);
    }
    path.closeSubpath();
    return path;
}

QPainterPath JigsawGrid::piecePath(int row, int col, double size, double pad) const {
    return toPainterPath(pieceOutline(row, col, size, pad));
}

PieceKind pieceKind(int piece, int rows, int cols) {
    const int row = piece / cols;
    const int col = piece % cols;
    const bool edgeRow = row == 0 || row == rows - 1;
    const bool edgeCol = col == 0 || col == cols - 1;
    // Corners also pass the edge test, so they are picked out first. In a 3 x 4 grid piece 3 is a
    // corner, 4 an edge and 5 inside; a 2 x 2 grid is all corners.
    if (edgeRow && edgeCol) return PieceKind::corner;
    if (edgeRow || edgeCol) return PieceKind::edge;
    return PieceKind::inside;
}

} // namespace morrowick
