#pragma once

#include "engine/jigsaw_grid.h"
#include "engine/puzzle_table.h"
#include "play/piece_motion.h"
#include "play/piece_sprites.h"
#include "play/play_geometry.h"

#include <QImage>
#include <QList>
#include <QPainterPath>

#include <functional>
#include <optional>
#include <set>
#include <vector>

class QPainter;

namespace morrowick {

// What the board world shows at one moment, and where: everything the painter reads.
struct WorldScene {
    PlayGeometry geometry;
    const QList<QImage> *images = nullptr;
    const JigsawGrid *grid = nullptr;
    const std::set<int> *placed = nullptr;
    const PuzzleTable *table = nullptr;
    const std::vector<int> *turns = nullptr;
    bool rotationOn = false;
    std::optional<int> hint;
    bool showGhost = true;
    const QImage *boardImage = nullptr;
    std::optional<int> hiddenGroup;         // the carried group, shown above the screen instead
    std::function<bool(int)> passesFilter;  // pieces that fail it are dimmed on the table
    std::set<int> skipPlaced;               // placed pieces still drawn by their own animation
    const PieceLags *lags = nullptr;        // table pieces on their way, shown where they are now

    [[nodiscard]] int quarterTurns(int piece) const;
    [[nodiscard]] double scale() const { return geometry.boardScale() * geometry.zoom; }
    [[nodiscard]] int tabPad() const;
    // A piece image's side on screen, in points.
    [[nodiscard]] double imageSide() const;
    // The top-left corner of piece's image in the screen at its home cell moved by (dx, dy) cells.
    [[nodiscard]] QPointF imageOrigin(int piece, double dx, double dy) const;
    [[nodiscard]] QPointF placedOrigin(int piece) const;
};

// Paints the board world. What lies under every piece (the wood behind the area, the felt, the board
// and its well with the guide picture) is drawn once for a view and kept; the pieces are drawn from
// sprites made for the present scale, at whole pixels, so a frame is a copy and a run of small
// blends. A painter works in the play area's own points; only what touches `dirty` is drawn, so a
// carried piece moving over the board costs the few pieces under it.
class WorldPainter {
public:
    // The pixels of a piece image at this scene's scale.
    [[nodiscard]] static int spriteSide(const WorldScene &scene, double dpr);
    [[nodiscard]] static ShadowSpec tableShadow(double zoom, double dpr);

    // What shows behind the world (the screen's wood, in pixels, the area's size); none leaves it clear.
    void setBackdrop(const QImage &backdrop);
    [[nodiscard]] bool hasBackdrop() const { return !m_backdrop.isNull(); }
    // The backdrop alone, where a moving zoom shows the world scaled over it.
    void paintBackdrop(QPainter &painter, const QRect &dirty, double dpr) const;

    // Makes the sprites this scene needs that are missing, on all cores.
    void prepare(const WorldScene &scene, QRectF visible, double dpr);
    // `origin` is the play area's top-left corner in the screen. Under the table's pieces: the base
    // and the placed pieces.
    void paintUnder(QPainter &painter, const WorldScene &scene, QPointF origin, double dpr, const QRect &dirty);
    // The table's pieces.
    void paintTable(QPainter &painter, const WorldScene &scene, QPointF origin, double dpr, const QRect &dirty);
    // The whole world onto a clear image of the area's size in pixels (no backdrop): what a moving
    // zoom shows scaled until it rests.
    void paintSnapshot(QImage &target, const WorldScene &scene, QPointF origin, double dpr);

    // The pulsing hint outline at time `seconds` (its opacity swings with it), drawn afresh.
    static void paintHintOutline(QPainter &painter, const WorldScene &scene, double seconds);
    // The same from the outline drawn once for the hint's piece, place, scale and pixel ratio: a
    // frame of the pulse only lays it down at the pulse's opacity.
    void paintHint(QPainter &painter, const WorldScene &scene, double dpr, double seconds);
    [[nodiscard]] static QRectF hintOutlineBounds(const WorldScene &scene);
    // The outline's opacity at time `seconds`.
    [[nodiscard]] static double hintPulse(double seconds);

    void clear();

private:
    // A wooden panel (the felt or the board's rim) with its shadow, drawn once for its size.
    struct Panel {
        QImage image;
        QSizeF size;
        double zoom = 0;
        double dpr = 0;
        QPoint offset; // of the image from the panel's top-left pixel
    };
    void setUpSprites(const WorldScene &scene, double dpr);
    void paintBase(QPainter &painter, const WorldScene &scene, QPointF origin, double dpr);
    void paintPlacedPieces(QPainter &painter, const WorldScene &scene, QPointF origin, double dpr, const QRectF &dirty);
    void paintTablePieces(QPainter &painter, const WorldScene &scene, QPointF origin, double dpr, const QRectF &dirty);
    static void drawPanel(QPainter &painter, Panel &panel, const QRectF &rect, bool felt, double zoom, double dpr);
    const QImage &ghostAt(const WorldScene &scene, QSize pixels);
    [[nodiscard]] const QImage &baseFor(const WorldScene &scene, QPointF origin, double dpr, QSize pixels, bool withBackdrop);

    // Deeply zoomed, a sprite is large and few are in view: these bound what panning all over keeps.
    static constexpr qsizetype spriteMemory = qsizetype(64) * 1024 * 1024;
    PieceSprites m_placed{spriteMemory};
    PieceSprites m_table{spriteMemory};
    Panel m_felt;
    Panel m_board;
    QImage m_ghost;
    qint64 m_ghostKey = 0;
    QImage m_backdrop;
    QImage m_base;
    std::vector<double> m_baseKey;
    QImage m_hint;
    std::vector<double> m_hintKey;
};

} // namespace morrowick
