/*
 * Checks the table's looks from stored text to painted pixels, along with the clock text and the
 * palette's contrast. Most drawing tests send drawSurface or drawMaterial into a canvas that only
 * takes notes, then compare the notes with counts, ranges or values drawn from a second generator
 * with the same seed. The later tests paint real images, to hold the cached, banded and on-screen
 * surfaces against a plain drawing. The surface cache is shared by the whole process, so a test
 * that asks whether a surface has been made yet needs a size that no earlier test has used.
 */
#include "platform/split_mix64.h"
#include "presentation/presentation_keys.h"
#include "platform/user_defaults.h"
#include "presentation/clock_text.h"
#include "presentation/palette.h"
#include "presentation/table_look.h"
#include "presentation/wood_background.h"

#include "screenshots.h"
#include "stepped_clock.h"

#include <QDir>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace morrowick;
using namespace morrowick::test;

namespace {

// Writes down every drawing call, so textures can be compared and counted without pixels.
class RecordingCanvas final : public SurfaceCanvas {
public:
    // Opacity and width are compared exactly, while QPointF's own equality allows for tiny
    // rounding differences in the points.
    struct Stroke {
        QList<QPointF> points;
        QColor color;
        double opacity;
        double width;
        bool operator==(const Stroke &) const = default;
    };
    struct Dot {
        QRectF rect;
        QColor color;
        double opacity;
        bool operator==(const Dot &) const = default;
    };

    void fillGradient(QSizeF size, const QColor &top, const QColor &bottom) override {
        gradients.append({size, top, bottom});
    }
    // Keeps the position of each path element but not its kind, so a move and a line look alike
    // here. For a path of one move followed by lines, the number of points is the number of lines
    // plus one.
    void strokePath(const QPainterPath &path, const QColor &color, double opacity, double width) override {
        Stroke stroke{{}, color, opacity, width};
        for (int i = 0; i < path.elementCount(); ++i) stroke.points.append(path.elementAt(i));
        strokes.append(stroke);
    }
    void fillEllipse(const QRectF &rect, const QColor &color, double opacity) override {
        dots.append({rect, color, opacity});
    }

    struct Gradient {
        QSizeF size;
        QColor top, bottom;
        bool operator==(const Gradient &) const = default;
    };
    // Each kind of call has its own list in call order. The order between kinds, such as a dot
    // drawn before a stroke, is not recorded and so takes no part in the comparison.
    QList<Gradient> gradients;
    QList<Stroke> strokes;
    QList<Dot> dots;
    bool operator==(const RecordingCanvas &other) const {
        return gradients == other.gradients && strokes == other.strokes && dots == other.dots;
    }
};

// Draws the surface alone, without drawMaterial, on a fresh canvas, so two results can be compared
// without anything left over from an earlier drawing.
RecordingCanvas record(TableLook look, QSizeF size) {
    RecordingCanvas canvas;
    drawSurface(canvas, size, look);
    return canvas;
}

} // namespace

class TestWoodLook : public QObject {
    Q_OBJECT

private slots:
    void linksReadOnWood();
    void clockText_data();
    void clockText();
    void looksFromRawValues_data();
    void looksFromRawValues();
    void looksInOrderWithTheirColours();
    void oakGrain();
    void speckles_data();
    void speckles();
    void linenThreads();
    void linenWithNoHeight();
    void texturesRepeatExactly();
    void bandsGiveTheWholeDrawing_data();
    void bandsGiveTheWholeDrawing();
    void everyLookForALook();
    void eachLookReadsAsItsMaterial();
    void backgroundFollowsTheStoredLook();
    void aNewSizeShowsTheLastSurfaceUntilItsOwnIsMade();
};

