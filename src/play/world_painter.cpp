/*
 * Draws the jigsaw's board, table, pieces and hint from a WorldScene, keeping the costly parts as
 * images between frames. A frame is laid down in order: paintUnder draws the base and the placed
 * pieces, paintTable the loose ones over them, and the hint goes on separately; paintSnapshot
 * makes a cheaper picture of both piece layers for a moving zoom. Sprites are held for the present
 * scale and the one before, and bases are found by a key of what shapes them. The prepare methods
 * fill these stores ahead of painting, at once or on another thread. Scene positions are in
 * points; subtracting the origin and multiplying by dpr gives pixels of the drawn area.
 */
#include "play/world_painter.h"

#include "platform/deliver_result.h"
#include "presentation/palette.h"
#include "ui/idle_drawing_pool.h"
#include "ui/rounded_rect.h"

#include <QLinearGradient>
#include <QPainter>
#include <QtConcurrent>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

namespace morrowick {

namespace {

// Rounds to the nearest pixel, so that an image laid there is copied without being resampled.
QPoint wholePixel(QPointF point) { return {static_cast<int>(std::lround(point.x())), static_cast<int>(std::lround(point.y()))}; }

// The soft shadow of a large rounded rectangle, cut from the shadow of a small one: its corners as
// they are and its edges stretched (a blurred straight edge is the same all along), so a board
// filling the screen costs no more to shade than a button.
void paintLargeShadow(QPainter &painter, const QRectF &rect, double radius, const ShadowSpec &shadow, double dpr) {
    const double corner = std::ceil(radius * 1.6) + 1; // the continuous corner's reach along each edge
    // The small shape is 4 corners wide, so a smaller rectangle would gain nothing from the
    // slicing. With a radius of 16 the corner is 27, and a rectangle under 108 in either direction
    // is shaded directly.
    if (rect.width() < 4 * corner || rect.height() < 4 * corner) {
        paintShadow(painter, rect, radius, shadow);
        return;
    }
    const QImage small = shadowImage(QSizeF(4 * corner, 4 * corner), radius, shadow, dpr);
    if (small.isNull()) return;
    const double reach = shadowReach(shadow.radius);
    const double edge = corner + reach; // the slice kept whole at each side, in points
    // The area the shadow covers: the rectangle grown by the blur's reach on each side, then moved
    // by the shadow's offset.
    const QRectF whole = rect.adjusted(-reach, -reach, reach, reach).translated(shadow.offset);
    const QSizeF smallSize = small.deviceIndependentSize();
    // The cuts across the small image. The outer slices hold the corners, and the slice between
    // the two middle cuts is the one that gets stretched.
    const double xs[] = {0, edge, smallSize.width() - edge, smallSize.width()};
    const double ys[] = {0, edge, smallSize.height() - edge, smallSize.height()};
    // The edges are stretched only along their length, where the shadow does not change: no smoothing.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The same cuts on the target, with the same edge at both ends: the corners are carried over
    // at their own size and only the length between them grows.
    const double xt[] = {whole.left(), whole.left() + edge, whole.right() - edge, whole.right()};
    const double yt[] = {whole.top(), whole.top() + edge, whole.bottom() - edge, whole.bottom()};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const QRectF target(QPointF(xt[col], yt[row]), QPointF(xt[col + 1], yt[row + 1]));
            // The middle is the shadow's full colour: a plain fill, not an image stretched over it.
            if (row == 1 && col == 1) {
                painter.fillRect(target, shadow.color);
                continue;
            }
            // The source rectangle counts the image's pixels while the target is in points, hence
            // the factor dpr on this side alone.
            const QRectF source(QPointF(xs[col], ys[row]) * dpr, QPointF(xs[col + 1], ys[row + 1]) * dpr);
            painter.drawImage(target, small, source);
        }
    }
    painter.restore();
}

// Fills a rectangle with a top-to-bottom blend of two colours as bands of one colour each, as many as
// the colours have steps: far quicker than a gradient worked out pixel by pixel.
void fillVerticalBlend(QPainter &painter, const QRectF &rect, const QRectF &gradientSpan, const QColor &from, const QColor &to,
                       double dpr) {
    const auto mix = [&](double y) {
        // The floor under the height avoids dividing by zero for an empty span, and the clamp
        // holds the end colours beyond it. Going from a red of 200 to 100 over a span from 0 to
        // 400, y = 100 gives t = 0.25 and a red of 175.
        const double t = std::clamp((y - gradientSpan.top()) / std::max(1e-9, gradientSpan.height()), 0.0, 1.0);
        const auto lerp = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
        return QColor(lerp(from.red(), to.red()), lerp(from.green(), to.green()), lerp(from.blue(), to.blue()),
                      lerp(from.alpha(), to.alpha()));
    };
    const double step = 1 / dpr; // one pixel row
    double bandTop = rect.top();
    // A row's colour is taken at its middle, here and in the loop, so that a band's edge falls
    // where the rounded colour really changes.
    QColor bandColour = mix(bandTop + step / 2);
    painter.save();
    // Smoothed edges would blend at the joins between bands and show as faint lines, above all
    // with a translucent colour.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (double y = rect.top() + step; y < rect.bottom(); y += step) {
        const QColor colour = mix(y + step / 2);
        // Rows of one colour are gathered, and a band is filled only when the next colour begins.
        // If 400 rows pass through 11 colours, that makes 11 fills.
        if (colour == bandColour) continue;
        painter.fillRect(QRectF(rect.left(), bandTop, rect.width(), y - bandTop), bandColour);
        bandTop = y;
        bandColour = colour;
    }
    // The last band has no change of colour after it to close it. This also covers a rectangle so
    // low that the loop does not run at all.
    painter.fillRect(QRectF(rect.left(), bandTop, rect.width(), rect.bottom() - bandTop), bandColour);
    painter.restore();
}

