/*
 * Checks how a feed's JSON becomes pictures and categories. FeedManifest::decode() gives either a
 * manifest or a failure; feedPictures() then turns the manifest and the feed's base address into a
 * list, and feedCategories() gives its collections. The two stages fail differently: a wrong shape
 * or type anywhere in a known key fails the whole document, while a bad id or address drops just
 * that picture. No network or file is touched.
 */
#include "pictures/feed_manifest.h"

#include <QTest>

using namespace morrowick;

namespace {
// The trailing slash matters: without it, relative addresses would resolve against feed/ and lose
// the v1 folder.
const QUrl kBase(QStringLiteral("https://cdn.example.org/games/morrowick/feed/v1/"));

// For manifests that must decode. It returns a value, so it cannot use QVERIFY, which returns
// nothing; qFatal ends the whole run instead.
FeedManifest decodeOk(const QByteArray &json) {
    auto result = FeedManifest::decode(json);
    if (!std::holds_alternative<FeedManifest>(result)) qFatal("manifest did not decode: %s", json.constData());
    return std::get<FeedManifest>(result);
}

QStringList ids(const QList<PuzzlePicture> &pictures) {
    QStringList out;
    for (const PuzzlePicture &p : pictures) out << p.id;
    return out;
}

// The extra text goes in front of "pictures", so it must bring its own trailing comma.
QByteArray withItems(const QByteArray &items, const QByteArray &extra = {}) {
    return "{\"version\":1," + extra + "\"pictures\":[" + items + "]}";
}
} // namespace

class TestFeedManifest : public QObject {
    Q_OBJECT

private slots:
    void decoding_data();
    void decoding();
    void idRule_data();
    void idRule();
    void firstOccurrenceWins();
    void addresses_data();
    void addresses();
    void categoriesAndFacets();
    void newestFirst();
};

void TestFeedManifest::decoding_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("newerVersion"); // 0: not a newer-format failure
    QTest::newRow("minimal") << QByteArray(R"({"version":1,"pictures":[]})") << true << 0;
    QTest::newRow("version 0 is fine") << QByteArray(R"({"version":0,"pictures":[]})") << true << 0;
    // The version decides before anything else can look wrong: this document has the same shape as
    // the accepted ones, yet fails and reports the 2.
    QTest::newRow("version 2") << QByteArray(R"({"version":2,"pictures":[]})") << false << 2;
    QTest::newRow("no pictures") << QByteArray(R"({"version":1})") << false << 0;
    QTest::newRow("no version") << QByteArray(R"({"pictures":[]})") << false << 0;
    QTest::newRow("not JSON") << QByteArray("<html>oops</html>") << false << 0;
    QTest::newRow("array") << QByteArray("[]") << false << 0;
    // Null is refused as an entry of the list, although it is accepted as the value of an optional
    // key below.
    QTest::newRow("null inside pictures") << QByteArray(R"({"version":1,"pictures":[null]})") << false << 0;
    QTest::newRow("width as text") << withItems(R"({"id":"a","title":"A","width":"300"})") << false << 0;
    QTest::newRow("daily as number") << withItems(R"({"id":"a","title":"A","daily":1})") << false << 0;
    // A null optional key counts as absent. A value of the wrong type, as in the two rows above,
    // is not forgiven in the same way.
    QTest::newRow("optional nulls") << withItems(R"({"id":"a","title":"A","width":null,"full":null})",
                                                 R"("collections":null,"themes":null,"daily":null,)")
                                    << true << 0;
    QTest::newRow("theme without pictures")
        << QByteArray(R"({"version":1,"pictures":[],"themes":[{"id":"t","title":"T"}]})") << false << 0;
    QTest::newRow("daily map with a number") << withItems("", R"("daily":{"2025-03-01":7},)") << false << 0;
    QTest::newRow("unknown keys ignored") << withItems(R"({"id":"a","title":"A","sparkle":[1,2]})", R"("extra":{},)")
                                          << true << 0;
}

void TestFeedManifest::decoding() {
    QFETCH(QByteArray, json);
    QFETCH(bool, ok);
    QFETCH(int, newerVersion);
    const auto result = FeedManifest::decode(json);
    QCOMPARE(std::holds_alternative<FeedManifest>(result), ok);
    if (!ok) {
        const auto &failure = std::get<FeedManifest::DecodeFailure>(result);
        // Only a newer format carries an error of its own, with the version found. Every other
        // failure here must leave the error empty.
        if (newerVersion > 0)
            QCOMPARE(failure.error, FeedError::newerFormat(newerVersion));
        else
            QVERIFY(!failure.error);
    }
}

