#pragma once

#include <QRect>

#include <functional>

class QObject;
class QWidget;

namespace morrowick {

// The part of a widget that its ancestors leave in view, in the widget's own coordinates: every
// ancestor clips its children to its rectangle, so a widget deep in a scroll area is shown only
// where all of them overlap. Empty when none of it is; the whole rectangle for a window.
[[nodiscard]] QRect shownRect(const QWidget *widget);

// How far a rectangle (in a widget's coordinates) lies from what is shown of it, along the farther
// axis: 0 when they meet; the largest int when nothing is shown.
[[nodiscard]] int distanceFromShown(const QRect &rect, const QRect &shown);

// Calls `moved` whenever a scroll area that holds `widget` scrolls or changes its range, for as long
// as `context` lives.
void followScrollAreas(const QWidget *widget, const QObject *context, const std::function<void()> &moved);

} // namespace morrowick