// Lays the shadow down first, then the fill over it, then the outline. A translucent fill
// therefore lets the shadow under it show through.
void paintPanel(QPainter &painter, const QRectF &rect, double radius, const QBrush &fill, const ShadowSpec &shadow,
                double dpr) {
    paintLargeShadow(painter, rect, radius, shadow, dpr);
    const QPainterPath path = roundedRectPath(rect, radius);
    const double corner = std::ceil(radius * 1.6) + 1;
    if (rect.width() < 4 * corner || rect.height() < 4 * corner) {
        painter.fillPath(path, fill);
    } else {
        // Only the corners need the curve's smoothed edge: the rest is three plain rectangles, filled
        // without tracing an outline across the whole board.
        const QRectF middle = rect.adjusted(0, corner, 0, -corner);
        // These two strips leave out the corner squares, and the middle part spans the full width
        // between them. Together with the four corners they tile the panel without overlap, which
        // matters for a translucent fill: doubled areas would be darker.
        const QRectF top(rect.left() + corner, rect.top(), rect.width() - 2 * corner, corner);
        const QRectF bottom(rect.left() + corner, rect.bottom() - corner, rect.width() - 2 * corner, corner);
        const QGradient *gradient = fill.gradient();
        const auto *linear = gradient && gradient->type() == QGradient::LinearGradient ? static_cast<const QLinearGradient *>(gradient) : nullptr;
        // Only a blend straight down between exactly two colours can be done in bands. A slanted
        // gradient, one with more stops or a plain colour goes to the ordinary fill.
        const bool vertical = linear && linear->start().x() == linear->finalStop().x() && linear->stops().size() == 2;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        if (vertical) {
            fillVerticalBlend(painter, middle, QRectF(linear->start(), linear->finalStop()).normalized().adjusted(0, 0, 1, 0),
                              linear->stops().front().second, linear->stops().back().second, dpr);
        } else {
            painter.fillRect(middle, fill);
        }
        // The strips use the brush itself. Its gradient is fixed in the painter's coordinates, not
        // to the part being filled, so the colours meet those of the middle.
        for (const QRectF &part : {top, bottom}) painter.fillRect(part, fill);
        painter.restore();
        for (const QPointF &at : {rect.topLeft(), QPointF(rect.right() - corner, rect.top()),
                                  QPointF(rect.left(), rect.bottom() - corner), QPointF(rect.right() - corner, rect.bottom() - corner)}) {
            painter.save();
            // The whole outline is filled each time, but the clip lets through just one corner
            // square. The smoothing switched off for the rectangles is back on here if the caller
            // had it on.
            painter.setClipRect(QRectF(at, QSizeF(corner, corner)));
            painter.fillPath(path, fill);
            painter.restore();
        }
    }
    painter.strokePath(path, QPen(Palette::woodDark(), 2));
}

// Guards the drawing loops against a piece number outside the list and against an image that is
// still null.
bool hasImage(const WorldScene &scene, int piece) {
    return scene.images && piece >= 0 && piece < scene.images->size() && !(*scene.images)[piece].isNull();
}

// Whether a piece image at this origin (screen points) touches the visible rectangle.
bool touches(QPointF origin, double side, const QRectF &visible) {
    // Allows a whole side of slack all round, which leaves room for shadows and for pieces on
    // their way round. With a side of 100, a piece starting at 250 still counts for an area ending
    // at 200. The three values must share one unit: wantedSprites passes points, the paint methods
    // pass pixels.
    return QRectF(origin, QSizeF(side, side)).adjusted(-side, -side, side, side).intersects(visible);
}

} // namespace

// Gives 0 to 3, and 0 when rotation is off or the piece has no entry. The mask drops full circles,
// so 5 turns count as 1.
int WorldScene::quarterTurns(int piece) const {
    if (!rotationOn || !turns || piece < 0 || piece >= static_cast<int>(turns->size())) return 0;
    return (*turns)[static_cast<std::size_t>(piece)] & 3;
}

int WorldScene::tabPad() const {
    return static_cast<int>(JigsawGrid::tabPad(geometry.cell));
}

// The image holds the cell with room for tabs on both sides. With a cell of 100, a pad of 30 and a
// scale of 0.5, the side is 80.
double WorldScene::imageSide() const { return scale() * (geometry.cell + 2 * tabPad()); }

