/*
 * Keeps the zoom, the pan and the area's frame, and turns pinches, drags, scroll steps and zoom
 * toggles into changes of them. A gesture works out a pan, brings it within the limits and hands
 * it with the zoom to show(), which stores both along with the motion to use and then emits
 * changed(). The limits take the fit scale from the stored frame, so a new frame must be set
 * before its size is applied. Pinches and drags hold on to their starting value until their end
 * call. The edge pan instead runs on frame ticks, from the pointer last reported.
 */
#include "play/puzzle_camera.h"

#include "engine/puzzle_session.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace morrowick {

namespace {

QPointF centreOf(QSizeF area) { return {area.width() / 2, area.height() / 2}; }

// The pan that keeps the world point under `location` in place while the zoom goes from `from` to
// `to` (before the limits).
QPointF panKeeping(QPointF location, QSizeF area, QPointF pan, double from, double to) {
    const QPointF a = location - centreOf(area);
    // From the world's centre to the point held, which grows by k with the zoom. Held 100 right of
    // the centre with no pan, going from 1 to 2 gives a pan of 100 - 2 * 100 = -100.
    const QPointF b = a - pan;
    const double k = to / std::max(0.001, from);
    return a - k * b;
}

// std::clamp needs -limit <= limit; panLimits() never returns a negative limit.
double clampAxis(double value, double limit) { return std::clamp(value, -limit, limit); }

} // namespace

PuzzleCamera::PuzzleCamera(const PuzzleSession &session, FrameDriver &frames, QObject *parent)
    : QObject(parent), m_session(session), m_frames(frames), m_edgePan(&frames) {}

PlayGeometry PuzzleCamera::geometry() const {
    PlayGeometry g;
    g.rows = m_session.grid().rows;
    g.cols = m_session.grid().cols;
    g.cell = m_session.cell();
    g.tableOn = m_session.tableOn();
    g.insetX = m_session.table().inset.x;
    g.insetY = m_session.table().inset.y;
    g.area = m_areaFrame;
    g.zoom = m_zoom;
    g.pan = m_pan;
    return g;
}

double PuzzleCamera::maxZoomFor(double cellOnScreen) {
    // Enough zoom to bring a cell to 72 points, in whole steps from 2 to 8: a cell of 20 gives
    // 3.6, so 4; one of 5 gives 15, so 8.
    return std::min(8.0, std::max(2.0, std::ceil(72.0 / std::max(1.0, cellOnScreen))));
}

double PuzzleCamera::maxZoom() const { return maxZoomFor(boardScale() * m_session.cell()); }

QPointF PuzzleCamera::panLimits(double atZoom, QSizeF area) const {
    const PlayGeometry g = geometry();
    const double fit = g.boardScale();
    const QSizeF world = g.worldSize();
    // Half of what overhangs the area: a world 1600 wide in an area of 1000 may move 300 either
    // way. One that fits gets 0, which keeps it centred.
    return {std::max(0.0, (fit * world.width() * atZoom - area.width()) / 2),
            std::max(0.0, (fit * world.height() * atZoom - area.height()) / 2)};
}

QPointF PuzzleCamera::clampedPan(QPointF proposed, double atZoom, QSizeF area) const {
    const QPointF limits = panLimits(atZoom, area);
    return {clampAxis(proposed.x(), limits.x()), clampAxis(proposed.y(), limits.y())};
}

void PuzzleCamera::show(double zoom, QPointF pan, Motion motion) {
    m_zoom = zoom;
    m_pan = pan;
    m_motion = motion;
    // Emitted last, so that a slot reads the new zoom, pan and motion together.
    emit changed();
}

// Handing the motion out resets it to instant, so an animation asked for once is not reused by a
// later change.
Motion PuzzleCamera::takeViewMotion() { return std::exchange(m_motion, Motion::instant()); }

void PuzzleCamera::setAreaFrame(const QRectF &frame) {
    m_areaFrame = frame;
    emit changed();
}

void PuzzleCamera::areaSizeChanged(QSizeF size) {
    const QPointF clamped = clampedPan(m_pan, m_zoom, size);
    if (clamped == m_pan) return;
    show(m_zoom, clamped, Motion::instant());
}

void PuzzleCamera::pinchChanged(double magnification, QPointF start, QSizeF area) {
    // The magnification counts from the pinch's start, so it multiplies the zoom held then: from
    // 1.5, a magnification of 2 asks for 3, however many calls led there.
    const double startZoom = m_pinchStartZoom.value_or(m_zoom);
    m_pinchStartZoom = startZoom;
    const double target = std::min(std::max(1.0, magnification * startZoom), maxZoom());
    const QPointF proposed = panKeeping(start, area, m_pan, m_zoom, target);
    show(target, clampedPan(proposed, target, area), Motion::instant());
}

void PuzzleCamera::pinchEnded() {
    m_pinchStartZoom.reset();
    // A pinch that ends barely zoomed in eases back to the whole world.
    if (m_zoom < 1.08) resetZoom(Motion::easeOut(0.2));
}

void PuzzleCamera::dragPan(QPointF translation, QSizeF area) {
    if (m_zoom <= 1) return;
    // The translation is the drag's total, so it is added to the pan the drag began with; adding
    // it to the current pan would count earlier moves again.
    const QPointF startPan = m_dragStartPan.value_or(m_pan);
    m_dragStartPan = startPan;
    show(m_zoom, clampedPan(startPan + translation, m_zoom, area), Motion::instant());
}

