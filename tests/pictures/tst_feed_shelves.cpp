/*
 * Writes small JSON manifests into the store's cached feed.json and checks which theme shelves and
 * which picture of the day FeedStore derives from them. The file has to be on disk before the
 * store is built, which storeWith takes care of, and the text itself is put together from the
 * fragments that items and theme return. Dates are passed in as arguments, so the expected shelves
 * and pictures don't depend on the day the tests run. The window rules are tested apart from any
 * manifest, through a static function.
 */
#include "test_folders.h"

#include "pictures/day_key.h"
#include "pictures/feed_store.h"
#include "platform/scheduler.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace morrowick;
using namespace morrowick::test;

namespace {
// A store whose cached manifest is the given JSON; no refresh ever goes out.
std::unique_ptr<FeedStore> storeWith(TestFolders &folders, const QByteArray &json) {
    QFile file(QDir(folders.support()).filePath(QStringLiteral("feed.json")));
    // The helper returns a value, so QVERIFY, which leaves with a plain return, can't be used
    // here; qFatal ends the run instead.
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write the cached manifest");
    file.write(json);
    // Closing flushes the buffered writes, so the whole manifest is on disk before the store is
    // constructed.
    file.close();
    return std::make_unique<FeedStore>(folders.defaults(), folders.support(),
                                       QUrl(QStringLiteral("https://cdn.example.org/feed/v1/feed.json")),
                                       Clock::system());
}

// Returns the objects without the surrounding brackets: items(2) gives entries p0 and p1 separated
// by a comma, each with its id as title. markedDaily is a comma-separated list of ids without
// spaces.
QByteArray items(int count, const QByteArray &markedDaily = {}) {
    QByteArray out;
    for (int i = 0; i < count; ++i) {
        const QByteArray id = "p" + QByteArray::number(i);
        if (!out.isEmpty()) out += ',';
        out += "{\"id\":\"" + id + "\",\"title\":\"" + id + "\"";
        // Whole entries are compared, so marking p1 does not mark p10. An empty list splits into
        // one empty entry, which matches no id.
        if (markedDaily.split(',').contains(id)) out += ",\"daily\":true";
        out += '}';
    }
    return out;
}

// pictures and windows are pasted in as raw JSON, so the caller supplies the quotes and commas.
// Without windows the key is left out altogether, which makes the theme undated.
QByteArray theme(const QByteArray &id, const QByteArray &pictures, const QByteArray &windows = {}) {
    QByteArray t = "{\"id\":\"" + id + "\",\"title\":\"" + id + "\",\"pictures\":[" + pictures + "]";
    if (!windows.isEmpty()) t += ",\"windows\":[" + windows + "]";
    return t + '}';
}

// Keeps the order of the shelves, so comparing the result checks their order as well as their
// number.
QStringList shelfIds(const QList<FeedStore::Shelf> &shelves) {
    QStringList out;
    for (const auto &s : shelves) out << s.id;
    return out;
}

// Lies inside a 12-01 to 12-31 window and outside a 06-01 to 06-30 one, which the dated themes
// below rely on.
const QDate kDay(2025, 12, 15);
} // namespace

// Qt Test finds the private slots by name. A slot ending in _data fills the table for the slot it
// is named after, which then runs once per row.
class TestFeedShelves : public QObject {
    Q_OBJECT

private slots:
    void windows_data();
    void windows();
    void noManifestNoShelvesNoPicture();
    void shelvesNeedTwoKnownPictures();
    void datedFirstThenFourBeforeThinOnesFall();
    void titleByExactLanguage_data();
    void titleByExactLanguage();
    void dailyMapHit();
    void poolFallback_data();
    void poolFallback();
};

