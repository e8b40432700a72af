// The gallery with 500 feed pictures: its first frame after the window shows, a frame while it
// scrolls, and what the process holds once every thumbnail has been on screen. Thumbnails come from
// the thumbnail files on disk through the game's own caches, decoded off the main thread.

#include "bench_support.h"
#include "app/app_keys.h"

#include "app/home_view.h"
#include "app/picture_grid.h"
#include "engine/puzzle_session.h"
#include "pictures/custom_photos.h"
#include "play/puzzle_screen.h"
#include "pictures/feed_store.h"
#include "pictures/picture_cache.h"
#include "pictures/thumbnail_cache.h"
#include "platform/shared_instance.h"
#include "platform/user_defaults.h"
#include "presentation/sound_player.h"
#include "progress/progress_store.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

using namespace morrowick;
using namespace morrowick::bench;

namespace {

constexpr int kFeedPictures = 500;

QString supportFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Morrowick");
}

QString cacheFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/Morrowick/bench");
}

// A cached manifest of 500 pictures and a 560 x 420 thumbnail file for each, as a feed leaves them.
void writeFeed() {
    QDir().mkpath(supportFolder());
    QDir().mkpath(cacheFolder() + QStringLiteral("/thumb"));
    QByteArray items;
    for (int i = 0; i < kFeedPictures; ++i) {
        if (i > 0) items += ',';
        items += QStringLiteral("{\"id\":\"b%1\",\"title\":\"Picture %1\",\"mood\":\"Calm\",\"colors\":[\"blue\"]}").arg(i).toUtf8();
    }
    QFile manifest(supportFolder() + QStringLiteral("/feed.json"));
    if (manifest.open(QIODevice::WriteOnly)) manifest.write("{\"version\":1,\"pictures\":[" + items + "]}");
    const QImage thumb = QImage(pictureFile()).scaled(560, 420, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    thumb.save(&buffer, "JPEG", 85);
    for (int i = 0; i < kFeedPictures; ++i) {
        QFile file(cacheFolder() + QStringLiteral("/thumb/b%1.jpg").arg(i));
        if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    }
}

struct Services {
    PictureCache pictures{cacheFolder()};
    ThumbnailCache thumbnails{pictures};
    // Port 9 on the loopback refuses at once: the gallery's refresh fails fast and leaves the cache.
    FeedStore feed{UserDefaults::shared(), supportFolder(), QUrl(QStringLiteral("http://127.0.0.1:9/feed.json")),
                   Clock::system()};

    Services() {
        SharedInstance<PictureCache>::install(&pictures);
        SharedInstance<ThumbnailCache>::install(&thumbnails);
        SharedInstance<FeedStore>::install(&feed);
        UserDefaults::shared().set(AppKeys::helpSeen, true);
    }
    ~Services() {
        SharedInstance<FeedStore>::install(nullptr);
        SharedInstance<ThumbnailCache>::install(nullptr);
        SharedInstance<PictureCache>::install(nullptr);
    }
};

// What the event loop does between frames, the deletions it runs included.
void runEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void settle(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// From making the gallery to its first frame drawn in a 1280 x 800 window.
void firstFrame(benchmark::State &state) {
    Services services;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        HomeView home([](const PuzzlePicture &, int, bool) {});
        const double made = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        home.resize(1280, 800);
        home.show();
        QCoreApplication::processEvents();
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        state.counters["made_ms"] = made;
        state.counters["tiles"] = static_cast<double>(home.grid()->pictures().size());
        home.hide();
    }
}
BENCHMARK(firstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(80);

// One step of the wheel (120 points) down the grid, drawn; the median over a pass through the whole
// grid, after a first pass. With argument 1 the thumbnails come from the game's caches (decoded from
// their files, 200 or so kept in memory, so a pass decodes again); with 0 none ever arrives, which
// shows what the thumbnails add.
void scrollFrame(benchmark::State &state) {
    Services services;
    const bool still = state.range(0) == 0;
    PictureThumb::Source none = [](const PuzzlePicture &, QObject *, PictureThumb::Answer) {};
    HomeView home([](const PuzzlePicture &, int, bool) {}, nullptr, still ? none : PictureThumb::Source{});
    home.resize(1280, 800);
    home.show();
    settle(200);
    QScrollBar *bar = home.scrollArea()->verticalScrollBar();
    std::vector<double> cpuMs;
    const auto pass = [&](std::vector<double> *frames) {
        for (int value = 0; value <= bar->maximum(); value += 120) {
            QElapsedTimer timer;
            timer.start();
            const double cpuBefore = threadCpuMs();
            bar->setValue(value);
            runEvents();
            if (frames) frames->push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
            if (frames) cpuMs.push_back(threadCpuMs() - cpuBefore);
            if (!frames) settle(8);
        }
    };
    pass(nullptr);
    double resident = 0;
    for (auto _ : state) {
        std::vector<double> frames;
        bar->setValue(0);
        settle(100);
        pass(&frames);
        state.SetIterationTime(median(frames) / 1e3);
        state.counters["frames"] = static_cast<double>(frames.size());
        state.counters["worst_ms"] = *std::max_element(frames.begin(), frames.end());
        // The main thread's own time: what the frame costs it, apart from waiting for a busy machine.
        state.counters["main_thread_ms"] = median(cpuMs);
        cpuMs.clear();
        resident = residentMiB();
    }
    state.counters["resident_MiB"] = resident;
    state.counters["peak_rss_MiB"] = peakResidentMiB();
}
BENCHMARK(scrollFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3)->Arg(1)->Arg(0);

// A frame of the gallery while the player drags the window's corner: each step a new size (7 by 5
// points larger), laid out and drawn, from 1280 x 800 to 1833 x 1195 over two runs of 40 steps; the
// median and the worst of each run. The table surface and the thumbnails of the size a drag stops
// at are made once it has stayed put; between the runs they are given the time to come.
void resizeFrame(benchmark::State &state) {
    Services services;
    HomeView home([](const PuzzlePicture &, int, bool) {});
    home.resize(1280, 800);
    home.show();
    settle(200);
    int step = 0;
    for (auto _ : state) {
        std::vector<double> frames;
        std::vector<double> cpu;
        for (int i = 0; i < 40; ++i, ++step) {
            QElapsedTimer timer;
            timer.start();
            const double cpuBefore = threadCpuMs();
            home.resize(1280 + 7 * (step % 80), 800 + 5 * (step % 80));
            runEvents();
            frames.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
            cpu.push_back(threadCpuMs() - cpuBefore);
        }
        state.SetIterationTime(median(frames) / 1e3);
        state.counters["worst_ms"] = *std::max_element(frames.begin(), frames.end());
        state.counters["main_thread_ms"] = median(cpu);
        settle(300);
    }
}
BENCHMARK(resizeFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

// What the game holds with a 1000-piece puzzle open on the table in a 1920 x 1080 window, after a
// full pass over the 500-picture gallery in the same window (the gallery goes as the puzzle opens,
// as in the game), beside what it held after the pass.
void puzzleAfterGalleryPass(benchmark::State &state) {
    Services services;
    double afterGallery = 0;
    double withPuzzle = 0;
    for (auto _ : state) {
        {
            HomeView home([](const PuzzlePicture &, int, bool) {});
            home.resize(1920, 1080);
            home.show();
            settle(200);
            QScrollBar *bar = home.scrollArea()->verticalScrollBar();
            for (int value = 0; value <= bar->maximum(); value += 240) {
                bar->setValue(value);
                settle(8);
            }
            settle(300);
            afterGallery = residentMiB();
        }
        runEvents();
        PuzzlePicture picture;
        picture.id = QStringLiteral("bench-photo");
        picture.title = QStringLiteral("Bench");
        picture.category = CustomPhotos::category();
        picture.fileURL = pictureFile();
        PuzzleSession session(picture, 1000, false, ProgressStore::shared());
        PuzzleScreen screen(session);
        screen.resize(1920, 1080);
        screen.show();
        QElapsedTimer waited;
        waited.start();
        while (session.phase() == PuzzleSession::Phase::loading && waited.elapsed() < 60000) settle(20);
        if (session.phase() != PuzzleSession::Phase::ready) {
            state.SkipWithError("the puzzle did not open");
            return;
        }
        session.setTableMode(true);
        settle(500);
        benchmark::DoNotOptimize(screen.grab());
        settle(300);
        withPuzzle = residentMiB();
        screen.hide();
    }
    state.counters["after_gallery_MiB"] = afterGallery;
    state.counters["with_puzzle_MiB"] = withPuzzle;
    state.counters["peak_rss_MiB"] = peakResidentMiB();
}
BENCHMARK(puzzleAfterGalleryPass)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

int main(int argc, char **argv) {
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CACHE_HOME", (home.path() + QStringLiteral("/cache")).toUtf8());
    QApplication app(argc, argv);
    Fonts::load();
    benchmark::Initialize(&argc, argv);
    writeFeed();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
