/*
 * Tests PictureCache against a loopback server and real files: cache hits, progress, refused
 * answers, redirects, timeouts, pruning and shared downloads. A test usually routes an answer,
 * starts a fetch through fetchFull() or fetchThumb() and gets an Outcome back at once, which the
 * callbacks fill while QTRY macros run the event loop. It then compares the result with the files
 * on disk and the requests the server counted. The fixture m_files holds the folder and the
 * server, and init() resets it before each test function and data row, so no state carries over.
 */
#include "pictures/picture_cache.h"
#include "pictures/picture_files.h"
#include "download_fixture.h"

#include <QBuffer>
#include <QImage>
#include <QTest>

#include <memory>

using namespace morrowick;
using namespace Qt::Literals::StringLiterals;
using test::HttpResponse;

// Allows server answers to be stored as values in the data tables and fetched by QFETCH.
Q_DECLARE_METATYPE(morrowick::test::HttpResponse)
Q_DECLARE_METATYPE(morrowick::DownloadError)

namespace {

// The cached names end in .jpg although these bytes are PNG. The tests that accept them therefore
// also show that a picture is judged by its contents, not its name.
QByteArray pngBytes(int width = 8, int height = 6) { return test::encodedImage(width, height, "PNG"); }

// A real image padded to size bytes: decoders stop at the image's end, so the tail does no harm.
QByteArray imageOfSize(qsizetype size) {
    QByteArray bytes = pngBytes();
    // A size below the image's own length gives a negative count, which appends nothing, so the
    // result is never shorter than the image.
    bytes.append(QByteArray(size - bytes.size(), '\0'));
    return bytes;
}

// Includes hidden files so that a leftover partial download such as .5F1C.part shows up in the
// comparison. Sorted by name, so expected lists must be in that order too. A folder that does not
// exist gives an empty list.
QStringList filesIn(const QString &folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// What one call reported: its progress, whether the file was in place at each report, its result.
struct Outcome {
    // Entries with the same index in reports and inPlace belong to the same call. The result stays
    // empty until the completion callback runs.
    QList<double> reports;
    QList<bool> inPlace;
    std::optional<DownloadResult> result;
};

// Starts the download and returns before it is done. The callbacks hold the Outcome by shared
// pointer, so a late call after a failed test has returned still writes to live memory. The
// context ties the call to an object's life; aDownloadNobodyWaitsForStops() relies on that.
std::shared_ptr<Outcome> fetchFull(const PictureCache &cache, const RemotePicture &remote, QObject *context = nullptr) {
    auto outcome = std::make_shared<Outcome>();
    const QString destination = cache.root() + u"/full/"_s + remote.id + u".jpg"_s;
    cache.fullFile(
        remote, context, [outcome](DownloadResult result) { outcome->result = std::move(result); },
        [outcome, destination](double fraction) {
            // A failing QVERIFY returns from this lambda only. The test is marked as failed but
            // goes on waiting for its result.
            QVERIFY(!outcome->result); // every report comes before the result
            outcome->reports.append(fraction);
            outcome->inPlace.append(QFileInfo::exists(destination));
        });
    return outcome;
}

std::shared_ptr<Outcome> fetchThumb(const PictureCache &cache, const RemotePicture &remote) {
    auto outcome = std::make_shared<Outcome>();
    cache.thumbFile(remote, nullptr, [outcome](DownloadResult result) { outcome->result = std::move(result); });
    return outcome;
}

} // namespace

class TestPictureCache : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cacheHitNeitherDownloadsNorPrunes();
    void progress_data();
    void progress();
    void refusedAnswerKeepsTheOldFile_data();
    void refusedAnswerKeepsTheOldFile();
    void redirectIsFollowedOnTheWebOnly_data();
    void redirectIsFollowedOnTheWebOnly();
    void addressesOutsideTheWebAreRefused_data();
    void addressesOutsideTheWebAreRefused();
    void stalledServerTimesOut();
    void prune_data();
    void prune();
    void downloadPrunesSparingTheNewFile();
    void thumbnailIsDownloadedOnceAndKept();
    void aDownloadNobodyWaitsForStops();
    void twoDownloadsOfOnePictureShareOne();
    void aCutOffPictureIsNeverKept_data();
    void aCutOffPictureIsNeverKept();
    void aCachedPictureThatIsNoLongerWholeIsFetchedAgain_data();
    void aCachedPictureThatIsNoLongerWholeIsFetchedAgain();
    void aTrickleEndsAtTheDeadline();

private:
    [[nodiscard]] RemotePicture remote(const QString &id) const { return m_files.remote(id); }
    [[nodiscard]] QString fullPath(const QString &id) const { return m_files.path(u"full/"_s + id + u".jpg"_s); }

