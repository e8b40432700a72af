#pragma once

#include "ui/frame_driver.h"

#include <QColor>
#include <QPointF>
#include <QWidget>

#include <array>
#include <vector>

namespace morrowick {

// One paper piece in one frame: its centre, its turn in radians, its width (it is half as high) and
// which of the seven colours it has.
struct ConfettiPiece {
    int index = 0;
    QPointF centre;
    double angle = 0;
    double size = 0;
    int colorIndex = 0;
    friend bool operator==(const ConfettiPiece &, const ConfettiPiece &) = default;
};

// The pieces visible `t` seconds after the confetti began over a canvas of this size. Every piece's
// motion comes from a generator seeded with 99 afresh for each frame, so a frame depends on nothing
// but t and the size. Nothing is drawn from 5 seconds on.
[[nodiscard]] std::vector<ConfettiPiece> confettiFrame(double t, double width, double height);

// Orange, gold, red, blue, green, purple, pink; piece i has colour i mod 7.
[[nodiscard]] const std::array<QColor, 7> &confettiColors();

// Confetti falling over whatever lies beneath, for five seconds from when it is shown; clicks go
// through it. Its frame clock stops 5.5 seconds after it was shown, or when it is hidden.
class ConfettiView : public QWidget {
    Q_OBJECT

public:
    explicit ConfettiView(QWidget *parent = nullptr, FrameDriver *driver = nullptr);

    [[nodiscard]] bool isDone() const { return m_done; }
    // Seconds since the confetti began.
    [[nodiscard]] double elapsed() const;

    static constexpr int pieceCount = 110;
    static constexpr double drawingEnds = 5.0;
    static constexpr double animationEnds = 5.5;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    FrameSubscription m_ticks;
    double m_start;
    bool m_done = false;
};

} // namespace morrowick
