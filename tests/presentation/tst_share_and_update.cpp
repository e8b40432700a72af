// The share button of a finished picture and the update command with what it tells the player.
#include "loopback_http_server.h"
#include "test_folders.h"

#include "texts/app_language.h"
#include "pictures/catalogue.h"
#include "texts/language_manager.h"
#include "texts/localized.h"
#include "platform/build_config.h"
#include "platform/resources.h"
#include "presentation/share_finished.h"
#include "presentation/update_commands.h"
#include "presentation/updater_model.h"
#include "presentation/wood_notice.h"
#include "ui/fonts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include "screenshots.h"

#include <QTest>

#include <memory>

using namespace morrowick;
using namespace morrowick::test;

// Checks the share text, button and menu with pictures that have a file, lack one or carry awkward
// titles, then runs update checks against a loopback server and reads the notices they lead to.
// The share tests rest on a data folder that initTestCase() fills with a single picture, so
// another built-in picture serves as one whose file is absent. An update check goes from the
// action of UpdateCommands through UpdaterModel to a teller, which the test replaces with a list.
// Folder overrides, the URL handler and the language apply to the whole process, so they are put
// back after use.
Q_DECLARE_METATYPE(UpdateChecker::Result::Kind)

namespace {

// Returns a copy of the picture. An unknown id ends the whole run, as qFatal() does not return,
// which is also why no return statement follows it.
PuzzlePicture builtIn(const QString &id) {
    for (const PuzzlePicture &picture : builtInPictures())
        if (picture.id == id) return picture;
    qFatal("no built-in picture %s", qPrintable(id));
}

// The path is only stored and not looked at here. A test that needs hasFile() must write the file
// first, while the one for the message text gets by with a path that need not exist.
PuzzlePicture ownPhoto(const QString &title, const QString &file) {
    PuzzlePicture picture;
    picture.id = QStringLiteral("photo-1");
    picture.title = title;
    picture.category = {QStringLiteral("mine"), QStringLiteral("My Photos")};
    picture.fileURL = file;
    return picture;
}

// Has no local path, and no test here writes a cached copy, so there is no file to share. The
// example domain is reserved, so the addresses lead to no real pictures.
PuzzlePicture uncachedFeedPicture() {
    PuzzlePicture picture;
    picture.id = QStringLiteral("feed-not-cached");
    picture.title = QStringLiteral("Harbour at Dusk");
    picture.category = {QStringLiteral("feed-coast"), QStringLiteral("Coast")};
    picture.remote = RemotePicture{QStringLiteral("not-cached"), QUrl(QStringLiteral("https://pictures.example/full.jpg")),
                                   QUrl(QStringLiteral("https://pictures.example/thumb.jpg")), {}, {}, {}, {}};
    return picture;
}

// Creates the folders on the way and returns the path, so a call can be used directly as a value.
// The size of 12 by 8 is what menuCopiesAndSaves() looks for later; JPEG is lossy, so sizes are a
// steadier thing to compare than pixels.
QString writeImage(const QString &path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(12, 8, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    if (!image.save(path, "JPG")) qFatal("could not write %s", qPrintable(path));
    return path;
}

// Records the addresses the game asks the desktop to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this by its name, given as text, so it has to stay a slot with a
    // single QUrl argument, and the class has to be a QObject.
    void open(const QUrl &url) { opened.append(url); }
};

} // namespace

// There is no init() between the tests: each one builds its own buttons and models, while the
// folders and the language last for the whole run. A test that changes the language therefore has
// to set English again, since the others compare English texts.
class TestShareAndUpdate : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void shareMessageInEnglish();
    void noFileMeansNoButton_data();
    void noFileMeansNoButton();
    void ownPhotoSharesItsFile();
    void faces_data();
    void faces();
    void menuCopiesAndSaves();
    void updateNotices_data();
    void updateNotices();
    void updateCommandFollowsTheChecker();
    void downloadPageOpensFromTheNotice();
    void commandTextFollowsTheLanguage();