void TestFeedShelves::windows_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("day");
    QTest::addColumn<bool>("open");
    // Values must be streamed in the order the columns were added, since Qt Test matches them by
    // position.
    const auto row = [](const char *name, const char *s, const char *e, const char *d, bool o) {
        QTest::newRow(name) << QString::fromLatin1(s) << QString::fromLatin1(e) << QString::fromLatin1(d) << o;
    };
    // With full dates both ends belong to the window: the 1st and the 31st are open, the days just
    // outside are not.
    row("dates, first day", "2025-12-01", "2025-12-31", "2025-12-01", true);
    row("dates, inside", "2025-12-01", "2025-12-31", "2025-12-15", true);
    row("dates, last day", "2025-12-01", "2025-12-31", "2025-12-31", true);
    row("dates, day before", "2025-12-01", "2025-12-31", "2025-11-30", false);
    row("dates, day after", "2025-12-01", "2025-12-31", "2026-01-01", false);
    // Bounds without a year apply to every year. Here the start sorts after the end, so the window
    // wraps: 12-20 is open because it is past 12-15, 01-03 because it is before 01-06, and 01-07
    // meets neither condition.
    row("over the new year, december", "12-15", "01-06", "2031-12-20", true);
    row("over the new year, january", "12-15", "01-06", "2026-01-03", true);
    row("over the new year, after", "12-15", "01-06", "2026-01-07", false);
    row("over the new year, before", "12-15", "01-06", "2026-12-14", false);
    row("spring, inside", "03-01", "05-31", "2026-04-10", true);
    row("spring, after", "03-01", "05-31", "2026-06-01", false);
    // As text, 2025-12-15 sorts after 12-31 because 2 comes after 1, so the day is already past
    // the end.
    row("mixed lengths compare as texts", "2025-12-01", "12-31", "2025-12-15", false);
    // By the calendar 15 January lies between these bounds, but they lack the leading zeros and
    // the window stays closed.
    row("other lengths", "1-1", "2-1", "2026-01-15", false);
}

void TestFeedShelves::windows() {
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, day);
    QFETCH(bool, open);
    QCOMPARE(FeedStore::isWindowOpen({start, end}, day), open);
}

void TestFeedShelves::noManifestNoShelvesNoPicture() {
    TestFolders folders;
    // A cached file that does not parse leaves the store empty; the queries still answer, with no
    // shelves and no picture.
    auto store = storeWith(folders, "not a manifest");
    QVERIFY(store->activeShelves(kDay, QStringLiteral("en")).isEmpty());
    QVERIFY(!store->pictureOfDay(kDay));
}

void TestFeedShelves::shelvesNeedTwoKnownPictures() {
    TestFolders folders;
    // Known pictures are p0, p1 and p2. Theme "one" lists a single picture, "unknown" is left with
    // one once nope is dropped, and "empty" has none, so these three fall away.
    auto store = storeWith(folders, "{\"version\":1,\"pictures\":[" + items(3) + "],\"themes\":["
                                        + theme("two", "\"p0\",\"p1\"") + "," + theme("one", "\"p2\"") + ","
                                        + theme("unknown", "\"p0\",\"nope\"") + "," + theme("twice", "\"p2\",\"p2\"")
                                        + "," + theme("empty", "") + "]}");
    const auto shelves = store->activeShelves(kDay, QStringLiteral("en"));
    QCOMPARE(shelfIds(shelves), QStringList({QStringLiteral("two"), QStringLiteral("twice")}));
    // A picture named twice counts twice: the repeated p2 is enough to reach the minimum of two,
    // and both entries stay on the shelf.
    QCOMPARE(shelves[1].pictures.size(), 2);
    // Ids from the manifest come out with the prefix r-, so p1 is found as r-p1.
    QCOMPARE(shelves[0].pictures[1].id, QStringLiteral("r-p1"));
}

void TestFeedShelves::datedFirstThenFourBeforeThinOnesFall() {
    TestFolders folders;
    const QByteArray pair = "\"p0\",\"p1\"";
    const QByteArray december = R"({"start":"12-01","end":"12-31"})";
    const QByteArray closed = R"({"start":"06-01","end":"06-30"})";
    // The dated themes stand after the four undated ones in the manifest, so only a reordering can
    // bring them to the front. d2 has a closed window before its open one, which shows that a
    // single open window is enough.
    auto store = storeWith(folders, "{\"version\":1,\"pictures\":[" + items(2) + "],\"themes\":[" + theme("e1", pair)
                                        + "," + theme("e2", pair) + "," + theme("e3", pair) + "," + theme("e4", pair)
                                        + "," + theme("d1", pair, december) + ","
                                        + theme("d2", pair, closed + "," + december) + ","
                                        + theme("shut", pair, closed) + "]}");
    // Six themes are open and four places exist: d1 and d2 take the first two, e1 and e2 the rest,
    // each group in manifest order. e3 and e4 are cut, and shut is closed in December.
    QCOMPARE(shelfIds(store->activeShelves(kDay, QStringLiteral("en"))),
             QStringList({QStringLiteral("d1"), QStringLiteral("d2"), QStringLiteral("e1"), QStringLiteral("e2")}));

    // A thin theme among the first four leaves its place empty.
    auto thin = storeWith(folders, "{\"version\":1,\"pictures\":[" + items(2) + "],\"themes\":[" + theme("a", pair)
                                       + "," + theme("thin", "\"p0\"") + "," + theme("c", pair) + ","
                                       + theme("d", pair) + "," + theme("e", pair) + "]}");
    // The first four are a, thin, c and d. Dropping thin, with its one picture, leaves three
    // shelves, and e does not move up.
    QCOMPARE(shelfIds(thin->activeShelves(kDay, QStringLiteral("en"))),
             QStringList({QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("d")}));
}

