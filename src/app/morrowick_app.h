#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

namespace morrowick {

class GameServices;
class MainWindow;
class SettingsWindow;

// The application: opens main windows (the first at start, one more for each later launch and each
// New Window), and makes sure every puzzle is saved whichever way the game ends.
class MorrowickApp : public QObject {
    Q_OBJECT

public:
    explicit MorrowickApp(GameServices &services, QObject *parent = nullptr);
    // Closes what is still open, so that nothing outlives the services.
    ~MorrowickApp() override;

    MainWindow *openMainWindow();
    // Closes every window (each saves its puzzle), then ends the game.
    void quit();
    [[nodiscard]] QList<MainWindow *> windows() const;

    // Tells the player that another game holds their profile, and returns the exit code of a launch
    // that ends for that reason. Touches no stored file.
    static int refuseSharedProfile();

private:
    // Says once a session that the saved data cannot be written, and once at start that it could not
    // be read, over the front window.
    void tellOnce(bool &told, const QString &title, const QString &text);
    void tellHowTheStoreOpened();

    GameServices &m_services;
    std::unique_ptr<SettingsWindow> m_settings;
    QList<QPointer<MainWindow>> m_windows;
    bool m_toldCannotSave = false;
    bool m_toldUnreadable = false;
};

} // namespace morrowick
