#pragma once

#include "engine/jigsaw_grid.h"
#include "engine/piece_colour.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QThreadPool;

namespace morrowick {

// The pixel sizes of one built puzzle.
struct BuildSizes {
    int cell = 0;       // side of one piece's cell on the board
    int pad = 0;        // margin round the cell for the tabs
    int side = 0;       // side of a piece image: cell + 2 x pad
    double line = 1;    // outline stroke width
    int decodeSize = 0; // longest side the picture is decoded at for cutting
    QSize board;        // cols x cell by rows x cell

    friend bool operator==(const BuildSizes &, const BuildSizes &) = default;

    // The sizes for a cell: the pad, stroke and board follow from it.
    [[nodiscard]] static BuildSizes forCell(GridSize grid, int cell);
    // The cut's own rule: 2200 / cols, kept within 56 ... 420.
    [[nodiscard]] static BuildSizes standard(GridSize grid);
    // The standard sizes, with the cell made smaller (never below 56) when the pictures held at once
    // while building would pass memoryBudget; none when even the smallest cell does not fit.
    [[nodiscard]] static std::optional<BuildSizes> fitted(GridSize grid, double aspect,
                                                          qint64 memoryBudget = kMemoryBudget);

    // The most bytes a build's pictures may hold at one time: with the 300 MiB a 1000-piece puzzle may
    // use in all, a very tall or very wide photo must not take the game down.
    static constexpr qint64 kMemoryBudget = qint64(160) << 20;
    static constexpr int kSmallestCell = 56;
    static constexpr int kLargestCell = 420;

    // The bytes of the board image.
    [[nodiscard]] qint64 boardBytes() const;

    // The largest number of bytes held at once: the decoded source with the board, then the board
    // with every piece (the source is let go before the pieces are drawn).
    [[nodiscard]] qint64 peakBytes(GridSize grid, double aspect) const;
};

// What a build gives the session, all together.
struct PuzzleBuild {
    JigsawGrid grid;
    int cell = 0;
    QImage board;
    // One per piece; a null image stands for a piece whose bitmap could not be made.
    QList<QImage> pieces;
    std::vector<PieceColour> colours;
};

// Where a build's time went, in nanoseconds.
struct BuildTimings {
    qint64 decode = 0; // the proportions probe and the decode for cutting
    qint64 cut = 0;
    qint64 board = 0;
    qint64 pieces = 0;
    qint64 colours = 0;
};

// Asked before each step of a build and before each piece, from any of the build's threads: true stops
// the build, which then gives nothing. Each thread finishes the piece it draws and takes no other.
using BuildStop = std::function<bool()>;

// Decodes the picture, cuts it for the requested count with the seed and draws the board, every piece
// (in parallel on pool) and the pieces' colours. Touches nothing shared; none when the picture cannot
// be decoded, the board cannot be made, the puzzle would not fit in memory or the build was stopped.
[[nodiscard]] std::optional<PuzzleBuild> buildPuzzle(const QString &file, int target, std::uint64_t seed,
                                                     QThreadPool *pool, const BuildStop &stop = {},
                                                     BuildTimings *timings = nullptr);

// The board: the picture scaled to cover size, keeping its proportions, centred so that any excess is
// cut off equally on both sides, each pixel a bilinear blend of the four source pixels round the
// point its centre maps back to (premultiplied, weights in 256ths); a picture more than twice the
// size is first reduced by area averaging. Drawn in fixed bands on the pool, when one is given.
[[nodiscard]] QImage boardImage(QImage source, QSize size, QThreadPool *pool);

// One piece's image: the board seen through the piece's outline, a light inner edge and a dark
// outline. A null image when the bitmap cannot be made.
[[nodiscard]] QImage renderPiece(const JigsawGrid &grid, int piece, const QImage &board, const BuildSizes &sizes);
// The same into an image of the piece's side in the board's format, every pixel written; false (and
// the image untouched) when the image or the board is not of that form.
[[nodiscard]] bool renderPieceInto(QImage &image, const JigsawGrid &grid, int piece, const QImage &board,
                                   const BuildSizes &sizes);

} // namespace morrowick