// Pieces are numbered row by row, and dx and dy shift a piece from its home in cells. With 10
// columns, piece 23 has its home in column 3, row 2; a dx of 1.5 puts it at column 4.5. The pad is
// taken off because the image begins that far before the cell.
QPointF WorldScene::imageOrigin(int piece, double dx, double dy) const {
    const double s = scale();
    const QRectF world = geometry.worldRect();
    const QSizeF margin = geometry.tableMargin();
    const int cols = std::max(1, geometry.cols);
    return {world.left() + (margin.width() + geometry.cell * (dx + piece % cols) - tabPad()) * s,
            world.top() + (margin.height() + geometry.cell * (dy + piece / cols) - tabPad()) * s};
}

// Where the piece belongs on the board. It is measured from the board's own corner, so neither the
// table's margin nor a group's offset enters.
QPointF WorldScene::placedOrigin(int piece) const {
    const double s = scale();
    const QRectF board = geometry.boardRect();
    const int cols = std::max(1, geometry.cols);
    return {board.left() + ((piece % cols) * geometry.cell - tabPad()) * s,
            board.top() + ((piece / cols) * geometry.cell - tabPad()) * s};
}

int WorldPainter::spriteSide(const WorldScene &scene, double dpr) {
    return std::max(1, static_cast<int>(std::lround(scene.imageSide() * dpr)));
}

// The lengths are in pixels, because sprites are made at pixel size: a zoom of 2 at a dpr of 2
// gives a radius of 6.
ShadowSpec WorldPainter::tableShadow(double zoom, double dpr) {
    return {QColor(0, 0, 0, 89), 1.5 * zoom * dpr, QPointF(0, 1.5 * zoom * dpr)};
}

// Points both sprite sets at this scene's images and scale. It has to run before a set is asked
// for sprites to make. Placed pieces get no shadow, since they lie flat in the board.
void WorldPainter::setUpSprites(const WorldScene &scene, double dpr) {
    if (!scene.images) return;
    const int side = spriteSide(scene, dpr);
    setUpPair(m_placed, m_placedBefore, *scene.images, side, {}, dpr);
    setUpPair(m_table, m_tableBefore, *scene.images, side, tableShadow(scene.geometry.zoom, dpr), dpr);
}

// Drops the images of both scales along with the keys that describe them, so that a later scene
// cannot match a key whose image is gone.
void WorldPainter::clear() {
    for (PieceSprites *sprites : {m_placed.get(), m_placedBefore.get(), m_table.get(), m_tableBefore.get()}) sprites->clear();
    m_base = {};
    m_baseKey.clear();
    m_clearBases.clear();
    m_hint = {};
    m_hintKey.clear();
    m_backdrop = {};
}

// Lists the sprites the visible area needs as pairs of piece and quarter turns, first for the
// placed pieces, then for those on the table. A placed piece is upright, so its turn is 0. With
// the table off the second list stays empty.
std::pair<std::vector<std::pair<int, int>>, std::vector<std::pair<int, int>>> WorldPainter::wantedSprites(const WorldScene &scene,
                                                                                                      QRectF visible) {
    const double side = scene.imageSide();
    std::vector<std::pair<int, int>> placed;
    if (scene.placed) {
        for (const int piece : *scene.placed) {
            if (touches(scene.placedOrigin(piece), side, visible)) placed.emplace_back(piece, 0);
        }
    }
    std::vector<std::pair<int, int>> lying;
    if (scene.table && scene.geometry.tableOn) {
        for (const PuzzleTable::Group &group : scene.table->groups) {
            for (const int piece : group.pieces) {
                if (touches(scene.imageOrigin(piece, group.offset.x, group.offset.y), side, visible))
                    lying.emplace_back(piece, scene.quarterTurns(piece));
            }
        }
    }
    return {std::move(placed), std::move(lying)};
}

void WorldPainter::prepare(const WorldScene &scene, QRectF visible, double dpr) {
    if (!scene.images || scene.scale() <= 0) return;
    setUpSprites(scene, dpr);
    const auto [placed, lying] = wantedSprites(scene, visible);
    m_placed->prepare(placed);
    m_table->prepare(lying);
}

// Returns true when there is nothing to wait for, including a scene without images or scale. On
// false, the caller is told through ready and should ask again, as one set may be done before the
// other.
bool WorldPainter::prepareLater(const WorldScene &scene, QRectF visible, double dpr, QObject *context, const std::function<void()> &ready) {
    if (!scene.images || scene.scale() <= 0) return true;
    setUpSprites(scene, dpr);
    const auto [placed, lying] = wantedSprites(scene, visible);
    // Both sets are asked for; whichever comes last finds the other there when `ready` asks again.
    const bool placedReady = m_placed->prepareLater(placed, context, ready);
    const bool lyingReady = m_table->prepareLater(lying, context, ready);
    // The answers are joined only here: with && between the calls themselves, a first set still in
    // the making would keep the second from being asked for.
    return placedReady && lyingReady;
}

