/*
 * Checks the RankSystem functions, which turn finished puzzles into points, a standing and awards.
 * finishPoints prices one finish, record applies it to a State and returns an Outcome with the
 * standing before and after, and backfill builds a State from finish counts alone. standing
 * derives rank, tier and step from just the points and the largest puzzle finished. The functions
 * work on values passed in, including the date of a finish, so each test starts from a State of
 * its own and needs no store.
 */
#include "progress/progress_json.h"
#include "progress/rank_system.h"

#include <QJsonDocument>
#include <QTest>
#include <QTimeZone>

#include <initializer_list>

using namespace morrowick;
using namespace morrowick::RankSystem;

namespace {

QStringList names(std::initializer_list<const char *> list) {
    QStringList out;
    for (const char *n : list) out.append(QString::fromLatin1(n));
    return out;
}

QStringList ids(const QList<AwardRecord> &awards) {
    QStringList out;
    for (const AwardRecord &a : awards) out.append(a.id);
    return out;
}

// The default key stays "pic|48" whatever the piece count: points and size awards come from
// pieces, and the key tells a repeat from a first finish.
Finish finishOf(qint64 pieces, const QString &key = QStringLiteral("pic|48")) {
    Finish f;
    f.key = key;
    f.pieces = pieces;
    return f;
}

const QDateTime kWhen(QDate(2026, 3, 7), QTime(12, 0), QTimeZone::utc());

} // namespace

class TestRankSystem : public QObject {
    Q_OBJECT
private slots:
    // Below the top, step is 3 * rank + tier, so rank 3 at tier 3 is step 12. The top rank has no
    // tiers: its tier is 0 and its step 28.
    void standingTable_data() {
        QTest::addColumn<qint64>("points");
        QTest::addColumn<qint64>("largest");
        QTest::addColumn<int>("rank");
        QTest::addColumn<int>("tier");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<qint64>("toNext");
        QTest::addColumn<qint64>("gateNeeded"); // -1 for none
        QTest::addColumn<int>("step");
        QTest::newRow("nothing yet") << qint64(0) << qint64(0) << 0 << 1 << 0.0 << qint64(100) << qint64(-1) << 1;
        QTest::newRow("just below rank 1") << qint64(99) << qint64(0) << 0 << 3 << 0.99 << qint64(1) << qint64(-1) << 3;
        QTest::newRow("rank 1") << qint64(100) << qint64(0) << 1 << 1 << 0.0 << qint64(200) << qint64(-1) << 4;
        // 1500 points are enough for rank 4, but that rank asks for a finished puzzle of 96 pieces
        // and the largest is 48. The standing stays at the end of rank 3 with a full bar, no
        // points left to earn and the missing size in gateNeeded.
        QTest::newRow("held back by the gate of rank 4")
            << qint64(1500) << qint64(48) << 3 << 3 << 1.0 << qint64(0) << qint64(96) << 12;
        QTest::newRow("gate of rank 4 passed")
            << qint64(1500) << qint64(96) << 4 << 1 << 0.0 << qint64(1500) << qint64(-1) << 13;
        QTest::newRow("held back below the top")
            << qint64(60000) << qint64(600) << 8 << 3 << 1.0 << qint64(0) << qint64(1000) << 27;
        QTest::newRow("top") << qint64(50000) << qint64(1000) << 9 << 0 << 1.0 << qint64(0) << qint64(-1) << 28;
        // Rank 2 begins at 300 points and spans 400. 267 / 400 is 0.6675, just past two thirds,
        // while 266 would give 0.665 and fall short; 400 - 267 leaves 133.
        QTest::newRow("two thirds is tier 3")
            << qint64(300 + 267) << qint64(0) << 2 << 3 << 267.0 / 400.0 << qint64(133) << qint64(-1) << 9;
    }
    void standingTable() {
        QFETCH(qint64, points);
        QFETCH(qint64, largest);
        QFETCH(int, rank);
        QFETCH(int, tier);
        QFETCH(double, fraction);
        QFETCH(qint64, toNext);
        QFETCH(qint64, gateNeeded);
        QFETCH(int, step);
        const Standing s = standing(points, largest);
        QCOMPARE(s.rank, rank);
        QCOMPARE(s.tier, tier);
        QCOMPARE(s.fraction, fraction);
        QCOMPARE(s.toNext, toNext);
        QCOMPARE(s.gateNeeded, gateNeeded < 0 ? std::nullopt : std::optional<qint64>(gateNeeded));
        QCOMPARE(s.step(), step);
    }

