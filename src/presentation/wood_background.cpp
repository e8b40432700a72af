#include "presentation/wood_background.h"
#include "presentation/presentation_keys.h"

#include "platform/shared_instance.h"
#include "platform/split_mix64.h"
#include "platform/user_defaults.h"
#include "presentation/palette.h"
#include "ui/idle_drawing_pool.h"

#include <QFutureWatcher>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QRunnable>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace morrowick {

void PainterSurfaceCanvas::fillGradient(QSizeF size, const QColor &top, const QColor &bottom) {
    QLinearGradient gradient(QPointF(0, 0), QPointF(0, size.height()));
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    m_painter.fillRect(QRectF(QPointF(0, 0), size), gradient);
}

namespace {

// Blends a colour at `alpha` (0...1) over one premultiplied pixel.
inline void blendPixel(QRgb &pixel, const int rgb[3], double alpha) {
    const int a = static_cast<int>(alpha * 256 + 0.5);
    if (a <= 0) return;
    const int keep = 256 - a;
    const int red = (rgb[0] * a + qRed(pixel) * keep) >> 8;
    const int green = (rgb[1] * a + qGreen(pixel) * keep) >> 8;
    const int blue = (rgb[2] * a + qBlue(pixel) * keep) >> 8;
    const int alphaOut = (255 * a + qAlpha(pixel) * keep) >> 8;
    pixel = qRgba(red, green, blue, alphaOut);
}

// The texture's lines are thousands of thin strokes: a grain line that wanders gently across the
// whole width, a thread straight along a row or a column. Stroked by the painter each costs a
// millisecond or so; here, on an image seen without rotation, each is laid down column by column
// (or row by row) with the share of every pixel it covers, which looks the same for lines this
// thin and faint and is a hundred times quicker. Anything else goes to the painter.
bool strokeAsSpans(QImage &image, const QTransform &toDevice, const QPainterPath &path, const QColor &color,
                   double opacity, double lineWidth) {
    const int count = path.elementCount();
    if (count < 2 || lineWidth <= 0 || path.elementAt(0).type != QPainterPath::MoveToElement) return false;
    for (int i = 1; i < count; ++i) {
        if (path.elementAt(i).type != QPainterPath::LineToElement) return false;
    }
    const double sx = toDevice.m11();
    const double sy = toDevice.m22();
    const double dx = toDevice.dx();
    const double dy = toDevice.dy();
    const int rgb[3] = {color.red(), color.green(), color.blue()};
    const double strength = opacity * static_cast<double>(color.alphaF());
    const int width = image.width();
    const int height = image.height();
    auto *bits = reinterpret_cast<QRgb *>(image.bits());
    const qsizetype stride = image.bytesPerLine() / 4;
    const auto fillColumn = [&](int column, double top, double bottom, double share) {
        const int first = std::max(0, static_cast<int>(std::floor(top)));
        const int last = std::min(height - 1, static_cast<int>(std::ceil(bottom)) - 1);
        for (int row = first; row <= last; ++row) {
            const double covered = std::min(bottom, row + 1.0) - std::max(top, static_cast<double>(row));
            if (covered > 0) blendPixel(bits[row * stride + column], rgb, strength * covered * share);
        }
    };
    // A line that runs left to right and never steeply; a step straight up or down on the way (a
    // grain line's first, from its start to its curve, or a whole thread down a column) is a band
    // of its own, lineWidth wide.
    std::vector<QPointF> points{path.elementAt(0)};
    std::vector<std::pair<QPointF, QPointF>> steps;
    for (int i = 1; i < count; ++i) {
        const QPointF a = points.back();
        const QPointF b = path.elementAt(i);
        if (b.x() == a.x()) {
            if (b.y() != a.y()) steps.emplace_back(a, b);
            points.back() = b;
            continue;
        }
        if (!(b.x() > a.x()) || std::abs(b.y() - a.y()) > 0.25 * (b.x() - a.x())) return false;
        points.push_back(b);
    }
    if (points.size() < 2 && steps.empty()) return false;
    // Nothing to lay down where the line passes above or below the image (a band of a surface drawn
    // in bands sees most lines pass by).
    double low = points.front().y();
    double high = low;
    for (const QPointF &point : points) {
        low = std::min(low, point.y());
        high = std::max(high, point.y());
    }
    for (const auto &[a, b] : steps) {
        low = std::min({low, a.y(), b.y()});
        high = std::max({high, a.y(), b.y()});
    }
    if (sy * (high + lineWidth) + dy < 0 || sy * (low - lineWidth) + dy >= height) return true;
    for (const auto &[a, b] : steps) {
        const double stepLeft = sx * (a.x() - lineWidth / 2) + dx;
        const double stepRight = sx * (a.x() + lineWidth / 2) + dx;
        for (int column = std::max(0, static_cast<int>(std::floor(stepLeft))); column < std::min(width, static_cast<int>(std::ceil(stepRight))); ++column) {
            const double share = std::min(stepRight, column + 1.0) - std::max(stepLeft, static_cast<double>(column));
            if (share > 0) fillColumn(column, sy * std::min(a.y(), b.y()) + dy, sy * std::max(a.y(), b.y()) + dy, share);
        }
    }
    if (points.size() < 2) return true;
    const double left = sx * points.front().x() + dx;
    const double right = sx * points.back().x() + dx;
    std::size_t segment = 1;
    for (int column = std::max(0, static_cast<int>(std::floor(left))); column < std::min(width, static_cast<int>(std::ceil(right))); ++column) {
        const double share = std::min(right, column + 1.0) - std::max(left, static_cast<double>(column));
        if (share <= 0) continue;
        const double x = (column + 0.5 - dx) / sx;
        while (segment < points.size() - 1 && points[segment].x() < x) ++segment;
        const QPointF a = points[segment - 1];
        const QPointF b = points[segment];
        const double slope = (b.y() - a.y()) / (b.x() - a.x());
        const double y = a.y() + slope * (std::clamp(x, a.x(), b.x()) - a.x());
        // A band lineWidth across, cut by the column: taller where the line slopes.
        const double half = lineWidth / 2 * std::sqrt(1 + slope * slope);
        fillColumn(column, sy * (y - half) + dy, sy * (y + half) + dy, share);
    }
    return true;
}

} // namespace

