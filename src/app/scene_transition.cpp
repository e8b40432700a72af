#include "app/scene_transition.h"

#include <QPainter>

namespace morrowick {

SceneTransition::SceneTransition(QPixmap from, QPixmap to, Direction direction, QPixmap backdrop, QWidget *parent)
    : QWidget(parent), m_from(std::move(from)), m_to(std::move(to)), m_backdrop(std::move(backdrop)), m_direction(direction) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(parent ? parent->rect() : QRect());
    m_progress.setOnChange([this] { update(); });
    m_progress.setOnFinished([this] { deleteLater(); });
    m_progress.animateTo(1, Motion::easeInOut(seconds));
    raise();
    show();
}

void SceneTransition::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const double p = m_progress.value();
    const double width = this->width();
    if (!m_backdrop.isNull()) painter.drawPixmap(0, 0, m_backdrop);
    if (m_direction == Direction::intoPuzzle) {
        // The gallery fades while the puzzle comes in over it from the trailing edge.
        painter.setOpacity(1 - p);
        painter.drawPixmap(0, 0, m_from);
        painter.setOpacity(1);
        painter.drawPixmap(QPointF(isRightToLeft() ? -(1 - p) * width : (1 - p) * width, 0), m_to);
    } else {
        // The gallery fades in while the puzzle leaves towards the trailing edge.
        painter.setOpacity(p);
        painter.drawPixmap(0, 0, m_to);
        painter.setOpacity(1);
        painter.drawPixmap(QPointF(isRightToLeft() ? -p * width : p * width, 0), m_from);
    }
}

} // namespace morrowick
