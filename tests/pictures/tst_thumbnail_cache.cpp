/*
 * Checks a cache of picture thumbnails against a scripted local HTTP server and files in a test
 * folder. Every test starts with a cache built by init() on the fixture's feed folder; the two
 * about memory replace it with one that has small bounds. Requests go through ask(), which hands
 * back a list that the callback fills, so a test can look at once for an answer given inside the
 * call, or wait for a later one. The server's request counts tell a load from an answer out of
 * memory, and cached() shows what is held.
 */
#include "pictures/thumbnail_cache.h"
#include "platform/resources.h"
#include "download_fixture.h"

#include <QTest>

#include <memory>

using namespace morrowick;
using namespace Qt::Literals::StringLiterals;
using test::HttpResponse;

namespace {

QByteArray jpegBytes(int width, int height) { return test::encodedImage(width, height, "JPG"); }

// The answers one request got.
struct Answers {
    // One entry for each call of the callback: an empty list means no answer yet, an empty
    // optional means the load failed.
    QList<std::optional<QImage>> images;
};

} // namespace

class TestThumbnailCache : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void requestsAtOnceShareOneLoad();
    void aFailureIsNotRemembered();
    void feedThumbnailNeverFallsBackToTheFullPicture();
    void localSources_data();
    void localSources();
    void loadGoesOnWhenTheViewIsGone();
    void memoryIsBounded();
    void whileNoGalleryIsShownLittleIsKept();

private:
    // Item "a" becomes a picture with the id "r-a", which is the key cached() is asked for. It has
    // no local file, only the remote part.
    [[nodiscard]] PuzzlePicture feedPicture(const QString &itemId) const {
        return {u"r-"_s + itemId, itemId, {u"more"_s, u"More"_s}, std::nullopt, m_files.remote(itemId), {}, {}};
    }
    // The callback shares ownership of the list, so an answer that arrives after a failed check
    // has ended the test still has somewhere to go.
    std::shared_ptr<Answers> ask(const PuzzlePicture &picture, QObject *context = nullptr) {
        auto answers = std::make_shared<Answers>();
        m_thumbnails->thumbnail(picture, context, [answers](std::optional<QImage> image) {
            answers->images.append(std::move(image));
        });
        return answers;
    }

    test::DownloadFixture m_files;
    // Declared after m_files and so destroyed before it: the cache never outlives the server and
    // folder it works with.
    std::unique_ptr<ThumbnailCache> m_thumbnails;
};

// The old cache goes before the fixture is reset under it, and the new one is made only once the
// folder is fresh.
void TestThumbnailCache::init() {
    m_thumbnails.reset();
    m_files.reset();
    m_thumbnails = std::make_unique<ThumbnailCache>(PictureCache(m_files.path(u"feed"_s)));
}

void TestThumbnailCache::cleanup() {
    m_thumbnails.reset();
    // The override belongs to the whole process. Clearing it here, not in localSources(), also
    // covers a row that fails halfway.
    Resources::overrideDataDir({});
}

void TestThumbnailCache::requestsAtOnceShareOneLoad() {
    HttpResponse slow = HttpResponse::ok(jpegBytes(300, 200));
    // Holds the response back long enough for the second request to come while the first load is
    // still running.
    slow.delayMs = 100;
    m_files.server->route(u"/t/a.jpg"_s, slow);
    const PuzzlePicture picture = feedPicture(u"a"_s);

    const auto first = ask(picture);
    const auto second = ask(picture);
    // The two may be answered in either order, so the wait is for their sum.
    QTRY_COMPARE(first->images.size() + second->images.size(), 2);
    QVERIFY(first->images[0]);
    QCOMPARE(first->images[0]->size(), QSize(300, 200));
    QCOMPARE(*second->images[0], *first->images[0]);
    QCOMPARE(m_files.server->requestCount(u"/t/a.jpg"_s), 1);

    // Now from memory: answered inside the call, with no load.
    const auto third = ask(picture);
    // A plain compare, not a waiting one: no events run after ask() returns, so the answer must
    // already be there.
    QCOMPARE(third->images.size(), 1);
    QCOMPARE(*third->images[0], *first->images[0]);
    QCOMPARE(m_thumbnails->cached(picture.id), first->images[0]);
    QCOMPARE(m_files.server->requestCount(u"/t/a.jpg"_s), 1);
}

