/*
 * Checks CustomPhotos, which keeps image files in one folder and a JSON list of entries under one
 * settings key. init() resets both before every data row, and open() builds a store over them.
 * Calling open() again within a test gives a second store that knows only what was saved, which
 * tells persisted state from state held in memory. Tests of unusual lists write the JSON into the
 * settings before opening a store.
 */
#include "pictures/custom_photos.h"
#include "platform/user_defaults.h"
#include "download_fixture.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace morrowick;
using namespace Qt::Literals::StringLiterals;

namespace {

// Must match the key CustomPhotos uses. With another key the malformed-list rows would find an
// empty store and pass without testing anything.
const QString key = u"photos.entries"_s;

QByteArray pngBytes() { return test::encodedImage(6, 4, "PNG"); }

// The index completes an eight-digit id, so the first entry is photo-00000000 and the ids keep
// their form for at most ten files. File names go in unescaped and must hold no quote or
// backslash.
QByteArray entriesJson(const QStringList &files) {
    QByteArray json = "[";
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (i > 0) json += ',';
        json += R"({"id":"photo-0000000)" + QByteArray::number(i) + R"(","title":"T)" + QByteArray::number(i) +
                R"(","file":")" + files[i].toUtf8() + R"("})";
    }
    return json + "]";
}

} // namespace

class TestCustomPhotos : public QObject {
    Q_OBJECT

private slots:
    void init();
    void addStoresTheBytesUnderANewName_data();
    void addStoresTheBytesUnderANewName();
    void addRefusesWhatIsNoImage();
    void defaultTitleCountsStoredEntries_data();
    void defaultTitleCountsStoredEntries();
    void aMissingFileHidesThePictureUntilItIsBack();
    void remove();
    void removeStaysInsideTheFolder();
    void malformedStoredList_data();
    void malformedStoredList();

private:
    [[nodiscard]] QString photosFolder() const { return m_files.path(u"Photos"_s); }
    [[nodiscard]] std::unique_ptr<CustomPhotos> open() {
        return std::make_unique<CustomPhotos>(*m_defaults, photosFolder());
    }

    test::DownloadFixture m_files;
    std::unique_ptr<UserDefaults> m_defaults;
};

// Qt Test calls this before each data row as well as each plain test, so no row sees another's
// entries.
void TestCustomPhotos::init() {
    m_files.reset();
    m_defaults = UserDefaults::inMemory();
}

// An extension of ASCII letters and digits is kept in lower case. The empty one and those with
// other characters fall back to jpg, so no separator reaches the file name.
void TestCustomPhotos::addStoresTheBytesUnderANewName_data() {
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("stored");
    QTest::newRow("capitals") << u"PNG"_s << u"png"_s;
    QTest::newRow("empty") << QString() << u"jpg"_s;
    QTest::newRow("digits") << u"JP2"_s << u"jp2"_s;
    QTest::newRow("a path in disguise") << u"/../../x"_s << u"jpg"_s;
    QTest::newRow("a space") << u"p ng"_s << u"jpg"_s;
}

void TestCustomPhotos::addStoresTheBytesUnderANewName() {
    QFETCH(QString, extension);
    QFETCH(QString, stored);
    const auto photos = open();
    QSignalSpy changed(photos.get(), &CustomPhotos::picturesChanged);
    const QByteArray bytes = pngBytes();

    const auto picture = photos->add(bytes, extension, u"Beach"_s);
    QVERIFY(picture);
    QVERIFY(QRegularExpression(u"^photo-[0-9a-f]{8}$"_s).match(picture->id).hasMatch());
    QCOMPARE(picture->fileURL, photosFolder() + u'/' + picture->id + u'.' + stored);
    QCOMPARE(test::readFile(*picture->fileURL), bytes);
    // Exactly one file may be there, so a leftover temporary file would fail here too.
    QCOMPARE(QDir(photosFolder()).entryList(QDir::Files), QStringList{picture->id + u'.' + stored});
    QCOMPARE(picture->title, u"Beach"_s);
    QCOMPARE(picture->category, (PuzzleCategory{u"mine"_s, u"My Photos"_s}));
    QVERIFY(!picture->remote);
    QVERIFY(picture->added.isEmpty());
    QCOMPARE(picture->facets, PictureFacets());
    QCOMPARE(photos->pictures().last(), *picture);
    QCOMPARE(changed.count(), 1);

    // A second store over the same settings lists it too.
    QCOMPARE(open()->pictures(), photos->pictures());
}

// A refused add leaves no trace: no file, and not even an empty list under the key.
void TestCustomPhotos::addRefusesWhatIsNoImage() {
    const auto photos = open();
    QVERIFY(!photos->add("just some text, not a picture", u"jpg"_s));
    QVERIFY(!m_defaults->contains(key));
    QVERIFY(QDir(photosFolder()).entryList(QDir::Files).isEmpty());
    QVERIFY(photos->pictures().isEmpty());
}

void TestCustomPhotos::defaultTitleCountsStoredEntries_data() {
    QTest::addColumn<QStringList>("stored"); // files of the stored entries; "-" marks one without a file
    QTest::addColumn<QString>("title");
    QTest::newRow("first photo") << QStringList() << u"My Photo 1"_s;
    // The title number is the count of stored entries plus one, hidden ones included: 3 + 1 = 4.
    // Counting the two visible pictures would give 3.
    QTest::newRow("three stored, one file missing") << QStringList{u"a.png"_s, u"-b.png"_s, u"c.png"_s}
                                                     << u"My Photo 4"_s;
}

