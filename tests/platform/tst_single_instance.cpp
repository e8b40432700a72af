#include "platform/single_instance.h"

#include <QSignalSpy>
#include <QTest>
#include <QUuid>

using morrowick::SingleInstance;

class TestSingleInstance : public QObject {
    Q_OBJECT

private slots:
    void secondLaunchForwardsToTheFirst();
    void staleNameIsTakenOver();
};

namespace {
QString uniqueName() { return QStringLiteral("morrowick-test-") + QUuid::createUuid().toString(QUuid::Id128); }
}

void TestSingleInstance::secondLaunchForwardsToTheFirst() {
    const QString name = uniqueName();
    SingleInstance first(name);
    QCOMPARE(first.start(), SingleInstance::Role::primary);
    QSignalSpy requests(&first, &SingleInstance::newWindowRequested);

    // The client blocks while it waits, so it runs on a thread of its own.
    SingleInstance::Role secondRole = SingleInstance::Role::failed;
    QThread *client = QThread::create([&] {
        SingleInstance second(name);
        secondRole = second.start();
    });
    client->start();
    QTRY_VERIFY_WITH_TIMEOUT(client->isFinished(), 5000);
    delete client;
    QCOMPARE(secondRole, SingleInstance::Role::forwarded);
    QTRY_COMPARE(requests.count(), 1);
}

void TestSingleInstance::staleNameIsTakenOver() {
    const QString name = uniqueName();
    {
        // A server that is gone leaves its name behind on disk for the next launch to find.
        SingleInstance gone(name);
        QCOMPARE(gone.start(), SingleInstance::Role::primary);
    }
    SingleInstance next(name);
    QCOMPARE(next.start(200), SingleInstance::Role::primary);
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