    // Routes use the addresses its remote() hands out: /p/<id>.jpg for the full picture and
    // /t/<id>.jpg for the thumbnail.
    test::DownloadFixture m_files;
};

// Qt Test calls this before every test function and every data row, so request counts start afresh
// and no file from an earlier row can become a hit.
void TestPictureCache::init() { m_files.reset(); }

void TestPictureCache::cacheHitNeitherDownloadsNorPrunes() {
    const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-3);
    const QByteArray cached = pngBytes(5, 4);
    test::writeFile(fullPath(u"a"_s), cached, old);
    // One day older than picture a, so pruning to 1 byte would remove this file first. Its
    // survival shows that a hit does not prune.
    test::writeFile(fullPath(u"older"_s), "another picture", old.addDays(-1));
    // Any pruning at this limit would delete the older file.
    const PictureCache cache(m_files.dir->path(), {.fullFolderBytes = 1});

    const auto outcome = fetchFull(cache, remote(u"a"_s));
    QTRY_VERIFY(outcome->result);
    QVERIFY(outcome->result->ok());
    QCOMPARE(outcome->result->file, fullPath(u"a"_s));
    // A hit reports no progress, not even the final 1.0, so callers cannot count on a report
    // before the result.
    QVERIFY(outcome->reports.isEmpty());
    QCOMPARE(m_files.server->requests().size(), 0);
    QVERIFY(QFileInfo::exists(fullPath(u"older"_s)));
    QCOMPARE(test::readFile(fullPath(u"a"_s)), cached);
    // A hit renews the file's modification date from three days ago to now. Pruning goes by that
    // date, so pictures in use outlast those nobody opens.
    QVERIFY(test::modifiedRecently(fullPath(u"a"_s)));
}

// Progress is reported per full 32768 bytes when the length is known. For 1,000,000 bytes that is
// 30 steps, the last at 983040 / 1000000 = 0.98304, and the final 1.0 makes 31. Without a length
// there is no fraction to compute and only the 1.0 is reported. The -1.0 in those rows is not
// compared.
void TestPictureCache::progress_data() {
    QTest::addColumn<HttpResponse>("response");
    QTest::addColumn<int>("reportCount");
    QTest::addColumn<double>("lastBeforeEnd");

    const QByteArray million = imageOfSize(1000000);
    HttpResponse noLength = HttpResponse::ok(imageOfSize(200000));
    noLength.omitContentLength = true;
    QTest::newRow("no length header") << noLength << 1 << -1.0;
    HttpResponse chunked = HttpResponse::ok(imageOfSize(200000));
    chunked.chunkedEncoding = true;
    chunked.chunkSize = 50000;
    QTest::newRow("chunked, no length") << chunked << 1 << -1.0;
    QTest::newRow("1,000,000 bytes at once") << HttpResponse::ok(million) << 31 << 0.98304;
    HttpResponse slow = HttpResponse::ok(million);
    // Deliberately no multiple of 32768: the first piece of 70001 bytes completes two steps and
    // leaves 4465 bytes towards the third. The reports must be the same as when the body arrives
    // at once.
    slow.chunkSize = 70001;
    slow.chunkDelayMs = 10;
    QTest::newRow("1,000,000 bytes in slow pieces") << slow << 31 << 0.98304;
}

