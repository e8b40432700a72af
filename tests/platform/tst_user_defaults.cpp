#include "platform/user_defaults.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using morrowick::UserDefaults;

class TestUserDefaults : public QObject {
    Q_OBJECT

private slots:
    void keysRoundTrip_data();
    void keysRoundTrip();
    void valuesPersistAcrossInstances();
    void wrongTypeReadsAsAbsent();
    void changedFollowsEveryWrite();
    void nonFiniteDoubleIsNotWritten();
    void damagedFileIsKeptAside_data();
    void damagedFileIsKeptAside();
    void inMemoryStoreKeepsNothingOnDisk();
    void unreadableFileIsMovedAside();

private:
    QString freshPath() {
        auto *dir = new QTemporaryDir;
        m_dirs.emplace_back(dir);
        return dir->filePath(QStringLiteral("Morrowick/settings.json"));
    }
    std::vector<std::unique_ptr<QTemporaryDir>> m_dirs;
};

void TestUserDefaults::keysRoundTrip_data() {
    QTest::addColumn<QString>("key");
    QTest::newRow("plain") << QStringLiteral("progress.snapshots");
    QTest::newRow("address with double slash") << QStringLiteral("feed.etag.https://host/a//b.json");
    QTest::newRow("leading and trailing slash") << QStringLiteral("/edge/");
    QTest::newRow("backslash and percent") << QStringLiteral("a\\b%2Fc%");
    QTest::newRow("spaces and equals") << QStringLiteral("a key = [x]; y");
    QTest::newRow("non-ASCII") << QStringLiteral("feed.etag.https://例え.jp/ü");
}

void TestUserDefaults::keysRoundTrip() {
    QFETCH(QString, key);
    const QString path = freshPath();
    {
        auto defaults = UserDefaults::openFile(path);
        defaults->setText(key, QStringLiteral("value"));
        defaults->setText(key + QStringLiteral("x"), QStringLiteral("other"));
        QCOMPARE(defaults->text(key), QStringLiteral("value"));
    }
    auto reopened = UserDefaults::openFile(path);
    QCOMPARE(reopened->text(key), QStringLiteral("value"));
    QVERIFY(reopened->allKeys().contains(key));
    reopened->remove(key);
    QVERIFY(!reopened->contains(key));
    QCOMPARE(reopened->text(key + QStringLiteral("x")), QStringLiteral("other"));
}

void TestUserDefaults::valuesPersistAcrossInstances() {
    const QString path = freshPath();
    QByteArray blob(60 * 1024, '\0');
    for (int i = 0; i < blob.size(); ++i) blob[i] = char(i * 7 + 3);
    {
        auto writer = UserDefaults::openFile(path);
        writer->setBool(QStringLiteral("board.ghost"), false);
        writer->setInteger(QStringLiteral("lastPieceCount"), 9007199254740993LL);
        writer->setDouble(QStringLiteral("audio.volume"), 0.22);
        writer->setText(QStringLiteral("look.table"), QStringLiteral("true"));
        writer->setTexts(QStringLiteral("AppleLanguages"), {QStringLiteral("de"), QString()});
        writer->setData(QStringLiteral("progress.rank"), blob);
        writer->setTexts(QStringLiteral("empty.list"), {});
    }
    // A second store on the same file, as a fresh process would see it.
    auto reader = UserDefaults::openFile(path);
    QCOMPARE(reader->boolValue(QStringLiteral("board.ghost")), false);
    QCOMPARE(reader->integer(QStringLiteral("lastPieceCount")), 9007199254740993LL);
    QCOMPARE(reader->doubleValue(QStringLiteral("audio.volume")), 0.22);
    // A text that looks like a boolean stays a text.
    QCOMPARE(reader->text(QStringLiteral("look.table")), QStringLiteral("true"));
    QCOMPARE(reader->boolValue(QStringLiteral("look.table")), std::nullopt);
    QCOMPARE(reader->texts(QStringLiteral("AppleLanguages")), QStringList({QStringLiteral("de"), QString()}));
    QCOMPARE(reader->data(QStringLiteral("progress.rank")), blob);
    QCOMPARE(reader->texts(QStringLiteral("empty.list")), QStringList());
    QVERIFY(reader->damagedCopyPath().isEmpty());
}

