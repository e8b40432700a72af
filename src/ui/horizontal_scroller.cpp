/*
 * Turns wheel turns and requests to show a child or a position into moves of one hidden horizontal
 * scroll bar. Both ways in read the bar first, work out a target in pixels, clamp it to the bar's
 * range and hand it to m_offset, whose change callback writes the rounded value back to the bar.
 * The free functions beside the class hold the arithmetic and the styling and keep no state of
 * their own.
 */
#include "ui/horizontal_scroller.h"

#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>
#include <cstdlib>

namespace morrowick {

int wheelToHorizontalPixels(QPoint angleDelta, QPoint pixelDelta, int pixelsPerNotch) {
    // A tie goes to x, so an equal diagonal turn counts as sideways.
    auto dominant = [](QPoint p) { return std::abs(p.x()) >= std::abs(p.y()) ? p.x() : p.y(); };
    // Turning the wheel away (up) or swiping towards the left shows what lies to the left. A touchpad
    // scrolls sideways only by moving sideways: its vertical strokes belong to the page around.
    if (!pixelDelta.isNull()) return std::abs(pixelDelta.x()) >= std::abs(pixelDelta.y()) ? -pixelDelta.x() : 0;
    // Qt counts 120 units for one usual wheel notch. With 60 pixels per notch, a turn of -120
    // gives 60, to the right, and a finer step of 30 gives -15.
    return static_cast<int>(std::lround(-dominant(angleDelta) / 120.0 * pixelsPerNotch));
}

int centredScrollValue(int childLeft, int childWidth, int viewportWidth, int maximum) {
    // A child at 300, 100 wide, in a viewport of 400 gives 300 + 50 - 200 = 150; a child at 0
    // gives -150, held at 0. Raising a negative maximum to 0 keeps the clamp's bounds in order.
    return std::clamp(childLeft + childWidth / 2 - viewportWidth / 2, 0, std::max(maximum, 0));
}

void setSeeThroughContent(QScrollArea *area, QWidget *content) {
    area->setFrameShape(QFrame::NoFrame);
    area->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);
    area->setWidget(content);
    // Has to come after setWidget, which turns background filling on for the widget it is given.
    content->setAutoFillBackground(false);
}

void styleAsScrollIndicator(QScrollBar *bar, int width, const QColor &colour) {
    const bool vertical = bar->orientation() == Qt::Vertical;
    // Each arg call replaces every occurrence of the lowest marker left, so the calls must follow
    // the numbering, and one set of colour channels serves both handle rules.
    bar->setStyleSheet(
        QStringLiteral("QScrollBar { background: transparent; %1: %2px; margin: 0; }"
                       "QScrollBar::handle { background: rgba(%3, %4, %5, 90); border-radius: %6px; min-%7: 30px; }"
                       "QScrollBar::handle:hover, QScrollBar::handle:pressed { background: rgba(%3, %4, %5, 150); }"
                       "QScrollBar::add-line, QScrollBar::sub-line { %7: 0; width: 0; height: 0; }"
                       "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }")
            .arg(vertical ? QStringLiteral("width") : QStringLiteral("height"))
            .arg(width)
            .arg(colour.red())
            .arg(colour.green())
            .arg(colour.blue())
            .arg(width / 2)
            .arg(vertical ? QStringLiteral("height") : QStringLiteral("width")));
}

HorizontalScroller::HorizontalScroller(QWidget *parent) : QScrollArea(parent) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    viewport()->setAutoFillBackground(false);
    m_offset.setOnChange([this] { horizontalScrollBar()->setValue(static_cast<int>(std::lround(m_offset.value()))); });
}

void HorizontalScroller::scrollToValue(int value, const Motion &motion) {
    QScrollBar *bar = horizontalScrollBar();
    // The bar can move without m_offset, for instance when its range shrinks, so the animation
    // starts from where the bar really stands.
    m_offset.jumpTo(bar->value());
    m_offset.animateTo(std::clamp(value, bar->minimum(), bar->maximum()), motion);
}

void HorizontalScroller::scrollToCentre(const QWidget *child, const Motion &motion) {
    // mapTo needs an ancestor, so a child outside the content is ignored, as is the content widget
    // itself.
    if (!child || !widget() || !widget()->isAncestorOf(child)) return;
    const QPoint at = child->mapTo(widget(), QPoint(0, 0));
    scrollToValue(centredScrollValue(at.x(), child->width(), viewport()->width(), horizontalScrollBar()->maximum()),
                  motion);
}

void HorizontalScroller::wheelEvent(QWheelEvent *event) {
    if (!m_scrollEnabled) {
        // Accepted, not ignored, so that an enclosing scroll view does not move either while
        // scrolling is disabled.
        event->accept();
        return;
    }
    const int pixels = wheelToHorizontalPixels(event->angleDelta(), event->pixelDelta(), pixelsPerNotch);
    QScrollBar *bar = horizontalScrollBar();
    const int before = bar->value();
    m_offset.jumpTo(std::clamp(before + pixels, bar->minimum(), bar->maximum()));
    // Set directly so that the comparison below sees the new position without relying on the
    // change callback.
    bar->setValue(static_cast<int>(m_offset.value()));
    // A touchpad's vertical stroke, or a wheel at either end, passes on to an enclosing scroll view.
    if (bar->value() == before)
        event->ignore();
    else
        event->accept();
}

} // namespace morrowick