void TestPictureCache::progress() {
    QFETCH(HttpResponse, response);
    QFETCH(int, reportCount);
    QFETCH(double, lastBeforeEnd);
    m_files.server->route(u"/p/a.jpg"_s, response);
    const PictureCache cache(m_files.dir->path());

    const auto outcome = fetchFull(cache, remote(u"a"_s));
    QTRY_VERIFY_WITH_TIMEOUT(outcome->result, 10000);
    QVERIFY(outcome->result->ok());
    QCOMPARE(test::readFile(fullPath(u"a"_s)), response.body);
    QCOMPARE(outcome->reports.size(), reportCount);
    QCOMPARE(outcome->reports.last(), 1.0);
    QVERIFY(outcome->inPlace.last()); // the final 1.0 comes once the file is there
    if (reportCount > 1) {
        QCOMPARE(outcome->reports[reportCount - 2], lastBeforeEnd);
        // Just before the end the destination must not exist yet, so a reader never finds a
        // half-written picture under the final name.
        QVERIFY(!outcome->inPlace[reportCount - 2]);
        // Covers every report but the last: 0.032768, 0.065536 and so on. A skipped or merged step
        // would shift the values that follow.
        for (int i = 0; i + 1 < reportCount; ++i)
            QCOMPARE(outcome->reports[i], double(32768 * (i + 1)) / 1000000.0);
    }
}

// Rows that are not about size use a cap of 1 << 20 = 1048576 bytes, far above their bodies, so
// the cap cannot be what refuses them.
void TestPictureCache::refusedAnswerKeepsTheOldFile_data() {
    QTest::addColumn<HttpResponse>("response");
    QTest::addColumn<qint64>("cap");
    QTest::addColumn<DownloadError>("error");

    const auto feed = [](FeedError error) { return DownloadError::fromFeed(error); };
    const DownloadError tooLarge{DownloadError::Case::tooLarge, {}, {}};
    QTest::newRow("404") << HttpResponse::withStatus(404) << qint64(1 << 20) << feed(FeedError::badStatus(404));
    QTest::newRow("500") << HttpResponse::withStatus(500) << qint64(1 << 20) << feed(FeedError::badStatus(500));
    QTest::newRow("HTML instead of an image")
        << HttpResponse::ok("<!DOCTYPE html><html><body>Moved</body></html>", {{"Content-Type", "text/html"}})
        << qint64(1 << 20) << feed(FeedError::notAnImage());
    HttpResponse claimsTooMuch = HttpResponse::ok(pngBytes());
    // One byte over the cap of 100000, while the body is a tiny valid image. The expected tooLarge
    // can only come from the header.
    claimsTooMuch.declaredLength = 100001;
    QTest::newRow("declared length over the cap") << claimsTooMuch << qint64(100000) << tooLarge;
    HttpResponse endless = HttpResponse::ok(imageOfSize(400000));
    // With no length to check beforehand, the bytes received must be counted. In pieces of 16384,
    // six make 98304 and the seventh makes 114688, which passes the cap of 100000.
    endless.omitContentLength = true;
    endless.chunkSize = 16384;
    QTest::newRow("body without length past the cap") << endless << qint64(100000) << tooLarge;
    HttpResponse endlessChunks = endless;
    // The copy inherits the omitted length; clearing it leaves chunked encoding as the one thing
    // this row tries.
    endlessChunks.omitContentLength = false;
    endlessChunks.chunkedEncoding = true;
    QTest::newRow("chunked body past the cap") << endlessChunks << qint64(100000) << tooLarge;
    // The 50000 bytes contain a complete image plus padding, so looking at the picture would not
    // reveal the loss. The missing 40000 bytes have to surface as a network error.
    HttpResponse cutShort = HttpResponse::ok(imageOfSize(50000));
    cutShort.declaredLength = 90000;
    QTest::newRow("body shorter than declared")
        << cutShort << qint64(1 << 20) << DownloadError{DownloadError::Case::network, {}, {}};
}