    // A rank without a gate of its own takes over the last one below it, so rank 5 still needs 96.
    // Ranks outside 0 to 9 are held to the nearest end: -3 counts as 0 and 42 as 9.
    void gates() {
        const QList<qint64> expected = {0, 0, 0, 0, 96, 96, 300, 300, 500, 1000};
        for (int r = 0; r < 10; ++r) QCOMPARE(gateUpTo(r), expected[r]);
        QCOMPARE(gateUpTo(-3), 0);
        QCOMPARE(gateUpTo(42), 1000);
    }

    // Results are rounded to whole points: 48 without hints is 48 * 1.1 = 52.8, so 53. A repeat is
    // worth a quarter, 48 / 4 = 12.
    void finishPointsTable_data() {
        QTest::addColumn<qint64>("pieces");
        QTest::addColumn<int>("rankBefore");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<bool>("noHints");
        QTest::addColumn<bool>("turnOn");
        QTest::addColumn<bool>("tableOn");
        QTest::addColumn<bool>("daily");
        QTest::addColumn<bool>("ownPhoto");
        QTest::addColumn<qint64>("points");
        QTest::newRow("48 with hints") << qint64(48) << 0 << false << false << false << false << false << false
                                       << qint64(48);
        QTest::newRow("48 without hints") << qint64(48) << 0 << false << true << false << false << false << false
                                          << qint64(53);
        QTest::newRow("repeat") << qint64(48) << 0 << true << false << false << false << false << false << qint64(12);
        QTest::newRow("daily") << qint64(48) << 0 << false << false << false << false << true << false << qint64(73);
        QTest::newRow("small puzzle at rank 7") << qint64(12) << 7 << false << false << false << false << false
                                                << false << qint64(3);
        // The bonuses are added before they multiply: 0.15 for each mode and 0.10 for no hints
        // make 988 * 1.4 = 1383.2. Multiplying them one after another would give about 1437.
        QTest::newRow("988 both modes, no hints") << qint64(988) << 8 << false << true << true << true << false
                                                  << false << qint64(1383);
        QTest::newRow("one mode with hints") << qint64(100) << 0 << false << false << true << false << false << false
                                             << qint64(115);
        QTest::newRow("own photo, half the scale") << qint64(12) << 3 << false << false << false << false << false
                                                   << true << qint64(2); // 12 * 0.25 * 0.5 = 1.5
        QTest::newRow("nothing for no pieces") << qint64(0) << 0 << false << true << false << false << true << false
                                               << qint64(0);
    }
    void finishPointsTable() {
        QFETCH(qint64, pieces);
        QFETCH(int, rankBefore);
        QFETCH(bool, repeat);
        Finish f = finishOf(pieces);
        QFETCH(bool, noHints);
        QFETCH(bool, turnOn);
        QFETCH(bool, tableOn);
        QFETCH(bool, daily);
        QFETCH(bool, ownPhoto);
        f.noHints = noHints;
        f.turnOn = turnOn;
        f.tableOn = tableOn;
        f.daily = daily;
        f.ownPhoto = ownPhoto;
        QTEST(finishPoints(f, rankBefore, repeat), "points");
        // Set last so that each row is also checked as assisted: 0 points, whatever bonuses it
        // has.
        f.assisted = true;
        QCOMPARE(finishPoints(f, rankBefore, repeat), 0);
    }

