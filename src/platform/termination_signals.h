// SIGTERM and SIGHUP (a logout, a shutdown, `kill`) arrive as a Qt signal on the main thread,
// so the program can do what a close does instead of dying with unsaved changes.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace tamarel::platform {

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    // Installs the handlers; only one object may exist at a time. The handlers only write a
    // byte into a pipe (the one thing that is safe inside a signal handler); the event loop
    // reads it and emits TerminationRequested.
    explicit TerminationSignals(QObject* parent = nullptr);
    // Puts the default handlers back.
    ~TerminationSignals() override;

  signals:
    // The system asked the program to end; `signalNumber` is SIGTERM or SIGHUP.
    void TerminationRequested(int signalNumber);

private:
    void OnSignalByte();

    int pipe_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace tamarel::platform