void TestPictureCache::refusedAnswerKeepsTheOldFile() {
    QFETCH(HttpResponse, response);
    QFETCH(qint64, cap);
    QFETCH(DownloadError, error);
    m_files.server->route(u"/p/a.jpg"_s, response);
    // A valid image of another size, so any overwriting shows up in the byte comparison at the
    // end.
    const QByteArray old = pngBytes(3, 3);
    test::writeFile(fullPath(u"a"_s), old);
    const PictureCache cache(m_files.dir->path(), {.fullBytes = cap});

    // The old file stands in the way of a cache hit only through its name: download straight to it.
    auto outcome = std::make_shared<Outcome>();
    cache.download(remote(u"a"_s).fullURL, fullPath(u"a"_s), cap, true, nullptr,
                   [outcome](DownloadResult result) { outcome->result = std::move(result); },
                   [outcome](double fraction) { outcome->reports.append(fraction); });
    QTRY_VERIFY_WITH_TIMEOUT(outcome->result, 10000);
    QVERIFY(!outcome->result->ok());
    QVERIFY(outcome->result->file.isEmpty());
    QCOMPARE(outcome->result->error->kind, error.kind);
    QCOMPARE(outcome->result->error->feedError, error.feedError);
    // A refused download may report partial progress, but 1.0 is reserved for a file that is in
    // place.
    QVERIFY(!outcome->reports.contains(1.0));
    QCOMPARE(test::readFile(fullPath(u"a"_s)), old);
    // Hidden files are listed too, so this also proves that no partial file stays behind after a
    // refusal.
    QCOMPARE(filesIn(m_files.path(u"full"_s)), QStringList{u"a.jpg"_s});
}

void TestPictureCache::redirectIsFollowedOnTheWebOnly_data() {
    QTest::addColumn<QByteArray>("location");
    QTest::addColumn<bool>("followed");
    QTest::newRow("to another path") << QByteArray("/p/moved.jpg") << true;
    // A redirect chosen by the server must not make the client read local files, whatever the
    // first address was.
    QTest::newRow("to a local file") << QByteArray("file:///etc/hostname") << false;
}

void TestPictureCache::redirectIsFollowedOnTheWebOnly() {
    QFETCH(QByteArray, location);
    QFETCH(bool, followed);
    HttpResponse redirect = HttpResponse::withStatus(302);
    redirect.headers = {{"Location", location}};
    m_files.server->route(u"/p/a.jpg"_s, redirect);
    const QByteArray body = pngBytes();
    m_files.server->route(u"/p/moved.jpg"_s, HttpResponse::ok(body));

    // The cache is a temporary that is destroyed at the end of this statement, before any answer
    // has arrived. The download and its callbacks must not depend on that object staying alive.
    const auto outcome = fetchFull(PictureCache(m_files.dir->path()), remote(u"a"_s));
    QTRY_VERIFY(outcome->result);
    QCOMPARE(outcome->result->ok(), followed);
    // A refused redirect leaves no file, for which the helper is expected to return empty bytes.
    QCOMPARE(test::readFile(fullPath(u"a"_s)), followed ? body : QByteArray());
}

// Only http and https addresses may be fetched. An empty address has no scheme and is refused in
// the same way.
void TestPictureCache::addressesOutsideTheWebAreRefused_data() {
    QTest::addColumn<QUrl>("address");
    QTest::newRow("file") << QUrl(u"file:///etc/passwd"_s);
    QTest::newRow("data") << QUrl(u"data:image/png;base64,AAAA"_s);
    QTest::newRow("ftp") << QUrl(u"ftp://127.0.0.1/a.jpg"_s);
    QTest::newRow("empty") << QUrl();
}

