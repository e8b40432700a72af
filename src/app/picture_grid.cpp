#include "app/picture_grid.h"

#include "app/picture_tile.h"
#include "ui/adaptive_grid.h"

#include <QPaintEvent>
#include <QPainter>
#include <QSet>
#include <QTimer>

namespace morrowick {

PictureGrid::PictureGrid(QWidget *parent, PictureThumb::Source source)
    : QWidget(parent),
      m_source(std::move(source)),
      m_layout(new AdaptiveGridLayout(minimumColumn, maximumColumn, spacing, this)),
      m_addTile(new AddPhotoTile(this)) {
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setRowSpacing(spacing);
    m_addTile->hide();
    connect(m_addTile, &QAbstractButton::clicked, this, &PictureGrid::addPhotoClicked);
}

void PictureGrid::setPictures(const QList<PuzzlePicture> &pictures, bool addTile) {
    QSet<QString> listed;
    QList<PictureTile *> shown;
    shown.reserve(pictures.size());
    for (const PuzzlePicture &picture : pictures) {
        if (listed.contains(picture.id)) continue; // one tile per id
        listed.insert(picture.id);
        PictureTile *&tile = m_byId[picture.id];
        if (tile && tile->picture() != picture) {
            delete tile;
            tile = nullptr;
        }
        if (!tile) {
            tile = new PictureTile(picture, this, m_source);
            connect(tile, &QAbstractButton::clicked, this, [this, tile] { emit picked(tile->picture()); });
        }
        shown.append(tile);
    }
    // Tiles that are no longer listed wait hidden, without their images, for the filter to change.
    for (auto it = m_byId.cbegin(); it != m_byId.cend(); ++it) {
        if (listed.contains(it.key())) continue;
        it.value()->hide();
        it.value()->thumb()->letGo();
    }
    while (m_layout->count() > 0) delete m_layout->takeAt(0);
    for (PictureTile *tile : shown) {
        m_layout->addWidget(tile);
        tile->show();
    }
    m_layout->addWidget(m_addTile);
    m_addTile->setVisible(addTile);
    m_shown = shown;
    followViewSoon();
}

void PictureGrid::setMarks(const std::function<TileMarks(const QString &)> &marksOf, bool relax) {
    for (PictureTile *tile : std::as_const(m_byId)) tile->setMarks(marksOf(tile->picture().id), relax);
}

QList<PictureTile *> PictureGrid::tiles() const { return m_shown; }

bool PictureGrid::showsAddTile() const { return !m_addTile->isHidden(); }

void PictureGrid::followViewSoon() {
    // Tiles that moved in the new order get no event of their own: once the layout has placed them,
    // each asks for or lets go of its thumbnail as its new place says.
    if (m_followQueued) return;
    m_followQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_followQueued = false;
        m_layout->activate();
        for (PictureTile *tile : std::as_const(m_shown)) tile->thumb()->followView();
    });
}

void PictureGrid::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintCardShadows(painter, this, event->rect());
}

} // namespace morrowick
