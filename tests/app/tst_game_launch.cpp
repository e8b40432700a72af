#include "app/game_services.h"
#include "app/main_window.h"
#include "app/morrowick_app.h"
#include "platform/single_instance.h"
#include "ui/fonts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

using namespace morrowick;

class GameLaunchTest : public QObject {
    Q_OBJECT

private slots:
    void aSecondLaunchOpensAWindowInTheRunningGame();
};

// The game as its program starts it, in this process; the game's own program is then launched a
// second time, as a player would, and must hand its window to this one and end.
void GameLaunchTest::aSecondLaunchOpensAWindowInTheRunningGame() {
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/morrowick");
    if (!QFileInfo(program).isExecutable()) QSKIP("the game's program is not built");
    Fonts::load();
    SingleInstance instance;
    if (instance.start() != SingleInstance::Role::primary) QSKIP("a game is already running for this user");
    GameServices services;
    MorrowickApp app(services);
    connect(&instance, &SingleInstance::newWindowRequested, &app, &MorrowickApp::openMainWindow);
    app.openMainWindow();
    QCOMPARE(app.windows().size(), 1);

    QProcess second;
    second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    second.start(program, {});
    QVERIFY(second.waitForStarted(10000));
    // This process answers while the other waits, so the event loop runs meanwhile.
    QVERIFY(QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, 20000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QVERIFY(QTest::qWaitFor([&] { return app.windows().size() == 2; }, 5000));
    for (MainWindow *window : app.windows()) QVERIFY(window->isVisible());
    app.quit();
}

QTEST_MAIN(GameLaunchTest)
#include "tst_game_launch.moc"