private:
    std::unique_ptr<TestFolders> m_folders;
    QString m_dataDir;
};

void TestShareAndUpdate::initTestCase() {
    Fonts::load();
    m_folders = std::make_unique<TestFolders>();
    AppLanguageStore::shared().setSelected(AppLanguage::en);
    // A data folder with one built-in picture in it, and the game's text tables.
    LanguageManager::overrideTablesFolder(LanguageManager::tablesFolder());
    m_dataDir = m_folders->path(QStringLiteral("data"));
    // The only picture file in this data folder. noFileMeansNoButton() relies on mountain_03 being
    // absent.
    writeImage(m_dataDir + QStringLiteral("/Pictures/mountain_02.jpg"));
    // Comes after the tables folder has been fixed to the one in use. From here on the data folder
    // holds nothing but a picture, and looking for the text tables there would find none.
    Resources::overrideDataDir(m_dataDir);
}

void TestShareAndUpdate::cleanupTestCase() {
    // Done here, while m_folders still exists, so that the data folder is not left pointing into a
    // folder that is gone.
    Resources::overrideDataDir({});
    LanguageManager::overrideTablesFolder({});
}

void TestShareAndUpdate::shareMessageInEnglish() {
    const PuzzlePicture mountain = builtIn(QStringLiteral("mountain_02"));
    QCOMPARE(mountain.displayTitle(), QStringLiteral("Misty Mountain II"));
    const auto item = shareItem(mountain, 48);
    // The item is optional, so this has to pass before it is dereferenced below.
    QVERIFY(item);
    QCOMPARE(item->subject, QStringLiteral("Misty Mountain II"));
    QCOMPARE(item->file, m_dataDir + QStringLiteral("/Pictures/mountain_02.jpg"));
    // The home page comes from BuildConfig and is not written out, so a change of address does not
    // break this test.
    QCOMPARE(item->message, QStringLiteral("I finished Misty Mountain II (48 pieces) in Morrowick. It is free, with no ads: ")
                                + BuildConfig::homePageUrl().toString());
    // A title is filled in as it stands, never read as a format.
    QCOMPARE(shareMessage(ownPhoto(QStringLiteral("100% %@ %lld"), QStringLiteral("/x.jpg")), 12),
             QStringLiteral("I finished 100% %@ %lld (12 pieces) in Morrowick. It is free, with no ads: ")
                 + BuildConfig::homePageUrl().toString());
}

// Covers both reasons for a missing file: a feed picture that was never cached, and a built-in
// picture that is not in the data folder. The feed picture is tried in both forms of the button.
void TestShareAndUpdate::noFileMeansNoButton_data() {
    QTest::addColumn<PuzzlePicture>("picture");
    QTest::addColumn<bool>("compact");
    QTest::newRow("feed picture not in the cache, compact") << uncachedFeedPicture() << true;
    QTest::newRow("feed picture not in the cache, full") << uncachedFeedPicture() << false;
    QTest::newRow("built-in picture without its file") << builtIn(QStringLiteral("mountain_03")) << false;
}

void TestShareAndUpdate::noFileMeansNoButton() {
    QFETCH(PuzzlePicture, picture);
    QFETCH(bool, compact);
    QWidget place;
    auto *button = new ShareFinished(picture, 48, compact, &place);
    // Showing a parent also shows its children unless they were explicitly hidden, so this is the
    // first chance for the button to appear. The direct show() after it is the second.
    place.show();
    button->show(); // even asked to show, it stays away
    QVERIFY(!button->hasFile());
    QVERIFY(!button->isVisible());
    // An empty size hint means that the button asks for no room in a layout either.
    QCOMPARE(button->sizeHint(), QSize(0, 0));
}

void TestShareAndUpdate::ownPhotoSharesItsFile() {
    const QString file = writeImage(m_folders->path(QStringLiteral("support/Photos/p1.jpg")));
    // Needs neither a parent nor to be shown, because only the item it prepares is checked.
    ShareFinished button(ownPhoto(QStringLiteral("Our Garden"), file), 96, true);
    QVERIFY(button.hasFile());
    QCOMPARE(button.item()->file, file);
    QCOMPARE(button.item()->subject, QStringLiteral("Our Garden"));
    QVERIFY(button.item()->message.startsWith(QStringLiteral("I finished Our Garden (96 pieces)")));
}

