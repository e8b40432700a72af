/*
 * Each build runs as a task on one pool while its pieces are drawn on another, and the caller gets
 * a ticket with the future and a shared stop flag. The task polls the flag through the callback
 * given to buildPuzzle. The builder keeps only weak references to the flags, under a mutex, so
 * stopAll can reach running builds without keeping finished ones alive.
 */
#include "engine/puzzle_builder.h"

#include "platform/shared_instance.h"

#include <QThread>
#include <QtConcurrent>

#include <algorithm>

namespace morrowick {

void PuzzleBuilder::Ticket::stop() const {
    if (m_stop) m_stop->store(true);
}

bool PuzzleBuilder::Ticket::isStopped() const { return m_stop && m_stop->load(); }

PuzzleBuilder::PuzzleBuilder(int pieceThreads) {
    m_piecePool.setThreadPriority(QThread::HighPriority);
    m_piecePool.setMaxThreadCount(pieceThreads > 0 ? pieceThreads : QThread::idealThreadCount());
    m_buildPool.setMaxThreadCount(2);
}

PuzzleBuilder::~PuzzleBuilder() { stopAll(); }

PuzzleBuilder::Ticket PuzzleBuilder::start(const QString &file, int target, std::uint64_t seed) {
    Ticket ticket;
    ticket.m_stop = std::make_shared<std::atomic<bool>>(false);
    {
        const std::scoped_lock lock(m_mutex);
        // Flags that no ticket or task holds any more are dropped here, so the list does not grow
        // with every start.
        std::erase_if(m_running, [](const std::weak_ptr<std::atomic<bool>> &flag) { return flag.expired(); });
        m_running.push_back(ticket.m_stop);
    }
    ticket.m_result = QtConcurrent::run(&m_buildPool, [this, file, target, seed, flag = ticket.m_stop] {
        std::optional<PuzzleBuild> build =
            buildPuzzle(file, target, seed, &m_piecePool, [&flag] { return flag->load(std::memory_order_relaxed); });
        // A build that completed before it noticed the flag still has a result and is not counted.
        if (!build && flag->load()) m_stoppedBuilds.fetch_add(1);
        return build;
    });
    return ticket;
}

void PuzzleBuilder::stopAll() {
    {
        const std::scoped_lock lock(m_mutex);
        for (const std::weak_ptr<std::atomic<bool>> &running : m_running) {
            if (const std::shared_ptr<std::atomic<bool>> flag = running.lock()) flag->store(true);
        }
        m_running.clear();
    }
    m_buildPool.waitForDone();
    m_piecePool.waitForDone();
}

PuzzleBuilder &PuzzleBuilder::shared() {
    return SharedInstance<PuzzleBuilder>::get("PuzzleBuilder", [] { return new PuzzleBuilder; });
}

} // namespace morrowick