    // 48 of the 100 points of rank 0 fall in tier 2, so the finish moves from step 1 to step 2.
    // The order of the awards matters: the tier just reached, the starting rank, then the little
    // award.
    void firstFinishGrantsInOrder() {
        State state;
        const Outcome outcome = record(finishOf(48), state, kWhen);
        QCOMPARE(outcome.earned, 48);
        QCOMPARE(outcome.before.step(), 1);
        QCOMPARE(outcome.after.step(), 2);
        QCOMPARE(ids(outcome.newAwards), names({"tier.0.2", "rank.0", "little.firstPuzzle"}));
        for (const AwardRecord &a : outcome.newAwards) QCOMPARE(a.date, kWhen);
        QCOMPARE(state.awards, outcome.newAwards);
        QCOMPARE(state.points, 48);
        QCOMPARE(state.finishes, 1);
        QVERIFY(state.counted.contains(QStringLiteral("pic|48")));

        // The same key again is a repeat, and nothing already held is granted twice.
        const Outcome again = record(finishOf(48), state, kWhen);
        // 12 more points make 60 of 100, still tier 2, so no new tier is due either.
        QCOMPARE(again.earned, 12);
        QVERIFY(again.newAwards.isEmpty());
        QCOMPARE(state.awards.size(), 3);
    }

    void rankJumpIsNoTierUp() {
        State state;
        state.points = 90; // rank 0, tier 3
        state.awards = {{QStringLiteral("rank.0"), kWhen}, {QStringLiteral("little.firstPuzzle"), kWhen}};
        Finish f = finishOf(96, QStringLiteral("other|96"));
        f.noHints = true; // 96 x 1.1 = 105.6, so 196 points: rank 1, tier 2
        const Outcome outcome = record(f, state, kWhen);
        QCOMPARE(outcome.earned, 106);
        QCOMPARE(outcome.before.step(), 3);
        QCOMPARE(outcome.after.step(), 5);
        // The finish passes steps 4 and 5. tier.0.2 and tier.0.3 are missing from the state as
        // well, but they lie before the step it started from and are not granted late.
        QCOMPARE(ids(outcome.newAwards), names({"rank.1", "tier.1.2"}));
        // The rank changed, so this is no tier up. Below, 300 to 450 points stays within rank 2
        // and goes from tier 1 to tier 2, which is one.
        QVERIFY(!outcome.tierUp());

        Outcome within;
        within.before = standing(300, 0);
        within.after = standing(450, 0);
        QCOMPARE(within.before.rank, 2);
        QCOMPARE(within.after.tier, 2);
        QVERIFY(within.tierUp());
    }