void TestPictureCache::addressesOutsideTheWebAreRefused() {
    QFETCH(QUrl, address);
    RemotePicture picture = remote(u"a"_s);
    // Only the address changes. The id stays a, so the destination checked below is the usual one.
    picture.fullURL = address;
    const auto outcome = fetchFull(PictureCache(m_files.dir->path()), picture);
    QTRY_VERIFY(outcome->result);
    QCOMPARE(outcome->result->error->kind, DownloadError::Case::badAddress);
    QVERIFY(!QFileInfo::exists(fullPath(u"a"_s)));
}

void TestPictureCache::stalledServerTimesOut() {
    HttpResponse stalled = HttpResponse::ok(pngBytes());
    // The wait below gives up after 4000 ms, before the server would answer at 5000 ms, so the
    // result has to come from the 300 ms timeout.
    stalled.delayMs = 5000;
    m_files.server->route(u"/p/a.jpg"_s, stalled);
    const auto outcome = fetchFull(PictureCache(m_files.dir->path(), {.timeoutMs = 300}), remote(u"a"_s));
    QTRY_VERIFY_WITH_TIMEOUT(outcome->result, 4000);
    QCOMPARE(outcome->result->error->kind, DownloadError::Case::timedOut);
    QVERIFY(!QFileInfo::exists(fullPath(u"a"_s)));
}

void TestPictureCache::prune_data() {
    // Files as name:size, oldest first.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<QStringList>("keep");
    QTest::addColumn<QStringList>("left");

    const QStringList three{u"c.jpg:40"_s, u"a.jpg:30"_s, u"b.jpg:30"_s};
    // 40 + 30 + 30 = 100 is not over a limit of 100, so nothing is deleted.
    QTest::newRow("exactly at the limit") << three << qint64(100) << QStringList() << QStringList{u"a.jpg"_s, u"b.jpg"_s, u"c.jpg"_s};
    // At 99 the oldest, c, goes. The remaining 60 bytes fit, so deleting stops there.
    QTest::newRow("one byte over: the oldest goes") << three << qint64(99) << QStringList() << QStringList{u"a.jpg"_s, u"b.jpg"_s};
    // Removing c leaves 60, removing a leaves 30, and 30 is within the limit, so b stays.
    QTest::newRow("oldest first until under") << three << qint64(30) << QStringList() << QStringList{u"b.jpg"_s};
    // The oldest is protected, so the next oldest, a, goes instead: 100 - 30 = 70. The kept file
    // still counts towards the total.
    QTest::newRow("the kept file is spared") << three << qint64(99) << QStringList{u"c.jpg"_s} << QStringList{u"b.jpg"_s, u"c.jpg"_s};
    // All 520 bytes are counted. Deleting a and b leaves 500, still over 100, but the kept file is
    // not deleted even then.
    QTest::newRow("a new file over the limit by itself")
        << QStringList{u"a.jpg:10"_s, u"b.jpg:10"_s, u"new.jpg:500"_s} << qint64(100) << QStringList{u"new.jpg"_s}
        << QStringList{u"new.jpg"_s};
    // Only names ending in lower-case .jpg count: b and a make 80, over 50, so the older b goes
    // and 40 remains. If the other three were counted, a would have to go as well.
    QTest::newRow("other names are neither counted nor deleted")
        << QStringList{u"x.JPG:500"_s, u".5F1C.part:500"_s, u"y.png:500"_s, u"b.jpg:40"_s, u"a.jpg:40"_s} << qint64(50)
        << QStringList() << QStringList{u".5F1C.part"_s, u"a.jpg"_s, u"x.JPG"_s, u"y.png"_s};
}

void TestPictureCache::prune() {
    QFETCH(QStringList, files);
    QFETCH(qint64, limit);
    QFETCH(QStringList, keep);
    QFETCH(QStringList, left);
    QDateTime date = QDateTime::currentDateTimeUtc().addDays(-10);
    for (const QString &file : files) {
        const QStringList parts = file.split(u':');
        test::writeFile(m_files.path(u"full/"_s + parts[0]), QByteArray(parts[1].toInt(), 'x'), date);
        // Puts each file a minute after the one before, so the order of the list is the order of
        // age whatever the file system's time resolution.
        date = date.addSecs(60);
    }
    PictureCache(m_files.dir->path()).prune(limit, QSet<QString>(keep.begin(), keep.end()));
    QCOMPARE(filesIn(m_files.path(u"full"_s)), left);
}

