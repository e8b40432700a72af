/*
 * Checks how the bot picks its next puzzle piece, and how its speed and on/off switch are kept.
 * The picking cases pass grid size, placed pieces, candidates and the last piece to a static
 * function and compare the optional index that comes back. Most settings cases build BotSettings
 * over the store of a TestFolders object local to the case; some then build a second one on the
 * same store to see what persists. Qt Test feeds each row of a _data slot to the slot of the same
 * name.
 */
#include "engine/bot_settings.h"
#include "engine/puzzle_bot.h"

#include "platform/user_defaults.h"
#include "test_folders.h"

#include <QSignalSpy>
#include <QTest>

using namespace morrowick;

Q_DECLARE_METATYPE(std::optional<int>)

class PuzzleBotTest : public QObject {
    Q_OBJECT
private slots:
    // Pieces are numbered row by row from 0, so in a 3 x 3 grid piece 5 is at row 1, column 2.
    void nextPiece_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<std::vector<int>>("placed");
        QTest::addColumn<std::vector<int>>("candidates");
        QTest::addColumn<std::optional<int>>("last");
        QTest::addColumn<std::optional<int>>("choice");
        const std::optional<int> none;
        QTest::newRow("no candidates") << 3 << 3 << std::vector<int>{} << std::vector<int>{} << none << none;
        // The stream operator deduces each value's type, which must match its column: a bare 4
        // would be an int, not an optional.
        QTest::newRow("a single candidate, whatever it is")
            << 3 << 3 << std::vector<int>{} << std::vector<int>{4} << std::optional<int>(0) << std::optional<int>(4);
        // 4 x 4: 0 and 3 are corners; 5 and 6 inside, next to placed pieces.
        QTest::newRow("corners before anything else")
            << 4 << 4 << std::vector<int>{1, 2, 4, 7} << std::vector<int>{5, 6, 3, 0} << none << std::optional<int>(3);
        QTest::newRow("border before inside")
            << 4 << 4 << std::vector<int>{0, 3, 12, 15, 5} << std::vector<int>{6, 9, 13, 1} << none
            << std::optional<int>(1); // 1 touches 0 and 5, 13 only 12
        // Both candidates are corners touching placed piece 1, and without a last piece no
        // distance can part them.
        QTest::newRow("ties go to candidate order")
            << 3 << 3 << std::vector<int>{1} << std::vector<int>{2, 0} << none << std::optional<int>(2);
        QTest::newRow("nearer the last piece (5)")
            << 3 << 3 << std::vector<int>{1} << std::vector<int>{2, 0} << std::optional<int>(5) << std::optional<int>(2);
        // Piece 3 is at row 1, column 0, directly below 0 and two columns from 2, so distance
        // overrides the list order that puts 2 first.
        QTest::newRow("nearer the last piece (3)")
            << 3 << 3 << std::vector<int>{1} << std::vector<int>{2, 0} << std::optional<int>(3) << std::optional<int>(0);
        // Piece 30 has two placed neighbours (20, 31) and lies far from the last piece; 2 has one, close by.
        QTest::newRow("more neighbours beat distance")
            << 4 << 10 << std::vector<int>{1, 20, 31} << std::vector<int>{2, 30} << std::optional<int>(3)
            << std::optional<int>(30);
    }
    void nextPiece() {
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(std::vector<int>, placed);
        QFETCH(std::vector<int>, candidates);
        QFETCH(std::optional<int>, last);
        QFETCH(std::optional<int>, choice);
        QCOMPARE(PuzzleBot::nextPiece(rows, cols, placed, candidates, last), choice);
    }

    // In 3 x 3, piece 8 is row 2, column 2; piece 3 is row 1, column 0, on one border only; piece
    // 4 is the centre.
    void stages() {
        QCOMPARE(PuzzleBot::stage(0, 3, 3), PuzzleBot::Stage::corner);
        QCOMPARE(PuzzleBot::stage(8, 3, 3), PuzzleBot::Stage::corner);
        QCOMPARE(PuzzleBot::stage(3, 3, 3), PuzzleBot::Stage::edge);
        QCOMPARE(PuzzleBot::stage(4, 3, 3), PuzzleBot::Stage::inside);
    }

    void storedSpeed_data() {
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<BotSettings::Speed>("speed");
        QTest::newRow("absent") << std::optional<QString>() << BotSettings::Speed::slow;
        QTest::newRow("Fast") << std::optional<QString>(QStringLiteral("Fast")) << BotSettings::Speed::fast;
        QTest::newRow("Medium") << std::optional<QString>(QStringLiteral("Medium")) << BotSettings::Speed::medium;
        // Names match by exact case; text that matches none gives slow, just as a missing key
        // does.
        QTest::newRow("lower case") << std::optional<QString>(QStringLiteral("fast")) << BotSettings::Speed::slow;
        QTest::newRow("unknown") << std::optional<QString>(QStringLiteral("Turbo")) << BotSettings::Speed::slow;
    }
    void storedSpeed() {
        QFETCH(std::optional<QString>, stored);
        QFETCH(BotSettings::Speed, speed);
        test::TestFolders folders;
        // Stored before the settings object is made, so the speed it reports comes from the store;
        // the absent row leaves the key unset.
        if (stored) folders.defaults().setText(QStringLiteral("bot.speed"), *stored);
        const BotSettings settings(folders.defaults());
        QCOMPARE(settings.speed(), speed);
        QVERIFY(!settings.isOn());
    }

    void speedIsWrittenOnEverySet() {
        test::TestFolders folders;
        BotSettings settings(folders.defaults());
        QSignalSpy stores(&folders.defaults(), &UserDefaults::changed);
        QSignalSpy published(&settings, &BotSettings::speedChanged);
        settings.setSpeed(BotSettings::Speed::fast);
        settings.setSpeed(BotSettings::Speed::fast);
        // Setting the same speed again still writes to the store, but speedChanged is emitted only
        // for the first, real change.
        QCOMPARE(stores.count(), 2);
        QCOMPARE(published.count(), 1);
        QCOMPARE(folders.defaults().text(QStringLiteral("bot.speed")), QStringLiteral("Fast"));
        QCOMPARE(BotSettings(folders.defaults()).speed(), BotSettings::Speed::fast);
    }

    void switchIsNeverStored() {
        test::TestFolders folders;
        BotSettings settings(folders.defaults());
        QSignalSpy published(&settings, &BotSettings::isOnChanged);
        settings.setOn(true);
        settings.setOn(true);
        QCOMPARE(published.count(), 1);
        QVERIFY(settings.property("isOn").toBool());
        QVERIFY(folders.defaults().allKeys().isEmpty());
        // The first object is still on here, so a new one starting off shows that the switch lives
        // in the object alone.
        QVERIFY(!BotSettings(folders.defaults()).isOn());
    }

    // Here the text is read back through UserDefaults::shared(), not folders.defaults() as in the
    // cases above.
    void sharedUsesTheSharedStore() {
        test::TestFolders folders;
        BotSettings::shared().setSpeed(BotSettings::Speed::medium);
        QCOMPARE(UserDefaults::shared().text(QStringLiteral("bot.speed")), QStringLiteral("Medium"));
        QCOMPARE(&BotSettings::shared(), &BotSettings::shared());
    }
};

// A QCoreApplication is enough for these cases. The include that follows supplies the meta-object
// code for a Q_OBJECT class defined in a .cpp file.
QTEST_GUILESS_MAIN(PuzzleBotTest)
#include "tst_puzzle_bot.moc"
