// A start on a data folder where something other than a data file stands at
// a data file's name: the start reaches the hub all the same, and the thing is
// treated as a damaged file (logged and moved aside) while a real file is used.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/storage/SharedObject.h"
#include "support/GameTestPlayer.h"
#include "support/LogCapture.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"

namespace hostile_data_files {

namespace fs = std::filesystem;
using testing_support::GameTestPlayer;

// One of the game's data files and how it is meant to take odd content. The two flags settle,
// together with the Kind, whether the test expects the file to be kept, cut or moved aside.
struct DataFile {
    const char* name;
    std::string content;  // a real file of its kind
    bool emptyIsDamaged;  // an empty file is not one of its kind
    bool cutWhenLarge;    // a log: a large one keeps only its newest part
};

// One thing that can stand at a data file's name. The type is compared without following links, so
// a link counts as a link and not as what it points to.
struct Kind {
    const char* what;
    // Creates the thing at the path; only the real file makes use of the content.
    void (*make)(const fs::path& path, const std::string& content);
    bool hostile;
    fs::file_type type;  // what it is, as moved aside
};

void writeText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The first three would trap a plain read to the end: opening a pipe can wait for a writer,
// /dev/zero never ends, and the sparse file would fill 2 GiB of memory.
const Kind kKinds[] = {
    {"a named pipe", [](const fs::path& p, const std::string&) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, true,
     fs::file_type::fifo},
    {"a link to /dev/zero", [](const fs::path& p, const std::string&) { fs::create_symlink("/dev/zero", p); }, true,
     fs::file_type::symlink},
    {"a sparse file of 2 GiB",
     [](const fs::path& p, const std::string&) {
         writeText(p, "");
         // Growing the file sets its length without writing the data. The 2 is widened before the
         // shift, as 2 << 30 does not fit an int.
         fs::resize_file(p, std::uintmax_t(2) << 30);
     },
     true, fs::file_type::regular},
    {"a folder", [](const fs::path& p, const std::string&) { fs::create_directory(p); }, true,
     fs::file_type::directory},
    {"an empty file", [](const fs::path& p, const std::string&) { writeText(p, ""); }, false, fs::file_type::regular},
    {"a real file", [](const fs::path& p, const std::string& content) { writeText(p, content); }, false,
     fs::file_type::regular},
};

// Entries of the folder whose names start as `name`'s do, other than `name`.
std::vector<fs::path> setAside(const fs::path& folder, const std::string& name) {
    // The dot is kept in the prefix: "LGS_1.json" gives "LGS_1.", which a name such as
    // "LGS_10.json" does not match.
    const std::string stem = fs::path(name).stem().string() + ".";
    std::vector<fs::path> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string other = entry.path().filename().string();
        if (other != name && other.rfind(stem, 0) == 0) found.push_back(entry.path());
    }
    return found;
}

// A saved game as the game writes it, with `gold`.
std::string savedGame(int gold) {
    // Takes the stored new game and changes only its gold, so a loaded save can be told from a
    // fresh start.
    nlohmann::json save =
        nlohmann::json::parse(testing_support::readFile(testing_support::testDataDir() + "/save/new-game.json"));
    save["gold"] = gold;
    return save.dump();
}

TEST(HostileDataFiles, TheStartReachesTheHubAndSetsAsideWhatIsNotADataFile) {
    const std::vector<DataFile> files = {
        {"LGS_1.json", savedGame(4321), true, false},
        {"store-transactions.json", R"({"version":1,"nextSerial":7,"transactions":[]})", true, false},
        {"leaderboard.json", R"({"version":1,"categories":{}})", true, false},
        {"notifications.json",
         R"({"version":1,"authorisation":"not_determined","badge":0,"channels":[],"notifications":[]})", true, false},
        {"analytics.jsonl", "{\"name\":\"an earlier run\"}\n", false, true},
    };
    for (const DataFile& file : files) {
        for (const Kind& kind : kKinds) {
            SCOPED_TRACE(std::string(file.name) + " is " + kind.what);
            testing_support::TempDir dir;
            const fs::path path = dir.path() / file.name;
            kind.make(path, file.content);
            // Of the hostile kinds only the sparse file is a regular one, so this picks out
            // exactly that kind.
            const bool large = kind.hostile && kind.type == fs::file_type::regular;
            const bool cut = large && file.cutWhenLarge;
            const bool emptyFile = std::string(kind.what) == "an empty file";
            // An empty LGS_1.json is damaged, an empty analytics.jsonl is not, and a 2 GiB
            // analytics.jsonl is cut down where it stands instead of being moved aside.
            const bool damaged = (kind.hostile && !cut) || (emptyFile && file.emptyIsDamaged);
            // Capturing begins before the player exists, so messages from its start are included.
            testing_support::LogCapture log;
            int gold = 0;
            {
                // The player lives in its own block, so it is gone before the folder is looked at.
                GameTestPlayer::Options options;
                options.dataDir = dir.str();
                GameTestPlayer player(options);
                player.runToHub();
                player.advanceFrames(10);
                gold = player.main().gold;
                player.deactivate();
            }
            // Saves may still be on their way to disk after the player is gone; the folder is read
            // only once they are finished.
            platform::SharedObject::waitForSaves();

            const std::vector<fs::path> aside = setAside(dir.path(), file.name);
            if (cut) {
                // The message is built only when the check fails, so front() is not reached on an
                // empty list.
                EXPECT_TRUE(aside.empty()) << aside.front();
                EXPECT_LE(fs::file_size(path), std::uintmax_t(1) << 20);
                EXPECT_TRUE(log.mentions(path.string() + " passed")) << log.text();
                continue;
            }
            if (!damaged) {
                EXPECT_TRUE(aside.empty()) << aside.front();
                EXPECT_EQ(fs::symlink_status(path).type(), fs::file_type::regular);
                // A file that was accepted leaves no mention of its name in the log.
                EXPECT_FALSE(log.mentions(file.name)) << log.text();
                if (std::string(kind.what) == "a real file" && std::string(file.name) == "LGS_1.json") {
                    EXPECT_EQ(gold, 4321) << "the saved game was loaded";
                }
                continue;
            }
            EXPECT_TRUE(log.mentions(path.string())) << log.text();
            // An assertion rather than an expectation, because the next line takes the first
            // entry.
            ASSERT_EQ(aside.size(), 1u) << "moved aside once";
            EXPECT_EQ(fs::symlink_status(aside.front()).type(), kind.type) << aside.front();
            // Either nothing stands at the name now or the game has written a new file there. The
            // size limit below tells such a file from the 2 GiB one.
            const fs::file_type now = fs::symlink_status(path).type();
            EXPECT_TRUE(now == fs::file_type::not_found || now == fs::file_type::regular) << int(now);
            if (now == fs::file_type::regular) {
                EXPECT_LT(fs::file_size(path), 1u << 20) << "a new file in its place";
            }
        }
    }
}

}  // namespace hostile_data_files
