// The play area's frames with a 1000-piece puzzle on the table at 1920 x 1080.

#include "bench_support.h"

#include "engine/puzzle_build.h"
#include "engine/puzzle_builder.h"
#include "play/piece_motion.h"
#include "play/piece_sprites.h"
#include "play/world_painter.h"

#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numeric>

using namespace morrowick;
using namespace morrowick::bench;

namespace {

constexpr int kPieces = 1000;
const QRectF kArea(0, 0, 1920, 1080);

// A built 1000-piece puzzle with every piece lying on the table round the board.
struct TableFixture {
    PuzzleBuild build;
    PuzzleTable table;
    std::set<int> placed;
    std::vector<int> turns;

    TableFixture() {
        build = *buildPuzzle(pictureFile(), kPieces, 0x5EED, &PuzzleBuilder::shared().piecePool());
        const int rows = build.grid.rows;
        const int cols = build.grid.cols;
        table.inset = PuzzleTable::chooseInset(rows, cols, kArea.width() / kArea.height());
        std::vector<int> all(static_cast<std::size_t>(rows * cols));
        std::iota(all.begin(), all.end(), 0);
        SplitMix64 generator(7);
        table.scatterTray(all, rows, cols, generator);
        turns.assign(all.size(), 0);
    }

    [[nodiscard]] WorldScene scene(double zoom) const {
        WorldScene scene;
        scene.geometry.rows = build.grid.rows;
        scene.geometry.cols = build.grid.cols;
        scene.geometry.cell = build.cell;
        scene.geometry.tableOn = true;
        scene.geometry.insetX = table.inset.x;
        scene.geometry.insetY = table.inset.y;
        scene.geometry.area = kArea;
        scene.geometry.zoom = zoom;
        scene.images = &build.pieces;
        scene.grid = &build.grid;
        scene.placed = &placed;
        scene.table = &table;
        scene.turns = &turns;
        scene.boardImage = &build.board;
        return scene;
    }
};

const TableFixture &tableFixture() {
    static const TableFixture fixture;
    return fixture;
}

QImage screenImage() {
    QImage image(kArea.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    return image;
}

// The wood the screen shows behind the area.
QImage wood() {
    QImage image(kArea.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(196, 150, 98));
    return image;
}

void setCounters(benchmark::State &state, const TableFixture &fixture) {
    state.counters["pieces_on_table"] = static_cast<double>(fixture.build.pieces.size());
}

// A whole frame of the play area drawn afresh on the window's backing store: the base copied, every
// piece blended from its sprite (already made for the scale).
void fullFrame(benchmark::State &state) {
    const TableFixture &fixture = tableFixture();
    const WorldScene scene = fixture.scene(1);
    WorldPainter painter;
    painter.setBackdrop(wood());
    painter.prepare(scene, kArea, 1);
    QImage screen = screenImage();
    const QRect all = kArea.toRect();
    for (auto _ : state) {
        QPainter frame(&screen);
        painter.paintUnder(frame, scene, kArea.topLeft(), 1, all);
        painter.paintTable(frame, scene, kArea.topLeft(), 1, all);
        benchmark::DoNotOptimize(screen.constBits());
    }
    setCounters(state, fixture);
}
BENCHMARK(fullFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same with a hint, its pulsing outline drawn between the board and the table's pieces.
void fullFrameWithHint(benchmark::State &state) {
    const TableFixture &fixture = tableFixture();
    WorldScene scene = fixture.scene(1);
    scene.hint = fixture.build.grid.cols + 3;
    WorldPainter painter;
    painter.setBackdrop(wood());
    painter.prepare(scene, kArea, 1);
    QImage screen = screenImage();
    const QRect all = kArea.toRect();
    double seconds = 0;
    for (auto _ : state) {
        QPainter frame(&screen);
        painter.paintUnder(frame, scene, kArea.topLeft(), 1, all);
        WorldPainter::paintHintOutline(frame, scene, seconds += 0.016);
        painter.paintTable(frame, scene, kArea.topLeft(), 1, all);
        benchmark::DoNotOptimize(screen.constBits());
    }
    setCounters(state, fixture);
}
BENCHMARK(fullFrameWithHint)->Unit(benchmark::kMillisecond)->UseRealTime();

// One frame of the hint's pulse: only the outline's square is drawn again, the outline afresh
// (cached: 0) or laid down from the drawing kept for it (1).
void hintPulseFrame(benchmark::State &state) {
    const bool cached = state.range(0) == 1;
    const TableFixture &fixture = tableFixture();
    WorldScene scene = fixture.scene(1);
    scene.hint = fixture.build.grid.cols + 3;
    WorldPainter painter;
    painter.setBackdrop(wood());
    painter.prepare(scene, kArea, 1);
    QImage screen = screenImage();
    const QRect square = WorldPainter::hintOutlineBounds(scene).toAlignedRect();
    double seconds = 0;
    for (auto _ : state) {
        QPainter frame(&screen);
        frame.setClipRect(square);
        painter.paintUnder(frame, scene, kArea.topLeft(), 1, square);
        frame.save();
        frame.translate(-kArea.topLeft());
        if (cached)
            painter.paintHint(frame, scene, 1, seconds += 1.0 / 30);
        else
            WorldPainter::paintHintOutline(frame, scene, seconds += 1.0 / 30);
        frame.restore();
        painter.paintTable(frame, scene, kArea.topLeft(), 1, square);
        benchmark::DoNotOptimize(screen.constBits());
    }
    setCounters(state, fixture);
    state.SetLabel(cached ? "outline kept" : "outline drawn afresh");
}
BENCHMARK(hintPulseFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One carried group moving over the rest: only where it was and where it is are drawn again.
void dragFrame(benchmark::State &state) {
    const TableFixture &fixture = tableFixture();
    WorldScene scene = fixture.scene(1);
    WorldPainter painter;
    painter.setBackdrop(wood());
    painter.prepare(scene, kArea, 1);
    QImage screen = screenImage();
    {
        QPainter frame(&screen);
        painter.paintUnder(frame, scene, kArea.topLeft(), 1, kArea.toRect());
        painter.paintTable(frame, scene, kArea.topLeft(), 1, kArea.toRect());
    }
    // A group of four pieces, drawn once with its deep shadow as at a pick-up.
    const int side = WorldPainter::spriteSide(scene, 1);
    QImage body(side * 2, side * 2, QImage::Format_ARGB32_Premultiplied);
    body.fill(Qt::transparent);
    {
        QPainter group(&body);
        const int cols = fixture.build.grid.cols;
        for (const int piece : {0, 1, cols, cols + 1}) {
            const Sprite sprite = makeSprite(fixture.build.pieces[piece], side, 0, {});
            group.drawImage((piece % cols) * side / 2, (piece / cols) * side / 2, sprite.image);
        }
    }
    const Sprite carried = withShadow(body, {QColor(0, 0, 0, 115), 10, QPointF(0, 8)});
    QRect shown(QPoint(600, 400), carried.image.size());
    int step = 0;
    for (auto _ : state) {
        ++step;
        const QRect now(QPoint(600 + (step % 80) * 3, 400 + (step % 40) * 2), carried.image.size());
        QPainter frame(&screen);
        for (const QRect &dirty : {shown, now}) {
            frame.setClipRect(dirty);
            painter.paintUnder(frame, scene, kArea.topLeft(), 1, dirty);
            painter.paintTable(frame, scene, kArea.topLeft(), 1, dirty);
        }
        frame.setClipRect(shown.united(now));
        frame.drawImage(now.topLeft(), carried.image);
        shown = now;
        benchmark::DoNotOptimize(screen.constBits());
    }
    setCounters(state, fixture);
}
BENCHMARK(dragFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The first frame after a zoom step, as the play area shows it while the zoom moves: the world drawn
// once at the zoom it had (its sprites made), then shown scaled to the new zoom over the wood.
void firstFrameAfterZoomStep(benchmark::State &state) {
    const TableFixture &fixture = tableFixture();
    const WorldScene scene = fixture.scene(1);
    WorldPainter painter;
    const QImage backdrop = wood();
    painter.setBackdrop(backdrop);
    painter.prepare(scene, kArea, 1);
    QImage snapshot(kArea.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    QImage screen = screenImage();
    const QRect all = kArea.toRect();
    const QPointF centre = kArea.center();
    for (auto _ : state) {
        painter.paintSnapshot(snapshot, scene, kArea.topLeft(), 1);
        QPainter frame(&screen);
        painter.paintBackdrop(frame, all, 1);
        frame.translate(centre);
        frame.scale(1.2, 1.2);
        frame.translate(-centre);
        frame.drawImage(QPointF(0, 0), snapshot);
        benchmark::DoNotOptimize(screen.constBits());
    }
    setCounters(state, fixture);
}
BENCHMARK(firstFrameAfterZoomStep)->Unit(benchmark::kMillisecond)->UseRealTime();

// The sharp frame once a zoom comes to rest at a new zoom: the base and the sprites of the pieces in
// view made for it, then the frame. The argument is the zoom in hundredths; the frames take it, 1.2
// and 1.44 times it in turn: more zooms than the painter keeps the drawings of, so every frame is
// at a zoom it has nothing ready for.
void sharpFrameAtNewZoom(benchmark::State &state) {
    const TableFixture &fixture = tableFixture();
    WorldPainter painter;
    painter.setBackdrop(wood());
    QImage screen = screenImage();
    const QRect all = kArea.toRect();
    const double zoom = static_cast<double>(state.range(0)) / 100;
    int step = 0;
    for (auto _ : state) {
        const WorldScene scene = fixture.scene(zoom * std::pow(1.2, ++step % 3));
        painter.prepare(scene, kArea, 1);
        QPainter frame(&screen);
        painter.paintUnder(frame, scene, kArea.topLeft(), 1, all);
        painter.paintTable(frame, scene, kArea.topLeft(), 1, all);
        benchmark::DoNotOptimize(screen.constBits());
    }
    setCounters(state, fixture);
}
BENCHMARK(sharpFrameAtNewZoom)->Arg(120)->Arg(250)->Arg(400)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the main thread does when a zoom comes to rest at a new zoom, now that the sprites are made
// on the cores meanwhile: the base under the pieces drawn for the new zoom (the felt, the board and
// the guide picture where the area shows them). Zoom in hundredths, and 1.2 and 1.44 times it, in
// turn (more than the painter keeps).
void baseAtNewZoom(benchmark::State &state) {
    const TableFixture &fixture = tableFixture();
    WorldPainter painter;
    painter.setBackdrop(wood());
    QImage screen = screenImage();
    const QRect all = kArea.toRect();
    const double zoom = static_cast<double>(state.range(0)) / 100;
    int step = 0;
    for (auto _ : state) {
        WorldScene scene = fixture.scene(zoom * std::pow(1.2, ++step % 3));
        scene.table = nullptr;
        QPainter frame(&screen);
        painter.paintUnder(frame, scene, kArea.topLeft(), 1, all);
        benchmark::DoNotOptimize(screen.constBits());
    }
    setCounters(state, fixture);
}
BENCHMARK(baseAtNewZoom)->Arg(120)->Arg(250)->Arg(400)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first frame of a zoom out from 4 x: the world drawn once at the whole board for the zoom to
// show scaled, with the sprites kept for 4 x (most pieces have none and are drawn from their images).
void snapshotZoomingOut(benchmark::State &state) {
    const TableFixture &fixture = tableFixture();
    WorldPainter painter;
    const WorldScene deep = fixture.scene(4);
    painter.prepare(deep, kArea, 1);
    QImage screen = screenImage();
    painter.paintUnder(*std::make_unique<QPainter>(&screen), deep, kArea.topLeft(), 1, kArea.toRect());
    const WorldScene whole = fixture.scene(1);
    QImage snapshot(kArea.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        painter.paintSnapshot(snapshot, whole, kArea.topLeft(), 1);
        benchmark::DoNotOptimize(snapshot.constBits());
    }
    setCounters(state, fixture);
}
BENCHMARK(snapshotZoomingOut)->Unit(benchmark::kMillisecond)->UseRealTime();

// A frame of "Bring all pieces to the board" halfway: every piece on the table on its way, drawn where
// it is now (its sprites already made, as after the still frames before it).
void bringAllFrame(benchmark::State &state) {
    const TableFixture &fixture = tableFixture();
    const WorldScene still = fixture.scene(1);
    FrameDriver clock{FrameDriver::Manual{}};
    PieceLags lags(clock);
    int moving = 0;
    for (const PuzzleTable::Group &group : fixture.table.groups) {
        for (const int piece : group.pieces) {
            // From well off the board to where it lies now, as the gathering moves them.
            lags.setTable(piece, Lag(QPointF(group.offset.x, group.offset.y) * 0.5, {}, Motion::easeInOut(0.5), 0));
            ++moving;
        }
    }
    clock.advance(250);
    WorldScene scene = still;
    scene.lags = &lags;
    WorldPainter painter;
    painter.setBackdrop(wood());
    painter.prepare(still, kArea, 1);
    QImage screen = screenImage();
    const QRect all = kArea.toRect();
    for (auto _ : state) {
        QPainter frame(&screen);
        painter.paintUnder(frame, scene, kArea.topLeft(), 1, all);
        painter.paintTable(frame, scene, kArea.topLeft(), 1, all);
        benchmark::DoNotOptimize(screen.constBits());
    }
    setCounters(state, fixture);
    state.counters["moving"] = moving;
}
BENCHMARK(bringAllFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// A frame of a quarter turn halfway, on the full table: one lone piece clicked (0), or every piece at
// once as "Turn pieces" is switched on (1).
void quarterTurnFrame(benchmark::State &state) {
    const bool all = state.range(0) == 1;
    const TableFixture &fixture = tableFixture();
    WorldScene scene = fixture.scene(1);
    FrameDriver clock{FrameDriver::Manual{}};
    PieceLags lags(clock);
    int turning = 0;
    for (const PuzzleTable::Group &group : fixture.table.groups) {
        for (const int piece : group.pieces) {
            if (!all && turning > 0) break;
            lags.setTurn(piece, Lag(QPointF(1, 0), {}, Motion::easeInOut(0.2), 0));
            ++turning;
        }
    }
    clock.advance(100);
    scene.lags = &lags;
    WorldPainter painter;
    painter.setBackdrop(wood());
    painter.prepare(scene, kArea, 1);
    QImage screen = screenImage();
    const QRect area = kArea.toRect();
    for (auto _ : state) {
        QPainter frame(&screen);
        painter.paintUnder(frame, scene, kArea.topLeft(), 1, area);
        painter.paintTable(frame, scene, kArea.topLeft(), 1, area);
        benchmark::DoNotOptimize(screen.constBits());
    }
    setCounters(state, fixture);
    state.counters["turning"] = turning;
}
BENCHMARK(quarterTurnFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    pictureFile();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
