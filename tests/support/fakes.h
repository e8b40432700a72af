#pragma once

#include "platform/context_guard.h"
#include "platform/haptics.h"
#include "platform/scheduler.h"

#include <QDateTime>
#include <QList>

#include <functional>

namespace morrowick::test {

// A clock that shows what the test sets.
class FakeClock final : public Clock {
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2026, 3, 7), QTime(12, 0))) : m_now(std::move(start)) {}
    QDateTime now() const override { return m_now; }
    void set(const QDateTime &now) { m_now = now; }
    void advance(qint64 ms) { m_now = m_now.addMSecs(ms); }

private:
    QDateTime m_now;
};

// A scheduler whose time moves only when the test says so. Timers that fall due run in the order of
// their due time (then of their scheduling), each on the test's thread.
class FakeScheduler final : public Scheduler {
public:
    TimerId after(int delayMs, QObject *context, std::function<void()> fn) override;
    TimerId every(int intervalMs, QObject *context, std::function<void()> fn) override;
    void cancel(TimerId id) override;

    // Moves time on by ms, running every timer that falls due on the way.
    void advance(qint64 ms);
    [[nodiscard]] qint64 elapsedMs() const { return m_now; }
    [[nodiscard]] int pendingCount() const;

private:
    struct Timer {
        TimerId id;
        qint64 due;
        int interval; // 0 for a one-shot timer
        ContextGuard context;
        std::function<void()> fn;
    };
    TimerId add(int ms, QObject *context, std::function<void()> fn, bool repeat);

    QList<Timer> m_timers;
    qint64 m_now = 0;
    TimerId m_next = 0;
};

// Haptics that remember what they were asked to perform.
class RecordingHaptics final : public Haptics {
public:
    void perform(Pattern pattern) override { m_performed.append(pattern); }
    [[nodiscard]] const QList<Pattern> &performed() const { return m_performed; }
    void clear() { m_performed.clear(); }

private:
    QList<Pattern> m_performed;
};

} // namespace morrowick::test
