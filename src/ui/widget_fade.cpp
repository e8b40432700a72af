/*
 * Drives a widget's opacity effect from one animated value, adding the effect when a fade needs it
 * and running the caller's callback once a fade-out ends.
 */
#include "ui/widget_fade.h"

#include <QGraphicsOpacityEffect>
#include <QWidget>

#include <utility>

namespace morrowick {

WidgetFade::WidgetFade(QWidget *widget, FrameDriver &frames) : QObject(widget), m_widget(widget), m_opacity(1, &frames) {
    m_opacity.setOnChange([this] { apply(); });
    m_opacity.setOnFinished([this] {
        apply();
        // The callback is taken out before it is called, so it runs once and may itself start
        // another fade.
        if (m_opacity.target() == 0 && m_gone) std::exchange(m_gone, nullptr)();
    });
}

void WidgetFade::apply() {
    const double opacity = m_opacity.value();
    if (opacity >= 1 && !m_opacity.isMoving()) {
        // At rest and whole: drawn without the effect's extra pass.
        if (m_effect) m_widget->setGraphicsEffect(nullptr);
        // setGraphicsEffect deletes the effect it replaces, so the pointer must be dropped too.
        m_effect = nullptr;
        return;
    }
    if (!m_effect) {
        m_effect = new QGraphicsOpacityEffect(m_widget);
        m_widget->setGraphicsEffect(m_effect);
    }
    m_effect->setOpacity(opacity);
}

void WidgetFade::fadeIn(const Motion &motion) {
    // Drops the callback of a fade-out that this fade-in interrupts.
    m_gone = nullptr;
    m_widget->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    m_opacity.jumpTo(0);
    apply();
    m_widget->show();
    m_opacity.animateTo(1, motion);
}

void WidgetFade::fadeOut(const Motion &motion, std::function<void()> gone) {
    m_widget->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    m_gone = std::move(gone);
    m_opacity.animateTo(0, motion);
    // Covers a fade-out that involves no movement.
    if (!m_opacity.isMoving() && m_gone) std::exchange(m_gone, nullptr)();
}

} // namespace morrowick
