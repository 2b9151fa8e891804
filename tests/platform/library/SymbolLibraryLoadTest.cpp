/*
 * Loads libraries from folders, single files and strings, and checks what SymbolLibrary holds
 * afterwards, on success and after a LibraryError. The good folder supplies three symbols from two
 * files; the other folders hold one fault each or do not exist. A load that fails must leave the
 * library as it was, which is tested by loading something valid first and looking at the names or
 * the count again.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/library/LibraryError.h"
#include "platform/library/SymbolLibrary.h"
#include "support/TestPaths.h"

namespace platform {
namespace {

// The closing slash lets tests append a folder name directly; expected messages are built from the
// same text, so they match wherever the data lies.
const std::string kData = testing_support::testDataDir() + "/library/";

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(SymbolLibraryLoad, DirectoryMergesEveryJsonFile) {
    SymbolLibrary lib;
    lib.loadDirectory(kData + "good");
    EXPECT_EQ(lib.symbolNames(), (std::vector<std::string>{"MainTimeline", "btn_play", "play_caption"}));
    EXPECT_EQ(lib.get("MainTimeline").file, kData + "good/10_main.json");
    EXPECT_EQ(lib.get("btn_play").file, kData + "good/20_buttons.json");
    EXPECT_EQ(lib.get("play_caption").text.text, "PLAY");
}

TEST(SymbolLibraryLoad, DefinitionsStayPutWhileMoreAreLoaded) {
    SymbolLibrary lib;
    lib.loadString(R"({"symbols": {"early": {"frames": 7}}})", "early.json");
    // The pointer is kept on purpose while the library grows from 1 to 204 symbols: 3 more from
    // the folder and 200 from the string. It must stay valid, as it would not if definitions moved
    // when storage grew.
    const SymbolDef* early = lib.find("early");
    ASSERT_NE(early, nullptr);
    lib.loadDirectory(kData + "good");
    std::string many = R"({"symbols": {)";
    for (int i = 0; i < 200; ++i) many += (i ? ", " : "") + std::string("\"s") + std::to_string(i) + "\": {}";
    lib.loadString(many + "}}", "many.json");
    EXPECT_EQ(lib.size(), 204u);
    EXPECT_EQ(lib.find("early"), early);
    EXPECT_EQ(early->totalFrames, 7);
}

TEST(SymbolLibraryLoad, FailuresNameTheFileAndKeepNothingOfIt) {
    struct Case {
        const char* what;
        std::string folder;
        std::vector<std::string> fragments;
    };
    const std::vector<Case> cases = {
        {"missing folder", kData + "nowhere", {kData + "nowhere: no such folder"}},
        {"a file, not a folder", kData + "good/10_main.json", {kData + "good/10_main.json: not a folder"}},
        {"no json files", kData + "empty", {kData + "empty: no .json library files"}},
        {"same name in two files",
         kData + "duplicate",
         {kData + "duplicate/b.json: symbol 'Thing': already defined in " + kData + "duplicate/a.json"}},
        {"child of unknown symbol",
         kData + "unknown_child",
         {kData + "unknown_child/main.json: symbol 'Holder': field 'children[depth 1, frames 1..1].symbol': "
                  "unknown symbol 'Ghost'"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SymbolLibrary lib;
        // Gives each case something to lose, so that a failed load which clears the library is
        // noticed as well.
        lib.loadString(R"({"symbols": {"kept": {}}})", "kept.json");
        try {
            lib.loadDirectory(c.folder);
            ADD_FAILURE() << "accepted";
        } catch (const LibraryError& e) {
            for (const std::string& f : c.fragments) EXPECT_TRUE(contains(e.what(), f)) << e.what();
        }
        // For the duplicate folder this also means that "Thing" from a.json is gone, although the
        // clash shows up in b.json.
        EXPECT_EQ(lib.symbolNames(), std::vector<std::string>{"kept"});
    }
}

TEST(SymbolLibraryLoad, SingleFiles) {
    SymbolLibrary lib;
    lib.loadFile(kData + "good/20_buttons.json");
    EXPECT_EQ(lib.size(), 2u);
    // Single files skip the checks between symbols: MainTimeline's child is
    // defined in the other file.
    lib.loadFile(kData + "good/10_main.json");
    // Passes here because both files are now loaded and the child's symbol can be found.
    EXPECT_NO_THROW(lib.validate());

    const std::vector<std::pair<std::string, std::string>> broken = {
        {kData + "missing.json", kData + "missing.json: file not found"},
        {kData + "good", kData + "good: is a folder"},
        {kData + "good/notes.txt", kData + "good/notes.txt: not valid JSON: parse error at line 1, column 1"},
        {kData + "good/10_main.json", kData + "good/10_main.json: symbol 'MainTimeline': already defined in " +
                                          kData + "good/10_main.json"},
    };
    for (const auto& [path, message] : broken) {
        SCOPED_TRACE(path);
        try {
            lib.loadFile(path);
            ADD_FAILURE() << "accepted";
        } catch (const LibraryError& e) {
            EXPECT_TRUE(contains(e.what(), message)) << e.what();
        }
    }
    // Two symbols from the buttons file and one from the main file; the four failed loads changed
    // nothing.
    EXPECT_EQ(lib.size(), 3u);
}

TEST(SymbolLibraryLoad, SameNameAcrossStringsNamesBothFiles) {
    SymbolLibrary lib;
    lib.loadString(R"({"symbols": {"A": {}, "B": {}}})", "first.json");
    try {
        lib.loadString(R"({"symbols": {"C": {}, "B": {}}})", "second.json");
        // FAIL leaves the test at once, unlike ADD_FAILURE in the loops above.
        FAIL() << "accepted";
    } catch (const LibraryError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "second.json: symbol 'B': already defined in first.json; a name may be used once");
    }
    // "C" is valid and stands before the clashing "B", but a string is taken whole or not at all.
    EXPECT_EQ(lib.find("C"), nullptr);
}

}  // namespace
}  // namespace platform
