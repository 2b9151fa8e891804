#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/ext/leaderboard/JsonStateFile.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"

namespace json_state_file_test {

using platform::JsonStateFile;

ino_t inodeOf(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// Each save replaces the file (a new inode, from the atomic rename) unless
// the file already holds exactly the bytes it would write.
TEST(JsonStateFile, AStateSavedAgainUnchangedLeavesTheFileAlone) {
    testing_support::TempDir dir;
    const std::filesystem::path path = dir.path() / "state.json";
    const nlohmann::json a = {{"badge", 1}}, b = {{"badge", 2}};
    JsonStateFile file(dir.str(), "state.json", "test");

    const struct {
        const char* step;
        const char* onDiskBefore;  // written straight to the file first, when set
        const nlohmann::json* saved;
        bool rewritten;
    } steps[] = {
        {"first save", nullptr, &a, true},
        {"the same again", nullptr, &a, false},
        {"a changed state", nullptr, &b, true},
        {"the file edited on disk, same size", "{\n  \"badge\": 9\n}\n", &b, true},
        {"the file removed", "", &b, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        if (s.onDiskBefore) {
            std::filesystem::remove(path);
            if (*s.onDiskBefore) std::ofstream(path, std::ios::binary) << s.onDiskBefore;
        }
        const ino_t before = inodeOf(path);
        ASSERT_TRUE(file.save(*s.saved));
        EXPECT_EQ(nlohmann::json::parse(testing_support::readFile(path)), *s.saved);
        EXPECT_EQ(inodeOf(path) != before, s.rewritten);
    }
}

}  // namespace json_state_file_test
