#pragma once

#include "ui/animated_value.h"

#include <QPixmap>
#include <QWidget>

namespace morrowick {

// The move between the gallery and a puzzle, drawn over the window for its 0.28 seconds: the puzzle
// slides in from the trailing edge (and back out to it) while the gallery fades. It draws pictures of
// both, so neither screen is laid out or painted again on the way; it takes no clicks, and goes when
// the move ends.
class SceneTransition : public QWidget {
    Q_OBJECT

public:
    enum class Direction { intoPuzzle, outOfPuzzle };

    // `from` and `to` are pictures of the screen going and of the screen coming, the parent's size.
    SceneTransition(QPixmap from, QPixmap to, Direction direction, QPixmap backdrop, QWidget *parent);

    static constexpr double seconds = 0.28;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_from;
    QPixmap m_to;
    QPixmap m_backdrop;
    Direction m_direction;
    AnimatedValue m_progress{0};
};

} // namespace morrowick