void TestWoodLook::clockText_data() {
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << QStringLiteral("0:00");
    QTest::newRow("just under a minute") << 59.9 << QStringLiteral("0:59");
    QTest::newRow("a minute and one") << 61.0 << QStringLiteral("1:01");
    // Minutes simply run on past 59: 3600 / 60 gives 60 minutes and 0 seconds.
    QTest::newRow("an hour has no hour field") << 3600.0 << QStringLiteral("60:00");
    // Part seconds are cut off, not rounded: 5999.99 counts as 5999, which is 99 * 60 + 59.
    // Rounding would give 100:00.
    QTest::newRow("long game") << 5999.99 << QStringLiteral("99:59");
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << QStringLiteral("0:00");
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << QStringLiteral("0:00");
    QTest::newRow("negative") << -61.0 << QStringLiteral("0:00");
    QTest::newRow("small negative") << -0.5 << QStringLiteral("0:00");
    // The count stops at the largest 32-bit integer: 2147483647 = 35791394 * 60 + 7. Infinity is
    // treated differently and reads as zero.
    QTest::newRow("too large to count") << 1e300 << QStringLiteral("35791394:07");
}

void TestWoodLook::clockText() {
    QFETCH(double, seconds);
    QFETCH(QString, text);
    // The namespace is needed because inside this class the plain name clockText means the test
    // method, which hides the free function.
    QCOMPARE(morrowick::clockText(seconds), text);
}

void TestWoodLook::looksFromRawValues_data() {
    QTest::addColumn<QString>("raw");
    // "known" is whether the text names a look at all, and "used" is the look the table then
    // takes. The two differ for unknown text, which has no look of its own but is shown as oak.
    QTest::addColumn<bool>("known");
    QTest::addColumn<TableLook>("used");
    QTest::newRow("oak") << QStringLiteral("oak") << true << TableLook::oak;
    QTest::newRow("sky") << QStringLiteral("sky") << true << TableLook::sky;
    QTest::newRow("linen") << QStringLiteral("linen") << true << TableLook::linen;
    QTest::newRow("letter case counts") << QStringLiteral("Oak") << false << TableLook::oak;
    QTest::newRow("capital sage") << QStringLiteral("SAGE") << false << TableLook::oak;
    QTest::newRow("empty") << QString() << false << TableLook::oak;
    QTest::newRow("another wood") << QStringLiteral("pine") << false << TableLook::oak;
    QTest::newRow("spaces") << QStringLiteral(" maple") << false << TableLook::oak;
}

void TestWoodLook::looksFromRawValues() {
    QFETCH(QString, raw);
    QFETCH(bool, known);
    QFETCH(TableLook, used);
    QCOMPARE(tableLookFromRaw(raw).has_value(), known);
    QCOMPARE(tableLookOrOak(raw), used);
    // The same text goes through the settings as well, so the stored path is held to the same
    // fallback as the direct one.
    const auto defaults = UserDefaults::inMemory();
    defaults->set(PresentationKeys::tableLook, raw);
    QCOMPARE(storedTableLook(*defaults), used);
    // Reading never rewrites what is stored.
    QCOMPARE(defaults->text(PresentationKeys::tableLook.key), std::optional<QString>(raw));
}

void TestWoodLook::looksInOrderWithTheirColours() {
    QStringList raws;
    for (TableLook look : allTableLooks()) {
        raws << toRaw(look);
        QCOMPARE(tableLookFromRaw(toRaw(look)), std::optional<TableLook>(look));
    }
    // Fixes both the order and the spelling. These texts are what the settings hold, and matching
    // is exact, so respelling one would turn a choice already stored under the old text into oak.
    QCOMPARE(raws, (QStringList{QStringLiteral("oak"), QStringLiteral("maple"), QStringLiteral("linen"),
                                QStringLiteral("sage"), QStringLiteral("sky")}));
    QCOMPARE(tableLookTop(TableLook::oak), Palette::woodLight());
    QCOMPARE(tableLookBottom(TableLook::oak), Palette::woodMid());
    QCOMPARE(tableLookGrain(TableLook::oak), Palette::woodDark());
    QCOMPARE(tableLookTop(TableLook::sky), rgbColor(0.72, 0.80, 0.88));
    QCOMPARE(tableLookGrain(TableLook::sage), rgbColor(0.28, 0.42, 0.30));
    QCOMPARE(tableLookTexture(TableLook::maple), TableTexture::woodGrain);
    QCOMPARE(tableLookTexture(TableLook::linen), TableTexture::weave);
    QCOMPARE(tableLookTexture(TableLook::sky), TableTexture::speckles);
    QCOMPARE(QString::fromLatin1(tableLookLabelKey(TableLook::sage)), QStringLiteral("Sage"));
    QCOMPARE(Palette::orange(), rgbColor(0.93, 0.45, 0.10));
    // alphaF returns a float, and QCOMPARE wants both sides to have the same type, hence the f.
    QCOMPARE(Palette::orange().alphaF(), 1.0f);
}

