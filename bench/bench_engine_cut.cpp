/*
 * Times four steps of setting up a 988-piece puzzle, each as its own benchmark: cutting the grid,
 * flattening the outlines, scattering the tray and measuring the colours of the board's cells. The
 * four share only the grid size and the cell size. Each makes its input before the timed loop or
 * from a fixed seed inside it, so the iterations repeat the same work. No picture file is read,
 * since the colours are measured on a painted gradient.
 */
#include "engine/jigsaw_grid.h"
#include "engine/outline_polygon.h"
#include "engine/piece_colour.h"
#include "engine/puzzle_table.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace morrowick;

// The largest puzzle: 1000 pieces of a 3:2 picture, 26 x 38 = 988 pieces.
namespace {
const GridSize kEpic = JigsawGrid::gridSize(1000, 1.5);
constexpr double kCell = 92; // the cell of a 1000-piece build on a large screen
}

static void drawCut(benchmark::State &state) {
    for (auto _ : state) {
        // Seeded afresh in each iteration: a generator kept outside the loop would carry its state
        // on, and each pass would cut a different grid.
        SplitMix64 generator(0x9DCFEA4A4F1A72A0ULL);
        JigsawGrid grid(kEpic.rows, kEpic.cols, generator);
        benchmark::DoNotOptimize(grid);
    }
}
BENCHMARK(drawCut)->Unit(benchmark::kMicrosecond);

// Every piece's outline flattened into a polygon, as the build does before it measures each piece's edge.
static void outlineEveryPiece(benchmark::State &state) {
    SplitMix64 generator(1);
    const JigsawGrid grid(kEpic.rows, kEpic.cols, generator);
    const double pad = JigsawGrid::tabPad(kCell);
    for (auto _ : state) {
        for (int r = 0; r < grid.rows; ++r) {
            for (int c = 0; c < grid.cols; ++c) {
                QPolygonF polygon = outlinePolygon(grid.pieceOutline(r, c, kCell, pad));
                benchmark::DoNotOptimize(polygon);
            }
        }
    }
    // Counts pieces, not passes: 10 iterations over 988 pieces report 9880 items, so the rate
    // comes out in pieces per second.
    state.SetItemsProcessed(int64_t(state.iterations()) * grid.pieceCount());
}
BENCHMARK(outlineEveryPiece)->Unit(benchmark::kMillisecond);

static void scatterTable(benchmark::State &state) {
    std::vector<int> tray(std::size_t(kEpic.rows * kEpic.cols));
    for (std::size_t i = 0; i < tray.size(); ++i) tray[i] = int(i);
    for (auto _ : state) {
        PuzzleTable table;
        table.inset = PuzzleTable::chooseInset(kEpic.rows, kEpic.cols, 1.6);
        SplitMix64 generator(0x7AB1E);
        table.scatterTray(tray, kEpic.rows, kEpic.cols, generator);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(scatterTable)->Unit(benchmark::kMicrosecond);

static void measureColours(benchmark::State &state) {
    const int cell = int(kCell);
    // 38 x 92 = 3496 wide and 26 x 92 = 2392 high, so the board is whole cells with nothing left
    // over.
    QImage board(kEpic.cols * cell, kEpic.rows * cell, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&board);
    QLinearGradient gradient(0, 0, board.width(), board.height());
    gradient.setColorAt(0, Qt::darkBlue);
    gradient.setColorAt(1, Qt::yellow);
    painter.fillRect(board.rect(), gradient);
    painter.end();
    for (auto _ : state) {
        auto colours = cellColours(board, kEpic.rows, kEpic.cols, cell);
        benchmark::DoNotOptimize(colours);
    }
}
BENCHMARK(measureColours)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
