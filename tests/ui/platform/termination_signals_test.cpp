/*
 * Raises SIGTERM and then SIGHUP in the test process. A TerminationSignals object must deliver
 * both, in that order, as TerminationRequested emissions on the event loop, and the process must
 * not end.
 */
#include "platform/termination_signals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <vector>

#include "support/ui/wait.h"

namespace tamarel::platform {
namespace {

using testing::WaitUntil;

TEST(TerminationSignals, TermAndHangUpArriveOnTheEventLoopInsteadOfEndingTheProcess) {
    TerminationSignals termination;
    std::vector<int> received;
    QObject::connect(&termination, &TerminationSignals::TerminationRequested,
                     [&](int signalNumber) { received.push_back(signalNumber); });
    std::raise(SIGTERM);
    std::raise(SIGHUP);
    ASSERT_TRUE(WaitUntil([&] { return received.size() == 2; }));
    EXPECT_EQ(received, (std::vector<int>{SIGTERM, SIGHUP}));
}

}  // namespace
}  // namespace tamarel::platform
