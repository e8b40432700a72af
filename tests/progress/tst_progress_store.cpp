/*
 * Checks that a player's progress survives being written to the settings and read back: unfinished
 * puzzles, completions, favourites, finished daily puzzles and rank. A ProgressStore reads its
 * values when it is built, keeps them in memory and writes a value as JSON when it changes, so
 * many tests build a second store over the same settings to see what was really stored. Puzzles
 * are filed under "id|pieces". Several tests plant damaged or unusual values first, to show that
 * good entries are kept and that the old bytes are copied under a second key before being written
 * over. Tests that use a settings file let the first one go out of scope before opening it again.
 */
#include "pictures/day_key.h"
#include "platform/json.h"
#include "progress/progress_json.h"
#include "progress/progress_store.h"

#include "fakes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

using namespace morrowick;

namespace {

QString key(const char *text) { return QString::fromUtf8(text); }

// Records the keys written to a settings store, in order.
struct WriteLog {
    // The connection holds this object's address, so the log must stay where it was built and must
    // not be gone while the settings still change. Writes made before it is built are not
    // recorded, which lets a test plant its values first.
    explicit WriteLog(UserDefaults &defaults) {
        QObject::connect(&defaults, &UserDefaults::changed, [this](const QString &k) { keys.append(k); });
    }
    QStringList keys;
};

// A six-piece puzzle with every optional member set. Pieces 0 to 5 are split between placed and
// tray, turns has one entry for each piece, and the groups hold tray pieces only.
SessionSnapshot fullSnapshot() {
    SessionSnapshot s;
    s.placed = {0, 1, 5};
    s.tray = {4, 2, 3};
    s.elapsed = 95.25;
    s.hints = 2;
    s.mistakes = 7;
    // Set to false, which is not the same as unset: the round trip test expects "assisted" among
    // the stored names here and not for the bare snapshot.
    s.assisted = false;
    s.rotate = true;
    s.turns = QList<int>{0, 1, 2, 3, 0, 1};
    s.table = true;
    s.groups = QList<SavedGroup>{{{4}, 1.5, -0.25}, {{2, 3}, 0, 3.75}};
    s.tableInset = QList<int>{3, 2};
    return s;
}

// The counterpart with no optional member set. Nothing is placed either, so an empty list has to
// survive the round trip too.
SessionSnapshot bareSnapshot() {
    SessionSnapshot s;
    s.placed = {};
    s.tray = {0, 1, 2, 3};
    s.elapsed = 0;
    return s;
}

// Puts pieces 0 to placed - 1 in place and the rest in the tray: progressOf(3, 12) has 3 placed
// and 9 left. With a total of 0 both lists stay empty.
SessionSnapshot progressOf(int placed, int total) {
    SessionSnapshot s;
    for (int i = 0; i < total; ++i) (i < placed ? s.placed : s.tray).append(i);
    return s;
}

// A key that is absent and a value that is not a JSON object both give an empty object, so a check
// on its members fails in an ordinary way instead of reading an empty optional.
QJsonObject storedObject(UserDefaults &defaults, const QString &k) {
    return parseJsonObject(defaults.data(k).value_or(QByteArray())).value_or(QJsonObject());
}

} // namespace

class TestProgressStore : public QObject {
    Q_OBJECT
private slots:
    void everyKeyRoundTripsThroughAFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.json"));
        test::FakeClock clock;
        SnapshotMap snapshots;
        CompletionMap completions;
        TextSet dailyDone;
        TextSet favourites;
        RankSystem::State rank;
        {
            auto defaults = UserDefaults::openFile(path);
            ProgressStore store(*defaults, clock);
            store.saveSnapshot(fullSnapshot(), QStringLiteral("forest-01"), 48);
            // Puts 1500 ms between the two saves, so the time stored with the first snapshot can
            // be told from the clock's later reading.
            clock.advance(1500);
            store.saveSnapshot(bareSnapshot(), QStringLiteral("mine-7f3a"), 12);
            store.recordCompletion(QStringLiteral("forest-01"), 24, 3, 61.5);
            store.markDailyDone(clock.now());
            store.setFavourite(QStringLiteral("forest-01"), true);
            RankSystem::Finish finish;
            finish.key = QStringLiteral("forest-01|24");
            finish.pieces = 24;
            finish.turnOn = true;
            store.recordFinish(finish);
            // Copies of the in-memory state are taken before the store and its settings go out of
            // scope, to compare with what a new store reads from the file.
            snapshots = store.snapshots();
            completions = store.completions();
            dailyDone = store.dailyDone();
            favourites = store.favourites();
            rank = store.rank();

            // The stored form: every optional member of the full snapshot is there, none of the bare one.
            const QJsonObject stored = storedObject(*defaults, ProgressKeys::snapshots);
            const QJsonObject full = stored.value(QStringLiteral("forest-01|48")).toObject();
            // QJsonObject gives its names in sorted order, so these lists are alphabetical and do
            // not show the order of writing.
            QCOMPARE(full.keys(), (QStringList{key("assisted"), key("elapsed"), key("groups"), key("hints"),
                                               key("mistakes"), key("placed"), key("rotate"), key("saved"),
                                               key("table"), key("tableInset"), key("tray"), key("turns")}));
            QCOMPARE(full.value(QStringLiteral("groups")).toArray().at(1).toObject().keys(),
                     (QStringList{key("dx"), key("dy"), key("pieces")}));
            // The first snapshot was saved before the clock moved on by 1500 ms, so its stored
            // time is 1.5 seconds behind now.
            QCOMPARE(full.value(QStringLiteral("saved")).toDouble(), toReferenceSeconds(clock.now()) - 1.5);
            const QJsonObject bare = stored.value(QStringLiteral("mine-7f3a|12")).toObject();
            QCOMPARE(bare.keys(), (QStringList{key("elapsed"), key("hints"), key("mistakes"), key("placed"),
                                               key("saved"), key("tray")}));
            QCOMPARE(storedObject(*defaults, ProgressKeys::completions).value(QStringLiteral("forest-01|24")).toObject().keys(),
                     (QStringList{key("bestSeconds"), key("bestStars"), key("lastCompleted"), key("times")}));
            // The optional backfillSummary is not among the names: this rank was earned by a
            // finish, not rebuilt from old completions.
            QCOMPARE(storedObject(*defaults, ProgressKeys::rank).keys(),
                     (QStringList{key("awards"), key("counted"), key("finishes"), key("largest"), key("points")}));
        }
        // Compared with the source and not only with the reread copy. Had the store dropped the
        // groups on saving, both copies would lack them and still agree.
        QCOMPARE(snapshots.value(QStringLiteral("forest-01|48")).groups, fullSnapshot().groups);
        QVERIFY(!snapshots.value(QStringLiteral("mine-7f3a|12")).turns);

