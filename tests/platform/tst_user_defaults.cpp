/*
 * Exercises a key-value settings store that keeps its values in one JSON file or purely in memory.
 * A typical test takes a path in a new temporary folder, plants a file or writes through a first
 * store, then reads the raw JSON or opens a second store to see what survived. Writes are looked
 * for on disk only after the writer was destroyed or told to sync. Content the store cannot take
 * is set aside, and the tests find it through damagedCopyPath. Further tests watch the signals for
 * writes and failed saves, and typed settings with their fallbacks.
 */
#include "full_disk.h"

#include "platform/user_defaults.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using morrowick::UserDefaults;

// Qt Test runs the private slots in the order declared here, and a slot ending in _data fills the
// table of rows for its namesake. The tests share no store: each makes its own path or in-memory
// store, so they can be reordered or run singly.
class TestUserDefaults : public QObject {
    Q_OBJECT

private slots:
    void keysRoundTrip_data();
    void keysRoundTrip();
    void valuesPersistAcrossInstances();
    void wrongTypeReadsAsAbsent();
    void changedFollowsEveryWrite();
    void declaredSettingsReadTheirFallbackAndFollowTheirKey();
    void nonFiniteDoubleIsNotWritten();
    void damagedFileIsKeptAside_data();
    void damagedFileIsKeptAside();
    void inMemoryStoreKeepsNothingOnDisk();
    void unreadableFileIsMovedAside();
    void newerFormatIsKeptAside();
    void unknownEntriesAreCarried();
    void strayKeySpellingsReadAsTheirKey();
    void halfWrittenTemporariesGo();
    void jsonDataIsStoredAsJson();
    void keptCopiesStayOne();
    void aFullDiskReplacesNothing();

private:
    // Gives the path of a file that does not exist yet, in a folder that does not exist either:
    // QTemporaryDir makes only the outer one. A test that plants a file must create the Morrowick
    // folder first, while a test that opens a store straight away relies on the store to do so.
    QString freshPath() {
        auto *dir = new QTemporaryDir;
        m_dirs.emplace_back(dir);
        return dir->filePath(QStringLiteral("Morrowick/settings.json"));
    }
    // Owns the temporary folders until the test object goes. QTemporaryDir deletes its folder when
    // destroyed, so a local one in freshPath would take the folder away before the caller used the
    // path.
    std::vector<std::unique_ptr<QTemporaryDir>> m_dirs;
};

void TestUserDefaults::keysRoundTrip_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored"); // the key as the file holds it
    QTest::newRow("plain") << QStringLiteral("progress.snapshots") << QStringLiteral("progress.snapshots");
    // Each slash is encoded by itself, so the pair becomes %2F%2F, while colons and dots stay as
    // they are.
    QTest::newRow("address with double slash") << QStringLiteral("feed.etag.https://host/a//b.json")
                                               << QStringLiteral("feed.etag.https:%2F%2Fhost%2Fa%2F%2Fb.json");
    QTest::newRow("leading and trailing slash") << QStringLiteral("/edge/") << QStringLiteral("%2Fedge%2F");
    // The percent sign must be encoded too. The key holds a literal %2F, stored as %252F; left as
    // %2F it would come back as a slash and name another key.
    QTest::newRow("backslash and percent") << QStringLiteral("a\\b%2Fc%") << QStringLiteral("a%5Cb%252Fc%25");
    QTest::newRow("spaces and equals") << QStringLiteral("a key = [x]; y") << QStringLiteral("a key = [x]; y");
    QTest::newRow("non-ASCII") << QStringLiteral("feed.etag.https://例え.jp/ü")
                               << QStringLiteral("feed.etag.https:%2F%2F例え.jp%2Fü");
}

