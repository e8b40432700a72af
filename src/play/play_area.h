#pragma once

#include <QWidget>

namespace morrowick {

class PuzzleView;

// The board world: the table felt (in table mode), the wooden board with its well, the faint guide
// picture, the placed pieces, the hint outline and the full picture, and the pieces lying on the
// table, all zoomed and panned together. It reports its frame to the screen's model.
class PlayArea : public QWidget {
    Q_OBJECT

public:
    explicit PlayArea(PuzzleView &view, QWidget *parent = nullptr);

    // The frame in the screen's coordinates changed (the screen calls this after each layout).
    void reportFrame();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void paintWorld(QPainter &painter);
    void paintPlacedLayer(QPainter &painter, const QRectF &board, double scale);
    void paintTableLayer(QPainter &painter, double scale);

    PuzzleView &m_view;
};

} // namespace morrowick
