#pragma once

#include "ui/animated_value.h"

#include <QWidget>

#include <algorithm>

class QAbstractButton;
class QLabel;

namespace morrowick {

class PuzzleView;
class SegmentedControl;

// The bar shown while the bot plays: "The bot is playing", its speed and "Stop". It fades out four
// seconds after it was last shown and comes back on a click anywhere or a change of speed; it stays
// above the win card, so the bot can be stopped during the countdown to the next puzzle.
class BotBar : public QWidget {
    Q_OBJECT

public:
    explicit BotBar(PuzzleView &view, QWidget *parent = nullptr);

    [[nodiscard]] SegmentedControl *speeds() const { return m_speeds; }
    [[nodiscard]] QAbstractButton *stopButton() const { return m_stop; }
    // How much of it shows: 0 faded out, 1 fully.
    [[nodiscard]] double shown() const { return std::min(m_opacity.value(), m_presence.value()); }
    // How far it has come in from the bottom edge: 0 out of sight, 1 in its place.
    [[nodiscard]] double presence() const { return m_presence.value(); }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void follow();
    void setTexts();

    PuzzleView &m_view;
    QLabel *m_icon;
    QLabel *m_text;
    SegmentedControl *m_speeds;
    QAbstractButton *m_stop;
    AnimatedValue m_opacity;
    AnimatedValue m_presence;
};

} // namespace morrowick
