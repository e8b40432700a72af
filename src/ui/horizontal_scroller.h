#pragma once

#include "ui/animated_value.h"

#include <QColor>
#include <QScrollArea>
#include <QScrollBar>

namespace morrowick {

// How far (pixels, positive to the right) a wheel turn moves a horizontal strip: a mouse wheel's
// notches on whichever axis moved most, so that a plain vertical wheel scrolls sideways; a touchpad's
// sideways pixels (its vertical strokes scroll the page around the strip instead).
[[nodiscard]] int wheelToHorizontalPixels(QPoint angleDelta, QPoint pixelDelta, int pixelsPerNotch);

// The scroll position that puts a child (its left edge and width in content coordinates) in the
// middle of the viewport, kept within 0...maximum.
[[nodiscard]] int centredScrollValue(int childLeft, int childWidth, int viewportWidth, int maximum);

// Puts `content` into the scroll area with nothing painted behind it, so that whatever lies under the
// area shows through (a scroll area fills its content's background unless told otherwise). No style
// sheet: one would restyle every widget inside and make each paint dearer.
void setSeeThroughContent(QScrollArea *area, QWidget *content);

// Draws a scroll bar as a thin indicator: a rounded handle in `colour` (darker while held or under the
// pointer) on nothing, with no arrows. Its style sheet is its own; nothing else is restyled.
void styleAsScrollIndicator(QScrollBar *bar, int width, const QColor &colour);

// A horizontal strip without scroll bars that a vertical mouse wheel scrolls too.
class HorizontalScroller : public QScrollArea {
    Q_OBJECT

public:
    explicit HorizontalScroller(QWidget *parent = nullptr);

    // While disabled (a drag in progress) the wheel does nothing.
    void setScrollEnabled(bool enabled) { m_scrollEnabled = enabled; }
    [[nodiscard]] bool isScrollEnabled() const { return m_scrollEnabled; }

    // Scrolls so that `child` (inside the strip's content) sits in the middle.
    void scrollToCentre(const QWidget *child, const Motion &motion);
    void scrollToValue(int value, const Motion &motion);

    static constexpr int pixelsPerNotch = 60;

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    bool m_scrollEnabled = true;
    AnimatedValue m_offset;
};

} // namespace morrowick
