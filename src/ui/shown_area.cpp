/*
 * Measures where a widget stands relative to what its window and scroll areas show, and reports
 * when that may have changed. Both the measuring and the following climb the parent chain; the
 * rectangles are all in the widget's own coordinates.
 */
#include "ui/shown_area.h"

#include <QAbstractScrollArea>
#include <QList>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace morrowick {

QRect viewRect(const QWidget *widget) {
    // The viewports of the scroll areas holding the widget, innermost first, then the window.
    QList<QRect> views;
    QPoint offset;
    const QWidget *current = widget;
    while (!current->isWindow() && current->parentWidget()) {
        // The offset is the widget's origin as seen from the ancestor, so subtracting it maps the
        // ancestor's rectangle back: a widget at y 900 in a viewport sees that viewport at y -900.
        offset += current->pos();
        current = current->parentWidget();
        const auto *area = qobject_cast<const QAbstractScrollArea *>(current->parentWidget());
        if ((area && area->viewport() == current) || current->isWindow()) views.append(current->rect().translated(-offset));
    }
    if (views.isEmpty()) return widget->rect();
    QRect view = views.last();
    // Goes from the window inwards and stops at the first area that leaves no overlap, keeping the
    // view found so far.
    for (qsizetype i = views.size() - 2; i >= 0; --i) {
        const QRect inner = view & views[i];
        if (inner.isEmpty()) break;
        view = inner;
    }
    return view;
}

int distanceFromView(const QRect &rect, const QRect &view) {
    if (view.isEmpty()) return std::numeric_limits<int>::max();
    // At most one difference is positive: a view ending at 299 and a rectangle starting at 350 are
    // 51 apart.
    const int dx = std::max({0, view.left() - rect.right(), rect.left() - view.right()});
    const int dy = std::max({0, view.top() - rect.bottom(), rect.top() - view.bottom()});
    return std::max(dx, dy);
}

void followScrollAreas(const QWidget *widget, const QObject *context, const std::function<void()> &moved) {
    for (QWidget *ancestor = widget->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        auto *area = qobject_cast<QAbstractScrollArea *>(ancestor);
        if (!area) continue;
        for (QScrollBar *bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
            QObject::connect(bar, &QScrollBar::valueChanged, context, moved);
            QObject::connect(bar, &QScrollBar::rangeChanged, context, moved);
        }
    }
}

} // namespace morrowick