// An id is 1 to 80 characters, each an ASCII letter, a digit, a dash or an underscore. It becomes
// part of the default addresses, such as p/x.jpg, so dots and slashes must not get in.
void TestFeedManifest::idRule_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("letters digits dash underscore") << QStringLiteral("a-b_C9") << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("80 characters") << QString(80, u'x') << true;
    QTest::newRow("81 characters") << QString(81, u'x') << false;
    QTest::newRow("dot") << QStringLiteral("a.b") << false;
    QTest::newRow("space") << QStringLiteral("a b") << false;
    QTest::newRow("accented") << QStringLiteral("é") << false;
    QTest::newRow("slash") << QStringLiteral("../x") << false;
}

void TestFeedManifest::idRule() {
    QFETCH(QString, id);
    QFETCH(bool, accepted);
    // A bad id is no decoding failure: decodeOk() still succeeds, and the picture is missing only
    // from the list.
    const QByteArray json = withItems("{\"id\":\"" + id.toUtf8() + "\",\"title\":\"T\"}");
    const auto pictures = FeedManifest::feedPictures(decodeOk(json), kBase);
    QCOMPARE(pictures.size(), accepted ? 1 : 0);
    if (accepted) {
        // The picture's own id gets the prefix "r-", while the remote part keeps the id as the
        // feed wrote it.
        QCOMPARE(pictures[0].id, QStringLiteral("r-") + id);
        QCOMPARE(pictures[0].remote->id, id);
    }
}

