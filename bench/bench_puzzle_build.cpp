#include "bench_support.h"

#include "engine/puzzle_build.h"
#include "pictures/downsampled_image.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

using namespace morrowick;
using namespace morrowick::bench;

namespace {

constexpr int kPieces = 1000;
constexpr std::uint64_t kSeed = 0x5EED;

int buildDecodeSize() {
    const BuildSizes sizes = BuildSizes::standard(JigsawGrid::gridSize(kPieces, 1.5));
    return sizes.decodeSize;
}

// The floor: decoding the picture once at the size the build cuts from.
void decodeAtBuildSize(benchmark::State &state) {
    const QString &file = pictureFile();
    const int size = buildDecodeSize();
    for (auto _ : state) benchmark::DoNotOptimize(downsampledImage(file, size));
    state.counters["decode_size"] = size;
}
BENCHMARK(decodeAtBuildSize)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole build, timed against a decode in the same iteration so that the ratio comes from one run.
void build1000Pieces(benchmark::State &state) {
    const QString &file = pictureFile();
    const int size = buildDecodeSize();
    BuildTimings split;
    double decodeNs = 0;
    double buildNs = 0;
    qint64 buildBytes = 0;
    const double residentBefore = peakResidentMiB();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(downsampledImage(file, size));
        decodeNs += static_cast<double>(timer.nsecsElapsed());
        timer.restart();
        const auto build = buildPuzzle(file, kPieces, kSeed, &puzzleBuildPool(), &split);
        buildNs += static_cast<double>(timer.nsecsElapsed());
        if (!build) {
            state.SkipWithError("the build failed");
            return;
        }
        buildBytes = build->board.sizeInBytes();
        for (const QImage &piece : build->pieces) buildBytes += piece.sizeInBytes();
    }
    const auto n = static_cast<double>(state.iterations());
    const auto ms = [n](double ns) { return ns / n / 1e6; };
    state.counters["decode_ms"] = ms(decodeNs);
    state.counters["build_ms"] = ms(buildNs);
    state.counters["ratio"] = buildNs / decodeNs;
    state.counters["split_decode_ms"] = ms(static_cast<double>(split.decode));
    state.counters["split_cut_ms"] = ms(static_cast<double>(split.cut));
    state.counters["split_board_ms"] = ms(static_cast<double>(split.board));
    state.counters["split_pieces_ms"] = ms(static_cast<double>(split.pieces));
    state.counters["split_colours_ms"] = ms(static_cast<double>(split.colours));
    state.counters["images_MiB"] = static_cast<double>(buildBytes) / (1024.0 * 1024.0);
    state.counters["peak_rss_MiB"] = peakResidentMiB();
    state.counters["rss_before_MiB"] = residentBefore;
}
BENCHMARK(build1000Pieces)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

} // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    pictureFile();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
