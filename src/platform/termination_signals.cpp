/*
 * Turns SIGTERM and SIGHUP into a Qt signal through a pipe. The handler writes the signal number
 * as one byte into the pipe. A socket notifier on the read end then emits TerminationRequested
 * from the event loop.
 */
#include "platform/termination_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>

#include <QSocketNotifier>

namespace tamarel::platform {
namespace {

constexpr int kHandledSignals[] = {SIGTERM, SIGHUP};
// At file scope so the C handler can reach the write end; -1 means there is no pipe, and the
// handler then writes nothing.
volatile std::sig_atomic_t writeEnd = -1;

extern "C" void WriteSignalByte(int signalNumber) {
    // errno is saved because write may change it under the code the signal interrupted.
    const int saved = errno;
    const char byte = static_cast<char>(signalNumber);
    if (writeEnd >= 0) [[maybe_unused]] auto ignored = ::write(writeEnd, &byte, 1);
    errno = saved;
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    // Non-blocking ends: a full pipe drops the byte instead of blocking the handler, and a read
    // never stalls the event loop.
    if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;  // no pipe: the default handling stays
    writeEnd = pipe_[1];
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::OnSignalByte);
    struct sigaction action = {};
    action.sa_handler = WriteSignalByte;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets system calls interrupted by the signal resume.
    action.sa_flags = SA_RESTART;
    for (int signalNumber : kHandledSignals) ::sigaction(signalNumber, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
    for (int signalNumber : kHandledSignals) std::signal(signalNumber, SIG_DFL);
    // Cleared before the ends are closed, so a late signal no longer writes to the descriptor.
    writeEnd = -1;
    for (int end : pipe_)
        if (end >= 0) ::close(end);
}

void TerminationSignals::OnSignalByte() {
    char bytes[16];
    // Reads up to 16 bytes per wake-up, and each byte emits one signal, so two quick SIGTERMs give
    // two emissions.
    const ssize_t count = ::read(pipe_[0], bytes, sizeof bytes);
    for (ssize_t i = 0; i < count; ++i) emit TerminationRequested(bytes[i]);
}

}  // namespace tamarel::platform
