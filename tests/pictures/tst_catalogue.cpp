/*
 * Tests the built-in catalogue, the titles shown, the step to the next picture, the picture and
 * key of a day, and the file a picture is read from. initTestCase first lays out a data folder
 * with one image and a small facet table, and installs a translator that knows one name; the
 * expected values follow from just that content. Tests that need a photo or a feed picture build
 * it from picture() and set fileURL or remote. Files for the download cache are written under
 * m_folders, away from the data folder.
 */
#include "pictures/catalogue.h"
#include "pictures/day_key.h"
#include "pictures/picture_cache.h"
#include "platform/resources.h"
#include "test_folders.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace morrowick;

namespace {

// Stands in for the game's text tables: one series name has a translation.
class SeriesTranslator : public QTranslator {
public:
    // Looks at the source text alone, whatever the context. The null string means "no
    // translation", on which Qt falls back to the source text.
    QString translate(const char *, const char *source, const char *, int) const override {
        return QByteArrayView(source) == "Misty Mountain" ? QStringLiteral("Nebelberg") : QString();
    }
    // A translator without a loaded table counts as empty by default; this one answers from code.
    bool isEmpty() const override { return false; }
};

// Makes missing parent folders. A failed check returns from this helper only: the failure is
// recorded, but the calling test goes on. The file is closed on return, so the bytes can be read
// at once.
void writeFile(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A small whole picture, as a download that was kept.
QByteArray downloadedPicture() {
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

// The id serves as the title too. With neither fileURL nor remote set, the tests treat the result
// as a built-in picture.
PuzzlePicture picture(const QString &id) {
    return {id, id, {QStringLiteral("c"), QStringLiteral("C")}, std::nullopt, std::nullopt, {}, {}};
}

} // namespace

class TestCatalogue : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void catalogue_data();
    void catalogue();
    void facetsComeFromTheTable();
    void makeSeriesNumbersInOrder();
    void displayTitle_data();
    void displayTitle();
    void imageURL();
    void cachedFullFileMarksUse();
    void nextPicture_data();
    void nextPicture();
    void dailyPicture_data();
    void dailyPicture();
    void dayKey_data();
    void dayKey();

private:
    test::TestFolders m_folders;
    QTemporaryDir m_data;
    // A member because the application keeps only a pointer to it, until cleanupTestCase takes it
    // out.
    SeriesTranslator m_translator;
};

void TestCatalogue::initTestCase() {
    QVERIFY(m_data.isValid());
    // The facet table is read once, so it must be in place before the catalogue is first made.
    writeFile(m_data.filePath(QStringLiteral("bundled_facets.json")),
              R"({"realm_01": {"category": "fantasy", "style": "Ink", "mood": "calm", "tags": ["castle"],
                               "colors": ["blue", "gold"], "orientation": "landscape", "difficulty": 2},
                  "snow_04": {"mood": "quiet"},
                  "unknown_01": {"style": "Oil"}})");
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::red);
    QDir().mkpath(m_data.filePath(QStringLiteral("Pictures")));
    // The only picture file in the folder: realm_01 has an image and realm_02 has none, and
    // imageURL() tests both cases.
    QVERIFY(image.save(m_data.filePath(QStringLiteral("Pictures/realm_01.jpg")), "JPG"));
    Resources::overrideDataDir(m_data.path());
    QCoreApplication::installTranslator(&m_translator);
}

void TestCatalogue::cleanupTestCase() {
    QCoreApplication::removeTranslator(&m_translator);
    Resources::overrideDataDir({});
}

// The rows sit on the borders of the series: realm fills 0 to 9, courtyard starts at 10, mountain
// ends at 18 and neon starts at 19. A picture put in between moves all later indexes, and the rows
// of dailyPicture_data() with them.
void TestCatalogue::catalogue_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("categoryId");
    QTest::addColumn<QString>("categoryTitle");
    QTest::newRow("first") << 0 << "realm_01" << "Realm I" << "realm" << "Realms";
    QTest::newRow("two-digit number") << 9 << "realm_10" << "Realm X" << "realm" << "Realms";
    QTest::newRow("second series") << 10 << "courtyard_01" << "Courtyard I" << "courtyard" << "Courtyards";
    // The title carries the full name, while the id and the category use the short one.
    QTest::newRow("two-word name") << 18 << "mountain_04" << "Misty Mountain IV" << "mountain" << "Mountains";
    QTest::newRow("fourth series") << 19 << "neon_01" << "Neon Night I" << "neon" << "Neon Nights";
    QTest::newRow("last") << 26 << "snow_04" << "Snow Garden IV" << "snow" << "Snow";
}

