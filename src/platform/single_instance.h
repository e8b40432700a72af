#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace morrowick {

// One game process per user: a second launch asks the running one for a new main window and exits.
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

    [[nodiscard]] static QString defaultName();

signals:
    // Another launch asked for a new main window.
    void newWindowRequested();

private:
    void acceptConnection();

    QString m_name;
    QLocalServer *m_server = nullptr;
};

} // namespace morrowick