void TestFeedShelves::titleByExactLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("blurb");
    QTest::newRow("translated") << QStringLiteral("fr") << QStringLiteral("Hiver") << QStringLiteral("Froid");
    QTest::newRow("regional code is not the language") << QStringLiteral("fr-CA") << QStringLiteral("Winter")
                                                       << QStringLiteral("Cold");
    QTest::newRow("untranslated") << QStringLiteral("en") << QStringLiteral("Winter") << QStringLiteral("Cold");
}

void TestFeedShelves::titleByExactLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, blurb);
    TestFolders folders;
    // Only fr has translations, so any other code falls back to the plain title and blurb.
    auto store = storeWith(folders, "{\"version\":1,\"pictures\":[" + items(2)
                                        + R"(],"themes":[{"id":"w","title":"Winter","blurb":"Cold",
                                             "titles":{"fr":"Hiver"},"blurbs":{"fr":"Froid"},"pictures":["p0","p1"]}]})");
    const auto shelves = store->activeShelves(kDay, language);
    // QCOMPARE leaves the test on a mismatch, so the indexing below is reached only with one shelf
    // present.
    QCOMPARE(shelves.size(), 1);
    QCOMPARE(shelves[0].title, title);
    QCOMPARE(shelves[0].blurb, blurb);
}

void TestFeedShelves::dailyMapHit() {
    TestFolders folders;
    const QByteArray map = "\"daily\":{\"" + dayKey(kDay).toLatin1() + "\":\"p3\",\"2025-12-16\":\"gone\"}";
    // Five pictures p0 to p4 with p0 as the only marked one, so a pick from the pool is p0 on any
    // day and can't be mistaken for the map's p3.
    auto store = storeWith(folders, "{\"version\":1,\"pictures\":[" + items(5, "p0") + "]," + map + "}");
    // Named in the map, though not marked daily.
    QCOMPARE(store->pictureOfDay(kDay)->id, QStringLiteral("r-p3"));
    // The map names an item that is not there: the pool (only p0 is marked) decides.
    QCOMPARE(store->pictureOfDay(kDay.addDays(1))->id, QStringLiteral("r-p0"));
}

void TestFeedShelves::poolFallback_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("marked");
    QTest::addColumn<QStringList>("picks"); // for three consecutive days from ordinal 1000
    // The ordinal modulo the pool size picks the entry: 1000 % 3 is 1, then 2, then 0, giving p1,
    // p2, p0.
    QTest::newRow("none marked: all pictures in id order")
        << 3 << QByteArray() << QStringList({QStringLiteral("r-p1"), QStringLiteral("r-p2"), QStringLiteral("r-p0")});
    // The pool is p3, p7, and 1000 % 2 is 0, so p3 comes first. The order p7,p3 in the list has no
    // effect, since items only tests membership while counting up.
    QTest::newRow("two of ten marked alternate")
        << 10 << QByteArray("p7,p3") << QStringList({QStringLiteral("r-p3"), QStringLiteral("r-p7"), QStringLiteral("r-p3")});
}

void TestFeedShelves::poolFallback() {
    QFETCH(int, count);
    QFETCH(QByteArray, marked);
    QFETCH(QStringList, picks);
    TestFolders folders;
    auto store = storeWith(folders, "{\"version\":1,\"pictures\":[" + items(count, marked) + "]}");
    // Day ordinal 1000 of the era.
    const QDate first = QDate(1, 1, 1).addDays(999);
    // Ordinals begin at 1 on the first day of year 1, hence 999 days added and not 1000. The
    // expected picks depend on this number's remainder, so it is checked first.
    QCOMPARE(dayOrdinal(first), 1000);
    QStringList got;
    for (int i = 0; i < 3; ++i) got << store->pictureOfDay(first.addDays(i))->id;
    QCOMPARE(got, picks);
}

// Runs on a core application, which gives an event loop without needing a display. The moc output
// is included because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestFeedShelves)
#include "tst_feed_shelves.moc"
