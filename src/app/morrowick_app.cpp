#include "app/morrowick_app.h"

#include "app/main_window.h"

namespace morrowick {

MorrowickApp::MorrowickApp(QObject *parent) : QObject(parent) {}

void MorrowickApp::openMainWindow() {
    auto *window = new MainWindow;
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace morrowick
