#pragma once

#include "platform/manual_scheduler.h"
#include "platform/scheduler.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>

namespace morrowick {

// The one clock of the interface: frames for whatever moves, and the timed steps of the screens.
// Whatever moves subscribes a tick, run on every frame; the frame timer runs only while at least one
// subscriber is left, so an idle screen costs nothing. Timed steps (a card after a delay, the bot's
// rests, a click told from a double click) are its Scheduler's timers. A live driver runs on real
// time; a manual one keeps still until advance() moves it on, running the frames and timers that fall
// due on the way in order, so that a test steps every animation and timed step of a screen by hand.
class FrameDriver final : public QObject, public Scheduler {
    Q_OBJECT

public:
    using Id = quint64;
    // Called with the frame's time in seconds; returns false when it has nothing more to do.
    using Tick = std::function<bool(double now)>;

    // A live driver with its own time source (seconds, never going back); the default is a
    // monotonic clock.
    explicit FrameDriver(std::function<double()> clock = {}, QObject *parent = nullptr);
    // A manual driver, at time 0.
    struct Manual {};
    explicit FrameDriver(Manual, QObject *parent = nullptr);
    ~FrameDriver() override;

    // The game's, installed by its composition root; outside the game one is made on first use.
    [[nodiscard]] static FrameDriver &shared();

    // How long a window's new size stays put before what is drawn for that size alone (a thumbnail
    // scaled to its tile, the table's surface) is made for it; until then what was made for the old
    // size stands in, so that a window dragged to a new size keeps its frames.
    static constexpr int resizeSettleMs = 120;

    [[nodiscard]] double now() const;
    // The tick runs on every frame from the next one on until it returns false or is removed.
    Id add(Tick tick);
    void remove(Id id);

    [[nodiscard]] bool isRunning() const { return m_manual ? !m_ticks.empty() : m_timer.isActive(); }
    [[nodiscard]] int subscriberCount() const { return static_cast<int>(m_ticks.size()); }

    // Runs one frame now; the timer calls this, tests may too.
    void tick();

    // Timed steps on this clock; each runs on the driver's thread, never after its context is gone.
    TimerId after(int delayMs, QObject *context, std::function<void()> fn) override;
    TimerId every(int intervalMs, QObject *context, std::function<void()> fn) override;
    void cancel(TimerId id) override;

    // A manual driver only: moves time on by ms, running every frame (one each frameIntervalMs while
    // anything is subscribed) and timer that falls due on the way, in time order.
    void advance(qint64 ms);
    // A manual driver only: the machine stalls for ms, so the next frame and the timers due come late.
    void stall(qint64 ms);
    [[nodiscard]] qint64 elapsedMs() const { return m_manual->elapsedMs(); }
    [[nodiscard]] int pendingCount() const { return m_manual->pendingCount(); }

    static constexpr int frameIntervalMs = 16;

private:
    void updateTimer();

    std::function<double()> m_clock;
    std::map<Id, Tick> m_ticks;
    Id m_nextId = 1;
    QTimer m_timer;
    // The timed steps: timers of their own on a live driver, timers moved by hand on a manual one
    // (then m_manual is the same object).
    std::unique_ptr<Scheduler> m_timers;
    ManualScheduler *m_manual = nullptr;
    qint64 m_nextFrame = 0;
};

// One tick on a frame driver, held by the object that moves: starting replaces the running tick,
// and the tick leaves the driver when it returns false, is stopped, or its holder goes away.
class FrameSubscription {
public:
    explicit FrameSubscription(FrameDriver *driver = nullptr)
        : m_driver(driver ? driver : &FrameDriver::shared()) {}
    ~FrameSubscription() { stop(); }
    FrameSubscription(const FrameSubscription &) = delete;
    FrameSubscription &operator=(const FrameSubscription &) = delete;

    void start(FrameDriver::Tick tick);
    void stop();
    [[nodiscard]] bool isActive() const { return m_id != 0; }
    [[nodiscard]] FrameDriver &driver() const { return *m_driver; }

private:
    FrameDriver *m_driver;
    FrameDriver::Id m_id = 0;
};

// A one-shot timer on a driver's clock, held by the object whose step it times: starting it again
// starts it over, and it runs nothing once stopped or once its holder (the context) is gone.
class ClockTimer {
public:
    ClockTimer(FrameDriver &driver, QObject *context) : m_driver(driver), m_context(context) {}
    ~ClockTimer() { stop(); }
    ClockTimer(const ClockTimer &) = delete;
    ClockTimer &operator=(const ClockTimer &) = delete;

    void start(int ms, std::function<void()> fn);
    void stop();
    [[nodiscard]] bool isActive() const { return m_id != 0; }

private:
    FrameDriver &m_driver;
    QObject *m_context;
    Scheduler::TimerId m_id = 0;
};

} // namespace morrowick
