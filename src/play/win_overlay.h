#pragma once

#include "ui/animated_value.h"

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace morrowick {

class ConfettiView;
class PuzzleView;
class RoundedCard;

// What a finished puzzle shows over its screen: the screen dimmed, confetti, and the card that sums
// up the finish (stars or the bot's help, points, a new best time, the pieces, time and hints) with
// "Next puzzle", "Replay", "Home" and, for a finish without the bot, sharing the picture. It fades in
// when the screen's model says so and takes every click meant for the screen beneath.
class WinOverlay : public QWidget {
    Q_OBJECT

public:
    explicit WinOverlay(PuzzleView &view, QWidget *parent = nullptr);

    // The card's texts in order, top to bottom (for tests and the screen reader).
    [[nodiscard]] QStringList cardTexts() const;
    [[nodiscard]] RoundedCard *card() const { return m_card; }
    // Shows or hides the overlay as the model says; a new finish builds the card afresh.
    void follow();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void build();
    void buildCard();
    void place();

    PuzzleView &m_view;
    ConfettiView *m_confetti = nullptr;
    RoundedCard *m_card = nullptr;
    AnimatedValue m_opacity;
    bool m_shown = false;
};

} // namespace morrowick
