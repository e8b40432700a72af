/*
 * Checks how a PuzzleTable spreads loose groups round the board, settles a dropped group, restores
 * saved groups and finds or removes pieces. A group's offset is added to the home cell of each of
 * its pieces, so an offset of 0, 0 means they lie where they belong. The helpers turn offsets into
 * table coordinates, where the board starts at 0, 0 and the inset reaches into negative values.
 * Each test builds its own table, so nothing carries over between them. Layout tests pass in a
 * seeded generator, whose state afterwards shows whether anything was drawn.
 */
#include "engine/puzzle_table.h"

#include <QTest>

#include <cmath>

using namespace morrowick;

using Group = PuzzleTable::Group;
using Inset = PuzzleTable::Inset;
using Result = PuzzleTable::SettleResult;

// Data columns store their values as Qt metatypes. The macro specialises a Qt template, so it has
// to stand at global scope with full names, outside any namespace.
Q_DECLARE_METATYPE(morrowick::PuzzleTable::Group)
Q_DECLARE_METATYPE(morrowick::PuzzleTable::SettleResult)
Q_DECLARE_METATYPE(morrowick::Vec2)

namespace {

// The puzzle every table case is played on: 6 rows of 8, piece p at column p % 8, row p / 8.
constexpr int kRows = 6;
constexpr int kCols = 8;

// Every group gets id 0 and a zero offset because layOut numbers and places the groups itself.
std::vector<Group> singles(const std::vector<int> &pieces) {
    std::vector<Group> groups;
    for (const int p : pieces) groups.push_back({0, {p}, {}});
    return groups;
}

// Where the group's first piece lies on the table.
Vec2 cellOf(const Group &group) {
    // The group must hold at least one piece. Piece 20 is at home in column 4, row 2, so an offset
    // of {1, -3} puts it at {5, -1}.
    const int p = group.pieces.front();
    return {p % kCols + group.offset.x, p / kCols + group.offset.y};
}

// Each axis is compared by itself, so the tolerance spans a square, not a circle. A NaN coordinate
// gives false.
bool near(Vec2 a, Vec2 b, double tolerance = 1e-9) {
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
}

// Tests every piece, not just the first, since a wide group can hang over an edge while its first
// piece is inside.
bool onTable(const PuzzleTable &table) {
    for (const Group &group : table.groups) {
        for (const int p : group.pieces) {
            const double x = p % kCols + group.offset.x;
            const double y = p / kCols + group.offset.y;
            // Coordinates name a cell's top-left corner, hence the - 1 on the far sides: with
            // inset 2 x 2 a piece may lie from -2 to 9 across and from -2 to 7 down, ends
            // included. There is no tolerance, so even a rounding error past an edge fails.
            if (x < -table.inset.x || x > kCols + table.inset.x - 1 || y < -table.inset.y ||
                y > kRows + table.inset.y - 1) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

// Qt Test runs a slot once for each row that the slot's _data partner adds. QFETCH finds a column
// by the variable's name, so names and types must match those given to addColumn.
class PuzzleTableTest : public QObject {
    Q_OBJECT
private slots:
    // The table is cols + 2 * inset.x wide and rows + 2 * inset.y high, and the inset brings that
    // shape near the aspect, width over height. For 6 x 8 at 1.6, {6, 3} gives 20 by 12, about
    // 1.67; at 1.0, {4, 5} gives 16 by 16.
    void chooseInset_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<double>("aspect");
        QTest::addColumn<Inset>("inset");
        QTest::newRow("2 x 2") << 2 << 2 << 1.0 << Inset{2, 2};
        QTest::newRow("6 x 8 square") << 6 << 8 << 1.0 << Inset{4, 5};
        QTest::newRow("6 x 8 wide") << 6 << 8 << 1.6 << Inset{6, 3};
        QTest::newRow("6 x 8 tall") << 6 << 8 << 0.6 << Inset{2, 7};
        QTest::newRow("26 x 38 square") << 26 << 38 << 1.0 << Inset{14, 20};
        // Aspects are held to 0.4 ... 2.5.
        QTest::newRow("at 0.4") << 6 << 8 << 0.4 << Inset{2, 12};
        QTest::newRow("below 0.4") << 6 << 8 << 0.1 << Inset{2, 12};
        // NaN fails every ordered comparison, so its outcome depends on how the limits are tested;
        // it has to end up at the lower one.
        QTest::newRow("not a number") << 6 << 8 << std::nan("") << Inset{2, 12};
        // {8, 2} gives 24 by 10, a shape of 2.4: a width of 25 would need an inset of 8.5, and
        // insets are whole cells.
        QTest::newRow("at 2.5") << 6 << 8 << 2.5 << Inset{8, 2};
        QTest::newRow("above 2.5") << 6 << 8 << 10.0 << Inset{8, 2};
    }
    void chooseInset() {
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(double, aspect);
        QFETCH(Inset, inset);
        // The class name is needed here, as a bare chooseInset would find this slot instead.
        QCOMPARE(PuzzleTable::chooseInset(rows, cols, aspect), inset);
    }

    // lastCell is where the last of count pieces must lie. A tidy slot is one cell plus a gap of
    // 0.12, and the piece sits half the gap in from the slot's corner: -2 + 0.06 = -1.94.
    void tidyLayout_data() {
        QTest::addColumn<Inset>("inset");
        QTest::addColumn<int>("count");
        QTest::addColumn<Vec2>("lastCell");
        // Ten slots of 1.12 fit the 12 cells above the board; the eleventh goes below it.
        QTest::newRow("first") << Inset{2, 2} << 1 << Vec2{-1.94, -1.94};
        // Nine steps from -1.94 reach 8.14. An eleventh slot in this row would end at -2 + 12.32 =
        // 10.32, past the table's right edge at 10.
        QTest::newRow("tenth") << Inset{2, 2} << 10 << Vec2{-1.94 + 9 * 1.12, -1.94};
        QTest::newRow("eleventh, below the board") << Inset{2, 2} << 11 << Vec2{-1.94, 6.06};
        // Three cells deep, the band above takes a second row.
        QTest::newRow("eleventh, second row") << Inset{2, 3} << 11 << Vec2{-1.94, -3 + 1.12 + 0.06};
        // 20 above and 20 below, then the left side (2 wide: one slot across, five down), then the right.
        QTest::newRow("left of the board") << Inset{2, 2} << 21 << Vec2{-1.94, 0.06};
        // Ten pieces above, ten below and five on the left make 25, so the twenty-sixth is the
        // first on the right, at 8 + 0.06.
        QTest::newRow("right of the board") << Inset{2, 2} << 26 << Vec2{8.06, 0.06};
    }
    void tidyLayout() {
        QFETCH(Inset, inset);
        QFETCH(int, count);
        QFETCH(Vec2, lastCell);
        PuzzleTable table;
        table.inset = inset;
        std::vector<int> pieces(static_cast<std::size_t>(count));
        // 7 and 48 share no factor, so no piece repeats for counts up to 48. The mixed order also
        // separates home cell from slot: with count 11 the last piece is 22, at home in column 6,
        // and needs an x offset of -7.94.
        for (int i = 0; i < count; ++i) pieces[std::size_t(i)] = (i * 7) % (kRows * kCols);
        SplitMix64 generator(Seeds::bringAllToBoard);
        table.layOut(singles(pieces), kRows, kCols, PuzzleTable::LayoutStyle::tidy, generator);
        QCOMPARE(table.groups.size(), std::size_t(count));
        QCOMPARE(table.nextID, count);
        QCOMPARE(table.groups.back().id, count - 1);
        QVERIFY2(near(cellOf(table.groups.back()), lastCell),
                 qPrintable(QStringLiteral("%1, %2").arg(cellOf(table.groups.back()).x).arg(cellOf(table.groups.back()).y)));
        QCOMPARE(generator, SplitMix64(Seeds::bringAllToBoard)); // every slot fitted: nothing drawn
    }

    void groupThatFitsNoBandStaysOnTheTable() {
        PuzzleTable table; // inset 2 x 2: no band takes a 2 x 2 group with its gap
        SplitMix64 generator(3);
        // Pieces 0, 1, 8 and 9 form a block that needs 2.12 cells each way, more than the 2 cells
        // between board and table edge. Coming first, it lets the single piece after it show what
        // the fallback left behind.
        std::vector<Group> given{{0, {0, 1, 8, 9}, {}}, {0, {20}, {}}};
        table.layOut(given, kRows, kCols, PuzzleTable::LayoutStyle::tidy, generator);
        QVERIFY(generator != SplitMix64(3));
        QVERIFY(onTable(table));
        // The fallback moved no band's cursor: the next piece takes the first slot above the board.
        QVERIFY(near(cellOf(table.groups[1]), {-1.94, -1.94}));
        QCOMPARE(table.groups[0].pieces, (std::vector<int>{0, 1, 8, 9}));
    }

    void scatterPutsOnePieceInEachBand() {
        PuzzleTable table;
        SplitMix64 generator(11);
        table.layOut(singles({0, 1, 2, 3}), kRows, kCols, PuzzleTable::LayoutStyle::scatter, generator);
        QCOMPARE(table.groups.size(), 4u);
        // Above, below, left, right: each slot's corner plus half the gap of 0.55, then up to 0.18 off.
        const std::vector<Vec2> slotCells{{-2 + 0.275, -2 + 0.275}, {-2 + 0.275, 6 + 0.275},
                                          {-2 + 0.275, 0.275}, {8 + 0.275, 0.275}};
        for (std::size_t i = 0; i < 4; ++i) {
            const Vec2 cell = cellOf(table.groups[i]);
            // The bound holds for each axis. As 0.18 is less than the half gap of 0.275, a piece
            // stays at least 0.095 inside its slot; the 1e-12 allows for rounding.
            QVERIFY2(near(cell, slotCells[i], 0.18 + 1e-12), qPrintable(QStringLiteral("group %1").arg(i)));
            // This fails only if both axes come within 1e-6 of the unshifted place, so it shows
            // that a shift was really drawn.
            QVERIFY(!near(cell, slotCells[i], 1e-6));
        }
        QVERIFY(onTable(table));
        // The same seed lays the same table.
        PuzzleTable again;
        // A fresh generator is needed, because the first one has moved on and would give other
        // shifts.
        SplitMix64 same(11);
        again.layOut(singles({0, 1, 2, 3}), kRows, kCols, PuzzleTable::LayoutStyle::scatter, same);
        QCOMPARE(again, table);
    }

    void scatterOfAFullTrayStaysOnTheTable() {
        PuzzleTable table;
        // The inset is {4, 5}, so the table is 16 by 16 and 208 cells surround the 48 of the
        // board.
        table.inset = PuzzleTable::chooseInset(kRows, kCols, 1.0);
        std::vector<int> tray(kRows * kCols);
        for (std::size_t i = 0; i < tray.size(); ++i) tray[i] = int(i);
        SplitMix64 generator(5);
        table.scatterTray(tray, kRows, kCols, generator);
        QCOMPARE(table.groups.size(), tray.size());
        QVERIFY(onTable(table));
        // This holds for seed 5. A shuffle may leave piece 0 in front by chance, so another seed
        // could fail here although the shuffle works.
        QVERIFY(table.groups.front().pieces != std::vector<int>{0}); // shuffled first
    }

    // Two distances decide a drop: from the dropped offset to 0, 0 for a snap, and from it to a
    // neighbouring group's offset for a join. Snapped pieces leave the table and are listed in the
    // result, so they are missing from the after column.
    void settle_data() {
        QTest::addColumn<std::vector<Group>>("groups");
        QTest::addColumn<Vec2>("drop");
        QTest::addColumn<bool>("rotationOn");
        QTest::addColumn<std::vector<int>>("turns");
        QTest::addColumn<Result>("result");
        QTest::addColumn<std::vector<Group>>("after");
        // Turns are counted in quarter turns and indexed by piece number, so the list needs an
        // entry for each of the 48 pieces.
        const std::vector<int> upright(kRows * kCols, 0);
        std::vector<int> nineTurned = upright;
        nineTurned[9] = 1;
        std::vector<int> nineFullCircle = upright;
        nineFullCircle[9] = 4;
        std::vector<int> elevenTurned = upright;
        elevenTurned[11] = 3;

        QTest::newRow("unknown group") << std::vector<Group>{{1, {9}, {3, 3}}} << Vec2{0, 0} << false << upright
                                       << Result::movedOnly() << std::vector<Group>{{1, {9}, {3, 3}}};
        // Offsets of 0.3 and 0.3 make a straight-line distance of 0.42, which snaps. The next
        // row's 0.4 and 0.4 make 0.57, which does not, so the limit lies between.
        QTest::newRow("snaps at 0.42") << std::vector<Group>{{0, {9}, {3, 3}}} << Vec2{0.3, 0.3} << false
                                       << upright << Result::snappedPieces({9}) << std::vector<Group>{};
        QTest::newRow("no snap at 0.57") << std::vector<Group>{{0, {9}, {3, 3}}} << Vec2{0.4, 0.4} << false
                                         << upright << Result::movedOnly()
                                         << std::vector<Group>{{0, {9}, {0.4, 0.4}}};
        // An upright piece would snap at 0, 0. The turned one stays there as a loose group.
        QTest::newRow("turned piece refused") << std::vector<Group>{{0, {9}, {3, 3}}} << Vec2{0, 0} << true
                                              << nineTurned << Result::movedOnly()
                                              << std::vector<Group>{{0, {9}, {0, 0}}};
        QTest::newRow("turns ignored with turning off") << std::vector<Group>{{0, {9}, {3, 3}}} << Vec2{0, 0}
                                                        << false << nineTurned << Result::snappedPieces({9})
                                                        << std::vector<Group>{};
        QTest::newRow("four quarter turns is upright") << std::vector<Group>{{0, {9}, {3, 3}}} << Vec2{0, 0}
                                                       << true << nineFullCircle << Result::snappedPieces({9})
                                                       << std::vector<Group>{};
        // Piece 9 is at home in column 1, row 1. The last column it may take is 9, hence offset 8,
        // and the top row is -2, hence offset -3.
        QTest::newRow("kept on the table") << std::vector<Group>{{0, {9}, {3, 3}}} << Vec2{100, -100} << false
                                           << upright << Result::movedOnly()
                                           << std::vector<Group>{{0, {9}, {8 + 2 - 1 - 1, -2 - 1}}};
        // The dropped piece takes the larger group's offset, keeps its id and place; the other goes.
        QTest::newRow("joins a larger group")
            << std::vector<Group>{{5, {9}, {3, 3}}, {2, {20}, {-2, -2}}, {7, {10, 11, 18, 19}, {2.0, 1.2}}}
            << Vec2{2.1, 1.0} << false << upright << Result::joinedGroups(1)
            << std::vector<Group>{{5, {9, 10, 11, 18, 19}, {2.0, 1.2}}, {2, {20}, {-2, -2}}};
        // The offsets are 0.22 apart, near enough to join. With one piece on each side, the tie
        // goes to the dropped group.
        QTest::newRow("equal sizes keep the dropped offset")
            << std::vector<Group>{{5, {9}, {3, 3}}, {7, {10}, {2.0, 1.2}}} << Vec2{2.1, 1.0} << false << upright
            << Result::joinedGroups(1) << std::vector<Group>{{5, {9, 10}, {2.1, 1.0}}};
        // The offsets are 0.45 apart. A distance of 0.4 still joins in "cascade, then snaps", so
        // the limit lies between.
        QTest::newRow("too far to join")
            << std::vector<Group>{{5, {9}, {3, 3}}, {7, {10}, {2.0, 1.45}}} << Vec2{2.0, 1.0} << false << upright
            << Result::movedOnly() << std::vector<Group>{{5, {9}, {2.0, 1.0}}, {7, {10}, {2.0, 1.45}}};
        // The dropped piece is 0.54 from home. Joining gives it the larger group's offset, 0.32
        // from home, and then all three pieces snap. The snap test therefore has to be made after
        // the join as well.
        QTest::newRow("joins, then snaps")
            << std::vector<Group>{{0, {9}, {3, 3}}, {1, {10, 11}, {0.3, 0.1}}} << Vec2{0.45, 0.3} << false
            << upright << Result::snappedPieces({9, 10, 11}) << std::vector<Group>{};
        // Piece 11 does not touch 9, so it can join only once 10 has: neighbours must be searched
        // again after each join. The distances are 0.3 and then 0.35, and the final 0.6 is too far
        // from home to snap.
        QTest::newRow("cascade") << std::vector<Group>{{0, {9}, {3, 3}}, {1, {10}, {0.3, 0}}, {2, {11}, {0.25, 0}}}
                                 << Vec2{0.6, 0} << false << upright << Result::joinedGroups(2)
                                 << std::vector<Group>{{0, {9, 10, 11}, {0.6, 0}}};
        // Pieces 9 and 10 tie and stay at 0.6, then meet a group of three at 0.2 and take over its
        // offset, which snaps. The result lists the pieces in ascending order although the group
        // held 13, 11, 12.
        QTest::newRow("cascade, then snaps")
            << std::vector<Group>{{0, {9}, {3, 3}}, {1, {10}, {0.3, 0}}, {2, {13, 11, 12}, {0.2, 0}}} << Vec2{0.6, 0}
            << false << upright << Result::snappedPieces({9, 10, 11, 12, 13}) << std::vector<Group>{};
        // Piece 11 is near enough, as in "cascade", but with turning on its three quarter turns
        // keep it out of the join.
        QTest::newRow("a turned neighbour is passed over")
            << std::vector<Group>{{0, {9}, {3, 3}}, {1, {10}, {0.3, 0}}, {2, {11}, {0.25, 0}}} << Vec2{0.6, 0} << true
            << elevenTurned << Result::joinedGroups(1)
            << std::vector<Group>{{0, {9, 10}, {0.6, 0}}, {2, {11}, {0.25, 0}}};
    }
    void settle() {
        QFETCH(std::vector<Group>, groups);
        QFETCH(Vec2, drop);
        QFETCH(bool, rotationOn);
        QFETCH(std::vector<int>, turns);
        QFETCH(Result, result);
        QFETCH(std::vector<Group>, after);
        PuzzleTable table;
        table.groups = groups;
        // The first group is the one dropped; "unknown group" drops an id that is not there.
        const int id = QByteArray(QTest::currentDataTag()) == "unknown group" ? 4 : groups.front().id;
        const Result settled = table.settle(id, kRows, kCols, drop, {rotationOn, turns});
        QCOMPARE(settled.kind, result.kind);
        QCOMPARE(settled.snapped, result.snapped);
        QCOMPARE(settled.joined, result.joined);
        // QCOMPARE leaves the test on a mismatch, so checking the sizes first keeps the loop from
        // indexing past the end of groups.
        QCOMPARE(table.groups.size(), after.size());
        for (std::size_t i = 0; i < after.size(); ++i) {
            QCOMPARE(table.groups[i].id, after[i].id);
            QCOMPARE(table.groups[i].pieces, after[i].pieces);
            QVERIFY2(near(table.groups[i].offset, after[i].offset),
                     qPrintable(QStringLiteral("%1, %2").arg(table.groups[i].offset.x).arg(table.groups[i].offset.y)));
        }
    }

    // The code follows the kind alone: an empty list of snapped pieces still gives 1.
    void resultCodes() {
        QCOMPARE(Result::joinedGroups(1).code(), 0);
        QCOMPARE(Result::snappedPieces({}).code(), 1);
        QCOMPARE(Result::movedOnly().code(), 2);
    }

    void restore_data() {
        QTest::addColumn<std::optional<Inset>>("saved");
        QTest::addColumn<Inset>("inset");
        QTest::newRow("no inset keeps the present one") << std::optional<Inset>() << Inset{2, 2};
        QTest::newRow("inset in range") << std::optional<Inset>(Inset{6, 3}) << Inset{6, 3};
        QTest::newRow("largest in range") << std::optional<Inset>(Inset{14, 14}) << Inset{14, 14};
        QTest::newRow("too large") << std::optional<Inset>(Inset{15, 3}) << Inset{2, 2};
        // One bad axis discards the whole inset; the valid 6 is not kept.
        QTest::newRow("too small") << std::optional<Inset>(Inset{6, 1}) << Inset{2, 2};
        QTest::newRow("negative") << std::optional<Inset>(Inset{-40, 3}) << Inset{2, 2};
    }
    void restore() {
        QFETCH(std::optional<Inset>, saved);
        QFETCH(Inset, inset);
        PuzzleTable table;
        // The saved ids run 0, 3, 1, so nextID must come from the highest, 3 + 1 = 4. Counting the
        // groups would give 3 or 2, and a later group could then repeat an id.
        table.restore({{0, {9}, {1, 1}}, {3, {20, 21}, {-999, 999}}, {1, {}, {0, 0}}}, saved, kRows, kCols);
        QCOMPARE(table.inset, inset);
        QCOMPARE(table.nextID, 4);
        QCOMPARE(table.groups.size(), 2u); // the empty group is dropped
        // An offset already in range is untouched. The other group is limited by its leftmost
        // column, 4, and its row, 2: with inset {6, 3} that gives -6 - 4 = -10 and 6 + 3 - 1 - 2 =
        // 6.
        QCOMPARE(table.groups[0].offset, (Vec2{1, 1}));
        // A damaged offset is brought back to the table's edge.
        QCOMPARE(table.groups[1].offset, (Vec2{-inset.x - 4.0, kRows + inset.y - 1.0 - 2}));
        QVERIFY(onTable(table));

        PuzzleTable empty;
        empty.nextID = 9;
        empty.restore({}, std::nullopt, kRows, kCols);
        QCOMPARE(empty.nextID, 0);
    }

    void lookUpsAndRemovals() {
        PuzzleTable table;
        table.groups = {{0, {0}, {-1.5, -2}}, {1, {9, 10}, {3, 3}}, {2, {30}, {0, 4}}};
        // The centre is home cell plus offset plus half a cell: 0 - 1.5 + 0.5 = -1.0 and 0 - 2 +
        // 0.5 = -1.5.
        QCOMPARE(table.pieceCentre(0, kCols), (Vec2{-1.0, -1.5}));
        // A piece that is in no group has no centre. The group look-ups below give an empty result
        // in the same way, so it must be tested before -> is used.
        QVERIFY(!table.pieceCentre(5, kCols));
        QCOMPARE(table.groupContaining(10)->id, 1);
        QVERIFY(!table.groupContaining(11));
        QCOMPARE(table.groupWithID(2)->pieces, std::vector<int>{30});
        QVERIFY(!table.groupWithID(7));
        QVERIFY(table.hasJoinedGroup());
        QVERIFY(table.isInJoinedGroup(9));
        QVERIFY(!table.isInJoinedGroup(30));
        QVERIFY(!table.isInJoinedGroup(11));

        // The front is the end of the list, so raising a group changes the order of groups and any
        // index into it.
        table.bringToFront(1);
        QCOMPARE(table.groups.back().id, 1);
        QCOMPARE(table.groups.front().id, 0);
        const PuzzleTable before = table;
        // A group already in front and an id that is not there both leave the table as it was.
        table.bringToFront(1);
        table.bringToFront(42);
        QCOMPARE(table, before);

        // A group lasts until its final piece goes. Without 9, group 1 still holds 10 but no
        // longer counts as joined; without 10 the group itself is gone, and a second removal
        // returns false.
        QVERIFY(table.removePiece(9));
        QCOMPARE(table.groupWithID(1)->pieces, std::vector<int>{10});
        QVERIFY(!table.hasJoinedGroup());
        QVERIFY(!table.isInJoinedGroup(10));
        QVERIFY(table.removePiece(10));
        QVERIFY(!table.groupWithID(1));
        QVERIFY(!table.removePiece(10));
        QCOMPARE(table.groups.size(), 2u);
        QCOMPARE(table.removeGroup(0).id, 0);
        QCOMPARE(table.groups.size(), 1u);
        table.clear();
        QVERIFY(table.groups.empty());
        QCOMPARE(table.nextID, 0);
    }

    // The order is above, below, left, right, with neighbours off the board left out.
    void neighbours_data() {
        QTest::addColumn<int>("piece");
        QTest::addColumn<std::vector<int>>("expected");
        QTest::newRow("top-left corner") << 0 << std::vector<int>{8, 1};
        QTest::newRow("inside") << 9 << std::vector<int>{1, 17, 8, 10};
        QTest::newRow("bottom-right corner") << 47 << std::vector<int>{39, 46};
        // Piece 16 is the next number but starts row 2, so the right neighbour depends on the
        // column: 15 % 8 = 7 is the last one.
        QTest::newRow("right border") << 15 << std::vector<int>{7, 23, 14};
    }
    void neighbours() {
        QFETCH(int, piece);
        QFETCH(std::vector<int>, expected);
        QCOMPARE(PuzzleTable::neighbours(piece, kRows, kCols), expected);
    }

    void bringAllOrder() {
        // The comparison takes no board size, so the caller has to supply the border test.
        const auto border = [](int p) { return p / kCols == 0 || p / kCols == kRows - 1 || p % kCols == 0 || p % kCols == kCols - 1; };
        std::vector<Group> groups{{0, {20}, {}}, {1, {9, 10, 11}, {}}, {2, {12, 13}, {}}, {3, {40}, {}},
                                  {4, {18}, {}}, {5, {7, 15}, {}}};
        std::stable_sort(groups.begin(), groups.end(),
                         [&](const Group &a, const Group &b) { return PuzzleTable::bringAllOrder(a, b, border); });
        std::vector<int> ids;
        for (const Group &g : groups) ids.push_back(g.id);
        // Border groups (5, 3) first, larger first; then inside groups by size, then by lowest piece.
        QCOMPARE(ids, (std::vector<int>{5, 3, 1, 2, 4, 0}));
    }
};

// The guiless main creates a QCoreApplication, so no display is needed. The .moc include has to
// follow because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(PuzzleTableTest)
#include "tst_puzzle_table.moc"
