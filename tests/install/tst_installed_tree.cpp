// The build installed into a temporary prefix, as a distribution's package lays it out: what the
// tree holds, the desktop entry and the software-centre component as the distribution's own tools
// read them, and the installed program started from there on its own data.

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

// Installs the build once, in initTestCase, and lets the other functions look at that one tree
// through installed(). Qt Test runs initTestCase first and skips the rest if it fails, so they can
// count on a complete install. The cmake step and the validators go through run(), which waits for
// the end of a command. The game has a QProcess of its own, because it has to be watched while it
// runs and then stopped by a signal.
class InstalledTreeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void theTreeHoldsWhatTheGameNeeds();
    void theDistributionsValidatorsPassIt_data();
    void theDistributionsValidatorsPassIt();
    void theInstalledGameRunsOnItsOwnData();

private:
    [[nodiscard]] QString installed(const QString &path) const { return m_prefix.filePath(path); }

    // Deleted with all it holds when the test object goes, so the tree lasts for every function.
    QTemporaryDir m_prefix;
};

namespace {

// Runs a command to its end; its output, both streams, goes to output.
int run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // A program that cannot be started ends here too, not only one that takes over two minutes;
    // output is then left as it was.
    if (!process.waitForFinished(120000)) return -1;
    if (output) *output = process.readAll();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace

void InstalledTreeTest::initTestCase() {
    QVERIFY(m_prefix.isValid());
    QByteArray output;
    QCOMPARE(run(QStringLiteral(MORROWICK_CMAKE),
                 {QStringLiteral("--install"), QStringLiteral(MORROWICK_BUILD_TREE), QStringLiteral("--prefix"), m_prefix.path()},
                 &output),
             0);
}

void InstalledTreeTest::theTreeHoldsWhatTheGameNeeds() {
    QVERIFY(QFileInfo(installed(QStringLiteral("bin/morrowick"))).isExecutable());
    const QDir data(installed(QStringLiteral("share/morrowick")));
    // The same 27 that tst_catalogue.cpp expects of builtInPictures(); a picture added to the
    // catalogue changes both.
    QCOMPARE(QDir(data.filePath(QStringLiteral("Pictures"))).entryList({QStringLiteral("*.jpg")}, QDir::Files).size(), 27);
    QVERIFY(QFileInfo(data.filePath(QStringLiteral("bundled_facets.json"))).isFile());
    for (const char *language : {"de", "es", "fr", "ja", "ko", "zh_Hans", "zh_Hant"})
        QVERIFY2(QFileInfo(data.filePath(QStringLiteral("translations/morrowick_%1.qm").arg(QLatin1String(language)))).isFile(),
                 language);
    for (const char *file : {"share/applications/morrowick.desktop", "share/metainfo/app.morrowick.Morrowick.metainfo.xml",
                             "share/icons/hicolor/scalable/apps/morrowick.svg",
                             "share/icons/hicolor/256x256/apps/morrowick.png", "share/doc/morrowick/copyright"})
        QVERIFY2(QFileInfo(installed(QString::fromLatin1(file))).isFile(), file);
}

void InstalledTreeTest::theDistributionsValidatorsPassIt_data() {
    QTest::addColumn<QString>("validator");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("desktop entry") << QStringLiteral("desktop-file-validate")
                                   << QStringList{installed(QStringLiteral("share/applications/morrowick.desktop"))};
    // --no-net: the screenshots' addresses are not fetched here.
    QTest::newRow("AppStream component")
        << QStringLiteral("appstreamcli")
        << QStringList{QStringLiteral("validate"), QStringLiteral("--no-net"),
                       installed(QStringLiteral("share/metainfo/app.morrowick.Morrowick.metainfo.xml"))};
}

void InstalledTreeTest::theDistributionsValidatorsPassIt() {
    QFETCH(QString, validator);
    QFETCH(QStringList, arguments);
    const QString program = QStandardPaths::findExecutable(validator);
    // Skips this row only; the other validator still runs.
    if (program.isEmpty()) QSKIP("the validator is not installed (scripts/setup installs it)");
    QByteArray output;
    const int code = run(program, arguments, &output);
    QVERIFY2(code == 0, output.constData());
}

void InstalledTreeTest::theInstalledGameRunsOnItsOwnData() {
    // Declared before the process, so on an early return the game is killed before its home is
    // deleted.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // Starts from the test's own environment, so PATH and the display settings carry over.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"CONFIG", "DATA", "CACHE"})
        env.insert(QStringLiteral("XDG_%1_HOME").arg(QLatin1String(name)), home.filePath(QString::fromLatin1(name)));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("TMPDIR"), home.path());
    // A German desktop: the game's own tables for German must be found in the installed tree.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("morrowick.info=true;qt.multimedia*=false"));
    QProcess game;
    game.setProcessEnvironment(env);
    game.setProcessChannelMode(QProcess::MergedChannels);
    game.start(installed(QStringLiteral("bin/morrowick")), {});
    QVERIFY(game.waitForStarted(10000));
    QByteArray said;
    // The path is compared as text, so it is cleaned first; data found anywhere but in this prefix
    // does not match.
    const QByteArray dataLine = "with its data in " + QDir::cleanPath(installed(QStringLiteral("share/morrowick"))).toUtf8();
    // The condition is evaluated again until it holds, and each round adds the new output to said.
    // The reading stands first because && may skip what follows it.
    QTRY_VERIFY2_WITH_TIMEOUT((said += game.readAll()).contains(dataLine) && said.contains("Texts in de from"),
                              said.constData(), 30000);
    // The game's table and Qt's own.
    const qsizetype tables = said.mid(said.indexOf("Texts in de from") + 17).trimmed().split(' ').first().toInt();
    // The 17 covers the 16 characters of the phrase and one space, so "Texts in de from 2 ..."
    // gives 2; a word that is no number gives 0.
    QVERIFY2(tables == 2, said.constData());
    QVERIFY2(!said.contains("Could not load"), said.constData());
    // Guards the kill as well: processId() is 0 for an ended process, and kill() with 0 signals
    // the whole process group, this test included.
    QCOMPARE(game.state(), QProcess::Running);
    ::kill(pid_t(game.processId()), SIGTERM);
    QVERIFY(game.waitForFinished(20000));
    // A process that SIGTERM ends by default counts as crashed, so the game has to catch the
    // signal and leave by itself.
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 0);
}

QTEST_GUILESS_MAIN(InstalledTreeTest)
#include "tst_installed_tree.moc"
