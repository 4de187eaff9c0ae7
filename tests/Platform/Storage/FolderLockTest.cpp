// One game per data folder: the lock is held while its object lives, and a second taker (another
// open of the lock file, as in another process) is told the folder is in use.
#include "Platform/Storage/FolderLock.h"

#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <optional>

using Platform::FolderLock;

TEST(FolderLock, ASecondTakerHearsTheFolderIsInUseUntilTheFirstLetsGo)
{
    TempDir dir;
    std::optional<Platform::Result<FolderLock>> first;
    first.emplace(FolderLock::Take(dir.Path()));
    ASSERT_TRUE(*first) << first->Error();
    EXPECT_TRUE(first->Value().Held());
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"game.lock"});
    using Taker = Platform::Result<FolderLock> (*)(const std::string&);
    for (Taker take : {&FolderLock::Take, &FolderLock::TakeIfPresent})
    {
        const auto second = take(dir.Path());
        ASSERT_FALSE(second);
        EXPECT_NE(second.Error().find("another game is running"), std::string::npos) << second.Error();
    }
    first.reset();
    const auto again = FolderLock::Take(dir.Path());
    ASSERT_TRUE(again) << again.Error();
    EXPECT_TRUE(again.Value().Held());
}

TEST(FolderLock, AFolderNoGameHasRunInIsNotGivenALockFile)
{
    TempDir dir;
    const auto lock = FolderLock::TakeIfPresent(dir.Path());
    ASSERT_TRUE(lock) << lock.Error();
    EXPECT_FALSE(lock.Value().Held());
    EXPECT_TRUE(dir.Names().empty());
    EXPECT_FALSE(FolderLock::Take(dir.File("missing/below")));
}
