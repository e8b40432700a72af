#include "bench_support.h"

#include "engine/outline_polygon.h"
#include "engine/puzzle_build.h"
#include "engine/puzzle_builder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QImage>
#include <QImageReader>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <sched.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

using namespace morrowick;
using namespace morrowick::bench;

namespace {

constexpr int kPieces = 1000;
// Shared by the whole build and by piecesSetup, and the same in each iteration, so differences in
// time do not come from a different cut.
constexpr std::uint64_t kSeed = 0x5EED;

struct Picture {
    int width;
    int height;
};
// The position here is the benchmarks' picture argument. A new entry is timed only once the ranges
// at the registrations below, {0, 1, 2} and DenseRange(0, 2), take it in.
constexpr std::array kPictures{Picture{3600, 2400}, Picture{6000, 4000}, Picture{1000, 10000}};

// The first call writes all the files, whichever index it asks for; later calls only look up. The
// list is static and does not change afterwards, so the returned reference stays valid.
const QString &pictureOf(std::size_t index) {
    static const std::vector<QString> files = [] {
        std::vector<QString> written;
        for (const Picture &p : kPictures) {
            const QString name = QStringLiteral("picture-%1x%2.jpg").arg(p.width).arg(p.height);
            written.push_back(writePictureFile(pictureDir().filePath(name), p.width, p.height));
        }
        return written;
    }();
    return files[index];
}

// Every thread of the process, those there now and those they start, on the one core the caller is
// on, as on a machine with a single core; the old masks come back at the end.
class OneCore {
public:
    // Linux lists each thread of the process as a directory named by its id. Threads started later
    // need no entry, since a new thread inherits the mask of the one that starts it.
    OneCore() {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu(), &one);
        const QStringList threads = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &thread : threads) {
            const pid_t id = thread.toInt();
            cpu_set_t old;
            // A thread may end between the listing and this call; it is then left out, and the
            // destructor has no mask to restore for it.
            if (sched_getaffinity(id, sizeof old, &old) != 0) continue;
            m_old.push_back({id, old});
            sched_setaffinity(id, sizeof one, &one);
        }
    }
    ~OneCore() {
        for (const auto &[id, mask] : m_old) sched_setaffinity(id, sizeof mask, &mask);
    }
    // A copy would restore the masks a second time, and the first of the two to go would end the
    // pinning early.
    OneCore(const OneCore &) = delete;
    OneCore &operator=(const OneCore &) = delete;

private:
    std::vector<std::pair<pid_t, cpu_set_t>> m_old;
};

// The whole build of a 1000-piece puzzle, timed against a plain full decode of the same file in the
// same iteration, so that the ratio comes from one run. Arguments: the picture, and 1 to run on one
// core with a one-thread pool, as a machine with a single core would.
void build1000Pieces(benchmark::State &state) {
    const QString &file = pictureOf(static_cast<std::size_t>(state.range(0)));
    const bool oneCore = state.range(1) != 0;
    std::optional<OneCore> pinned;
    QThreadPool single;
    single.setMaxThreadCount(1);
    if (oneCore) pinned.emplace();
    QThreadPool *pool = oneCore ? &single : &PuzzleBuilder::shared().piecePool();

    BuildTimings split;
    double decodeNs = 0;
    double buildNs = 0;
    qint64 buildBytes = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(QImageReader(file).read());
        decodeNs += static_cast<double>(timer.nsecsElapsed());
        timer.restart();
        const auto build = buildPuzzle(file, kPieces, kSeed, pool, {}, &split);
        buildNs += static_cast<double>(timer.nsecsElapsed());
        if (!build) {
            state.SkipWithError("the build failed");
            return;
        }
        buildBytes = build->board.sizeInBytes();
        for (const QImage &piece : build->pieces) buildBytes += piece.sizeInBytes();
    }
    single.waitForDone();
    const auto n = static_cast<double>(state.iterations());
    const auto ms = [n](double ns) { return ns / n / 1e6; };
    const Picture &picture = kPictures[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(QStringLiteral("%1x%2%3").arg(picture.width).arg(picture.height)
                       .arg(oneCore ? QStringLiteral(" one core") : QStringLiteral(" all cores")).toStdString());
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
}
BENCHMARK(build1000Pieces)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

