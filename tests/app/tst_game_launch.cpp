/*
 * Starts the game in several ways and checks what it does with the player's profile and windows,
 * from the first read of the settings to the end of the run. Some tests build GameServices and
 * then MorrowickApp in this process; others launch the real program, once or twice, and watch its
 * exit, its messages and its files. A profile has to be on disk before GameServices is made, since
 * the stores read it then. Inner scopes end one game before its profile is looked at again,
 * started anew or removed.
 */
#include "full_disk.h"

#include "app/game_services.h"
#include "app/main_window.h"
#include "app/morrowick_app.h"
#include "platform/single_instance.h"
#include "platform/user_defaults.h"
#include "texts/app_language.h"
#include "texts/texts_keys.h"
#include "ui/fonts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace morrowick;

// The tests that write settings for a game in this process share one profile folder, so they clear
// it before they begin and after they end. The others with a profile of their own put it in a
// temporary folder.
class GameLaunchTest : public QObject {
    Q_OBJECT

private slots:
    void aSecondLaunchOpensAWindowInTheRunningGame();
    void aSecondGameOnTheSameProfileWritesNothing_data();
    void aSecondGameOnTheSameProfileWritesNothing();
    void anUnreadableProfileIsToldAtStart_data();
    void anUnreadableProfileIsToldAtStart();
    void aFullDiskIsToldOnce();
    void windowsComeBackWhereTheyWere();
    void theMigrationComesBeforeTheStoresRead();
};

// The game as its program starts it, in this process; the game's own program is then launched a
// second time, as a player would, and must hand its window to this one and end.
void GameLaunchTest::aSecondLaunchOpensAWindowInTheRunningGame() {
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/morrowick");
    // The program is looked for beside the test's own executable. Where it was not built the test
    // is skipped and not failed.
    if (!QFileInfo(program).isExecutable()) QSKIP("the game's program is not built");
    Fonts::load();
    SingleInstance instance;
    // The role is taken before the program is launched: the second start must find a game already
    // answering, or it would become the running game itself and not end.
    if (instance.start() != SingleInstance::Role::primary) QSKIP("a game is already running for this user");
    GameServices services;
    MorrowickApp app(services);
    // Joins the two halves: a request from the other process becomes a new window here. Without it
    // the second program could still end well, but the count would stay at one.
    connect(&instance, &SingleInstance::newWindowRequested, &app, &MorrowickApp::openMainWindow);
    app.openMainWindow();
    QCOMPARE(app.windows().size(), 1);

    QProcess second;
    second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    second.start(program, {});
    QVERIFY(second.waitForStarted(10000));
    // This process answers while the other waits, so the event loop runs meanwhile.
    QVERIFY(QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, 20000));
    // The way it ended is checked first, because an exit code means nothing after a crash.
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    // A wait of its own, since the other process may be gone before this one has opened the window
    // it asked for.
    QVERIFY(QTest::qWaitFor([&] { return app.windows().size() == 2; }, 5000));
    for (MainWindow *window : app.windows()) QVERIFY(window->isVisible());
    app.quit();
}

