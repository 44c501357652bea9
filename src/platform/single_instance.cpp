#include "platform/single_instance.h"

#include <unistd.h>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

namespace tamarel::platform {

namespace {
const QByteArray kWake = QByteArrayLiteral("wake\n");
constexpr int kWaitMs = 2000;
// How long a second copy waits for a first one that holds the name but is not listening yet.
constexpr int kFirstCopyStartMs = 5000;
constexpr int kRetryMs = 50;

// A folder of this user alone, so that nobody else can take the name away by making the file.
QString LockFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QDir::tempPath() : folder;
}
}  // namespace

SingleInstance::SingleInstance(const QString& key, QObject* parent) : QObject(parent) {
    QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    serverName_ = QStringLiteral("tamarel-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash));
    lockFilePath_ = QDir(LockFolder()).filePath(serverName_ + QStringLiteral(".lock"));
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::WakeOther() {
    QLocalSocket socket;
    socket.connectToServer(serverName_);
    if (!socket.waitForConnected(kWaitMs)) return false;
    socket.write(kWake);
    socket.waitForBytesWritten(kWaitMs);
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::Listen() {
    // Only the holder of the lock gets here: a socket left over is from a copy that crashed.
    QLocalServer::removeServer(serverName_);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(serverName_)) return true;  // running alone, only without the wake-up
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::OnConnection);
    return true;
}

bool SingleInstance::BecomePrimaryOrWakeOther() {
    // The lock decides who is first, so two copies started at the same moment cannot both
    // listen. It is free again when its holder ends, even by a crash (the holder's process id
    // is checked), and never expires while the holder runs.
    lock_ = std::make_unique<QLockFile>(lockFilePath_);
    lock_->setStaleLockTime(0);
    QDeadlineTimer deadline(kFirstCopyStartMs);
    while (true) {
        if (lock_->tryLock(0)) return Listen();
        if (lock_->error() != QLockFile::LockFailedError) {
            // No lock can be taken here (a full or read-only disk): ask, and else run alone.
            lock_.reset();
            return !WakeOther() && Listen();
        }
        // The first copy may still be on its way to listening.
        if (WakeOther() || deadline.hasExpired()) return false;
        QThread::msleep(kRetryMs);
    }
}

void SingleInstance::OnConnection() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->readAll().startsWith(kWake.trimmed())) emit WakeRequested();
            socket->disconnectFromServer();
        });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
}

}  // namespace tamarel::platform