void TestCatalogue::catalogue() {
    QFETCH(int, index);
    QFETCH(QString, id);
    QFETCH(QString, title);
    QFETCH(QString, categoryId);
    QFETCH(QString, categoryTitle);
    const QList<PuzzlePicture> &pictures = builtInPictures();
    // Checked before indexing, as a shorter list would be read past its end. It also shows that
    // "unknown_01" in the facet table adds no picture.
    QCOMPARE(pictures.size(), 27);
    const PuzzlePicture &picture = pictures[index];
    QCOMPARE(picture.id, id);
    QCOMPARE(picture.title, title);
    QCOMPARE(picture.category, (PuzzleCategory{categoryId, categoryTitle}));
    QVERIFY(picture.isBuiltIn());
    QVERIFY(picture.added.isEmpty());
}

void TestCatalogue::facetsComeFromTheTable() {
    const QList<PuzzlePicture> &pictures = builtInPictures();
    const PictureFacets expected{QStringLiteral("fantasy"),
                                 QStringLiteral("Ink"),
                                 QStringLiteral("calm"),
                                 {QStringLiteral("castle")},
                                 {QStringLiteral("blue"), QStringLiteral("gold")},
                                 QStringLiteral("landscape"),
                                 2};
    QCOMPARE(pictures.first().facets, expected);
    // The entry for snow_04 gives a mood only; the keys it lacks stay empty, and the difficulty is
    // 0.
    QCOMPARE(pictures.last().facets, (PictureFacets{{}, {}, QStringLiteral("quiet"), {}, {}, {}, 0}));
    // realm_02 has no entry in the table, so its facets are the default ones.
    QCOMPARE(pictures[1].facets, PictureFacets());
}

void TestCatalogue::makeSeriesNumbersInOrder() {
    const QList<PuzzlePicture> series =
        makeSeries(QStringLiteral("test"), 3, QStringLiteral("Test Set"), QStringLiteral("tc"), QStringLiteral("Tests"));
    QStringList seen;
    // One string per picture, such as "test_02=Test Set II@tc", checks the padded number, the
    // Roman numeral, the category and the order together.
    for (const PuzzlePicture &p : series) seen << p.id + u'=' + p.title + u'@' + p.category.id;
    QCOMPARE(seen, QStringList({QStringLiteral("test_01=Test Set I@tc"), QStringLiteral("test_02=Test Set II@tc"),
                                QStringLiteral("test_03=Test Set III@tc")}));
    QVERIFY(makeSeries(QStringLiteral("none"), 0, {}, {}, {}).isEmpty());
}

void TestCatalogue::displayTitle_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("shown");
    // The translator knows "Misty Mountain" without a numeral, so the name has to be looked up
    // alone and the "IV" put back after it.
    QTest::newRow("built-in, translated") << "Misty Mountain IV" << "built-in" << "Nebelberg IV";
    QTest::newRow("built-in, no translation") << "Snow Garden II" << "built-in" << "Snow Garden II";
    QTest::newRow("built-in, no space") << "Misty" << "built-in" << "Misty";
    // The same title as in the first row: only the source of the picture decides whether it is
    // translated.
    QTest::newRow("own photo") << "Misty Mountain IV" << "photo" << "Misty Mountain IV";
    QTest::newRow("feed picture") << "Misty Mountain IV" << "feed" << "Misty Mountain IV";
    QTest::newRow("feed, spaces kept") << " Misty  Mountain " << "feed" << " Misty  Mountain ";
}