void TestUserDefaults::keysRoundTrip() {
    QFETCH(QString, key);
    QFETCH(QString, stored);
    const QString path = freshPath();
    {
        // No sync is called in this block: the end of the scope destroys the store, and by then
        // its writes must be in the file read below.
        auto defaults = UserDefaults::openFile(path);
        defaults->setText(key, QStringLiteral("value"));
        // A second key that begins with the whole of the first one. It must survive the removal
        // further down, which a match by prefix would not allow.
        defaults->setText(key + QStringLiteral("x"), QStringLiteral("other"));
        QCOMPARE(defaults->text(key), QStringLiteral("value"));
    }
    // The file's form of the key, which a later version must read as it stands.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A file that does not parse gives an empty object here rather than an error, so such a
    // failure shows up at the next check, which prints the keys it did find.
    const QJsonObject values = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("values")).toObject();
    QVERIFY2(values.contains(stored), qPrintable(values.keys().join(u' ')));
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
    // Since 7 is odd, i * 7 + 3 runs through all 256 byte values before it repeats (3, 10, 17,
    // ...). The data therefore holds zero bytes and sequences that are not valid UTF-8, which
    // would not survive being stored as plain text.
    for (int i = 0; i < blob.size(); ++i) blob[i] = char(i * 7 + 3);
    {
        auto writer = UserDefaults::openFile(path);
        writer->setBool(QStringLiteral("board.ghost"), false);
        // This is 2^53 + 1, the first whole number a double cannot hold. A store that passed
        // integers through a double would read back 9007199254740992.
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
    // A file the store wrote itself must open without a copy being set aside.
    QVERIFY(reader->damagedCopyPath().isEmpty());
}

// Values are not converted between types in either direction: the text "12" is no integer, and the
// integer 3 is not widened to a double.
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
    // contains goes by the key alone, so it is true even where a getter of another type finds
    // nothing.
    QVERIFY(defaults->contains(QStringLiteral("n")));
}

void TestUserDefaults::changedFollowsEveryWrite() {
    auto defaults = UserDefaults::openFile(freshPath());
    QSignalSpy spy(defaults.get(), &UserDefaults::changed);
    const QString key = QStringLiteral("feed.etag.https://h/x");
    defaults->setText(key, QStringLiteral("a"));
    defaults->setText(key, QStringLiteral("a")); // the same value is still a write
    defaults->remove(key);
    // Two writes and one removal make three signals; a removal counts as a change like a write.
    QCOMPARE(spy.count(), 3);
    // The signal carries the key as the caller spelled it, with its slashes, not the encoded form
    // used in the file.
    for (const auto &args : spy) QCOMPARE(args.at(0).toString(), key);
}

// JSON has no way to write NaN or infinity. Such a write is dropped whole: the earlier 1.5 stays
// and no signal goes out. The spy is set up after the first write so that the expected count is
// zero.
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
    // The length is given because the literal begins with a zero byte, where a constructor without
    // a length would stop. The 12 bytes take in the literal's closing zero as well.
    QTest::newRow("binary junk") << QByteArray("\x00\xff\xfe garbage", 12) << true;
    QTest::newRow("JSON array") << QByteArray("[1,2,3]") << true;
    // Well-formed JSON still counts as damaged when its shape is wrong, as in this row and the two
    // after it.
    QTest::newRow("no values") << QByteArray(R"({"format":1})") << true;
    QTest::newRow("values not an object") << QByteArray(R"({"format":1,"values":[{"text":"x"}]})") << true;
    QTest::newRow("format not a number") << QByteArray(R"({"format":"one","values":{}})") << true;
    // An empty file has nothing worth keeping, so it opens as an empty store without a copy.
    QTest::newRow("empty file") << QByteArray() << false;
}