void PainterSurfaceCanvas::strokePath(const QPainterPath &path, const QColor &color, double opacity,
                                      double lineWidth) {
    auto *image = dynamic_cast<QImage *>(m_painter.device());
    const bool plain = image && image->format() == QImage::Format_ARGB32_Premultiplied && !m_painter.hasClipping() &&
                       m_painter.deviceTransform().type() <= QTransform::TxScale && m_painter.deviceTransform().m11() > 0 &&
                       m_painter.deviceTransform().m22() > 0 && m_painter.opacity() == 1 &&
                       m_painter.compositionMode() == QPainter::CompositionMode_SourceOver;
    if (plain && strokeAsSpans(*image, m_painter.deviceTransform(), path, color, opacity, lineWidth)) return;
    QPen pen(Palette::withOpacity(color, opacity), lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    m_painter.strokePath(path, pen);
}

void PainterSurfaceCanvas::fillEllipse(const QRectF &rect, const QColor &color, double opacity) {
    // Without this the painter's current pen would outline the ellipse and enlarge dots that are
    // only about a pixel wide.
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(Palette::withOpacity(color, opacity));
    m_painter.drawEllipse(rect);
}

namespace {

void drawGrain(SurfaceCanvas &canvas, double width, double height, const QColor &colour, SplitMix64 &random) {
    // One grain line for every 5 units of height: a canvas 600 high gets 120. Their heights are
    // random, so they bunch and cross instead of lying evenly.
    const auto lines = static_cast<long long>(std::floor(height / 5));
    for (long long line = 0; line < lines; ++line) {
        const double y = random.nextDouble(0, height);
        const double amplitude = random.nextDouble(1, 5);
        const double frequency = random.nextDouble(0.004, 0.012);
        const double phase = random.nextDouble(0, 6);
        QPainterPath path(QPointF(0, y));
        // Samples the sine wave every 12 units and runs past the right edge, so the line never
        // stops short: at width 100 the last point is x = 108.
        for (double x = 0; x <= width + 12; x += 12) path.lineTo(x, y + amplitude * std::sin(frequency * x + phase));
        // Drawn into named values before the call, because C++ does not fix the order in which
        // arguments are evaluated and the two draws could otherwise swap between compilers.
        const double opacity = random.nextDouble(0.04, 0.13);
        const double lineWidth = random.nextDouble(0.6, 2.2);
        canvas.strokePath(path, colour, opacity, lineWidth);
    }
}

// Lays one thread every 3 units, first across and then down, each with its own faintness and
// thickness. drawSlubs relies on the same spacing of 3, so the two must change together.
void drawWeave(SurfaceCanvas &canvas, double width, double height, SplitMix64 &random) {
    const QColor thread = rgbColor(0.60, 0.52, 0.40);
    if (height > 0) {
        for (double y = 0; y < height; y += 3) {
            QPainterPath path(QPointF(0, y));
            path.lineTo(width, y);
            const double opacity = random.nextDouble(0.03, 0.10);
            const double lineWidth = random.nextDouble(0.5, 1.2);
            canvas.strokePath(path, thread, opacity, lineWidth);
        }
    }
    if (width > 0) {
        for (double x = 0; x < width; x += 3) {
            QPainterPath path(QPointF(x, 0));
            path.lineTo(x, height);
            const double opacity = random.nextDouble(0.03, 0.09);
            const double lineWidth = random.nextDouble(0.5, 1.2);
            canvas.strokePath(path, thread, opacity, lineWidth);
        }
    }
}

void drawSpeckles(SurfaceCanvas &canvas, double width, double height, const QColor &colour, SplitMix64 &random) {
    // Density follows area, one speckle per 140 square units: 800 by 600 gives 3428. An empty
    // canvas gives none.
    const auto count = static_cast<long long>(std::floor(width * height / 140));
    for (long long i = 0; i < count; ++i) {
        const double x = random.nextDouble(0, width);
        const double y = random.nextDouble(0, height);
        const double diameter = random.nextDouble(0.5, 1.4);
        const double opacity = random.nextDouble(0.03, 0.14);
        canvas.fillEllipse(QRectF(x, y, diameter, diameter), colour, opacity);
    }
}

// What makes each look read as its material, over the texture: boards, their seams and knots for the
// woods; flecks for the painted looks; slubs (thicker stretches of thread) for linen. From a
// generator of its own, so the texture's draws stay as they are.
void drawPlanks(SurfaceCanvas &canvas, double width, double height, const QColor &grain, SplitMix64 &random) {
    // Captures the canvas by reference and strokes one straight segment; the boards, seams and
    // joints below are all made with it.
    const auto line = [&](QPointF from, QPointF to, const QColor &colour, double opacity, double lineWidth) {
        QPainterPath path(from);
        path.lineTo(to);
        canvas.strokePath(path, colour, opacity, lineWidth);
    };
    // Boards are stacked downwards until the canvas is covered. The last one usually runs past the
    // bottom edge, which is why the seam is skipped there and the joints are cut to the height.
    for (double top = 0; top < height;) {
        const double board = random.nextDouble(70, 125);
        const double bottom = top + board;
        // Each board a little lighter or darker than its neighbours.
        const double tone = random.nextDouble(-1, 1);
        // One stroke along the middle of the board, as thick as the board is high, tints the whole
        // of it. A tone of -0.5 gives the grain colour at opacity 0.045; a positive tone lightens
        // with white instead.
        line({0, top + board / 2}, {width, top + board / 2}, tone < 0 ? grain : QColor(Qt::white),
             0.025 + 0.04 * std::abs(tone), board);
        // Where two boards meet: a dark gap and the next board's lit edge.
        if (bottom < height) {
            line({0, bottom}, {width, bottom}, grain, 0.30, 1.3);
            line({0, bottom + 1.4}, {width, bottom + 1.4}, Qt::white, 0.14, 1.0);
        }
        // A butt joint where one length of board ends and the next begins.
        if (random.nextDouble(0, 1) < 0.8) {
            const double x = random.nextDouble(0.12 * width, 0.88 * width);
            line({x, top + 1}, {x, std::min(bottom, height)}, grain, 0.26, 1.2);
            line({x + 1.3, top + 1}, {x + 1.3, std::min(bottom, height)}, Qt::white, 0.10, 1.0);
        }
        // Now and then a knot, with the grain's rings round it.
        if (random.nextDouble(0, 1) < 0.65) {
            const QPointF centre(random.nextDouble(0, width), top + board * random.nextDouble(0.3, 0.7));
            const double rx = random.nextDouble(7, 14);
            // The knot is flattened to roughly a third to a half of its width, so it lies along
            // the grain.
            const double ry = rx * random.nextDouble(0.35, 0.55);
            canvas.fillEllipse(QRectF(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry), grain, 0.30);
            for (int ring = 1; ring <= 3; ++ring) {
                QPainterPath path;
                // The rings widen and fade outwards: growth 1.75, 2.5 and 3.25 at opacities 0.155,
                // 0.11 and 0.065. The extra 1.25 on the horizontal radius stretches them further
                // along the board.
                const double grow = 1 + 0.75 * ring;
                path.addEllipse(centre, rx * grow * 1.25, ry * grow);
                canvas.strokePath(path, grain, 0.20 - 0.045 * ring, 1.0);
            }
        }
        top = bottom;
    }
}

void drawFlecks(SurfaceCanvas &canvas, double width, double height, const QColor &grain, SplitMix64 &random) {
    const auto count = static_cast<long long>(std::floor(width * height / 240));
    for (long long i = 0; i < count; ++i) {
        const double x = random.nextDouble(0, width);
        const double y = random.nextDouble(0, height);
        const double diameter = random.nextDouble(1.2, 3.0);
        // Every third fleck, starting with the first, is white and a little stronger; the others
        // take the grain colour. Both cases draw one number for the opacity, so the choice does
        // not shift the sequence.
        const bool light = i % 3 == 0;
        canvas.fillEllipse(QRectF(x, y, diameter, diameter), light ? QColor(Qt::white) : grain,
                           light ? random.nextDouble(0.12, 0.24) : random.nextDouble(0.10, 0.20));
    }
}

void drawSlubs(SurfaceCanvas &canvas, double width, double height, SplitMix64 &random) {
    const QColor thread = rgbColor(0.50, 0.42, 0.30);
    const auto count = static_cast<long long>(std::floor(width * height / 260));
    for (long long i = 0; i < count; ++i) {
        // Along a thread of the weave, one way or the other.
        const bool across = random.nextDouble(0, 1) < 0.5;
        const double along = random.nextDouble(0, across ? width : height);
        // Snaps to a multiple of 3, where drawWeave puts its threads: a draw of 100 becomes 99.
        // The slub then thickens an existing thread instead of lying between two.
        const double at = 3 * std::floor(random.nextDouble(0, across ? height : width) / 3);
        const double length = random.nextDouble(3, 12);
        const double opacity = random.nextDouble(0.05, 0.12);
        const double lineWidth = random.nextDouble(0.9, 1.7);
        QPainterPath path(across ? QPointF(along, at) : QPointF(at, along));
        // The length may carry a slub past the far edge; the part outside the canvas is simply not
        // seen.
        path.lineTo(across ? QPointF(along + length, at) : QPointF(at, along + length));
        canvas.strokePath(path, i % 3 == 0 ? QColor(Qt::white) : thread, opacity, lineWidth);
    }
}

} // namespace

void drawSurface(SurfaceCanvas &canvas, QSizeF size, TableLook look) {
    // A negative size counts as zero, so the counts and loops in the drawing functions come out
    // empty instead of running on negative numbers.
    const double width = std::max(size.width(), 0.0);
    const double height = std::max(size.height(), 0.0);
    canvas.fillGradient(QSizeF(width, height), tableLookTop(look), tableLookBottom(look));
    SplitMix64 random(Seeds::woodTexture);
    switch (tableLookTexture(look)) {
    case TableTexture::woodGrain:
        drawGrain(canvas, width, height, tableLookGrain(look), random);
        break;
    case TableTexture::weave:
        drawWeave(canvas, width, height, random);
        break;
    case TableTexture::speckles:
        drawSpeckles(canvas, width, height, tableLookGrain(look), random);
        break;
    }
}

void drawMaterial(SurfaceCanvas &canvas, QSizeF size, TableLook look) {
    const double width = std::max(size.width(), 0.0);
    const double height = std::max(size.height(), 0.0);
    // A different seed keeps this pass from reading the same numbers as drawSurface, which would
    // tie its boards or flecks to the positions of the texture beneath them.
    SplitMix64 random(Seeds::woodTexture ^ 0x6d6174657269616cULL);
    switch (tableLookTexture(look)) {
    case TableTexture::woodGrain:
        drawPlanks(canvas, width, height, tableLookGrain(look), random);
        break;
    case TableTexture::weave:
        drawSlubs(canvas, width, height, random);
        break;
    case TableTexture::speckles:
        drawFlecks(canvas, width, height, tableLookGrain(look), random);
        break;
    }
}

// Cost in kilobytes: a few window sizes at a high pixel ratio.
SurfacePixmaps::SurfacePixmaps() : m_cache(96 * 1024) {}

SurfacePixmaps::~SurfacePixmaps() = default;

SurfacePixmaps &SurfacePixmaps::shared() {
    return SharedInstance<SurfacePixmaps>::get("SurfacePixmaps", [] { return new SurfacePixmaps; });
}

namespace {

QString surfaceKey(QSize size, TableLook look, double dpr) {
    return QStringLiteral("%1x%2/%3/%4").arg(size.width()).arg(size.height()).arg(toRaw(look)).arg(dpr);
}

// The surface as an opaque image; null when it cannot be had.
QImage surfaceImage(QSize size, TableLook look, double dpr) {
    // Drawn on an image, where the texture's many thin lines are laid down directly.
    QImage image(QSize(static_cast<int>(std::ceil(size.width() * dpr)), static_cast<int>(std::ceil(size.height() * dpr))),
                 QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return {};
    drawSurfaceInBands(image, size, look, dpr);
    // Opaque (the gradient covers it all, over black): the same pixels read as RGB32, painted as a
    // plain copy rather than blended.
    image.reinterpretAsFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    return image;
}

double ratioOrOne(double dpr) { return dpr > 0 ? dpr : 1; }

} // namespace

QPixmap SurfacePixmaps::surface(QSize size, TableLook look, double devicePixelRatio) {
    const double dpr = ratioOrOne(devicePixelRatio);
    if (size.isEmpty()) return {};
    const QString key = surfaceKey(size, look, dpr);
    if (const QPixmap *cached = m_cache.object(key)) return *cached;
    if (m_making && m_making->key == key) {
        // Being made already: waited for (or made here, if its thread has not begun it).
        m_making->image.waitForFinished();
        finishMaking();
        if (const QPixmap *made = m_cache.object(key)) return *made;
    }
    QPixmap pixmap = QPixmap::fromImage(surfaceImage(size, look, dpr));
    keep(key, look, dpr, pixmap);
    return pixmap;
}

QPixmap SurfacePixmaps::ready(QSize size, TableLook look, double devicePixelRatio) {
    const double dpr = ratioOrOne(devicePixelRatio);
    const QPixmap *cached = size.isEmpty() ? nullptr : m_cache.object(surfaceKey(size, look, dpr));
    return cached ? *cached : QPixmap();
}

QPixmap SurfacePixmaps::latest(TableLook look, double devicePixelRatio) const {
    const auto found = m_latest.find({look, ratioOrOne(devicePixelRatio)});
    return found == m_latest.end() ? QPixmap() : found->second;
}

void SurfacePixmaps::keep(const QString &key, TableLook look, double dpr, const QPixmap &pixmap) {
    if (pixmap.isNull()) return;
    const auto cost = std::max<qint64>(1, static_cast<qint64>(pixmap.width()) * pixmap.height() * 4 / 1024);
    m_cache.insert(key, new QPixmap(pixmap), cost);
    m_latest[{look, dpr}] = pixmap;
}

void SurfacePixmaps::prepare(QSize size, TableLook look, double devicePixelRatio, QObject *receiver,
                             std::function<void()> made) {
    const double dpr = ratioOrOne(devicePixelRatio);
    if (size.isEmpty()) return;
    Request request{surfaceKey(size, look, dpr), size, look, dpr, {}, 0, {}};
    request.made.emplace_back(receiver, std::move(made));
    if (m_making && m_making->key == request.key) {
        m_making->made.push_back(std::move(request.made.front()));
        return;
    }
    if (m_next) {
        // What waited for the request given up is called when this one is made: its receivers ask
        // again if they still need another.
        for (auto &waiting : m_next->made) request.made.push_back(std::move(waiting));
        m_next.reset();
    }
    if (m_making) {
        m_next = std::move(request);
        return;
    }
    start(std::move(request));
}

void SurfacePixmaps::start(Request request) {
    const QPixmap *cached = m_cache.object(request.key);
    if (cached) {
        for (auto &[receiver, made] : request.made)
            if (receiver) made();
        return;
    }
    m_making = std::move(request);
    m_making->id = ++m_lastId;
    m_making->image = QtConcurrent::run(&idleDrawingPool(), [size = m_making->size, look = m_making->look,
                                                              dpr = m_making->dpr] { return surfaceImage(size, look, dpr); });
    auto *watcher = new QFutureWatcher<QImage>(&m_context);
    QObject::connect(watcher, &QFutureWatcher<QImage>::finished, &m_context, [this, watcher, id = m_making->id] {
        watcher->deleteLater();
        // Unless it was waited for and taken already.
        if (m_making && m_making->id == id) finishMaking();
    });
    watcher->setFuture(m_making->image);
}

void SurfacePixmaps::finishMaking() {
    Request done = std::move(*m_making);
    m_making.reset();
    // Taken, not shared, so that the pixmap takes its pixels as they are.
    keep(done.key, done.look, done.dpr, QPixmap::fromImage(done.image.takeResult()));
    for (auto &[receiver, made] : done.made)
        if (receiver) made();
    if (m_next) {
        Request next = std::move(*m_next);
        m_next.reset();
        start(std::move(next));
    }
}

void drawSurfaceInBands(QImage &image, QSizeF size, TableLook look, double devicePixelRatio, int bands) {
    uchar *const bits = image.bits();
    const int rows = image.height();
    const qsizetype line = image.bytesPerLine();
    // Each band draws the whole surface through a window onto its rows: its lines and shapes are
    // made afresh from the same seed, and only what falls on its rows is laid down.
    const auto drawBand = [&](int band) {
        const int top = rows * band / bands;
        const int bottom = rows * (band + 1) / bands;
        if (bottom <= top) return;
        QImage rowsOfBand(bits + top * line, image.width(), bottom - top, line, QImage::Format_ARGB32_Premultiplied);
        rowsOfBand.fill(Qt::black);
        QPainter painter(&rowsOfBand);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(QTransform(devicePixelRatio, 0, 0, devicePixelRatio, 0, -top));
        PainterSurfaceCanvas canvas(painter);
        drawSurface(canvas, size, look);
        drawMaterial(canvas, size, look);
    };
    std::atomic<int> next{0};
    const auto drawBands = [&] {
        for (int band = next.fetch_add(1); band < bands; band = next.fetch_add(1)) drawBand(band);
    };
    // Helpers on the shared pool take bands as they come free; this thread draws the rest itself and
    // waits only for bands a helper has begun, never for a helper still queued.
    QThreadPool *pool = QThreadPool::globalInstance();
    QSemaphore finished;
    std::vector<std::unique_ptr<QRunnable>> helpers;
    for (int i = 1; i < bands; ++i) {
        helpers.emplace_back(QRunnable::create([&] {
            drawBands();
            finished.release();
        }));
        helpers.back()->setAutoDelete(false);
        pool->start(helpers.back().get());
    }
    drawBands();
    int begun = 0;
    for (const auto &helper : helpers)
        if (!pool->tryTake(helper.get())) ++begun;
    finished.acquire(begun);
}

void drawSurfaceInBands(QImage &image, QSizeF size, TableLook look, double devicePixelRatio) {
    // A band for every core, up to eight, and none under 96 rows: each band makes all the lines
    // again, which costs a little beside laying them down.
    const int bands = std::clamp(std::min(QThread::idealThreadCount(), image.height() / 96), 1, 8);
    drawSurfaceInBands(image, size, look, devicePixelRatio, bands);
}

WoodBackground::WoodBackground(QWidget *parent) : WoodBackground(UserDefaults::shared(), parent) {}

WoodBackground::WoodBackground(UserDefaults &defaults, QWidget *parent) : QWidget(parent), m_defaults(defaults) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    readLook();
    m_defaults.follow(PresentationKeys::tableLook, this, [this] { readLook(); });
}

void WoodBackground::readLook() {
    const QString raw = m_defaults.value(PresentationKeys::tableLook);
    if (raw == m_lookRaw) return;
    m_lookRaw = raw;
    update();
}

void WoodBackground::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // The window is on its way to the screen and this background has not drawn yet: its surface is
    // begun on the idle drawing threads while the rest of the window is laid out, and its first
    // frame takes it from there (or waits for it).
    const QWidget *top = window();
    if (!m_painted && top->testAttribute(Qt::WA_WState_ExplicitShowHide) && !top->testAttribute(Qt::WA_WState_Hidden))
        SurfacePixmaps::shared().prepare(surfaceSize(), look(), devicePixelRatioF(), this, [] {});
}