    // finishesBefore leaves out the finish being recorded, so 9 gives the tenth. A count award is
    // granted when it is due and not yet held: 99 before, with no awards in the state, brings ten,
    // fifty and hundred at once.
    void finishAwards_data() {
        QTest::addColumn<qint64>("pieces");
        QTest::addColumn<qint64>("streak");
        QTest::addColumn<qint64>("finishesBefore");
        QTest::addColumn<bool>("modes");
        QTest::addColumn<bool>("ownPhoto");
        QTest::addColumn<QStringList>("little");
        QTest::newRow("988 pieces: marathon, no epic") << qint64(988) << qint64(0) << qint64(0) << false << false
                                                       << names({"firstPuzzle", "marathon"});
        QTest::newRow("1000 pieces") << qint64(1000) << qint64(0) << qint64(0) << false << false
                                     << names({"firstPuzzle", "marathon", "epic"});
        QTest::newRow("a month's streak") << qint64(48) << qint64(30) << qint64(0) << false << false
                                          << names({"firstPuzzle", "week", "month"});
        QTest::newRow("six days is no week") << qint64(48) << qint64(6) << qint64(0) << false << false
                                             << names({"firstPuzzle"});
        QTest::newRow("modes and own photo") << qint64(48) << qint64(0) << qint64(0) << true << true
                                             << names({"firstPuzzle", "turned", "table", "ownPicture"});
        QTest::newRow("tenth finish") << qint64(48) << qint64(0) << qint64(9) << false << false
                                      << names({"firstPuzzle", "ten"});
        QTest::newRow("hundredth finish") << qint64(48) << qint64(0) << qint64(99) << false << false
                                          << names({"firstPuzzle", "ten", "fifty", "hundred"});
    }
    void finishAwards() {
        QFETCH(qint64, pieces);
        QFETCH(qint64, streak);
        QFETCH(qint64, finishesBefore);
        QFETCH(bool, modes);
        QFETCH(bool, ownPhoto);
        QFETCH(QStringList, little);
        State state;
        state.finishes = finishesBefore;
        Finish f = finishOf(pieces);
        f.streak = streak;
        f.turnOn = f.tableOn = modes;
        f.ownPhoto = ownPhoto;
        const Outcome outcome = record(f, state, kWhen);
        QStringList got;
        // Keeps only the little awards, as rank and tier awards vary with the points of the row.
        // The prefix "little." is 7 characters long, hence mid(7).
        for (const QString &id : ids(outcome.newAwards))
            if (id.startsWith(QStringLiteral("little."))) got.append(id.mid(7));
        QCOMPARE(got, little);
        QCOMPARE(state.largest, pieces);
    }

    // The whole state is compared, so the largest size must stay as well as the points, although
    // 500 pieces would pass several gates.
    void assistedFinishChangesNothing() {
        State state;
        state.points = 250;
        const State before = state;
        Finish f = finishOf(500);
        f.assisted = true;
        const Outcome outcome = record(f, state, kWhen);
        QCOMPARE(state, before);
        QCOMPARE(outcome.earned, 0);
        QCOMPARE(outcome.after, outcome.before);
        QVERIFY(outcome.newAwards.isEmpty());
    }

    // The index is the step minus one: 26 is rank 26 / 3 = 8 and tier 26 % 3 + 1 = 3, and a
    // remainder of 0 is named after the rank. The top has no tiers, so 29 is still rank.9.
    void topRankStepAward() {
        QCOMPARE(stepAwardId(0), QStringLiteral("rank.0"));
        QCOMPARE(stepAwardId(26), QStringLiteral("tier.8.3"));
        QCOMPARE(stepAwardId(27), QStringLiteral("rank.9"));
        QCOMPARE(stepAwardId(29), QStringLiteral("rank.9"));
    }

    // Each entry is a key, its pieces and how often it was finished. 48 + 2 * 12 = 72 points reach
    // tier 3 of rank 0, and the awards come in step order, without dates.
    void backfillRebuildsAwardsWithoutDates() {
        const State state = backfill({{QStringLiteral("pic|48"), 48, 3}});
        QCOMPARE(state.points, 72);
        QCOMPARE(state.finishes, 3);
        QCOMPARE(state.largest, 48);
        QCOMPARE(state.counted, QSet<QString>{QStringLiteral("pic|48")});
        QCOMPARE(ids(state.awards), names({"rank.0", "tier.0.2", "tier.0.3", "little.firstPuzzle"}));
        for (const AwardRecord &a : state.awards) QVERIFY(!a.date);
        QCOMPARE(state.backfillSummary, true);

        const State big = backfill({{QStringLiteral("a|1000"), 1000, 1}, {QStringLiteral("b|12"), 12, 9}});
        QCOMPARE(big.points, 1000 + 12 + 24); // 8 repeats of 12 pieces at 3 points
        QCOMPARE(big.largest, 1000);
        QVERIFY(big.holds(QStringLiteral("little.epic")));
        QVERIFY(big.holds(QStringLiteral("little.ten")));
        QVERIFY(!big.holds(QStringLiteral("little.fifty")));
    }

