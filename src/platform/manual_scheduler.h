#pragma once

#include "platform/context_guard.h"
#include "platform/scheduler.h"

#include <QList>

#include <functional>
#include <optional>

namespace morrowick {

// Timers whose time moves only when told: a test steps them with advance(), and timers that fall due
// run in the order of their due time (then of their scheduling), each on the caller's thread, never
// one whose context is gone. A clock of its own (the frame driver's manual one) interleaves its events
// with the timers through nextDue(), runNext() and moveTo().
class ManualScheduler final : public Scheduler {
public:
    TimerId after(int delayMs, QObject *context, std::function<void()> fn) override;
    TimerId every(int intervalMs, QObject *context, std::function<void()> fn) override;
    void cancel(TimerId id) override;

    // Moves time on by ms, running every timer that falls due on the way.
    void advance(qint64 ms);
    [[nodiscard]] qint64 elapsedMs() const { return m_now; }
    [[nodiscard]] int pendingCount() const { return static_cast<int>(m_timers.size()); }

    // When the first timer falls due (it may lie in the past after a stall); none without timers.
    [[nodiscard]] std::optional<qint64> nextDue();
    // Runs the first timer, time moving on to its due time when that lies ahead.
    void runNext();
    // Time moves on to `ms` (never back) without running anything.
    void moveTo(qint64 ms);

private:
    struct Timer {
        TimerId id;
        qint64 due;
        int interval; // 0 for a one-shot timer
        ContextGuard context;
        std::function<void()> fn;
    };
    TimerId add(int ms, QObject *context, std::function<void()> fn, bool repeat);
    [[nodiscard]] QList<Timer>::iterator first();

    QList<Timer> m_timers;
    qint64 m_now = 0;
    TimerId m_next = 0;
};

} // namespace morrowick
