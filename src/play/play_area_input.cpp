// The play area's input: the pointer's presses, drags and clicks, the keyboard, the wheel and a
// trackpad's pinch, each handed to the screen's model.

#include "play/play_area.h"

#include "play/puzzle_view.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QStyleHints>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace morrowick {

namespace {

constexpr int kDragStart = 6;          // points a press moves before it is a drag
constexpr int kWheelPinchEndMs = 250;  // a pause in Ctrl + wheel ends the zoom gesture
constexpr double kWheelStep = 1.0015;  // magnification per eighth of a degree of wheel

} // namespace

int PlayArea::clickDelayMs() { return QGuiApplication::styleHints()->mouseDoubleClickInterval(); }

void PlayArea::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_press = event->position();
    m_dragging = false;
    m_cancelled = false;
}

void PlayArea::mouseMoveEvent(QMouseEvent *event) {
    if (!m_press || m_cancelled || !(event->buttons() & Qt::LeftButton)) return;
    const QPointF at = event->position();
    if (!m_dragging && (at - *m_press).manhattanLength() < kDragStart) return;
    if (!m_dragging) m_click.stop();
    m_dragging = true;
    m_view.dragChanged(*m_press, at, QSizeF(size()));
}

void PlayArea::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton || !m_press) return;
    const bool wasDrag = m_dragging;
    const bool cancelled = m_cancelled;
    m_press.reset();
    m_dragging = false;
    m_cancelled = false;
    if (cancelled) return;
    if (wasDrag) {
        m_view.dragEnded();
        return;
    }
    // A click waits to be sure it is not the first of a double click.
    m_clickAt = event->position();
    m_click.start(clickDelayMs(), [this] { m_view.handleTap(m_clickAt); });
}

void PlayArea::mouseDoubleClickEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) return;
    m_click.stop();
    m_view.handleDoubleTap(event->position(), QSizeF(size()));
    // The second press may still become a drag.
    m_press = event->position();
    m_dragging = false;
    m_cancelled = true;
}

void PlayArea::cancelGesture() {
    if (m_dragging) m_view.dragCancelled();
    if (m_press) m_cancelled = true;
    m_dragging = false;
    if (m_pinching) endPinch();
}

void PlayArea::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape && m_dragging) {
        cancelGesture();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PlayArea::changeEvent(QEvent *event) {
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) cancelGesture();
    QWidget::changeEvent(event);
}

void PlayArea::hideEvent(QHideEvent *event) {
    cancelGesture();
    QWidget::hideEvent(event);
}

void PlayArea::startPinch(QPointF at) {
    m_pinching = true;
    m_pinchMagnification = 1;
    m_pinchAt = at;
}

void PlayArea::endPinch() {
    if (!m_pinching) return;
    m_pinching = false;
    m_wheelPinchEnd.stop();
    m_view.pinchEnded();
    update();
}

void PlayArea::wheelEvent(QWheelEvent *event) {
    const QPoint angle = event->angleDelta();
    if (event->modifiers() & Qt::ControlModifier) {
        // Ctrl with the wheel, and the pinch many trackpads send as it, zooms about the pointer.
        if (!m_pinching) startPinch(event->position());
        m_pinchMagnification *= std::pow(kWheelStep, angle.y());
        m_view.pinchChanged(m_pinchMagnification, m_pinchAt, QSizeF(size()));
        m_wheelPinchEnd.start(kWheelPinchEndMs, [this] { endPinch(); });
        event->accept();
        return;
    }
    // A plain wheel or a trackpad's scroll moves a zoomed board.
    const QPoint pixels = event->pixelDelta();
    const QPointF delta = !pixels.isNull() ? QPointF(pixels) : QPointF(angle) / 120.0 * 48.0;
    const QPointF step = event->inverted() ? -delta : delta;
    m_view.panBy(step, QSizeF(size()));
    event->accept();
}

bool PlayArea::event(QEvent *event) {
    if (event->type() == QEvent::NativeGesture) {
        auto *gesture = static_cast<QNativeGestureEvent *>(event);
        switch (gesture->gestureType()) {
        case Qt::BeginNativeGesture:
            startPinch(gesture->position());
            return true;
        case Qt::ZoomNativeGesture:
            if (!m_pinching) startPinch(gesture->position());
            m_pinchMagnification *= 1 + gesture->value();
            m_view.pinchChanged(m_pinchMagnification, m_pinchAt, QSizeF(size()));
            return true;
        case Qt::EndNativeGesture:
            endPinch();
            return true;
        default:
            break;
        }
    }
    return QWidget::event(event);
}


} // namespace morrowick
