#include "platform/single_instance.h"

#include <gtest/gtest.h>

#include <thread>

#include <QFile>
#include <QLocalServer>
#include <QLockFile>
#include <QThread>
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

TEST(SingleInstance, StartWhileTheFirstIsStillStartingStepsBack) {
    // Two copies started at the same moment: the first has taken the name but listens only a
    // little later. The second must neither take over nor remove the first one's socket.
    const QString key = QUuid::createUuid().toString();
    SingleInstance probe(key);
    QLockFile firstLock(probe.LockFilePath());
    ASSERT_TRUE(firstLock.tryLock(0));
    bool firstListened = false;
    std::thread first([&] {
        QThread::msleep(200);
        QLocalServer server;
        firstListened = server.listen(probe.ServerName());
        QThread::msleep(500);  // long enough for the second copy's call to connect
    });
    SingleInstance second(key);
    EXPECT_FALSE(second.BecomePrimaryOrWakeOther());
    first.join();
    EXPECT_TRUE(firstListened);
}

TEST(SingleInstance, SocketAndLockLeftByACrashedCopyAreTakenOver) {
    const QString key = QUuid::createUuid().toString();
    SingleInstance probe(key);
    // A listening socket file whose owner never answers, as after a crash.
    QLocalServer stale;
    stale.listen(probe.ServerName());
    stale.close();
    // A lock file whose process is gone.
    QByteArray lockContent;
    {
        QLockFile lock(probe.LockFilePath());
        ASSERT_TRUE(lock.tryLock(0));
        QFile file(probe.LockFilePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        lockContent = file.readAll();
    }
    lockContent.replace(0, lockContent.indexOf('\n'), "999999999");
    QFile file(probe.LockFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(lockContent);
    file.close();

    SingleInstance fresh(key);
    EXPECT_TRUE(fresh.BecomePrimaryOrWakeOther());
}

}  // namespace
}  // namespace tamarel::platform
