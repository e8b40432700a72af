#pragma once

#include "ui/animated_value.h"

#include <QPixmap>
#include <QWidget>

namespace morrowick {

// What a widget showed a moment ago, laid over it and fading out, so that a change made all at once
// underneath (a new set of tiles, the chips cleared) shows as one animated change. It takes no clicks
// and goes when it is clear.
class CrossFade : public QWidget {
    Q_OBJECT

public:
    // Starts a fade over `target` from what it shows now; the change is made after this call.
    static CrossFade *over(QWidget *target, const Motion &motion, FrameDriver *frames = nullptr);

    [[nodiscard]] double opacity() const { return m_opacity.value(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CrossFade(QWidget *target, QPixmap picture, FrameDriver *frames);

    QPixmap m_picture;
    AnimatedValue m_opacity;
};

} // namespace morrowick
