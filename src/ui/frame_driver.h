#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <map>

namespace morrowick {

// The one frame clock of the interface. Whatever moves subscribes a tick; the timer runs only while at
// least one subscriber is left, so an idle screen costs nothing.
class FrameDriver final : public QObject {
    Q_OBJECT

public:
    using Id = quint64;
    // Called with the frame's time in seconds; returns false when it has nothing more to do.
    using Tick = std::function<bool(double now)>;

    // A driver with its own time source (seconds, never going back); the default is a monotonic clock.
    explicit FrameDriver(std::function<double()> clock = {}, QObject *parent = nullptr);

    [[nodiscard]] static FrameDriver &shared();

    [[nodiscard]] double now() const;
    // The tick runs on every frame from the next one on until it returns false or is removed.
    Id add(Tick tick);
    void remove(Id id);

    [[nodiscard]] bool isRunning() const { return m_timer.isActive(); }
    [[nodiscard]] int subscriberCount() const { return static_cast<int>(m_ticks.size()); }

    // Runs one frame now; the timer calls this, tests may too.
    void tick();

    static constexpr int frameIntervalMs = 16;

private:
    void updateTimer();

    std::function<double()> m_clock;
    std::map<Id, Tick> m_ticks;
    Id m_nextId = 1;
    QTimer m_timer;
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

} // namespace morrowick
