// One running copy per user and program folder: a second start wakes the first and ends.
#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace tamarel::platform {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // `key` tells program folders apart; the user is added to it.
    explicit SingleInstance(const QString& key, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this process is now the one running copy. Otherwise the running copy has been
    // asked to come to the front, and this process should end with exit code 1.
    bool BecomePrimaryOrWakeOther();

    QString ServerName() const { return serverName_; }

signals:
    // Another copy was started and asked this one to come to the front.
    void WakeRequested();

private:
    bool WakeOther();
    void OnConnection();

    QString serverName_;
    QLocalServer* server_ = nullptr;
};

}  // namespace tamarel::platform
