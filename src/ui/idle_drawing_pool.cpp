#include "ui/idle_drawing_pool.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include <algorithm>

namespace morrowick {

QThreadPool &idleDrawingPool() {
    static QThreadPool *pool = [] {
        auto *made = new QThreadPool;
        made->setThreadPriority(QThread::IdlePriority);
        made->setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
        // Threads that sit idle for a while end; the rest are ended with the application, before the
        // process goes, so that no thread is left running at its end.
        made->setExpiryTimeout(2000);
        qAddPostRoutine([] {
            idleDrawingPool().clear();
            idleDrawingPool().waitForDone();
        });
        return made;
    }();
    return *pool;
}

} // namespace morrowick
