#include "app/game_services.h"
#include "app/main_window.h"
#include "app/morrowick_app.h"
#include "app/root_view.h"
#include "app/termination.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/shared_instance.h"
#include "platform/single_instance.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QBuffer>
#include <QIcon>
#include <QImageReader>
#include <QtConcurrent>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Morrowick"));
    QApplication::setOrganizationName(QStringLiteral("Morrowick"));
    QApplication::setApplicationDisplayName(QStringLiteral("Morrowick"));
    QApplication::setApplicationVersion(QStringLiteral(MORROWICK_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("morrowick"));
    // The first image read in a format no plugin reads (a PNG of the style's, as the window is made)
    // loads every image plugin to ask it; that is done here beside the window's making instead (the
    // application waits for it as it ends).
    (void)QtConcurrent::run([] {
        QBuffer none;
        QImageReader(&none, "png").canRead();
    });
    // The last main window closed ends the game.
    QApplication::setQuitOnLastWindowClosed(true);
    // SIGTERM and SIGINT end the game the way Quit does, from the start on: one that comes while the
    // game is still starting is taken as soon as its event loop runs.
    morrowick::MorrowickApp *running = nullptr;
    morrowick::TerminationSignals termination([&running] {
        if (running)
            running->quit();
        else
            QCoreApplication::quit();
    });

    // A game already open on this profile and display takes the launch as a new window of its own.
    morrowick::SingleInstance instance;
    if (instance.start(3000, 10000) == morrowick::SingleInstance::Role::forwarded) return 0;

    // The interface and icon fonts before any window is made.
    morrowick::Fonts::load();
    // One game writes a profile: one that did not answer, or runs on another display or with another
    // temp folder, keeps it, and this one says so and ends before it reads or writes anything.
    morrowick::ProfileLock profile;
    if (!profile.tryLock()) return morrowick::MorrowickApp::refuseSharedProfile();
    qCInfo(morrowick::lcMorrowick).noquote() << "Morrowick" << QApplication::applicationVersion() << "with its data in"
                                              << morrowick::Resources::dataDir();
    // Made before any window and destroyed after the last one. Every service comes from it: one the
    // game asks for that it did not install ends the game, naming the service.
    morrowick::SharedServices::requireInstalled();
    morrowick::GameServices services;
    morrowick::MorrowickApp app(services);
    running = &app;
    QObject::connect(&instance, &morrowick::SingleInstance::newWindowRequested, &app,
                     &morrowick::MorrowickApp::openMainWindow);
    // The window icon once the first window shows its content: looking it up and handing it to the
    // window system takes longer than drawing the gallery. It is the icon theme's when the game is
    // installed, else the one in the data folder beside the program.
    QObject::connect(app.openMainWindow()->root(), &morrowick::RootView::contentShown, &app, [] {
        const QString ownIcon = morrowick::Resources::path(QString(), QStringLiteral("morrowick"), QStringLiteral("png"));
        QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("morrowick"), QIcon(ownIcon)));
    }, Qt::SingleShotConnection);
    return QApplication::exec();
}
