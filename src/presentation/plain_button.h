#pragma once

#include "ui/focus_ring.h"

#include <QAbstractButton>
#include <QPixmap>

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
    // A button whose face stays the same until something it shows changes names that something here:
    // its face is then drawn once and laid down again from there (a window dragged to a new size
    // repaints every button on every frame), and drawn afresh when the key, the button's size, pixel
    // ratio, enabled or checked state changes. Empty, the default: the face is drawn every time.
    [[nodiscard]] virtual QString faceKey() const { return {}; }

    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // The kept face and what it was drawn for.
    [[nodiscard]] const QPixmap &keptFace(const QString &key);

    FocusRingTracker m_focusRing;
    QPixmap m_face;
    QString m_faceKey;
};

} // namespace morrowick
