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
#include <memory>
#include <optional>
#include <set>
#include <vector>

class QPainter;

namespace morrowick {

// Two images kept by key, the one used longest ago giving way: a zoom in and back out finds what
// it drew for the whole board still there.
template <typename Key>
class TwoImages {
public:
    [[nodiscard]] QImage *find(const Key &key) {
        for (std::size_t i = 0; i < 2; ++i) {
            if (m_keys[i] == key && !m_images[i].isNull()) {
                m_last = i;
                return &m_images[i];
            }
        }
        return nullptr;
    }
    QImage &put(Key key, QImage image) {
        m_last = 1 - m_last;
        m_keys[m_last] = std::move(key);
        m_images[m_last] = std::move(image);
        return m_images[m_last];
    }
    void clear() {
        for (QImage &image : m_images) image = {};
        for (Key &key : m_keys) key = {};
    }

private:
    Key m_keys[2];
    QImage m_images[2];
    std::size_t m_last = 0;
};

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
    // `backdrop` may be larger than the area (the whole screen's picture): the area's part of it
    // starts at `offset` pixels.
    void setBackdrop(const QImage &backdrop, QPoint offset = {});
    [[nodiscard]] bool hasBackdrop() const { return !m_backdrop.isNull(); }
    // The backdrop alone, where a moving zoom shows the world scaled over it.
    void paintBackdrop(QPainter &painter, const QRect &dirty, double dpr) const;

    // What lies under the pieces for this scene, drawn on another thread: true when it is there;
    // otherwise `ready` runs on `context`'s thread once it is.
    bool prepareBaseLater(const WorldScene &scene, QPointF origin, double dpr, QObject *context, const std::function<void()> &ready);
    // Makes the sprites this scene needs that are missing, on all cores.
    void prepare(const WorldScene &scene, QRectF visible, double dpr);
    // The same without waiting: true when they are all there; otherwise they are made while the
    // caller goes on, and `ready` runs once they are (see PieceSprites::prepareLater).
    bool prepareLater(const WorldScene &scene, QRectF visible, double dpr, QObject *context, const std::function<void()> &ready);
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
    void setUpSprites(const WorldScene &scene, double dpr);
    // A quick drawing's sprite: the one kept for this side, or none.
    [[nodiscard]] static const Sprite *readySprite(const PieceSprites &sprites, const PieceSprites &before, int piece, int quarterTurns,
                                                   int side);
    static void setUpPair(std::unique_ptr<PieceSprites> &sprites, std::unique_ptr<PieceSprites> &before, const QList<QImage> &images,
                          int side, const ShadowSpec &shadow, double dpr);
    // A piece without a sprite at this scale, drawn from its image (at, side in pixels).
    static void drawUnmade(QPainter &painter, const QImage &image, QPointF at, double side, int quarterTurns, double turnLag, double dpr);
    // The (piece, quarter turns) of the placed pieces and the table's pieces that this scene shows.
    [[nodiscard]] static std::pair<std::vector<std::pair<int, int>>, std::vector<std::pair<int, int>>> wantedSprites(const WorldScene &scene,
                                                                                                               QRectF visible);
    // What the base is drawn from: values only, so that another thread can draw it.
    struct BaseView {
        PlayGeometry geometry;
        bool showGhost = false;
        QImage boardImage;
    };
    // The guide picture for a well of this size (pixels), the part of it that `shown` covers.
    using GhostSource = std::function<QImage(QSize well, QRect shown)>;
    [[nodiscard]] static BaseView baseView(const WorldScene &scene);
    static void paintBase(QPainter &painter, const BaseView &view, QPointF origin, double dpr, const GhostSource &ghost);
    [[nodiscard]] static QImage drawClearBase(const BaseView &view, QPointF origin, double dpr, QSize pixels, const GhostSource &ghost);
    [[nodiscard]] static QImage makeGhost(const QImage &source, QSize well, QRect shown, bool onAllCores);
    [[nodiscard]] static std::vector<double> baseKey(const WorldScene &scene, QPointF origin, double dpr, QSize pixels);
    [[nodiscard]] static QSize areaPixels(const WorldScene &scene, double dpr);
    // Quick: for a zoom's snapshot, which makes no sprite (one without a kept sprite is drawn from its image).
    void paintPlacedPieces(QPainter &painter, const WorldScene &scene, QPointF origin, double dpr, const QRectF &dirty, bool quick);
    void paintTablePieces(QPainter &painter, const WorldScene &scene, QPointF origin, double dpr, const QRectF &dirty, bool quick);
    // A wooden panel (the felt or the board's rim) with its shadow.
    static void drawPanel(QPainter &painter, const QRectF &rect, bool felt, double zoom, double dpr);
    [[nodiscard]] const QImage &baseFor(const WorldScene &scene, QPointF origin, double dpr, QSize pixels, bool withBackdrop);

    // Deeply zoomed, a sprite is large and few are in view: these bound what panning all over keeps.
    static constexpr qsizetype spriteMemory = qsizetype(64) * 1024 * 1024;
    // Those of the scale before are kept beside them up to a small size.
    static constexpr qsizetype keptBefore = qsizetype(24) * 1024 * 1024;
    std::unique_ptr<PieceSprites> m_placed = std::make_unique<PieceSprites>(spriteMemory);
    std::unique_ptr<PieceSprites> m_placedBefore = std::make_unique<PieceSprites>(spriteMemory);
    std::unique_ptr<PieceSprites> m_table = std::make_unique<PieceSprites>(spriteMemory);
    std::unique_ptr<PieceSprites> m_tableBefore = std::make_unique<PieceSprites>(spriteMemory);
    [[nodiscard]] bool backdropCovers(QSize pixels) const;

    QImage m_backdrop;
    QPoint m_backdropOffset;
    // What lies under the pieces, clear round it (for a zoom's snapshot), for the last two views,
    // and with the wood behind (for the live frame), made from it again in a moment.
    QImage m_base;
    std::vector<double> m_baseKey;
    TwoImages<std::vector<double>> m_clearBases;
    std::vector<double> m_baseMaking; // the key of the base being drawn on another thread
    QImage m_hint;
    std::vector<double> m_hintKey;
};

} // namespace morrowick
