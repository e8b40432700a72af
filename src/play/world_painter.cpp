#include "play/world_painter.h"

#include "presentation/palette.h"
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

QPoint wholePixel(QPointF point) { return {static_cast<int>(std::lround(point.x())), static_cast<int>(std::lround(point.y()))}; }

// The soft shadow of a large rounded rectangle, cut from the shadow of a small one: its corners as
// they are and its edges stretched (a blurred straight edge is the same all along), so a board
// filling the screen costs no more to shade than a button.
void paintLargeShadow(QPainter &painter, const QRectF &rect, double radius, const ShadowSpec &shadow, double dpr) {
    const double corner = std::ceil(radius * 1.6) + 1; // the continuous corner's reach along each edge
    if (rect.width() < 4 * corner || rect.height() < 4 * corner) {
        paintShadow(painter, rect, radius, shadow);
        return;
    }
    const QImage small = shadowImage(QSizeF(4 * corner, 4 * corner), radius, shadow, dpr);
    if (small.isNull()) return;
    const double reach = shadowReach(shadow.radius);
    const double edge = corner + reach; // the slice kept whole at each side, in points
    const QRectF whole = rect.adjusted(-reach, -reach, reach, reach).translated(shadow.offset);
    const QSizeF smallSize = small.deviceIndependentSize();
    const double xs[] = {0, edge, smallSize.width() - edge, smallSize.width()};
    const double ys[] = {0, edge, smallSize.height() - edge, smallSize.height()};
    // The edges are stretched only along their length, where the shadow does not change: no smoothing.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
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
        const double t = std::clamp((y - gradientSpan.top()) / std::max(1e-9, gradientSpan.height()), 0.0, 1.0);
        const auto lerp = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
        return QColor(lerp(from.red(), to.red()), lerp(from.green(), to.green()), lerp(from.blue(), to.blue()),
                      lerp(from.alpha(), to.alpha()));
    };
    const double step = 1 / dpr; // one pixel row
    double bandTop = rect.top();
    QColor bandColour = mix(bandTop + step / 2);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (double y = rect.top() + step; y < rect.bottom(); y += step) {
        const QColor colour = mix(y + step / 2);
        if (colour == bandColour) continue;
        painter.fillRect(QRectF(rect.left(), bandTop, rect.width(), y - bandTop), bandColour);
        bandTop = y;
        bandColour = colour;
    }
    painter.fillRect(QRectF(rect.left(), bandTop, rect.width(), rect.bottom() - bandTop), bandColour);
    painter.restore();
}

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
        const QRectF top(rect.left() + corner, rect.top(), rect.width() - 2 * corner, corner);
        const QRectF bottom(rect.left() + corner, rect.bottom() - corner, rect.width() - 2 * corner, corner);
        const QGradient *gradient = fill.gradient();
        const auto *linear = gradient && gradient->type() == QGradient::LinearGradient ? static_cast<const QLinearGradient *>(gradient) : nullptr;
        const bool vertical = linear && linear->start().x() == linear->finalStop().x() && linear->stops().size() == 2;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        if (vertical) {
            fillVerticalBlend(painter, middle, QRectF(linear->start(), linear->finalStop()).normalized().adjusted(0, 0, 1, 0),
                              linear->stops().front().second, linear->stops().back().second, dpr);
        } else {
            painter.fillRect(middle, fill);
        }
        for (const QRectF &part : {top, bottom}) painter.fillRect(part, fill);
        painter.restore();
        for (const QPointF &at : {rect.topLeft(), QPointF(rect.right() - corner, rect.top()),
                                  QPointF(rect.left(), rect.bottom() - corner), QPointF(rect.right() - corner, rect.bottom() - corner)}) {
            painter.save();
            painter.setClipRect(QRectF(at, QSizeF(corner, corner)));
            painter.fillPath(path, fill);
            painter.restore();
        }
    }
    painter.strokePath(path, QPen(Palette::woodDark(), 2));
}

bool hasImage(const WorldScene &scene, int piece) {
    return scene.images && piece >= 0 && piece < scene.images->size() && !(*scene.images)[piece].isNull();
}