namespace {

// A file that cannot be opened reads as empty, so a missing file and an empty one look alike to
// the caller.
QByteArray contents(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void GameLaunchTest::aSecondGameOnTheSameProfileWritesNothing_data() {
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    // Either way the two games cannot reach each other, but share the profile's files.
    QTest::newRow("another display") << QStringLiteral("DISPLAY") << QStringLiteral(":62");
    // Just a folder name: the test places it inside its temporary home. The display in the row
    // above is used as it stands.
    QTest::newRow("another temp folder") << QStringLiteral("TMPDIR") << QStringLiteral("tmp-second");
}

// Two games of the real program on one profile, as a player could start them: the second neither
// runs beside the first nor touches its files, and says why.
void GameLaunchTest::aSecondGameOnTheSameProfileWritesNothing() {
    QFETCH(QString, variable);
    QFETCH(QString, value);
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/morrowick");
    if (!QFileInfo(program).isExecutable()) QSKIP("the game's program is not built");
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // Both games get the same home and the same configuration, data and cache folders, so they
    // meet on the same files. The first variant is the base, and the second replaces a single
    // variable in it, which keeps each row to one cause.
    const auto environment = [&](bool second) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"CONFIG", "DATA", "CACHE"})
            env.insert(QStringLiteral("XDG_%1_HOME").arg(QLatin1String(name)), home.filePath(QString::fromLatin1(name)));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("TMPDIR"), home.filePath(QStringLiteral("tmp-first")));
        env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":61"));
        if (second) env.insert(variable, variable == u"TMPDIR" ? home.filePath(value) : value);
        return env;
    };
    // Both temporary folders are made for each row, so that TMPDIR names a real folder whichever
    // variable differs.
    for (const char *folder : {"tmp-first", "tmp-second"}) QVERIFY(QDir(home.path()).mkpath(QString::fromLatin1(folder)));
    const QString settings = home.filePath(QStringLiteral("CONFIG/Morrowick/settings.json"));
    // A player's profile past its first start, so that the first game has nothing of its own to write.
    QVERIFY(QDir().mkpath(QFileInfo(settings).absolutePath()));
    QFile seeded(settings);
    QVERIFY(seeded.open(QIODevice::WriteOnly));
    seeded.write(R"({"format":1,"values":{"help.seen":{"bool":true},"migration.fromSandboxContainer.v1":{"bool":true}}})"
                 "\n");
    seeded.close();
    // The lock lies beside the settings, in the profile itself. That is how a second game can
    // notice the first when display or temporary folder keep them from reaching each other.
    const QString lock = QFileInfo(settings).absolutePath() + QStringLiteral("/running.lock");

    QProcess first;
    first.setProcessEnvironment(environment(false));
    first.setProcessChannelMode(QProcess::ForwardedChannels);
    first.start(program, {});
    QVERIFY(first.waitForStarted(10000));
    // The second game must not start until the lock is there; otherwise either of them could get
    // the profile first.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(lock).isFile(), 20000);
    const QByteArray saved = contents(settings);
    // The time is kept along with the contents, because a rewrite with the very same bytes would
    // show in the time alone.
    const QDateTime savedAt = QFileInfo(settings).lastModified();

    QProcess second;
    second.setProcessEnvironment(environment(true));
    second.start(program, {});
    QVERIFY(second.waitForStarted(10000));
    QByteArray said;
    // Each read empties the channel, so the pieces are gathered in one place: the sentence may
    // arrive split over two reads.
    QTRY_VERIFY_WITH_TIMEOUT((said += second.readAllStandardError()).contains("Morrowick is already running"), 20000);
    QVERIFY(said.contains(QFileInfo(settings).absolutePath().toUtf8()));
    // It waits for the player to read that; it has shown nothing else and written nothing.
    QCOMPARE(second.state(), QProcess::Running);
    // Nobody is there to dismiss the message, so the second game is ended by force. The files are
    // compared after that, when it can no longer write.
    second.kill();
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(contents(settings), saved);
    QCOMPARE(QFileInfo(settings).lastModified(), savedAt);

    // The first plays on and ends as a game does, keeping the profile's files to itself to the end.
    QCOMPARE(first.state(), QProcess::Running);
    ::kill(pid_t(first.processId()), SIGTERM);
    QVERIFY(first.waitForFinished(20000));
    // A process that dies of a signal counts as crashed. A normal exit with code 0 therefore shows
    // that the game took the signal as a request to quit and went through its own ending.
    QCOMPARE(first.exitStatus(), QProcess::NormalExit);
    QCOMPARE(first.exitCode(), 0);
}

namespace {

// The notices the game put up over its windows.
QStringList notices(const MorrowickApp &app) {
    // Message boxes are found as children of the windows, at any depth, and gathered over all
    // windows. A notice put up once per window would thus be counted more than once.
    QStringList said;
    for (MainWindow *window : app.windows())
        for (const QMessageBox *box : window->findChildren<QMessageBox *>()) said << box->text();
    return said;
}

// Asks UserDefaults for the path, so the bytes land in the very file the game will read. The
// folder may be missing after removeProfile(), so it is made first; the file is closed when the
// function returns.
void writeSettings(const QByteArray &bytes) {
    const QString path = UserDefaults::settingsFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Takes the whole folder and not just the settings, so nothing else kept beside them reaches the
// next test.
void removeProfile() { QDir(QFileInfo(UserDefaults::settingsFilePath()).absolutePath()).removeRecursively(); }

} // namespace

// The first file breaks off in the middle of its JSON. The second is whole but has format 7 where
// the readable one has 1, so it gets a different message. The third is the counter-check: an empty
// "told" means no notice may appear.
void GameLaunchTest::anUnreadableProfileIsToldAtStart_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("told");
    QTest::newRow("damaged") << QByteArray("{\"format\":1,\"values\":{\"a\"") << QStringLiteral("damaged");
    QTest::newRow("newer") << QByteArray(R"({"format":7,"values":{}})") << QStringLiteral("cannot read it");
    QTest::newRow("readable") << QByteArray(R"({"format":1,"values":{"help.seen":{"bool":true}}})") << QString();
}