// The new picture brings the full folder to 8000 bytes against a limit of 4000. The old one goes,
// and the new one stays although its 5000 bytes alone exceed the limit; otherwise the caller would
// get the path of a deleted file. The thumbnail folder is not touched.
void TestPictureCache::downloadPrunesSparingTheNewFile() {
    const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-1);
    test::writeFile(fullPath(u"old"_s), QByteArray(3000, 'x'), old);
    test::writeFile(m_files.path(u"thumb/old.jpg"_s), QByteArray(3000, 'x'), old);
    const QByteArray body = imageOfSize(5000);
    m_files.server->route(u"/p/new.jpg"_s, HttpResponse::ok(body));

    const auto outcome = fetchFull(PictureCache(m_files.dir->path(), {.fullFolderBytes = 4000}), remote(u"new"_s));
    QTRY_VERIFY(outcome->result);
    QVERIFY(outcome->result->ok());
    QCOMPARE(filesIn(m_files.path(u"full"_s)), QStringList{u"new.jpg"_s});
    QCOMPARE(test::readFile(fullPath(u"new"_s)), body);
    QVERIFY(QFileInfo::exists(m_files.path(u"thumb/old.jpg"_s)));
}

void TestPictureCache::thumbnailIsDownloadedOnceAndKept() {
    const QByteArray body = pngBytes();
    m_files.server->route(u"/t/a.jpg"_s, HttpResponse::ok(body));
    // A full folder limit of 1 byte would leave no thumbnail standing if it applied to them.
    const PictureCache cache(m_files.dir->path(), {.thumbBytes = 100000, .fullFolderBytes = 1});
    const QString thumb = m_files.path(u"thumb/a.jpg"_s);

    auto first = fetchThumb(cache, remote(u"a"_s));
    QTRY_VERIFY(first->result);
    QCOMPARE(first->result->file, thumb);
    QCOMPARE(test::readFile(thumb), body);

    const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-2);
    test::setModified(thumb, old);
    auto second = fetchThumb(cache, remote(u"a"_s));
    QTRY_VERIFY(second->result);
    QCOMPARE(second->result->file, thumb);
    QCOMPARE(m_files.server->requestCount(u"/t/a.jpg"_s), 1);
    // Unlike a full picture, a thumbnail keeps its date on a hit, since the date would serve only
    // for pruning the full folder.
    QCOMPARE(QFileInfo(thumb).lastModified(), old);
}

void TestPictureCache::aDownloadNobodyWaitsForStops() {
    HttpResponse slow = HttpResponse::ok(imageOfSize(2000000));
    // 2,000,000 bytes in pieces of 20000 make 100 pieces, about two seconds at 20 ms each. That
    // leaves time for both contexts to go while the body is still being sent.
    slow.chunkSize = 20000;
    slow.chunkDelayMs = 20;
    m_files.server->route(u"/p/a.jpg"_s, slow);
    auto staying = std::make_unique<QObject>();
    auto leaving = std::make_unique<QObject>();
    const PictureCache cache(m_files.dir->path());
    const auto stays = fetchFull(cache, remote(u"a"_s), staying.get());
    const auto leaves = fetchFull(cache, remote(u"a"_s), leaving.get());
    QTRY_VERIFY(!stays->reports.isEmpty());
    // One of two goes: the other still waits, so the download goes on.
    leaving.reset();
    // Remembers the count after the first context has gone. Only further growth proves that the
    // shared download is still running for the other one.
    const int reports = int(stays->reports.size());
    QTRY_VERIFY(stays->reports.size() > reports);
    QVERIFY(m_files.server->served().isEmpty());
    // The last goes: the connection is closed long before the body's end, and nothing is kept.
    staying.reset();
    QTRY_COMPARE(m_files.server->served().size(), 1);
    QVERIFY(!m_files.server->served().first().complete);
    // Destroying a context drops its callback silently: neither caller receives a result, not even
    // an error.
    QVERIFY(!stays->result && !leaves->result);
    QVERIFY(!QFileInfo::exists(fullPath(u"a"_s)));
    // Both calls shared a single request, so this also rules out a second one started when the
    // first caller left.
    QCOMPARE(m_files.server->requestCount(u"/p/a.jpg"_s), 1);
}

