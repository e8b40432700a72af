#pragma once

#include "app/gallery_rules.h"
#include "presentation/picture_thumb.h"
#include "presentation/plain_button.h"

#include <QPixmap>
#include <QWidget>

namespace morrowick {

class LinesLabel;
class HorizontalScroller;

// A picture in the gallery: its thumbnail at 4:3 with a heart for a favourite and its stars (or "In
// progress") over it, and its title below, on a cream card. Its width is given; its height follows.
// The card's shadow is drawn by the list that holds it (paintCardShadows), under every card at once.
class PictureTile : public PlainButton {
    Q_OBJECT

public:
    // source: where thumbnails come from; the game's thumbnail cache when empty.
    PictureTile(const PuzzlePicture &picture, QWidget *parent = nullptr, PictureThumb::Source source = {});

    [[nodiscard]] const PuzzlePicture &picture() const { return m_picture; }
    // Shows another picture: a grid moves its tiles on to new pictures rather than making new ones.
    void setPicture(const PuzzlePicture &picture);
    [[nodiscard]] PictureThumb *thumb() const { return m_thumb; }
    void setMarks(const TileMarks &marks, bool relax);
    [[nodiscard]] const TileMarks &marks() const { return m_marks; }
    [[nodiscard]] TileBadge badge() const { return tileBadge(m_marks, m_relax); }
    // The title as drawn at the present width (one line, cut with an ellipsis).
    [[nodiscard]] QString shownTitle() const;

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override { return heightFor(width); }
    [[nodiscard]] QSize sizeHint() const override;
    // A tile's height at a width: the 4:3 thumbnail and the title line.
    [[nodiscard]] static int heightFor(int width);

    static constexpr double cornerRadius = 14;

protected:
    void paintFace(QPainter &painter) override;
    [[nodiscard]] QPainterPath focusShape() const override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    class Overlay;

    [[nodiscard]] int thumbHeight() const;

    PuzzlePicture m_picture;
    PictureThumb *m_thumb;
    Overlay *m_overlay;
    TileMarks m_marks;
    bool m_relax = false;
    QPixmap m_card; // the cream card and the title, drawn once per size
};

// The grid's last cell while the rule allows it: "Add your photo" in a dashed outline, 4:3.
class AddPhotoTile : public PlainButton {
    Q_OBJECT

public:
    explicit AddPhotoTile(QWidget *parent = nullptr);

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintFace(QPainter &painter) override;
    [[nodiscard]] QPainterPath focusShape() const override;
    void changeEvent(QEvent *event) override;
};

// Draws, in `container`, the shadows of the picture tiles among its children that meet `dirty`: the
// container paints before its children, so the shadows fall under the cards and onto their neighbours'
// gaps, not into a margin of each card.
void paintCardShadows(QPainter &painter, const QWidget *container, const QRect &dirty);

// One of the feed's shelves: its title, its blurb when it has one, and a row of its pictures that
// scrolls sideways, each tile 200 points wide.
class ShelfBlock : public QWidget {
    Q_OBJECT

public:
    ShelfBlock(const QString &title, const std::optional<QString> &blurb, const QList<PuzzlePicture> &pictures,
               QWidget *parent = nullptr, const PictureThumb::Source &source = {});

    [[nodiscard]] const QList<PictureTile *> &tiles() const { return m_tiles; }
    [[nodiscard]] LinesLabel *titleLabel() const { return m_title; }
    [[nodiscard]] LinesLabel *blurbLabel() const { return m_blurb; }

    static constexpr int tileWidth = 200;

signals:
    void picked(const morrowick::PuzzlePicture &picture);

private:
    LinesLabel *m_title;
    LinesLabel *m_blurb = nullptr;
    HorizontalScroller *m_scroller;
    QList<PictureTile *> m_tiles;
};

} // namespace morrowick
