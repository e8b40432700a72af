#include "platform/background_thread.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace morrowick {

namespace {

qint64 nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Until when (steady clock, ms) work that can wait is held.
std::atomic<qint64> heldUntil{0};

} // namespace

void lowerThisThreadsShare() {
#if defined(__linux__)
    // On Linux a thread's nice value is its own, and the scheduler weighs a thread at nice 10 at about
    // a tenth of one at 0. Raising it needs no privilege (lowering it back would), which is why it is
    // one way.
    static thread_local bool lowered = false;
    if (lowered) return;
    lowered = true;
    constexpr int kNice = 10;
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNice);
#endif
}

void holdBackgroundWorkFor(int ms) {
    const qint64 until = nowMs() + std::max(0, ms);
    qint64 held = heldUntil.load(std::memory_order_relaxed);
    while (held < until && !heldUntil.compare_exchange_weak(held, until, std::memory_order_relaxed)) {
    }
}

void waitWhileBackgroundWorkIsHeld() {
    // Asleep, not spinning: the processor is the interface's meanwhile.
    for (qint64 left = heldUntil.load(std::memory_order_relaxed) - nowMs(); left > 0;
         left = heldUntil.load(std::memory_order_relaxed) - nowMs())
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(left, 20)));
}

void giveBackFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace morrowick
