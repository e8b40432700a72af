#pragma once

#include <QRect>

#include <functional>

class QObject;
class QWidget;

namespace morrowick {

// Where the view stands in a widget's own coordinates, whether or not the widget reaches into it:
// the part of its window that the scroll areas holding it show, to measure how near the widget is
// to being seen. Nested scroll areas narrow it (a strip inside a page: the strip's part of the page's
// view); when an inner one is out of the outer view altogether, the outer view alone counts, so a
// strip below the view is as near as the strip is. Empty when the window shows nothing.
[[nodiscard]] QRect viewRect(const QWidget *widget);

// How far a rectangle (in a widget's coordinates) lies from the view, along the farther axis: 0 when
// they meet; the largest int when there is no view.
[[nodiscard]] int distanceFromView(const QRect &rect, const QRect &view);

// Calls `moved` whenever a scroll area that holds `widget` scrolls or changes its range, for as long
// as `context` lives.
void followScrollAreas(const QWidget *widget, const QObject *context, const std::function<void()> &moved);

} // namespace morrowick
