#include "engine/puzzle_build.h"

#include "engine/outline_polygon.h"
#include "pictures/downsampled_image.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QRgb>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>
#include <cmath>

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

// The picture scaled to cover the whole board, keeping its proportions, centred, the excess cut off
// equally on both sides.
QImage drawBoard(const QImage &source, QSize size) {
    QImage board(size, QImage::Format_ARGB32_Premultiplied);
    if (board.isNull()) return board;
    board.fill(Qt::transparent);
    const double width = size.width();
    const double height = size.height();
    const double scale = std::max(width / source.width(), height / source.height());
    const double drawnWidth = source.width() * scale;
    const double drawnHeight = source.height() * scale;
    QPainter painter(&board);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF((width - drawnWidth) * 0.5, (height - drawnHeight) * 0.5, drawnWidth, drawnHeight),
                      source);
    return board;
}

// The share of a pixel whose centre lies at signed distance s from the edge that falls between the
// distances from and to, treating the pixel as a unit step across the edge.
float coverage(float s, float from, float to) {
    return std::max(0.0f, std::min(s + 0.5f, to) - std::max(s - 0.5f, from));
}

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

qint64 BuildSizes::peakBytes(GridSize grid, double aspect) const {
    const double longer = decodeSize;
    const double stretch = std::max(aspect, 1.0 / aspect);
    const auto source = static_cast<qint64>(longer * (std::ceil(longer / stretch) + 1)) * kBytesPerPixel;
    const qint64 boardBytes = qint64(board.width()) * board.height() * kBytesPerPixel;
    const qint64 pieceBytes = qint64(grid.rows) * grid.cols * side * side * kBytesPerPixel;
    return std::max(source + boardBytes, boardBytes + pieceBytes);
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
    if (image.isNull() || board.format() != QImage::Format_ARGB32_Premultiplied) return {};
    const int row = piece / grid.cols;
    const int col = piece % grid.cols;
    const auto line = static_cast<float>(sizes.line);
    const float lightWidth = 1.5f * line; // the inner half of a light line 3 x line wide
    const QPolygonF outline = outlinePolygon(grid.pieceOutline(row, col, sizes.cell, sizes.pad));
    const std::vector<float> distance =
        signedDistances(outline, sizes.side, sizes.side, std::max(lightWidth, 0.5f * line) + 1.0f);

    // The board at one to one, its point (col x cell, row x cell) at (pad, pad): the tabs show the
    // neighbouring part of the picture, so pieces fit together seamlessly.
    const int left = col * sizes.cell - sizes.pad;
    const int top = row * sizes.cell - sizes.pad;
    const float light = 0.35f;
    const float dark = 0.45f;
    for (int y = 0; y < sizes.side; ++y) {
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        const int by = top + y;
        const QRgb *in = by >= 0 && by < board.height() ? reinterpret_cast<const QRgb *>(board.constScanLine(by)) : nullptr;
        const float *d = distance.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(sizes.side);
        for (int x = 0; x < sizes.side; ++x) {
            // Each pixel is a unit step across the edge: how much of it lies in the shape, in the light
            // band inside the edge and in the dark line on it.
            const float s = d[x];
            const int bx = left + x;
            const QRgb source = in && bx >= 0 && bx < board.width() ? in[bx] : 0;
            if (s >= lightWidth + 0.5f) { // well inside: the picture as it is
                out[x] = source;
                continue;
            }
            if (s <= -0.5f * line - 0.5f) { // well outside
                out[x] = 0;
                continue;
            }
            const float shape = coverage(s, 0, 1e9f);
            const float lightCover = light * coverage(s, 0, lightWidth);
            const float darkCover = dark * coverage(s, -0.5f * line, 0.5f * line);
            float channel[4] = {float(qAlpha(source)), float(qRed(source)), float(qGreen(source)), float(qBlue(source))};
            for (int c = 0; c < 4; ++c) {
                float v = channel[c] * shape;
                v = 255.0f * lightCover + v * (1 - lightCover);
                v = (c == 0 ? 255.0f * darkCover : 0.0f) + v * (1 - darkCover);
                channel[c] = v;
            }
            out[x] = qRgba(int(channel[1] + 0.5f), int(channel[2] + 0.5f), int(channel[3] + 0.5f), int(channel[0] + 0.5f));
        }
    }
    return image;
}

std::optional<PuzzleBuild> buildPuzzle(const QString &file, int target, std::uint64_t seed, QThreadPool *pool,
                                       BuildTimings *timings) {
    Stopwatch watch(timings);
    const std::optional<QImage> probe = downsampledImage(file, kProbeSize);
    if (!probe) return std::nullopt;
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

    {
        // The cutting decode is the largest picture of the build: it goes as soon as the board is made.
        const std::optional<QImage> source = downsampledImage(file, sizes->decodeSize);
        if (!source) return std::nullopt;
        watch.mark(&BuildTimings::decode);
        build.board = drawBoard(*source, sizes->board);
        if (build.board.isNull()) return std::nullopt;
        watch.mark(&BuildTimings::board);
    }

    struct Job {
        int piece;
        QImage image;
    };
    std::vector<Job> jobs(static_cast<std::size_t>(build.grid.pieceCount()));
    for (std::size_t i = 0; i < jobs.size(); ++i) jobs[i].piece = static_cast<int>(i);
    const QImage &board = build.board;
    const JigsawGrid &grid = build.grid;
    const BuildSizes pieceSizes = *sizes;
    const auto render = [&](Job &job) { job.image = renderPiece(grid, job.piece, board, pieceSizes); };
    if (pool) {
        QtConcurrent::blockingMap(pool, jobs, render);
    } else {
        std::for_each(jobs.begin(), jobs.end(), render);
    }
    build.pieces.reserve(static_cast<qsizetype>(jobs.size()));
    for (Job &job : jobs) build.pieces.append(std::move(job.image));
    watch.mark(&BuildTimings::pieces);

    build.colours = cellColours(build.board, build.grid.rows, build.grid.cols, build.cell);
    watch.mark(&BuildTimings::colours);
    return build;
}

QThreadPool &puzzleBuildPool() {
    static QThreadPool *pool = [] {
        auto *created = new QThreadPool;
        created->setThreadPriority(QThread::HighPriority);
        created->setMaxThreadCount(QThread::idealThreadCount());
        return created;
    }();
    return *pool;
}

} // namespace morrowick