void TestPictureCache::twoDownloadsOfOnePictureShareOne() {
    const QByteArray body = imageOfSize(200000);
    HttpResponse answer = HttpResponse::ok(body);
    // Holds the answer back for 200 ms so the second call finds the first download still under way
    // instead of a finished file, which would be a plain cache hit without progress.
    answer.delayMs = 200;
    m_files.server->route(u"/p/a.jpg"_s, answer);
    const PictureCache cache(m_files.dir->path());
    const auto first = fetchFull(cache, remote(u"a"_s));
    const auto second = fetchFull(cache, remote(u"a"_s));
    QTRY_VERIFY(first->result && second->result);
    QVERIFY(first->result->ok());
    QVERIFY(second->result->ok());
    QCOMPARE(second->result->file, first->result->file);
    // The caller that joined gets its own progress reports too, ending in 1.0.
    QCOMPARE(second->reports.last(), 1.0);
    QCOMPARE(test::readFile(fullPath(u"a"_s)), body);
    QCOMPARE(filesIn(m_files.path(u"full"_s)), QStringList{u"a.jpg"_s});
    QCOMPARE(m_files.server->requestCount(u"/p/a.jpg"_s), 1);
}

namespace {

// A photo-like JPEG: noise, so that it is long and its scan fills most of it.
QByteArray noisyJpeg() {
    QImage image(320, 240, QImage::Format_RGB32);
    // A fixed seed makes every call return the same bytes, so the data function and the test work
    // on the same picture although each builds its own.
    quint32 seed = 7;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Unsigned arithmetic wraps at 32 bits by definition, so the sequence is the same on
            // every platform.
            seed = seed * 1664525u + 1013904223u;
            // Drops the lowest byte and uses the remaining 24 bits as red, green and blue.
            image.setPixel(x, y, seed >> 8);
        }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

} // namespace

void TestPictureCache::aCutOffPictureIsNeverKept_data() {
    QTest::addColumn<HttpResponse>("cutOff");
    const QByteArray whole = noisyJpeg();
    const QByteArray half = whole.left(whole.size() / 2);
    // Half the picture under the length of the whole: the connection ends early, which the byte
    // count alone can show.
    HttpResponse honest = HttpResponse::ok(half);
    honest.declaredLength = whole.size();
    QTest::newRow("closed before its declared length") << honest;
    HttpResponse shortClaim = HttpResponse::ok(whole);
    // Here the client stops at the declared length and the byte count agrees with the header. Only
    // checking the image itself reveals that half of it is missing.
    shortClaim.declaredLength = half.size();
    QTest::newRow("a declared length shorter than the picture") << shortClaim;
    HttpResponse unknown = HttpResponse::ok(half);
    // Without a length, closing the connection is the normal end of the body, so a cut looks like
    // success at the HTTP level.
    unknown.omitContentLength = true;
    QTest::newRow("no declared length") << unknown;
    const QByteArray png = test::encodedImage(300, 200, "PNG");
    // The last 12 bytes of a PNG are its IEND chunk. All pixel data is still there and the length
    // header matches the body, yet the picture counts as not whole.
    QTest::newRow("a PNG without its end") << HttpResponse::ok(png.left(png.size() - 12));
}

