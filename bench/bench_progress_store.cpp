#include "progress/progress_store.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace morrowick;

namespace {

// An unfinished table of rows x cols pieces: a third on the board, the rest lying about in groups.
SessionSnapshot tableSnapshot(int rows, int cols) {
    QRandomGenerator random(7);
    const int count = rows * cols;
    SessionSnapshot s;
    s.elapsed = 1834.5;
    s.hints = 3;
    s.mistakes = 11;
    s.assisted = false;
    s.rotate = true;
    s.table = true;
    s.turns = QList<int>();
    s.groups = QList<SavedGroup>();
    s.tableInset = QList<int>{4, 3};
    for (int p = 0; p < count; ++p) {
        s.turns->append(int(random.bounded(4)));
        if (p % 3 == 0) {
            s.placed.append(p);
        } else {
            s.tray.append(p);
            s.groups->append({{p}, random.bounded(80.0) - 20.0, random.bounded(60.0) - 15.0});
        }
    }
    return s;
}

} // namespace

// Saving the snapshot of a 988-piece table among other saved puzzles: into memory only, which leaves
// the cost of encoding (argument 0); through the settings file, the main thread's share, the file
// being written behind it (1); and waiting each time until the file is on disk (2).
static void saveLargeTableSnapshot(benchmark::State &state) {
    QTemporaryDir dir;
    auto defaults = state.range(0) ? UserDefaults::openFile(dir.filePath(QStringLiteral("settings.json")))
                                   : UserDefaults::inMemory();
    ProgressStore store(*defaults);
    const int others[][2] = {{6, 8}, {8, 12}, {12, 25}, {4, 6}, {17, 29}};
    int n = 0;
    for (const auto &size : others)
        store.saveSnapshot(tableSnapshot(size[0], size[1]), QStringLiteral("other-%1").arg(n++), size[0] * size[1]);
    SessionSnapshot big = tableSnapshot(26, 38);
    store.saveSnapshot(big, QStringLiteral("forest-01"), 1000);
    state.counters["bytes"] = double(defaults->data(ProgressKeys::snapshots)->size());
    for (auto _ : state) {
        big.elapsed += 0.5;
        store.saveSnapshot(big, QStringLiteral("forest-01"), 1000);
        if (state.range(0) == 2) defaults->sync();
    }
    defaults->sync();
}
BENCHMARK(saveLargeTableSnapshot)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
