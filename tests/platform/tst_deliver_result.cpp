#include "platform/deliver_result.h"

#include <QCoreApplication>
#include <QPromise>
#include <QSemaphore>
#include <QTest>

#include <memory>
#include <thread>
#include <vector>

using namespace morrowick;

namespace {

// A job on a thread of its own, whose result is what work returns.
template <typename Work>
QFuture<int> onAnotherThread(Work work, std::vector<std::thread> &threads) {
    QPromise<int> promise;
    QFuture<int> future = promise.future();
    promise.start();
    threads.emplace_back([promise = std::move(promise), work]() mutable {
        promise.addResult(work());
        promise.finish();
    });
    return future;
}

void joinAll(std::vector<std::thread> &threads) {
    for (std::thread &thread : threads) thread.join();
    threads.clear();
}

} // namespace

// A job's result reaches its context on the context's thread, and never a context that is gone,
// whether it went before the job finished or while the job was finishing.
class TestDeliverResult : public QObject {
    Q_OBJECT

private slots:
    void resultReachesTheContextsThread() {
        std::vector<std::thread> threads;
        QObject context;
        QThread *deliveredOn = nullptr;
        int value = 0;
        deliverResult(&context, onAnotherThread([] { return 42; }, threads), [&](int result) {
            value = result;
            deliveredOn = QThread::currentThread();
        });
        QTRY_COMPARE(value, 42);
        QCOMPARE(deliveredOn, context.thread());
        joinAll(threads);
    }

    void aContextGoneBeforeTheJobEndsHearsNothing() {
        std::vector<std::thread> threads;
        QSemaphore release;
        bool delivered = false;
        auto context = std::make_unique<QObject>();
        const QFuture<int> job = onAnotherThread(
            [&release] {
                release.acquire();
                return 7;
            },
            threads);
        deliverResult(context.get(), job, [&](int) { delivered = true; });
        context.reset();
        release.release();
        joinAll(threads);
        // Every job has ended: what they posted is waiting, and is run now.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QVERIFY(!delivered);
    }

    // Contexts destroyed while their jobs finish on other threads, many times over: what a
    // scrolling gallery does to its thumbnails. Under the address checks a post to a dead context
    // would be caught here.
    void contextsDestroyedWhileJobsFinish() {
        std::vector<std::thread> threads;
        int delivered = 0;
        for (int round = 0; round < 200; ++round) {
            auto context = std::make_unique<QObject>();
            deliverResult(context.get(), onAnotherThread([round] { return round; }, threads), [&](int) { ++delivered; });
            if (round % 2) QCoreApplication::processEvents();
            context.reset();
        }
        joinAll(threads);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QVERIFY(delivered <= 200);
    }
};

QTEST_GUILESS_MAIN(TestDeliverResult)
#include "tst_deliver_result.moc"
