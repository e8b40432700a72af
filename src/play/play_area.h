#pragma once

#include "play/play_geometry.h"
#include "play/world_painter.h"
#include "play/zoom_badge.h"
#include "ui/animated_value.h"
#include "ui/frame_driver.h"

#include <QImage>
#include <QWidget>

#include <map>
#include <optional>

namespace morrowick {

class PuzzleView;

// The board world: the table felt (in table mode), the wooden board with its well, the faint guide
// picture, the placed pieces, the hint outline and the full picture, and the pieces lying on the
// table, all zoomed and panned together. It takes the pointer for the whole world: drags move a table
// group or pan a zoomed board, clicks turn lone table pieces, double clicks zoom, and the wheel, Ctrl
// with the wheel and a trackpad's pinch zoom and pan.
//
// The world is painted into two cached images the size of the area (what lies under the table's
// pieces, and those pieces) and redrawn only when what they show changes; a frame copies them. While
// the zoom is moving (an animation or a pinch), the last sharp images are shown scaled, and drawn
// sharp again once it rests.
class PlayArea : public QWidget {
    Q_OBJECT

public:
    explicit PlayArea(PuzzleView &view, QWidget *parent = nullptr);

    // The frame in the screen's coordinates changed (the screen calls this after each layout).
    void reportFrame();
    // The geometry as it is shown now (the zoom and pan may still be moving to the model's).
    [[nodiscard]] PlayGeometry shownGeometry() const;
    [[nodiscard]] ZoomBadge *zoomBadge() const { return m_badge; }
    // Whether it shows the world drawn once, scaled (while a zoom moves, and until what the new zoom
    // needs is drawn) rather than sharp.
    [[nodiscard]] bool showsScaledWorld() const { return m_snapshot.isValid(); }
    // How far the full picture (the preview, or the finished puzzle) has faded in.
    [[nodiscard]] double pictureShown() const { return m_picture.value(); }
    // How far the table switch's fade has come: 1 when the world shows only as it is now.
    [[nodiscard]] double switchShown() const { return m_switch.value(); }
    // How long a click waits to know that it is not the first of a double click.
    static int clickDelayMs();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // The world drawn once, clear round it, while the zoom moves: shown scaled until it rests.
    struct Snapshot {
        QImage image;
        PlayGeometry at;
        [[nodiscard]] bool isValid() const { return !image.isNull(); }
    };
    // What the world shows beyond the session: when any of it changes, the layers are redrawn.
    struct Shown {
        double zoom = 1;
        QPointF pan;
        QRectF area;
        std::optional<int> hiddenGroup;
        double dpr = 1;
        friend bool operator==(const Shown &, const Shown &) = default;
    };

    void modelChanged();
    void followZoomAndPan();
    void worldChanged();
    void piecesMoved();
    // The table is switched: the world as it was fades out over the new one.
    void tableSwitching();
    void paintSwitchFade(QPainter &painter);
    void placedChanged();
    void hintChanged();
    [[nodiscard]] WorldScene sceneAt(const PlayGeometry &geometry) const;
    [[nodiscard]] bool isZoomSettled() const;
    void takeSnapshot(const PlayGeometry &geometry);
    // The screen's wood behind this area, so that the area can paint itself whole.
    void followBackdrop();
    void paintLive(QPainter &painter, const WorldScene &scene);
    [[nodiscard]] QRect toLocal(const QRectF &screen) const;
    void cancelGesture();
    void startPinch(QPointF at);
    void endPinch();

    PuzzleView &m_view;
    WorldPainter m_painter;
    Snapshot m_snapshot;
    Shown m_shown;
    qint64 m_backdropKey = 0;
    QRect m_backdropRect;
    AnimatedValue m_zoom;
    AnimatedValue m_panX;
    AnimatedValue m_panY;
    AnimatedValue m_picture;
    FrameSubscription m_hintTicks;
    FrameSubscription m_placingTicks;
    std::set<int> m_placed;
    std::map<int, double> m_placing; // newly placed pieces and when they were let go
    bool m_piecesMoving = false;
    QImage m_switchFrom;
    QPointF m_switchFromOrigin;
    AnimatedValue m_switch;
    ZoomBadge *m_badge;

    // The pointer.
    std::optional<QPointF> m_press;
    bool m_dragging = false;
    bool m_cancelled = false;
    ClockTimer m_click;
    QPointF m_clickAt;
    ClockTimer m_wheelPinchEnd;
    double m_pinchMagnification = 1;
    QPointF m_pinchAt;
    bool m_pinching = false;
    std::optional<QSize> m_lastSize;
    ClockTimer m_sharpLater;
    bool m_sharpNow = false;
    // Running while a window is being dragged to new sizes: the world drawn once stands in, scaled,
    // until the size has stayed put.
    ClockTimer m_resizeSettle;
    // Where the world was last drawn sharp: what a resize's stand-in is drawn at, from the base and
    // sprites kept for it.
    std::optional<PlayGeometry> m_lastSharp;
};

} // namespace morrowick
