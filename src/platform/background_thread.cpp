#include "platform/background_thread.h"

#if defined(Q_OS_LINUX) || defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace morrowick {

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

} // namespace morrowick
