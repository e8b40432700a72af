#pragma once

#include "ui/animated_value.h"

#include <QObject>
#include <QPixmap>
#include <QPointF>
#include <QPointer>

class QWidget;

namespace morrowick {

// Where a fading widget is drawn and how strongly, at a point `progress` (0 hidden ... 1 shown) of
// its way: it moves from `hiddenOffset` to its place as it appears.
struct FadeFrame {
    double opacity = 1;
    QPointF offset;
    friend bool operator==(const FadeFrame &, const FadeFrame &) = default;
};
[[nodiscard]] FadeFrame fadeFrameAt(double progress, QPointF hiddenOffset);

// Shows and hides a widget with a fade, optionally sliding in from an offset. While it moves, a
// snapshot of the widget is drawn in its place and the widget itself is hidden, so nothing under it
// is laid out or repainted; a hidden widget takes no clicks. In a layout it keeps its room.
class Fader : public QObject {
    Q_OBJECT

public:
    explicit Fader(QWidget *target, FrameDriver *driver = nullptr);
    ~Fader() override;

    void setShown(bool shown, const Motion &motion, QPointF hiddenOffset = {});
    [[nodiscard]] bool isShown() const { return m_shown; }
    [[nodiscard]] bool isMoving() const { return m_progress.isMoving(); }
    [[nodiscard]] double progress() const { return m_progress.value(); }

private:
    void startSnapshot();
    void finish();

    QPointer<QWidget> m_target;
    QPointer<QWidget> m_overlay;
    QPixmap m_snapshot;
    QPointF m_hiddenOffset;
    bool m_shown;
    AnimatedValue m_progress;
};

} // namespace morrowick
