/*
 * Holds timers in an unsorted list and simulated time as a plain number. after() and every() both
 * store through add(). advance() alternates nextDue() with runNext(), and each of them asks
 * first(), which drops timers with dead contexts before it picks the earliest.
 */
#include "platform/manual_scheduler.h"

#include <algorithm>

namespace morrowick {

Scheduler::TimerId ManualScheduler::after(int delayMs, QObject *context, std::function<void()> fn) {
    return add(delayMs, context, std::move(fn), false);
}

Scheduler::TimerId ManualScheduler::every(int intervalMs, QObject *context, std::function<void()> fn) {
    return add(intervalMs, context, std::move(fn), true);
}

Scheduler::TimerId ManualScheduler::add(int ms, QObject *context, std::function<void()> fn, bool repeat) {
    const TimerId id = ++m_next;
    // A repeat interval is at least 1, as with 0 the due time would stand still and advance()
    // would never finish.
    m_timers.append({id, m_now + std::max(0, ms), repeat ? std::max(1, ms) : 0, ContextGuard(context), std::move(fn)});
    return id;
}

void ManualScheduler::cancel(TimerId id) {
    m_timers.removeIf([id](const Timer &timer) { return timer.id == id; });
}

QList<ManualScheduler::Timer>::iterator ManualScheduler::first() {
    // A timer whose context is gone never runs.
    m_timers.removeIf([](const Timer &timer) { return !timer.context.alive(); });
    return std::min_element(m_timers.begin(), m_timers.end(), [](const Timer &a, const Timer &b) {
        return a.due != b.due ? a.due < b.due : a.id < b.id;
    });
}

std::optional<qint64> ManualScheduler::nextDue() {
    const auto next = first();
    if (next == m_timers.end()) return std::nullopt;
    return next->due;
}

void ManualScheduler::runNext() {
    const auto next = first();
    if (next == m_timers.end()) return;
    m_now = std::max(m_now, next->due);
    // Copied and rescheduled before the call, because fn may change m_timers and invalidate next.
    std::function<void()> fn = next->fn;
    if (next->interval > 0)
        next->due += next->interval;
    else
        m_timers.erase(next);
    fn(); // may add or cancel timers, itself included
}

void ManualScheduler::moveTo(qint64 ms) { m_now = std::max(m_now, ms); }

void ManualScheduler::advance(qint64 ms) {
    const qint64 end = m_now + ms;
    // Looked up afresh each round: in advance(10) from 0, a timer at 4 that adds after(3) sees it
    // run at 7.
    for (std::optional<qint64> due = nextDue(); due && *due <= end; due = nextDue()) runNext();
    moveTo(end);
}

} // namespace morrowick
