#pragma once

#include "ui/focus_ring.h"

#include <QAbstractButton>

#include <functional>

namespace morrowick {

class LinesLabel;
class MedalView;
class ProgressStore;
class RankProgressBar;

// The home gallery's card of the player's rank: the medal, the title with its tier, the progress
// towards the next rank and what that rank needs. Clicking it anywhere says clicked(); it changes nothing.
// It follows every change the progress store publishes and every change of language.
class RankCard : public QAbstractButton {
    Q_OBJECT

public:
    explicit RankCard(ProgressStore &progress, QWidget *parent = nullptr);

    // What is shown, for tests.
    [[nodiscard]] QString titleText() const;
    [[nodiscard]] QString nextStepShown() const;
    [[nodiscard]] bool showsProgress() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void refresh();

    ProgressStore &m_progress;
    MedalView *m_medal;
    LinesLabel *m_title;
    RankProgressBar *m_bar;
    LinesLabel *m_next;
    FocusRingTracker m_focusRing;
};

} // namespace morrowick
