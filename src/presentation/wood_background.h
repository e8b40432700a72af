#pragma once

#include "presentation/table_look.h"
#include "ui/frame_driver.h"

#include <QCache>
#include <QFuture>
#include <QImage>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class QPainter;

namespace morrowick {

class UserDefaults;

// What drawing a table surface needs of a painter; the game paints with QPainter, tests record.
class SurfaceCanvas {
public:
    virtual ~SurfaceCanvas() = default;
    // A vertical gradient over (0, 0)...size, `top` at y = 0 and `bottom` at y = height.
    virtual void fillGradient(QSizeF size, const QColor &top, const QColor &bottom) = 0;
    // Butt caps, mitred joins.
    virtual void strokePath(const QPainterPath &path, const QColor &color, double opacity, double lineWidth) = 0;
    virtual void fillEllipse(const QRectF &rect, const QColor &color, double opacity) = 0;
};

class PainterSurfaceCanvas final : public SurfaceCanvas {
public:
    explicit PainterSurfaceCanvas(QPainter &painter) : m_painter(painter) {}
    void fillGradient(QSizeF size, const QColor &top, const QColor &bottom) override;
    void strokePath(const QPainterPath &path, const QColor &color, double opacity, double lineWidth) override;
    void fillEllipse(const QRectF &rect, const QColor &color, double opacity) override;

private:
    QPainter &m_painter;
};

// The table surface of a look over a canvas of this size: the look's gradient, then its texture drawn
// from a generator seeded afresh with 42, so the same size and look always give the same picture.
void drawSurface(SurfaceCanvas &canvas, QSizeF size, TableLook look);

// What the surface adds over that so that each look reads as its material: boards with their seams,
// joints and knots for oak and maple, flecks for sage and sky, slubs for linen; from a generator of
// its own, also the same for the same size and look.
void drawMaterial(SurfaceCanvas &canvas, QSizeF size, TableLook look);

// The surface (drawSurface, then drawMaterial, over black) on a premultiplied image of the size
// times the ratio, drawn in horizontal bands side by side, one for each core up to eight. The pixels
// are those of drawing it whole, but for the painter's rounding of the gradient and the knots a
// level or two apart. With bands given, in that many.
void drawSurfaceInBands(QImage &image, QSizeF size, TableLook look, double devicePixelRatio);
void drawSurfaceInBands(QImage &image, QSizeF size, TableLook look, double devicePixelRatio, int bands);

// The surfaces drawn so far, as pixmaps, a few window sizes' worth. The game's composition root makes
// the one the windows share, so its pixmaps go before the application does.
class SurfacePixmaps {
public:
    SurfacePixmaps();
    ~SurfacePixmaps();
    SurfacePixmaps(const SurfacePixmaps &) = delete;
    SurfacePixmaps &operator=(const SurfacePixmaps &) = delete;

    // The surface (drawSurface, then drawMaterial) as a pixmap, made once per (size, look, device
    // pixel ratio) and then served from the cache: the texture is deterministic, so the cached
    // picture is the one a fresh drawing would give.
    [[nodiscard]] QPixmap surface(QSize size, TableLook look, double devicePixelRatio);
    // The surface if it is made already; null otherwise.
    [[nodiscard]] QPixmap ready(QSize size, TableLook look, double devicePixelRatio);
    // The surface made last for this look and ratio, whatever its size; null when there is none.
    [[nodiscard]] QPixmap latest(TableLook look, double devicePixelRatio) const;
    // Makes the surface on the idle drawing threads, unless it is made or being made, and calls
    // `made` on the receiver's thread once it is ready (not once the receiver is gone). One is made
    // at a time: a request still waiting gives way to the next, which calls both.
    void prepare(QSize size, TableLook look, double devicePixelRatio, QObject *receiver, std::function<void()> made);

    // The game's, installed by its composition root; outside the game one is made on first use.
    [[nodiscard]] static SurfacePixmaps &shared();

private:
    struct Request {
        QString key;
        QSize size;
        TableLook look = TableLook::oak;
        double dpr = 1;
        std::vector<std::pair<QPointer<QObject>, std::function<void()>>> made;
        quint64 id = 0;
        QFuture<QImage> image;
    };
    // Takes what the thread made for the request being made, and begins the next.
    void finishMaking();
    void keep(const QString &key, TableLook look, double dpr, const QPixmap &pixmap);
    void start(Request request);

    QCache<QString, QPixmap> m_cache;
    std::map<std::pair<TableLook, double>, QPixmap> m_latest;
    // The surface being made off the main thread and the one asked for next; the context goes with
    // this object, so that a drawing that ends after it is dropped.
    std::optional<Request> m_making;
    std::optional<Request> m_next;
    quint64 m_lastId = 0;
    QObject m_context;
};

// The shared surfaces' pixmap of that size, look and ratio.
[[nodiscard]] inline QPixmap surfacePixmap(QSize size, TableLook look, double devicePixelRatio) {
    return SurfacePixmaps::shared().surface(size, look, devicePixelRatio);
}

// The pixels of the surface that cover target (in the coordinates of a surface of this size),
// whatever size the surface was made for.
[[nodiscard]] QRect surfaceSource(const QRect &target, QSize size, const QPixmap &surface);

// The table behind a screen's content. It shows the stored look ("look.table", oak when absent or
// unknown) and follows every change of it, whoever makes it. Children may be laid out on it.
class WoodBackground : public QWidget {
    Q_OBJECT

public:
    explicit WoodBackground(QWidget *parent = nullptr);
    // For tests: follow this store instead of the game's.
    WoodBackground(UserDefaults &defaults, QWidget *parent);

    [[nodiscard]] QString lookRaw() const { return m_lookRaw; }
    [[nodiscard]] TableLook look() const { return tableLookOrOak(m_lookRaw); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // The size of surface this background shows: its own, unless it lays a surface of another size
    // again and again.
    [[nodiscard]] virtual QSize surfaceSize() const { return size(); }
    // The surface of this size to draw now: its own once it is made. Once this background has shown
    // one, a size whose surface is not made yet shows the one made last, stretched to it, until the
    // size has stayed put a moment (FrameDriver::resizeSettleMs); then its own is made off the main
    // thread and the background is drawn again with it. A window dragged to a new size keeps its
    // frames, and its surface is made once for the size it is left at rather than for every size on
    // the way. Draw it through surfaceSource.
    [[nodiscard]] QPixmap surfaceToShow(QSize size);

private:
    void readLook();

    UserDefaults &m_defaults;
    QString m_lookRaw;
    // Whether the background showed a surface yet.
    bool m_painted = false;
    // The size shown with a stand-in, and the wait for it to stay put.
    QSize m_standingInFor;
    ClockTimer m_settling{FrameDriver::shared(), this};
};

} // namespace morrowick