void TestUserDefaults::damagedFileIsKeptAside() {
    QFETCH(QByteArray, contents);
    QFETCH(bool, damaged);
    const QString path = freshPath();
    // QFile creates a file but not the folders above it. The block that follows closes the file,
    // and so flushes it, before the store opens it.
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
        // The copy must match byte for byte, so that whatever was in the damaged file can still be
        // recovered.
        QCOMPARE(copy.readAll(), contents);
    }
    // The store works on: the first write makes a good file that a fresh store reads.
    defaults->setBool(QStringLiteral("help.seen"), true);
    // The first store stays open while the second one reads, so the write has to be pushed out
    // here.
    defaults->sync();
    auto again = UserDefaults::openFile(path);
    QCOMPARE(again->boolValue(QStringLiteral("help.seen")), true);
    // The path tells of a store's own opening. This one found a good file, so it is empty even
    // when the first store had set a copy aside.
    QVERIFY(again->damagedCopyPath().isEmpty());
}

// The second store stands in for a look at the disk: had the first one written to a place they
// share, the second would find "a".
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
    // Makes a folder named settings.json with a subfolder in it. Finding that subfolder under the
    // new name shows that the whole folder was moved, which also frees the path for a real file.
    QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
    auto defaults = UserDefaults::openFile(path);
    QVERIFY(!defaults->damagedCopyPath().isEmpty());
    QVERIFY(QFileInfo(defaults->damagedCopyPath() + QStringLiteral("/inside")).isDir());
    defaults->setBool(QStringLiteral("help.seen"), true);
    defaults->sync();
    QCOMPARE(UserDefaults::openFile(path)->boolValue(QStringLiteral("help.seen")), true);
}

namespace {

// A failure ends the whole run through qFatal, because QVERIFY in a helper would only return from
// the helper and let the test go on without its fixture. A short write counts as a failure too.
// The file is closed on return, ready for a store to open.
void writeFile(const QString &path, const QByteArray &contents) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size()) qFatal("Could not write a fixture");
}

// A file that cannot be opened reads as empty bytes, just like an empty file.
QByteArray readFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void TestUserDefaults::newerFormatIsKeptAside() {
    const QString path = freshPath();
    // Apart from its format number this file is one the store could read, so an empty key list
    // shows that the number decides before any entry is taken.
    const QByteArray newer = R"({"format":2,"values":{"help.seen":{"bool":true}}})";
    writeFile(path, newer);
    auto defaults = UserDefaults::openFile(path);
    // Never read as if it were this version's, never written over.
    QVERIFY(defaults->allKeys().isEmpty());
    QVERIFY(defaults->damagedCopyPath().contains(QStringLiteral(".newer-")));
    QCOMPARE(readFile(defaults->damagedCopyPath()), newer);
    defaults->setBool(QStringLiteral("music.on"), false);
    defaults->sync();
    // Checked again after a write, since saving in the present format must leave the newer file's
    // copy alone.
    QCOMPARE(readFile(defaults->damagedCopyPath()), newer);
    QCOMPARE(UserDefaults::openFile(path)->boolValue(QStringLiteral("music.on")), false);
}