void TestThumbnailCache::aFailureIsNotRemembered() {
    // The first request gets a 503 and the second a picture. The count of 2 at the end shows that
    // the retry went back to the server, and that the failed request had not retried by itself.
    m_files.server->routeSequence(u"/t/a.jpg"_s, {HttpResponse::withStatus(503), HttpResponse::ok(jpegBytes(40, 30))});
    const PuzzlePicture picture = feedPicture(u"a"_s);

    const auto failed = ask(picture);
    QTRY_COMPARE(failed->images.size(), 1);
    QVERIFY(!failed->images[0]);
    QVERIFY(!m_thumbnails->cached(picture.id));

    const auto retried = ask(picture);
    QTRY_COMPARE(retried->images.size(), 1);
    QVERIFY(retried->images[0]);
    QCOMPARE(m_files.server->requestCount(u"/t/a.jpg"_s), 2);
}

void TestThumbnailCache::feedThumbnailNeverFallsBackToTheFullPicture() {
    const QString full = m_files.path(u"feed/full/a.jpg"_s);
    // Dated five days back, so the last check passes only if asking for the thumbnail renewed the
    // file's time, even though the full picture is not given as the answer.
    test::writeFile(full, jpegBytes(80, 60), QDateTime::currentDateTimeUtc().addDays(-5));

    const auto answers = ask(feedPicture(u"a"_s)); // the thumbnail address has no route: 404
    QTRY_COMPARE(answers->images.size(), 1);
    QVERIFY(!answers->images[0]);
    QCOMPARE(m_files.server->requestCount(u"/t/a.jpg"_s), 1);
    QCOMPARE(m_files.server->requestCount(u"/p/a.jpg"_s), 0);
    QVERIFY(test::modifiedRecently(full));
}

void TestThumbnailCache::localSources_data() {
    QTest::addColumn<bool>("ownPhoto");
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("thumbnail");
    // The longer side comes down to 560 and the other follows: 560 / 4000 = 0.14, and 3000 x 0.14
    // = 420. For the portrait, 560 / 1600 = 0.35, and 900 x 0.35 = 315.
    QTest::newRow("built-in, large") << false << QSize(4000, 3000) << QSize(560, 420);
    QTest::newRow("own photo, large") << true << QSize(4000, 3000) << QSize(560, 420);
    QTest::newRow("own photo, portrait") << true << QSize(900, 1600) << QSize(315, 560);
    QTest::newRow("own photo, small: never enlarged") << true << QSize(200, 100) << QSize(200, 100);
    // A default QSize is invalid. As the source it means that no file is written, as the thumbnail
    // that the answer must be empty.
    QTest::newRow("own photo, file gone") << true << QSize() << QSize();
    QTest::newRow("built-in, resource missing") << false << QSize() << QSize();
}

void TestThumbnailCache::localSources() {
    QFETCH(bool, ownPhoto);
    QFETCH(QSize, source);
    QFETCH(QSize, thumbnail);
    // A built-in picture carries no path or address. It is found by its id, as
    // Pictures/realm_01.jpg under the overridden data folder.
    PuzzlePicture picture{u"realm_01"_s, u"Realm I"_s, {u"realm"_s, u"Realms"_s}, std::nullopt, std::nullopt, {}, {}};
    const QString file = ownPhoto ? m_files.path(u"Photos/photo-1234abcd.png"_s) : m_files.path(u"data/Pictures/realm_01.jpg"_s);
    if (ownPhoto) picture = {u"photo-1234abcd"_s, u"Mine"_s, {u"mine"_s, u"My Photos"_s}, file, std::nullopt, {}, {}};
    Resources::overrideDataDir(m_files.path(u"data"_s));
    QDir().mkpath(m_files.path(u"data/Pictures"_s));
    // The own photo gets JPEG data under a .png name, so its rows pass only if the suffix does not
    // decide how the file is read.
    if (source.isValid()) test::writeFile(file, jpegBytes(source.width(), source.height()));

    const auto answers = ask(picture);
    QTRY_COMPARE(answers->images.size(), 1);
    QCOMPARE(answers->images[0].has_value(), thumbnail.isValid());
    if (thumbnail.isValid()) QCOMPARE(answers->images[0]->size(), thumbnail);
}

