/*
 * Recomputes one puzzle's seed, grid size, cut, tray and table and compares them with a JSON
 * fixture. initTestCase runs before the other slots and loads the fixture into golden, which the
 * helpers and tests then read. The later checks build on the recomputed seed and size, so when
 * seedAndSize fails the others are likely to follow. The cut, the tray and the table each start a
 * generator of their own, the last two with a mask on the seed, so the draws of one do not shift
 * another's.
 */
#include "engine/jigsaw_grid.h"
#include "engine/puzzle_table.h"
#include "platform/split_mix64.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace morrowick;

// One puzzle's cut, first tray and first table, worked out apart from this code (fixtures/golden_cut.py).
// Any drift in the generator, the draw order or the layout arithmetic shows here.
class GoldenCutTest : public QObject {
    Q_OBJECT
private:
    QJsonObject golden;

    // A missing key gives an empty matrix and an entry that is no number reads as 0, so a damaged
    // fixture shows up as a mismatch.
    static std::vector<std::vector<int>> signs(const QJsonValue &value) {
        std::vector<std::vector<int>> matrix;
        for (const QJsonValue &row : value.toArray()) {
            auto &out = matrix.emplace_back();
            for (const QJsonValue &sign : row.toArray()) out.push_back(sign.toInt());
        }
        return matrix;
    }

    static std::vector<std::vector<EdgeJitter>> jitters(const QJsonValue &value) {
        std::vector<std::vector<EdgeJitter>> matrix;
        for (const QJsonValue &row : value.toArray()) {
            auto &out = matrix.emplace_back();
            for (const QJsonValue &edge : row.toArray()) {
                const QJsonArray v = edge.toArray();
                // The numbers fill the jitter by position, so their order in the fixture must
                // follow the order of the members.
                out.push_back({v[0].toDouble(), v[1].toDouble(), v[2].toDouble(), v[3].toDouble(), v[4].toDouble()});
            }
        }
        return matrix;
    }

    [[nodiscard]] std::uint64_t seed() const { return fnv1a64(golden[u"key"].toString()); }
    [[nodiscard]] GridSize size() const {
        return JigsawGrid::gridSize(golden[u"pieces"].toInt(), golden[u"aspect"].toDouble());
    }
    [[nodiscard]] std::vector<int> tray() const {
        std::vector<int> pieces(static_cast<std::size_t>(size().rows * size().cols));
        // The shuffle starts from the pieces in ascending order. Another starting order would give
        // another tray from the same draws.
        for (std::size_t i = 0; i < pieces.size(); ++i) pieces[i] = static_cast<int>(i);
        SplitMix64 generator(seed() ^ Seeds::newTrayMask);
        generator.shuffle(pieces);
        return pieces;
    }

private slots:
    void initTestCase() {
        QFile file(QStringLiteral(MORROWICK_ENGINE_FIXTURES "/golden_cut.json"));
        // A failure in initTestCase keeps the other tests from running on an empty fixture.
        QVERIFY(file.open(QIODevice::ReadOnly));
        golden = QJsonDocument::fromJson(file.readAll()).object();
        QVERIFY(!golden.isEmpty());
    }

    void seedAndSize() {
        // The seed is compared as 16 hex digits, since a JSON number read as a double cannot hold
        // every 64-bit value. Leading zeros are kept: 0xab becomes 00000000000000ab.
        QCOMPARE(QString::number(seed(), 16).rightJustified(16, u'0'), golden[u"seed"].toString());
        QCOMPARE(size(), (GridSize{golden[u"rows"].toInt(), golden[u"cols"].toInt()}));
    }

    void cut() {
        SplitMix64 generator(seed());
        const JigsawGrid grid(size().rows, size().cols, generator);
        QCOMPARE(grid.horizontal, signs(golden[u"horizontal"]));
        QCOMPARE(grid.vertical, signs(golden[u"vertical"]));
        QVERIFY(grid.hJitter == jitters(golden[u"hJitter"]));
        QVERIFY(grid.vJitter == jitters(golden[u"vJitter"]));
    }

    void firstTray() {
        std::vector<int> expected;
        for (const QJsonValue &piece : golden[u"tray"].toArray()) expected.push_back(piece.toInt());
        QCOMPARE(tray(), expected);
    }

    void scatteredTable() {
        const GridSize grid = size();
        PuzzleTable table;
        table.inset = PuzzleTable::chooseInset(grid.rows, grid.cols, golden[u"tableAspect"].toDouble());
        const QJsonArray inset = golden[u"inset"].toArray();
        QCOMPARE(table.inset, (PuzzleTable::Inset{inset[0].toInt(), inset[1].toInt()}));

        SplitMix64 generator(seed() ^ Seeds::newTableMask);
        table.scatterTray(tray(), grid.rows, grid.cols, generator);
        const QJsonArray expected = golden[u"table"].toArray();
        // Checked first, so that indexing groups by the fixture's rows below stays in range.
        QCOMPARE(table.groups.size(), std::size_t(expected.size()));
        QCOMPARE(table.nextID, int(expected.size()));
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const QJsonArray row = expected[i].toArray();
            const PuzzleTable::Group &group = table.groups[std::size_t(i)];
            QCOMPARE(group.id, int(i));
            // A fresh table has one group per piece, and each fixture row holds the piece, then x,
            // then y.
            QCOMPARE(group.pieces, std::vector<int>{row[0].toInt()});
            // On failure the offsets are printed with 17 significant digits, enough to tell any
            // two doubles apart.
            QVERIFY2(group.offset == (Vec2{row[1].toDouble(), row[2].toDouble()}),
                     qPrintable(QStringLiteral("group %1: %2, %3").arg(i).arg(group.offset.x, 0, 'g', 17)
                                    .arg(group.offset.y, 0, 'g', 17)));
        }
    }
};

QTEST_GUILESS_MAIN(GoldenCutTest)
#include "tst_golden_cut.moc"
