/*
 * Builds box layouts without margins, and a width-limited column that such a row holds.
 */
#include "ui/bare_layouts.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWidget>

namespace morrowick {

namespace {

template <typename Box> Box *bare(QWidget *host, int spacing) {
    // Given a host, the constructor also makes the box that widget's layout, so the host must not
    // have one yet.
    auto *box = new Box(host);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(spacing);
    return box;
}

} // namespace

QHBoxLayout *bareRow(QWidget *host, int spacing) { return bare<QHBoxLayout>(host, spacing); }

QVBoxLayout *bareColumn(QWidget *host, int spacing) { return bare<QVBoxLayout>(host, spacing); }

QWidget *centredColumn(QWidget *host, int maximumWidth) {
    auto *column = new QWidget(host);
    column->setMaximumWidth(maximumWidth);
    // In a host 1000 wide, a column of at most 600 leaves 200 on either side.
    bareRow(host, 0)->addWidget(column);
    return column;
}

} // namespace morrowick
