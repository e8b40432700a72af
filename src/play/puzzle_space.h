#pragma once

#include <QPointF>
#include <QRectF>
#include <QWidget>

namespace morrowick {

// The puzzle screen's widget is the coordinate space of every position its model keeps. Widgets
// inside it map their own points there.
inline constexpr char kPuzzleSpaceProperty[] = "morrowickPuzzleSpace";

[[nodiscard]] inline const QWidget *puzzleSpace(const QWidget *widget) {
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->property(kPuzzleSpaceProperty).toBool()) return w;
    }
    return widget->window();
}

[[nodiscard]] inline QPointF toPuzzleSpace(const QWidget *widget, QPointF local) {
    const QWidget *space = puzzleSpace(widget);
    if (space == widget) return local;
    return local + QPointF(widget->mapTo(space, QPoint(0, 0)));
}

[[nodiscard]] inline QRectF toPuzzleSpace(const QWidget *widget, const QRectF &local) {
    return {toPuzzleSpace(widget, local.topLeft()), local.size()};
}

} // namespace morrowick
