#include "ui/frame_driver.h"
#include "platform/shared_instance.h"

#include <QElapsedTimer>

#include <memory>
#include <vector>

namespace morrowick {

FrameDriver::FrameDriver(std::function<double()> clock, QObject *parent)
    : QObject(parent), m_clock(std::move(clock)) {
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

FrameDriver &FrameDriver::shared() {
    // The game's root makes it before any window and lets it go after the last one.
    return SharedInstance<FrameDriver>::get("FrameDriver", [] { return new FrameDriver; });
}

double FrameDriver::now() const { return m_clock(); }

FrameDriver::Id FrameDriver::add(Tick tick) {
    const Id id = m_nextId++;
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
    if (m_ticks.empty())
        m_timer.stop();
    else if (!m_timer.isActive())
        m_timer.start();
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

} // namespace morrowick
