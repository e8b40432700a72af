#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>

#include <utility>

namespace morrowick {

// Hands the result of a job running on another thread to done, on the thread of context, once the
// job is over; never once context is gone. The watcher is a child of context and goes with it, and a
// watcher that is gone is told nothing more, whichever thread finishes the job. (QFuture::then with a
// context reads the context from the job's thread as the context is destroyed on its own: a
// continuation can then be posted to an object that no longer exists.)
template <typename T, typename Done>
void deliverResult(QObject *context, QFuture<T> future, Done &&done) {
    auto *watcher = new QFutureWatcher<T>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher,
                     [watcher, done = std::forward<Done>(done)]() mutable {
                         watcher->deleteLater();
                         QFuture<T> finished = watcher->future();
                         if (finished.isValid() && finished.resultCount() > 0) done(finished.takeResult());
                     });
    watcher->setFuture(std::move(future));
}

} // namespace morrowick
