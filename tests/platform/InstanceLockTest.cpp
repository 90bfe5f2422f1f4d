// The previous-instance lock: only the same user's live copy stops a start.

#include "platform/InstanceLock.h"
#include "support/OrdinaryUser.h"
#include "support/SettingsFolder.h"
#include "support/SmallDisk.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using platform::InstanceLock;
using platform::InstanceLockFile;

namespace {
const QString kExecutable = QStringLiteral("/opt/quelvar/Quelvar");
}

TEST(InstanceLockTest, OnlyALiveCopyOfTheSameUsersHoldsTheLock)
{
    QTemporaryDir runtime;
    QTemporaryDir shared;
    OrdinaryUser::setMode(shared.path(), 01777);
    const SettingsFolder runtimeFolder(runtime.path(), "XDG_RUNTIME_DIR");
    const SettingsFolder temporaryFolder(shared.path(), "TMPDIR");

    const QString path = InstanceLockFile(kExecutable);
    EXPECT_EQ(QFileInfo(path).path(), runtime.path());
    auto first = std::make_unique<InstanceLock>(path);
    EXPECT_TRUE(first->held());
    EXPECT_FALSE(first->anotherCopyRuns());
    {
        const InstanceLock second(path);
        EXPECT_TRUE(second.anotherCopyRuns());
        EXPECT_FALSE(second.held());
    }
    EXPECT_EQ(QFileInfo(path).size(), 0);

    // Without a runtime folder the lock lies in the shared temporary folder
    // under the user's number. Another user of the machine (who may inherit
    // the first user's runtime folder, which is not theirs) has a lock of
    // their own there, and their copy starts while the first user's runs.
    if (geteuid() == 0) {
        std::unique_ptr<InstanceLock> rootsShared;
        {
            const SettingsFolder noRuntimeFolder(QString(), "XDG_RUNTIME_DIR");
            const QString rootsPath = InstanceLockFile(kExecutable);
            EXPECT_EQ(QFileInfo(rootsPath).fileName().left(10), QStringLiteral("quelvar-0-"));
            rootsShared = std::make_unique<InstanceLock>(rootsPath);
            EXPECT_TRUE(rootsShared->held());
        }
        const OrdinaryUser other;
        ASSERT_TRUE(other.ok());
        const QString theirs = InstanceLockFile(kExecutable);
        EXPECT_EQ(QFileInfo(theirs).path(), shared.path());
        EXPECT_EQ(QFileInfo(theirs).fileName().left(14), QStringLiteral("quelvar-65534-"));
        EXPECT_TRUE(InstanceLock(theirs).held());
    }

    // A copy that ends, killed or not, leaves nothing that stops the next.
    first.reset();
    EXPECT_TRUE(InstanceLock(path).held());
}

TEST(InstanceLockTest, ALockThatCannotBeMadeLetsThePlayerIn)
{
    // A folder the user may not write cannot tell, and refuses no start.
    QTemporaryDir closed;
    OrdinaryUser::setMode(closed.path(), 0555);
    {
        const OrdinaryUser player;
        ASSERT_TRUE(player.ok());
        EXPECT_FALSE(InstanceLock(closed.path() + QStringLiteral("/quelvar.lock")).anotherCopyRuns());
    }
    OrdinaryUser::setMode(closed.path(), 0700);

    // Nor does one that takes no new file. A full one still takes the lock,
    // which needs no room but its name, and refuses a second copy.
    const SmallDisk noRoom(1);
    if (!noRoom.ok())
        GTEST_SKIP() << SmallDisk::kCannotMount;
    const InstanceLock none(noRoom.path() + QStringLiteral("/quelvar.lock"));
    EXPECT_FALSE(none.anotherCopyRuns());
    EXPECT_FALSE(none.held());
    const SmallDisk full;
    ASSERT_TRUE(full.fill());
    const InstanceLock lock(full.path() + QStringLiteral("/quelvar.lock"));
    EXPECT_TRUE(lock.held());
    EXPECT_TRUE(InstanceLock(full.path() + QStringLiteral("/quelvar.lock")).anotherCopyRuns());
}
