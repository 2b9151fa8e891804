/*
 * Checks that a write replaces its target as a whole or leaves it as it was. The bytes go to a
 * temp file beside the target and a rename puts them in place. The tests look at the folder after
 * a finished write, after one halted before the rename and after writes that fail.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "platform/storage/AtomicFile.h"
#include "support/TempDir.h"
#include "support/ReadFile.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Sorted because directory order is unspecified; exact comparisons then also reveal a stray temp
// file.
std::vector<std::string> listing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNoTemp) {
    testing_support::TempDir dir;
    const AtomicFile file(dir.path() / "save.json");
    // A temp in the target's own folder can be renamed over it without crossing file systems.
    EXPECT_EQ(file.tempPath().parent_path(), dir.path());

    // Long content first: had the second write only overwritten the start, the remaining 'a's
    // would follow "short".
    file.write(std::string(100'000, 'a'));
    file.write("short");
    EXPECT_EQ(testing_support::readFile(file.target()), "short");
    EXPECT_EQ(listing(dir.path()), std::vector<std::string>{"save.json"});
}

TEST(AtomicFile, CrashBeforeRenameKeepsTheOldContent) {
    testing_support::TempDir dir;
    AtomicFile file(dir.path() / "save.json");
    file.write("old");

    // Leaves the folder as a process that died between the two steps would: old target, complete
    // temp.
    file.stopBeforeRename(true);
    file.write("new and longer");
    EXPECT_EQ(testing_support::readFile(file.target()), "old");
    EXPECT_EQ(testing_support::readFile(file.tempPath()), "new and longer");

    // Another name's temp file is not ours to remove.
    const AtomicFile other(dir.path() / "save2.json");
    std::ofstream(other.tempPath()) << "x";

    AtomicFile::removeLeftovers(file.target());
    EXPECT_EQ(listing(dir.path()), (std::vector<std::string>{"save.json", other.tempPath().filename().string()}));
    EXPECT_EQ(testing_support::readFile(file.target()), "old");
}

TEST(AtomicFile, FailureRaisesAndLeavesNoTemp) {
    testing_support::TempDir dir;
    const AtomicFile missingFolder(dir.path() / "missing" / "save.json");
    EXPECT_THROW(missingFolder.write("x"), std::system_error);

    // The target is a folder: the rename fails after the temp is written.
    fs::create_directory(dir.path() / "taken.json");
    fs::create_directory(dir.path() / "taken.json" / "inside");
    const AtomicFile taken(dir.path() / "taken.json");
    try {
        taken.write("x");
        FAIL() << "wrote over a folder";
    } catch (const std::system_error& e) {
        EXPECT_NE(std::string(e.what()).find("taken.json"), std::string::npos) << e.what();
    }
    // The temp written before the failed rename is gone too.
    EXPECT_EQ(listing(dir.path()), std::vector<std::string>{"taken.json"});
}

}  // namespace
}  // namespace platform