void TestCatalogue::displayTitle() {
    QFETCH(QString, title);
    QFETCH(QString, source);
    QFETCH(QString, shown);
    PuzzlePicture p = picture(QStringLiteral("p"));
    p.title = title;
    if (source == u"photo") p.fileURL = QStringLiteral("/photos/photo-0123abcd.jpg");
    if (source == u"feed") p.remote = RemotePicture{QStringLiteral("p"), {}, {}, {}, {}, {}, {}};
    QCOMPARE(p.displayTitle(), shown);
}

void TestCatalogue::imageURL() {
    const QList<PuzzlePicture> &pictures = builtInPictures();
    QCOMPARE(pictures.first().imageURL(), m_data.filePath(QStringLiteral("Pictures/realm_01.jpg")));
    // realm_02 has no file in the data folder, and a missing file gives no path rather than a
    // broken one.
    QCOMPARE(pictures[1].imageURL(), std::nullopt);

    PuzzlePicture photo = picture(QStringLiteral("photo-0123abcd"));
    // This file is never written: a photo's path is returned without a look at the disk.
    photo.fileURL = m_folders.path(QStringLiteral("gone.jpg"));
    QCOMPARE(photo.imageURL(), photo.fileURL);

    PuzzlePicture feed = picture(QStringLiteral("r-lake"));
    // The picture's id is "r-lake" but the feed's is "lake"; the cache names its files by the
    // feed's id.
    feed.remote = RemotePicture{QStringLiteral("lake"), {}, {}, {}, {}, {}, {}};
    QCOMPARE(feed.imageURL(), std::nullopt);
    const QString cached = PictureCache::shared().root() + QStringLiteral("/full/lake.jpg");
    QCOMPARE(cached, m_folders.cache() + QStringLiteral("/feed/full/lake.jpg"));
    writeFile(cached, downloadedPicture());
    // The record's own answer never reaches the cache; the cache answers for its downloads.
    QCOMPARE(feed.imageURL(), std::nullopt);
    QCOMPARE(PictureCache::shared().imageFile(feed), cached);
    QCOMPARE(PictureCache::shared().imageFile(photo), photo.fileURL);
}

void TestCatalogue::cachedFullFileMarksUse() {
    // A cache with a root of its own, so the shared one stays as it is.
    const PictureCache cache(m_folders.path(QStringLiteral("marks")));
    const QString file = cache.root() + QStringLiteral("/full/old.jpg");
    writeFile(file, downloadedPicture());
    {
        QFile old(file);
        // ReadWrite keeps the bytes, where WriteOnly alone would empty the file. The block closes
        // it before the lookup.
        QVERIFY(old.open(QIODevice::ReadWrite));
        QVERIFY(old.setFileTime(QDateTime::currentDateTimeUtc().addDays(-30), QFileDevice::FileModificationTime));
    }
    // Two seconds of slack, for file systems that store times coarsely.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-2);
    QCOMPARE(cache.cachedFullFile({QStringLiteral("old"), {}, {}, {}, {}, {}, {}}), file);
    // The lookup itself has to renew the date: the file was 30 days old a moment ago.
    QVERIFY(QFileInfo(file).lastModified() >= before);

    // A folder under the name is no cached picture, and ids that would reach outside "full" find nothing.
    QDir().mkpath(cache.root() + QStringLiteral("/full/folder.jpg"));
    // This file and the hidden one do exist, so for "../outside" and ".hidden" the empty answer
    // comes from the id and not from a missing file.
    writeFile(cache.root() + QStringLiteral("/outside.jpg"), "jpeg");
    writeFile(cache.root() + QStringLiteral("/full/.hidden.jpg"), "jpeg");
    for (const char16_t *id : {u"folder", u"../outside", u".hidden", u""})
        QCOMPARE(cache.cachedFullFile({QString::fromUtf16(id), {}, {}, {}, {}, {}, {}}), std::nullopt);
}

