// What the data folder's reader makes of each kind of thing that can stand at
// a data file's name: only a regular file within the bound is read, and
// nothing makes it wait or read without end.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/storage/DataFileReader.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using platform::DataFileReader;

TEST(DataFileReader, ReadsOnlyARegularFileWithinTheBound) {
    struct Case {
        const char* kind;
        void (*make)(const fs::path& path);
        bool read;            // its text comes back
        const char* problem;  // else a part of the reason given
        std::string text;     // what is read
    };
    const Case cases[] = {
        {"a normal file", [](const fs::path& p) { std::ofstream(p) << R"({"gold":12})"; }, true, "", R"({"gold":12})"},
        {"an empty file", [](const fs::path& p) { std::ofstream(p).close(); }, true, "", ""},
        {"a named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, false, "named pipe", ""},
        {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, false, "symbolic link",
         ""},
        {"a link to a normal file",
         [](const fs::path& p) {
             std::ofstream(p.string() + ".target") << "{}";
             fs::create_symlink(p.string() + ".target", p);
         },
         false, "symbolic link", ""},
        {"a sparse file of 2 GiB",
         [](const fs::path& p) {
             std::ofstream(p).close();
             fs::resize_file(p, std::uintmax_t(2) << 30);
         },
         false, "2147483648 bytes", ""},
        {"a file one byte past the bound",
         [](const fs::path& p) {
             std::ofstream(p).close();
             fs::resize_file(p, DataFileReader::kMaxBytes + 1);
         },
         false, "more than a data file ever holds", ""},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, false, "folder", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        testing_support::TempDir dir;
        const fs::path path = dir.path() / "LGS_1.json";
        c.make(path);
        const DataFileReader::Result result = DataFileReader::read(path);
        EXPECT_FALSE(result.missing);
        EXPECT_EQ(result.text.has_value(), c.read) << result.problem;
        EXPECT_NE(result.problem.find(c.problem), std::string::npos) << result.problem;
        if (c.read) {
            EXPECT_EQ(result.text.value_or("?"), c.text);
        }
    }
}

TEST(DataFileReader, AMissingFileIsNoProblem) {
    testing_support::TempDir dir;
    const DataFileReader::Result result = DataFileReader::read(dir.path() / "store-transactions.json");
    EXPECT_TRUE(result.missing);
    EXPECT_FALSE(result.text);
    EXPECT_EQ(result.problem, "");
}

}  // namespace