void WorldPainter::drawPanel(QPainter &painter, const QRectF &rect, bool felt, double zoom, double dpr) {
    // Drawn straight into the base, clipped to it: a deeply zoomed board costs what the area shows,
    // not its whole zoomed size.
    const ShadowSpec shadow = felt ? ShadowSpec{QColor(0, 0, 0, 77), 5 * zoom, QPointF(0, 3 * zoom)}
                                   : ShadowSpec{QColor(0, 0, 0, 89), 6 * zoom, QPointF(0, 4 * zoom)};
    // Radius and shadow grow with the zoom, so the panel keeps its look at each scale.
    const double radius = (felt ? 18 : 16) * zoom;
    // The felt's gradient runs straight down, which lets paintPanel fill it in bands. The board's
    // runs from corner to corner and is filled as a gradient.
    QLinearGradient fill = felt ? QLinearGradient(rect.topLeft(), rect.bottomLeft()) : QLinearGradient(rect.topLeft(), rect.bottomRight());
    if (felt) {
        fill.setColorAt(0, Palette::withOpacity(Palette::woodMid(), 0.85));
        fill.setColorAt(1, Palette::withOpacity(Palette::woodDark(), 0.85));
    } else {
        fill.setColorAt(0, Palette::woodLight());
        fill.setColorAt(1, Palette::woodDark());
    }
    paintPanel(painter, rect, radius, fill, shadow, dpr);
}

// The well is the board's full size in pixels, and shown is the wanted part of it, counted from
// the well's top left corner. The result has the size of shown.
QImage WorldPainter::makeGhost(const QImage &source, QSize well, QRect shown, bool onAllCores) {
    // The faint picture, scaled for the board's size with its opacity in it, only where the area
    // shows the board (a deeply zoomed board is many times the screen), in bands drawn side by
    // side on all cores (or one after the other, off the main thread).
    const QSize pixels = shown.size();
    QImage ghost(pixels, QImage::Format_ARGB32_Premultiplied);
    ghost.fill(Qt::transparent);
    // One band for each 64 rows, from 1 to 16: a height of 640 gives 10, one of 2000 is capped at
    // 16, and anything under 128 is drawn in one piece.
    const int bands = onAllCores ? std::max(1, std::min(16, pixels.height() / 64)) : 1;
    std::vector<int> rows(static_cast<std::size_t>(bands));
    std::iota(rows.begin(), rows.end(), 0);
    std::vector<QImage> parts(static_cast<std::size_t>(bands));
    const auto drawBand = [&parts, &source, bands, pixels, well, shown](int band) {
        // A band ends on the very row where the next begins, whatever the rounding. With 1000 rows
        // in 15 bands, the first runs from 0 to 66 and the second from 66 to 133.
        const int top = pixels.height() * band / bands;
        const int bottom = pixels.height() * (band + 1) / bands;
        QImage part(pixels.width(), bottom - top, QImage::Format_ARGB32_Premultiplied);
        part.fill(Qt::transparent);
        QPainter p(&part);
        p.setOpacity(0.16);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Each band scales the whole picture to the whole well and merely looks at a different
        // part of it, so the bands match where they meet.
        p.translate(-shown.x(), -shown.y() - top);
        p.drawImage(QRectF(QPointF(0, 0), QSizeF(well)), source);
        p.end();
        // Each band writes its own place in a vector sized beforehand, so the threads need no
        // lock.
        parts[static_cast<std::size_t>(band)] = std::move(part);
    };
    if (bands == 1) {
        drawBand(0);
        return std::move(parts.front());
    }
    // Waits for all bands, which keeps the locals captured by reference alive while they are in
    // use.
    QtConcurrent::blockingMap(rows, drawBand);
    for (int band = 0; band < bands; ++band) {
        const QImage &part = parts[static_cast<std::size_t>(band)];
        const int top = pixels.height() * band / bands;
        // Part and ghost share a width and a format, so a row has the same number of bytes in both
        // and can be copied whole.
        for (int y = 0; y < part.height(); ++y)
            std::memcpy(ghost.scanLine(top + y), part.constScanLine(y), static_cast<std::size_t>(part.bytesPerLine()));
    }
    return ghost;
}

// Draws on an image of the area whose top left corner is at origin. The panels are drawn in points
// through a scaled painter, then the well and the ghost in plain pixels, so that the well's edges
// are sharp and the ghost is not resampled again.
void WorldPainter::paintBase(QPainter &painter, const BaseView &view, QPointF origin, double dpr, const GhostSource &ghost) {
    const double zoom = view.geometry.zoom;
    const double pad = PlayGeometry::boardPad * zoom;
    const QRectF world = view.geometry.worldRect();
    const QRectF board = view.geometry.boardRect();
    painter.resetTransform();
    painter.scale(dpr, dpr);
    painter.translate(-origin);
    if (view.geometry.tableOn) drawPanel(painter, world.adjusted(-pad, -pad, pad, pad), true, zoom, dpr);
    drawPanel(painter, board.adjusted(-pad, -pad, pad, pad), false, zoom, dpr);
    painter.resetTransform();
    const QPoint wellTopLeft = wholePixel((board.topLeft() - origin) * dpr);
    const QPoint wellBottomRight = wholePixel((board.bottomRight() - origin) * dpr);
    // The size is worked out by subtraction because a QRect made from two corners counts the
    // second one as inside and would be a pixel too large each way.
    const QRect well(wellTopLeft, QSize(wellBottomRight.x() - wellTopLeft.x(), wellBottomRight.y() - wellTopLeft.y()));
    painter.fillRect(well, QColor(0, 0, 0, 77));
    const QRect shown = well.intersected(QRect(QPoint(0, 0), QSize(painter.device()->width(), painter.device()->height())));
    // The ghost is the costly step, so it is asked for only when some of the well lies within the
    // image.
    if (view.showGhost && !view.boardImage.isNull() && !shown.isEmpty())
        painter.drawImage(shown.topLeft(), ghost(well.size(), shown.translated(-well.topLeft())));
}

