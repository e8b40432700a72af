#pragma once

#include "app/root_view.h"
#include "presentation/wood_background.h"

namespace morrowick {

class PictureThumb;
class SegmentedControl;

// One built-in picture in the plain gallery: its thumbnail over its title; a click opens it.
class PictureTileButton : public QWidget {
    Q_OBJECT

public:
    PictureTileButton(const PuzzlePicture &picture, QWidget *parent = nullptr);
    [[nodiscard]] const PuzzlePicture &picture() const { return m_picture; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    PuzzlePicture m_picture;
    PictureThumb *m_thumb;
    bool m_pressed = false;
};

// A plain gallery of the built-in pictures with a choice of piece count: click a picture to play it.
class PlainHome : public WoodBackground {
    Q_OBJECT

public:
    PlainHome(RootView::Start start, QWidget *parent = nullptr);

    [[nodiscard]] int chosenCount() const;
    [[nodiscard]] SegmentedControl *counts() const { return m_counts; }
    [[nodiscard]] QList<PictureTileButton *> tiles() const { return m_tiles; }

    static constexpr auto lastPieceCountKey = "lastPieceCount";

private:
    RootView::Start m_start;
    SegmentedControl *m_counts;
    QList<PictureTileButton *> m_tiles;
};

} // namespace morrowick
