/*
 * Lays a grabbed picture of a widget over it and lets the picture's opacity fall to 0. The
 * animated opacity asks for each repaint, and its finish callback hides and deletes the fade.
 */
#include "ui/cross_fade.h"

#include <QPainter>

namespace morrowick {

CrossFade::CrossFade(QWidget *target, QPixmap picture, FrameDriver *frames)
    : QWidget(target->parentWidget()), m_picture(std::move(picture)), m_opacity(1, frames) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    // Both widgets have the same parent, so the target's geometry holds here unchanged.
    setGeometry(target->geometry());
    m_opacity.setOnChange([this] { update(); });
    m_opacity.setOnFinished([this] {
        hide();
        // This runs inside a callback of m_opacity, a member of this widget, so deletion waits for
        // the event loop.
        deleteLater();
    });
}

CrossFade *CrossFade::over(QWidget *target, const Motion &motion, FrameDriver *frames) {
    if (!target || !target->parentWidget() || !target->isVisible()) return nullptr;
    auto *fade = new CrossFade(target, target->grab(), frames);
    fade->show();
    fade->raise();
    fade->m_opacity.animateTo(0, motion);
    return fade;
}

void CrossFade::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setOpacity(m_opacity.value());
    painter.drawPixmap(0, 0, m_picture);
}

} // namespace morrowick