void TestWoodLook::oakGrain() {
    const RecordingCanvas canvas = record(TableLook::oak, QSizeF(980, 760));
    QCOMPARE(canvas.gradients.size(), 1);
    QCOMPARE(canvas.gradients[0].top, Palette::woodLight());
    // One grain line for every 5 points of height: 760 / 5 = 152. The low surface at the end of
    // this test, 4.9 high, does not reach one line.
    QCOMPARE(canvas.strokes.size(), 152);
    QVERIFY(canvas.dots.isEmpty());
    // The first line takes the generator's first four draws for where it runs and how it waves.
    SplitMix64 random(Seeds::woodTexture);
    // The order of these draws is part of the texture. Taking amplitude before y, say, would hand
    // each the other's random number and move every line that follows.
    const double y = random.nextDouble(0, 760);
    const double amplitude = random.nextDouble(1, 5);
    const double frequency = random.nextDouble(0.004, 0.012);
    const double phase = random.nextDouble(0, 6);
    const RecordingCanvas::Stroke &first = canvas.strokes[0];
    // The path starts at the bare y, without the wave. The wave begins with the next point, again
    // at x = 0, which is why index 2 below is the point at x = 12.
    QCOMPARE(first.points.first(), QPointF(0, y));
    // From x = 0 to the last step within width + 12 (984): 83 points after the start.
    QCOMPARE(first.points.size(), 1 + 83);
    QCOMPARE(first.points[2], QPointF(12, y + amplitude * std::sin(frequency * 12 + phase)));
    // The generator moves on as this check is evaluated, so opacity has to be compared before
    // width: they are the fifth and sixth draws of the line.
    QCOMPARE(first.opacity, random.nextDouble(0.04, 0.13));
    QCOMPARE(first.width, random.nextDouble(0.6, 2.2));
    QCOMPARE(first.color, Palette::woodDark());
    for (const auto &stroke : canvas.strokes) {
        QVERIFY(stroke.opacity >= 0.04 && stroke.opacity <= 0.13);
        QVERIFY(stroke.width >= 0.6 && stroke.width <= 2.2);
    }
    // Under five points high there is no grain, only the gradient.
    const RecordingCanvas low = record(TableLook::maple, QSizeF(980, 4.9));
    QCOMPARE(low.gradients.size(), 1);
    QVERIFY(low.strokes.isEmpty());
}

void TestWoodLook::speckles_data() {
    QTest::addColumn<TableLook>("look");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<int>("count");
    // The count follows the area, at one speckle per 140 square points: 980 * 760 = 744800, and
    // 744800 / 140 = 5320.
    QTest::newRow("sage window") << TableLook::sage << QSizeF(980, 760) << 5320;
    QTest::newRow("sky window") << TableLook::sky << QSizeF(980, 760) << 5320;
    // 10 * 13 = 130 square points, just short of the 140 that would give the first speckle.
    QTest::newRow("tiny") << TableLook::sky << QSizeF(10, 13) << 0;
    QTest::newRow("empty") << TableLook::sage << QSizeF(0, 500) << 0;
}

void TestWoodLook::speckles() {
    QFETCH(TableLook, look);
    QFETCH(QSizeF, size);
    QFETCH(int, count);
    const RecordingCanvas canvas = record(look, size);
    QCOMPARE(canvas.dots.size(), count);
    QVERIFY(canvas.strokes.isEmpty());
    for (const auto &dot : canvas.dots) {
        // Equal sides make the ellipse a circle. Only the left edge is held to the surface below,
        // so a dot near the right side may reach past it by up to its own width.
        QCOMPARE(dot.rect.width(), dot.rect.height());
        QVERIFY(dot.rect.width() >= 0.5 && dot.rect.width() <= 1.4);
        QVERIFY(dot.opacity >= 0.03 && dot.opacity <= 0.14);
        QVERIFY(dot.rect.left() >= 0 && dot.rect.left() <= size.width());
        QCOMPARE(dot.color, tableLookGrain(look));
    }
}

