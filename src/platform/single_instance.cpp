#include "platform/single_instance.h"

#include "platform/log.h"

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

QString SingleInstance::defaultName() { return QStringLiteral("morrowick-%1").arg(::getuid()); }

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
