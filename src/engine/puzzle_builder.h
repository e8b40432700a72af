#pragma once

#include "engine/puzzle_build.h"

#include <QFuture>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace morrowick {

// Runs the game's puzzle builds off the main thread. Each build runs on a pool of its own, two at once
// (two windows opening puzzles), so that it never waits, inside the pool that draws its pieces, for a
// thread it holds itself; its pieces are drawn on a pool of every core at high priority. A build can
// be stopped at any time, and when the builder goes every build still running is stopped and its
// threads finish no more than the piece each one draws.
class PuzzleBuilder {
public:
    // A build asked for: its result, none when it fails or is stopped, and the switch that stops it.
    class Ticket {
    public:
        Ticket() = default;
        [[nodiscard]] const QFuture<std::optional<PuzzleBuild>> &result() const { return m_result; }
        // Stops the build before its next piece; harmless once it is over or on an empty ticket.
        void stop() const;
        [[nodiscard]] bool isStopped() const;

    private:
        friend class PuzzleBuilder;
        QFuture<std::optional<PuzzleBuild>> m_result;
        std::shared_ptr<std::atomic<bool>> m_stop;
    };

    // pieceThreads 0 is every core.
    explicit PuzzleBuilder(int pieceThreads = 0);
    ~PuzzleBuilder();
    PuzzleBuilder(const PuzzleBuilder &) = delete;
    PuzzleBuilder &operator=(const PuzzleBuilder &) = delete;

    [[nodiscard]] Ticket start(const QString &file, int target, std::uint64_t seed);
    // Stops every build that runs and waits for their threads, each of which ends within one piece.
    void stopAll();
    // How many builds ended because they were stopped before they were done.
    [[nodiscard]] int stoppedBuilds() const { return m_stoppedBuilds.load(); }
    // The pool that draws the pieces, for builds made outside the builder (tools and benchmarks).
    [[nodiscard]] QThreadPool &piecePool() { return m_piecePool; }

    // The game's builder, installed by its composition root; outside the game one is made on first use.
    [[nodiscard]] static PuzzleBuilder &shared();

private:
    QThreadPool m_piecePool;
    QThreadPool m_buildPool;
    std::mutex m_mutex;
    std::vector<std::weak_ptr<std::atomic<bool>>> m_running;
    std::atomic<int> m_stoppedBuilds{0};
};

} // namespace morrowick