void TestWoodLook::linenThreads() {
    const RecordingCanvas canvas = record(TableLook::linen, QSizeF(980, 760));
    // Horizontal threads at y = 0, 3, ... 759 (254 of them), then vertical ones at x = 0, 3, ... 978 (327).
    QCOMPARE(canvas.strokes.size(), 254 + 327);
    // Index 253 is the last level thread, since 253 * 3 = 759, and 254 is the first upright one.
    // Swapping the two passes would give the threads different random draws.
    QCOMPARE(canvas.strokes[253].points, (QList<QPointF>{QPointF(0, 759), QPointF(980, 759)}));
    QCOMPARE(canvas.strokes[254].points, (QList<QPointF>{QPointF(0, 0), QPointF(0, 760)}));
    QCOMPARE(canvas.strokes.last().points.first(), QPointF(978, 0));
    for (qsizetype i = 0; i < canvas.strokes.size(); ++i) {
        const auto &thread = canvas.strokes[i];
        // The two directions have different upper limits for opacity: 0.10 for level threads and
        // 0.09 for upright ones.
        QVERIFY(thread.opacity >= 0.03 && thread.opacity <= (i < 254 ? 0.10 : 0.09));
        QVERIFY(thread.width >= 0.5 && thread.width <= 1.2);
        QCOMPARE(thread.color, rgbColor(0.60, 0.52, 0.40));
    }
}

void TestWoodLook::linenWithNoHeight() {
    // No horizontal threads, so the vertical ones start from the generator's first draw.
    const RecordingCanvas canvas = record(TableLook::linen, QSizeF(9, 0));
    // Upright threads stand at x = 0, 3 and 6. The far edge is left out, or x = 9 would make a
    // fourth, and for the same reason a height of 0 has no level thread even at y = 0.
    QCOMPARE(canvas.strokes.size(), 3);
    SplitMix64 fresh(Seeds::woodTexture);
    // A thread takes two draws, opacity first and then width, so these two checks must stay in
    // this order.
    QCOMPARE(canvas.strokes[0].opacity, fresh.nextDouble(0.03, 0.09));
    QCOMPARE(canvas.strokes[0].width, fresh.nextDouble(0.5, 1.2));
    QCOMPARE(record(TableLook::linen, QSizeF(0, 0)).strokes.size(), 0);
}

void TestWoodLook::eachLookReadsAsItsMaterial() {
    // Records the material layer on its own, so its strokes and dots can be counted apart from
    // those of the surface below it.
    const auto material = [](TableLook look, QSizeF size) {
        RecordingCanvas canvas;
        drawMaterial(canvas, size, look);
        return canvas;
    };
    const QSizeF window(980, 760);
    for (TableLook look : allTableLooks()) {
        const RecordingCanvas first = material(look, window);
        QVERIFY(first == material(look, window)); // the same every time
        // The material goes on top of the surface, and a gradient here would paint over the
        // texture already drawn.
        QVERIFY(first.gradients.isEmpty());
        // Drawn over the texture without touching its generator: the texture is as before.
        RecordingCanvas both;
        drawSurface(both, window, look);
        QVERIFY(both == record(look, window));
        switch (tableLookTexture(look)) {
        case TableTexture::woodGrain: {
            // Boards 70 to 125 high: at least six seams across 760, each with a lit edge, and knots.
            const auto across = std::count_if(first.strokes.begin(), first.strokes.end(), [](const auto &stroke) {
                return stroke.points.size() == 2 && stroke.points[0].y() == stroke.points[1].y() &&
                       stroke.points[0].x() == 0 && stroke.width < 2;
            });
            // Even if every board had the full height of 125, 760 / 125 = 6.08 leaves six seams. A
            // seam line and its lit edge make two matching strokes, hence 12.
            QVERIFY2(across >= 12, qPrintable(QString::number(across)));
            QVERIFY(!first.dots.isEmpty());
            break;
        }
        case TableTexture::speckles:
            QVERIFY(first.dots.size() > 2000);
            // The surface's own speckles may be as small as 0.5 and as faint as 0.03. Those of the
            // material start at 1.2 and 0.10, so they stand out from them.
            for (const auto &dot : first.dots) QVERIFY(dot.rect.width() >= 1.2 && dot.opacity >= 0.10);
            break;
        case TableTexture::weave:
            QVERIFY(first.strokes.size() > 2000);
            for (const auto &stroke : first.strokes) {
                QCOMPARE(stroke.points.size(), 2);
                // Along a thread of the weave, which lie 3 apart.
                const bool across = stroke.points[0].y() == stroke.points[1].y();
                const double at = across ? stroke.points[0].y() : stroke.points[0].x();
                // QCOMPARE's tolerance for doubles is relative and shrinks to nothing at zero, so
                // the thread must lie exactly on a multiple of 3.
                QCOMPARE(std::fmod(at, 3.0), 0.0);
            }
            break;
        }
    }
    QVERIFY(material(TableLook::sky, QSizeF(0, 0)).dots.isEmpty());
    QVERIFY(material(TableLook::oak, QSizeF(300, 0)).strokes.isEmpty());
}