void TestThumbnailCache::loadGoesOnWhenTheViewIsGone() {
    HttpResponse slow = HttpResponse::ok(jpegBytes(30, 20));
    // Keeps the load running until after the view has been destroyed below.
    slow.delayMs = 150;
    m_files.server->route(u"/t/a.jpg"_s, slow);
    const PuzzlePicture picture = feedPicture(u"a"_s);
    auto view = std::make_unique<QObject>();
    const auto answers = ask(picture, view.get());
    view.reset();
    // The wait is on the cache because the answer will not come: the callback went with its view,
    // yet the loaded thumbnail is kept for the next request.
    QTRY_VERIFY(m_thumbnails->cached(picture.id));
    QVERIFY(answers->images.isEmpty());
}

void TestThumbnailCache::memoryIsBounded() {
    // Room for two 100 x 100 thumbnails (40,000 bytes each), not three.
    m_thumbnails = std::make_unique<ThumbnailCache>(PictureCache(m_files.path(u"feed"_s)), 100000);
    // Each answer is awaited before the next request, which fixes the order of use as a, b, c and
    // so decides which one must go.
    for (const QString &id : {u"a"_s, u"b"_s, u"c"_s}) {
        m_files.server->route(u"/t/"_s + id + u".jpg"_s, HttpResponse::ok(jpegBytes(100, 100)));
        const auto answers = ask(feedPicture(id));
        QTRY_COMPARE(answers->images.size(), 1);
        QVERIFY(answers->images[0]);
    }
    // The third thumbnail would make 120,000 bytes against a bound of 100,000. Dropping the oldest
    // leaves 80,000.
    QVERIFY(!m_thumbnails->cached(u"r-a"_s));
    QVERIFY(m_thumbnails->cached(u"r-b"_s));
    QVERIFY(m_thumbnails->cached(u"r-c"_s));
}

// A puzzle played in every window: the thumbnails used longest ago go down to the playing bound; a
// gallery shown again has the full bound, and two galleries keep it until the last one goes.
void TestThumbnailCache::whileNoGalleryIsShownLittleIsKept() {
    // Room for all three 100 x 100 thumbnails (40,000 bytes each) while shown; two while playing.
    const qsizetype full = 200000;
    const qsizetype playing = 100000;
    m_thumbnails = std::make_unique<ThumbnailCache>(PictureCache(m_files.path(u"feed"_s)), full, playing);
    QCOMPARE(m_thumbnails->memoryLimit(), full); // never shown: as it was made
    // Each handle stands for one gallery on show. The full bound holds for as long as at least one
    // of them is kept.
    auto first = m_thumbnails->galleryShown();
    auto second = m_thumbnails->galleryShown();
    for (const QString &id : {u"a"_s, u"b"_s, u"c"_s}) {
        m_files.server->route(u"/t/"_s + id + u".jpg"_s, HttpResponse::ok(jpegBytes(100, 100)));
        const auto answers = ask(feedPicture(id));
        QTRY_COMPARE(answers->images.size(), 1);
    }
    first.reset();
    QCOMPARE(m_thumbnails->memoryLimit(), full);
    // Letting go of the last handle trims at once, with no wait before the checks: 120,000 bytes
    // go down to 80,000 by dropping r-a.
    second.reset();
    QCOMPARE(m_thumbnails->memoryLimit(), playing);
    QVERIFY(!m_thumbnails->cached(u"r-a"_s));
    QVERIFY(m_thumbnails->cached(u"r-b"_s));
    QVERIFY(m_thumbnails->cached(u"r-c"_s));
    // Kept in a variable, since a discarded handle would lower the bound again before the check.
    // It is released when the function returns, while the cache still lives; cleanup() runs after
    // that.
    auto again = m_thumbnails->galleryShown();
    QCOMPARE(m_thumbnails->memoryLimit(), full);
}

// QImage works without a GUI application; the event loop of a core application is enough for the
// waits.
QTEST_GUILESS_MAIN(TestThumbnailCache)
#include "tst_thumbnail_cache.moc"
