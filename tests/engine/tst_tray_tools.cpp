/*
 * Checks the tray logic: parsing and writing the tab filter, counting tabs, classing pieces by
 * position, ordering a tray, and measuring a colour for each board cell. The parsing and colour
 * conversion cases run from tables, where a _data slot supplies rows and the slot of the same name
 * runs once per row. The other slots build small boards with hand-worked or independently computed
 * answers. Randomness comes from fixed seeds, so runs repeat exactly, and no state is shared
 * between slots.
 */
#include "engine/piece_colour.h"
#include "engine/tray_tools.h"

#include <QPainter>
#include <QTest>

using namespace morrowick;
using TrayTools::Arrangement;

// Test columns travel through QVariant, so both types must be registered before addColumn and
// QFETCH use them. The macro has to stand at global scope, hence the full namespace in the second
// one.
Q_DECLARE_METATYPE(std::set<int>)
Q_DECLARE_METATYPE(morrowick::PieceColour)

class TrayToolsTest : public QObject {
    Q_OBJECT
private slots:
    void parseTabFilter_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::set<int>>("counts");
        QTest::newRow("empty") << QString() << std::set<int>{};
        QTest::newRow("0,2,4") << QStringLiteral("0,2,4") << std::set<int>{0, 2, 4};
        QTest::newRow("empty part") << QStringLiteral("1,,3") << std::set<int>{1, 3};
        // Only counts 0 to 4 are kept: 5 and x are dropped without spoiling the rest, and the
        // second 2 merges into the set.
        QTest::newRow("out of range, junk, repeat") << QStringLiteral("5,x,2,2") << std::set<int>{2};
        // Spaces are not trimmed, so the whole part is dropped, whereas a sign followed by digits
        // is accepted.
        QTest::newRow("space before") << QStringLiteral(" 1") << std::set<int>{};
        QTest::newRow("space after") << QStringLiteral("1 ") << std::set<int>{};
        QTest::newRow("plus sign") << QStringLiteral("+3") << std::set<int>{3};
        QTest::newRow("minus zero") << QStringLiteral("-0") << std::set<int>{0};
        QTest::newRow("negative") << QStringLiteral("-1,4") << std::set<int>{4};
        QTest::newRow("sign alone") << QStringLiteral("+,-") << std::set<int>{};
        // A number too big for int is dropped like junk, not clamped, and the 1 after it still
        // counts.
        QTest::newRow("huge") << QStringLiteral("99999999999999999999999,1") << std::set<int>{1};
        QTest::newRow("trailing comma") << QStringLiteral("4,") << std::set<int>{4};
    }
    void parseTabFilter() {
        QFETCH(QString, text);
        QFETCH(std::set<int>, counts);
        QCOMPARE(TrayTools::parseTabFilter(text), counts);
        // What is written reads back as the same set.
        QCOMPARE(TrayTools::parseTabFilter(TrayTools::tabFilterString(counts)), counts);
    }

    void tabFilterString() {
        QCOMPARE(TrayTools::tabFilterString({}), QString());
        // The output is ascending whatever order the counts were given in, because a std::set
        // iterates sorted.
        QCOMPARE(TrayTools::tabFilterString({4, 0, 2}), QStringLiteral("0,2,4"));
    }

    void tabHistogram() {
        SplitMix64 generator(21);
        const JigsawGrid grid(5, 7, generator);
        std::vector<int> all(35);
        for (std::size_t i = 0; i < all.size(); ++i) all[i] = int(i);
        const auto histogram = TrayTools::tabHistogram(all, grid);
        // Each of the 35 pieces falls in exactly one bucket, 0 to 4 outward tabs.
        QCOMPARE(histogram[0] + histogram[1] + histogram[2] + histogram[3] + histogram[4], 35);
        // Weighting each bucket by its tab count gives the total number of tabs, here 28 + 30 =
        // 58.
        QCOMPARE(histogram[0] * 0 + histogram[1] + histogram[2] * 2 + histogram[3] * 3 + histogram[4] * 4,
                 4 * 7 + 5 * 6); // every inner edge points out of exactly one piece
        // A repeated piece is counted each time it appears. Piece 34 may share piece 0's bucket,
        // so the next check asks for at least 2, not exactly 2.
        const auto some = TrayTools::tabHistogram({0, 0, 34}, grid);
        QCOMPARE(some[std::size_t(grid.outwardTabCount(0))] >= 2, true);
        QCOMPARE(some[0] + some[1] + some[2] + some[3] + some[4], 3);
    }

    void pieceKind() {
        // The qualified name is needed because this slot has the same name and would hide the free
        // function.
        for (int p = 0; p < 4; ++p) QCOMPARE(morrowick::pieceKind(p, 2, 2), PieceKind::corner);
        // In a 3 x 3 board the even numbers 0, 2, 6 and 8 are corners, the odd ones are edges, and
        // 4 is the middle.
        for (int p = 0; p < 9; ++p)
            QCOMPARE(morrowick::pieceKind(p, 3, 3), p == 4 ? PieceKind::inside : (p % 2 == 0 ? PieceKind::corner : PieceKind::edge));
        for (int p = 0; p < 10; ++p) QVERIFY(morrowick::pieceKind(p, 2, 5) != PieceKind::inside);
    }

    void arrangementRawValues() {
        QCOMPARE(TrayTools::toRaw(Arrangement::mixed), QStringLiteral("Mixed up"));
        QCOMPARE(TrayTools::fromRaw(QStringLiteral("Border first")), Arrangement::edgesFirst);
        QCOMPARE(TrayTools::fromRaw(QStringLiteral("By colour")), Arrangement::colour);
        // Matching is case-sensitive, and an unknown string gives an empty result, not a default
        // arrangement.
        QVERIFY(!TrayTools::fromRaw(QStringLiteral("by colour")));
    }

    void pieceColour_data() {
        QTest::addColumn<double>("red");
        QTest::addColumn<double>("green");
        QTest::addColumn<double>("blue");
        QTest::addColumn<PieceColour>("colour");
        // Hue is a fraction of a full turn from 0 up to 1, so green sits at 1/3 and blue at 2/3.
        QTest::newRow("red") << 1.0 << 0.0 << 0.0 << PieceColour{0, 1, 1};
        QTest::newRow("green") << 0.0 << 1.0 << 0.0 << PieceColour{1.0 / 3, 1, 1};
        QTest::newRow("blue") << 0.0 << 0.0 << 1.0 << PieceColour{2.0 / 3, 1, 1};
        QTest::newRow("magenta") << 1.0 << 0.0 << 1.0 << PieceColour{5.0 / 6, 1, 1};
        QTest::newRow("yellow takes the red rule") << 1.0 << 1.0 << 0.0 << PieceColour{1.0 / 6, 1, 1};
        // The red rule gives (0 - 0.5) / 6 = -1/12, and adding a whole turn brings it to 11/12.
        QTest::newRow("red towards blue wraps") << 1.0 << 0.0 << 0.5 << PieceColour{11.0 / 12, 1, 1};
        QTest::newRow("dark teal") << 0.0 << 0.25 << 0.25 << PieceColour{0.5, 1, 0.25};
        // With all channels equal there is no spread to divide by, so hue and saturation are both
        // 0.
        QTest::newRow("grey") << 0.4 << 0.4 << 0.4 << PieceColour{0, 0, 0.4};
        QTest::newRow("white") << 1.0 << 1.0 << 1.0 << PieceColour{0, 0, 1};
        QTest::newRow("black") << 0.0 << 0.0 << 0.0 << PieceColour{0, 0, 0};
    }
    void pieceColour() {
        QFETCH(double, red);
        QFETCH(double, green);
        QFETCH(double, blue);
        QFETCH(PieceColour, colour);
        const PieceColour measured = PieceColour::fromRgb(red, green, blue);
        // The fields are compared as doubles because QCOMPARE then allows a tiny relative error.
        // An expected 0 must still be exactly 0.
        QCOMPARE(measured.hue, colour.hue);
        QCOMPARE(measured.saturation, colour.saturation);
        QCOMPARE(measured.brightness, colour.brightness);
    }

    void byColour() {
        // 2 x 3: every piece is on the border, so only the colours decide.
        const std::vector<PieceColour> colours{
            {0.6, 0.9, 0.5},  // 0: blue sector (7)
            {0.3, 0.02, 0.1}, // 1: near black, though saturated-looking hue
            {0.0, 0.05, 0.9}, // 2: light grey
            {0.05, 0.8, 0.3}, // 3: dark red
            {0.9, 0.05, 0.5}, // 4: mid grey, never mind the hue
            {0.01, 0.9, 0.9}, // 5: light red
        };
        const std::vector<int> tray{0, 1, 2, 3, 4, 5};
        // The near black and the greys come first, dark to light: 1, 4, 2. The reds follow, 3
        // before 5 because it is darker although its hue is larger, and blue 0 comes last.
        QCOMPARE(TrayTools::arranged(Arrangement::colour, tray, 2, 3, colours, 0), (std::vector<int>{1, 4, 2, 3, 5, 0}));
        QVERIFY(TrayTools::colourOrder(1, 2, colours));
        QVERIFY(TrayTools::colourOrder(2, 3, colours));
        QVERIFY(!TrayTools::colourOrder(0, 5, colours));
        // Equal keys keep their tray order.
        const std::vector<PieceColour> same(6, PieceColour{0.5, 0.5, 0.5});
        QCOMPARE(TrayTools::arranged(Arrangement::colour, {5, 2, 4}, 2, 3, same, 0), (std::vector<int>{5, 2, 4}));
        // Without a colour for every piece the tray stays as it is.
        const std::vector<PieceColour> short_(colours.begin(), colours.end() - 1);
        // Piece 5 has no entry in the five colours, so looking it up would read past the end.
        QCOMPARE(TrayTools::arranged(Arrangement::colour, {5, 0, 1}, 2, 3, short_, 0), (std::vector<int>{5, 0, 1}));
    }

    void borderFirst() {
        // 3 x 3: 4 inside, 2 and 6 corners, 1 border.
        QCOMPARE(TrayTools::arranged(Arrangement::edgesFirst, {4, 2, 1, 6}, 3, 3, {}, 0), (std::vector<int>{2, 6, 1, 4}));
        // Corners 8 and 0, then borders 7, 5 and 3, then inside 4. Within each group the tray
        // order is kept.
        QCOMPARE(TrayTools::arranged(Arrangement::edgesFirst, {7, 4, 5, 8, 3, 0}, 3, 3, {}, 0),
                 (std::vector<int>{8, 0, 7, 5, 3, 4}));
    }

    void mixedUp() {
        std::vector<int> expected{0, 1, 2, 3, 4, 5, 6, 7};
        SplitMix64 generator(77);
        generator.shuffle(expected);
        // The last argument is the seed. The result matches only if the tray is shuffled directly
        // by a fresh generator, so any extra draw beforehand would change it.
        QCOMPARE(TrayTools::arranged(Arrangement::mixed, {0, 1, 2, 3, 4, 5, 6, 7}, 2, 4, {}, 77), expected);
    }

    void cellColours() {
        // A 2 x 3 board of 16-pixel cells, each one flat colour.
        const std::vector<QColor> fills{Qt::red, Qt::green, Qt::blue, Qt::black, Qt::white, QColor(255, 0, 255)};
        QImage board(48, 32, QImage::Format_ARGB32_Premultiplied);
        {
            // The inner scope ends the painter before the image is measured.
            QPainter painter(&board);
            for (int p = 0; p < 6; ++p) painter.fillRect(QRect(16 * (p % 3), 16 * (p / 3), 16, 16), fills[std::size_t(p)]);
        }
        const auto colours = morrowick::cellColours(board, 2, 3, 16);
        QCOMPARE(colours.size(), 6u);
        for (int p = 0; p < 6; ++p) {
            const QColor c = fills[std::size_t(p)];
            QCOMPARE(colours[std::size_t(p)], PieceColour::fromRgb(double(c.redF()), double(c.greenF()), double(c.blueF())));
        }

        // Every pixel counts once, whatever the cell's width: 13-pixel cells of a noisy board (four
        // at a time and the rest one by one) against the plain mean.
        QImage noisy(39, 26, QImage::Format_ARGB32_Premultiplied);
        SplitMix64 noise(5);
        for (int y = 0; y < noisy.height(); ++y)
            for (int x = 0; x < noisy.width(); ++x) {
                const auto r = noise.next();
                // qRgb sets full alpha, so the premultiplied format stores the channels unchanged
                // and pixel() returns them exactly.
                noisy.setPixel(x, y, qRgb(int(r & 255), int((r >> 8) & 255), int((r >> 16) & 255)));
            }
        // 13 is 3 x 4 + 1, so every cell row leaves one pixel after the groups of four.
        const auto means = morrowick::cellColours(noisy, 2, 3, 13);
        for (int p = 0; p < 6; ++p) {
            double sums[3] = {0, 0, 0};
            for (int y = 13 * (p / 3); y < 13 * (p / 3) + 13; ++y)
                for (int x = 13 * (p % 3); x < 13 * (p % 3) + 13; ++x) {
                    const QRgb c = noisy.pixel(x, y);
                    sums[0] += qRed(c);
                    sums[1] += qGreen(c);
                    sums[2] += qBlue(c);
                }
            // A cell has 169 pixels of up to 255 per channel. The sums are whole numbers, exact in
            // a double, so only this one division rounds.
            const double full = 169.0 * 255.0;
            QCOMPARE(means[std::size_t(p)], PieceColour::fromRgb(sums[0] / full, sums[1] / full, sums[2] / full));
        }

        // A half-and-half cell averages the two halves.
        QImage split(16, 16, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels, so the black half has to be filled in. The
        // temporary painter on the next line ends with its statement, before the measuring.
        split.fill(Qt::black);
        QPainter(&split).fillRect(QRect(0, 0, 8, 16), Qt::white);
        QCOMPARE(morrowick::cellColours(split, 1, 1, 16).front().brightness, 0.5);

        // Cells beyond the image cannot be measured: mid grey, never another cell's pixels.
        const auto beyond = morrowick::cellColours(board, 3, 3, 16);
        QCOMPARE(beyond.size(), 9u);
        for (std::size_t p = 6; p < 9; ++p) QCOMPARE(beyond[p], kUnmeasuredColour);
        QCOMPARE(morrowick::cellColours(QImage(), 1, 2, 16), (std::vector<PieceColour>(2, kUnmeasuredColour)));
    }
};

// The guiless main creates no GUI application, which is enough for filling rectangles on a QImage;
// drawing text would need one.
QTEST_GUILESS_MAIN(TrayToolsTest)
#include "tst_tray_tools.moc"
