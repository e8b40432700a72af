#include "ui/frame_driver.h"
#include "platform/shared_instance.h"

#include <QElapsedTimer>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace morrowick {

FrameDriver::FrameDriver(std::function<double()> clock, QObject *parent)
    : QObject(parent), m_clock(std::move(clock)), m_live(Scheduler::makeSystem()) {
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

FrameDriver::FrameDriver(Manual, QObject *parent) : QObject(parent), m_manual(true) {
    m_clock = [this] { return static_cast<double>(m_manualNow) / 1000.0; };
}

FrameDriver::~FrameDriver() = default;

FrameDriver &FrameDriver::shared() {
    // The game's root makes it before any window and lets it go after the last one.
    return SharedInstance<FrameDriver>::get("FrameDriver", [] { return new FrameDriver; });
}

double FrameDriver::now() const { return m_clock(); }

FrameDriver::Id FrameDriver::add(Tick tick) {
    const Id id = m_nextId++;
    if (m_manual && m_ticks.empty()) m_nextFrame = (m_manualNow / frameIntervalMs + 1) * frameIntervalMs;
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
    if (!m_manual) return m_live->after(delayMs, context, std::move(fn));
    return addTimer(delayMs, context, std::move(fn), false);
}

Scheduler::TimerId FrameDriver::every(int intervalMs, QObject *context, std::function<void()> fn) {
    if (!m_manual) return m_live->every(intervalMs, context, std::move(fn));
    return addTimer(intervalMs, context, std::move(fn), true);
}

void FrameDriver::cancel(TimerId id) {
    if (!m_manual) {
        m_live->cancel(id);
        return;
    }
    m_timers.removeIf([id](const Timer &timer) { return timer.id == id; });
}

Scheduler::TimerId FrameDriver::addTimer(int ms, QObject *context, std::function<void()> fn, bool repeat) {
    const TimerId id = ++m_nextTimer;
    m_timers.append({id, m_manualNow + std::max(0, ms), repeat ? std::max(1, ms) : 0, context, context != nullptr, std::move(fn)});
    return id;
}

int FrameDriver::pendingCount() const { return static_cast<int>(m_timers.size()); }

void FrameDriver::advance(qint64 ms) {
    Q_ASSERT(m_manual);
    const qint64 end = m_manualNow + ms;
    for (;;) {
        // A timer whose context is gone never runs.
        m_timers.removeIf([](const Timer &timer) { return timer.hasContext && !timer.context; });
        const auto next = std::min_element(m_timers.begin(), m_timers.end(), [](const Timer &a, const Timer &b) {
            return a.due != b.due ? a.due < b.due : a.id < b.id;
        });
        const qint64 timerDue = next == m_timers.end() ? end + 1 : next->due;
        const qint64 frameDue = m_ticks.empty() ? end + 1 : m_nextFrame;
        if (std::min(timerDue, frameDue) > end) break;
        if (frameDue < timerDue) {
            // A frame comes first; a stalled frame runs once, late.
            m_manualNow = std::max(m_manualNow, frameDue);
            m_nextFrame = (m_manualNow / frameIntervalMs + 1) * frameIntervalMs;
            tick();
            continue;
        }
        m_manualNow = std::max(m_manualNow, timerDue);
        std::function<void()> fn = next->fn;
        if (next->interval > 0)
            next->due += next->interval;
        else
            m_timers.erase(next);
        fn(); // may add or cancel timers, itself included
    }
    m_manualNow = end;
}

void FrameDriver::stall(qint64 ms) {
    Q_ASSERT(m_manual);
    m_manualNow += ms;
}

void FrameSubscription::start(FrameDriver::Tick tick) {
    stop();
    // The id is known only once added; the tick finds it through this shared cell.
    auto id = std::make_shared<FrameDriver::Id>(0);
    *id = m_id = m_driver->add([this, id, tick = std::move(tick)](double now) {
        const bool more = tick(now);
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
        m_id = 0;
        fn();
    });
}

void ClockTimer::stop() {
    if (m_id != 0) m_driver.cancel(std::exchange(m_id, 0));
}

} // namespace morrowick
