// The pixel sizes of a build, and the cell that keeps a build within its memory.

#include "engine/puzzle_build.h"

#include <algorithm>
#include <cmath>

namespace morrowick {

namespace {

constexpr int kBoardWidth = 2200;
constexpr qint64 kBytesPerPixel = 4;

} // namespace

BuildSizes BuildSizes::forCell(GridSize grid, int cell) {
    BuildSizes sizes;
    sizes.cell = cell;
    // With a pad of ceil(0.34 x cell), a cell of 110 gets 38 and a side of 186.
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
    // The same for 2 and 0.5, so orientation does not matter: a longer side of 300 gives 150 rows,
    // plus one to spare.
    const double stretch = std::max(aspect, 1.0 / aspect);
    const auto source = static_cast<qint64>(longer * (std::ceil(longer / stretch) + 1)) * kBytesPerPixel;
    const qint64 pieceBytes = qint64(grid.rows) * grid.cols * side * side * kBytesPerPixel;
    // The source and the pieces are never summed, so the figure holds only while they do not
    // occupy separate memory at once.
    return std::max(source + boardBytes(), boardBytes() + pieceBytes);
}

std::optional<BuildSizes> BuildSizes::fitted(GridSize grid, double aspect, qint64 memoryBudget) {
    // Written as !(aspect > 0) so that NaN is refused too; peakBytes divides by the aspect.
    if (grid.rows <= 0 || grid.cols <= 0 || !(aspect > 0) || !std::isfinite(aspect)) return std::nullopt;
    BuildSizes sizes = standard(grid);
    // Shrinking by one pixel a step makes the first fit the largest cell up to the standard one;
    // the smallest is still tried before giving up.
    while (sizes.peakBytes(grid, aspect) > memoryBudget) {
        if (sizes.cell <= kSmallestCell) return std::nullopt;
        sizes = forCell(grid, sizes.cell - 1);
    }
    return sizes;
}

} // namespace morrowick