void TestWoodLook::everyLookForALook() {
    // This one checks nothing. It writes pictures for a person to look at, one per look and pixel
    // ratio, and is skipped unless they are asked for.
    if (!screenshotsAsked()) QSKIP("a picture to look at: set MORROWICK_SCREENSHOTS to a folder");
    const QString folder = qEnvironmentVariable("MORROWICK_SCREENSHOTS");
    QDir().mkpath(folder);
    for (TableLook look : allTableLooks())
        for (const double dpr : {1.0, 2.0})
            surfacePixmap(QSize(480, 300), look, dpr)
                .save(folder + QStringLiteral("/look-%1-%2x.png").arg(toRaw(look)).arg(dpr));
}

void TestWoodLook::texturesRepeatExactly() {
    for (TableLook look : allTableLooks()) {
        const RecordingCanvas first = record(look, QSizeF(980, 760));
        // The result is thrown away on purpose. If looks shared a running generator, this drawing
        // would use up draws and the next comparison would fail.
        record(TableLook::sage, QSizeF(980, 760)); // another look in between changes nothing
        QVERIFY(first == record(look, QSizeF(980, 760)));
    }
    // The cached picture is the one a fresh drawing gives, and is served again from the cache.
    const QPixmap cached = surfacePixmap(QSize(300, 200), TableLook::maple, 1);
    // A cache key stays the same for copies of one pixmap and differs for one painted anew, so
    // equal keys show that no second drawing was made.
    QCOMPARE(surfacePixmap(QSize(300, 200), TableLook::maple, 1).cacheKey(), cached.cacheKey());
    QImage fresh(300, 200, QImage::Format_ARGB32_Premultiplied);
    // A QImage made from a size alone holds whatever was in memory, so it needs a fill before
    // anything is painted on it.
    fresh.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is read. The steps match those behind
        // the cached picture: antialiasing on, surface first, then the material over it.
        QPainter painter(&fresh);
        painter.setRenderHint(QPainter::Antialiasing);
        PainterSurfaceCanvas canvas(painter);
        drawSurface(canvas, QSizeF(300, 200), TableLook::maple);
        drawMaterial(canvas, QSizeF(300, 200), TableLook::maple);
    }
    QCOMPARE(cached.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), fresh);
    QVERIFY(surfacePixmap(QSize(300, 200), TableLook::maple, 2).cacheKey() != cached.cacheKey());
    // The size is in device pixels: 300 by 200 points at a ratio of 2. The ratio is part of what
    // the cache goes by, so the two pictures live side by side.
    QCOMPARE(surfacePixmap(QSize(300, 200), TableLook::maple, 2).size(), QSize(600, 400));
}

