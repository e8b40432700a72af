#include "play/world_painter.h"

#include "presentation/palette.h"
#include "ui/rounded_rect.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace morrowick {

namespace {

QPoint wholePixel(QPointF point) { return {static_cast<int>(std::lround(point.x())), static_cast<int>(std::lround(point.y()))}; }

void paintPanel(QPainter &painter, const QRectF &rect, double radius, const QBrush &fill, const ShadowSpec &shadow) {
    paintShadow(painter, rect, radius, shadow);
    const QPainterPath path = roundedRectPath(rect, radius);
    painter.fillPath(path, fill);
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
    m_placed.setUp(*scene.images, side, {});
    m_table.setUp(*scene.images, side, tableShadow(scene.geometry.zoom, dpr));
}

void WorldPainter::clear() {
    m_placed.clear();
    m_table.clear();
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

void WorldPainter::paintUnderTable(QImage &target, const WorldScene &scene, QPointF origin, double dpr) {
    target.fill(Qt::transparent);
    const double fit = scene.geometry.boardScale();
    if (fit <= 0) return;
    const double zoom = scene.geometry.zoom;
    QPainter painter(&target);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(dpr, dpr);
    painter.translate(-origin);

    const double pad = PlayGeometry::boardPad * zoom;
    const QRectF world = scene.geometry.worldRect();
    const QRectF board = scene.geometry.boardRect();
    if (scene.geometry.tableOn) {
        QLinearGradient felt(world.topLeft(), world.bottomLeft());
        felt.setColorAt(0, Palette::withOpacity(Palette::woodMid(), 0.85));
        felt.setColorAt(1, Palette::withOpacity(Palette::woodDark(), 0.85));
        paintPanel(painter, world.adjusted(-pad, -pad, pad, pad), 18 * zoom, felt,
                   {QColor(0, 0, 0, 77), 5 * zoom, QPointF(0, 3 * zoom)});
    }
    const QRectF panel = board.adjusted(-pad, -pad, pad, pad);
    QLinearGradient wood(panel.topLeft(), panel.bottomRight());
    wood.setColorAt(0, Palette::woodLight());
    wood.setColorAt(1, Palette::woodDark());
    paintPanel(painter, panel, 16 * zoom, wood, {QColor(0, 0, 0, 89), 6 * zoom, QPointF(0, 4 * zoom)});

    painter.fillRect(board, QColor(0, 0, 0, 77));
    if (scene.showGhost && scene.boardImage && !scene.boardImage->isNull()) {
        painter.setOpacity(0.16);
        painter.drawImage(board, *scene.boardImage);
        painter.setOpacity(1);
    }
    if (!scene.placed || !scene.images) return;

    // The pieces, pixel for pixel.
    setUpSprites(scene, dpr);
    painter.resetTransform();
    const QRectF visible(QPointF(0, 0), QSizeF(target.size()));
    for (const int piece : *scene.placed) {
        if (scene.skipPlaced.contains(piece) || !hasImage(scene, piece)) continue;
        const QPointF at = (scene.placedOrigin(piece) - origin) * dpr;
        if (!touches(at, m_placed.side(), visible)) continue;
        const Sprite &sprite = m_placed.sprite(piece, 0);
        painter.drawImage(wholePixel(at) + sprite.offset, sprite.image);
    }
}

void WorldPainter::paintTable(QImage &target, const WorldScene &scene, QPointF origin, double dpr) {
    target.fill(Qt::transparent);
    if (!scene.table || !scene.geometry.tableOn || scene.scale() <= 0 || !scene.images) return;
    setUpSprites(scene, dpr);
    QPainter painter(&target);
    const QRectF visible(QPointF(0, 0), QSizeF(target.size()));
    const double glowRadius = 10 * scene.geometry.zoom * dpr;
    for (const PuzzleTable::Group &group : scene.table->groups) {
        if (scene.hiddenGroup == group.id) continue;
        for (const int piece : group.pieces) {
            if (!hasImage(scene, piece)) continue;
            const QPointF at = (scene.imageOrigin(piece, group.offset.x, group.offset.y) - origin) * dpr;
            if (!touches(at, m_table.side(), visible)) continue;
            const bool dimmed = scene.passesFilter && !scene.passesFilter(piece);
            if (dimmed) painter.setOpacity(0.22);
            if (scene.hint == piece) {
                // One piece glows at a time: made for this frame.
                const Sprite glow = makeSprite((*scene.images)[piece], m_table.side(), scene.quarterTurns(piece),
                                               {Palette::gold(), glowRadius, QPointF(0, 0)});
                painter.drawImage(wholePixel(at) + glow.offset, glow.image);
            } else {
                const Sprite &sprite = m_table.sprite(piece, scene.quarterTurns(piece));
                painter.drawImage(wholePixel(at) + sprite.offset, sprite.image);
            }
            if (dimmed) painter.setOpacity(1);
        }
    }
}

QRectF WorldPainter::hintOutlineBounds(const WorldScene &scene) {
    if (!scene.hint) return {};
    const double side = scene.imageSide();
    const double reach = 4 + 6 * 2;
    return QRectF(scene.placedOrigin(*scene.hint), QSizeF(side, side)).adjusted(-reach, -reach, reach, reach);
}

void WorldPainter::paintHintOutline(QPainter &painter, const WorldScene &scene, double seconds) {
    if (!scene.hint || !scene.grid || scene.scale() <= 0) return;
    const int piece = *scene.hint;
    const int cols = std::max(1, scene.geometry.cols);
    const double s = scene.scale();
    QPainterPath outline = scene.grid->piecePath(piece / cols, piece % cols, scene.geometry.cell, scene.tabPad());
    QTransform place;
    const QPointF origin = scene.placedOrigin(piece);
    place.translate(origin.x(), origin.y());
    place.scale(s, s);
    outline = place.map(outline);
    const double opacity = 0.55 + 0.45 * std::sin(5 * seconds);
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

} // namespace morrowick