void TestCustomPhotos::defaultTitleCountsStoredEntries() {
    QFETCH(QStringList, stored);
    QFETCH(QString, title);
    QStringList files;
    for (const QString &file : stored) {
        // The dash is only a mark for this test: "-b.png" is stored as b.png, but no such file is
        // written.
        files.append(file.startsWith(u'-') ? file.mid(1) : file);
        if (!file.startsWith(u'-')) test::writeFile(photosFolder() + u'/' + file, pngBytes());
    }
    m_defaults->setData(key, entriesJson(files));
    const auto photos = open();
    QCOMPARE(photos->pictures().size(), stored.size() - stored.filter(QRegularExpression(u"^-"_s)).size());

    const auto picture = photos->add(pngBytes(), u"png"_s);
    QVERIFY(picture);
    QCOMPARE(picture->title, title);
}

void TestCustomPhotos::aMissingFileHidesThePictureUntilItIsBack() {
    const auto photos = open();
    const auto first = photos->add(pngBytes(), u"png"_s, u"One"_s);
    const auto second = photos->add(pngBytes(), u"png"_s, u"Two"_s);
    QVERIFY(first && second);
    const QString aside = m_files.path(u"aside.png"_s);
    // Only the file moves; the stored entry stays, which is why the picture can come back in its
    // old place.
    QVERIFY(QFile::rename(*first->fileURL, aside));
    photos->reload();
    QCOMPARE(photos->pictures(), QList<PuzzlePicture>{*second});

    QVERIFY(QFile::rename(aside, *first->fileURL));
    photos->reload();
    QCOMPARE(photos->pictures(), (QList<PuzzlePicture>{*first, *second}));
}

void TestCustomPhotos::remove() {
    const auto photos = open();
    const auto kept = photos->add(pngBytes(), u"png"_s, u"Kept"_s);
    const auto removed = photos->add(pngBytes(), u"png"_s, u"Removed"_s);
    const auto gone = photos->add(pngBytes(), u"png"_s, u"Gone"_s);
    QVERIFY(kept && removed && gone);

    const QByteArray before = *m_defaults->data(key);
    PuzzlePicture stranger = *kept;
    // Only the id differs; the file path is still that of the kept picture. Removal has to match
    // by id, or it would delete that file and the kept picture would be missing from the last
    // checks.
    stranger.id = u"photo-ffffffff"_s;
    photos->remove(stranger);
    QCOMPARE(*m_defaults->data(key), before);
    QCOMPARE(photos->pictures().size(), 3);

    photos->remove(*removed);
    QVERIFY(!QFileInfo::exists(*removed->fileURL));
    QCOMPARE(photos->pictures(), (QList<PuzzlePicture>{*kept, *gone}));

    // A file already gone is no failure: the entry still goes.
    QVERIFY(QFile::remove(*gone->fileURL));
    photos->remove(*gone);
    QCOMPARE(photos->pictures(), QList<PuzzlePicture>{*kept});
    QCOMPARE(open()->pictures(), QList<PuzzlePicture>{*kept});
    // Looks at the raw text because an entry without its file is hidden anyway, so the picture
    // lists above could not show that it was left behind.
    QVERIFY(!m_defaults->data(key)->contains("Gone"));
}

void TestCustomPhotos::removeStaysInsideTheFolder() {
    const QString outside = m_files.path(u"outside.png"_s);
    test::writeFile(outside, pngBytes());
    // The outside file exists and is a real image, so only its place can keep it off the list.
    m_defaults->setData(key, entriesJson({u"../outside.png"_s}));
    const auto photos = open();
    QVERIFY(photos->pictures().isEmpty()); // a file outside the folder is not one of ours

    // The id alone is enough to find the stored entry, even one that pictures() does not show. The
    // entry goes, but the file outside stays.
    PuzzlePicture entry;
    entry.id = u"photo-00000000"_s;
    photos->remove(entry);
    QVERIFY(QFileInfo::exists(outside));
    QCOMPARE(*m_defaults->data(key), QByteArray("[]"));
}

// One bad entry voids the whole list: in the third row the first entry is sound and its file
// exists, yet nothing is listed.
void TestCustomPhotos::malformedStoredList_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("not JSON") << QByteArray("[{\"id\":");
    QTest::newRow("not an array") << QByteArray(R"({"id":"photo-1","title":"T","file":"a.png"})");
    QTest::newRow("an entry lacks a key") << QByteArray(R"([{"id":"photo-1","title":"T","file":"a.png"},{"id":"photo-2","file":"b.png"}])");
    QTest::newRow("a number for a text") << QByteArray(R"([{"id":"photo-1","title":7,"file":"a.png"}])");
    QTest::newRow("null for a text") << QByteArray(R"([{"id":"photo-1","title":null,"file":"a.png"}])");
}

void TestCustomPhotos::malformedStoredList() {
    QFETCH(QByteArray, stored);
    // Both files exist, so an empty list can only come from refusing the JSON, not from missing
    // files.
    test::writeFile(photosFolder() + u"/a.png"_s, pngBytes());
    test::writeFile(photosFolder() + u"/b.png"_s, pngBytes());
    m_defaults->setData(key, stored);
    const auto photos = open();
    QVERIFY(photos->pictures().isEmpty());

    // The next change writes a sound list over the damaged one.
    const auto added = photos->add(pngBytes(), u"png"_s);
    QVERIFY(added);
    // Entries of a refused list do not count towards the title, so numbering starts again at 1.
    QCOMPARE(added->title, u"My Photo 1"_s);
    QCOMPARE(open()->pictures(), QList<PuzzlePicture>{*added});
}

QTEST_GUILESS_MAIN(TestCustomPhotos)
#include "tst_custom_photos.moc"