void TestShareAndUpdate::faces_data() {
    QTest::addColumn<bool>("compact");
    QTest::newRow("compact") << true;
    QTest::newRow("full") << false;
}

void TestShareAndUpdate::faces() {
    QFETCH(bool, compact);
    QWidget place;
    auto *button = new ShareFinished(builtIn(QStringLiteral("mountain_02")), 48, compact, &place);
    place.show();
    // Nobody calls show() on the button itself: with a file present it appears together with its
    // parent.
    QVERIFY(button->isVisible());
    QCOMPARE(button->accessibleName(), QStringLiteral("Share this picture"));
    if (compact) {
        QCOMPARE(button->sizeHint(), QSize(26, 26));
        // The cream disc fills the middle; the corners stay clear.
        QImage face(button->size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels. Without this fill, the alpha read in the corner
        // could be anything.
        face.fill(Qt::transparent);
        // DrawChildren alone leaves out DrawWindowBackground, so no widget background is filled in
        // behind the face and the corners keep the alpha from the line above.
        button->render(&face, {}, {}, QWidget::DrawChildren);
        // In a face of 26 by 26 the centre is at about 13, 13. The point 1, 1 is some 17 pixels
        // away from it, outside a disc of radius 13, while 4, 13 is 9 pixels away and inside it.
        // The limits of 40 and 200 leave room for softened edges.
        QVERIFY(qAlpha(face.pixel(1, 1)) < 40);
        QVERIFY(qAlpha(face.pixel(4, 13)) > 200);
    } else {
        const int textWidth = QFontMetrics(button->font()).horizontalAdvance(QStringLiteral("Share"));
        // The button must be wider than its label, so there is space left around or beside the
        // text.
        QVERIFY(button->sizeHint().width() > textWidth);
    }
}

void TestShareAndUpdate::menuCopiesAndSaves() {
    const QString file = writeImage(m_folders->path(QStringLiteral("support/Photos/p2.jpg")));
    // A title with folder steps, slashes and a leading dot, none of which may end up in the
    // suggested file name.
    const QString hostile = QStringLiteral("../../.ssh/authorized_keys");
    ShareFinished button(ownPhoto(hostile, file), 24, false);
    QString suggested;
    const QString target = m_folders->path(QStringLiteral("saved/copy.jpg"));
    // The folder has to exist before the copy is saved into it.
    QDir().mkpath(QFileInfo(target).absolutePath());
    // Stands in for asking the player where to save. It records the path suggested and returns a
    // different one, so the test can tell that the copy goes to the answer and not to the
    // suggestion.
    button.setSaveLocation([&suggested, target](QWidget *, const QString &path) {
        suggested = path;
        return target;
    });
    std::unique_ptr<QMenu> menu(button.makeMenu());
    QStringList texts;
    for (QAction *action : menu->actions())
        if (!action->isSeparator()) texts << action->text();
    QCOMPARE(texts, QStringList({QStringLiteral("Copy Picture"), QStringLiteral("Copy Message"),
                                 QStringLiteral("Save a Copy…"), QStringLiteral("Send by E-mail…")}));
    // Finds an entry by its exact text and gives null when there is none; the list compared above
    // ensures that the texts used below exist. The cast on the null is needed because all returns
    // of a lambda without a declared return type must have the same type.
    const auto action = [&menu](const QString &text) {
        for (QAction *a : menu->actions())
            if (a->text() == text) return a;
        return static_cast<QAction *>(nullptr);
    };

    action(QStringLiteral("Copy Message"))->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), button.item()->message);
    action(QStringLiteral("Copy Picture"))->trigger();
    // The size of 12 by 8 shows that the clipboard holds the picture from the file and not a
    // rendering of the button.
    QCOMPARE(qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData()).size(), QSize(12, 8));

    action(QStringLiteral("Save a Copy…"))->trigger();
    // The suggested name is made safe from the title: no folders, not hidden.
    QCOMPARE(QFileInfo(suggested).fileName(), QStringLiteral("ssh authorized_keys.jpg"));
    // Reads the copy back from the path that the save function returned, which also proves that it
    // is a readable image.
    QCOMPARE(QImage(target).size(), QSize(12, 8));
}

