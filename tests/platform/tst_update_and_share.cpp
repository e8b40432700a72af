/*
 * Checks how versions and update feeds are judged, which feed address is used, how a check runs
 * from start to result, and how a picture is saved, copied or mailed. The judging tests are pure
 * table rows. The check of a whole run uses a loopback server and follows the checker through its
 * signals, where the order of calls matters. The sharing tests work on real files in a temporary
 * set of folders and on the clipboard of the application. Tests that need defaults take them from
 * TestFolders, not from the user's own.
 */
#include "loopback_http_server.h"
#include "platform/platform_keys.h"
#include "test_folders.h"

#include "platform/share.h"
#include "platform/update_checker.h"
#include "platform/user_defaults.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

using namespace morrowick;
using namespace morrowick::test;

// Lets the kind be stored in a QVariant, which the test columns of this type need.
Q_DECLARE_METATYPE(UpdateChecker::Result::Kind)

class TestUpdateAndShare : public QObject {
    Q_OBJECT

private slots:
    void versions_data();
    void versions();
    void judgingAFeed_data();
    void judgingAFeed();
    void overrideOnlyWhenHttps_data();
    void overrideOnlyWhenHttps();
    void checkAgainstTheServer();
    void safeFileNames_data();
    void safeFileNames();
    void savedCopyAndClipboard();
    void mailArgumentsStayArguments();
};

void TestUpdateAndShare::versions_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("order"); // 2: cannot compare
    // Components compare as numbers: 10 is after 9, though as text "1.10" would come before "1.9".
    // Missing components count as zero, so "1.2" equals "1.2.0".
    QTest::newRow("1.10 after 1.9") << QStringLiteral("1.10") << QStringLiteral("1.9") << 1;
    QTest::newRow("1.2 is 1.2.0") << QStringLiteral("1.2") << QStringLiteral("1.2.0") << 0;
    QTest::newRow("older") << QStringLiteral("0.9.9") << QStringLiteral("1.0") << -1;
    QTest::newRow("spaces around") << QStringLiteral(" 2.0 ") << QStringLiteral("1.99") << 1;
    QTest::newRow("garbage") << QStringLiteral("two") << QStringLiteral("1.0") << 2;
    QTest::newRow("empty") << QString() << QStringLiteral("1.0") << 2;
    QTest::newRow("trailing dot") << QStringLiteral("1.") << QStringLiteral("1.0") << 2;
    // 99999999999 does not fit 32 bits, where the largest value is 2147483647. The comparison then
    // gives no answer, as it does for text that is no version, and never an order based on a
    // wrapped number.
    QTest::newRow("huge component") << QStringLiteral("1.99999999999") << QStringLiteral("1.0") << 2;
}

// An order of 2 stands for a comparison without a value; the other rows compare the value itself,
// which must be exactly -1, 0 or 1.
void TestUpdateAndShare::versions() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, order);
    const auto got = AppVersion::compare(a, b);
    if (order == 2)
        QVERIFY(!got);
    else
        QCOMPARE(got, order);
}

