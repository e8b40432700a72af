// The memory of the game's own puzzle screen with a 1000-piece puzzle open, in a program of its own so
// that nothing else measured in the same process counts in it.

#include "bench_support.h"

#include "engine/puzzle_session.h"
#include "pictures/custom_photos.h"
#include "platform/user_defaults.h"
#include "play/puzzle_screen.h"
#include "progress/progress_store.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace morrowick;
using namespace morrowick::bench;

namespace {

constexpr int kPieces = 1000;

// The screen shown at 1920 x 1200 with every piece on the table, painted; what the process holds then.
void openScreenMemory(benchmark::State &state) {
    const double before = residentMiB();
    double open = 0;
    for (auto _ : state) {
        ProgressStore store(UserDefaults::shared());
        PuzzlePicture picture;
        picture.id = QStringLiteral("bench-photo");
        picture.title = QStringLiteral("Bench");
        picture.category = CustomPhotos::category();
        picture.fileURL = pictureFile();
        PuzzleSession session(picture, kPieces, false, store);
        PuzzleScreen screen(session);
        screen.resize(1920, 1200);
        screen.show();
        QElapsedTimer waited;
        waited.start();
        while (session.phase() == PuzzleSession::Phase::loading && waited.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (session.phase() != PuzzleSession::Phase::ready) {
            state.SkipWithError("the puzzle did not open");
            return;
        }
        session.setTableMode(true);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(screen.grab());
        QCoreApplication::processEvents();
        open = residentMiB();
        screen.hide();
    }
    state.counters["resident_before_MiB"] = before;
    state.counters["resident_open_MiB"] = open;
    state.counters["peak_rss_MiB"] = peakResidentMiB();
}
BENCHMARK(openScreenMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

int main(int argc, char **argv) {
    // The screen's settings and saves go to a folder of the run's own, never the player's.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CACHE_HOME", (home.path() + QStringLiteral("/cache")).toUtf8());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    pictureFile();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
