// What the rank views show, decided without painting: medal colours, rank texts, the awards shelf and
// the promotion and summary cards.
#include "presentation/awards_shelf_model.h"
#include "presentation/medal_palette.h"
#include "presentation/promotion_model.h"
#include "presentation/rank_texts.h"

#include "rank_test_tables.h"

#include <QLocale>
#include <QTest>

using namespace morrowick;
using namespace morrowick::RankSystem;

namespace {

// Builds a rank state by hand from the three inputs the views are tested with; whatever else State
// holds keeps its default. Each award gets an id and an empty second field, so nothing here
// depends on a date.
State stateWith(qint64 points, qint64 largest, const QStringList &awardIds) {
    State s;
    s.points = points;
    s.largest = largest;
    for (const QString &id : awardIds) s.awards.append({id, std::nullopt});
    return s;
}

// The same hand-made awards as a bare list, for the last field of an Outcome. Order is kept, and
// the promotion cases rely on it when they compare rows.
QList<AwardRecord> records(const QStringList &ids) {
    QList<AwardRecord> out;
    for (const QString &id : ids) out.append({id, std::nullopt});
    return out;
}

// A standing with just rank and tier set. Tier counts from 1; the top rank is written with tier 0
// because it has no tiers.
Standing at(int rank, int tier) {
    Standing s;
    s.rank = rank;
    s.tier = tier;
    return s;
}

// Reduces the rows to their keys, so one comparison checks which rows there are and in what order.
QStringList rowKeys(const PromotionModel &m) {
    QStringList out;
    for (const PromotionModel::Row &r : m.rows) out.append(r.key);
    return out;
}

} // namespace

