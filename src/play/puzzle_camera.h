#pragma once

#include "play/play_geometry.h"
#include "ui/motion.h"

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace morrowick {

class PuzzleSession;

// The puzzle screen's camera over the board world: the play area's frame, the zoom and the pan, with
// the gestures that change them (pinch, drag, double click, wheel) and the limits that keep the world
// in view. Areas are the play area's size; locations are in its own coordinates unless they say
// "screen". Each change names the motion the shown view follows it with; the play area takes it.
class PuzzleCamera : public QObject {
    Q_OBJECT

public:
    explicit PuzzleCamera(const PuzzleSession &session, QObject *parent = nullptr);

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

signals:
    void changed();

private:
    void show(double zoom, QPointF pan, Motion motion);

    const PuzzleSession &m_session;
    QRectF m_areaFrame;
    double m_zoom = 1;
    QPointF m_pan;
    std::optional<double> m_pinchStartZoom;
    std::optional<QPointF> m_dragStartPan;
    Motion m_motion;
};

} // namespace morrowick
