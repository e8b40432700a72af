#pragma once

#include <QDateTime>
#include <QObject>

#include <functional>
#include <memory>

namespace morrowick {

// The time of day, behind an interface so that tests can set it.
class Clock {
public:
    virtual ~Clock() = default;
    [[nodiscard]] virtual QDateTime now() const = 0;

    // The game's clock, installed by its composition root; outside the game one is made on first use.
    [[nodiscard]] static Clock &system();
    // The system's time of day, as the composition root makes it.
    [[nodiscard]] static std::unique_ptr<Clock> makeSystem();
};

// Timers behind an interface so that tests run them without waiting. Callbacks run on the thread of
// the scheduler (the main thread in the game) and never after their context object is gone.
class Scheduler {
public:
    using TimerId = quint64;

    virtual ~Scheduler() = default;
    // Runs fn once after delayMs; returns an id for cancel().
    virtual TimerId after(int delayMs, QObject *context, std::function<void()> fn) = 0;
    // Runs fn every intervalMs until cancelled or context goes away.
    virtual TimerId every(int intervalMs, QObject *context, std::function<void()> fn) = 0;
    virtual void cancel(TimerId id) = 0;

    // The game's scheduler, backed by QTimer, installed by its composition root; outside the game one
    // is made on first use.
    [[nodiscard]] static Scheduler &system();
    // A scheduler on QTimer, as the composition root makes it.
    [[nodiscard]] static std::unique_ptr<Scheduler> makeSystem();
};

} // namespace morrowick