// Works from its arguments alone, which lets both the painting code and the background job use it.
QImage WorldPainter::drawClearBase(const BaseView &view, QPointF origin, double dpr, QSize pixels, const GhostSource &ghost) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintBase(painter, view, origin, dpr, ghost);
    painter.end();
    // Set after painting, since paintBase does its own scaling by dpr. Set earlier, the painter
    // would apply the ratio a second time.
    image.setDevicePixelRatio(dpr);
    return image;
}

// Holds what the base's look depends on. A value that newly affects paintBase has to be added here
// too, or an outdated base would be taken for the right one. Pieces and hint are absent because
// they are drawn over it.
std::vector<double> WorldPainter::baseKey(const WorldScene &scene, QPointF origin, double dpr, QSize pixels) {
    const PlayGeometry &g = scene.geometry;
    // The picture counts only while the ghost is shown; otherwise 0 stands in, so a change of
    // picture does not force a new base.
    const double ghost = scene.showGhost && scene.boardImage ? static_cast<double>(scene.boardImage->cacheKey()) : 0;
    return {g.zoom, g.pan.x(), g.pan.y(), g.area.x(), g.area.y(), g.area.width(), g.area.height(),
            g.tableOn ? 1.0 : 0.0, static_cast<double>(g.insetX), static_cast<double>(g.insetY),
            static_cast<double>(g.rows), static_cast<double>(g.cols), g.cell, ghost, dpr,
            origin.x(), origin.y(), static_cast<double>(pixels.width()), static_cast<double>(pixels.height())};
}

WorldPainter::BaseView WorldPainter::baseView(const WorldScene &scene) {
    // The image shares its pixel data with the scene's, so the view is cheap to copy into a job.
    return {scene.geometry, scene.showGhost && scene.boardImage != nullptr, scene.boardImage ? *scene.boardImage : QImage()};
}

// Returns true when the base is ready or there is no board to draw, and false while it is being
// made, after which ready is called.
bool WorldPainter::prepareBaseLater(const WorldScene &scene, QPointF origin, double dpr, QObject *context, const std::function<void()> &ready) {
    if (scene.geometry.boardScale() <= 0) return true;
    const QSize pixels = areaPixels(scene, dpr);
    std::vector<double> key = baseKey(scene, origin, dpr, pixels);
    if (m_clearBases.find(key)) return true;
    // This base is already on its way, so no second job is started. The ready passed with the
    // first request is the one that will be called.
    if (m_baseMaking == key) return false;
    // Just the latest request is remembered. If the view moves on before a job ends, its result no
    // longer matches and is dropped on arrival, without a call to ready.
    m_baseMaking = key;
    // Drawn on another thread from values alone.
    const BaseView view = baseView(scene);
    deliverResult(context, QtConcurrent::run(&idleDrawingPool(), [view, origin, dpr, pixels] {
        return drawClearBase(view, origin, dpr, pixels,
                             [&view](QSize well, QRect shown) { return makeGhost(view.boardImage, well, shown, false); });
    }), [this, key = std::move(key), ready](QImage base) {
        if (m_baseMaking != key) return;
        m_baseMaking.clear();
        // Drawn here meanwhile when it could wait no longer.
        if (!m_clearBases.find(key)) m_clearBases.put(key, std::move(base));
        if (ready) ready();
    });
    return false;
}

// Rounds up, so that a partly covered pixel at the right or bottom is included: 100.5 points at a
// dpr of 1.5 are 150.75 pixels, so 151.
QSize WorldPainter::areaPixels(const WorldScene &scene, double dpr) {
    return {static_cast<int>(std::ceil(scene.geometry.area.width() * dpr)), static_cast<int>(std::ceil(scene.geometry.area.height() * dpr))};
}

// The dirty rectangle is in pixels of the area. In quick mode only sprites already kept are used,
// and a piece without one is drawn from its image.
void WorldPainter::paintPlacedPieces(QPainter &painter, const WorldScene &scene, QPointF origin, double dpr, const QRectF &dirty,
                                     bool quick) {
    if (!scene.placed || !scene.images) return;
    // The set may still be at another scale in quick mode, so the side is worked out from the
    // scene instead of being taken from the set.
    const double side = quick ? spriteSide(scene, dpr) : m_placed->side();
    for (const int piece : *scene.placed) {
        if (scene.skipPlaced.contains(piece) || !hasImage(scene, piece)) continue;
        const QPointF at = (scene.placedOrigin(piece) - origin) * dpr;
        if (!touches(at, side, dirty)) continue;
        const Sprite *sprite = quick ? readySprite(*m_placed, *m_placedBefore, piece, 0, static_cast<int>(side)) : &m_placed->sprite(piece, 0);
        if (!sprite) {
            drawUnmade(painter, (*scene.images)[piece], at, side, 0, 0, dpr);
            continue;
        }
        // Rounded in pixels first and turned back into points after, because the painter works in
        // points. At a dpr of 2, a place of 101.4 becomes pixel 101, which is 50.5 points before
        // the sprite's offset is added.
        painter.drawImage(QPointF(wholePixel(at) + sprite->offset) / dpr, sprite->image);
    }
}