        auto reopened = UserDefaults::openFile(path);
        const ProgressStore again(*reopened, clock);
        QCOMPARE(again.snapshots(), snapshots);
        QCOMPARE(again.completions(), completions);
        QCOMPARE(again.dailyDone(), dailyDone);
        QCOMPARE(again.favourites(), favourites);
        QCOMPARE(again.rank(), rank);
        // Makes sure the rank compared above held at least one award, so that awards were part of
        // the round trip.
        QVERIFY(!again.rank().awards.isEmpty());
    }

    void snapshotKeysHoldAnyText() {
        auto defaults = UserDefaults::inMemory();
        // The id has a quote, a backslash, a tab and a control character, all of which JSON must
        // escape, as well as a letter and a picture sign outside ASCII.
        const QString id = QString::fromUtf8("mine-\"quoted\" back\\slash\ttab \x01 Öl 🧩");
        ProgressStore store(*defaults);
        SessionSnapshot s = fullSnapshot();
        // As a double the sum is 0.30000000000000004, which takes 17 significant digits to tell
        // from 0.3.
        s.elapsed = 0.1 + 0.2; // needs all its digits
        store.saveSnapshot(s, id, 96);
        QVERIFY(parseJsonObject(*defaults->data(ProgressKeys::snapshots)));
        const SnapshotMap reread = ProgressStore(*defaults).snapshots();
        QCOMPARE(reread.keys(), QStringList{id + QStringLiteral("|96")});
        QCOMPARE(reread.first().elapsed, 0.1 + 0.2);
        QCOMPARE(reread, store.snapshots());
    }

    void snapshotKeysWithLoneSurrogatesStayApart() {
        // Keys as a stored file may hold them (JSON escapes), which have no UTF-8 form of their own.
        const QString high(QChar(0xD80D));
        const QString low(QChar(0xDC01));
        // The first two ids are different high halves without a partner. The third has both halves
        // in the wrong order, so neither pairs up, and the last holds a proper pair. Going through
        // UTF-8 would turn the first two into the same replacement character, and one puzzle would
        // overwrite the other.
        const QStringList ids{high, QString(QChar(0xD80E)), low + high, QStringLiteral("ok ") + QString::fromUtf8("🧩")};
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.json"));
        {
            auto defaults = UserDefaults::openFile(path);
            ProgressStore store(*defaults);
            for (const QString &id : ids) store.saveSnapshot(progressOf(1, 12), id, 12);
        }
        auto defaults = UserDefaults::openFile(path);
        const SnapshotMap reread = ProgressStore(*defaults).snapshots();
        QStringList expected;
        for (const QString &id : ids) expected << id + QStringLiteral("|12");
        // The map gives its keys in the order of QString's own comparison, which is also the order
        // of this sort, so the lists match whatever order the ids were saved in.
        expected.sort();
        QCOMPARE(reread.keys(), expected);
    }

    void valuesOfAnotherTypeAreKeptAside_data() {
        QTest::addColumn<QString>("key");
        QTest::newRow("saved puzzles") << QString(ProgressKeys::snapshots);
        QTest::newRow("completions") << QString(ProgressKeys::completions);
        QTest::newRow("favourites") << QString(ProgressKeys::favourites);
    }

    void valuesOfAnotherTypeAreKeptAside() {
        // Within this test the fetched variable hides the helper function of the same name.
        QFETCH(QString, key);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.json"));
        QByteArray stored;
        {
            auto defaults = UserDefaults::openFile(path);
            // Stored as text, where the store expects data. It looks like JSON but does not parse,
            // because its value has no quotes.
            defaults->setText(key, QStringLiteral("{\"a|12\": written by hand}"));
            // Taken before the file is closed: these are the bytes that the copy kept aside must
            // match.
            stored = defaults->storedForm(key);
            QVERIFY(stored.contains("written by hand"));
        }
        {
            auto defaults = UserDefaults::openFile(path);
            ProgressStore store(*defaults);
            // One write to each of the three values, so the damaged one is written over whichever
            // row is being tested.
            store.saveSnapshot(progressOf(1, 12), QStringLiteral("p"), 12);
            store.recordCompletion(QStringLiteral("p"), 12, 3, 30);
            store.setFavourite(QStringLiteral("p"), true);
        }
        auto defaults = UserDefaults::openFile(path);
        QCOMPARE(defaults->data(key + ProgressKeys::unreadableSuffix), stored);
        // The key itself now holds data again, so the damage did not keep the store from saving.
        QVERIFY(defaults->data(key));
    }

    void anAwardThatDoesNotReadCostsOnlyItself() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.json"));
        // Of the three awards the first is whole, the second has a date too large to be one, and
        // the third has no id. The second stays without its date and the third is dropped, which
        // leaves two.
        const QByteArray rank = R"({"points":150,"largest":48,"finishes":4,"counted":["pic|48"],"awards":[
            {"id":"little.first","date":1700000000},{"id":"little.turned","date":1e300},{"date":1700000000}]})";
        {
            auto defaults = UserDefaults::openFile(path);
            defaults->setData(ProgressKeys::rank, rank);
            // A completion to rebuild from. Had the whole rank been refused, it would come out as
            // the 48 points this same record gives in unreadableRankIsRebuiltAndKeptAside, not
            // 150.
            defaults->setData(ProgressKeys::completions, R"({"pic|48":{"bestSeconds":80,"bestStars":2,"times":1}})");
        }
        {
            auto defaults = UserDefaults::openFile(path);
            ProgressStore store(*defaults);
            QCOMPARE(store.rank().points, 150);
            QCOMPARE(store.rank().finishes, 4);
            QCOMPARE(store.rank().awards.size(), 2);
            QCOMPARE(store.rank().awards[0].id, QStringLiteral("little.first"));
            QVERIFY(store.rank().awards[0].date);
            QCOMPARE(store.rank().awards[1].id, QStringLiteral("little.turned"));
            QVERIFY(!store.rank().awards[1].date);
            RankSystem::Finish finish;
            finish.key = QStringLiteral("new|48");
            finish.pieces = 48;
            // Reading alone copies nothing aside. This finish makes the store write the rank, and
            // the copy is made on the way.
            store.recordFinish(finish);
        }
        // What did not read was kept aside before the rank was written again.
        auto defaults = UserDefaults::openFile(path);
        // Compared as parsed objects, so a difference in spacing or line breaks would not matter.
        QCOMPARE(parseJsonObject(*defaults->data(ProgressKeys::rank + ProgressKeys::unreadableSuffix)), parseJsonObject(rank));
        QVERIFY(ProgressStore(*defaults).rank().points > 150);
    }

    void firstLaunchWritesNothing() {
        auto defaults = UserDefaults::inMemory();
        WriteLog log(*defaults);
        // Building the store must not write by itself: with no completions there is nothing to
        // rebuild a rank from and nothing to save.
        const ProgressStore store(*defaults);
        QVERIFY(log.keys.isEmpty());
        QVERIFY(store.snapshots().isEmpty());
        QVERIFY(store.completions().isEmpty());
        QCOMPARE(store.rank(), RankSystem::backfill({}));
        QCOMPARE(store.dailyStreak(QDateTime::currentDateTime()), 0);
    }

    void rebuildWritesOnceAndOnlyOnce() {
        auto defaults = UserDefaults::inMemory();
        defaults->setData(ProgressKeys::completions,
                          R"({"pic|48":{"bestSeconds":80,"bestStars":2,"times":3},
                              "nobar":{"bestSeconds":1,"bestStars":1,"times":5},
                              "pic|big":{"bestSeconds":1,"bestStars":1,"times":5}})");
        // Attached after the completions are planted, so it records the store's own writes and not
        // the setup.
        WriteLog log(*defaults);
        {
            const ProgressStore store(*defaults);
            QCOMPARE(log.keys, QStringList{ProgressKeys::rank});
            // Finishing 48 pieces three times gives 72 points, while the same record with a single
            // finish gives 48, so the two repeats add 24 between them.
            QCOMPARE(store.rank().points, 72); // only "pic|48" has an integer after its last "|"
            QCOMPARE(store.rank().counted, TextSet{QStringLiteral("pic|48")});
            QCOMPARE(store.rank().backfillSummary, true);
        }
        log.keys.clear();
        ProgressStore store(*defaults);
        // The rank is in the settings by now, so the second start reads it and has no need to
        // rebuild. The summary flag was stored with it and is still set.
        QVERIFY(log.keys.isEmpty());
        QCOMPARE(store.rank().backfillSummary, true);
        store.dismissBackfillSummary();
        QCOMPARE(log.keys, QStringList{ProgressKeys::rank});
        QVERIFY(!store.rank().backfillSummary);
        // Dismissing a summary that is already gone changes nothing, so it must not cause a second
        // write.
        store.dismissBackfillSummary();
        QCOMPARE(log.keys.size(), 1);
    }

    void rebuildWithNoUsableRecordRunsAgain() {
        auto defaults = UserDefaults::inMemory();
        defaults->setData(ProgressKeys::completions, R"({"pic|x":{"bestSeconds":1,"bestStars":1,"times":1}})");
        WriteLog log(*defaults);
        const ProgressStore store(*defaults);
        // The piece count "x" is no integer, so no record can be used. Nothing is written and the
        // rank stays at its default, which leaves the rebuild to be tried again at the next start.
        QVERIFY(log.keys.isEmpty());
        QCOMPARE(store.rank(), RankSystem::State());
    }

    void unreadableRankIsRebuiltAndKeptAside() {
        auto defaults = UserDefaults::inMemory();
        const QByteArray damaged = R"({"points":900,"largest":48,"finishes":12,"counted":[]})"; // no "awards"
        defaults->setData(ProgressKeys::rank, damaged);
        defaults->setData(ProgressKeys::completions, R"({"pic|48":{"bestSeconds":80,"bestStars":2,"times":1}})");
        const ProgressStore store(*defaults);
        // The rank comes from the one completion and not from the 900 points in the damaged value:
        // without its "awards" member the stored rank is refused as a whole.
        QCOMPARE(store.rank().points, 48);
        QCOMPARE(defaults->data(ProgressKeys::rank + ProgressKeys::unreadableSuffix), damaged);
        // The rebuilt rank was written in place of the damaged one and can be read, so the next
        // start does not rebuild again.
        QVERIFY(decodeJsonRank(*defaults));
    }

    void recordCompletionSequence() {
        auto defaults = UserDefaults::inMemory();
        test::FakeClock clock;
        ProgressStore store(*defaults, clock);
        int changes = 0;
        store.onChange = [&] { ++changes; };
        QSignalSpy announced(&store, &ProgressStore::completionsChanged);
        const QString id = QStringLiteral("pic");
        const QString k = QStringLiteral("pic|48");

        // The result says whether this time is a new best, and a first finish is one. The best
        // time and the best stars are kept apart, so they may come from different games.
        QVERIFY(store.recordCompletion(id, 48, 2, 95.5));
        QCOMPARE(store.completions().value(k), (CompletionRecord{95.5, 2, 1, clock.now()}));
        clock.advance(60000);
        // Slower, 120 against 95.5, so no new best time, yet its three stars replace the two. The
        // count and the date move on as well.
        QVERIFY(!store.recordCompletion(id, 48, 3, 120));
        QCOMPARE(store.completions().value(k), (CompletionRecord{95.5, 3, 2, clock.now()}));
        // Equalling the best time is not beating it, and a single star does not lower the best of
        // three.
        QVERIFY(!store.recordCompletion(id, 48, 1, 95.5));
        QCOMPARE(store.completions().value(k).times, 3);
        QVERIFY(store.recordCompletion(id, 48, 1, 90));
        QCOMPARE(store.completions().value(k).bestSeconds, 90.0);
        // All four finishes are announced, including the two that set no best time, because the
        // count and the date change with each.
        QCOMPARE(changes, 4);
        QCOMPARE(announced.count(), 4);
        QCOMPARE(ProgressStore(*defaults, clock).completions(), store.completions());
    }

    void dailyStreak_data() {
        QTest::addColumn<QList<int>>("daysAgoDone");
        QTest::addColumn<int>("streak");
        QTest::newRow("none") << QList<int>{} << 0;
        QTest::newRow("today and two before") << QList<int>{0, 1, 2} << 3;
        // A day that is not over does not break the streak: with today still open the count starts
        // at yesterday. With yesterday open too, as in the next row, it is 0.
        QTest::newRow("yesterday and the day before") << QList<int>{1, 2} << 2;
        QTest::newRow("only the day before yesterday") << QList<int>{2} << 0;
        // Today and yesterday count, then the day two back is missing, so the three older days no
        // longer matter.
        QTest::newRow("a gap ends the count") << QList<int>{0, 1, 3, 4, 5} << 2;
        QTest::newRow("only today") << QList<int>{0} << 1;
    }
    void dailyStreak() {
        QFETCH(QList<int>, daysAgoDone);
        auto defaults = UserDefaults::inMemory();
        ProgressStore store(*defaults);
        // 2026 is no leap year, so one day back from 1 March is 28 February. Counting by day
        // numbers within a month would lose the streak here.
        const QDateTime now(QDate(2026, 3, 1), QTime(9, 30)); // across the end of February
        for (const int ago : daysAgoDone) store.markDailyDone(now.addDays(-ago));
        QTEST(store.dailyStreak(now), "streak");
    }

    void writesOnlyWhatChanged() {
        auto defaults = UserDefaults::inMemory();
        ProgressStore store(*defaults);
        WriteLog log(*defaults);
        int changes = 0;
        store.onChange = [&] { ++changes; };

        // There is no such snapshot, so this neither writes nor calls onChange.
        store.clearSnapshot(QStringLiteral("none"), 48);
        QVERIFY(log.keys.isEmpty());
        store.setFavourite(QStringLiteral("pic"), false); // nothing changes, still written
        QCOMPARE(log.keys, QStringList{ProgressKeys::favourites});
        QCOMPARE(defaults->data(ProgressKeys::favourites), QByteArray("[]"));

        log.keys.clear();
        const QDateTime now(QDate(2026, 3, 7), QTime(23, 59));
        store.markDailyDone(now);
        // An hour earlier is 22:59 on the same day. The value is written a second time, but the
        // set still holds one entry.
        store.markDailyDone(now.addSecs(-3600));
        QCOMPARE(log.keys, (QStringList{ProgressKeys::dailyDone, ProgressKeys::dailyDone}));
        QCOMPARE(store.dailyDone(), TextSet{QStringLiteral("2026-03-07")});
        // One change from setFavourite and two from markDailyDone. Clearing the unknown snapshot
        // did not count.
        QCOMPARE(changes, 3);

        RankSystem::Finish assisted;
        assisted.key = QStringLiteral("pic|48");
        assisted.pieces = 48;
        assisted.assisted = true;
        log.keys.clear();
        const RankSystem::State rank = store.rank();
        // A finish with help earns nothing and leaves no trace: no write, no change call and the
        // same rank as before.
        QCOMPARE(store.recordFinish(assisted).earned, 0);
        QVERIFY(log.keys.isEmpty());
        QCOMPARE(store.rank(), rank);
        QCOMPARE(changes, 3);
    }

    void snapshotSavedTwiceKeepsTheSecond() {
        auto defaults = UserDefaults::inMemory();
        test::FakeClock clock;
        ProgressStore store(*defaults, clock);
        store.saveSnapshot(progressOf(3, 12), QStringLiteral("pic"), 12);
        // Copied out before the second save, which replaces the snapshot and its time under the
        // same key.
        const QDateTime first = *store.snapshots().first().saved;
        clock.advance(2000);
        store.saveSnapshot(progressOf(5, 12), QStringLiteral("pic"), 12);
        QCOMPARE(store.snapshots().size(), 1);
        QCOMPARE(store.snapshots().first().placed.size(), 5);
        QVERIFY(*store.snapshots().first().saved > first);
        store.clearSnapshot(QStringLiteral("pic"), 12);
        QVERIFY(store.snapshots().isEmpty());
        // Clearing the last snapshot leaves an empty object in the settings and does not remove
        // the key.
        QCOMPARE(defaults->data(ProgressKeys::snapshots), QByteArray("{}"));
    }

    void nonFiniteValueIsNotWritten() {
        auto defaults = UserDefaults::inMemory();
        ProgressStore store(*defaults);
        store.saveSnapshot(progressOf(1, 4), QStringLiteral("good"), 4);
        // What the settings hold after one good save, and what they must still hold after the save
        // that cannot be written.
        const QByteArray stored = *defaults->data(ProgressKeys::snapshots);
        SessionSnapshot broken = progressOf(1, 4);
        // JSON has no form for NaN, so the snapshots cannot be written as a whole once this one is
        // among them.
        broken.elapsed = std::numeric_limits<double>::quiet_NaN();
        int changes = 0;
        store.onChange = [&] { ++changes; };
        store.saveSnapshot(broken, QStringLiteral("bad"), 4);
        QCOMPARE(store.snapshots().size(), 2); // the change stays in memory
        QCOMPARE(*defaults->data(ProgressKeys::snapshots), stored);
        // onChange is still called for a change that reached memory only, so whoever listens sees
        // the same state as the store. The good save came before the hook was set and is not
        // counted.
        QCOMPARE(changes, 1);
    }

    void forget() {
        auto defaults = UserDefaults::inMemory();
        ProgressStore store(*defaults);
        store.saveSnapshot(progressOf(1, 12), QStringLiteral("mine-1"), 12);
        store.saveSnapshot(progressOf(1, 48), QStringLiteral("mine-1"), 48);
        // This id begins with the one to be forgotten. Comparing only the start of the key would
        // delete it too, so the match has to take in the whole id.
        store.saveSnapshot(progressOf(1, 48), QStringLiteral("mine-10"), 48);
        store.recordCompletion(QStringLiteral("mine-1"), 24, 3, 40);
        store.setFavourite(QStringLiteral("mine-1"), true);
        RankSystem::Finish finish;
        finish.key = QStringLiteral("mine-1|24");
        finish.pieces = 24;
        store.recordFinish(finish);
        const RankSystem::State rank = store.rank();

        WriteLog log(*defaults);
        store.forget(QStringLiteral("mine-1"));
        // One write for each value that held the id, in this order, although two snapshots were
        // removed. The rank is not among them: points stay earned after the picture is gone.
        QCOMPARE(log.keys, (QStringList{ProgressKeys::snapshots, ProgressKeys::completions, ProgressKeys::favourites}));
        QCOMPARE(store.snapshots().keys(), QStringList{QStringLiteral("mine-10|48")});
        QVERIFY(store.completions().isEmpty());
        QVERIFY(store.favourites().isEmpty());
        QCOMPARE(store.rank(), rank);

        log.keys.clear();
        // Forgetting an id that has nothing stored writes nothing, unlike setFavourite, which
        // writes even when the set stays the same.
        store.forget(QStringLiteral("mine-1"));
        store.forget(QStringLiteral("never-seen"));
        QVERIFY(log.keys.isEmpty());
    }

    void keysTakenApart_data() {
        QTest::addColumn<QString>("storedKey");
        QTest::addColumn<QString>("finishedId"); // empty: no finished row
        QTest::addColumn<qint64>("finishedPieces");
        QTest::addColumn<QString>("inProgressId"); // empty: not in progress
        QTest::addColumn<qint64>("inProgressPieces");
        QTest::newRow("plain") << key("pic|48") << key("pic") << qint64(48) << key("pic") << qint64(48);
        // Completions split at the last bar, so the id may contain bars itself. Puzzles in
        // progress need exactly two parts, and this key has three.
        QTest::newRow("bar inside the id") << key("a|b|48") << key("a|b") << qint64(48) << QString() << qint64(0);
        // For a puzzle in progress empty parts are dropped, which leaves "a" and "48". A finished
        // one keeps everything before the last bar, so its id is "|a|".
        QTest::newRow("empty parts") << key("|a||48") << key("|a|") << qint64(48) << key("a") << qint64(48);
        QTest::newRow("no bar") << key("pic48") << QString() << qint64(0) << QString() << qint64(0);
        QTest::newRow("nothing after the bar") << key("pic|") << QString() << qint64(0) << QString() << qint64(0);
        QTest::newRow("no integer") << key("pic|4x") << QString() << qint64(0) << QString() << qint64(0);
        // A sign before the digits is accepted and is not kept as part of the number, while spaces
        // and trailing letters, as in the rows around this one, are refused.
        QTest::newRow("signed") << key("pic|+12") << key("pic") << qint64(12) << key("pic") << qint64(12);
        QTest::newRow("negative") << key("pic|-3") << key("pic") << qint64(-3) << key("pic") << qint64(-3);
        QTest::newRow("sign alone") << key("pic|-") << QString() << qint64(0) << QString() << qint64(0);
        QTest::newRow("space") << key("pic| 48") << QString() << qint64(0) << QString() << qint64(0);
        QTest::newRow("64-bit edge") << key("pic|-9223372036854775808") << key("pic")
                                     << std::numeric_limits<qint64>::min() << key("pic")
                                     << std::numeric_limits<qint64>::min();
        // One more than the largest 64-bit value. The key is refused instead of wrapping round to
        // a negative count.
        QTest::newRow("beyond 64 bits") << key("pic|9223372036854775808") << QString() << qint64(0) << QString()
                                        << qint64(0);
    }
    void keysTakenApart() {
        QFETCH(QString, storedKey);
        QFETCH(QString, finishedId);
        QFETCH(qint64, finishedPieces);
        QFETCH(QString, inProgressId);
        QFETCH(qint64, inProgressPieces);
        auto defaults = UserDefaults::inMemory();
        QJsonObject completions;
        // Written straight into the settings, because the store builds its keys from an id and a
        // number and could not produce most of these.
        completions.insert(storedKey, *encodeCompletion(CompletionRecord{10, 1, 1, std::nullopt}));
        defaults->setData(ProgressKeys::completions, toJsonBytes(completions));
        defaults->setData(ProgressKeys::snapshots, *encodeSnapshots({{storedKey, progressOf(1, 2)}}));
        const ProgressStore store(*defaults);

        const QList<FinishedPicture> finished = store.finishedPictures();
        QCOMPARE(finished.size(), finishedId.isEmpty() ? 0 : 1);
        if (!finishedId.isEmpty()) {
            QCOMPARE(finished[0].id, finishedId);
            QCOMPARE(finished[0].largestPieces(), finishedPieces);
        }
        const QList<PuzzleInProgress> going = store.inProgress();
        QCOMPARE(going.size(), inProgressId.isEmpty() ? 0 : 1);
        if (!inProgressId.isEmpty()) QCOMPARE(going[0].key, (PuzzleKey{inProgressId, inProgressPieces}));
        // A key that cannot be split is left out of the lists but not deleted, so the player's
        // data is still there.
        QCOMPARE(store.snapshots().size(), 1); // stays stored either way
    }

    void finishedPicturesOrder() {
        auto defaults = UserDefaults::inMemory();
        test::FakeClock clock(QDateTime(QDate(2026, 3, 1), QTime(12, 0)));
        ProgressStore store(*defaults, clock);
        store.recordCompletion(QStringLiteral("last-week"), 300, 1, 900);
        // Six days later. Everything recorded from here on has the same date, which leaves the
        // order between those rows to other rules.
        clock.advance(qint64(6) * 24 * 3600 * 1000);
        store.recordCompletion(QStringLiteral("zeta"), 48, 1, 90);
        store.recordCompletion(QStringLiteral("alpha"), 300, 1, 900);
        store.recordCompletion(QStringLiteral("alpha"), 12, 3, 20);
        store.recordCompletion(QStringLiteral("alpha"), 48, 2, 60);
        store.recordCompletion(QStringLiteral("last-week"), 12, 1, 900);
        // Records without a date, as an older build kept them.
        QJsonObject stored = storedObject(*defaults, ProgressKeys::completions);
        stored.insert(QStringLiteral("undated-b|24"), *encodeCompletion(CompletionRecord{5, 1, 1, std::nullopt}));
        stored.insert(QStringLiteral("undated-a|24"), *encodeCompletion(CompletionRecord{5, 1, 1, std::nullopt}));
        // The newer size of this picture loses its date, so the row is dated by its 300-piece
        // finish on 1 March and falls behind alpha and zeta.
        QJsonObject lastWeek = stored.value(QStringLiteral("last-week|12")).toObject();
        lastWeek.remove(QStringLiteral("lastCompleted"));
        stored.insert(QStringLiteral("last-week|12"), lastWeek);
        defaults->setData(ProgressKeys::completions, toJsonBytes(stored));

        // The settings were changed behind the first store's back, so a new one is built to read
        // them.
        const QList<FinishedPicture> rows = ProgressStore(*defaults, clock).finishedPictures();
        QStringList order;
        for (const FinishedPicture &row : rows) order.append(row.id);
        // The latest finish comes first and rows without a date come last. The two undated rows
        // differ only in their id, and they come out by id although b was inserted first.
        QCOMPARE(order, (QStringList{key("alpha"), key("zeta"), key("last-week"), key("undated-a"), key("undated-b")}));
        QCOMPARE(rows[0].sizes.size(), 3);
        // Sizes within a row go from small to large, 12, 48, 300, although they were recorded as
        // 300, 12, 48.
        QCOMPARE(rows[0].sizes[0].pieces, 12);
        QCOMPARE(rows[0].sizes[1].pieces, 48);
        QCOMPARE(rows[0].largestPieces(), 300);
        QCOMPARE(rows[2].last, QDateTime(QDate(2026, 3, 1), QTime(12, 0))); // the one dated size
        QVERIFY(!rows[3].last);
    }

    void inProgressOrder() {
        auto defaults = UserDefaults::inMemory();
        ProgressStore store(*defaults);
        store.saveSnapshot(progressOf(10, 24), QStringLiteral("a"), 24);
        // A snapshot with no pieces at all has no share to work out, since that would be 0 / 0. It
        // must still be listed, and last.
        store.saveSnapshot(progressOf(0, 0), QStringLiteral("b"), 12);
        store.saveSnapshot(progressOf(30, 48), QStringLiteral("c"), 48);
        const QList<PuzzleInProgress> going = store.inProgress();
        QCOMPARE(going.size(), 3);
        // The puzzle furthest along comes first: c has 30 of 48 placed, 0.625, and a has 10 of 24,
        // about 0.42. Going by the latest save would put b before a.
        QCOMPARE(going[0].key, (PuzzleKey{key("c"), 48}));
        QCOMPARE(going[1].key, (PuzzleKey{key("a"), 24}));
        QCOMPARE(going[2].key, (PuzzleKey{key("b"), 12}));
    }

    void everyDamagedStartKeepsItsOwnCopy() {
        auto defaults = UserDefaults::inMemory();
        const QByteArray first = R"(["a", 1])";
        const QByteArray second = R"(["b", 2])";
        for (const QByteArray &damaged : {first, second, second}) {
            defaults->setData(ProgressKeys::favourites, damaged);
            // A new store on each round stands for a new start of the program. The write that
            // follows is what makes it set the damaged value aside.
            ProgressStore store(*defaults);
            store.setFavourite(QStringLiteral("c"), true);
        }
        QCOMPARE(defaults->data(ProgressKeys::favourites + ProgressKeys::unreadableSuffix), first);
        // The first copy is not replaced: a different damaged value gets the next number, starting
        // at 2.
        QCOMPARE(defaults->data(ProgressKeys::favourites + ProgressKeys::unreadableSuffix + QStringLiteral(".2")), second);
        // The same damage again is kept once.
        QVERIFY(!defaults->contains(ProgressKeys::favourites + ProgressKeys::unreadableSuffix + QStringLiteral(".3")));
    }

    void largeCountsAreKept() {
        // Counts a 32-bit integer cannot hold are still whole numbers: the records stay.
        auto defaults = UserDefaults::inMemory();
        defaults->setData(ProgressKeys::snapshots,
                          R"({"a|12":{"placed":[0],"tray":[1],"elapsed":3,"hints":3000000000,"mistakes":3000000001}})");
        // 3000000000 is above 2147483647, the largest 32-bit integer. A reader limited to that
        // would refuse the record or spoil the number.
        defaults->setData(ProgressKeys::completions, R"({"a|12":{"bestSeconds":3,"bestStars":1,"times":3000000000}})");
        defaults->setData(ProgressKeys::rank,
                          R"({"points":4611686018427387904,"largest":12,"finishes":3000000000,"counted":["a|12"],"awards":[]})");
        ProgressStore store(*defaults);
        QCOMPARE(store.snapshots().value(key("a|12")).hints, qint64(3000000000));
        QCOMPARE(store.snapshots().value(key("a|12")).mistakes, qint64(3000000001));
        QCOMPARE(store.completions().value(key("a|12")).times, qint64(3000000000));
        // 4611686018427387904 is 2 to the power of 62. Being a power of two it is exact even as a
        // double.
        QCOMPARE(store.rank().points, qint64(1) << 62);
        QVERIFY(!defaults->contains(ProgressKeys::rank + ProgressKeys::unreadableSuffix));
    }

    void damagedEntriesAmongGoodOnes() {
        auto defaults = UserDefaults::inMemory();
        // The second entry has text where the tray's list belongs and is dropped alone. In the
        // third, a null for "turns" counts as not set and the unknown member "extra" is ignored.
        const QByteArray snapshots = R"({"good|12":{"placed":[0],"tray":[1],"elapsed":3,"hints":0,"mistakes":0},
            "bad|12":{"placed":[0],"tray":"oops","elapsed":3,"hints":0,"mistakes":0},
            "also-good|24":{"placed":[],"tray":[0,1],"elapsed":0,"hints":1,"mistakes":2,"turns":null,"extra":1}})";
        // The second record has no "bestStars", which a completion cannot do without, so it is
        // dropped.
        const QByteArray completions = R"({"ok|12":{"bestSeconds":3,"bestStars":1,"times":1},
            "broken|12":{"bestSeconds":3,"times":1}})";
        defaults->setData(ProgressKeys::snapshots, snapshots);
        defaults->setData(ProgressKeys::completions, completions);
        defaults->setData(ProgressKeys::favourites, R"(["a", 3])");
        defaults->setData(ProgressKeys::dailyDone, R"(["2026-12-18", {"day":1}, "2026-12-19"])");
        ProgressStore store(*defaults);
        QCOMPARE(store.snapshots().keys(), (QStringList{key("also-good|24"), key("good|12")}));
        QVERIFY(!store.snapshots().value(key("also-good|24")).turns);
        QCOMPARE(store.completions().keys(), QStringList{key("ok|12")});
        // In a set too, one bad element leaves the good ones.
        QCOMPARE(store.favourites(), TextSet{QStringLiteral("a")});
        QCOMPARE(store.dailyDone(), (TextSet{QStringLiteral("2026-12-18"), QStringLiteral("2026-12-19")}));
        // Nothing is copied aside until the damaged value is about to be written over.
        QVERIFY(!defaults->contains(ProgressKeys::snapshots + ProgressKeys::unreadableSuffix));

        // Each of these three calls writes over a value that did not read in full, and the copy is
        // made just before.
        store.saveSnapshot(progressOf(2, 12), QStringLiteral("good"), 12);
        store.recordCompletion(QStringLiteral("ok"), 12, 2, 2);
        store.setFavourite(QStringLiteral("b"), true);
        QCOMPARE(defaults->data(ProgressKeys::snapshots + ProgressKeys::unreadableSuffix), snapshots);
        QCOMPARE(defaults->data(ProgressKeys::completions + ProgressKeys::unreadableSuffix), completions);
        QCOMPARE(defaults->data(ProgressKeys::favourites + ProgressKeys::unreadableSuffix), QByteArray(R"(["a", 3])"));
        // The good element outlived the rewrite next to the new one. The number 3 is now found
        // only in the copy.
        QCOMPARE(ProgressStore(*defaults).favourites(), (TextSet{QStringLiteral("a"), QStringLiteral("b")}));
        QCOMPARE(ProgressStore(*defaults).snapshots().keys(), (QStringList{key("also-good|24"), key("good|12")}));

        // Kept aside once: a later write leaves the copy alone.
        WriteLog log(*defaults);
        store.saveSnapshot(progressOf(3, 12), QStringLiteral("good"), 12);
        // Only the value itself is written. Had the copy been made again, its key would be in the
        // log as well.
        QCOMPARE(log.keys, QStringList{ProgressKeys::snapshots});
    }

private:
    // True if the stored rank can be decoded. An absent or broken value goes to the decoder as an
    // empty object.
    static bool decodeJsonRank(UserDefaults &defaults) {
        return bool(decodeRankState(storedObject(defaults, ProgressKeys::rank)));
    }
};

// Nothing here draws or opens a window, so the tests run without a display.
QTEST_GUILESS_MAIN(TestProgressStore)
#include "tst_progress_store.moc"