void PuzzleCamera::endDragPan() { m_dragStartPan.reset(); }

void PuzzleCamera::toggleZoom(QPointF location, QSizeF area, Motion motion) {
    if (isZoomed()) {
        show(1, {}, motion);
        return;
    }
    const double target = std::min(2.5, maxZoom());
    show(target, clampedPan(panKeeping(location, area, m_pan, m_zoom, target), target, area), motion);
}

void PuzzleCamera::panBy(QPointF delta, QSizeF area) {
    if (m_zoom <= 1) return;
    const QPointF moved = clampedPan(m_pan + delta, m_zoom, area);
    // At a limit nothing is emitted, and a motion still waiting to be taken is not overwritten.
    if (moved == m_pan) return;
    show(m_zoom, moved, Motion::instant());
}

// Returns the pan really made after the limits, null when already against them.
QPointF PuzzleCamera::panTowards(QPointF target) {
    const QPointF moved = clampedPan(target, m_zoom, m_areaFrame.size());
    const QPointF diff = moved - m_pan;
    if (!diff.isNull()) show(m_zoom, moved, Motion::instant());
    return diff;
}

void PuzzleCamera::resetZoom(Motion motion) { show(1, {}, motion); }

// This and setPan() store the value as given, without applying the limits.
void PuzzleCamera::setZoom(double zoom) { show(zoom, m_pan, Motion::instant()); }

void PuzzleCamera::setPan(QPointF pan) { show(m_zoom, pan, Motion::instant()); }

void PuzzleCamera::reveal(double column, double row) {
    if (!isZoomed()) return;
    const PlayGeometry g = geometry();
    const double fit = g.boardScale();
    const double u = fit * m_zoom * m_session.cell();
    const QRectF board = g.boardRect();
    const QPointF target(board.left() + u * column, board.top() + u * row);
    const QPointF d = target - m_areaFrame.center();
    // Already in view with at least a cell to spare on each side: the board stays put.
    if (std::abs(d.x()) <= m_areaFrame.width() / 2 - u && std::abs(d.y()) <= m_areaFrame.height() / 2 - u) return;
    const QSizeF margin = g.tableMargin();
    const double cell = m_session.cell();
    // centerOn() takes points at zoom 1 from the world's corner, so the table's margin is added
    // and the zoom left out.
    centerOn({(margin.width() + cell * column) * fit, (margin.height() + cell * row) * fit}, Motion::easeInOut(0.3));
}

void PuzzleCamera::centerOn(QPointF point, Motion motion) {
    const PlayGeometry g = geometry();
    const double fit = g.boardScale();
    const QSizeF world = g.worldSize();
    const QPointF middle(fit * world.width() / 2, fit * world.height() / 2);
    // A point 100 right of the middle at zoom 2 needs a pan of -200, cut short near the world's
    // edge.
    show(m_zoom, clampedPan(-(point - middle) * m_zoom, m_zoom, m_areaFrame.size()), motion);
}

// Edge auto-pan.

void PuzzleCamera::trackEdgePan(QPointF pointer) {
    m_edgePointer = pointer;
    const double b = edgeBand;
    const QRectF inner = m_areaFrame.adjusted(b, b, -b, -b);
    // The inner area's right and bottom borders lie outside it.
    if (inner.width() > 0 && inner.height() > 0 && pointer.x() >= inner.left() && pointer.x() < inner.right() &&
        pointer.y() >= inner.top() && pointer.y() < inner.bottom())
        m_edgeArmed = true;
    // Once running, later calls just update the pointer and arming.
    if (m_edgePan.isActive() || !isZoomed()) return;
    // Each frame pans by the time really gone since the last, never by more than a short step, so a
    // stalled frame cannot throw the board across the screen.
    m_lastEdgeStep = m_frames.now();
    m_edgePan.start([this](double now) {
        const double seconds = std::clamp(now - m_lastEdgeStep, 0.0, edgeLongestStep);
        m_lastEdgeStep = now;
        edgePanStep(seconds);
        return true;
    });
}

void PuzzleCamera::stopEdgePan() {
    m_edgePointer.reset();
    m_edgePan.stop();
    // The next drag must enter the inner area again before the edges pan, so one begun in the band
    // does not set the board moving at once.
    m_edgeArmed = false;
}

QPointF PuzzleCamera::edgeVelocity(QPointF point) const {
    const QRectF &area = m_areaFrame;
    if (!area.contains(point)) return {};
    const double b = edgeBand;
    // Rises from 0 at the band's inner border to 1 at the area's edge, positive at the left or top
    // because the world moves right or down to show what lies there.
    const auto axis = [b](double along, double length) {
        if (along < b) return std::min(1.0, (b - along) / b);
        if (along > length - b) return -std::min(1.0, (along - (length - b)) / b);
        return 0.0;
    };
    return {axis(point.x() - area.left(), area.width()), axis(point.y() - area.top(), area.height())};
}

void PuzzleCamera::edgePanStep(double seconds) {
    if (!m_edgePointer || !m_edgeArmed || !isZoomed()) return;
    const QPointF v = edgeVelocity(*m_edgePointer);
    if (v.isNull()) return;
    const QPointF moved = panTowards(m_pan + v * edgeTopSpeed * seconds);
    if (!moved.isNull()) emit edgePanned(moved);
}

} // namespace morrowick
