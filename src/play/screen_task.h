#pragma once

#include "platform/scheduler.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace morrowick {

// A timed sequence of the play screen, run on the main thread: it waits by sleeping on the scheduler
// and goes on step by step. Cancelling it ends the pending wait quietly and no later step runs. The
// screen keeps a handle to each kind of sequence and cancels the one it replaces.
class ScreenTask {
public:
    ScreenTask(Scheduler &scheduler, QObject *context) : m_scheduler(scheduler), m_context(context) {}
    ~ScreenTask() { cancel(); }
    ScreenTask(const ScreenTask &) = delete;
    ScreenTask &operator=(const ScreenTask &) = delete;

    // Runs `then` after ms unless the task is cancelled first (or its context is gone).
    void sleep(int ms, std::function<void()> then) {
        if (m_cancelled) return;
        dropTimer();
        m_timer = m_scheduler.after(ms, m_context, [this, then = std::move(then)] {
            m_timer.reset();
            if (!m_cancelled) then();
        });
    }
    void cancel() {
        m_cancelled = true;
        dropTimer();
    }
    [[nodiscard]] bool isCancelled() const { return m_cancelled; }
    [[nodiscard]] bool isWaiting() const { return m_timer.has_value(); }

private:
    void dropTimer() {
        // The id is taken first: cancelling the timer lets go of its closure, which may hold the
        // last handle to this task, and the task's own end must not cancel the same timer again.
        const std::optional<Scheduler::TimerId> timer = std::exchange(m_timer, std::nullopt);
        if (timer) m_scheduler.cancel(*timer);
    }

    Scheduler &m_scheduler;
    QObject *m_context;
    std::optional<Scheduler::TimerId> m_timer;
    bool m_cancelled = false;
};

using TaskHandle = std::shared_ptr<ScreenTask>;

} // namespace morrowick
