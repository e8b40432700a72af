/*
 * Arranges pictures in as many columns as fit and keeps tile widgets only for the cells near the
 * visible area. setPictures fixes the list; place() then works out which cells are within reach,
 * makes or reuses tiles for them and puts the others among the spares, and it runs again on
 * resizing, showing and scrolling. The height reported to the layout and the cell positions come
 * from the same metrics, so they agree. While the window is being resized, tiles hold back their
 * thumbnail requests until the size has settled.
 */
#include "app/picture_grid.h"

#include "app/picture_tile.h"
#include "platform/background_thread.h"
#include "ui/adaptive_grid.h"
#include "ui/frame_driver.h"
#include "ui/shown_area.h"

#include <QPaintEvent>
#include <QPainter>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace morrowick {

PictureGrid::PictureGrid(QWidget *parent, PictureThumb::Source source)
    : QWidget(parent), m_source(std::move(source)), m_addTile(new AddPhotoTile(this)) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // A narrower grid has fewer columns and more rows, so the layout must ask heightForWidth
    // instead of using a fixed height.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    m_addTile->hide();
    connect(m_addTile, &QAbstractButton::clicked, this, &PictureGrid::addPhotoClicked);
}

PictureGrid::~PictureGrid() = default;

void PictureGrid::setPictures(const QList<PuzzlePicture> &pictures, bool addTile) {
    // One cell per id: the first of a repeated id stands.
    QHash<QString, qsizetype> cellOf;
    m_pictures.clear();
    m_pictures.reserve(pictures.size());
    for (const PuzzlePicture &picture : pictures) {
        if (cellOf.contains(picture.id)) continue;
        cellOf.insert(picture.id, m_pictures.size());
        m_pictures.append(picture);
    }
    m_showsAddTile = addTile;
    // A tile whose picture left the list, or changed under the same id, goes back to the spares.
    for (auto it = m_made.begin(); it != m_made.end();) {
        const auto cell = cellOf.constFind(it.key());
        // place() reuses the tile it finds under an id without comparing pictures, so a tile with
        // outdated data has to leave m_made here.
        if (cell == cellOf.cend() || m_pictures[*cell] != it.value()->picture()) {
            spare(it.value());
            it = m_made.erase(it);
        } else {
            ++it;
        }
    }
    updateGeometry();
    // Called directly because a new list can leave the grid's size unchanged, and then no resize
    // event would place the tiles.
    place();
    update();
}

// The function is kept and called again for tiles made later, as they scroll into reach, so
// whatever it captures must stay valid until it is replaced.
void PictureGrid::setMarks(std::function<TileMarks(const QString &)> marksOf, bool relax) {
    m_marksOf = std::move(marksOf);
    m_relax = relax;
    for (PictureTile *tile : std::as_const(m_made)) tile->setMarks(m_marksOf(tile->picture().id), m_relax);
}

// Null also for a valid index whose cell is too far from the view to have a tile.
PictureTile *PictureGrid::tileAt(qsizetype index) const {
    if (index < 0 || index >= m_pictures.size()) return nullptr;
    return m_made.value(m_pictures[index].id);
}

QList<PictureTile *> PictureGrid::madeTiles() const {
    QList<PictureTile *> tiles;
    // m_made is a hash without order; walking the pictures gives the tiles in the order they are
    // shown.
    for (const PuzzlePicture &picture : m_pictures)
        if (PictureTile *tile = m_made.value(picture.id)) tiles.append(tile);
    return tiles;
}

qsizetype PictureGrid::cellCount() const { return m_pictures.size() + (m_showsAddTile ? 1 : 0); }

PictureGrid::Metrics PictureGrid::metricsFor(int width) const {
    Metrics metrics;
    const GridColumns columns = adaptiveColumns(width, minimumColumn, maximumColumn, spacing);
    metrics.columns = columns.count;
    metrics.columnWidth = columns.width;
    metrics.left = columns.left;
    const int itemWidth = static_cast<int>(std::floor(columns.width));
    metrics.tileHeight = PictureTile::heightFor(itemWidth);
    metrics.addHeight = m_addTile->heightForWidth(itemWidth);
    const qsizetype cells = cellCount();
    // Without this, zero rows would make the formula below give a height of minus one spacing.
    if (cells == 0) return metrics;
    // Rounded up: 8 pictures and the add tile in 4 columns are 9 cells, and (9 + 3) / 4 gives 3
    // rows. As 8 % 4 is 0, the add tile is alone on the third, which takes its lower height.
    const qsizetype rows = (cells + metrics.columns - 1) / metrics.columns;
    // Every row but an add tile alone on the last one is as high as a picture tile.
    const bool addAlone = m_showsAddTile && m_pictures.size() % metrics.columns == 0;
    const int lastRow = addAlone ? metrics.addHeight : metrics.tileHeight;
    metrics.height = static_cast<int>((rows - 1) * (metrics.tileHeight + static_cast<int>(spacing))) + lastRow;
    return metrics;
}

QRect PictureGrid::cellRect(qsizetype index, const Metrics &metrics) const {
    const qsizetype row = index / metrics.columns;
    const qsizetype column = index % metrics.columns;
    const int itemWidth = static_cast<int>(std::floor(metrics.columnWidth));
    // The fractional column width is multiplied first and rounded once per cell, so rounding
    // errors do not add up across a row.
    const double x = metrics.left + static_cast<double>(column) * (metrics.columnWidth + spacing);
    const int y = static_cast<int>(row * (metrics.tileHeight + static_cast<int>(spacing)));
    const bool isAdd = index == m_pictures.size();
    // The add tile is shorter: centred in its row as the other cells are.
    const bool rowHasPictures = row * metrics.columns < m_pictures.size();
    // With 4 columns and 8 pictures, the add tile is in row 2, where 2 * 4 < 8 fails: the row has
    // its height and the offset is 0. With 9 pictures 8 < 9 holds, and it moves down by half the
    // difference in height.
    const int rowHeight = rowHasPictures ? metrics.tileHeight : metrics.addHeight;
    const int height = isAdd ? metrics.addHeight : metrics.tileHeight;
    return {static_cast<int>(std::lround(x)), y + (rowHeight - height) / 2, itemWidth, height};
}