void TestCatalogue::nextPicture_data() {
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("next");
    const QStringList abc{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    QTest::newRow("middle") << "a" << abc << "b";
    QTest::newRow("last wraps to first") << "c" << abc << "a";
    QTest::newRow("not in list") << "z" << abc << "a";
    // Pictures are compared whole, not by id: "b*" is not found in the list, and the answer is the
    // first picture, as for "z".
    QTest::newRow("differs only in facets") << "b*" << abc << "a";
    // With nothing to choose from, the current picture comes back.
    QTest::newRow("empty list") << "b" << QStringList() << "b";
    QTest::newRow("one element, itself") << "b" << QStringList{QStringLiteral("b")} << "b";
    // The search stops at the first "b", whose successor is "x"; from the last one it would wrap
    // round to "b".
    QTest::newRow("first of two equal ones") << "b" << QStringList{QStringLiteral("b"), QStringLiteral("x"), QStringLiteral("b")} << "x";
}

void TestCatalogue::nextPicture() {
    QFETCH(QString, current);
    QFETCH(QStringList, list);
    QFETCH(QString, next);
    // "b*" is picture "b" with other facets.
    const auto make = [](QString id) {
        const bool otherFacets = id.endsWith(u'*');
        if (otherFacets) id.chop(1);
        PuzzlePicture p = picture(id);
        if (otherFacets) p.facets.tags = {QStringLiteral("copy")};
        return p;
    };
    QList<PuzzlePicture> pictures;
    for (const QString &id : list) pictures << make(id);
    // The namespace is needed, since the test function of the same name hides the free one.
    const PuzzlePicture result = morrowick::nextPicture(make(current), pictures);
    QCOMPARE(result.id, next);
    // Only the changed copy carries a tag, so this shows that the result is never that copy.
    QVERIFY(result.facets.tags.isEmpty());
}

void TestCatalogue::dailyPicture_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("id");
    QTest::addColumn<qint64>("ordinal");
    // 1 January 2001 is day 730486 of the era, and 730486 mod 27 is 1.
    QTest::newRow("2001-01-01") << QDate(2001, 1, 1) << "realm_02" << qint64(730486);
    QTest::newRow("day before") << QDate(2000, 12, 31) << "realm_01" << qint64(730485);
    // 730484 mod 27 is 26, the last index; the day after it starts the list again at 0.
    QTest::newRow("end of the list") << QDate(2000, 12, 30) << "snow_04" << qint64(730484);
    QTest::newRow("first day of the era") << QDate(1, 1, 1) << "realm_02" << qint64(1);
    // QDate has no year 0: the day before 1 January of year 1 is 31 December of year -1.
    QTest::newRow("ordinal zero") << QDate(-1, 12, 31) << "realm_01" << qint64(0);
    // In C++ -1 % 27 is -1, which is no index; the remainder has to be brought up to 26.
    QTest::newRow("negative ordinal") << QDate(-1, 12, 30) << "snow_04" << qint64(-1);
    QTest::newRow("invalid date") << QDate() << "realm_01" << qint64(0);
}

void TestCatalogue::dailyPicture() {
    QFETCH(QDate, date);
    QFETCH(QString, id);
    QFETCH(qint64, ordinal);
    QCOMPARE(dayOrdinal(date), ordinal);
    QCOMPARE(morrowick::dailyPicture(date).id, id);
    // The day after an invalid date is invalid too, so there is no next picture to compare.
    if (!date.isValid()) return;
    const QList<PuzzlePicture> &pictures = builtInPictures();
    const qsizetype index = pictures.indexOf(morrowick::dailyPicture(date));
    QCOMPARE(morrowick::dailyPicture(date.addDays(1)), pictures[(index + 1) % pictures.size()]);
}

void TestCatalogue::dayKey_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("key");
    QTest::newRow("spring") << QDate(2025, 3, 7) << "2025-03-07";
    QTest::newRow("new year") << QDate(2026, 1, 1) << "2026-01-01";
    // The year is padded to four digits, so keys of these years sort by date as plain text.
    QTest::newRow("short year") << QDate(987, 11, 23) << "0987-11-23";
    QTest::newRow("invalid") << QDate() << "0000-00-00";
}

void TestCatalogue::dayKey() {
    QFETCH(QDate, date);
    QFETCH(QString, key);
    QCOMPARE(morrowick::dayKey(date), key);
}

// Makes a QCoreApplication before the test object, which installTranslator() needs; QImage works
// without a GUI application.
QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