void TestShareAndUpdate::updateNotices_data() {
    // QTest can carry this enum in a column because of the Q_DECLARE_METATYPE near the top, which
    // has to stand outside any namespace and before this use.
    QTest::addColumn<UpdateChecker::Result::Kind>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("link");
    using Kind = UpdateChecker::Result::Kind;
    QTest::newRow("up to date") << Kind::upToDate << QStringLiteral("You’re up to date")
                                << QStringLiteral("Morrowick 1.9 is the newest version.") << false;
    QTest::newRow("newer") << Kind::newer << QStringLiteral("A new version of Morrowick is out")
                           << QStringLiteral("Morrowick 1.10 is ready to download. You have 1.9.") << true;
    QTest::newRow("failed") << Kind::failed << QStringLiteral("Couldn’t check for updates")
                            << QStringLiteral("Check your connection and try again.") << false;
}

void TestShareAndUpdate::updateNotices() {
    QFETCH(UpdateChecker::Result::Kind, kind);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(bool, link);
    // Up to date and failed carry neither a version nor a page. The 1.9 in the first notice is the
    // player's own version, passed separately to updateNotice().
    UpdateChecker::Result result{kind, {}, {}};
    if (kind == UpdateChecker::Result::Kind::newer) result = {kind, QStringLiteral("1.10"), QUrl(QStringLiteral("https://morrowick.example/get"))};
    const UpdateNotice notice = updateNotice(result, QStringLiteral("1.9"));
    QCOMPARE(notice.title, title);
    QCOMPARE(notice.text, text);
    // Only the newer result has a page, so a valid page is what tells a notice with something to
    // open from the others.
    QCOMPARE(notice.page.isValid(), link);
}