int PictureGrid::heightForWidth(int width) const { return metricsFor(width).height; }

QSize PictureGrid::sizeHint() const {
    const int width = static_cast<int>(maximumColumn * 4 + spacing * 3);
    return {width, heightForWidth(width)};
}

QSize PictureGrid::minimumSizeHint() const { return {static_cast<int>(minimumColumn), 0}; }

PictureTile *PictureGrid::makeTile(const PuzzlePicture &picture) {
    PictureTile *tile = nullptr;
    if (!m_spare.isEmpty()) {
        tile = m_spare.takeLast();
        tile->setPicture(picture);
    } else {
        tile = new PictureTile(picture, this, m_source);
        // Connected once, when the tile is made. The picture is read at the click, so a reused
        // tile reports the one it shows now.
        connect(tile, &QAbstractButton::clicked, this, [this, tile] { emit picked(tile->picture()); });
    }
    if (m_marksOf) tile->setMarks(m_marksOf(picture.id), m_relax);
    // Set either way: a tile made during a resize must wait like the others, and a spare may still
    // be held from an earlier one, since the release reaches only tiles in m_made.
    tile->thumb()->holdAsking(m_settling.isActive());
    m_made.insert(picture.id, tile);
    return tile;
}

// Leaves m_made alone: the callers are iterating over it and erase the entry themselves.
void PictureGrid::spare(PictureTile *tile) {
    // Hidden, it lets go of its thumbnail; shown again for another picture, it asks for that one.
    tile->hide();
    tile->thumb()->letGo();
    m_spare.append(tile);
}

void PictureGrid::place() {
    const Metrics metrics = metricsFor(width());
    // A hidden grid gets an empty view, so no cell is wanted and the last loop turns every made
    // tile into a spare.
    const QRect view = isVisible() ? viewRect(this) : QRect();
    const QRect reach = view.isEmpty() ? QRect() : view.adjusted(0, -madeMargin, 0, madeMargin) & rect();
    QSet<QString> wanted;
    if (!reach.isEmpty() && cellCount() > 0) {
        // With a row step of 200 and a reach from 450 to 1050, rows 2 to 5 are wanted; in 4
        // columns that is cells 8 up to but not including 24, cut to the cells there are.
        const int rowStep = metrics.tileHeight + static_cast<int>(spacing);
        const qsizetype firstRow = std::max(0, reach.top() / std::max(rowStep, 1));
        const qsizetype lastRow = std::max<qsizetype>(0, reach.bottom() / std::max(rowStep, 1));
        const qsizetype first = std::min(firstRow * metrics.columns, cellCount());
        const qsizetype end = std::min((lastRow + 1) * metrics.columns, cellCount());
        for (qsizetype index = first; index < end; ++index) {
            if (index == m_pictures.size()) continue; // the add tile, placed below
            const PuzzlePicture &picture = m_pictures[index];
            wanted.insert(picture.id);
            PictureTile *tile = m_made.value(picture.id);
            const bool fresh = !tile;
            if (fresh) tile = makeTile(picture);
            tile->setGeometry(cellRect(index, metrics));
            // Shown only after it has its geometry, so a reused tile does not flash up in its
            // former cell.
            if (fresh) tile->show();
        }
    }
    for (auto it = m_made.begin(); it != m_made.end();) {
        if (wanted.contains(it.key())) {
            ++it;
            continue;
        }
        spare(it.value());
        it = m_made.erase(it);
    }
    m_addTile->setVisible(m_showsAddTile);
    // The index just past the last picture is the one cellRect treats as the add tile.
    if (m_showsAddTile) m_addTile->setGeometry(cellRect(m_pictures.size(), metrics));
}

void PictureGrid::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    place();
}

bool PictureGrid::eventFilter(QObject *watched, QEvent *event) {
    // Seen by the window before anything in it is laid out again, so before a tile near the view asks.
    if (watched == m_window && event->type() == QEvent::Resize && isVisible()) settleFirst();
    return QWidget::eventFilter(watched, event);
}

void PictureGrid::settleFirst() {
    // What was asked for already waits too, rather than decoding beside the frames of the drag.
    holdBackgroundWorkFor(FrameDriver::resizeSettleMs);
    // Needed only for the first resize of a run: after that the made tiles are held already, and
    // makeTile holds the new ones.
    if (!m_settling.isActive())
        for (PictureTile *tile : std::as_const(m_made)) tile->thumb()->holdAsking(true);
    m_settling.start(FrameDriver::resizeSettleMs, [this] {
        for (PictureTile *tile : std::as_const(m_made)) tile->thumb()->holdAsking(false);
    });
}

void PictureGrid::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Checked at each showing, because the grid may have been moved to another window; the filter
    // must sit on the window whose resizing it waits for.
    if (m_window != window()) {
        if (m_window) m_window->removeEventFilter(this);
        m_window = window();
        m_window->installEventFilter(this);
    }
    // Showing can happen many times, but the scroll areas are followed just once.
    if (!m_following) {
        m_following = true;
        followScrollAreas(this, this, [this] { place(); });
    }
    place();
}

void PictureGrid::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A tile cannot paint outside its own rectangle, so the shadows around the tiles are drawn by
    // the grid beneath them.
    paintCardShadows(painter, this, event->rect());
}

} // namespace morrowick