void TestPictureCache::aCutOffPictureIsNeverKept() {
    QFETCH(HttpResponse, cutOff);
    const QByteArray whole = noisyJpeg();
    // Makes sure the complete picture passes the check, so the refusal below is due to the cut and
    // not to the encoder's output.
    QVERIFY(isWholeImage(whole));
    m_files.server->routeSequence(u"/p/a.jpg"_s, {cutOff, HttpResponse::ok(whole)});
    const PictureCache cache(m_files.dir->path());
    const auto first = fetchFull(cache, remote(u"a"_s));
    QTRY_VERIFY(first->result);
    QVERIFY(!first->result->ok());
    QVERIFY(!QFileInfo::exists(fullPath(u"a"_s)));
    // The lookup without a download must find nothing either, or a broken picture could be shown
    // from the cache.
    QVERIFY(!cache.cachedFullFile(remote(u"a"_s)));
    // Asked again, it is downloaded again.
    const auto second = fetchFull(cache, remote(u"a"_s));
    QTRY_VERIFY(second->result);
    QVERIFY(second->result->ok());
    QCOMPARE(test::readFile(fullPath(u"a"_s)), whole);
}

void TestPictureCache::aCachedPictureThatIsNoLongerWholeIsFetchedAgain_data() {
    QTest::addColumn<bool>("thumbnail");
    QTest::newRow("full picture") << false;
    QTest::newRow("thumbnail") << true;
}

void TestPictureCache::aCachedPictureThatIsNoLongerWholeIsFetchedAgain() {
    QFETCH(bool, thumbnail);
    const QByteArray whole = noisyJpeg();
    // Thumbnails and full pictures have separate folders and separate hit rules, so both paths are
    // tried.
    const QString path = thumbnail ? m_files.path(u"thumb/a.jpg"_s) : fullPath(u"a"_s);
    // Kept by an earlier version that took any header for a picture.
    test::writeFile(path, whole.left(whole.size() / 3));
    m_files.server->route(thumbnail ? u"/t/a.jpg"_s : u"/p/a.jpg"_s, HttpResponse::ok(whole));
    const PictureCache cache(m_files.dir->path());
    const auto outcome = thumbnail ? fetchThumb(cache, remote(u"a"_s)) : fetchFull(cache, remote(u"a"_s));
    QTRY_VERIFY(outcome->result);
    QVERIFY(outcome->result->ok());
    QCOMPARE(test::readFile(path), whole);
    // Exactly one request: the damaged file was not taken as a hit, and replacing it took a single
    // download.
    QCOMPARE(m_files.server->requests().size(), 1);
}

void TestPictureCache::aTrickleEndsAtTheDeadline() {
    // Never quiet for long enough to time out, but far too slow to finish.
    HttpResponse trickle = HttpResponse::ok(imageOfSize(100000));
    // One byte every 20 ms would need 2000 s for 100,000 bytes. Each gap is far below the 1000 ms
    // timeout, so silence never ends it; the 500 ms deadline for the whole download does, with the
    // same timedOut error.
    trickle.chunkSize = 1;
    trickle.chunkDelayMs = 20;
    m_files.server->route(u"/p/a.jpg"_s, trickle);
    const auto outcome = fetchFull(PictureCache(m_files.dir->path(), {.timeoutMs = 1000, .deadlineMs = 500}), remote(u"a"_s));
    QTRY_VERIFY_WITH_TIMEOUT(outcome->result, 5000);
    QCOMPARE(outcome->result->error->kind, DownloadError::Case::timedOut);
    QVERIFY(!QFileInfo::exists(fullPath(u"a"_s)));
    QTRY_COMPARE(m_files.server->served().size(), 1);
    // The client has to close the connection at the deadline, not merely report the error while
    // bytes keep coming.
    QVERIFY(!m_files.server->served().first().complete);
}

// Runs with a QCoreApplication and needs no display. QImage, which the tests use for encoding,
// works without a GUI application.
QTEST_GUILESS_MAIN(TestPictureCache)
#include "tst_picture_cache.moc"
