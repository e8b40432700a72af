#include "engine/puzzle_build.h"

#include "engine/image_block.h"
#include "pictures/downsampled_image.h"

#include <QElapsedTimer>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>
#include <atomic>

namespace morrowick {

namespace {

constexpr int kProbeSize = 256;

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

} // namespace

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
