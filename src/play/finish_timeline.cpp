/*
 * Runs the delays after a finish as separate cancellable tasks on one scheduler, for the win card,
 * the promotion card and the next puzzle. A wait that ends sets its card's flag and emits
 * changed(), or asks for the next puzzle.
 */
#include "play/finish_timeline.h"

namespace morrowick {

FinishTimeline::FinishTimeline(Scheduler &scheduler, QObject *parent) : QObject(parent), m_scheduler(scheduler) {}

FinishTimeline::~FinishTimeline() { stopAll(); }

TaskHandle FinishTimeline::newTask() { return std::make_shared<ScreenTask>(m_scheduler, this); }

// Cancels before letting go, since a pending wait may still hold the task and would otherwise
// bring its card.
void FinishTimeline::cancelCards() {
    for (TaskHandle *task : {&m_win, &m_promotion}) {
        if (*task) (*task)->cancel();
        task->reset();
    }
}

void FinishTimeline::finished(bool promotes) {
    cancelCards();
    m_win = newTask();
    m_win->sleep(winCardDelayMs, [this] {
        m_showWin = true;
        emit changed();
    });
    // Both delays count from the finish, so this card comes 1300 ms after the win card.
    if (promotes) {
        m_promotion = newTask();
        m_promotion->sleep(promotionDelayMs, [this] {
            m_showPromotion = true;
            emit changed();
        });
    }
}

void FinishTimeline::cleared() {
    cancelCards();
    m_showWin = false;
    m_showPromotion = false;
    emit changed();
}

void FinishTimeline::hideWin() {
    m_showWin = false;
    emit changed();
}

void FinishTimeline::dismissPromotion() {
    m_showPromotion = false;
    emit changed();
}

void FinishTimeline::scheduleNextPuzzle() {
    // Scheduling again restarts the delay, so two calls lead to one signal.
    cancelNextPuzzle();
    m_next = newTask();
    m_next->sleep(nextPuzzleDelayMs, [this] { emit nextPuzzleDue(); });
}

void FinishTimeline::cancelNextPuzzle() {
    if (m_next) m_next->cancel();
    m_next.reset();
}

void FinishTimeline::stopAll() {
    cancelCards();
    cancelNextPuzzle();
}

} // namespace morrowick
