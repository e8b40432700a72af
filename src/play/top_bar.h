#pragma once

#include "play/switched_popover.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace morrowick {

class PuzzleView;
class ShrinkLabel;
class WoodButton;
class Popover;

// The first row of the puzzle screen: back, the picture's title over its progress and clock, and the
// five tools (sound, hint, full picture, options, bot), with the thin progress bar under it all.
class PuzzleTopBar : public QWidget {
    Q_OBJECT

public:
    explicit PuzzleTopBar(PuzzleView &view, QWidget *parent = nullptr);

    // Shows the present state of the screen and its session.
    void refresh();

    [[nodiscard]] WoodButton *backButton() const { return m_back; }
    [[nodiscard]] WoodButton *soundButton() const { return m_sound; }
    [[nodiscard]] WoodButton *hintButton() const { return m_hint; }
    [[nodiscard]] WoodButton *previewButton() const { return m_preview; }
    [[nodiscard]] WoodButton *optionsButton() const { return m_options; }
    [[nodiscard]] WoodButton *botButton() const { return m_bot; }
    [[nodiscard]] QString titleText() const;
    [[nodiscard]] QString progressText() const;

    // Where the options popover gets its content (the puzzle options); nothing is shown without one.
    void setOptionsContent(std::function<QWidget *()> makeContent) { m_makeOptions = std::move(makeContent); }
    [[nodiscard]] Popover *optionsPopover() const { return m_optionsPopover.popover(); }

    static constexpr int progressBarHeight = 4;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    PuzzleView &m_view;
    WoodButton *m_back;
    ShrinkLabel *m_title;
    ShrinkLabel *m_progress;
    WoodButton *m_sound;
    WoodButton *m_hint;
    WoodButton *m_preview;
    WoodButton *m_options;
    WoodButton *m_bot;
    std::function<QWidget *()> m_makeOptions;
    // What the bar showed last: a change of the screen that touches none of it (a drag's moves) costs
    // nothing here.
    struct Shown {
        QString title;
        QString progress;
        bool muted = false;
        bool hintEnabled = false;
        bool preview = false;
        bool options = false;
        bool botOn = false;
        bool ready = false;
        friend bool operator==(const Shown &, const Shown &) = default;
    };
    std::optional<Shown> m_shown;
    SwitchedPopover m_optionsPopover;
};

} // namespace morrowick
