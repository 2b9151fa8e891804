/*
 * Checks that a library loaded through an index behaves like one read in full, except that
 * definitions are parsed when first asked for. The tests write an index for a folder, load the
 * folder with and without it, and compare definitions, error messages and the count of symbols
 * read. IndexedCopy supplies a folder and index that a test may change on disk afterwards, and
 * those changes decide whether the index is used. failureOf turns the outcome of a load into text
 * so that two ways of loading can be compared.
 */
#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "platform/library/LibraryError.h"
#include "platform/library/LibraryIndex.h"
#include "platform/library/PlainClip.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/library/SymbolRegistry.h"
#include "platform/player/Log.h"
#include "platform/player/SourcePaths.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

const std::string kIndexData = testing_support::testDataDir() + "/library/";

void writeText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A copy of the small good library with its index beside it.
struct IndexedCopy {
    testing_support::TempDir dir;
    fs::path folder = dir.path() / "movie";
    std::string index = (dir.path() / "movie.index").string();

    IndexedCopy() {
        fs::create_directories(folder);
        for (const char* name : {"10_main.json", "20_buttons.json"})
            fs::copy_file(kIndexData + "good/" + name, folder / name);
        LibraryIndex::write(folder.string(), index);
    }
    std::string file(const char* name) const { return (folder / name).string(); }
};

std::string failureOf(const std::string& folder, const std::string& index) {
    try {
        SymbolLibrary lib;
        lib.loadDirectory(folder, index);
        // A load through a matching index reads no symbol, so some faults come out only here.
        lib.validate();
    } catch (const LibraryError& e) {
        return e.what();
    }
    return "accepted";
}

// The game's whole movie through its index gives the very definitions of a
// full read, each read only when asked for.
TEST(LibraryIndex, TheMovieReadOnFirstUseMatchesAFullRead) {
    testing_support::TempDir dir;
    const std::string movie = sourceAssetDir() + "/movie";
    const std::string index = (dir.path() / "movie.index").string();
    LibraryIndex::write(movie, index);

    SymbolLibrary full;
    full.loadDirectory(movie);
    SymbolLibrary lazy;
    lazy.loadDirectory(movie, index);
    EXPECT_EQ(lazy.symbolsRead(), 0u);
    // Listing the names reads nothing either: the count is still only 1 after the first find.
    ASSERT_EQ(lazy.symbolNames(), full.symbolNames());
    const SymbolDef* root = lazy.find("MainTimeline");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(lazy.symbolsRead(), 1u);
    EXPECT_EQ(lazy.find("MainTimeline"), root);  // read once, kept in place
    for (const std::string& name : full.symbolNames()) {
        const SymbolDef* def = lazy.find(name);
        ASSERT_NE(def, nullptr) << name;
        EXPECT_TRUE(*def == full.get(name)) << name;
    }
    EXPECT_NO_THROW(lazy.validate());
}