void TestShareAndUpdate::updateCommandFollowsTheChecker() {
    LoopbackHttpServer server;
    // 1.10 has to count as newer than 1.9. Compared as text it would come first, since "1" sorts
    // before "9"; compared by parts, 10 is greater than 9.
    HttpResponse slow = HttpResponse::ok(R"({"version":"1.10","page":"https://morrowick.example/get"})");
    // Keeps the first check open for 200 ms, so the disabled state can be seen before the reply
    // arrives.
    slow.delayMs = 200;
    // 1.9.0 must count as equal to 1.9, which the second notice below confirms by being the up to
    // date one.
    HttpResponse same = HttpResponse::ok(R"({"version":"1.9.0"})");
    server.routeSequence(QStringLiteral("/update.json"), {slow, same, HttpResponse::ok("garbage")});
    UpdaterModel model(m_folders->defaults(), server.url(QStringLiteral("/update.json")), QStringLiteral("1.9"));
    QList<UpdateNotice> told;
    // Takes the place of showing a notice: each finished check adds one entry to the list, and the
    // size of the list tells the test when a check is over.
    model.setTeller([&told](const UpdateNotice &notice, QWidget *) { told.append(notice); });
    UpdateCommands commands(model);
    QAction *check = commands.checkForUpdatesAction();
    QCOMPARE(check->text(), QStringLiteral("Check for Updates…"));
    QMenu menu;
    // The menu is filled before addTo() is called, so there is an About entry for the command to
    // follow.
    menu.addAction(QStringLiteral("About Morrowick"))->setMenuRole(QAction::AboutRole);
    menu.addSeparator();
    menu.addAction(QStringLiteral("Quit"));
    commands.addTo(menu);
    QCOMPARE(menu.actions().indexOf(check), 1); // right after the About entry
    // Started with the model: the command is ready at once.
    QVERIFY(model.canCheckForUpdates());
    QVERIFY(check->isEnabled());

    check->trigger();
    // No events have run since the trigger, so the reply cannot have been handled yet and these
    // checks do not depend on timing.
    QVERIFY(!model.canCheckForUpdates());
    QVERIFY(!check->isEnabled()); // while the check runs
    check->trigger();             // a disabled action does nothing
    QTRY_COMPARE_WITH_TIMEOUT(told.size(), 1, 10000);
    QVERIFY(check->isEnabled());
    QCOMPARE(told[0].page, QUrl(QStringLiteral("https://morrowick.example/get")));
    QVERIFY(told[0].text.contains(QStringLiteral("1.10")));

    check->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(told.size(), 2, 10000);
    QCOMPARE(told[1], updateNotice({UpdateChecker::Result::Kind::upToDate, {}, {}}, QStringLiteral("1.9")));
    check->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(told.size(), 3, 10000);
    QCOMPARE(told[2], updateNotice({}, QStringLiteral("1.9"))); // garbage means no update
    // One request for each of the three checks that ran. A request from the second trigger, made
    // while the action was disabled, would have brought this to 4.
    QCOMPARE(server.requestCount(QStringLiteral("/update.json")), 3);
}

void TestShareAndUpdate::downloadPageOpensFromTheNotice() {
    UrlRecorder recorder;
    // Sends https addresses to the recorder in place of the desktop's browser. The handler holds
    // for the whole process until it is unset.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    QWidget window;
    window.show();
    const QUrl page(QStringLiteral("https://morrowick.example/get"));
    WoodNotice *box = showUpdateNotice(updateNotice({UpdateChecker::Result::Kind::newer, QStringLiteral("2.0"), page},
                                                    QStringLiteral("1.9")),
                                       &window);
    // A notice with a page offers two choices, so it has a decline button beside the one that
    // opens the page.
    QVERIFY(box->declineButton());
    QCOMPARE(box->acceptButton()->text(), QStringLiteral("Open the Download Page"));
    // The whole window title fits the notice's width.
    QVERIFY(QFontMetrics(box->font()).horizontalAdvance(box->windowTitle() + QStringLiteral(" — Morrowick")) < box->width() - 80);
    saveShot(*box, QStringLiteral("update-notice"));
    box->acceptButton()->click();
    // click() runs its handlers before it returns, so the address is already recorded, and
    // recorded only once.
    QCOMPARE(recorder.opened, QList<QUrl>{page});
    // Has to happen before the recorder goes out of scope, or the handler would point to a
    // destroyed object.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

    // Nothing to open when there is nothing new.
    WoodNotice *plain = showUpdateNotice(updateNotice({UpdateChecker::Result::Kind::upToDate, {}, {}}, QStringLiteral("1.9")), &window);
    QVERIFY(!plain->declineButton());
    plain->close();
}

void TestShareAndUpdate::commandTextFollowsTheLanguage() {
    // No check is triggered in this test, so the address only fills the constructor's argument.
    UpdaterModel model(m_folders->defaults(), QUrl(QStringLiteral("https://updates.example/u.json")), QStringLiteral("1.0"));
    UpdateCommands commands(model);
    AppLanguageStore::shared().setSelected(AppLanguage::ja);
    // The text is read only after pending events have run, here and after the switch to German.
    QCoreApplication::processEvents();
    QCOMPARE(commands.checkForUpdatesAction()->text(), QStringLiteral("アップデートを確認…"));
    AppLanguageStore::shared().setSelected(AppLanguage::de);
    QCoreApplication::processEvents();
    // The no-break space keeps the ellipsis on the same line as the word before it; an ordinary
    // space here would not compare equal.
    QCOMPARE(commands.checkForUpdatesAction()->text(), QStringLiteral("Nach Updates suchen\u00A0…"));
    AppLanguageStore::shared().setSelected(AppLanguage::en);
}

QTEST_MAIN(TestShareAndUpdate)
#include "tst_share_and_update.moc"
