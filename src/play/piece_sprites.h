#pragma once

#include "ui/soft_shadow.h"

#include <QCache>
#include <QImage>
#include <QList>
#include <QPoint>

#include <functional>
#include <utility>
#include <vector>

class QObject;
class QPainter;

namespace morrowick {

// A piece image made ready to draw: scaled to the pixels it covers on screen, turned, with its shadow
// blurred into it. Drawn at the piece image's top-left pixel plus `offset`, it needs no transform.
struct Sprite {
    QImage image;
    QPoint offset;
    [[nodiscard]] bool isNull() const { return image.isNull(); }
};

// An image with a shadow blurred from its own shape laid under it (the shadow in pixels).
[[nodiscard]] Sprite withShadow(const QImage &body, const ShadowSpec &shadow);

// Scales a piece image to `side` pixels and turns it by quarter turns; a shadow (in pixels) is blurred
// from its shape and laid under it.
[[nodiscard]] Sprite makeSprite(const QImage &image, int side, int quarterTurns, const ShadowSpec &shadow);

// Draws a sprite whose piece image is `side` pixels square, centred on `centre` (pixels, in a painter
// that works in points at `dpr`), turned back by `quartersBehind` quarter turns: a piece on its way
// round to the face its sprite shows.
void drawTurned(QPainter &painter, const Sprite &sprite, QPointF centre, double side, double quartersBehind, double dpr);

// The sprites of one puzzle at one size, made when first asked for and kept up to a memory limit (so
// a deeply zoomed board that is panned all over does not keep every piece at its largest).
class PieceSprites {
public:
    explicit PieceSprites(qsizetype limitBytes = qsizetype(160) * 1024 * 1024);

    // The pieces, the pixel side, the shadow and the pixel ratio the sprites are for (the images carry
    // the ratio, so a painter in points draws them pixel for pixel); changing any drops them all.
    void setUp(const QList<QImage> &images, int side, const ShadowSpec &shadow, double dpr = 1);
    // Whether they are set up for these already.
    [[nodiscard]] bool isFor(const QList<QImage> &images, int side, const ShadowSpec &shadow, double dpr) const;
    [[nodiscard]] int side() const { return m_side; }

    // Makes the sprites of these (piece, quarter turns) that are missing, spread over the cores.
    void prepare(const std::vector<std::pair<int, int>> &wanted);
    // The same off the main thread: true when none is missing; otherwise they are made on the cores
    // while the caller goes on, and `ready` runs on `context`'s thread once they are kept (not when
    // the sprites were set up afresh meanwhile, nor once `context` is gone).
    bool prepareLater(const std::vector<std::pair<int, int>> &wanted, QObject *context, std::function<void()> ready);
    // The sprite when it is kept, without making it.
    [[nodiscard]] const Sprite *kept(int piece, int quarterTurns) const { return m_cache.object(keyOf(piece, quarterTurns)); }
    // The sprite, made now when it is missing; a null sprite for a piece without an image.
    const Sprite &sprite(int piece, int quarterTurns);
    void clear();
    // What the kept sprites take, in bytes (never above the limit).
    [[nodiscard]] qsizetype keptBytes() const { return m_cache.totalCost() * 1024; }

private:
    [[nodiscard]] static int keyOf(int piece, int quarterTurns) { return piece * 4 + (quarterTurns & 3); }
    void insert(int key, Sprite sprite);
    [[nodiscard]] Sprite make(const QImage &image, int quarterTurns) const;
    [[nodiscard]] static Sprite makeAt(const QImage &image, int side, int quarterTurns, const ShadowSpec &shadow, double dpr);

    struct Job {
        int key = 0;
        QImage image;
        int quarter = 0;
        Sprite made;
    };
    [[nodiscard]] std::vector<Job> missing(const std::vector<std::pair<int, int>> &wanted) const;

    QList<QImage> m_images;
    quint64 m_setUps = 0; // how many times the sprites were set up afresh
    bool m_making = false;
    int m_side = 0;
    ShadowSpec m_shadow;
    double m_dpr = 1;
    QCache<int, Sprite> m_cache;
    Sprite m_none;
    Sprite m_oneOff; // a sprite too large to keep, made for its one use
};

} // namespace morrowick
