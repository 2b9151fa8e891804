// One game per data folder: the lock is held while its object lives, and a
// second taker is told the folder is in use instead of waiting.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/storage/DataFolderLock.h"
#include "support/TempDir.h"

namespace {

using platform::DataFolderLock;

TEST(DataFolderLock, ASecondTakerFindsTheFolderInUseUntilTheFirstLetsGo) {
    testing_support::TempDir dir;
    const std::filesystem::path folder = dir.path() / "new" / "data";
    std::optional<DataFolderLock> first = DataFolderLock::take(folder);
    EXPECT_EQ(first->state(), DataFolderLock::State::Held) << first->problem();
    EXPECT_TRUE(std::filesystem::is_directory(folder)) << "a missing folder is made";

    const DataFolderLock second = DataFolderLock::take(folder);
    EXPECT_EQ(second.state(), DataFolderLock::State::InUse);

    first.reset();
    const DataFolderLock third = DataFolderLock::take(folder);
    EXPECT_EQ(third.state(), DataFolderLock::State::Held) << third.problem();
}

TEST(DataFolderLock, AFolderThatCannotBeMadeIsAFailureWithItsReason) {
    testing_support::TempDir dir;
    std::ofstream(dir.path() / "file") << "not a folder";
    const DataFolderLock lock = DataFolderLock::take(dir.path() / "file" / "data");
    EXPECT_EQ(lock.state(), DataFolderLock::State::Failed);
    EXPECT_NE(lock.problem(), "");
}

}  // namespace
