/*
 * Drives frames and timed steps from one time source, the real clock or a ManualScheduler moved by
 * hand. Subscribed ticks sit in a map under rising ids; tick() runs them and drops those that
 * return false, while timed steps go straight to the scheduler. Live frames come from a QTimer,
 * manual ones from advance(), which interleaves them with the timers. FrameSubscription and
 * ClockTimer each hold one id, with 0 for none.
 */
#include "ui/frame_driver.h"
#include "platform/shared_instance.h"

#include <QElapsedTimer>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace morrowick {

FrameDriver::FrameDriver(std::function<double()> clock, QObject *parent)
    : QObject(parent), m_clock(std::move(clock)), m_timers(Scheduler::makeSystem()) {
    if (!m_clock) {
        m_clock = [started = [] {
            QElapsedTimer timer;
            timer.start();
            return timer;
        }()] { return static_cast<double>(started.nsecsElapsed()) / 1e9; };
    }
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(frameIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &FrameDriver::tick);
}

FrameDriver::FrameDriver(Manual, QObject *parent) : QObject(parent) {
    auto timers = std::make_unique<ManualScheduler>();
    m_manual = timers.get();
    // m_timers owns the scheduler and m_manual borrows it; a non-null m_manual is what marks the
    // driver as manual.
    m_timers = std::move(timers);
    m_clock = [this] { return static_cast<double>(m_manual->elapsedMs()) / 1000.0; };
}

FrameDriver::~FrameDriver() = default;

FrameDriver &FrameDriver::shared() {
    // The game's root makes it before any window and lets it go after the last one.
    return SharedInstance<FrameDriver>::get("FrameDriver", [] { return new FrameDriver; });
}

double FrameDriver::now() const { return m_clock(); }

FrameDriver::Id FrameDriver::add(Tick tick) {
    const Id id = m_nextId++;
    // m_nextFrame goes stale while nobody is subscribed, so the first subscriber sets it to the
    // next multiple of the interval: 48 at 40 ms, and 64 at exactly 48.
    if (m_manual && m_ticks.empty()) m_nextFrame = (m_manual->elapsedMs() / frameIntervalMs + 1) * frameIntervalMs;
    m_ticks.emplace(id, std::move(tick));
    updateTimer();
    return id;
}

void FrameDriver::remove(Id id) {
    m_ticks.erase(id);
    updateTimer();
}

void FrameDriver::tick() {
    const double time = now();
    // A tick may add or remove subscribers (its own included): walk a snapshot of the ids.
    std::vector<Id> ids;
    ids.reserve(m_ticks.size());
    for (const auto &[id, fn] : m_ticks) ids.push_back(id);
    for (Id id : ids) {
        auto it = m_ticks.find(id);
        // An earlier tick in this frame may have removed it. Ticks added during the walk wait for
        // the next frame.
        if (it == m_ticks.end()) continue;
        Tick fn = it->second; // a copy: the tick may remove itself while running
        if (!fn(time)) m_ticks.erase(id);
    }
    updateTimer();
}

void FrameDriver::updateTimer() {
    if (m_manual) return;
    if (m_ticks.empty())
        m_timer.stop();
    else if (!m_timer.isActive())
        m_timer.start();
}

Scheduler::TimerId FrameDriver::after(int delayMs, QObject *context, std::function<void()> fn) {
    return m_timers->after(delayMs, context, std::move(fn));
}

Scheduler::TimerId FrameDriver::every(int intervalMs, QObject *context, std::function<void()> fn) {
    return m_timers->every(intervalMs, context, std::move(fn));
}

void FrameDriver::cancel(TimerId id) { m_timers->cancel(id); }

void FrameDriver::advance(qint64 ms) {
    Q_ASSERT(m_manual);
    const qint64 end = m_manual->elapsedMs() + ms;
    for (;;) {
        // A due time of end + 1 stands for nothing due and lets the loop end.
        const qint64 timerDue = m_manual->nextDue().value_or(end + 1);
        const qint64 frameDue = m_ticks.empty() ? end + 1 : m_nextFrame;
        if (std::min(timerDue, frameDue) > end) break;
        // On a tie the timer goes first, so the frame sees what it changed.
        if (frameDue < timerDue) {
            // A frame comes first; a stalled frame runs once, late.
            m_manual->moveTo(frameDue);
            // Counted from the present time: a frame due at 16 but run at 50 after a stall is
            // followed by one at 64, with 32 and 48 left out.
            m_nextFrame = (m_manual->elapsedMs() / frameIntervalMs + 1) * frameIntervalMs;
            tick();
        } else {
            m_manual->runNext();
        }
    }
    m_manual->moveTo(end);
}

void FrameDriver::stall(qint64 ms) {
    Q_ASSERT(m_manual);
    m_manual->moveTo(m_manual->elapsedMs() + ms);
}

void FrameSubscription::start(FrameDriver::Tick tick) {
    stop();
    // The id is known only once added; the tick finds it through this shared cell.
    auto id = std::make_shared<FrameDriver::Id>(0);
    *id = m_id = m_driver->add([this, id, tick = std::move(tick)](double now) {
        const bool more = tick(now);
        // A tick that restarts its own holder and then returns false must not wipe the newer id: 5
        // restarted as 6 leaves m_id at 6.
        if (!more && m_id == *id) m_id = 0;
        return more;
    });
}

void FrameSubscription::stop() {
    if (m_id != 0) m_driver->remove(m_id);
    m_id = 0;
}

void ClockTimer::start(int ms, std::function<void()> fn) {
    stop();
    // Ids start at 1, so 0 stands for no timer.
    m_id = m_driver.after(ms, m_context, [this, fn = std::move(fn)] {
        // Cleared before the call, so that fn can start the timer again and keep its new id.
        m_id = 0;
        fn();
    });
}

void ClockTimer::stop() {
    if (m_id != 0) m_driver.cancel(std::exchange(m_id, 0));
}

} // namespace morrowick