    void backfillSaturates_data() {
        QTest::addColumn<qint64>("pieces");
        QTest::addColumn<qint64>("times");
        QTest::addColumn<qint64>("finishes"); // in all
        constexpr qint64 top = std::numeric_limits<qint64>::max();
        // The pieces themselves at the top: adding the repeat's points would pass it.
        QTest::newRow("largest piece count") << top << qint64(2) << qint64(3);
        // The repeats' points as a double far past what a 64-bit integer holds.
        QTest::newRow("repeats past 2^63") << qint64(99999999999) << qint64(2147483647) << qint64(2147483648);
        QTest::newRow("finishes at the top") << qint64(12) << top << top;
    }

    void backfillSaturates() {
        QFETCH(qint64, pieces);
        QFETCH(qint64, times);
        QFETCH(qint64, finishes);
        const State state = backfill({{QStringLiteral("a|1"), pieces, times}, {QStringLiteral("b|12"), 12, 1}});
        QCOMPARE(state.points, std::numeric_limits<qint64>::max());
        QCOMPARE(state.finishes, finishes); // with the one finish of "b|12"
        // A finish on top of it stays there.
        State more = state;
        Finish finish;
        finish.key = QStringLiteral("c|1000");
        finish.pieces = 1000;
        const Outcome outcome = record(finish, more, QDateTime::currentDateTimeUtc());
        // The finish still reports what it earned, although the total cannot rise.
        QVERIFY(outcome.earned > 0);
        QCOMPARE(more.points, std::numeric_limits<qint64>::max());
    }

    // An entry with no finishes or no pieces is skipped. If none is left, the result is the
    // default state without a summary, the same as for an empty list.
    void backfillOfNothingUsable() {
        QCOMPARE(backfill({}), State());
        const State skipped = backfill({{QStringLiteral("a|48"), 48, 0}, {QStringLiteral("b|0"), 0, 4}});
        QCOMPARE(skipped, State());
        QVERIFY(!skipped.backfillSummary);
    }

    void stateJson() {
        State state = backfill({{QStringLiteral("pic|48"), 48, 3}});
        // Puts a dated award beside undated ones, so both forms pass through the JSON.
        state.awards.append({QStringLiteral("little.turned"), kWhen});
        const auto json = encodeRankState(state);
        QVERIFY(json);
        QCOMPARE(decodeRankState(*json), state);

        // backfillSummary may be missing and then reads as empty, while a state lacking one of the
        // five members below is rejected as a whole. Each pass copies the full object, so just one
        // is missing at a time.
        QJsonObject noSummary = *json;
        noSummary.remove(QStringLiteral("backfillSummary"));
        QCOMPARE(decodeRankState(noSummary)->backfillSummary, std::nullopt);

        for (const char *required : {"points", "largest", "finishes", "counted", "awards"}) {
            QJsonObject lacking = *json;
            lacking.remove(QLatin1String(required));
            QVERIFY2(!decodeRankState(lacking), required);
        }
    }

    void littleAwards() {
        QCOMPARE(allLittle.size(), std::size_t(11));
        for (const Little l : allLittle) {
            QCOMPARE(littleFromRaw(toRaw(l)), l);
            QVERIFY(!awardTitle(l).isEmpty());
            QVERIFY(!detail(l).isEmpty());
        }
        QCOMPARE(awardId(Little::ownPicture), QStringLiteral("little.ownPicture"));
        QCOMPARE(littleFromRaw(u"FirstPuzzle"), std::nullopt);
        // Tier 0, which the top rank has, gives no numeral, and a tier above 3 is shown as III.
        QCOMPARE(tierNumeral(0), QString());
        QCOMPARE(tierNumeral(2), QStringLiteral("II"));
        QCOMPARE(tierNumeral(7), QStringLiteral("III"));
    }
};

QTEST_GUILESS_MAIN(TestRankSystem)
#include "tst_rank_system.moc"
