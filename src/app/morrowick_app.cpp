/*
 * Keeps track of the open main windows and closes their roots however the program ends. A window
 * joins the list in openMainWindow and leaves it by being destroyed, which clears its QPointer;
 * windows() skips the cleared ones.
 */
#include "app/morrowick_app.h"

#include "app/game_services.h"
#include "app/main_window.h"
#include "app/root_view.h"
#include "presentation/settings_view.h"

#include <QApplication>

namespace morrowick {

MorrowickApp::MorrowickApp(GameServices &services, QObject *parent) : QObject(parent), m_services(services) {
    // However the event loop ends (the last window, Quit, the session manager), puzzles are saved.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        // After quit() a closed window may still await its deletion, so a root can be closed a
        // second time here.
        for (MainWindow *window : windows()) window->root()->close();
    });
}

MorrowickApp::~MorrowickApp() {
    for (MainWindow *window : windows()) delete window;
    delete SettingsWindow::existing();
}

MainWindow *MorrowickApp::openMainWindow() {
    auto *window = new MainWindow(m_services.updater());
    connect(window, &MainWindow::newWindowRequested, this, &MorrowickApp::openMainWindow);
    connect(window, &MainWindow::quitRequested, this, &MorrowickApp::quit);
    m_windows.append(window);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void MorrowickApp::quit() {
    // Closing deletes a window later, from the event loop, so the pointers in this copied list
    // stay valid throughout.
    for (MainWindow *window : windows()) window->close();
    if (QWidget *settings = SettingsWindow::existing()) settings->close();
    QCoreApplication::quit();
}

QList<MainWindow *> MorrowickApp::windows() const {
    QList<MainWindow *> open;
    for (const QPointer<MainWindow> &window : m_windows) {
        if (window) open.append(window);
    }
    return open;
}

} // namespace morrowick