void TestUserDefaults::unknownEntriesAreCarried() {
    const QString path = freshPath();
    // Four ways to be unreadable: a known type with a bad value, a known type with an extra
    // member, and two entries of unknown type. Only "a" is read. The others stay invisible to
    // contains and allKeys but must not be lost when the file is rewritten.
    const QByteArray original = R"({"format":1,"values":{"a":{"text":"x"},"bad64":{"data":"!!not base64"},)"
                                R"("extra":{"text":"y","more":1},"future":{"tree":[1,{"b":2}]},"gone":{"future":0}}})";
    writeFile(path, original);
    {
        auto defaults = UserDefaults::openFile(path);
        QCOMPARE(defaults->allKeys(), QStringList{QStringLiteral("a")});
        for (const char *key : {"bad64", "extra", "future"}) QVERIFY(!defaults->contains(QString::fromLatin1(key)));
        QVERIFY(defaults->damagedCopyPath().contains(QStringLiteral(".kept-")));
        QCOMPARE(readFile(defaults->damagedCopyPath()), original);
        // Writing other keys keeps them; writing or removing one of them replaces it.
        defaults->setText(QStringLiteral("new"), QStringLiteral("z"));
        defaults->setText(QStringLiteral("extra"), QStringLiteral("mine"));
        // Removal works on "gone" although contains would say it is absent; otherwise an
        // unreadable entry could never be cleared.
        defaults->remove(QStringLiteral("gone"));
    }
    const QJsonObject values = QJsonDocument::fromJson(readFile(path)).object().value(QStringLiteral("values")).toObject();
    const QJsonObject before = QJsonDocument::fromJson(original).object().value(QStringLiteral("values")).toObject();
    // The entries are compared as parsed JSON, so spacing and member order in the rewritten file
    // do not matter.
    QCOMPARE(values.value(QStringLiteral("bad64")), before.value(QStringLiteral("bad64")));
    QCOMPARE(values.value(QStringLiteral("future")), before.value(QStringLiteral("future")));
    QVERIFY(!values.contains(QStringLiteral("gone")));
    auto reopened = UserDefaults::openFile(path);
    QCOMPARE(reopened->text(QStringLiteral("extra")), QStringLiteral("mine"));
    QCOMPARE(reopened->text(QStringLiteral("new")), QStringLiteral("z"));
    QCOMPARE(reopened->text(QStringLiteral("a")), QStringLiteral("x"));
}

void TestUserDefaults::strayKeySpellingsReadAsTheirKey() {
    const QString path = freshPath();
    // "%41" and "A" both decode to A and compete. "%42" decodes to B without a rival, "%2f" is an
    // escape in lower case, and the percent sign in "a%" starts no escape, so it stands for
    // itself.
    writeFile(path, R"({"format":1,"values":{"%41":{"text":"stray A"},"A":{"text":"A"},"play%2frotate":{"bool":true},)"
                    R"("a%":{"text":"lone"},"%42":{"text":"B"}}})");
    auto defaults = UserDefaults::openFile(path);
    QStringList keys = defaults->allKeys();
    // Sorted because the test does not rely on the order in which allKeys lists them.
    keys.sort();
    QCOMPARE(keys, (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("a%"), QStringLiteral("play/rotate")}));
    // Every listed key reads; where two spellings meet, the proper one wins.
    QCOMPARE(defaults->text(QStringLiteral("A")), QStringLiteral("A"));
    QCOMPARE(defaults->text(QStringLiteral("B")), QStringLiteral("B"));
    QCOMPARE(defaults->boolValue(QStringLiteral("play/rotate")), true);
    QCOMPARE(defaults->text(QStringLiteral("a%")), QStringLiteral("lone"));
    for (const QString &key : keys) QVERIFY2(defaults->contains(key), qPrintable(key));
    // The spelling that lost is kept as it stands, like any entry this version cannot read.
    QVERIFY(defaults->damagedCopyPath().contains(QStringLiteral(".kept-")));
    defaults->setText(QStringLiteral("new"), QStringLiteral("z"));
    // Destroys the store so that its write is in the file before the JSON is read.
    defaults.reset();
    const QJsonObject values = QJsonDocument::fromJson(readFile(path)).object().value(QStringLiteral("values")).toObject();
    QCOMPARE(values.value(QStringLiteral("%41")).toObject().value(QStringLiteral("text")).toString(), QStringLiteral("stray A"));
    QCOMPARE(values.value(QStringLiteral("A")).toObject().value(QStringLiteral("text")).toString(), QStringLiteral("A"));
}

