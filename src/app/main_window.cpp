/*
 * Puts a RootView, whose gallery comes from a factory, into a top-level window with its own menu
 * bar. Close Window and About are handled here, while new window, settings and quit leave as
 * signals for whoever opened the window to carry out. Menus and actions are made without text;
 * setTexts names them at the end of the constructor and again at each language change. Geometry is
 * stored on closing only if keepGeometryIn was called before, because closeEvent writes to the
 * store remembered there.
 */
#include "app/main_window.h"
#include "presentation/wood_notice.h"
#include "platform/user_defaults.h"
#include "presentation/menu_look.h"

#include "app/home_view.h"
#include "app/root_view.h"
#include "presentation/follows_app_language.h"
#include "texts/localized.h"
#include "presentation/settings_view.h"
#include "presentation/update_commands.h"
#include "presentation/updater_model.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

namespace morrowick {

namespace {

// QT_TRANSLATE_NOOP only marks a string for the translation tools. The lookup happens in setTexts
// and showAbout, so these constants stay valid whatever language is chosen later.
const char *const kGame = QT_TRANSLATE_NOOP("Morrowick", "&Game");
const char *const kHelp = QT_TRANSLATE_NOOP("Morrowick", "&Help");
const char *const kNewWindow = QT_TRANSLATE_NOOP("Morrowick", "New Window");
const char *const kCloseWindow = QT_TRANSLATE_NOOP("Morrowick", "Close Window");
const char *const kSettings = QT_TRANSLATE_NOOP("Morrowick", "Settings…");
const char *const kQuit = QT_TRANSLATE_NOOP("Morrowick", "Quit Morrowick");
const char *const kAbout = QT_TRANSLATE_NOOP("Morrowick", "About Morrowick");
const char *const kAboutText =
    QT_TRANSLATE_NOOP("Morrowick", "Morrowick %1\nA jigsaw puzzle game. No accounts, no ads, nothing reported.");

// Some platforms define no standard Preferences shortcut and give an empty sequence; Ctrl and
// comma stand in there.
QKeySequence settingsShortcut() {
    const QKeySequence standard(QKeySequence::Preferences);
    return standard.isEmpty() ? QKeySequence(Qt::CTRL | Qt::Key_Comma) : standard;
}

} // namespace

// Members are initialised in the order the header declares them, so both menus exist before the
// actions put into m_gameMenu. The null actions are added in the body, since separators have to
// come between them.
MainWindow::MainWindow(UpdaterModel &updater, QWidget *parent)
    : QMainWindow(parent),
      m_root(new RootView([](RootView::Start start, QWidget *host) { return new HomeView(std::move(start), host); },
                          this)),
      m_gameMenu(menuBar()->addMenu(QString())),
      m_helpMenu(menuBar()->addMenu(QString())),
      m_newWindow(m_gameMenu->addAction(QString())),
      m_closeWindow(m_gameMenu->addAction(QString())),
      m_settings(nullptr),
      m_quit(nullptr),
      m_about(nullptr),
      m_updates(new UpdateCommands(updater, this)) {
    // An accepted close also deletes the window, so a pointer kept past that point has to be a
    // QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Morrowick"));
    setMinimumSize(RootView::minimumWidth, RootView::minimumHeight);
    resize(defaultSize);
    setCentralWidget(m_root);
    new LocalizedRoot(this);
    styleMenu(m_gameMenu);
    styleMenu(m_helpMenu);

    m_newWindow->setShortcut(QKeySequence::New);
    m_closeWindow->setShortcut(QKeySequence::Close);
    m_gameMenu->addSeparator();
    m_settings = m_gameMenu->addAction(QString());
    m_settings->setShortcut(settingsShortcut());
    // On macOS the role, not the translated text, decides which items Qt moves to the application
    // menu.
    m_settings->setMenuRole(QAction::PreferencesRole);
    m_gameMenu->addSeparator();
    m_quit = m_gameMenu->addAction(QString());
    m_quit->setShortcut(QKeySequence::Quit);
    m_quit->setMenuRole(QAction::QuitRole);
    m_about = m_helpMenu->addAction(QString());
    m_about->setMenuRole(QAction::AboutRole);
    m_updates->addTo(*m_helpMenu);

    connect(m_newWindow, &QAction::triggered, this, &MainWindow::newWindowRequested);
    connect(m_closeWindow, &QAction::triggered, this, &QWidget::close);
    connect(m_settings, &QAction::triggered, this, &MainWindow::settingsRequested);
    connect(m_quit, &QAction::triggered, this, &MainWindow::quitRequested);
    connect(m_about, &QAction::triggered, this, &MainWindow::showAbout);
    setTexts();
}

void MainWindow::setTexts() {
    m_gameMenu->setTitle(localized(kGame));
    m_helpMenu->setTitle(localized(kHelp));
    m_newWindow->setText(localized(kNewWindow));
    m_closeWindow->setText(localized(kCloseWindow));
    m_settings->setText(localized(kSettings));
    m_quit->setText(localized(kQuit));
    m_about->setText(localized(kAbout));
}

void MainWindow::showAbout() {
    // In the game's own look, like everything else it shows.
    const QStringList about =
        localizedFormat(kAboutText, {QVariant(QCoreApplication::applicationVersion())}).split(u'\n');
    // value(0) and mid(1) also cope with a translation that has no line break: the second part is
    // then empty.
    auto *notice = new WoodNotice(localized(kAbout), about.value(0), about.mid(1).join(u'\n'), localized("OK"), {}, this);
    notice->open();
}

// The store is kept by pointer and written to in closeEvent, so it must outlive the window. With
// nothing stored under the key, the default size from the constructor stands.
void MainWindow::keepGeometryIn(UserDefaults &defaults, const QString &key) {
    m_geometryStore = &defaults;
    m_geometryKey = key;
    if (const auto stored = defaults.data(key)) restoreGeometry(*stored);
}

void MainWindow::closeEvent(QCloseEvent *event) {
    // Taken before the base class handles the close, while the window still has the size and place
    // the player left.
    if (m_geometryStore) m_geometryStore->setData(m_geometryKey, saveGeometry());
    // The puzzle is saved and stops before the window goes.
    m_root->close();
    QMainWindow::closeEvent(event);
}

void MainWindow::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) setTexts();
    if (event->type() == QEvent::ActivationChange) m_root->activationChanged(isActiveWindow());
    QMainWindow::changeEvent(event);
}

} // namespace morrowick
