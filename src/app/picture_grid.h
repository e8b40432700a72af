#pragma once

#include "app/gallery_rules.h"
#include "presentation/picture_thumb.h"
#include "ui/frame_driver.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace morrowick {

class AddPhotoTile;
class PictureTile;

// The gallery's grid: a tile for each picture it is given, in adaptive columns (168 to 260 points,
// 14 apart), then "Add your photo" when asked. Every cell has the same height for a width, so the
// grid knows where each one stands without making it: only the tiles near what the scroll area
// shows are made, and those that scroll far away are dropped. A grid of hundreds of pictures thus
// holds a few dozen tiles and their thumbnails.
class PictureGrid : public QWidget {
    Q_OBJECT

public:
    explicit PictureGrid(QWidget *parent = nullptr, PictureThumb::Source source = {});
    ~PictureGrid() override;

    void setPictures(const QList<PuzzlePicture> &pictures, bool addTile);
    // Badges of every tile, from the progress records and the relax switch; tiles made later take
    // them too.
    void setMarks(std::function<TileMarks(const QString &pictureId)> marksOf, bool relax);

    [[nodiscard]] const QList<PuzzlePicture> &pictures() const { return m_pictures; }
    // The tile of the picture at this place in the grid while it is made, else none.
    [[nodiscard]] PictureTile *tileAt(qsizetype index) const;
    // The tiles made now, in the grid's order.
    [[nodiscard]] QList<PictureTile *> madeTiles() const;
    [[nodiscard]] AddPhotoTile *addTile() const { return m_addTile; }
    [[nodiscard]] bool showsAddTile() const { return m_showsAddTile; }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

    static constexpr double minimumColumn = 168;
    static constexpr double maximumColumn = 260;
    static constexpr double spacing = 14;
    // Tiles are made this far above and below what is shown.
    static constexpr int madeMargin = 600;

signals:
    void picked(const morrowick::PuzzlePicture &picture);
    void addPhotoClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Metrics {
        int columns = 1;
        double columnWidth = 0;
        double left = 0;
        int tileHeight = 0;
        int addHeight = 0;
        int height = 0;
    };
    [[nodiscard]] Metrics metricsFor(int width) const;
    // Where a cell stands: the pictures' first, then the add tile's at index pictures().size().
    [[nodiscard]] QRect cellRect(qsizetype index, const Metrics &metrics) const;
    [[nodiscard]] qsizetype cellCount() const;
    // Makes the tiles near the view and drops the others.
    void place();
    [[nodiscard]] PictureTile *makeTile(const PuzzlePicture &picture);
    // Takes a tile out of the grid, keeping it for another picture.
    void spare(PictureTile *tile);
    // The window is being resized: until its size has stayed put, no tile asks for a thumbnail.
    void settleFirst();

    PictureThumb::Source m_source;
    QList<PuzzlePicture> m_pictures;
    bool m_showsAddTile = false;
    QHash<QString, PictureTile *> m_made; // by picture id
    QList<PictureTile *> m_spare;         // hidden, waiting for another picture
    AddPhotoTile *m_addTile;
    std::function<TileMarks(const QString &)> m_marksOf;
    bool m_relax = false;
    bool m_following = false;
    // While its window keeps changing size (dragged to a new one), the grid's tiles ask for no
    // thumbnail, neither those it brings in nor those that come near the view, until the size has
    // stayed put; decoding asked for before waits too.
    QPointer<QWidget> m_window;
    ClockTimer m_settling{FrameDriver::shared(), this};
};

} // namespace morrowick