void TestWoodLook::bandsGiveTheWholeDrawing_data() {
    QTest::addColumn<TableLook>("look");
    QTest::addColumn<double>("dpr");
    QTest::addColumn<int>("bands");
    for (TableLook look : allTableLooks()) {
        QTest::addRow("%s, three bands", qPrintable(toRaw(look))) << look << 1.0 << 3;
        QTest::addRow("%s at 1.5, four bands", qPrintable(toRaw(look))) << look << 1.5 << 4;
    }
    // The surface is 253 rows high at this ratio, so 400 bands cannot all have a row of their own.
    QTest::addRow("more bands than rows") << TableLook::oak << 1.0 << 400;
}

// A surface drawn in bands side by side is the one drawn whole, at every seam.
void TestWoodLook::bandsGiveTheWholeDrawing() {
    QFETCH(TableLook, look);
    QFETCH(double, dpr);
    QFETCH(int, bands);
    // 253 does not divide by 3, so three bands cannot be equally high. At a ratio of 1.5 the
    // height is 379.5, which rounds up to 380 rows.
    const QSizeF size(980, 253);
    const QSize pixels(static_cast<int>(std::ceil(size.width() * dpr)), static_cast<int>(std::ceil(size.height() * dpr)));
    QImage whole(pixels, QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::black);
    {
        QPainter painter(&whole);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(dpr, dpr);
        PainterSurfaceCanvas canvas(painter);
        drawSurface(canvas, size, look);
        drawMaterial(canvas, size, look);
    }
    QImage banded(pixels, QImage::Format_ARGB32_Premultiplied);
    // The two images start from opposite colours. A row that the bands failed to cover would stay
    // white and differ from the whole drawing by far more than the tolerance.
    banded.fill(Qt::white);
    drawSurfaceInBands(banded, size, look, dpr, bands);
    // The painter's gradient and shapes may round a level apart once moved by a band's rows; nothing
    // more, so no seam shows.
    int largest = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            const QRgb a = banded.pixel(x, y);
            const QRgb b = whole.pixel(x, y);
            // Keeps the worst difference over all pixels and the four channels, so one wrong pixel
            // is enough to fail the test and the message can say by how much.
            largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
        }
    }
    QVERIFY2(largest <= 2, qPrintable(QStringLiteral("%1 levels apart").arg(largest)));
}

// Dragged to a new size, a background shows the surface it had, stretched, for as long as the size
// keeps changing; once a size has stayed put a moment its own surface is made off the main thread,
// and shown. The sizes passed on the way are never made. A background's first frame is always its own.
void TestWoodLook::aNewSizeShowsTheLastSurfaceUntilItsOwnIsMade() {
    // Time moves only when the test advances this clock. Being declared first, it is destroyed
    // last and outlives both backgrounds.
    SteppedClock clock;
    const auto defaults = UserDefaults::inMemory();
    defaults->set(PresentationKeys::tableLook, QStringLiteral("sky"));
    SurfacePixmaps &pixmaps = SurfacePixmaps::shared();
    WoodBackground background(*defaults, nullptr);
    const double dpr = background.devicePixelRatioF();
    // Both images are turned into one format without alpha, so that comparing them compares
    // colours alone.
    const auto exact = [&pixmaps, dpr](QSize size) {
        return pixmaps.surface(size, TableLook::sky, dpr).toImage().convertToFormat(QImage::Format_RGB32);
    };
    const auto shown = [](QWidget &widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); };
    // ready only looks and gives a null pixmap for a surface not yet made. Ask it before exact or
    // shown for the same size, since those may bring the surface into the cache.
    const auto made = [&pixmaps, dpr](QSize size) { return !pixmaps.ready(size, TableLook::sky, dpr).isNull(); };
    background.resize(211, 133);
    QCOMPARE(shown(background), exact(QSize(211, 133)));

    const QSize last(253, 157);
    // The sixth step lands on the last size: 211 + 7 * 6 = 253 and 133 + 4 * 6 = 157.
    for (int step = 1; step <= 6; ++step) {
        background.resize(211 + 7 * step, 133 + 4 * step);
        const QImage meanwhile = shown(background);
        const QImage stretched = exact(QSize(211, 133)).scaled(meanwhile.size());
        // Matching two opposite corners shows that the old surface is stretched over the whole new
        // size, not left in place or cut off.
        const QPoint corner(meanwhile.width() - 1, meanwhile.height() - 1);
        QCOMPARE(meanwhile.pixel(0, 0), stretched.pixel(0, 0));
        QCOMPARE(meanwhile.pixel(corner), stretched.pixel(corner));
        // Six halves add up to three settle times, so a wait that did not start again with each
        // resize would have run out on the way.
        clock.driver.advance(FrameDriver::resizeSettleMs / 2);
        QCoreApplication::processEvents();
    }
    QCOMPARE(background.size(), last);
    for (int step = 1; step < 6; ++step) QVERIFY(!made(QSize(211 + 7 * step, 133 + 4 * step)));
    QVERIFY(!made(last));
    clock.driver.advance(FrameDriver::resizeSettleMs);
    // The surface is made on another thread, so the test keeps the event loop running and asks
    // again until it is there.
    QTRY_VERIFY(made(last));
    QCOMPARE(shown(background), exact(last));
    for (int step = 1; step < 6; ++step) QVERIFY(!made(QSize(211 + 7 * step, 133 + 4 * step)));

    // Another background, at a size whose surface nobody made: its own at once.
    WoodBackground other(*defaults, nullptr);
    other.resize(237, 149);
    QVERIFY(!made(QSize(237, 149)));
    QCOMPARE(shown(other), exact(QSize(237, 149)));
}