// Whether a piece image at this origin (screen points) touches the visible rectangle.
bool touches(QPointF origin, double side, const QRectF &visible) {
    return QRectF(origin, QSizeF(side, side)).adjusted(-side, -side, side, side).intersects(visible);
}

} // namespace

int WorldScene::quarterTurns(int piece) const {
    if (!rotationOn || !turns || piece < 0 || piece >= static_cast<int>(turns->size())) return 0;
    return (*turns)[static_cast<std::size_t>(piece)] & 3;
}

int WorldScene::tabPad() const {
    return static_cast<int>(JigsawGrid::tabPad(geometry.cell));
}

double WorldScene::imageSide() const { return scale() * (geometry.cell + 2 * tabPad()); }

QPointF WorldScene::imageOrigin(int piece, double dx, double dy) const {
    const double s = scale();
    const QRectF world = geometry.worldRect();
    const QSizeF margin = geometry.tableMargin();
    const int cols = std::max(1, geometry.cols);
    return {world.left() + (margin.width() + geometry.cell * (dx + piece % cols) - tabPad()) * s,
            world.top() + (margin.height() + geometry.cell * (dy + piece / cols) - tabPad()) * s};
}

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

ShadowSpec WorldPainter::tableShadow(double zoom, double dpr) {
    return {QColor(0, 0, 0, 89), 1.5 * zoom * dpr, QPointF(0, 1.5 * zoom * dpr)};
}

void WorldPainter::setUpSprites(const WorldScene &scene, double dpr) {
    if (!scene.images) return;
    const int side = spriteSide(scene, dpr);
    m_placed.setUp(*scene.images, side, {}, dpr);
    m_table.setUp(*scene.images, side, tableShadow(scene.geometry.zoom, dpr), dpr);
}

void WorldPainter::clear() {
    m_placed.clear();
    m_table.clear();
    m_felt = {};
    m_board = {};
    m_ghost = {};
    m_base = {};
    m_baseKey.clear();
    m_hint = {};
    m_hintKey.clear();
    m_backdrop = {};
}

void WorldPainter::prepare(const WorldScene &scene, QRectF visible, double dpr) {
    if (!scene.images || scene.scale() <= 0) return;
    setUpSprites(scene, dpr);
    const double side = scene.imageSide();
    std::vector<std::pair<int, int>> placed;
    if (scene.placed) {
        for (const int piece : *scene.placed) {
            if (touches(scene.placedOrigin(piece), side, visible)) placed.emplace_back(piece, 0);
        }
    }
    m_placed.prepare(placed);
    std::vector<std::pair<int, int>> lying;
    if (scene.table && scene.geometry.tableOn) {
        for (const PuzzleTable::Group &group : scene.table->groups) {
            for (const int piece : group.pieces) {
                if (touches(scene.imageOrigin(piece, group.offset.x, group.offset.y), side, visible))
                    lying.emplace_back(piece, scene.quarterTurns(piece));
            }
        }
    }
    m_table.prepare(lying);
}

void WorldPainter::drawPanel(QPainter &painter, Panel &panel, const QRectF &rect, bool felt, double zoom, double dpr) {
    if (panel.image.isNull() || panel.size != rect.size() || panel.zoom != zoom || panel.dpr != dpr) {
        const ShadowSpec shadow = felt ? ShadowSpec{QColor(0, 0, 0, 77), 5 * zoom, QPointF(0, 3 * zoom)}
                                       : ShadowSpec{QColor(0, 0, 0, 89), 6 * zoom, QPointF(0, 4 * zoom)};
        const double radius = (felt ? 18 : 16) * zoom;
        const int reach = shadowReach(shadow.radius);
        const double margin = reach + std::abs(shadow.offset.y()) + 2;
        const QSize pixels(static_cast<int>(std::ceil((rect.width() + 2 * margin) * dpr)),
                           static_cast<int>(std::ceil((rect.height() + 2 * margin) * dpr)));
        panel.image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        panel.image.fill(Qt::transparent);
        {
            QPainter p(&panel.image);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(dpr, dpr);
            const QRectF body(QPointF(margin, margin), rect.size());
            QLinearGradient fill = felt ? QLinearGradient(body.topLeft(), body.bottomLeft())
                                        : QLinearGradient(body.topLeft(), body.bottomRight());
            if (felt) {
                fill.setColorAt(0, Palette::withOpacity(Palette::woodMid(), 0.85));
                fill.setColorAt(1, Palette::withOpacity(Palette::woodDark(), 0.85));
            } else {
                fill.setColorAt(0, Palette::woodLight());
                fill.setColorAt(1, Palette::woodDark());
            }
            paintPanel(p, body, radius, fill, shadow, dpr);
        }
        panel.size = rect.size();
        panel.zoom = zoom;
        panel.dpr = dpr;
        panel.offset = -wholePixel(QPointF(margin, margin) * dpr);
    }
    const QTransform saved = painter.transform();
    painter.resetTransform();
    painter.drawImage(wholePixel(saved.map(rect.topLeft())) + panel.offset, panel.image);
    painter.setTransform(saved);
}

