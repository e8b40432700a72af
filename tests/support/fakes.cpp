/*
 * Runs timers on simulated time held in m_now, which moves only inside advance(). Both kinds of
 * timer go through add(), which hands out rising ids that also settle ties between equal due
 * times.
 */
#include "fakes.h"

#include <algorithm>

namespace morrowick::test {

Scheduler::TimerId FakeScheduler::after(int delayMs, QObject *context, std::function<void()> fn) {
    return add(delayMs, context, std::move(fn), false);
}

Scheduler::TimerId FakeScheduler::every(int intervalMs, QObject *context, std::function<void()> fn) {
    return add(intervalMs, context, std::move(fn), true);
}

Scheduler::TimerId FakeScheduler::add(int ms, QObject *context, std::function<void()> fn, bool repeat) {
    const TimerId id = ++m_next;
    // A repeat interval is at least 1 ms, otherwise advance() would run the same timer forever
    // without reaching its end.
    m_timers.append({id, m_now + qMax(0, ms), repeat ? qMax(1, ms) : 0, ContextGuard(context), std::move(fn)});
    return id;
}

void FakeScheduler::cancel(TimerId id) {
    m_timers.removeIf([id](const Timer &timer) { return timer.id == id; });
}

int FakeScheduler::pendingCount() const { return int(m_timers.size()); }

void FakeScheduler::advance(qint64 ms) {
    const qint64 end = m_now + ms;
    for (;;) {
        // A timer whose context is gone never runs.
        m_timers.removeIf([](const Timer &timer) { return !timer.context.alive(); });
        auto next = std::min_element(m_timers.begin(), m_timers.end(), [](const Timer &a, const Timer &b) {
            return a.due != b.due ? a.due < b.due : a.id < b.id;
        });
        if (next == m_timers.end() || next->due > end) break;
        m_now = next->due;
        // The function is copied and the timer rescheduled or erased before the call, because fn
        // may change m_timers and invalidate next.
        std::function<void()> fn = next->fn;
        if (next->interval > 0)
            next->due += next->interval;
        else
            m_timers.erase(next);
        fn(); // may add or cancel timers, itself included
    }
    m_now = end;
}

} // namespace morrowick::test
