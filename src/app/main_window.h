#pragma once

#include <QMainWindow>

class QAction;
class QMenu;

namespace morrowick {

class RootView;
class UpdateCommands;
class UpdaterModel;
class UserDefaults;

// One main window of the game. The player may open several; each has its own gallery and puzzle and
// its own menu bar: New Window, Close Window, Settings…, Quit; About and Check for Updates….
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(UpdaterModel &updater, QWidget *parent = nullptr);

    [[nodiscard]] RootView *root() const { return m_root; }

    static constexpr QSize defaultSize{980, 760};

    // Keeps the window's size and place under key: takes them from there now, and stores them when
    // the window closes.
    void keepGeometryIn(UserDefaults &defaults, const QString &key);
    [[nodiscard]] QString geometryKey() const { return m_geometryKey; }

signals:
    void newWindowRequested();
    void quitRequested();
    void settingsRequested();


protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setTexts();
    void showAbout();

    RootView *m_root;
    QMenu *m_gameMenu;
    QMenu *m_helpMenu;
    QAction *m_newWindow;
    QAction *m_closeWindow;
    QAction *m_settings;
    QAction *m_quit;
    QAction *m_about;
    UpdateCommands *m_updates;
    UserDefaults *m_geometryStore = nullptr;
    QString m_geometryKey;
};

} // namespace morrowick