QPixmap WoodBackground::surfaceToShow(QSize size) {
    SurfacePixmaps &pixmaps = SurfacePixmaps::shared();
    const double ratio = devicePixelRatioF();
    QPixmap surface = pixmaps.ready(size, look(), ratio);
    if (surface.isNull() && m_painted) {
        surface = pixmaps.latest(look(), ratio);
        // Waited for afresh at each new size only: a spinner drawn again over a stand-in does not
        // put its surface off.
        if (!surface.isNull() && size != m_standingInFor) {
            m_standingInFor = size;
            m_settling.start(FrameDriver::resizeSettleMs, [this] {
                const QSize settled = std::exchange(m_standingInFor, QSize());
                SurfacePixmaps::shared().prepare(settled, look(), devicePixelRatioF(), this, [this] { update(); });
            });
        }
    }
    if (surface.isNull()) surface = pixmaps.surface(size, look(), ratio);
    m_painted = m_painted || !surface.isNull();
    return surface;
}

QRect surfaceSource(const QRect &target, QSize size, const QPixmap &surface) {
    if (size.isEmpty()) return {};
    const double across = static_cast<double>(surface.width()) / size.width();
    const double down = static_cast<double>(surface.height()) / size.height();
    return QRectF(target.x() * across, target.y() * down, target.width() * across, target.height() * down).toRect();
}

void WoodBackground::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    const QPixmap surface = surfaceToShow(surfaceSize());
    // Only what needs painting: a tile fading in above asks for its own rectangle alone.
    const QRect dirty = event->rect();
    painter.drawPixmap(dirty, surface, surfaceSource(dirty, surfaceSize(), surface));
}

} // namespace morrowick
