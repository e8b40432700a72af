#pragma once

#include "play/screen_task.h"

#include <QObject>

namespace morrowick {

class Scheduler;

// What follows a finished puzzle on the screen, in time: the win card a moment after the last piece,
// the promotion card a little later when the finish earned one, and, while the bot plays, the next
// puzzle after a while. A puzzle started over takes the cards away at once.
class FinishTimeline : public QObject {
    Q_OBJECT

public:
    static constexpr int winCardDelayMs = 1100;
    static constexpr int promotionDelayMs = 2400;
    static constexpr int nextPuzzleDelayMs = 5000;

    explicit FinishTimeline(Scheduler &scheduler, QObject *parent = nullptr);
    ~FinishTimeline() override;

    [[nodiscard]] bool showWin() const { return m_showWin; }
    [[nodiscard]] bool showPromotion() const { return m_showPromotion; }
    [[nodiscard]] bool isNextPuzzleWaiting() const { return m_next && m_next->isWaiting(); }

    // The puzzle is done: the cards come on their delays, the promotion card only when promotes.
    void finished(bool promotes);
    // The puzzle is not done (any more): the cards go at once and nothing of the finish is left to come.
    void cleared();
    void hideWin();
    void dismissPromotion();
    // The next puzzle is asked for after its delay, or not at all once cancelled.
    void scheduleNextPuzzle();
    void cancelNextPuzzle();
    // The screen goes: nothing more comes.
    void stopAll();

signals:
    // A card came or went.
    void changed();
    void nextPuzzleDue();

private:
    void cancelCards();
    [[nodiscard]] TaskHandle newTask();

    Scheduler &m_scheduler;
    TaskHandle m_win;
    TaskHandle m_promotion;
    TaskHandle m_next;
    bool m_showWin = false;
    bool m_showPromotion = false;
};

} // namespace morrowick