void TestUserDefaults::wrongTypeReadsAsAbsent() {
    auto defaults = UserDefaults::inMemory();
    defaults->setText(QStringLiteral("k"), QStringLiteral("12"));
    QCOMPARE(defaults->integer(QStringLiteral("k")), std::nullopt);
    QCOMPARE(defaults->boolValue(QStringLiteral("k")), std::nullopt);
    QCOMPARE(defaults->data(QStringLiteral("k")), std::nullopt);
    defaults->setInteger(QStringLiteral("n"), 3);
    QCOMPARE(defaults->doubleValue(QStringLiteral("n")), std::nullopt);
    QCOMPARE(defaults->text(QStringLiteral("n")), std::nullopt);
    QCOMPARE(defaults->text(QStringLiteral("missing")), std::nullopt);
    QVERIFY(defaults->contains(QStringLiteral("n")));
}

void TestUserDefaults::changedFollowsEveryWrite() {
    auto defaults = UserDefaults::openFile(freshPath());
    QSignalSpy spy(defaults.get(), &UserDefaults::changed);
    const QString key = QStringLiteral("feed.etag.https://h/x");
    defaults->setText(key, QStringLiteral("a"));
    defaults->setText(key, QStringLiteral("a")); // the same value is still a write
    defaults->remove(key);
    QCOMPARE(spy.count(), 3);
    for (const auto &args : spy) QCOMPARE(args.at(0).toString(), key);
}

void TestUserDefaults::nonFiniteDoubleIsNotWritten() {
    auto defaults = UserDefaults::inMemory();
    defaults->setDouble(QStringLiteral("d"), 1.5);
    QSignalSpy spy(defaults.get(), &UserDefaults::changed);
    defaults->setDouble(QStringLiteral("d"), std::numeric_limits<double>::quiet_NaN());
    defaults->setDouble(QStringLiteral("d"), std::numeric_limits<double>::infinity());
    QCOMPARE(defaults->doubleValue(QStringLiteral("d")), 1.5);
    QCOMPARE(spy.count(), 0);
}

void TestUserDefaults::damagedFileIsKeptAside_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("damaged");
    QTest::newRow("truncated JSON") << QByteArray(R"({"format":1,"values":{"a":{"text":"x")") << true;
    QTest::newRow("binary junk") << QByteArray("\x00\xff\xfe garbage", 12) << true;
    QTest::newRow("JSON array") << QByteArray("[1,2,3]") << true;
    QTest::newRow("empty file") << QByteArray() << false;
}

void TestUserDefaults::damagedFileIsKeptAside() {
    QFETCH(QByteArray, contents);
    QFETCH(bool, damaged);
    const QString path = freshPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    auto defaults = UserDefaults::openFile(path);
    QVERIFY(defaults->allKeys().isEmpty());
    QCOMPARE(!defaults->damagedCopyPath().isEmpty(), damaged);
    if (damaged) {
        QFile copy(defaults->damagedCopyPath());
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), contents);
    }
    // The store works on: the first write makes a good file that a fresh store reads.
    defaults->setBool(QStringLiteral("help.seen"), true);
    auto again = UserDefaults::openFile(path);
    QCOMPARE(again->boolValue(QStringLiteral("help.seen")), true);
    QVERIFY(again->damagedCopyPath().isEmpty());
}

void TestUserDefaults::inMemoryStoreKeepsNothingOnDisk() {
    auto first = UserDefaults::inMemory();
    first->setText(QStringLiteral("a"), QStringLiteral("b"));
    auto second = UserDefaults::inMemory();
    QVERIFY(!second->contains(QStringLiteral("a")));
    QCOMPARE(first->allKeys(), QStringList{QStringLiteral("a")});
}

void TestUserDefaults::unreadableFileIsMovedAside() {
    // A folder where the file should be cannot be read or copied, only moved.
    const QString path = freshPath();
    QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
    auto defaults = UserDefaults::openFile(path);
    QVERIFY(!defaults->damagedCopyPath().isEmpty());
    QVERIFY(QFileInfo(defaults->damagedCopyPath() + QStringLiteral("/inside")).isDir());
    defaults->setBool(QStringLiteral("help.seen"), true);
    QCOMPARE(UserDefaults::openFile(path)->boolValue(QStringLiteral("help.seen")), true);
}

QTEST_GUILESS_MAIN(TestUserDefaults)
#include "tst_user_defaults.moc"
