// A zoom through its whole path in the game's own puzzle screen: a 1000-piece puzzle on the table in
// a 1920 x 1080 screen, zoomed in to the largest zoom and back out by double click and by Ctrl with
// the wheel, on the game's live clock. Each frame's work on the main thread is timed (what the
// frame clock runs, then the play area's paint); the longest frame and the median are reported
// beside the still frame of the same run. Then the same screen dragged to new sizes, as a window
// edge is, each frame timed from the new size to the screen drawn at it.

#include "bench_support.h"

#include "engine/puzzle_session.h"
#include "pictures/custom_photos.h"
#include "platform/user_defaults.h"
#include "play/play_area.h"
#include "play/puzzle_screen.h"
#include "progress/progress_store.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QWheelEvent>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

using namespace morrowick;
using namespace morrowick::bench;

namespace {

constexpr int kPieces = 1000;
constexpr int kFrameMs = 16;

struct OpenScreen {
    ProgressStore store{UserDefaults::shared()};
    std::unique_ptr<PuzzleSession> session;
    std::unique_ptr<PuzzleScreen> screen;

    bool open() {
        PuzzlePicture picture;
        picture.id = QStringLiteral("bench-zoom");
        picture.title = QStringLiteral("Bench");
        picture.category = CustomPhotos::category();
        picture.fileURL = pictureFile();
        session = std::make_unique<PuzzleSession>(picture, kPieces, false, store);
        screen = std::make_unique<PuzzleScreen>(*session);
        screen->resize(1920, 1080);
        screen->show();
        QElapsedTimer waited;
        waited.start();
        while (session->phase() == PuzzleSession::Phase::loading && waited.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (session->phase() != PuzzleSession::Phase::ready) return false;
        session->setTableMode(true);
        run(600, {});
        return true;
    }

    // Runs frames for `ms` on the live clock, `each` before every frame; the main thread's work of
    // every frame, in ms.
    std::vector<double> run(int ms, const std::function<void(int frame)> &each) {
        std::vector<double> frames;
        PlayArea *area = screen->playArea();
        QElapsedTimer clock;
        clock.start();
        for (int frame = 0; clock.elapsed() < ms; ++frame) {
            const qint64 due = static_cast<qint64>(frame + 1) * kFrameMs;
            if (each) each(frame);
            QElapsedTimer work;
            work.start();
            QCoreApplication::processEvents();
            area->repaint();
            frames.push_back(static_cast<double>(work.nsecsElapsed()) / 1e6);
            const qint64 left = due - clock.elapsed();
            if (left > 0) QThread::msleep(static_cast<unsigned long>(left));
        }
        return frames;
    }

    void wheel(int notches) {
        PlayArea *area = screen->playArea();
        const QPointF at(area->width() / 2.0, area->height() / 2.0);
        QWheelEvent event(at, area->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::ControlModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(area, &event);
    }
};

OpenScreen &openScreen() {
    static OpenScreen screen;
    static const bool opened = screen.open();
    if (!opened) screen.session.reset();
    return screen;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

void report(benchmark::State &state, const std::vector<double> &frames, const std::vector<double> &still) {
    const double longest = frames.empty() ? 0 : *std::max_element(frames.begin(), frames.end());
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["longest_ms"] = longest;
    state.counters["median_ms"] = median(frames);
    state.counters["over_16ms"] = static_cast<double>(std::count_if(frames.begin(), frames.end(), [](double f) { return f > 16; }));
    state.counters["still_median_ms"] = median(still);
    state.counters["longest_x_still"] = longest / std::max(0.01, median(still));
}

// In by a double click on the middle (to the zoom a double click gives), then out by another.
void zoomByDoubleClick(benchmark::State &state) {
    OpenScreen &s = openScreen();
    if (!s.session) {
        state.SkipWithError("the puzzle did not open");
        return;
    }
    PuzzleView &view = s.screen->model();
    std::vector<double> frames;
    std::vector<double> still;
    for (auto _ : state) {
        still = s.run(300, [&](int) { s.screen->playArea()->update(); });
        const QSizeF area = view.areaFrame().size();
        const QPointF middle(area.width() / 2, area.height() / 2);
        std::vector<double> in = s.run(1500, [&](int frame) {
            if (frame == 0) view.handleDoubleTap(middle, area);
        });
        std::vector<double> out = s.run(1500, [&](int frame) {
            if (frame == 0) view.handleDoubleTap(middle, area);
        });
        frames = in;
        frames.insert(frames.end(), out.begin(), out.end());
    }
    report(state, frames, still);
}
BENCHMARK(zoomByDoubleClick)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// In by Ctrl with the wheel, a notch every 50 ms up to the largest zoom, then back out the same way.
void zoomByCtrlWheel(benchmark::State &state) {
    OpenScreen &s = openScreen();
    if (!s.session) {
        state.SkipWithError("the puzzle did not open");
        return;
    }
    PuzzleView &view = s.screen->model();
    std::vector<double> frames;
    double reached = 0;
    for (auto _ : state) {
        std::vector<double> in = s.run(3000, [&](int frame) {
            if (frame % 3 == 0 && view.zoom() < view.maxZoom() - 0.01) s.wheel(1);
            reached = std::max(reached, view.zoom());
        });
        std::vector<double> out = s.run(3000, [&](int frame) {
            if (frame % 3 == 0 && view.zoom() > 1.01) s.wheel(-1);
        });
        frames = in;
        frames.insert(frames.end(), out.begin(), out.end());
    }
    report(state, frames, s.run(300, [&](int) { s.screen->playArea()->update(); }));
    state.counters["zoom_reached"] = reached;
}
BENCHMARK(zoomByCtrlWheel)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The screen dragged from 1280 x 800 to 1833 x 1195 in steps of 7 x 5 points, one frame a step,
// then left to settle; every frame runs the resize, the layout and the paint of the whole screen.
void windowDrag(benchmark::State &state) {
    OpenScreen &s = openScreen();
    if (!s.session) {
        state.SkipWithError("the puzzle did not open");
        return;
    }
    std::vector<double> frames;
    for (auto _ : state) {
        s.screen->resize(1280, 800);
        s.run(600, {});
        for (int step = 1; step <= 79; ++step) {
            QElapsedTimer work;
            work.start();
            s.screen->resize(1280 + 7 * step, 800 + 5 * step);
            QCoreApplication::processEvents();
            frames.push_back(static_cast<double>(work.nsecsElapsed()) / 1e6);
        }
        s.run(600, {});
        s.screen->resize(1920, 1080);
        s.run(600, {});
    }
    report(state, frames, s.run(300, [&](int) { s.screen->playArea()->update(); }));
}
BENCHMARK(windowDrag)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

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
    openScreen().screen.reset();
    return 0;
}