void GameLaunchTest::anUnreadableProfileIsToldAtStart() {
    QFETCH(QByteArray, file);
    QFETCH(QString, told);
    removeProfile();
    writeSettings(file);
    Fonts::load();
    {
        // The app is declared after the services it uses and so goes first when the scope ends.
        // Both are gone before the profile folder is removed.
        GameServices services;
        MorrowickApp app(services);
        app.openMainWindow();
        app.openMainWindow();
        const QStringList said = notices(app);
        if (told.isEmpty()) {
            QVERIFY2(said.isEmpty(), qPrintable(said.join(u'|')));
        } else {
            // Once, however many windows open, saying where the player's data is now.
            QCOMPARE(said.size(), 1);
            QVERIFY2(said.first().contains(told), qPrintable(said.first()));
            QVERIFY(said.first().contains(services.defaults().damagedCopyPath()));
            // The path named to the player must lead to the original bytes, unchanged, for the
            // damaged file as for the newer one.
            QCOMPARE(contents(services.defaults().damagedCopyPath()), file);
        }
        app.quit();
    }
    removeProfile();
}

void GameLaunchTest::aFullDiskIsToldOnce() {
    removeProfile();
    Fonts::load();
    test::FullDisk disk(QFileInfo(UserDefaults::settingsFilePath()).absolutePath());
    writeSettings(R"({"format":1,"values":{"help.seen":{"bool":true}}})");
    {
        GameServices services;
        MorrowickApp app(services);
        app.openMainWindow();
        // Writes out whatever is still pending while there is room. Otherwise the contents kept on
        // the next line could be older than what the game had meant to save.
        services.defaults().sync();
        const QByteArray saved = contents(UserDefaults::settingsFilePath());
        disk.fill(4096);
        for (int write = 0; write < 3; ++write) {
            // The texts are 8000, 8001 and 8002 characters long, so each round has a new value to
            // write and fails anew. Three failures must still give one notice.
            services.defaults().setText(QStringLiteral("test.large"), QString(8000 + write, u'x'));
            services.defaults().sync();
        }
        // The notice may come up a little later through the event loop, so it is waited for. The
        // pass through the loop further down gives a second one its chance to appear before the
        // count is taken again.
        QTRY_COMPARE(notices(app).size(), 1);
        QVERIFY(notices(app).first().contains(QStringLiteral("could not write")));
        QCoreApplication::processEvents();
        QCOMPARE(notices(app).size(), 1);
        // A write that fails must leave the last good settings whole, neither cut short nor
        // emptied.
        QCOMPARE(contents(UserDefaults::settingsFilePath()), saved);
        // Makes room again before the game ends, so that anything written on the way out does not
        // meet the full disk.
        disk.empty();
        app.quit();
    }
    removeProfile();
}

void GameLaunchTest::windowsComeBackWhereTheyWere() {
    removeProfile();
    writeSettings(R"({"format":1,"values":{"help.seen":{"bool":true}}})");
    Fonts::load();
    // The two places differ in position and in size, so windows that came back in each other's
    // place would be noticed.
    const QRect firstWas(120, 90, 1100, 820);
    const QRect secondWas(300, 200, 1000, 700);
    {
        GameServices services;
        MorrowickApp app(services);
        // Places belong to the order of opening: the first window opened in the next run takes
        // this one, the second takes the other. The quit ends the first run before a second set of
        // services reads the profile.
        app.openMainWindow()->setGeometry(firstWas);
        app.openMainWindow()->setGeometry(secondWas);
        app.quit();
    }
    {
        GameServices services;
        MorrowickApp app(services);
        const MainWindow *first = app.openMainWindow();
        const MainWindow *second = app.openMainWindow();
        QCOMPARE(first->geometry(), firstWas);
        QCOMPARE(second->geometry(), secondWas);
        // A third window has no place of its own yet: the game's size.
        QCOMPARE(app.openMainWindow()->size(), MainWindow::defaultSize);
        app.quit();
    }
    removeProfile();
}

// An earlier build's container holds the player's language: the root carries it over before the
// language store reads its setting, so the game starts in it.
void GameLaunchTest::theMigrationComesBeforeTheStoresRead() {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    // Puts the environment back however the test ends, also when a failed check returns early.
    // Later code in this process would otherwise look for its profile in a folder that is gone.
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", oldHome);
        qputenv("XDG_CONFIG_HOME", oldConfig);
    });
    const QString preferences = home.filePath(QStringLiteral("Library/Containers/app.morrowick.Morrowick/Data/Library/"
                                                             "Preferences/app.morrowick.Morrowick.plist"));
    QVERIFY(QDir().mkpath(QFileInfo(preferences).absolutePath()));
    QFile file(preferences);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict><key>app.language</key><string>fr</string></dict></plist>
)");
    // Closing brings the text to disk, and that has to happen before the services are made on the
    // next line, as they look for the old preferences then.
    file.close();
    GameServices services;
    // Two things are checked: the language store already has French, so it read after the move,
    // and the value now stands in the game's own settings under its key.
    QCOMPARE(services.language().selected(), AppLanguage::fr);
    QCOMPARE(services.defaults().value(TextsKeys::language), QStringLiteral("fr"));
    services.language().setSelected(AppLanguage::en);
}

QTEST_MAIN(GameLaunchTest)
#include "tst_game_launch.moc"