void TestUpdateAndShare::judgingAFeed_data() {
    QTest::addColumn<QByteArray>("feed");
    QTest::addColumn<UpdateChecker::Result::Kind>("kind");
    QTest::addColumn<QString>("page");
    using Kind = UpdateChecker::Result::Kind;
    const QString fallback = QStringLiteral("https://morrowick.example/");
    QTest::newRow("newer with its page") << QByteArray(R"({"version":"1.10","page":"https://morrowick.example/get"})")
                                         << Kind::newer << QStringLiteral("https://morrowick.example/get");
    // A page that is not https does not spoil the verdict: the version is still reported as newer,
    // and the fallback page given to judge takes the place of the feed's own.
    QTest::newRow("newer, http page replaced") << QByteArray(R"({"version":"1.10","page":"http://evil.example/"})")
                                               << Kind::newer << fallback;
    // The raw string needs the delimiter j because its text contains a closing parenthesis
    // followed by a quote, which would end a plain raw string early.
    QTest::newRow("newer, javascript page replaced")
        << QByteArray(R"j({"version":"2","page":"javascript:alert(1)"})j") << Kind::newer << fallback;
    QTest::newRow("same version") << QByteArray(R"({"version":"1.9.0"})") << Kind::upToDate << QString();
    QTest::newRow("older version") << QByteArray(R"({"version":"1.8"})") << Kind::upToDate << QString();
    QTest::newRow("garbage version") << QByteArray(R"({"version":"latest"})") << Kind::failed << QString();
    // A good page does not make up for a missing version: with nothing to compare, the feed counts
    // as failed and not as up to date.
    QTest::newRow("no version") << QByteArray(R"({"page":"https://x.example/"})") << Kind::failed << QString();
    QTest::newRow("not JSON") << QByteArray("<html>") << Kind::failed << QString();
}

// Every row is judged against an installed version of 1.9, so "1.9.0" is the same version and
// "1.10" is newer. A page comes only with a newer version; for the other two kinds it must be
// empty.
void TestUpdateAndShare::judgingAFeed() {
    QFETCH(QByteArray, feed);
    QFETCH(UpdateChecker::Result::Kind, kind);
    QFETCH(QString, page);
    const auto result = UpdateChecker::judge(feed, QStringLiteral("1.9"), QUrl(QStringLiteral("https://morrowick.example/")));
    QCOMPARE(result.kind, kind);
    QCOMPARE(result.page.toString(), page);
}

void TestUpdateAndShare::overrideOnlyWhenHttps_data() {
    QTest::addColumn<QString>("stored"); // empty: nothing stored
    QTest::addColumn<QString>("used");
    const QString build = QStringLiteral("https://updates.example/feed.json");
    QTest::newRow("none") << QString() << build;
    QTest::newRow("https override") << QStringLiteral("https://beta.example/u.json") << QStringLiteral("https://beta.example/u.json");
    QTest::newRow("http override ignored") << QStringLiteral("http://beta.example/u.json") << build;
    QTest::newRow("file override ignored") << QStringLiteral("file:///tmp/u.json") << build;
    QTest::newRow("not an address") << QStringLiteral("::::") << build;
}

// The address in use and the stored override are checked apart. An override that is not https is
// passed over for the build's address, yet feedUrlOverride still gives back the text as it was
// stored.
void TestUpdateAndShare::overrideOnlyWhenHttps() {
    QFETCH(QString, stored);
    QFETCH(QString, used);
    TestFolders folders;
    // The row without an override must leave the key unset, so that the case of no stored value is
    // tested.
    if (!stored.isEmpty()) folders.defaults().setText(PlatformKeys::updateFeedOverride, stored);
    UpdateChecker checker(folders.defaults(), QUrl(QStringLiteral("https://updates.example/feed.json")), QStringLiteral("1.0"));
    QCOMPARE(checker.feedUrl().toString(), used);
    QCOMPARE(checker.feedUrlOverride().value_or(QString()), stored);
}

void TestUpdateAndShare::checkAgainstTheServer() {
    LoopbackHttpServer server;
    HttpResponse slow = HttpResponse::ok(R"({"version":"1.10","page":"https://morrowick.example/get"})");
    slow.delayMs = 200;
    // The first check gets the newer version and the second gets the 500. A check that went out
    // when it should not have would use up a response and shift the results below.
    server.routeSequence(QStringLiteral("/update.json"), {slow, HttpResponse::withStatus(500)});
    TestFolders folders;
    // The loopback feed is plain http, so it comes in as the build's address, not as an override.
    UpdateChecker checker(folders.defaults(), server.url(QStringLiteral("/update.json")), QStringLiteral("1.9"));
    QVERIFY(!checker.canCheckForUpdates());
    checker.checkForUpdates(); // not started yet: nothing goes out
    // Set up before start, so that the change made by start is counted as well.
    QSignalSpy enabled(&checker, &UpdateChecker::canCheckForUpdatesChanged);
    checker.start();
    QVERIFY(checker.canCheckForUpdates());
    QSignalSpy finished(&checker, &UpdateChecker::checkFinished);
    checker.checkForUpdates();
    QVERIFY(!checker.canCheckForUpdates());
    checker.checkForUpdates(); // ignored while one runs
    QVERIFY(finished.wait(10000));
    QVERIFY(checker.canCheckForUpdates());
    // The three changes are: on at start, off when the check begins, on again when it finishes.
    // The ignored second call adds none.
    QCOMPARE(enabled.count(), 3);
    const auto result = finished.at(0).at(0).value<UpdateChecker::Result>();
    QCOMPARE(result.kind, UpdateChecker::Result::Kind::newer);
    QCOMPARE(result.version, QStringLiteral("1.10"));
    checker.checkForUpdates();
    QVERIFY(finished.wait(10000));
    // A server error still ends in checkFinished, with the kind failed, so whoever waits for the
    // signal gets an answer either way.
    QCOMPARE(finished.at(1).at(0).value<UpdateChecker::Result>().kind, UpdateChecker::Result::Kind::failed);
    // Four calls to checkForUpdates, two requests: the one before start and the one made during a
    // running check never reached the server.
    QCOMPARE(server.requestCount(QStringLiteral("/update.json")), 2);
}

void TestUpdateAndShare::safeFileNames_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << QStringLiteral("Misty Mountain II") << QStringLiteral("/x/mountain_02.jpg")
                           << QStringLiteral("Misty Mountain II.jpg");
    // The leading dots and slashes vanish, and the slash between the two words becomes a space, so
    // the title can no longer name a folder.
    QTest::newRow("folders") << QStringLiteral("../../etc/passwd") << QStringLiteral("a.jpg") << QStringLiteral("etc passwd.jpg");
    QTest::newRow("hidden") << QStringLiteral(".bashrc") << QStringLiteral("a.png") << QStringLiteral("bashrc.png");
    // A run of replaced characters gives a single space: ">:" between b and c is two characters,
    // and so is the asterisk with the control character between f and g.
    QTest::newRow("reserved and control") << QStringLiteral("a<b>:c\"d|e?f*\u0001g\nh") << QStringLiteral("a.jpg")
                                          << QStringLiteral("a b c d e f g h.jpg");
    QTest::newRow("only dots") << QStringLiteral("...") << QStringLiteral("a.jpg") << QStringLiteral("Morrowick picture.jpg");
    // The extension comes from the source file, in lower case. A title with nothing usable in it,
    // like this one and the dots above, gets a fixed name instead.
    QTest::newRow("empty") << QString() << QStringLiteral("a.JPEG") << QStringLiteral("Morrowick picture.jpeg");
    QTest::newRow("odd extension") << QStringLiteral("Snow") << QStringLiteral("a.j p;g") << QStringLiteral("Snow.jpg");
    // The limit of 80 characters is for the title alone; with ".jpg" the name has 84.
    QTest::newRow("long") << QString(200, u'x') << QStringLiteral("a.jpg") << QString(80, u'x') + QStringLiteral(".jpg");
    QTest::newRow("non-ASCII kept") << QStringLiteral("雪の庭 III") << QStringLiteral("a.jpg") << QStringLiteral("雪の庭 III.jpg");
}

void TestUpdateAndShare::safeFileNames() {
    QFETCH(QString, title);
    QFETCH(QString, source);
    QFETCH(QString, name);
    QCOMPARE(Share::safeFileName(title, source), name);
}

void TestUpdateAndShare::savedCopyAndClipboard() {
    TestFolders folders;
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString file = folders.path(QStringLiteral("picture.png"));
    QVERIFY(image.save(file));
    const ShareItem item{file, QStringLiteral("Snow"), QStringLiteral("I finished Snow")};
    const QString destination = folders.path(QStringLiteral("copy.png"));
    // Puts other content at the destination first, so the copy has to replace a file that exists.
    // Reading the result back as an 8 by 6 image shows that the old bytes are gone.
    QFile old(destination);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    QVERIFY(Share::saveCopy(item, destination));
    QCOMPARE(QImage(destination).size(), QSize(8, 6));
    // A missing source makes the copy fail, and no empty or partial file may be left at the
    // destination.
    QVERIFY(!Share::saveCopy({folders.path(QStringLiteral("missing.png")), {}, {}}, folders.path(QStringLiteral("x.png"))));
    QVERIFY(!QFile::exists(folders.path(QStringLiteral("x.png"))));

    QVERIFY(Share::copyPicture(item));
    QCOMPARE(qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData()).size(), QSize(8, 6));
    // This replaces the picture on the clipboard, so the picture has to be checked before it.
    Share::copyMessage(item);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("I finished Snow"));
    QVERIFY(!Share::copyPicture({folders.path(QStringLiteral("missing.png")), {}, {}}));
}

// Subject and message are full of characters that mean something to a shell or in an address. In
// the argument list each field is one whole entry, so it needs no quoting. In the mailto address
// they are percent-encoded instead: "body=1&cc" becomes "body%3D1%26cc", and the plus sign becomes
// %2B, since some readers take a bare one for a space. The picture's path appears in neither form,
// and the file need not exist.
void TestUpdateAndShare::mailArgumentsStayArguments() {
    const ShareItem item{QStringLiteral("/nonexistent/a.jpg"), QStringLiteral("A & B; rm -rf ~ $(x)"),
                         QStringLiteral("body=1&cc=me@example.org +plus")};
    const auto request = Share::mailRequest(item, QStringLiteral("/usr/bin/xdg-email"));
    QCOMPARE(request.program, QStringLiteral("/usr/bin/xdg-email"));
    QCOMPARE(request.arguments, QStringList({QStringLiteral("--utf8"), QStringLiteral("--subject"), item.subject,
                                             QStringLiteral("--body"), item.message}));
    // The fields survive the address whole: no '&' or '=' of theirs splits them.
    QCOMPARE(request.mailto.toString(QUrl::FullyEncoded),
             QStringLiteral("mailto:?subject=A%20%26%20B%3B%20rm%20-rf%20~%20%24%28x%29&body=body%3D1%26cc%3Dme%40example.org%20%2Bplus"));
    // Without a mail program the request names none, which lets a caller tell the two cases apart.
    QVERIFY(Share::mailRequest(item, QString()).program.isEmpty());
}

// Unlike tests that run without a GUI, this one needs the full application object, because the
// clipboard belongs to QGuiApplication.
QTEST_MAIN(TestUpdateAndShare)
#include "tst_update_and_share.moc"