void TestUserDefaults::halfWrittenTemporariesGo() {
    const QString path = freshPath();
    writeFile(path, R"({"format":1,"values":{"a":{"text":"x"}}})");
    // What marks a leftover is the settings file's own name, a dot and six more characters. The
    // names below must stay: one is a copy set aside, one has seven characters, and one belongs to
    // another file.
    const QStringList left{QStringLiteral("settings.json.Ab12Cd"), QStringLiteral("settings.json.zzzzzz")};
    const QStringList others{QStringLiteral("settings.json.damaged-20261219-101010-000"), QStringLiteral("settings.json.Ab12Cde"),
                             QStringLiteral("other.json.Ab12Cd")};
    const QDir folder = QFileInfo(path).absoluteDir();
    // They all get the same broken JSON, so the name alone can decide which ones go.
    for (const QString &name : left + others) writeFile(folder.filePath(name), "{\"format\":1");
    auto defaults = UserDefaults::openFile(path);
    for (const QString &name : left) QVERIFY2(!folder.exists(name), qPrintable(name));
    for (const QString &name : others) QVERIFY2(folder.exists(name), qPrintable(name));
    QCOMPARE(defaults->text(QStringLiteral("a")), QStringLiteral("x"));
}

// Data that parses as a JSON object or array is nested in the file as JSON, and other bytes take a
// form that returns them exactly.
void TestUserDefaults::jsonDataIsStoredAsJson() {
    const QString path = freshPath();
    const QByteArray object = R"({"placed":[0,1,2],"saved":9007199254740993,"title":"Snø"})";
    const QByteArray array = R"([1,2.5,"x"])";
    const QByteArray binary("\x00\xff{not json", 12);
    {
        auto defaults = UserDefaults::openFile(path);
        defaults->setData(QStringLiteral("object"), object);
        defaults->setData(QStringLiteral("array"), array);
        defaults->setData(QStringLiteral("binary"), binary);
    }
    const QByteArray file = readFile(path);
    // Looks for the raw bytes, so it also pins the compact layout without spaces. QJsonObject
    // sorts its keys, which puts "placed" first in any case.
    QVERIFY(file.contains(R"("object":{"json":{"placed":[0,1,2])"));
    QVERIFY(file.contains(R"("array":{"json":[1,2.5,"x"]})"));
    auto reopened = UserDefaults::openFile(path);
    // Compared as documents, because JSON data may come back with other spacing or member order
    // than it was given.
    QCOMPARE(QJsonDocument::fromJson(*reopened->data(QStringLiteral("object"))), QJsonDocument::fromJson(object));
    QCOMPARE(QJsonDocument::fromJson(*reopened->data(QStringLiteral("array"))), QJsonDocument::fromJson(array));
    QCOMPARE(reopened->data(QStringLiteral("binary")), binary);
}

void TestUserDefaults::keptCopiesStayOne() {
    const QString path = freshPath();
    // The "future" entry cannot be read, so every opening has a reason to keep a copy. Repeated
    // starts must still leave one copy, not one per start.
    writeFile(path, R"({"format":1,"values":{"a":{"text":"x"},"future":{"tree":1}}})");
    const QDir folder = QFileInfo(path).absoluteDir();
    const auto keptCopies = [&] { return folder.entryList({QStringLiteral("settings.json.kept-*")}, QDir::Files); };
    for (int start = 0; start < 4; ++start) {
        auto defaults = UserDefaults::openFile(path);
        QCOMPARE(keptCopies().size(), 1);
        QCOMPARE(readFile(defaults->damagedCopyPath()), readFile(path));
        // A start that changes the file leaves the copy of the file as the next start finds it.
        if (start == 1) defaults->setText(QStringLiteral("b"), QStringLiteral("y"));
    }
    auto defaults = UserDefaults::openFile(path);
    QCOMPARE(keptCopies().size(), 1);
    QCOMPARE(readFile(defaults->damagedCopyPath()), readFile(path));
    QVERIFY(readFile(defaults->damagedCopyPath()).contains(R"("future":{"tree":1})"));
}