// Groups are drawn in the order of the list, so a later one lies over an earlier one. The group
// being hidden is left out entirely.
void WorldPainter::paintTablePieces(QPainter &painter, const WorldScene &scene, QPointF origin, double dpr, const QRectF &dirty,
                                    bool quick) {
    if (!scene.table || !scene.geometry.tableOn || !scene.images) return;
    const double side = quick ? spriteSide(scene, dpr) : m_table->side();
    const double glowRadius = 10 * scene.geometry.zoom * dpr;
    const PieceLags *motion = scene.lags && scene.lags->hasTableLags() ? scene.lags : nullptr;
    const PieceLags *turning = scene.lags && scene.lags->hasTurnLags() ? scene.lags : nullptr;
    for (const PuzzleTable::Group &group : scene.table->groups) {
        if (scene.hiddenGroup == group.id) continue;
        for (const int piece : group.pieces) {
            if (!hasImage(scene, piece)) continue;
            const QPointF lag = motion ? motion->tableLag(piece) : QPointF();
            // The lag is in cells like the group's offset, so adding it moves the piece from where
            // it belongs to where it is seen at this moment.
            const QPointF at = (scene.imageOrigin(piece, group.offset.x + lag.x(), group.offset.y + lag.y()) - origin) * dpr;
            if (!touches(at, side, dirty)) continue;
            const bool dimmed = scene.passesFilter && !scene.passesFilter(piece);
            // Opacity is set outright and put back to 1 on both ways out of this pass, so the
            // painter is expected to come in fully opaque.
            if (dimmed) painter.setOpacity(0.22);
            const double turnLag = turning ? turning->turnLag(piece) : 0;
            const int quarters = scene.quarterTurns(piece);
            const Sprite *ready = quick ? readySprite(*m_table, *m_tableBefore, piece, quarters, static_cast<int>(side)) : nullptr;
            if (quick && !ready) {
                drawUnmade(painter, (*scene.images)[piece], at, side, quarters, turnLag, dpr);
                if (dimmed) painter.setOpacity(1);
                continue;
            }
            // Declared outside the condition because the reference below may point at it until the
            // piece is drawn.
            Sprite glow;
            if (scene.hint == piece && !quick) {
                // One piece glows at a time: made for this frame.
                glow = makeSprite((*scene.images)[piece], m_table->side(), quarters, {Palette::gold(), glowRadius, QPointF(0, 0)});
                // The painting is in points, so the sprite made in pixels needs its ratio to come
                // out at the right size.
                glow.image.setDevicePixelRatio(dpr);
            }
            const Sprite &sprite = ready ? *ready : scene.hint == piece ? glow : m_table->sprite(piece, quarters);
            if (turnLag != 0) {
                // On its way round: its sprite at the new quarter, turned back by what is left.
                drawTurned(painter, sprite, at + QPointF(side, side) / 2, side, turnLag, dpr);
            } else {
                painter.drawImage(QPointF(wholePixel(at) + sprite.offset) / dpr, sprite.image);
            }
            if (dimmed) painter.setOpacity(1);
        }
    }
}

void WorldPainter::setBackdrop(const QImage &backdrop, QPoint offset) {
    // Stored before the comparison, as the area can move over a picture that stays the same.
    m_backdropOffset = offset;
    if (backdrop.cacheKey() == m_backdrop.cacheKey()) return;
    // The screen's own picture, shared, not a copy of the area's part of it.
    const bool plain = backdrop.format() == QImage::Format_ARGB32_Premultiplied || backdrop.format() == QImage::Format_RGB32;
    m_backdrop = plain ? backdrop : backdrop.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The area has to lie wholly inside the picture. At an offset of 100, 50, an area of 800 by 600
// needs a picture of at least 900 by 650; otherwise the base is used with clear surroundings.
bool WorldPainter::backdropCovers(QSize pixels) const {
    return !m_backdrop.isNull() && m_backdrop.rect().contains(QRect(m_backdropOffset, pixels));
}

void WorldPainter::paintBackdrop(QPainter &painter, const QRect &dirty, double dpr) const {
    if (m_backdrop.isNull()) return;
    painter.save();
    // Replaces the pixels instead of blending, so nothing drawn there earlier shows through.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRectF(dirty), m_backdrop,
                      QRectF(QPointF(dirty.topLeft()) * dpr + QPointF(m_backdropOffset), QSizeF(dirty.size()) * dpr));
    painter.restore();
}

