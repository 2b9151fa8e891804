/*
 * Checks how named records live in memory and reach the disk: loading, saving by flush or at the
 * movie's end, and what becomes of damaged, unreadable or repaired files. Destroying the player
 * ends a run, so many tests start a second player on the same folder to see what was really
 * stored. An ordinary flush only stages the bytes and a background worker puts them in place,
 * which is why several tests call waitForSaves() before they look at the file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <future>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/events/ScriptError.h"
#include "platform/player/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/BackgroundSync.h"
#include "platform/storage/SharedObject.h"
#include "platform/storage/ValueJson.h"
#include "platform/value/ValueObject.h"
#include "support/TempDir.h"
#include "support/TestPlayer.h"
#include "support/ReadFile.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;
using testing_support::TestPlayer;

// A single empty frame is enough: the tests need a running player, not anything on its stage.
constexpr const char* kMovie = R"({"symbols":{"MainTimeline":{"frames":1}}})";

// The caller owns the run: records with unsaved changes are stored when the returned player is
// destroyed, so its scope decides when that happens.
std::unique_ptr<TestPlayer> startPlayer(const std::string& dataDir) {
    Environment env;
    env.dataDir = dataDir;
    auto player = std::make_unique<TestPlayer>(kMovie, nullptr, "MainTimeline", 1, env);
    player->start();
    return player;
}

// Keeps each line with its level, of whatever level, so a size() of 1 next to a matching count()
// shows that nothing else was logged. It has to exist before the player or call whose lines are
// wanted.
class LogCapture {
public:
    LogCapture() {
        Log::setSink([this](Log::Level level, const std::string& line) { lines_.push_back({level, line}); });
    }
    ~LogCapture() { Log::setSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int count(Log::Level level, std::string_view needle = "") const {
        return int(std::count_if(lines_.begin(), lines_.end(), [&](const auto& l) {
            return l.first == level && l.second.find(needle) != std::string::npos;
        }));
    }
    std::size_t size() const { return lines_.size(); }

private:
    std::vector<std::pair<Log::Level, std::string>> lines_;
};

void writeAll(const fs::path& path, const std::string& text) {
    // Closed at the end of the statement, so a player started next finds the whole text. The
    // folder must already exist.
    std::ofstream(path, std::ios::binary) << text;
}

// Sorted, as directory order is unspecified. Tests rely on this when they pick a name by index.
std::vector<std::string> listing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(SharedObject, SameInstanceAndRecordPerNameAllRun) {
    auto player = startPlayer("");
    auto first = SharedObject::getLocal("progress");
    first->data().set("level", 3);
    auto again = SharedObject::getLocal("progress");
    EXPECT_EQ(first, again);
    EXPECT_EQ(again->data().get("level").toNumber(), 3);
    // The same object, not an equal copy: a change made through one handle is seen through the
    // other.
    EXPECT_EQ(first->data().objectPtr(), again->data().objectPtr());
    EXPECT_NE(SharedObject::getLocal("settings"), first);
}

TEST(SharedObject, FlushedDataLoadsInTheNextRun) {
    TempDir dir;
    // Neither folder level exists yet, so the save has to create both.
    const std::string dataDir = (dir.path() / "made" / "on demand").string();
    // Beside plain values this holds what JSON has no form for (undefined, NaN, negative zero) and
    // a key that begins with `$`, the sign that marks the stored tags.
    const Value stored = Value::object({
        {"best", 1234.5},
        {"unset", Value()},
        {"none", Value::null()},
        {"ratio", std::numeric_limits<double>::quiet_NaN()},
        {"guns", Value::array({"rifle", Value::object({{"$ammo", 30}, {"zoom", -0.0}})})},
        {"name", "J\xC3\xA4ger"},
    });
    {
        auto player = startPlayer(dataDir);
        auto so = SharedObject::getLocal("save_1");
        for (const auto& [key, value] : stored.asObject()) so->data().set(key, value);
        EXPECT_EQ(so->flush(), "flushed");
        // flush() returns before the file is in place, so its size on disk can be compared only
        // after this wait.
        SharedObject::waitForSaves();
        EXPECT_EQ(so->size(), fs::file_size(so->filePath()));
        EXPECT_EQ(so->filePath(), fs::path(dataDir) / "save_1.json");
    }
    auto player = startPlayer(dataDir);
    const Value data = SharedObject::getLocal("save_1")->data();
    // Compared as text because NaN is not equal to itself, while the text also shows key order and
    // the sign of zero. The checks below then look at the kinds directly, in case writing blurred
    // them on both sides.
    EXPECT_EQ(ValueJson::stringify(data), ValueJson::stringify(stored));
    EXPECT_TRUE(data.get("unset").isUndefined());
    EXPECT_TRUE(data.get("none").isNull());
    EXPECT_TRUE(std::isnan(data.get("ratio").asNumber()));
}

TEST(SharedObject, UnflushedChangesAreStoredWhenTheMovieEnds) {
    TempDir dir;
    {
        auto player = startPlayer(dir.str());
        SharedObject::getLocal("changed")->data().set("coins", 7);
        // Only asked for, never changed, so the end of the movie must not create a file for it.
        SharedObject::getLocal("untouched");
    }
    // Nothing waits here: ending the movie has to finish its saves before the player is gone.
    EXPECT_EQ(listing(dir.path()), std::vector<std::string>{"changed.json"});
    auto player = startPlayer(dir.str());
    EXPECT_EQ(SharedObject::getLocal("changed")->data().get("coins").toNumber(), 7);
}

TEST(SharedObject, DamagedFileIsMovedAsideAndLoggedOnce) {
    // Among them are a record cut short, JSON that is not a record, a tag with a wrong value and
    // bytes that are not UTF-8.
    const std::vector<std::string> damaged = {"{\"coins\": 5", "[1,2]", "", "{\"$number\":1}", "\xFF\xFE"};
    // Both runs can fall within the same second and so get the same time stamp; the second copy
    // then takes the "-2".
    const std::regex asideName(R"(s\.corrupt-\d{8}T\d{6}Z(-2)?\.json)");
    for (const std::string& text : damaged) {
        TempDir dir;
        for (int run = 1; run <= 2; ++run) {
            // One trailing space in run 1 and two in run 2 tell the copies apart without changing
            // what is wrong with them.
            writeAll(dir.path() / "s.json", text + std::string(run, ' '));
            LogCapture log;
            auto player = startPlayer(dir.str());
            auto so = SharedObject::getLocal("s");
            EXPECT_TRUE(so->data().asObject().empty()) << text;
            EXPECT_EQ(log.count(Log::Level::Warning, "s.json"), 1) << text;
            EXPECT_EQ(log.size(), 1u) << text;
        }
        // Both damaged copies are kept, untouched; nothing is left under the name.
        const std::vector<std::string> names = listing(dir.path());
        ASSERT_EQ(names.size(), 2u) << text;
        std::vector<std::string> contents;
        for (const std::string& name : names) {
            EXPECT_TRUE(std::regex_match(name, asideName)) << name;
            contents.push_back(testing_support::readFile(dir.path() / name));
        }
        // File names follow the time stamps, so the contents are sorted instead; the text with one
        // space comes before the one with two.
        std::sort(contents.begin(), contents.end());
        EXPECT_EQ(contents, (std::vector<std::string>{text + " ", text + "  "}));
    }
}

TEST(SharedObject, UnreadableFileIsKeptUntilASaveMovesItAside) {
    TempDir dir;
    // A folder in place of the file cannot be read, even as root.
    fs::create_directories(dir.path() / "s.json" / "player data");
    {
        LogCapture log;
        auto player = startPlayer(dir.str());
        EXPECT_TRUE(SharedObject::getLocal("s")->data().asObject().empty());
        // The problem is reported on loading, but the thing itself is not touched yet.
        EXPECT_EQ(log.count(Log::Level::Warning, "s.json"), 1);
    }
    EXPECT_TRUE(fs::exists(dir.path() / "s.json" / "player data"));  // the run ended without changes

    auto player = startPlayer(dir.str());
    auto so = SharedObject::getLocal("s");
    so->data().set("coins", 1);
    // Now the name is needed for real data, so whatever stands there is moved aside rather than
    // overwritten or deleted.
    EXPECT_EQ(so->flush(), "flushed");
    // Read without waiting: after such a move the new file has to be in place when flush()
    // returns.
    EXPECT_EQ(testing_support::readFile(dir.path() / "s.json"), R"({"coins":1})");
    const std::vector<std::string> names = listing(dir.path());
    ASSERT_EQ(names.size(), 2u);
    // "s.json" sorts before "s.unreadable-", so index 1 is the copy. It is the only one made, so
    // no number follows its time stamp.
    EXPECT_TRUE(std::regex_match(names[1], std::regex(R"(s\.unreadable-\d{8}T\d{6}Z\.json)"))) << names[1];
    EXPECT_TRUE(fs::exists(dir.path() / names[1] / "player data"));
}

TEST(SharedObject, NamesThatCouldFormAPathAreRefused) {
    TempDir dir;
    auto player = startPlayer((dir.path() / "data").string());
    // The length is given for the name with a NUL, which would otherwise end at "x". The last name
    // has 101 characters, one more than the longest accepted below.
    const std::vector<std::string> refused = {"../x", "a/b", "", "a b",   "\xC3\xA9", "a.b", "..",
                                              "a\\b", "c:x", std::string("x\0y", 3), "%41", std::string(101, 'a')};
    for (const std::string& name : refused) {
        try {
            SharedObject::getLocal(name);
            // Reached only when no error was raised; the loop still goes on to try the other
            // names.
            ADD_FAILURE() << "accepted '" << name << "'";
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.name(), "ArgumentError");
            EXPECT_EQ(e.errorID(), 2134);
            EXPECT_STREQ(e.what(), "Error #2134: Cannot create SharedObject.");
        }
    }
    for (const std::string& name : std::vector<std::string>{"Save_09", std::string(100, 'z')})
        EXPECT_EQ(SharedObject::getLocal(name)->name(), name);
    // Asking for a record, refused or accepted, does not create the data folder.
    EXPECT_FALSE(fs::exists(dir.path() / "data"));
    // The parent is checked as well, since "../x" would have put its file there.
    EXPECT_EQ(listing(dir.path()), std::vector<std::string>{});
}

TEST(SharedObject, ClearDeletesTheFileAndStartsANewRecord) {
    TempDir dir;
    {
        auto player = startPlayer(dir.str());
        auto so = SharedObject::getLocal("s");
        // A second handle to the record, not a copy of its contents: the change below reaches what
        // flush() writes.
        const Value old = so->data();
        old.set("coins", 9);
        so->flush();
        so->clear();
        // The save from flush() may still have been under way, yet no file may be left once
        // clear() returns.
        EXPECT_FALSE(fs::exists(dir.path() / "s.json"));
        EXPECT_EQ(old.get("coins").toNumber(), 9);
        EXPECT_NE(so->data().objectPtr(), old.objectPtr());
        EXPECT_TRUE(so->data().asObject().empty());
        old.set("coins", 10);  // the old record is no longer stored
    }
    // Neither a late save nor the change to the old record brings the file back when the movie
    // ends.
    EXPECT_FALSE(fs::exists(dir.path() / "s.json"));
    auto player = startPlayer(dir.str());
    EXPECT_TRUE(SharedObject::getLocal("s")->data().asObject().empty());
}

TEST(SharedObject, CrashBetweenWriteAndRenameKeepsTheLastSave) {
    TempDir dir;
    {
        auto player = startPlayer(dir.str());
        auto so = SharedObject::getLocal("s");
        so->data().set("coins", 1);
        so->flush();
        // Makes sure the first save has landed, so that it is the copy that must survive.
        SharedObject::waitForSaves();
        so->data().set("coins", 2);
        // Plays the part of a process that dies mid-save: coins 2 gets into a temp file but never
        // under the real name.
        AtomicFile dying(so->filePath());
        dying.stopBeforeRename(true);
        dying.write(ValueJson::stringify(so->data()));
        // With the stored value back in the record, the movie's end has nothing new to save. Left
        // at 2, it would write a good file and hide the crash.
        so->data().set("coins", 1);  // what the crashed process had stored
    }
    // The last save and the abandoned temp.
    ASSERT_EQ(listing(dir.path()).size(), 2u);

    auto player = startPlayer(dir.str());
    EXPECT_EQ(SharedObject::getLocal("s")->data().get("coins").toNumber(), 1);
    // The new run has also removed the leftover temp.
    EXPECT_EQ(listing(dir.path()), std::vector<std::string>{"s.json"});
}

TEST(SharedObject, WithoutADataFolderNothingIsStored) {
    LogCapture log;
    auto player = startPlayer("");
    auto so = SharedObject::getLocal("s");
    so->data().set("coins", 1);
    // Reported as a success, so a game without a data folder runs on as usual.
    EXPECT_EQ(so->flush(), "flushed");
    EXPECT_EQ(SharedObject::getLocal("other")->flush(), "flushed");
    so->clear();
    EXPECT_TRUE(so->filePath().empty());
    // Said once for the whole run, though two records were flushed and one cleared.
    EXPECT_EQ(log.count(Log::Level::Info, "not stored"), 1);
    EXPECT_EQ(log.size(), 1u);
}

TEST(SharedObject, FailedFlushRaises2130AndLogsWhy) {
    TempDir dir;
    // A folder cannot be created below a regular file, whatever rights the user has, so this
    // failure does not depend on permissions.
    writeAll(dir.path() / "blocker", "a file where the folder should be");
    struct Case {
        std::string dataDir;
        bool cyclic;
        // A piece of the logged reason; the error raised is the same in both cases.
        std::string why;
    };
    const std::vector<Case> cases = {
        {(dir.path() / "blocker" / "data").string(), false, "blocker"},
        {dir.str(), true, "contains itself"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        auto player = startPlayer(c.dataDir);
        auto so = SharedObject::getLocal("s");
        so->data().set("coins", 1);
        // The record now holds itself, so it has no finite text and fails before anything is
        // written.
        if (c.cyclic) so->data().set("me", so->data());
        try {
            so->flush();
            ADD_FAILURE() << "flushed " << c.why;
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.errorID(), 2130);
            EXPECT_STREQ(e.what(), "Error #2130: Unable to flush SharedObject.");
        }
        EXPECT_EQ(log.count(Log::Level::Error, c.why), 1) << c.why;
        EXPECT_FALSE(fs::exists(fs::path(c.dataDir) / "s.json"));
        // Breaks the cycle so that the record can be freed; in the other case there is no such
        // key.
        so->data().asObject().remove("me");
    }
}

// The sync and rename finish in the background: a failure there keeps the
// previous file, is logged by the next flush, and that flush writes again.
TEST(SharedObject, AFailedBackgroundSaveKeepsThePreviousFileAndIsWrittenAgain) {
    TempDir dir;
    LogCapture log;
    auto player = startPlayer(dir.str());
    auto so = SharedObject::getLocal("s");
    so->data().set("coins", 1);
    so->flush();
    // Coins 1 must be on disk first: it is the previous file that the failed save has to leave
    // alone.
    SharedObject::waitForSaves();

    // Hold the worker so the next save is staged but not yet committed.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // Queued ahead of the save, so the worker is stuck here until `release` is set.
    BackgroundSync::instance().submit([released] { released.wait(); });
    so->data().set("coins", 2);
    // Returns although the worker is blocked: the bytes are staged in a temp file and the rename
    // is still to come.
    so->flush();
    // Walks a finished list of names, so removing files does not disturb a directory iteration.
    for (const std::string& name : listing(dir.path()))
        if (name.starts_with("s.json.tmp-")) fs::remove(dir.path() / name);  // the staged bytes are lost
    // Must come before the wait, which would otherwise never end.
    release.set_value();
    SharedObject::waitForSaves();
    EXPECT_EQ(testing_support::readFile(dir.path() / "s.json"), R"({"coins":1})");

    so->flushIfChanged();  // unchanged since the last flush, but that one never landed
    EXPECT_EQ(log.count(Log::Level::Error, "the previous copy is kept"), 1);
    // Read without another wait: the repeated save has to be in place when the call returns.
    EXPECT_EQ(testing_support::readFile(dir.path() / "s.json"), R"({"coins":2})");
    EXPECT_EQ(listing(dir.path()), std::vector<std::string>{"s.json"});
}

// A file whose data the game repaired is copied aside once, by the first
// flush after the request; the file itself stays in place until the new
// bytes replace it, and later flushes copy nothing more.
TEST(SharedObject, ARepairedFileIsCopiedAsideOnceByTheNextFlush) {
    TempDir dir;
    // Well-formed JSON, so it loads without being treated as damaged; only a game could object to
    // text where it wants a number.
    const std::string original = R"({"coins":"lots"})";
    writeAll(dir.path() / "s.json", original);
    LogCapture log;
    auto player = startPlayer(dir.str());
    auto so = SharedObject::getLocal("s");
    so->keepStoredCopyBeforeNextFlush("repaired");
    EXPECT_EQ(listing(dir.path()), std::vector<std::string>{"s.json"}) << "nothing before the flush";
    so->data().set("coins", 0);
    // The first flush makes the copy, the second must not: a further copy would hold coins 0 and
    // add a third file.
    so->flush();
    so->data().set("coins", 1);
    so->flush();
    SharedObject::waitForSaves();
    const std::vector<std::string> files = listing(dir.path());
    ASSERT_EQ(files.size(), 2u);
    EXPECT_TRUE(std::regex_match(files[0], std::regex(R"(s\.json)"))) << files[0];
    EXPECT_TRUE(std::regex_match(files[1], std::regex(R"(s\.repaired-\d{8}T\d{6}Z\.json)"))) << files[1];
    // Byte for byte what was on disk, not the record written out again.
    EXPECT_EQ(testing_support::readFile(dir.path() / files[1]), original);
    EXPECT_EQ(testing_support::readFile(dir.path() / "s.json"), R"({"coins":1})");
    EXPECT_EQ(log.count(Log::Level::Warning, files[1]), 1);
}

// failure() names why the latest save did not land (its short reason),
// until a save is known to have landed.
TEST(SharedObject, FailureGivesTheReasonOfTheLatestFailedSave) {
    TempDir dir;
    writeAll(dir.path() / "blocker", "a file where the folder should be");
    auto player = startPlayer((dir.path() / "blocker" / "data").string());
    auto so = SharedObject::getLocal("s");
    EXPECT_EQ(so->failure(), "");
    so->data().set("coins", 1);
    EXPECT_THROW(so->flush(), ScriptError);
    // The system's own words for a path that leads through a regular file, without the path
    // itself.
    EXPECT_EQ(so->failure(), "Not a directory");
}

}  // namespace
}  // namespace platform
