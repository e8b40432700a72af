#include "platform/single_instance.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUuid>

using morrowick::SingleInstance;

Q_DECLARE_METATYPE(SingleInstance::Role)

class TestSingleInstance : public QObject {
    Q_OBJECT

private slots:
    void secondLaunchForwardsToTheFirst();
    void staleNameIsTakenOver();
    void aBusyGameKeepsItsName_data();
    void aBusyGameKeepsItsName();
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

void TestSingleInstance::aBusyGameKeepsItsName_data() {
    QTest::addColumn<int>("answerAfterMs");
    QTest::addColumn<SingleInstance::Role>("role");
    // Slower than the wait for a connection, within the wait for an answer: still forwarded.
    QTest::newRow("answers late") << 800 << SingleInstance::Role::forwarded;
    // No answer at all: this launch runs alone and leaves the running game its name.
    QTest::newRow("never answers") << -1 << SingleInstance::Role::failed;
}

void TestSingleInstance::aBusyGameKeepsItsName() {
    QFETCH(int, answerAfterMs);
    QFETCH(SingleInstance::Role, role);
    const QString name = uniqueName();
    // A running game whose main thread is busy: it takes connections, and answers when it can.
    QLocalServer busy;
    QVERIFY(busy.listen(name));
    connect(&busy, &QLocalServer::newConnection, &busy, [&] {
        QLocalSocket *socket = busy.nextPendingConnection();
        if (answerAfterMs >= 0)
            QTimer::singleShot(answerAfterMs, socket, [socket] {
                socket->write("ok\n");
                socket->flush();
            });
    });

    SingleInstance::Role secondRole = SingleInstance::Role::primary;
    QThread *client = QThread::create([&] {
        SingleInstance second(name);
        secondRole = second.start(200, 1500);
    });
    client->start();
    QTRY_VERIFY_WITH_TIMEOUT(client->isFinished(), 5000);
    delete client;
    QCOMPARE(secondRole, role);
    // The running game still listens under its name.
    QVERIFY(busy.isListening());
    QLocalSocket third;
    third.connectToServer(name);
    QVERIFY(third.waitForConnected(1000));
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
