// One running copy per user and program folder: a second start wakes the first and ends.
#pragma once

#include <memory>

#include <QObject>
#include <QString>

class QLocalServer;
class QLockFile;

namespace tamarel::platform {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // `key` tells program folders apart; the user is added to it.
    explicit SingleInstance(const QString& key, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this process is now the one running copy: it holds the lock file until it
    // ends, then listens for later starts. Otherwise another copy holds the lock and has been
    // asked to come to the front (waiting a few seconds for one that is still starting), and
    // this process should end with exit code 1.
    bool BecomePrimaryOrWakeOther();

    QString ServerName() const { return serverName_; }
    QString LockFilePath() const { return lockFilePath_; }

  signals:
    // Another copy was started and asked this one to come to the front.
    void WakeRequested();

private:
    bool WakeOther();
    bool Listen();
    void OnConnection();

    QString serverName_;
    QString lockFilePath_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
};

}  // namespace tamarel::platform
