#include "app/morrowick_app.h"
#include "platform/single_instance.h"
#include "ui/fonts.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Morrowick"));
    QApplication::setOrganizationName(QStringLiteral("Morrowick"));
    QApplication::setApplicationDisplayName(QStringLiteral("Morrowick"));
    // The last main window closed ends the game.
    QApplication::setQuitOnLastWindowClosed(true);

    morrowick::SingleInstance instance;
    if (instance.start() == morrowick::SingleInstance::Role::forwarded) return 0;

    // The interface and icon fonts before any window is made.
    morrowick::Fonts::load();
    morrowick::MorrowickApp app;
    QObject::connect(&instance, &morrowick::SingleInstance::newWindowRequested, &app,
                     &morrowick::MorrowickApp::openMainWindow);
    app.openMainWindow();
    return QApplication::exec();
}