const QImage &WorldPainter::ghostAt(const WorldScene &scene, QSize pixels) {
    const qint64 key = scene.boardImage->cacheKey() ^ (qint64(pixels.width()) << 40) ^ (qint64(pixels.height()) << 20);
    if (m_ghost.isNull() || key != m_ghostKey || m_ghost.size() != pixels) {
        // The faint picture, scaled once for the board's size with its opacity in it, in bands drawn
        // side by side on all cores.
        m_ghost = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_ghost.fill(Qt::transparent);
        const QImage &source = *scene.boardImage;
        const int bands = std::max(1, std::min(16, pixels.height() / 64));
        std::vector<int> rows(static_cast<std::size_t>(bands));
        std::iota(rows.begin(), rows.end(), 0);
        std::vector<QImage> parts(static_cast<std::size_t>(bands));
        QtConcurrent::blockingMap(rows, [&parts, &source, bands, pixels](int band) {
            const int top = pixels.height() * band / bands;
            const int bottom = pixels.height() * (band + 1) / bands;
            QImage part(pixels.width(), bottom - top, QImage::Format_ARGB32_Premultiplied);
            part.fill(Qt::transparent);
            QPainter p(&part);
            p.setOpacity(0.16);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.translate(0, -top);
            p.drawImage(QRectF(QPointF(0, 0), QSizeF(pixels)), source);
            p.end();
            parts[static_cast<std::size_t>(band)] = std::move(part);
        });
        for (int band = 0; band < bands; ++band) {
            const QImage &part = parts[static_cast<std::size_t>(band)];
            const int top = pixels.height() * band / bands;
            for (int y = 0; y < part.height(); ++y)
                std::memcpy(m_ghost.scanLine(top + y), part.constScanLine(y), static_cast<std::size_t>(part.bytesPerLine()));
        }
        m_ghostKey = key;
    }
    return m_ghost;
}

void WorldPainter::paintBase(QPainter &painter, const WorldScene &scene, QPointF origin, double dpr) {
    const double zoom = scene.geometry.zoom;
    const double pad = PlayGeometry::boardPad * zoom;
    const QRectF world = scene.geometry.worldRect();
    const QRectF board = scene.geometry.boardRect();
    painter.resetTransform();
    painter.scale(dpr, dpr);
    painter.translate(-origin);
    if (scene.geometry.tableOn) drawPanel(painter, m_felt, world.adjusted(-pad, -pad, pad, pad), true, zoom, dpr);
    drawPanel(painter, m_board, board.adjusted(-pad, -pad, pad, pad), false, zoom, dpr);
    painter.resetTransform();
    const QPoint wellTopLeft = wholePixel((board.topLeft() - origin) * dpr);
    const QPoint wellBottomRight = wholePixel((board.bottomRight() - origin) * dpr);
    const QRect well(wellTopLeft, QSize(wellBottomRight.x() - wellTopLeft.x(), wellBottomRight.y() - wellTopLeft.y()));
    painter.fillRect(well, QColor(0, 0, 0, 77));
    if (scene.showGhost && scene.boardImage && !scene.boardImage->isNull() && !well.isEmpty())
        painter.drawImage(well.topLeft(), ghostAt(scene, well.size()));
}