// The index only stands for the files it was written from: another folder, a
// changed or added file, or a damaged index means a full read, with the full
// read's checks and messages.
TEST(LibraryIndex, AnIndexThatDoesNotMatchTheFolderIsNotUsed) {
    struct Case {
        const char* what;
        std::function<void(IndexedCopy&)> change;
        bool fullRead;
    };
    // Each change leaves a library that still loads, so the outcome differs only in how many
    // symbols are read. The space added to the end grows the file without changing what it says.
    const std::vector<Case> cases = {
        {"unchanged", [](IndexedCopy&) {}, false},
        {"a file grew", [](IndexedCopy& c) { writeText(c.file("10_main.json"), readText(c.file("10_main.json")) + " "); },
         true},
        {"a file added",
         [](IndexedCopy& c) { writeText(c.file("30_more.json"), R"({"symbols": {"more": {}}})"); }, true},
        {"a file touched",
         [](IndexedCopy& c) {
             // Same bytes, one second later: the size alone is not enough to match.
             fs::last_write_time(c.file("10_main.json"),
                                 fs::last_write_time(c.file("10_main.json")) + std::chrono::seconds(1));
         },
         true},
        {"index cut short", [](IndexedCopy& c) { fs::resize_file(c.index, fs::file_size(c.index) - 3); }, true},
        {"index of another folder",
         [](IndexedCopy& c) {
             // The folder at the old path now holds copies under the same names, while the files
             // that were indexed lie elsewhere.
             fs::rename(c.folder, c.dir.path() / "elsewhere");
             fs::create_directories(c.folder);
             for (const auto& e : fs::directory_iterator(c.dir.path() / "elsewhere"))
                 fs::copy_file(e.path(), c.folder / e.path().filename());
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IndexedCopy copy;
        c.change(copy);
        SymbolLibrary lib;
        try {
            lib.loadDirectory(copy.folder.string(), copy.index);
        } catch (const LibraryError& e) {
            ADD_FAILURE() << e.what();
            continue;
        }
        // Has to come before get, which reads a symbol itself. A full read has read as many
        // symbols as the library holds; with the index in use none have been read yet.
        EXPECT_EQ(lib.symbolsRead() == lib.size(), c.fullRead);
        EXPECT_EQ(lib.get("play_caption").text.text, "PLAY");
    }
}

TEST(LibraryIndex, AFaultMadeAfterTheIndexIsReportedAsWithoutIt) {
    IndexedCopy copy;
    writeText(copy.file("20_buttons.json"), R"({"symbols": {"btn_play": {"kind": "button", "frames": 3}}})");
    // The index no longer matches, so both loads read the files and must fail with the same words.
    const std::string withIndex = failureOf(copy.folder.string(), copy.index);
    EXPECT_EQ(withIndex, failureOf(copy.folder.string(), ""));
    EXPECT_NE(withIndex.find("20_buttons.json: symbol 'btn_play': field 'frames'"), std::string::npos) << withIndex;
}

// A file changed in place under a matching index (same size and time): the
// broken symbol is logged once, found absent, and named by get and validate.
TEST(LibraryIndex, ASymbolBrokenUnderTheIndexIsLoggedAndFoundAbsent) {
    IndexedCopy copy;
    const std::string path = copy.file("20_buttons.json");
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    std::string text = readText(path);
    const size_t at = text.find("\"#336699\"");
    ASSERT_NE(at, std::string::npos);
    // Nine characters replace nine, quotes included, so the size stays the same and the JSON stays
    // valid; only the colour is bad.
    text.replace(at, 9, "\"#33669z\"");
    writeText(path, text);
    // The write has moved the file's time, and with a different time the index would be set aside
    // and the load would read the file in full.
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);

    std::vector<std::string> errors;
    Log::setSink([&](Log::Level level, const std::string& line) {
        if (level == Log::Level::Error) errors.push_back(line);
    });
    SymbolLibrary lib;
    lib.loadDirectory(copy.folder.string(), copy.index);
    EXPECT_EQ(lib.symbolsRead(), 0u);
    EXPECT_EQ(lib.find("btn_play"), nullptr);
    EXPECT_EQ(lib.find("btn_play"), nullptr);
    EXPECT_NE(lib.find("play_caption"), nullptr);
    // The sink refers to the local errors vector, so it is taken off before the assertions that
    // can end the test early.
    Log::setSink(nullptr);
    ASSERT_EQ(errors.size(), 1u);
    const std::string expected = path + ": symbol 'btn_play': field 'art[0].shapes[0].fill': bad colour";
    EXPECT_NE(errors[0].find(expected), std::string::npos) << errors[0];
    try {
        lib.get("btn_play");
        ADD_FAILURE() << "found";
    } catch (const LibraryError& e) {
        EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
    }
    EXPECT_THROW(lib.validate(), LibraryError);
}

TEST(LibraryIndex, AFaultyFolderGetsNoIndex) {
    IndexedCopy copy;
    ASSERT_TRUE(fs::exists(copy.index));
    writeText(copy.file("20_buttons.json"), R"({"symbols": {"btn_play": )");
    EXPECT_THROW(LibraryIndex::write(copy.folder.string(), copy.index), LibraryError);
    // The older good index is gone too, so a later load cannot pick it up by mistake.
    EXPECT_FALSE(fs::exists(copy.index));
    EXPECT_NE(failureOf(copy.folder.string(), copy.index).find("not valid JSON"), std::string::npos);
}

// The index tells which classes passed the check against its files, so the
// game need not check them again as it starts.
TEST(LibraryIndex, ItNamesTheClassesThatPassedTheCheck) {
    using namespace moves;
    SymbolRegistry fitting;
    fitting.add({{"MainTimeline", {stop(2)}}});
    SymbolRegistry misfit;
    misfit.add({{"MainTimeline", {stop(2), gotoAndPlay(2, 9)}}});
    // The checks below tell the registries apart by fingerprint, so equal values would make them
    // prove nothing; 0 means that no classes passed.
    ASSERT_NE(fitting.fingerprint(), misfit.fingerprint());

    IndexedCopy copy;
    // A misfit does not stop the index from being written; it only leaves it without a
    // fingerprint. With fitting first, the second write has to replace a recorded fingerprint, so
    // one left behind would show.
    for (const SymbolRegistry* classes : {&fitting, &misfit}) {
        LibraryIndex::write(copy.folder.string(), copy.index, classes);
        SymbolLibrary lib;
        lib.loadDirectory(copy.folder.string(), copy.index);
        EXPECT_EQ(lib.checkedClasses(), classes == &fitting ? fitting.fingerprint() : 0u);
    }
    SymbolLibrary full;
    full.loadDirectory(copy.folder.string());
    EXPECT_EQ(full.checkedClasses(), 0u);
}

}  // namespace
}  // namespace platform
