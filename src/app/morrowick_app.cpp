/*
 * Keeps track of the open main windows, carries out their requests and warns the player about
 * trouble with saved data. Each window comes through openMainWindow, which gives it a free
 * geometry slot, connects it, lists it and shows it. Closed windows delete themselves and the list
 * holds guarded pointers, so the other methods reach the living ones through windows(). Puzzles
 * are closed with their window and again as the application quits, so both ways of ending reach
 * them.
 */
#include "app/morrowick_app.h"

#include "app/app_keys.h"
#include "app/game_services.h"
#include "app/main_window.h"
#include "app/root_view.h"
#include "texts/app_language.h"
#include "texts/language_manager.h"
#include "texts/localized.h"
#include "platform/single_instance.h"
#include "platform/user_defaults.h"
#include "presentation/settings_view.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <algorithm>
#include <cstdio>

namespace morrowick {

MorrowickApp::MorrowickApp(GameServices &services, QObject *parent)
    : QObject(parent),
      m_services(services),
      m_settings(std::make_unique<SettingsWindow>(SettingsView::Services{
          services.defaults(), services.sound(), services.feed(), services.language(), &services.frames()})) {
    // However the event loop ends (the last window, Quit, the session manager), puzzles are saved.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        // A window closed by quit() may still be waiting for its deferred deletion here, so its
        // root can be closed a second time.
        for (MainWindow *window : windows()) window->root()->close();
    });
    connect(&services.defaults(), &UserDefaults::saveFailed, this, [this] {
        // The flag is never cleared, so later failures in the same session stay silent even if
        // saving worked in between.
        tellOnce(m_toldCannotSave, localized("Your progress cannot be saved"),
                 localized("Morrowick could not write its saved data: the disk may be full. You can go on "
                           "playing, and everything is saved again as soon as there is room."));
    });
}

MorrowickApp::~MorrowickApp() {
    // windows() returns a list of its own, so deleting while walking it is fine; the guarded
    // pointers in m_windows turn null by themselves.
    for (MainWindow *window : windows()) delete window;
}

MainWindow *MorrowickApp::openMainWindow() {
    auto *window = new MainWindow(m_services.updater());
    // Each window comes back where it was and as large: the first open one where the first was
    // last, the second where the second was, and so on.
    int slot = 0;
    // Taken before the new window is listed, so its own key is not compared. With windows open on
    // slots 0 and 2, slot 0 is taken and the new one gets 1. A slot is free again once its window
    // is deleted.
    const QList<MainWindow *> open = windows();
    const auto taken = [&open](const QString &key) {
        return std::any_of(open.begin(), open.end(), [&key](const MainWindow *other) { return other->geometryKey() == key; });
    };
    while (taken(AppKeys::windowGeometryPrefix + QString::number(slot))) ++slot;
    // Done before show(), so the window appears at its stored place instead of jumping there.
    window->keepGeometryIn(m_services.defaults(), AppKeys::windowGeometryPrefix + QString::number(slot));
    connect(window, &MainWindow::newWindowRequested, this, &MorrowickApp::openMainWindow);
    connect(window, &MainWindow::quitRequested, this, &MorrowickApp::quit);
    connect(window, &MainWindow::settingsRequested, this, [this] { m_settings->show(); });
    m_windows.append(window);
    window->show();
    window->raise();
    window->activateWindow();
    // Comes after the window is listed and shown, so that the message has a window to stand over.
    tellHowTheStoreOpened();
    return window;
}

void MorrowickApp::tellHowTheStoreOpened() {
    const UserDefaults &defaults = m_services.defaults();
    const QString copy = defaults.damagedCopyPath().isEmpty() ? UserDefaults::settingsFilePath() : defaults.damagedCopyPath();
    switch (defaults.opened()) {
    case UserDefaults::Opened::asItWas: return;
    // This case and the next share one flag, so opening more windows does not repeat the message.
    case UserDefaults::Opened::damaged:
        tellOnce(m_toldUnreadable, localized("Your saved data could not be read"),
                 localizedFormat("Morrowick found its saved data damaged and starts afresh. The old file is kept "
                                 "at %1.",
                                 {copy}));
        return;
    case UserDefaults::Opened::newer:
        tellOnce(m_toldUnreadable, localized("Your saved data is from a newer Morrowick"),
                 localizedFormat("This version cannot read it, so it starts afresh and leaves it as it is. The "
                                 "file is kept at %1.",
                                 {copy}));
        return;
    }
}

// The caller owns the flag, one for each kind of message. It is set before the box opens, so a
// second report arriving while the box is up adds no other.
void MorrowickApp::tellOnce(bool &told, const QString &title, const QString &text) {
    if (told) return;
    told = true;
    QWidget *front = QApplication::activeWindow();
    // No window of the game is active when the player is in another program; the most recently
    // opened one is used then. With none at all, the box blocks the whole application instead.
    if (front == nullptr && !windows().isEmpty()) front = windows().constLast();
    auto *box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, front);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(front ? Qt::WindowModal : Qt::ApplicationModal);
    // Returns at once, so the code whose save failed is not held in a nested event loop. The box
    // deletes itself when closed.
    box->open();
}

int MorrowickApp::refuseSharedProfile() {
    // The texts in the system's language: the chosen one is in the profile this launch leaves alone.
    const auto nothingStored = UserDefaults::inMemory();
    AppLanguageStore language(*nothingStored);
    LanguageManager tables(language);
    const QString folder = QFileInfo(UserDefaults::settingsFilePath()).absolutePath();
    const QString title = localized("Morrowick is already running");
    const QString text = localizedFormat("Another Morrowick is playing with the same saved games (%1), and only one "
                                         "can use them at a time. Switch to that one, or quit it and start again.",
                                         {folder});
    // Printed before the box, because exec() below waits until the player answers.
    std::fprintf(stderr, "%s\n%s\n", qPrintable(title), qPrintable(text));
    std::fflush(stderr);
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok);
    box.exec();
    return 1;
}

void MorrowickApp::quit() {
    // Goes through closeEvent, so each window stores its geometry and closes its puzzle before the
    // event loop is told to end.
    for (MainWindow *window : windows()) window->close();
    if (QWidget *settings = m_settings->existing()) settings->close();
    QCoreApplication::quit();
}

QList<MainWindow *> MorrowickApp::windows() const {
    QList<MainWindow *> open;
    for (const QPointer<MainWindow> &window : m_windows) {
        // Entries of deleted windows stay in m_windows as null and are skipped. The order of
        // opening is kept, so the last element is the newest window.
        if (window) open.append(window);
    }
    return open;
}

} // namespace morrowick