// Finds or makes the base in two layers: the clear one, kept by key, and the live one, which has
// the backdrop under it and is kept singly. The result is a reference into these stores, so use it
// before asking for another base.
const QImage &WorldPainter::baseFor(const WorldScene &scene, QPointF origin, double dpr, QSize pixels, bool withBackdrop) {
    const bool backdrop = withBackdrop && backdropCovers(pixels);
    std::vector<double> key = baseKey(scene, origin, dpr, pixels);
    std::vector<double> liveKey;
    if (backdrop) {
        liveKey = key;
        // The live base depends on the picture and its offset as well. When just these change, the
        // clear base is still found and only the laying together is repeated.
        liveKey.insert(liveKey.end(), {static_cast<double>(m_backdrop.cacheKey()), static_cast<double>(m_backdropOffset.x()),
                                       static_cast<double>(m_backdropOffset.y())});
        if (liveKey == m_baseKey && !m_base.isNull()) return m_base;
    }
    // What lies under the pieces is drawn once, clear round it (what a zoom's snapshot shows); the
    // live frame's has the wood laid under that.
    QImage *clear = m_clearBases.find(key);
    if (!clear) {
        // The frame is waiting for this image, so the ghost is drawn on all cores. The scene's
        // picture can be followed without a check here: paintBase calls this only when the ghost
        // is shown, which baseView ties to there being a picture.
        const GhostSource ghost = [&scene](QSize well, QRect shown) { return makeGhost(*scene.boardImage, well, shown, true); };
        clear = &m_clearBases.put(key, drawClearBase(baseView(scene), origin, dpr, pixels, ghost));
    }
    if (!backdrop) return *clear;
    QImage image = m_backdrop.copy(QRect(m_backdropOffset, pixels));
    {
        // Pixel for pixel: both are the area's size in pixels.
        QImage plain = *clear;
        // Changed on a copy, so that the stored clear base keeps its own ratio.
        plain.setDevicePixelRatio(1);
        image.setDevicePixelRatio(1);
        QPainter painter(&image);
        painter.drawImage(QPoint(0, 0), plain);
    }
    image.setDevicePixelRatio(dpr);
    m_base = std::move(image);
    m_baseKey = std::move(liveKey);
    return m_base;
}

// The dirty rectangle is in points from the area's top left corner. Base and pieces are both
// limited to it, and the pieces come second so that they lie on the board.
void WorldPainter::paintUnder(QPainter &painter, const WorldScene &scene, QPointF origin, double dpr, const QRect &dirty) {
    if (scene.geometry.boardScale() <= 0) return;
    setUpSprites(scene, dpr);
    const QSize pixels = areaPixels(scene, dpr);
    const QImage &base = baseFor(scene, origin, dpr, pixels, true);
    const QRectF source(QPointF(dirty.topLeft()) * dpr, QSizeF(dirty.size()) * dpr);
    painter.save();
    // An opaque base replaces what was there: nothing under it needs drawing first.
    if (backdropCovers(pixels)) painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRectF(dirty), base, source);
    painter.restore();
    paintPlacedPieces(painter, scene, origin, dpr, source, false);
}

void WorldPainter::paintTable(QPainter &painter, const WorldScene &scene, QPointF origin, double dpr, const QRect &dirty) {
    if (scene.scale() <= 0) return;
    // Repeated here so that the table can be painted without paintUnder having run first. When the
    // sets already fit, this ends at a comparison.
    setUpSprites(scene, dpr);
    paintTablePieces(painter, scene, origin, dpr, QRectF(QPointF(dirty.topLeft()) * dpr, QSizeF(dirty.size()) * dpr), false);
}

// Leaves the sprite sets as they are, since setting them up for a passing scale would push out the
// ones being reused. A scene without a scale gives a clear image.
void WorldPainter::paintSnapshot(QImage &target, const WorldScene &scene, QPointF origin, double dpr) {
    target.fill(Qt::transparent);
    if (scene.geometry.boardScale() <= 0) return;
    // Quick: only shown while a zoom moves, so no sprite is made for it. The sprites kept for its
    // scale are used, and a piece without one is drawn from its image, scaled as it goes.
    const QImage &base = baseFor(scene, origin, dpr, target.size(), false);
    const QRectF all(QPointF(0, 0), QSizeF(target.size()));
    // Set before the painter is made, because here the drawing is in points. The base carries the
    // same ratio and is therefore copied pixel for pixel.
    target.setDevicePixelRatio(dpr);
    QPainter painter(&target);
    painter.drawImage(QPointF(0, 0), base);
    paintPlacedPieces(painter, scene, origin, dpr, all, true);
    paintTablePieces(painter, scene, origin, dpr, all, true);
}

// Looks in the present set if it has the wanted size, otherwise in the one before. Null means the
// piece has no sprite at hand, and the caller draws it from its image.
const Sprite *WorldPainter::readySprite(const PieceSprites &sprites, const PieceSprites &before, int piece, int quarterTurns, int side) {
    if (sprites.side() == side) return sprites.kept(piece, quarterTurns);
    return before.side() == side ? before.kept(piece, quarterTurns) : nullptr;
}

void WorldPainter::setUpPair(std::unique_ptr<PieceSprites> &sprites, std::unique_ptr<PieceSprites> &before, const QList<QImage> &images,
                             int side, const ShadowSpec &shadow, double dpr) {
    // The usual case from frame to frame: nothing about the sprites has changed.
    if (sprites->isFor(images, side, shadow, dpr)) return;
    // The sprites of the scale before stay at hand while they are few (the whole board's, not a deep
    // zoom's): a zoom back out finds them ready.
    std::swap(sprites, before);
    // After the swap the earlier set is the present one. Going from zoom 1 to 2 and back to 1 ends
    // here, with the first sprites still made.
    if (sprites->isFor(images, side, shadow, dpr)) return;
    // What was in use until now has become the set before, and is dropped if it takes more memory
    // than keptBefore allows. The older set is then free to be set up for the new scale.
    if (before->keptBytes() > keptBefore) before->clear();
    sprites->setUp(images, side, shadow, dpr);
}

