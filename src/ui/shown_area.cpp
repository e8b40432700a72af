#include "ui/shown_area.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace morrowick {

QRect shownRect(const QWidget *widget) {
    QRect shown = widget->rect();
    QPoint offset;
    const QWidget *current = widget;
    while (!current->isWindow() && current->parentWidget()) {
        offset += current->pos();
        current = current->parentWidget();
        shown &= current->rect().translated(-offset);
        if (shown.isEmpty()) return {};
    }
    return shown;
}

int distanceFromShown(const QRect &rect, const QRect &shown) {
    if (shown.isEmpty()) return std::numeric_limits<int>::max();
    const int dx = std::max({0, shown.left() - rect.right(), rect.left() - shown.right()});
    const int dy = std::max({0, shown.top() - rect.bottom(), rect.top() - shown.bottom()});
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
