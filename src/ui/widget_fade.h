#pragma once

#include "ui/animated_value.h"

#include <QObject>

#include <functional>

class QGraphicsOpacityEffect;
class QWidget;

namespace morrowick {

class FrameDriver;

// Fades a widget in or out on the frame clock through an opacity effect. The effect is there only
// while it fades, so a widget at rest draws as it would without it.
class WidgetFade : public QObject {
    Q_OBJECT

public:
    WidgetFade(QWidget *widget, FrameDriver &frames);

    // Shows the widget and fades it in from clear.
    void fadeIn(const Motion &motion);
    // Fades it out, letting clicks pass from the start; `gone` runs when it is clear.
    void fadeOut(const Motion &motion, std::function<void()> gone);
    [[nodiscard]] double opacity() const { return m_opacity.value(); }
    [[nodiscard]] bool isFading() const { return m_opacity.isMoving(); }

private:
    void apply();

    QWidget *m_widget;
    AnimatedValue m_opacity;
    QGraphicsOpacityEffect *m_effect = nullptr;
    std::function<void()> m_gone;
};

} // namespace morrowick
