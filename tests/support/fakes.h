#pragma once

#include "platform/haptics.h"
#include "platform/manual_scheduler.h"
#include "platform/scheduler.h"

#include <QDateTime>
#include <QList>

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

// A scheduler whose time moves only when the test says so.
using FakeScheduler = ManualScheduler;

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
