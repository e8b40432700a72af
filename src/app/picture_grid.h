#pragma once

#include "app/gallery_rules.h"
#include "presentation/picture_thumb.h"

#include <QHash>
#include <QWidget>

namespace morrowick {

class AddPhotoTile;
class AdaptiveGridLayout;
class PictureTile;

// The gallery's grid: a tile for each picture it is given, in adaptive columns (168 to 260 points,
// 14 apart), then "Add your photo" when asked. Tiles are kept by picture id while they are listed, so
// typing in the search field or choosing a filter moves and hides tiles rather than making them anew.
class PictureGrid : public QWidget {
    Q_OBJECT

public:
    explicit PictureGrid(QWidget *parent = nullptr, PictureThumb::Source source = {});

    void setPictures(const QList<PuzzlePicture> &pictures, bool addTile);
    // Badges of every tile, from the progress records and the relax switch.
    void setMarks(const std::function<TileMarks(const QString &pictureId)> &marksOf, bool relax);

    // The tiles shown, in order.
    [[nodiscard]] QList<PictureTile *> tiles() const;
    [[nodiscard]] AddPhotoTile *addTile() const { return m_addTile; }
    [[nodiscard]] bool showsAddTile() const;

    static constexpr double minimumColumn = 168;
    static constexpr double maximumColumn = 260;
    static constexpr double spacing = 14;

signals:
    void picked(const morrowick::PuzzlePicture &picture);
    void addPhotoClicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void followViewSoon();

    PictureThumb::Source m_source;
    AdaptiveGridLayout *m_layout;
    QHash<QString, PictureTile *> m_byId;
    QList<PictureTile *> m_shown;
    AddPhotoTile *m_addTile;
    bool m_followQueued = false;
};

} // namespace morrowick
