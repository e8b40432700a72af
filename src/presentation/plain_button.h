#pragma once

#include "ui/focus_ring.h"

#include <QAbstractButton>

class QPainter;
class QPainterPath;

namespace morrowick {

// A button with no chrome of its own: its face is whatever the subclass paints. It dims a little
// while pressed, as a plain button does, and shows the orange focus ring when the keyboard put the
// focus on it.
class PlainButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit PlainButton(QWidget *parent = nullptr);

protected:
    // Paints the face inside `painter`, already set to the pressed opacity.
    virtual void paintFace(QPainter &painter) = 0;
    // The shape the focus ring follows; the widget's rectangle by default.
    [[nodiscard]] virtual QPainterPath focusShape() const;

    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    FocusRingTracker m_focusRing;
};

} // namespace morrowick