// Each test builds its own state or outcome and compares the resulting model, so the tests share
// no data. The one thing they have in common is the default locale set in initTestCase.
class TestRankTexts : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the other tests. The expected texts group digits the American way
    // ("12,345"), so the default locale is fixed here; otherwise they would depend on the settings
    // of the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // The rows sit around the edges of each range: up to 2 is bronze, from 3 silver, from 6 gold,
    // 8 alone is ruby and 9 is amber. Numbers outside the table, -1 as well as 10 and 1000, also
    // give amber.
    void paletteForRank_data() {
        QTest::addColumn<int>("rank");
        QTest::addColumn<QString>("expected");
        const QList<std::pair<int, const char *>> cases = {{0, "bronze"}, {1, "bronze"}, {2, "bronze"}, {3, "silver"},
                                                           {5, "silver"}, {6, "gold"},   {7, "gold"},   {8, "ruby"},
                                                           {9, "amber"},  {10, "amber"}, {-1, "amber"}, {1000, "amber"}};
        for (const auto &[rank, name] : cases)
            QTest::addRow("%d", rank) << rank << QString::fromLatin1(name);
    }
    void paletteForRank() {
        QFETCH(int, rank);
        QFETCH(QString, expected);
        // Addresses are compared, not colours, so forRank must return the very object that the
        // named function returns. A name missing from the hash yields a null pointer, which no
        // reference's address equals, so a misspelt row fails.
        const QHash<QString, const MedalPalette *> byName = {
            {QStringLiteral("bronze"), &MedalPalette::bronze()}, {QStringLiteral("silver"), &MedalPalette::silver()},
            {QStringLiteral("gold"), &MedalPalette::gold()},     {QStringLiteral("ruby"), &MedalPalette::ruby()},
            {QStringLiteral("amber"), &MedalPalette::amber()}};
        QCOMPARE(&MedalPalette::forRank(rank), byName.value(expected));
    }

    void paletteColours() {
        // The six sets differ from one another, and each runs light to dark.
        const QList<const MedalPalette *> all = {&MedalPalette::bronze(), &MedalPalette::silver(),
                                                 &MedalPalette::gold(),   &MedalPalette::ruby(),
                                                 &MedalPalette::amber(),  &MedalPalette::teal()};
        // Lightness must fall from top to bottom to ring within a set. Starting the inner loop at
        // i + 1 compares each pair once, 5 + 4 + 3 + 2 + 1 = 15 pairs for six sets, and never a
        // set with itself.
        for (qsizetype i = 0; i < all.size(); ++i) {
            QVERIFY(all[i]->top.lightnessF() > all[i]->bottom.lightnessF());
            QVERIFY(all[i]->bottom.lightnessF() > all[i]->ring.lightnessF());
            for (qsizetype j = i + 1; j < all.size(); ++j) QVERIFY(*all[i] != *all[j]);
        }
        // QColor stores its channels as integers, so building the expected colour from the same
        // fractions allows an exact comparison with no tolerance.
        QCOMPARE(MedalPalette::gold().top, QColor::fromRgbF(1.0f, 0.87f, 0.40f));
        QCOMPARE(MedalPalette::teal().ring, QColor::fromRgbF(0.10f, 0.34f, 0.36f));
    }

    // The numeral is limited at both ends: tier 0 or below adds nothing, not even a space, and a
    // tier above 3 still reads III. So rank 2 with tier 5 gives "Edge Finder III".
    void titles_data() {
        QTest::addColumn<int>("rank");
        QTest::addColumn<int>("tier");
        QTest::addColumn<QString>("expected");
        QTest::newRow("top rank, no numeral") << 9 << 0 << QStringLiteral("Super Master");
        QTest::newRow("tier I") << 0 << 1 << QStringLiteral("Tarrow Guest I");
        QTest::newRow("tier II") << 2 << 2 << QStringLiteral("Edge Finder II");
        QTest::newRow("tier III") << 2 << 3 << QStringLiteral("Edge Finder III");
        QTest::newRow("tier above III") << 2 << 5 << QStringLiteral("Edge Finder III");
        QTest::newRow("negative tier") << 4 << -1 << QStringLiteral("Frame Builder");
    }
    void titles() {
        QFETCH(int, rank);
        QFETCH(int, tier);
        QFETCH(QString, expected);
        QCOMPARE(rankTitle(rank, tier), expected);
    }

    // The text speaks of the rank after the given one: rank 7 with 12345 points is measured
    // against the 25,000 of rank 8. With a gate the sentence about the gate replaces the count of
    // points.
    void nextStep_data() {
        QTest::addColumn<int>("rank");
        QTest::addColumn<qint64>("gate"); // -1 for none
        QTest::addColumn<qint64>("points");
        QTest::addColumn<QString>("expected");
        QTest::newRow("top rank") << 9 << qint64(-1) << qint64(60000)
                                  << QStringLiteral("The highest rank. Thank you for playing!");
        QTest::newRow("points") << 1 << qint64(-1) << qint64(250) << QStringLiteral("250 / 300 to Edge Finder");
        QTest::newRow("grouped digits") << 7 << qint64(-1) << qint64(12345)
                                        << QStringLiteral("12,345 / 25,000 to Master");
        // 1600 points are already past the 1,500 that rank 4 asks for, so a count would read as
        // complete. What is still missing is the 96-piece finish, and the text names that.
        QTest::newRow("gate") << 3 << qint64(96) << qint64(1600)
                              << QStringLiteral("Finish one 96-piece puzzle on your own to become Frame Builder.");
        // The piece count in the gate sentence is grouped too: 1000 is shown as "1,000".
        QTest::newRow("gate of the top rank")
            << 8 << qint64(1000) << qint64(70000)
            << QStringLiteral("Finish one 1,000-piece puzzle on your own to become Super Master.");
    }
    void nextStep() {
        QFETCH(int, rank);
        QFETCH(qint64, gate);
        QFETCH(qint64, points);
        QFETCH(QString, expected);
        // The data column holds a plain number, so a negative one is turned into an empty optional
        // here. The explicit optional in the other arm is needed to give both arms of the
        // conditional a common type.
        QCOMPARE(nextStepText(rank, gate < 0 ? std::nullopt : std::optional<qint64>(gate), points), expected);
    }

    void requirements() {
        const QStringList expected = {
            QStringLiteral("0 points"),
            QStringLiteral("100 points"),
            QStringLiteral("300 points"),
            QStringLiteral("700 points"),
            QStringLiteral("1,500 points \u00B7 Needs one 96-piece finish"),
            QStringLiteral("3,000 points"), // no gate of its own, though rank 4's still applies
            QStringLiteral("6,000 points \u00B7 Needs one 300-piece finish"),
            QStringLiteral("12,000 points"),
            QStringLiteral("25,000 points \u00B7 Needs one 500-piece finish"),
            QStringLiteral("50,000 points \u00B7 Needs one 1,000-piece finish"),
        };
        // The rank is the index into the list, so the list needs one text per rank in rank order.
        // A new rank means a new line above, or the loop runs past the end.
        for (int r = 0; r < kRankCount; ++r) QCOMPARE(requirementText(r), expected[r]);
    }

    // Covers a fresh player, one whose points are ahead of the gate, and the top, where there is
    // no next rank and so no progress bar.
    void headline_data() {
        QTest::addColumn<qint64>("points");
        QTest::addColumn<qint64>("largest");
        QTest::addColumn<bool>("bar");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("next");
        QTest::newRow("nothing yet") << qint64(0) << qint64(0) << true << QStringLiteral("Tarrow Guest I")
                                     << QStringLiteral("0 / 100 to Piece Picker");
        // 1600 points would be enough for rank 4, but the largest puzzle has 48 pieces and the
        // gate asks for 96. The player stays at rank 3, shown at its last tier.
        QTest::newRow("held back by a gate")
            << qint64(1600) << qint64(48) << true << QStringLiteral("Corner Keeper III")
            << QStringLiteral("Finish one 96-piece puzzle on your own to become Frame Builder.");
        // Both values are exactly the limits of the top rank, 50,000 points and 1,000 pieces, so
        // this row also shows that reaching a limit counts as passing it.
        QTest::newRow("top") << qint64(50000) << qint64(1000) << false << QStringLiteral("Super Master")
                             << QStringLiteral("The highest rank. Thank you for playing!");
    }
    void headline() {
        QFETCH(qint64, points);
        QFETCH(qint64, largest);
        QFETCH(bool, bar);
        QFETCH(QString, title);
        QFETCH(QString, next);
        // No awards are given, so rank and title must come from points and largest piece count
        // alone.
        const RankHeadline h = rankHeadline(stateWith(points, largest, {}));
        QCOMPARE(h.showsProgress, bar);
        QCOMPARE(h.title, title);
        QCOMPARE(h.nextStep, next);
        // Looked up through the headline's own rank, which checks that rank and symbol belong
        // together without writing the symbols out again.
        QCOMPARE(h.symbol, QString::fromLatin1(rankRow(h.rank).symbol));
    }

    // The header stands at rank 0 while the medal of rank 0 is still not reached. The header
    // follows the standing, but the rows follow the awards held, and a player with no finish has
    // none.
    void shelfWithNothingEarned() {
        const AwardsShelfModel m = awardsShelfModel(State{});
        QCOMPARE(m.header.rank, 0);
        QVERIFY(m.header.showsProgress);
        QCOMPARE(m.ranks.size(), kRankCount);
        // Counts two ribbons for each row that has them. Nine of the ten ranks do, giving 18; the
        // last rank has no tiers and therefore no ribbons.
        int ribbons = 0;
        for (const auto &row : m.ranks) {
            QVERIFY2(!row.reached, qPrintable(row.title));
            QCOMPARE(row.ribbonHeld, (std::array<bool, 2>{false, false}));
            ribbons += row.hasRibbons ? 2 : 0;
        }
        QCOMPARE(ribbons, 18);
        QVERIFY(!m.ranks.last().hasRibbons);
        QCOMPARE(m.little.size(), 11);
        for (const auto &tile : m.little) QVERIFY(!tile.held);
        // The first and last tiles pin down both ends of the order in which the little awards
        // appear.
        QCOMPARE(m.little.first().little, Little::firstPuzzle);
        QCOMPARE(m.little.last().little, Little::hundred);
    }

    // Each row lists award ids and what the shelf should light up for them. The three expected
    // lists are in shelf order.
    void shelfHolds_data() {
        QTest::addColumn<QStringList>("awards");
        QTest::addColumn<QList<int>>("reached");
        QTest::addColumn<QStringList>("ribbons"); // "rank.tier" of every held ribbon
        QTest::addColumn<QStringList>("little");
        QTest::newRow("first finish") << QStringList{QStringLiteral("rank.0"), QStringLiteral("little.firstPuzzle")}
                                      << QList<int>{0} << QStringList{} << QStringList{QStringLiteral("firstPuzzle")};
        // A ribbon depends on its own award alone: tier.3.2 lights the ribbon although rank.3 is
        // not held, and it does not light the medal.
        QTest::newRow("tier award without its rank")
            << QStringList{QStringLiteral("tier.3.2")} << QList<int>{} << QStringList{QStringLiteral("3.2")}
            << QStringList{};
        // Ids must match exactly. Rank 10 is past the last rank, rank 9 has no ribbons, tier 4
        // does not exist, and a changed letter case or a space at either end makes an id unknown.
        // Such ids are passed over and leave the shelf empty.
        QTest::newRow("unknown ids and other letter case count for nothing")
            << QStringList{QStringLiteral("rank.10"), QStringLiteral("RANK.1"), QStringLiteral("little.FirstPuzzle"),
                           QStringLiteral("little.nothing"), QStringLiteral("tier.9.2"), QStringLiteral("tier.2.4"),
                           QStringLiteral(" rank.2"), QStringLiteral("tier.1.3 ")}
            << QList<int>{} << QStringList{} << QStringList{};
        QTest::newRow("top rank and tier III")
            << QStringList{QStringLiteral("rank.9"), QStringLiteral("tier.8.3"), QStringLiteral("little.hundred")}
            << QList<int>{9} << QStringList{QStringLiteral("8.3")} << QStringList{QStringLiteral("hundred")};
    }
    void shelfHolds() {
        QFETCH(QStringList, awards);
        QFETCH(QList<int>, reached);
        QFETCH(QStringList, ribbons);
        QFETCH(QStringList, little);
        // Points and largest stay 0 even for the row with rank.9, so a lit medal can come from
        // nothing but the award ids.
        const AwardsShelfModel m = awardsShelfModel(stateWith(0, 0, awards));
        QList<int> gotReached;
        QStringList gotRibbons;
        for (const auto &row : m.ranks) {
            if (row.reached) gotReached.append(row.rank);
            for (int t = 0; t < 2; ++t)
                if (row.ribbonHeld[static_cast<std::size_t>(t)])
                    gotRibbons.append(QStringLiteral("%1.%2").arg(row.rank).arg(t + 2));
        }
        // toRaw gives the part of the id after "little.", so little.hundred is expected as
        // "hundred".
        QStringList gotLittle;
        for (const auto &tile : m.little)
            if (tile.held) gotLittle.append(toRaw(tile.little));
        QCOMPARE(gotReached, reached);
        QCOMPARE(gotRibbons, ribbons);
        QCOMPARE(gotLittle, little);
    }

    // Spot checks on row 4: the title is the bare rank name without a numeral, and the medal has a
    // name of its own. The requirement must be the same text that requirementText gives.
    void shelfRowTexts() {
        const AwardsShelfModel m = awardsShelfModel(State{});
        QCOMPARE(m.ranks[4].title, QStringLiteral("Frame Builder"));
        QCOMPARE(m.ranks[4].medal, QStringLiteral("Picture Frame"));
        QCOMPARE(m.ranks[4].requirement, requirementText(4));
        QCOMPARE(m.little[4].title, QStringLiteral("Epic Builder"));
        QCOMPARE(m.little[4].symbol, symbolName(Little::epic));
    }

    // The cases follow an order of precedence: a rise in rank decides the header first, then a
    // rise in tier, then any award rows, and otherwise there is none. Rises bring confetti and a
    // medal, 110 for a rank and 84 for a tier; without one the medal size is 0.
    void promotion_data() {
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<int>("header");
        QTest::addColumn<bool>("confetti");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("medalSize");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("sentence");
        using H = PromotionModel::Header;
        const QString rank0 = QStringLiteral("rank.0");
        const QString first = QStringLiteral("little.firstPuzzle");

        // The tier award is told by the header and gets no row. The row of rank.0 keeps the whole
        // id as its key, while a little award drops its prefix. The rows start with rank.0
        // although the tier award comes first in the records.
        QTest::newRow("first finish with a tier rise")
            << Outcome{12, at(0, 1), at(0, 2), records({QStringLiteral("tier.0.2"), rank0, first})}
            << int(H::tierUp) << true << QStringList{rank0, QStringLiteral("firstPuzzle")} << 84
            << QStringLiteral("Tarrow Guest II") << QString();
        QTest::newRow("first finish within its tier")
            << Outcome{3, at(0, 1), at(0, 1), records({rank0, first})} << int(H::newAward) << false
            << QStringList{rank0, QStringLiteral("firstPuzzle")} << 0 << QString() << QString();
        // Jumping from 0/I to 1/I brings tier and rank awards at once. The header speaks for the
        // new rank, so neither the tiers passed on the way nor rank.0 gets a row.
        QTest::newRow("first finish reaching rank 1")
            << Outcome{120, at(0, 1), at(1, 1),
                       records({QStringLiteral("tier.0.2"), QStringLiteral("tier.0.3"), QStringLiteral("rank.1"),
                                rank0, first})}
            << int(H::newRank) << true << QStringList{QStringLiteral("firstPuzzle")} << 110
            << QStringLiteral("Piece Picker I") << QStringLiteral("You earned the Teacup award.");
        QTest::newRow("8/III to the top")
            << Outcome{1000, at(8, 3), at(9, 0), records({QStringLiteral("rank.9"), QStringLiteral("little.epic")})}
            << int(H::newRank) << true << QStringList{QStringLiteral("epic")} << 110 << QStringLiteral("Super Master")
            << QStringLiteral("You earned the Tarrow Light award.");
        QTest::newRow("3/II to 3/III")
            << Outcome{300, at(3, 2), at(3, 3),
                       records({QStringLiteral("tier.3.3"), QStringLiteral("little.turned"), QStringLiteral("little.ten")})}
            << int(H::tierUp) << true << QStringList{QStringLiteral("turned"), QStringLiteral("ten")} << 84
            << QStringLiteral("Corner Keeper III") << QString();
        // Step awards without a rise, such as ones granted late, leave nothing to show: no row, no
        // header and no medal.
        QTest::newRow("only step awards, no step rise")
            << Outcome{5, at(2, 2), at(2, 2), records({QStringLiteral("tier.2.2"), QStringLiteral("rank.2")})}
            << int(H::none) << false << QStringList{} << 0 << QString() << QString();
        // Neither an unknown name nor an empty one after the prefix makes a row, and with no rows
        // left the header falls back to none.
        QTest::newRow("unknown little award left out")
            << Outcome{5, at(2, 2), at(2, 2), records({QStringLiteral("little.nothing"), QStringLiteral("little.")})}
            << int(H::none) << false << QStringList{} << 0 << QString() << QString();
        QTest::newRow("no welcome when the rank rose")
            << Outcome{5, at(4, 3), at(5, 1), records({QStringLiteral("rank.5"), rank0})} << int(H::newRank) << true
            << QStringList{} << 110 << QStringLiteral("Patient Puzzler I")
            << QStringLiteral("You earned the Cozy Blanket award.");
    }
    void promotion() {
        QFETCH(Outcome, outcome);
        QFETCH(int, header);
        QFETCH(bool, confetti);
        QFETCH(QStringList, rows);
        QFETCH(int, medalSize);
        QFETCH(QString, title);
        QFETCH(QString, sentence);
        const PromotionModel m = promotionModel(outcome);
        QCOMPARE(int(m.header), header);
        QCOMPARE(m.confetti, confetti);
        QCOMPARE(rowKeys(m), rows);
        QCOMPARE(m.medalSize, medalSize);
        QCOMPARE(m.title, title);
        QCOMPARE(m.sentence, sentence);
        // Indexed by the header's number, so the list must follow the order of the enum: none,
        // newRank, tierUp, newAward. A new value put in between would shift these texts.
        const QStringList headlines = {QString(), QStringLiteral("New rank!"), QStringLiteral("Tier up!"),
                                       QStringLiteral("New award")};
        QCOMPARE(m.headline, headlines[header]);
        // Without a medal there is no symbol to compare. With one, it belongs to the rank after
        // the finish, not the one before.
        if (medalSize > 0) QCOMPARE(m.symbol, QString::fromLatin1(rankRow(outcome.after.rank).symbol));
    }

    // The two kinds of row are filled differently. The welcome row takes its medal name as title
    // and the rank name as detail, in the rank's palette; a little award brings its own title,
    // detail and symbol, in teal.
    void promotionRows() {
        const PromotionModel m =
            promotionModel({3, at(0, 1), at(0, 1), records({QStringLiteral("rank.0"), QStringLiteral("little.table")})});
        QCOMPARE(m.rows.size(), 2);
        QCOMPARE(m.rows[0].symbol, QStringLiteral("door.left.hand.open"));
        QCOMPARE(m.rows[0].palette, &MedalPalette::bronze());
        QCOMPARE(m.rows[0].title, QStringLiteral("Open Door"));
        QCOMPARE(m.rows[0].detail, QStringLiteral("Tarrow Guest"));
        QCOMPARE(m.rows[1].palette, &MedalPalette::teal());
        QCOMPARE(m.rows[1].title, awardTitle(Little::table));
        QCOMPARE(m.rows[1].detail, detail(Little::table));
        QCOMPARE(m.rows[1].symbol, symbolName(Little::table));
    }

    void promotionOfRealFirstFinish() {
        // The rank rules' own first finish: rank 0 held, and the card welcomes the player.
        State state;
        Finish finish;
        finish.key = QStringLiteral("pic|12");
        finish.pieces = 12;
        const Outcome outcome = record(finish, state, QDateTime::currentDateTimeUtc());
        const PromotionModel m = promotionModel(outcome);
        QVERIFY(m.welcome);
        // Compares the first two rows and leaves any later ones open, so further awards from the
        // same finish do not disturb the check.
        QCOMPARE(rowKeys(m).mid(0, 2), (QStringList{QStringLiteral("rank.0"), QStringLiteral("firstPuzzle")}));
        // Measured against the outcome itself, so the test holds however many points 12 pieces
        // earn.
        QCOMPARE(m.confetti, outcome.after.step() > outcome.before.step());
        QVERIFY(m.header != PromotionModel::Header::none);
    }

    void textsFromTheTables() {
        // The shipped German tables hold the rank views' texts and the rank table's, with numbers grouped
        // the German way.
        QString gate;
        QString title;
        QString requirement;
        {
            // The German tables last until the end of this block. The texts are fetched while they
            // are in place, and the strings declared outside carry them to the comparisons. A
            // failing QVERIFY returns early, but the destructor still runs.
            const ShippedTables german("de", QLocale(QLocale::German, QLocale::Germany));
            QVERIFY(german.loaded());
            gate = nextStepText(8, 1000, 70000);
            title = rankTitle(2, 2);
            requirement = requirementText(6);
        }
        // Points are the German grouping mark, so 1000 becomes "1.000". The umlauts need this
        // source to be read as UTF-8.
        QCOMPARE(gate, QStringLiteral("Löse ein Puzzle mit 1.000 Teilen ohne Hilfe, um Großmeister zu werden."));
        QCOMPARE(title, QStringLiteral("Randfinder II"));
        QCOMPARE(requirement, QStringLiteral("6.000 Punkte \u00B7 Erfordert ein gelöstes Puzzle mit 300 Teilen"));
    }

    void summary() {
        // 740 lies between the 700 of rank 3 and the 1,500 of rank 4, so rank 3 is expected. The
        // tier comes from standing(), which keeps the tier limits out of this test.
        const RankSummaryModel m = rankSummaryModel(stateWith(740, 150, {}));
        QCOMPARE(m.headline, QStringLiteral("Welcome back!"));
        QCOMPARE(m.rank, 3);
        QCOMPARE(m.title, rankTitle(3, standing(740, 150).tier));
        QCOMPARE(m.symbol, QStringLiteral("chair.lounge.fill"));
        QCOMPARE(m.sentence, QStringLiteral("Your finished puzzles have earned you 740 points."));
    }
};

// Starts a QCoreApplication without any GUI, so the models under test must do without widgets and
// pixmaps. The moc include after it is needed because the Q_OBJECT class is defined in this source
// file.
QTEST_GUILESS_MAIN(TestRankTexts)
#include "tst_rank_texts.moc"