void TestFeedManifest::firstOccurrenceWins() {
    // The second "a" would sort first by date, but the first one claims the id.
    auto pictures = FeedManifest::feedPictures(
        decodeOk(withItems(R"({"id":"a","title":"First","added":"2024-01-01"},
                              {"id":"a","title":"Second","added":"2025-01-01"})")),
        kBase);
    QCOMPARE(pictures.size(), 1);
    QCOMPARE(pictures[0].title, QStringLiteral("First"));
    // A first occurrence dropped for its address still claims the id.
    pictures = FeedManifest::feedPictures(
        decodeOk(withItems(R"({"id":"a","title":"First","full":"http://[::1"},{"id":"a","title":"Second"})")), kBase);
    QVERIFY(pictures.isEmpty());
}

// The fields are pasted after the title, so each begins with a comma. An empty expected address
// means the picture must be dropped altogether.
void TestFeedManifest::addresses_data() {
    QTest::addColumn<QString>("base");
    QTest::addColumn<QByteArray>("fields");
    QTest::addColumn<QString>("full");
    QTest::addColumn<QString>("thumb");
    const QString base = kBase.toString();
    QTest::newRow("defaults next to the feed") << base << QByteArray() << base + QStringLiteral("p/x.jpg")
                                               << base + QStringLiteral("t/x.jpg");
    QTest::newRow("absolute https kept") << base
                                         << QByteArray(R"(,"full":"https://img.example.net/a/b.jpg?s=1")")
                                         << QStringLiteral("https://img.example.net/a/b.jpg?s=1")
                                         << base + QStringLiteral("t/x.jpg");
    // The base ends in feed/v1/, so "../" leaves v1 and the result lies in feed/thumbs/.
    QTest::newRow("relative up a folder") << base << QByteArray(R"(,"thumb":"../thumbs/x.png")")
                                          << base + QStringLiteral("p/x.jpg")
                                          << QStringLiteral("https://cdn.example.org/games/morrowick/feed/thumbs/x.png");
    // An address without a scheme takes the one of the feed, here https, and so passes although
    // the host differs.
    QTest::newRow("protocol-relative") << base << QByteArray(R"(,"full":"//other.example.com/x.jpg")")
                                       << QStringLiteral("https://other.example.com/x.jpg")
                                       << base + QStringLiteral("t/x.jpg");
    // The host is the feed's own, but the feed came over https, so plain http is still refused.
    QTest::newRow("plain http refused") << base << QByteArray(R"(,"full":"http://cdn.example.org/x.jpg")") << QString()
                                        << QString();
    QTest::newRow("file refused") << base << QByteArray(R"(,"full":"file:///etc/passwd")") << QString() << QString();
    // One refused address is enough: the full picture's default would be fine, yet the picture
    // goes.
    QTest::newRow("data refused") << base << QByteArray(R"(,"thumb":"data:image/png;base64,AAAA")") << QString()
                                  << QString();
    QTest::newRow("ftp refused") << base << QByteArray(R"(,"full":"ftp://cdn.example.org/x.jpg")") << QString()
                                 << QString();
    QTest::newRow("unreadable") << base << QByteArray(R"(,"full":"http://[::1")") << QString() << QString();
    // A feed served over loopback http may name its own host, and only that.
    const QString local = QStringLiteral("http://127.0.0.1:8123/feed/v1/");
    QTest::newRow("own http host") << local << QByteArray() << local + QStringLiteral("p/x.jpg")
                                   << local + QStringLiteral("t/x.jpg");
    // The port counts as part of the host: 9 is not 8123, so the same machine is refused.
    QTest::newRow("other http port") << local << QByteArray(R"(,"full":"http://127.0.0.1:9/x.jpg")") << QString()
                                     << QString();
}

void TestFeedManifest::addresses() {
    QFETCH(QString, base);
    QFETCH(QByteArray, fields);
    QFETCH(QString, full);
    QFETCH(QString, thumb);
    const auto pictures =
        FeedManifest::feedPictures(decodeOk(withItems(R"({"id":"x","title":"X")" + fields + "}")), QUrl(base));
    // Rows expecting no picture stop here, since there is no first element to look at.
    if (full.isEmpty()) {
        QVERIFY(pictures.isEmpty());
        return;
    }
    QCOMPARE(pictures.size(), 1);
    QCOMPARE(pictures[0].remote->fullURL.toString(), full);
    QCOMPARE(pictures[0].remote->thumbURL.toString(), thumb);
}

void TestFeedManifest::categoriesAndFacets() {
    const FeedManifest manifest = decodeOk(withItems(
        R"({"id":"a","title":"A","collection":"winter","width":3000,"height":2000,"tags":["snow"],"difficulty":3,
            "credit":"Jo","bytes":123},
           {"id":"b","title":"B","collection":"summer","orientation":"portrait","width":3000,"height":2000},
           {"id":"c","title":"C","bytes":9007199254740993})",
        R"("collections":[{"id":"winter","title":"Winter"},{"id":"unused","title":"Unused"}],)"));
    const auto pictures = FeedManifest::feedPictures(manifest, kBase);
    QCOMPARE(ids(pictures), QStringList({QStringLiteral("r-a"), QStringLiteral("r-b"), QStringLiteral("r-c")}));
    // Category ids get the prefix "feed-". The second picture names "summer", which the manifest
    // does not define, so it falls under "More".
    QCOMPARE(pictures[0].category, (PuzzleCategory{QStringLiteral("feed-winter"), QStringLiteral("Winter")}));
    QCOMPARE(pictures[1].category, (PuzzleCategory{QStringLiteral("more"), QStringLiteral("More")}));
    // 3000 x 2000 gives landscape. The second picture has the same sides but states portrait, and
    // the stated value wins; the third has neither, so its orientation stays empty.
    QCOMPARE(pictures[0].facets.orientation, QStringLiteral("landscape"));
    QCOMPARE(pictures[1].facets.orientation, QStringLiteral("portrait"));
    QCOMPARE(pictures[2].facets.orientation, QString());
    QCOMPARE(pictures[0].facets.tags, QStringList{QStringLiteral("snow")});
    QCOMPARE(pictures[0].facets.difficulty, 3);
    QCOMPARE(pictures[0].remote->credit, QStringLiteral("Jo"));
    QCOMPARE(pictures[0].remote->bytes, 123);
    // Sizes past the integers a double holds are read exactly, not rounded nor refused.
    QCOMPARE(pictures[2].remote->bytes, qint64(9007199254740993));
    QVERIFY(!pictures[0].fileURL);
    // Collections come in manifest order, including one that no picture uses. The fallback "More"
    // is not among them.
    QCOMPARE(FeedManifest::feedCategories(manifest),
             (QList<PuzzleCategory>{{QStringLiteral("feed-winter"), QStringLiteral("Winter")},
                                    {QStringLiteral("feed-unused"), QStringLiteral("Unused")}}));
    QVERIFY(FeedManifest::feedCategories(decodeOk(withItems(""))).isEmpty());
}

// Later dates come first and undated pictures last. "one" and "four" share a date and keep their
// feed order, so the sort has to be stable.
void TestFeedManifest::newestFirst() {
    const auto pictures = FeedManifest::feedPictures(
        decodeOk(withItems(R"({"id":"one","title":"1","added":"2025-01-02"},{"id":"two","title":"2"},
                              {"id":"three","title":"3","added":"2025-03-01"},
                              {"id":"four","title":"4","added":"2025-01-02"})")),
        kBase);
    QCOMPARE(ids(pictures), QStringList({QStringLiteral("r-three"), QStringLiteral("r-one"), QStringLiteral("r-four"),
                                         QStringLiteral("r-two")}));
    QCOMPARE(pictures[3].added, QString());
}

// Only JSON and addresses are handled, so a main without a GUI is enough. The moc include below is
// needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestFeedManifest)
#include "tst_feed_manifest.moc"
