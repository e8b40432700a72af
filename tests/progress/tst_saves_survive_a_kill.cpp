#include "platform/user_defaults.h"
#include "progress/progress_json.h"
#include "progress/progress_store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstdio>

using namespace morrowick;

namespace {

const QString kPicture = QStringLiteral("forest-01");
constexpr qint64 kPieces = 1000;

// A table of a thousand pieces, its clock at the save's number: what a player's saves look like.
SessionSnapshot snapshotNumber(qint64 number) {
    SessionSnapshot s;
    s.elapsed = double(number);
    s.table = true;
    s.turns = QList<int>();
    s.groups = QList<SavedGroup>();
    for (int p = 0; p < 988; ++p) {
        s.turns->append(p % 4);
        if (p % 3 == 0)
            s.placed.append(p);
        else
        {
            s.tray.append(p);
            s.groups->append({{p}, double(p % 40), double(p % 30)});
        }
    }
    return s;
}

// The child: saves as a player's moves do, one after another, printing each save's number and the
// time it was handed to the store, until it is killed.
int runChild(const QString &path) {
    auto defaults = UserDefaults::openFile(path);
    ProgressStore store(*defaults);
    if (!store.favourites().contains(kPicture)) store.setFavourite(kPicture, true);
    defaults->setText(QStringLiteral("other.setting"), QStringLiteral("kept"));
    // What was there long before the kill: on disk before the first save.
    defaults->sync();
    qint64 number = qint64(store.snapshots().value(PuzzleKey{kPicture, kPieces}.storageKey()).elapsed);
    for (;;) {
        ++number;
        store.saveSnapshot(snapshotNumber(number), kPicture, kPieces);
        std::printf("%lld %lld\n", static_cast<long long>(number),
                    static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
        std::fflush(stdout);
        QThread::msleep(2);
    }
}

} // namespace

class SavesSurviveAKillTest : public QObject {
    Q_OBJECT

private slots:
    void killedWhileSavingLosesAtMostHalfASecond();
};

void SavesSurviveAKillTest::killedWhileSavingLosesAtMostHalfASecond() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Morrowick/settings.json"));
    qint64 before = 0; // the save found after the previous kill
    for (int round = 0; round < 12; ++round) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), path});
        QVERIFY(child.waitForStarted(10000));
        // Killed at a random moment once it has saved a while.
        QVERIFY(QTest::qWaitFor([&] { return child.canReadLine(); }, 10000));
        QTest::qWait(int(QRandomGenerator::global()->bounded(20, 400)));
        const qint64 killedAt = QDateTime::currentMSecsSinceEpoch();
        child.kill();
        QVERIFY(child.waitForFinished(10000));

        // When each save was handed to the store.
        QMap<qint64, qint64> handedAt;
        for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() == 2) handedAt.insert(fields[0].toLongLong(), fields[1].toLongLong());
        }
        QVERIFY(!handedAt.isEmpty());

        // The next start reads a whole file: one of the saves, nothing else lost.
        auto defaults = UserDefaults::openFile(path);
        QVERIFY2(defaults->damagedCopyPath().isEmpty(), qPrintable(defaults->damagedCopyPath()));
        QCOMPARE(defaults->text(QStringLiteral("other.setting")), QStringLiteral("kept"));
        ProgressStore store(*defaults);
        QVERIFY(store.favourites().contains(kPicture));
        // None yet only when the kill came before the first save reached the disk.
        const auto saved = store.snapshots().constFind(PuzzleKey{kPicture, kPieces}.storageKey());
        const qint64 number = saved != store.snapshots().constEnd() ? qint64(saved->elapsed) : 0;
        if (number > 0) {
            SessionSnapshot whole = *saved;
            whole.saved.reset(); // the store's own stamp
            QCOMPARE(whole, snapshotNumber(number));
        }
        QVERIFY(number >= before);
        QVERIFY(number <= handedAt.lastKey());
        // Every save handed over more than half a second before the kill is on disk.
        for (auto it = handedAt.begin(); it != handedAt.end(); ++it) {
            if (it.value() < killedAt - 500)
                QVERIFY2(number >= it.key(), qPrintable(QStringLiteral("save %1 of %2 lost").arg(it.key()).arg(number)));
        }
        before = number;
    }
}

int main(int argc, char **argv) {
    if (argc == 3 && qstrcmp(argv[1], "--child") == 0) {
        QCoreApplication app(argc, argv);
        return runChild(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    SavesSurviveAKillTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_saves_survive_a_kill.moc"