void WorldPainter::paintPlacedPieces(QPainter &painter, const WorldScene &scene, QPointF origin, double dpr, const QRectF &dirty) {
    if (!scene.placed || !scene.images) return;
    const double side = m_placed.side();
    for (const int piece : *scene.placed) {
        if (scene.skipPlaced.contains(piece) || !hasImage(scene, piece)) continue;
        const QPointF at = (scene.placedOrigin(piece) - origin) * dpr;
        if (!touches(at, side, dirty)) continue;
        const Sprite &sprite = m_placed.sprite(piece, 0);
        painter.drawImage(QPointF(wholePixel(at) + sprite.offset) / dpr, sprite.image);
    }
}

void WorldPainter::paintTablePieces(QPainter &painter, const WorldScene &scene, QPointF origin, double dpr, const QRectF &dirty) {
    if (!scene.table || !scene.geometry.tableOn || !scene.images) return;
    const double side = m_table.side();
    const double glowRadius = 10 * scene.geometry.zoom * dpr;
    const PieceLags *motion = scene.lags && scene.lags->hasTableLags() ? scene.lags : nullptr;
    const PieceLags *turning = scene.lags && scene.lags->hasTurnLags() ? scene.lags : nullptr;
    for (const PuzzleTable::Group &group : scene.table->groups) {
        if (scene.hiddenGroup == group.id) continue;
        for (const int piece : group.pieces) {
            if (!hasImage(scene, piece)) continue;
            const QPointF lag = motion ? motion->tableLag(piece) : QPointF();
            const QPointF at = (scene.imageOrigin(piece, group.offset.x + lag.x(), group.offset.y + lag.y()) - origin) * dpr;
            if (!touches(at, side, dirty)) continue;
            const bool dimmed = scene.passesFilter && !scene.passesFilter(piece);
            if (dimmed) painter.setOpacity(0.22);
            Sprite glow;
            if (scene.hint == piece) {
                // One piece glows at a time: made for this frame.
                glow = makeSprite((*scene.images)[piece], m_table.side(), scene.quarterTurns(piece),
                                  {Palette::gold(), glowRadius, QPointF(0, 0)});
                glow.image.setDevicePixelRatio(dpr);
            }
            const Sprite &sprite = scene.hint == piece ? glow : m_table.sprite(piece, scene.quarterTurns(piece));
            const double turnLag = turning ? turning->turnLag(piece) : 0;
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

void WorldPainter::setBackdrop(const QImage &backdrop) {
    if (backdrop.cacheKey() == m_backdrop.cacheKey()) return;
    m_backdrop = backdrop.format() == QImage::Format_ARGB32_Premultiplied
                     ? backdrop
                     : backdrop.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void WorldPainter::paintBackdrop(QPainter &painter, const QRect &dirty, double dpr) const {
    if (m_backdrop.isNull()) return;
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRectF(dirty), m_backdrop, QRectF(QPointF(dirty.topLeft()) * dpr, QSizeF(dirty.size()) * dpr));
    painter.restore();
}

const QImage &WorldPainter::baseFor(const WorldScene &scene, QPointF origin, double dpr, QSize pixels, bool withBackdrop) {
    const PlayGeometry &g = scene.geometry;
    const bool backdrop = withBackdrop && m_backdrop.size() == pixels;
    const double ghost = scene.showGhost && scene.boardImage ? static_cast<double>(scene.boardImage->cacheKey()) : 0;
    std::vector<double> key{g.zoom, g.pan.x(), g.pan.y(), g.area.x(), g.area.y(), g.area.width(), g.area.height(),
                            g.tableOn ? 1.0 : 0.0, static_cast<double>(g.insetX), static_cast<double>(g.insetY),
                            static_cast<double>(g.rows), static_cast<double>(g.cols), g.cell, ghost, dpr,
                            origin.x(), origin.y(), static_cast<double>(pixels.width()), static_cast<double>(pixels.height()),
                            backdrop ? static_cast<double>(m_backdrop.cacheKey()) : 0};
    if (key != m_baseKey || m_base.isNull()) {
        if (backdrop) {
            m_base = m_backdrop.copy();
        } else {
            m_base = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
            m_base.fill(Qt::transparent);
        }
        m_base.setDevicePixelRatio(1);
        QPainter painter(&m_base);
        painter.setRenderHint(QPainter::Antialiasing);
        paintBase(painter, scene, origin, dpr);
        painter.end();
        m_base.setDevicePixelRatio(dpr);
        m_baseKey = std::move(key);
    }
    return m_base;
}

void WorldPainter::paintUnder(QPainter &painter, const WorldScene &scene, QPointF origin, double dpr, const QRect &dirty) {
    if (scene.geometry.boardScale() <= 0) return;
    setUpSprites(scene, dpr);
    const QSize pixels(static_cast<int>(std::ceil(scene.geometry.area.width() * dpr)),
                       static_cast<int>(std::ceil(scene.geometry.area.height() * dpr)));
    const QImage &base = baseFor(scene, origin, dpr, pixels, true);
    const QRectF source(QPointF(dirty.topLeft()) * dpr, QSizeF(dirty.size()) * dpr);
    painter.save();
    // An opaque base replaces what was there: nothing under it needs drawing first.
    if (hasBackdrop() && m_backdrop.size() == pixels) painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRectF(dirty), base, source);
    painter.restore();
    paintPlacedPieces(painter, scene, origin, dpr, source);
}

void WorldPainter::paintTable(QPainter &painter, const WorldScene &scene, QPointF origin, double dpr, const QRect &dirty) {
    if (scene.scale() <= 0) return;
    setUpSprites(scene, dpr);
    paintTablePieces(painter, scene, origin, dpr, QRectF(QPointF(dirty.topLeft()) * dpr, QSizeF(dirty.size()) * dpr));
}

void WorldPainter::paintSnapshot(QImage &target, const WorldScene &scene, QPointF origin, double dpr) {
    target.fill(Qt::transparent);
    if (scene.geometry.boardScale() <= 0) return;
    setUpSprites(scene, dpr);
    const QImage &base = baseFor(scene, origin, dpr, target.size(), false);
    const QRectF all(QPointF(0, 0), QSizeF(target.size()));
    target.setDevicePixelRatio(dpr);
    QPainter painter(&target);
    painter.drawImage(QPointF(0, 0), base);
    paintPlacedPieces(painter, scene, origin, dpr, all);
    paintTablePieces(painter, scene, origin, dpr, all);
}

QRectF WorldPainter::hintOutlineBounds(const WorldScene &scene) {
    if (!scene.hint) return {};
    const double side = scene.imageSide();
    const double reach = 4 + 6 * 2;
    return QRectF(scene.placedOrigin(*scene.hint), QSizeF(side, side)).adjusted(-reach, -reach, reach, reach);
}

double WorldPainter::hintPulse(double seconds) { return 0.55 + 0.45 * std::sin(5 * seconds); }

namespace {

// The hint's outline and glow at the given strength.
void drawHintOutline(QPainter &painter, const WorldScene &scene, double opacity) {
    const int piece = *scene.hint;
    const int cols = std::max(1, scene.geometry.cols);
    const double s = scene.scale();
    QPainterPath outline = scene.grid->piecePath(piece / cols, piece % cols, scene.geometry.cell, scene.tabPad());
    QTransform place;
    const QPointF origin = scene.placedOrigin(piece);
    place.translate(origin.x(), origin.y());
    place.scale(s, s);
    outline = place.map(outline);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The glow: wider strokes fading out round the line.
    for (int ring = 3; ring >= 1; --ring) {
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

void WorldPainter::paintHintOutline(QPainter &painter, const WorldScene &scene, double seconds) {
    if (!scene.hint || !scene.grid || scene.scale() <= 0) return;
    drawHintOutline(painter, scene, hintPulse(seconds));
}

void WorldPainter::paintHint(QPainter &painter, const WorldScene &scene, double dpr, double seconds) {
    if (!scene.hint || !scene.grid || scene.scale() <= 0) return;
    const QRectF bounds = hintOutlineBounds(scene);
    // On whole pixels, so that laying it down copies it as it was drawn.
    const QPointF corner(std::floor(bounds.x() * dpr) / dpr, std::floor(bounds.y() * dpr) / dpr);
    const std::vector<double> key{double(*scene.hint), scene.scale(), bounds.x(), bounds.y(), dpr};
    if (key != m_hintKey || m_hint.isNull()) {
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
    painter.setOpacity(painter.opacity() * hintPulse(seconds));
    painter.drawImage(corner, m_hint);
    painter.restore();
}

} // namespace morrowick
