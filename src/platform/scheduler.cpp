/*
 * Implements the clock and the scheduler on Qt's own time and timers, and gives out the shared
 * instance of each. Every scheduled callback gets its own QTimer, entered in a hash by start() and
 * taken out by cancel(). makeSystem() gives ownership to its caller, while system() releases the
 * object into SharedInstance.
 */
#include "platform/scheduler.h"

#include "platform/shared_instance.h"

#include <QHash>
#include <QPointer>
#include <QTimer>

namespace morrowick {

namespace {

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class TimerScheduler final : public Scheduler {
public:
    TimerId after(int delayMs, QObject *context, std::function<void()> fn) override {
        return start(delayMs, context, std::move(fn), true);
    }
    TimerId every(int intervalMs, QObject *context, std::function<void()> fn) override {
        return start(intervalMs, context, std::move(fn), false);
    }
    void cancel(TimerId id) override {
        // An unknown id yields a null pointer and does nothing. Deletion is deferred, since the
        // call may come from this timer's own callback.
        if (QPointer<QTimer> timer = m_timers.take(id)) timer->deleteLater();
    }

private:
    TimerId start(int ms, QObject *context, std::function<void()> fn, bool once) {
        const TimerId id = ++m_next;
        // The timer is a child of its context, so it dies with it.
        auto *timer = new QTimer(context);
        timer->setSingleShot(once);
        timer->setInterval(ms);
        QObject::connect(timer, &QTimer::timeout, timer, [this, id, once, fn = std::move(fn)] {
            if (once) cancel(id);
            fn();
        });
        m_timers.insert(id, timer);
        timer->start();
        return id;
    }

    // A timer destroyed with its context leaves a null pointer here, which cancel() passes over.
    QHash<TimerId, QPointer<QTimer>> m_timers;
    TimerId m_next = 0;
};

} // namespace

Clock &Clock::system() {
    return SharedInstance<Clock>::get("Clock", [] { return makeSystem().release(); });
}

std::unique_ptr<Clock> Clock::makeSystem() { return std::make_unique<SystemClock>(); }

Scheduler &Scheduler::system() {
    return SharedInstance<Scheduler>::get("Scheduler", [] { return makeSystem().release(); });
}

std::unique_ptr<Scheduler> Scheduler::makeSystem() { return std::make_unique<TimerScheduler>(); }

} // namespace morrowick
