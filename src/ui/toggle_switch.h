#pragma once

#include "ui/animated_value.h"
#include "ui/focus_ring.h"

#include <QAbstractButton>
#include <QColor>

namespace morrowick {

// An on/off switch: a capsule track with a round knob that slides across. Checkable; clicks and the
// space bar flip it, and `toggled` reports each change.
class Switch : public QAbstractButton {
    Q_OBJECT

public:
    explicit Switch(QWidget *parent = nullptr);

    // The track's colour while on.
    void setTint(const QColor &tint);
    [[nodiscard]] QColor tint() const { return m_tint; }

    [[nodiscard]] QSize sizeHint() const override;
    // Where the knob stands: 0 off, 1 on, in between while it slides.
    [[nodiscard]] double knobPosition() const { return m_knob.value(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    [[nodiscard]] bool hitButton(const QPoint &pos) const override;

private:
    void followCheckState(bool animated);

    QColor m_tint{0x2F, 0x7D, 0xF6};
    AnimatedValue m_knob;
    FocusRingTracker m_focusRing;
};

} // namespace morrowick