void TestWoodLook::backgroundFollowsTheStoredLook() {
    const auto defaults = UserDefaults::inMemory();
    WoodBackground background(*defaults, nullptr);
    background.resize(200, 120);
    QCOMPARE(background.lookRaw(), QStringLiteral("oak"));
    auto topColour = [&background] { return background.grab().toImage().pixelColor(100, 0); };
    const QColor oakTop = topColour();
    // The top pixel need not be the pure gradient colour, because grain or a board may lie over
    // it, so a difference of up to 11 levels is let through.
    QVERIFY(std::abs(oakTop.red() - Palette::woodLight().red()) < 12);
    // Only the settings are touched here. The background has to notice the new look by itself.
    defaults->set(PresentationKeys::tableLook, QStringLiteral("sky"));
    QCOMPARE(background.look(), TableLook::sky);
    QVERIFY(std::abs(topColour().blue() - tableLookTop(TableLook::sky).blue()) < 12);
    defaults->set(PresentationKeys::tableLook, QStringLiteral("Sky"));
    // The background reports the text as stored, while the look it paints falls back to oak
    // because the capital letter does not match.
    QCOMPARE(background.lookRaw(), QStringLiteral("Sky"));
    QCOMPARE(background.look(), TableLook::oak);
    QCOMPARE(topColour(), oakTop);
}

void TestWoodLook::linksReadOnWood() {
    // The highest contrast there is: with 0.05 added to both luminances, (1 + 0.05) / (0 + 0.05) =
    // 21.
    QCOMPARE(Palette::contrastRatio(Qt::black, Qt::white), 21.0);
    // Links and text buttons on the bare wood read as well as the game's other texts.
    QVERIFY2(Palette::contrastRatio(Palette::linkOnWood(), Palette::woodLight()) >= 4.5,
             qPrintable(QString::number(Palette::contrastRatio(Palette::linkOnWood(), Palette::woodLight()))));
    for (const TableLook look : allTableLooks())
        QVERIFY2(Palette::contrastRatio(Palette::linkOnWood(), tableLookTop(look)) >= 4.5,
                 qPrintable(QStringLiteral("%1: %2").arg(int(look)).arg(Palette::contrastRatio(Palette::linkOnWood(), tableLookTop(look)))));
    // The accent itself is for filled buttons, not for text on wood.
    QVERIFY(Palette::contrastRatio(Palette::orange(), Palette::woodLight()) < 3);
}

// Pixmaps and widgets need a full application object, so the main function without a GUI would not
// do here.
QTEST_MAIN(TestWoodLook)
#include "tst_wood_look.moc"

#include "screenshots.h"