void TestUserDefaults::aFullDiskReplacesNothing() {
    const QString path = freshPath();
    // Declared before the stores and so destroyed after them, which keeps the disk in place for as
    // long as a store may write to it.
    morrowick::test::FullDisk disk(QFileInfo(path).absolutePath());
    auto defaults = UserDefaults::openFile(path);
    QSignalSpy failed(defaults.get(), &UserDefaults::saveFailed);
    defaults->setText(QStringLiteral("small"), QStringLiteral("kept"));
    defaults->sync();
    const QByteArray before = readFile(path);
    QVERIFY(before.contains("kept"));

    disk.fill(4096);
    // Under the 16 KiB a buffered writer keeps to itself, over the room left.
    defaults->setText(QStringLiteral("large"), QString(8000, u'x'));
    defaults->sync();
    // The failed save must leave the old file whole, so a new version may take its place only once
    // it is completely written.
    QCOMPARE(readFile(path), before);
    // Waits with the event loop running, so the signal may arrive after sync has returned.
    QTRY_COMPARE(failed.count(), 1);
    QVERIFY(!failed.first().first().toString().isEmpty());
    // The value stays in memory although the save failed; that is how a later write can still
    // bring it to disk.
    QCOMPARE(defaults->text(QStringLiteral("large"))->size(), 8000);
    // Hidden files are listed as well, so that a temporary left by the failed save would show. The
    // filler is the file that takes up the disk.
    QStringList left = QFileInfo(path).absoluteDir().entryList(QDir::Files | QDir::Hidden);
    left.removeAll(QStringLiteral("filler"));
    QCOMPARE(left, QStringList{QStringLiteral("settings.json")});

    // Once there is room again, the next write puts everything on disk.
    disk.empty();
    defaults->setText(QStringLiteral("after"), QStringLiteral("y"));
    defaults.reset();
    auto reopened = UserDefaults::openFile(path);
    QCOMPARE(reopened->text(QStringLiteral("large"))->size(), 8000);
    QCOMPARE(reopened->text(QStringLiteral("small")), QStringLiteral("kept"));
    // Still one: the save made after room was found again did not fail.
    QCOMPARE(failed.count(), 1);
}

void TestUserDefaults::declaredSettingsReadTheirFallbackAndFollowTheirKey() {
    static constexpr morrowick::BoolSetting shown{QLatin1StringView("board.shown"), true};
    static constexpr morrowick::TextSetting look{QLatin1StringView("look.name"), QLatin1StringView("oak")};
    auto defaults = UserDefaults::inMemory();
    // Nothing stored, or a value of another type: the fallback.
    QCOMPARE(defaults->value(shown), true);
    QCOMPARE(defaults->value(look), QStringLiteral("oak"));
    // A text under a boolean's key is not read as true or false. The fallback is given instead,
    // just as if nothing were stored.
    defaults->setText(shown.key, QStringLiteral("yes"));
    QCOMPARE(defaults->value(shown), true);
    defaults->set(shown, false);
    defaults->set(look, QStringLiteral("linen"));
    QCOMPARE(defaults->value(shown), false);
    QCOMPARE(defaults->value(look), QStringLiteral("linen"));

    // Followed: every write of its own key, by anyone, and no other key; never after its follower went.
    int heard = 0;
    auto follower = std::make_unique<QObject>();
    defaults->follow(shown, follower.get(), [&heard] { ++heard; });
    defaults->set(shown, true);
    // Counts as the second write heard, since following goes by the key and not by the call used.
    // The next two writes are not heard, although "board.shownAlso" begins with the followed key.
    defaults->setBool(shown.key, false);
    defaults->set(look, QStringLiteral("maple"));
    defaults->setBool(QStringLiteral("board.shownAlso"), true);
    QCOMPARE(heard, 2);
    defaults->remove(shown.key);
    QCOMPARE(heard, 3);
    // The follower's life bounds the subscription: once it is destroyed the callback no longer
    // runs, and the count stays at 3.
    follower.reset();
    defaults->set(shown, true);
    QCOMPARE(heard, 3);
}

QTEST_GUILESS_MAIN(TestUserDefaults)
#include "tst_user_defaults.moc"
