#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

class QLocalServer;

namespace morrowick {

// One game process per profile and display: a second launch asks the running one for a new main
// window and exits.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // name identifies the instance; tests pass their own so they never meet a running game.
    explicit SingleInstance(QString name = defaultName(), QObject *parent = nullptr);
    ~SingleInstance() override;

    enum class Role { primary, forwarded, failed };

    // Asks a running instance for a window. If one answered, returns forwarded and the caller exits.
    // If none takes the connection within connectTimeoutMs (none runs, or one died and left its name
    // behind), this instance starts listening and returns primary. failed means neither worked: a
    // running one took the connection but gave no answer within answerTimeoutMs (its name stays its
    // own), or listening failed; the caller simply runs alone.
    Role start(int connectTimeoutMs = 3000, int answerTimeoutMs = 30000);

    // Named after the profile (the settings, data and cache folders) and the display, so that a launch
    // only ever hands over to a game that uses the same files on the same screen.
    [[nodiscard]] static QString defaultName();

signals:
    // Another launch asked for a new main window.
    void newWindowRequested();

private:
    void acceptConnection();

    QString m_name;
    QLocalServer *m_server = nullptr;
};

// The profile's own guard: a lock file in the folder of the settings file, held for the life of the
// game, so that two games never write one profile, whatever their temp folders or displays. A lock
// left by a game that died is taken over.
class ProfileLock {
public:
    explicit ProfileLock(const QString &path = defaultPath());

    // True when this process holds the profile now (it did already, or it could take it).
    bool tryLock();
    [[nodiscard]] static QString defaultPath();

private:
    QLockFile m_lock;
};

} // namespace morrowick
