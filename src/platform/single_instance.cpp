#include "platform/single_instance.h"

#include "platform/folders.h"
#include "platform/log.h"
#include "platform/user_defaults.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <unistd.h>

namespace morrowick {

namespace {
const QByteArray kNewWindow = QByteArrayLiteral("new-window\n");
}

SingleInstance::SingleInstance(QString name, QObject *parent) : QObject(parent), m_name(std::move(name)) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultName() {
    const QString profile = QStringList{QFileInfo(UserDefaults::settingsFilePath()).absolutePath(), Folders::support(),
                                        Folders::cache(), qEnvironmentVariable("WAYLAND_DISPLAY"),
                                        qEnvironmentVariable("DISPLAY")}
                                .join(u'\n');
    const QByteArray hash = QCryptographicHash::hash(profile.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral("morrowick-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash));
}

ProfileLock::ProfileLock(const QString &path) : m_lock(path) {
    // Never stale by age: a game may run for days. One whose process is gone is stale at once.
    m_lock.setStaleLockTime(0);
}

bool ProfileLock::tryLock() {
    if (m_lock.isLocked()) return true;
    QDir().mkpath(QFileInfo(m_lock.fileName()).absolutePath());
    return m_lock.tryLock(0);
}

QString ProfileLock::defaultPath() {
    return QFileInfo(UserDefaults::settingsFilePath()).absolutePath() + QStringLiteral("/running.lock");
}

SingleInstance::Role SingleInstance::start(int connectTimeoutMs, int answerTimeoutMs) {
    {
        QLocalSocket socket;
        socket.connectToServer(m_name);
        if (socket.waitForConnected(connectTimeoutMs)) {
            // A game is running: it may be busy for a while, but its name is never taken from it.
            socket.write(kNewWindow);
            // Wait for the answer so the request is not lost when this process exits at once.
            if (socket.waitForBytesWritten(answerTimeoutMs) && socket.waitForReadyRead(answerTimeoutMs) &&
                socket.readAll().startsWith("ok"))
                return Role::forwarded;
            qCWarning(lcMorrowick) << "The running game did not answer; this one runs alone.";
            return Role::failed;
        }
    }
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_name)) {
        // A server left behind by a process that died: nobody answered above, so take its name.
        QLocalServer::removeServer(m_name);
        if (!m_server->listen(m_name)) {
            qCWarning(lcMorrowick) << "Could not listen for other launches:" << m_server->errorString();
            return Role::failed;
        }
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnection);
    return Role::primary;
}

void SingleInstance::acceptConnection() {
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > 64) socket->disconnectFromServer();
                return;
            }
            const QByteArray line = socket->readLine(64);
            if (line == kNewWindow) {
                socket->write("ok\n");
                socket->flush();
                emit newWindowRequested();
            }
            socket->disconnectFromServer();
        });
    }
}

} // namespace morrowick
