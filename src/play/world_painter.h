#pragma once

#include "engine/jigsaw_grid.h"
#include "engine/puzzle_table.h"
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

    [[nodiscard]] int quarterTurns(int piece) const;
    [[nodiscard]] double scale() const { return geometry.boardScale() * geometry.zoom; }
    [[nodiscard]] int tabPad() const;
    // A piece image's side on screen, in points.
    [[nodiscard]] double imageSide() const;
    // The top-left corner of piece's image in the screen at its home cell moved by (dx, dy) cells.
    [[nodiscard]] QPointF imageOrigin(int piece, double dx, double dy) const;
    [[nodiscard]] QPointF placedOrigin(int piece) const;
};

// Paints the board world into caches the size of the play area, in device pixels: the layers under the
// table (felt, board, well, guide picture, placed pieces) and the table's pieces. Pieces are drawn from
// sprites made for the present scale, at whole pixels, so a frame is a run of plain copies.
class WorldPainter {
public:
    // The pixels of a piece image at this scene's scale.
    [[nodiscard]] static int spriteSide(const WorldScene &scene, double dpr);
    [[nodiscard]] static ShadowSpec tableShadow(double zoom, double dpr);

    // Makes the sprites this scene needs that are missing, on all cores.
    void prepare(const WorldScene &scene, QRectF visible, double dpr);
    // `origin` is the play area's top-left corner in the screen; the images are its size times dpr.
    void paintUnderTable(QImage &target, const WorldScene &scene, QPointF origin, double dpr);
    void paintTable(QImage &target, const WorldScene &scene, QPointF origin, double dpr);

    // The pulsing hint outline at time `seconds` (its opacity swings with it).
    static void paintHintOutline(QPainter &painter, const WorldScene &scene, double seconds);
    [[nodiscard]] static QRectF hintOutlineBounds(const WorldScene &scene);

    void clear();

private:
    void setUpSprites(const WorldScene &scene, double dpr);

    PieceSprites m_placed;
    PieceSprites m_table;
};

} // namespace morrowick
