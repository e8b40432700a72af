#pragma once

#include "play/play_geometry.h"
#include "ui/frame_driver.h"
#include "ui/motion.h"

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace morrowick {

class PuzzleSession;

// The puzzle screen's camera over the board world: the play area's frame, the zoom and the pan, with
// the gestures that change them (pinch, drag, double click, wheel, a drag's pointer at the area's
// edges) and the limits that keep the world in view. Areas are the play area's size; locations are in
// its own coordinates unless they say "screen". Each change names the motion the shown view follows it
// with; the play area takes it.
class PuzzleCamera : public QObject {
    Q_OBJECT

public:
    // The edge auto-pan runs on frames's frames.
    PuzzleCamera(const PuzzleSession &session, FrameDriver &frames, QObject *parent = nullptr);

    static constexpr double edgeBand = 48;          // width of the edge auto-pan band
    static constexpr double edgeTopSpeed = 520;     // points a second on each axis
    static constexpr double edgeLongestStep = 0.05; // a stalled frame pans no more than this many seconds

    [[nodiscard]] double zoom() const { return m_zoom; }
    [[nodiscard]] QPointF pan() const { return m_pan; }
    [[nodiscard]] const QRectF &areaFrame() const { return m_areaFrame; }
    [[nodiscard]] bool isZoomed() const { return m_zoom > 1.001; }
    // A pinch is on its way (the zoom it began at is kept until it ends).
    [[nodiscard]] bool isPinching() const { return m_pinchStartZoom.has_value(); }
    // A drag pans the board (the pan it began at is kept until it ends).
    [[nodiscard]] bool isDragPanning() const { return m_dragStartPan.has_value(); }

    // The geometry at the present zoom and pan, and what follows from it.
    [[nodiscard]] PlayGeometry geometry() const;
    [[nodiscard]] double boardScale() const { return geometry().boardScale(); }

    [[nodiscard]] double maxZoom() const;
    [[nodiscard]] static double maxZoomFor(double cellOnScreen);
    [[nodiscard]] QPointF panLimits(double atZoom, QSizeF area) const;
    [[nodiscard]] QPointF clampedPan(QPointF proposed, double atZoom, QSizeF area) const;

    // The play area was laid out again: its frame in the screen, or just its size.
    void setAreaFrame(const QRectF &frame);
    void areaSizeChanged(QSizeF size);

    void pinchChanged(double magnification, QPointF start, QSizeF area);
    void pinchEnded();
    // A drag on a zoomed board moves it by the translation from where it stood when the drag began.
    void dragPan(QPointF translation, QSizeF area);
    void endDragPan();
    // Zooms in on location, or back out when zoomed.
    void toggleZoom(QPointF location, QSizeF area, Motion motion);
    // The wheel or a trackpad's scroll moves a zoomed board by this much.
    void panBy(QPointF delta, QSizeF area);
    // Pans towards target, within the limits; says how far the pan moved.
    QPointF panTowards(QPointF target);
    void resetZoom(Motion motion = Motion::instant());
    // Puts the zoom or the pan at a value (the other stays), as a restored or a test view does.
    void setZoom(double zoom);
    void setPan(QPointF pan);
    // Pans a zoomed board so that a point (in cells from the board's top-left corner) is well in view.
    void reveal(double column, double row);
    // Brings a point of the world (in world points at the fit scale) to the area's centre.
    void centerOn(QPointF point, Motion motion = Motion::instant());

    // How the shown zoom and pan follow the last change; taking it leaves the next one instant.
    [[nodiscard]] Motion takeViewMotion();

    // Edge auto-pan: a zoomed board moves under a drag's pointer near the area's edges (at points of
    // the screen), once the pointer has been inside, away from them, since the drag began.
    void trackEdgePan(QPointF pointer);
    void stopEdgePan();
    [[nodiscard]] bool isEdgePanning() const { return m_edgePan.isActive(); }
    [[nodiscard]] bool isEdgeArmed() const { return m_edgeArmed; }
    [[nodiscard]] const std::optional<QPointF> &edgePointer() const { return m_edgePointer; }
    // Pointer positions near the play area's edges: each axis in -1...1, positive where the board
    // must move right or down to show what lies beyond the left or top edge.
    [[nodiscard]] QPointF edgeVelocity(QPointF point) const;
    // One step of the edge auto-pan, `seconds` after the last.
    void edgePanStep(double seconds);

signals:
    void changed();
    // The edge auto-pan moved the board by this much under the pointer.
    void edgePanned(QPointF moved);

private:
    void show(double zoom, QPointF pan, Motion motion);

    const PuzzleSession &m_session;
    FrameDriver &m_frames;
    FrameSubscription m_edgePan;
    std::optional<QPointF> m_edgePointer;
    bool m_edgeArmed = false;
    double m_lastEdgeStep = 0;
    QRectF m_areaFrame;
    double m_zoom = 1;
    QPointF m_pan;
    std::optional<double> m_pinchStartZoom;
    std::optional<QPointF> m_dragStartPan;
    Motion m_motion;
};

} // namespace morrowick
