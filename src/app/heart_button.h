#pragma once

#include "presentation/plain_button.h"
#include "ui/animated_value.h"

namespace morrowick {

class ProgressStore;

// The round heart that marks a picture as a favourite. Every heart of one picture follows the
// progress store, so they all show the same mark; a click turns it the other way.
class HeartButton : public PlainButton {
    Q_OBJECT

public:
    HeartButton(QString pictureId, ProgressStore &progress, QWidget *parent = nullptr);

    [[nodiscard]] bool isFavourite() const;
    [[nodiscard]] QString symbol() const;
    // Sets the mark to the opposite of `favourite`, the value the click read.
    void toggle(bool favourite);
    // Whether the heart is still springing into place after a click.
    [[nodiscard]] bool isSpringing() const { return m_pop.isMoving(); }

    [[nodiscard]] QSize sizeHint() const override { return {side, side}; }
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

    static constexpr int side = 30;

protected:
    void paintFace(QPainter &painter) override;
    [[nodiscard]] QPainterPath focusShape() const override;
    void changeEvent(QEvent *event) override;

private:
    void follow();

    QString m_pictureId;
    ProgressStore &m_progress;
    AnimatedValue m_pop{1};
};

} // namespace morrowick