// The board alone, from a decoded picture on one thread: the resampling a build does once.
void boardFromPicture(benchmark::State &state) {
    const Picture &picture = kPictures[static_cast<std::size_t>(state.range(0))];
    // In the form the build hands over, so that no conversion is timed.
    const QImage source = QImageReader(pictureOf(static_cast<std::size_t>(state.range(0))))
                              .read()
                              .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The cast keeps the division from being done in whole numbers, where 1000 / 10000 would be 0
    // instead of 0.1.
    const double aspect = static_cast<double>(picture.width) / picture.height;
    const GridSize grid = JigsawGrid::gridSize(kPieces, aspect);
    const auto sizes = BuildSizes::fitted(grid, aspect);
    if (!sizes) {
        state.SkipWithError("no sizes");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(boardImage(source, sizes->board, nullptr));
    state.SetLabel(QStringLiteral("%1x%2 to %3x%4").arg(picture.width).arg(picture.height)
                       .arg(sizes->board.width()).arg(sizes->board.height()).toStdString());
}
BENCHMARK(boardFromPicture)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The pieces alone on one thread, from a board of the picture's size: their outlines' fields, then
// the whole piece images.
struct PiecesSetup {
    JigsawGrid grid;
    BuildSizes sizes;
    QImage board;
};

// Only the proportions of the picture count here, so pictures 0 and 1, both 1.5, give the same
// grid and sizes. The flat opaque fill stands for the resampled picture, which leaves decoding and
// resampling out of the piece timings.
PiecesSetup piecesSetup(std::size_t picture) {
    const double aspect = static_cast<double>(kPictures[picture].width) / kPictures[picture].height;
    const GridSize size = JigsawGrid::gridSize(kPieces, aspect);
    SplitMix64 generator(kSeed);
    PiecesSetup setup{JigsawGrid(size.rows, size.cols, generator), *BuildSizes::fitted(size, aspect), {}};
    setup.board = QImage(setup.sizes.board, QImage::Format_ARGB32_Premultiplied);
    setup.board.fill(qRgba(120, 90, 60, 255));
    return setup;
}

void pieceFields(benchmark::State &state) {
    const PiecesSetup setup = piecesSetup(static_cast<std::size_t>(state.range(0)));
    const BuildSizes &sizes = setup.sizes;
    OutlineField field;
    // How far from the outline the field is measured, growing with the line's width: a line of 2
    // gives max(3, 1) + 0.5 = 3.5.
    const double reach = std::max(1.5 * sizes.line, 0.5 * sizes.line) + 0.5;
    for (auto _ : state) {
        for (int piece = 0; piece < setup.grid.pieceCount(); ++piece) {
            // Pieces are numbered row by row: with 38 columns, piece 40 is row 1, column 2.
            const int row = piece / setup.grid.cols;
            const int col = piece % setup.grid.cols;
            field.measure(outlinePolygon(setup.grid.pieceOutline(row, col, sizes.cell, sizes.pad)), sizes.side, sizes.side,
                          reach);
            benchmark::DoNotOptimize(field.limit());
        }
    }
    state.SetLabel(QStringLiteral("side %1").arg(sizes.side).toStdString());
}
BENCHMARK(pieceFields)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

void piecesAlone(benchmark::State &state) {
    const PiecesSetup setup = piecesSetup(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        // Made anew in each iteration, so freeing the images is timed along with drawing them.
        // Reserving the room first keeps the list from growing and moving its images during the
        // loop.
        std::vector<QImage> pieces;
        pieces.reserve(static_cast<std::size_t>(setup.grid.pieceCount()));
        for (int piece = 0; piece < setup.grid.pieceCount(); ++piece)
            pieces.push_back(renderPiece(setup.grid, piece, setup.board, setup.sizes));
        benchmark::DoNotOptimize(pieces.data());
    }
    state.SetLabel(QStringLiteral("side %1").arg(setup.sizes.side).toStdString());
}
BENCHMARK(piecesAlone)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first build in a process of its own, on one core: what a player meets when the game's first
// puzzle of a session is made. The process here decodes the file once and builds once, and says
// the two times; the benchmark starts it again and again, since a fault that comes only now and then
// (the system making memory ready) shows in the worst of many runs, not in their mean.
int firstBuildHere(const QString &file) {
    const OneCore pinned;
    QThreadPool single;
    single.setMaxThreadCount(1);
    QElapsedTimer timer;
    timer.start();
    benchmark::DoNotOptimize(QImageReader(file).read());
    const qint64 decodeNs = timer.nsecsElapsed();
    timer.restart();
    const auto build = buildPuzzle(file, kPieces, kSeed, &single, {});
    const qint64 buildNs = timer.nsecsElapsed();
    single.waitForDone();
    if (!build) return 1;
    std::printf("%lld %lld\n", static_cast<long long>(decodeNs), static_cast<long long>(buildNs));
    return 0;
}

constexpr int kFreshRuns = 20;

void firstBuildInFreshProcess(benchmark::State &state) {
    const std::size_t index = static_cast<std::size_t>(state.range(0));
    std::vector<double> ratios;
    double decodeMs = 0;
    double buildMs = 0;
    for (auto _ : state) {
        for (int run = 0; run < kFreshRuns; ++run) {
            QProcess process;
            process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--first-build"), pictureOf(index)});
            if (!process.waitForFinished(60000) || process.exitCode() != 0) {
                state.SkipWithError("the build in a process of its own failed");
                return;
            }
            const QList<QByteArray> times = process.readAllStandardOutput().trimmed().split(' ');
            if (times.size() != 2) {
                state.SkipWithError("the process said no times");
                return;
            }
            const double decode = times[0].toDouble() / 1e6;
            const double build = times[1].toDouble() / 1e6;
            decodeMs += decode;
            buildMs += build;
            ratios.push_back(build / decode);
        }
    }
    std::sort(ratios.begin(), ratios.end());
    const auto n = static_cast<double>(ratios.size());
    const Picture &picture = kPictures[index];
    state.SetLabel(QStringLiteral("%1x%2 one core, %3 processes").arg(picture.width).arg(picture.height)
                       .arg(ratios.size()).toStdString());
    state.counters["decode_ms"] = decodeMs / n;
    state.counters["build_ms"] = buildMs / n;
    state.counters["median_ratio"] = ratios[ratios.size() / 2];
    state.counters["worst_ratio"] = ratios.back();
    state.counters["over_3x"] = static_cast<double>(std::count_if(ratios.begin(), ratios.end(), [](double r) { return r > 3.0; }));
}
BENCHMARK(firstBuildInFreshProcess)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
    if (argc == 3 && QByteArray(argv[1]) == "--first-build") {
        QGuiApplication app(argc, argv);
        return firstBuildHere(QString::fromLocal8Bit(argv[2]));
    }
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    for (std::size_t i = 0; i < kPictures.size(); ++i) pictureOf(i);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