// Takes the place and side in pixels and draws in points, without a shadow.
void WorldPainter::drawUnmade(QPainter &painter, const QImage &image, QPointF at, double side, int quarterTurns, double turnLag,
                              double dpr) {
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate((at + QPointF(side, side) / 2) / dpr);
    // Turns about the piece's middle, less the part of the turn still to come: 1 quarter with a
    // lag of 0.5 stands at 45 degrees.
    painter.rotate(90.0 * quarterTurns - 90.0 * turnLag);
    const double s = side / dpr;
    painter.drawImage(QRectF(-s / 2, -s / 2, s, s), image);
    painter.restore();
}

QRectF WorldPainter::hintOutlineBounds(const WorldScene &scene) {
    if (!scene.hint) return {};
    const double side = scene.imageSide();
    // Comes to 16. The widest glow stroke is 16 across and reaches 8 beyond the outline, so the
    // bounds hold it with room to spare. The widths do not grow with the zoom, and neither does
    // this.
    const double reach = 4 + 6 * 2;
    return QRectF(scene.placedOrigin(*scene.hint), QSizeF(side, side)).adjusted(-reach, -reach, reach, reach);
}

// Swings between 0.1 and 1, so the hint never vanishes fully. One beat takes about 1.26 seconds.
double WorldPainter::hintPulse(double seconds) { return 0.55 + 0.45 * std::sin(5 * seconds); }

namespace {

// The hint's outline and glow at the given strength.
void drawHintOutline(QPainter &painter, const WorldScene &scene, double opacity) {
    // Needs both a hint and a grid, which the two callers check before coming here.
    const int piece = *scene.hint;
    const int cols = std::max(1, scene.geometry.cols);
    const double s = scene.scale();
    QPainterPath outline = scene.grid->piecePath(piece / cols, piece % cols, scene.geometry.cell, scene.tabPad());
    QTransform place;
    const QPointF origin = scene.placedOrigin(piece);
    place.translate(origin.x(), origin.y());
    place.scale(s, s);
    // The path is scaled, not the painter: scaling the painter would make the strokes thicker or
    // thinner with the zoom.
    outline = place.map(outline);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The glow: wider strokes fading out round the line.
    for (int ring = 3; ring >= 1; --ring) {
        // The widths are 16, 12 and 8, widest first. The strokes overlap, so the glow gets
        // stronger towards the line without a blur.
        QPen glow(Palette::withOpacity(Palette::gold(), opacity * 0.18), 4 + 4.0 * ring);
        glow.setJoinStyle(Qt::RoundJoin);
        painter.strokePath(outline, glow);
    }
    QPen pen(Palette::withOpacity(Palette::gold(), opacity), 4);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setMiterLimit(10);
    painter.strokePath(outline, pen);
    painter.restore();
}

} // namespace

// Draws the outline anew at the present strength, straight onto the painter. paintHint shows the
// same pulse from a stored image.
void WorldPainter::paintHintOutline(QPainter &painter, const WorldScene &scene, double seconds) {
    if (!scene.hint || !scene.grid || scene.scale() <= 0) return;
    drawHintOutline(painter, scene, hintPulse(seconds));
}

void WorldPainter::paintHint(QPainter &painter, const WorldScene &scene, double dpr, double seconds) {
    if (!scene.hint || !scene.grid || scene.scale() <= 0) return;
    const QRectF bounds = hintOutlineBounds(scene);
    // On whole pixels, so that laying it down copies it as it was drawn.
    const QPointF corner(std::floor(bounds.x() * dpr) / dpr, std::floor(bounds.y() * dpr) / dpr);
    // The pulse is not part of the key: the image is drawn once at full strength and its opacity
    // changes with time, so a beat costs no new strokes.
    const std::vector<double> key{double(*scene.hint), scene.scale(), bounds.x(), bounds.y(), dpr};
    if (key != m_hintKey || m_hint.isNull()) {
        // Measured from the corner moved to a whole pixel, not from the bounds, so the right and
        // bottom edges still fit after the move.
        const QSize pixels(static_cast<int>(std::ceil((bounds.right() - corner.x()) * dpr)),
                           static_cast<int>(std::ceil((bounds.bottom() - corner.y()) * dpr)));
        m_hint = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_hint.setDevicePixelRatio(dpr);
        m_hint.fill(Qt::transparent);
        QPainter outline(&m_hint);
        outline.translate(-corner);
        drawHintOutline(outline, scene, 1);
        m_hintKey = key;
    }
    painter.save();
    // Multiplied with the opacity already set, so a fade by the caller carries over to the hint.
    painter.setOpacity(painter.opacity() * hintPulse(seconds));
    painter.drawImage(corner, m_hint);
    painter.restore();
}

} // namespace morrowick
