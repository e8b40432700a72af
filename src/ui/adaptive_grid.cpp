/*
 * Flows items into rows of equal columns. A pure function works out how many columns fit and how
 * wide they are, and one private pass, arrange, uses it both to measure and to place the items.
 * heightForWidth runs that pass without moving anything and setGeometry runs it again to set the
 * geometries, so the height promised and the height used come from the same arithmetic.
 */
#include "ui/adaptive_grid.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace morrowick {

// For 300 wide, minimum 100, maximum 120 and spacing 10: floor(310 / 110) gives 2 columns, the
// share (300 - 10) / 2 = 145 is cut to 120, and the 250 used leaves 25 on the left.
GridColumns adaptiveColumns(double width, double minimum, double maximum, double spacing) {
    const double room = std::max(width, 0.0);
    const double least = std::max(minimum, 1.0);
    // n columns need only n - 1 gaps, hence the extra spacing added to the room. Room below the
    // minimum still gives one column, narrower than the minimum.
    const int count = std::max(1, static_cast<int>(std::floor((room + spacing) / (least + spacing))));
    double each = (room - spacing * (count - 1)) / count;
    if (maximum > 0) each = std::min(each, maximum);
    each = std::max(each, 0.0);
    const double used = each * count + spacing * (count - 1);
    return {count, each, std::max(0.0, (room - used) / 2)};
}

AdaptiveGridLayout::AdaptiveGridLayout(double minimumWidth, double maximumWidth, double spacing, QWidget *parent)
    : QLayout(parent), m_minimum(minimumWidth), m_maximum(maximumWidth), m_spacing(spacing), m_rowSpacing(spacing) {
    setContentsMargins(0, 0, 0, 0);
}

// The layout owns its items and QLayout does not delete them; takeAt returns null once the list is
// empty.
AdaptiveGridLayout::~AdaptiveGridLayout() {
    while (QLayoutItem *item = takeAt(0)) delete item;
}

void AdaptiveGridLayout::setRowSpacing(double spacing) {
    m_rowSpacing = spacing;
    invalidate();
}

GridColumns AdaptiveGridLayout::columnsFor(int width) const {
    const QMargins m = contentsMargins();
    return adaptiveColumns(width - m.left() - m.right(), m_minimum, m_maximum, m_spacing);
}

void AdaptiveGridLayout::addItem(QLayoutItem *item) {
    m_items.append(item);
    invalidate();
}

QLayoutItem *AdaptiveGridLayout::itemAt(int index) const {
    return index >= 0 && index < m_items.size() ? m_items[index] : nullptr;
}

QLayoutItem *AdaptiveGridLayout::takeAt(int index) {
    if (index < 0 || index >= m_items.size()) return nullptr;
    QLayoutItem *item = m_items.takeAt(index);
    invalidate();
    return item;
}

int AdaptiveGridLayout::heightForWidth(int width) const { return arrange(QRect(0, 0, width, 0), false); }

QSize AdaptiveGridLayout::sizeHint() const {
    // Wide enough for three columns at their minimum, for a layout that has not been given a width.
    const QMargins m = contentsMargins();
    const int width = static_cast<int>(std::ceil(3 * m_minimum + 2 * m_spacing)) + m.left() + m.right();
    return {width, heightForWidth(width)};
}

QSize AdaptiveGridLayout::minimumSize() const {
    const QMargins m = contentsMargins();
    return {static_cast<int>(std::ceil(m_minimum)) + m.left() + m.right(), 0};
}

void AdaptiveGridLayout::setGeometry(const QRect &rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int AdaptiveGridLayout::arrange(const QRect &rect, bool apply) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    const GridColumns columns = adaptiveColumns(area.width(), m_minimum, m_maximum, m_spacing);
    const int itemWidth = static_cast<int>(std::floor(columns.width));
    double y = area.top();
    QList<QLayoutItem *> visible;
    // A hidden widget's item is empty and gives up its cell, unless its size policy retains its
    // size.
    for (QLayoutItem *item : m_items)
        if (!item->isEmpty()) visible.append(item);
    for (qsizetype start = 0; start < visible.size(); start += columns.count) {
        const qsizetype end = std::min<qsizetype>(start + columns.count, visible.size());
        int rowHeight = 0;
        for (qsizetype i = start; i < end; ++i) {
            QLayoutItem *item = visible[i];
            rowHeight = std::max(rowHeight, item->hasHeightForWidth() ? item->heightForWidth(itemWidth)
                                                                      : item->sizeHint().height());
        }
        if (apply) {
            // Every item of a row as high as the row, so that tiles line up along both edges; what an
            // item shows sits at its top.
            for (qsizetype i = start; i < end; ++i) {
                // Rounding only the final x keeps the fraction floored off itemWidth from adding
                // up along the row.
                const double x = area.left() + columns.left + static_cast<double>(i - start) * (columns.width + m_spacing);
                visible[i]->setGeometry(
                    QRect(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), itemWidth, rowHeight));
            }
        }
        y += rowHeight;
        // Gaps go between rows only: three rows of 40 with a gap of 10 end at 140.
        if (end < visible.size()) y += m_rowSpacing;
    }
    const QMargins m = contentsMargins();
    return static_cast<int>(std::ceil(y - area.top())) + m.top() + m.bottom();
}

} // namespace morrowick
