#include "platform/single_instance.h"

#include <gtest/gtest.h>

#include <QLocalServer>
#include <QUuid>

#include "support/ui/wait.h"

namespace tamarel::platform {
namespace {

using testing::WaitUntil;

TEST(SingleInstance, SecondStartWakesTheFirstAndStepsBack) {
    const QString key = QUuid::createUuid().toString();
    SingleInstance first(key);
    ASSERT_TRUE(first.BecomePrimaryOrWakeOther());
    int wakes = 0;
    QObject::connect(&first, &SingleInstance::WakeRequested, [&] { ++wakes; });

    SingleInstance second(key);
    EXPECT_FALSE(second.BecomePrimaryOrWakeOther());
    EXPECT_TRUE(WaitUntil([&] { return wakes == 1; }));
}

TEST(SingleInstance, SocketLeftByACrashedCopyIsTakenOver) {
    const QString key = QUuid::createUuid().toString();
    SingleInstance probe(key);
    // A listening socket file whose owner never answers, as after a crash.
    QLocalServer stale;
    stale.listen(probe.ServerName());
    stale.close();
    SingleInstance fresh(key);
    EXPECT_TRUE(fresh.BecomePrimaryOrWakeOther());
}

}  // namespace
}  // namespace tamarel::platform
