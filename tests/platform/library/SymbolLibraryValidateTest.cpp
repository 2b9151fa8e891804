/*
 * Checks that validation rejects placements of unknown symbols and symbols that contain
 * themselves, and accepts everything else tried here. Short libraries are parsed from JSON and
 * validated through SymbolLibrary; the very long chain is built in memory and handed straight to
 * LibraryValidator. A failure has to name the file, the symbol and the exact placement at fault,
 * so the tests compare those parts as well as the message.
 */
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/library/LibraryError.h"
#include "platform/library/LibraryValidator.h"
#include "platform/library/SymbolLibrary.h"

namespace platform {
namespace {

TEST(SymbolLibraryValidate, BrokenReferencesAndCycles) {
    // The symbol and field are those of the placement that holds the bad reference. For a cycle
    // that is the placement closing the loop, which need not belong to the symbol the message
    // begins with.
    struct Case {
        const char* what;
        const char* symbols;  // body of "symbols"
        const char* symbol;
        const char* field;
        const char* fragment;
    };
    // The field text shows the resolved frame range: 1..1 for a clip without "frames", 2..3 for
    // one starting at 2 in a symbol of 3 frames, and 1..4 inside a button. The placement's name is
    // added just when it has one.
    const std::vector<Case> cases = {
        {"unknown child", R"("A": {"children": [{"depth": 2, "symbol": "ghost", "name": "g"}]})", "A",
         "children[depth 2, frames 1..1, 'g'].symbol", "unknown symbol 'ghost'"},
        {"wrong case", R"("btn_play": {"kind": "button"}, "A": {"children": [{"depth": 1, "symbol": "btn_Play"}]})",
         "A", "children[depth 1, frames 1..1].symbol", "unknown symbol 'btn_Play' (did you mean 'btn_play'?)"},
        {"itself", R"("A": {"frames": 3, "children": [{"depth": 1, "symbol": "A", "from": 2}]})", "A",
         "children[depth 1, frames 2..3].symbol", "symbol 'A' contains itself: A -> A"},
        {"through two others",
         R"("A": {"children": [{"depth": 1, "symbol": "B"}]},
            "B": {"children": [{"depth": 1, "symbol": "Z"}, {"depth": 2, "symbol": "C"}]},
            "C": {"children": [{"depth": 1, "symbol": "A"}]},
            "Z": {})",
         "C", "children[depth 1, frames 1..1].symbol", "symbol 'A' contains itself: A -> B -> C -> A"},
        {"away from the first symbol",
         R"("M": {"children": [{"depth": 1, "symbol": "X"}]},
            "X": {"children": [{"depth": 1, "symbol": "Y"}]},
            "Y": {"kind": "button", "children": [{"depth": 1, "symbol": "X"}]})",
         "Y", "children[depth 1, frames 1..4].symbol", "symbol 'X' contains itself: X -> Y -> X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SymbolLibrary lib;
        lib.loadString(std::string(R"({"symbols": {)") + c.symbols + "}}", "lib.json");
        try {
            lib.validate();
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const LibraryError& e) {
            EXPECT_EQ(e.file(), "lib.json");
            EXPECT_EQ(e.symbol(), c.symbol);
            EXPECT_EQ(e.field(), c.field);
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
}

// B is reached from A twice and again through C, and D through both B and C. Meeting a symbol a
// second time is no error; meeting it again on the path that leads down from itself is.
TEST(SymbolLibraryValidate, SharedChildrenAreNoCycle) {
    SymbolLibrary lib;
    lib.loadString(R"({"symbols": {
        "A": {"children": [{"depth": 1, "symbol": "B"}, {"depth": 2, "symbol": "C"}, {"depth": 3, "symbol": "B"}]},
        "C": {"children": [{"depth": 1, "symbol": "B"}, {"depth": 2, "symbol": "D"}]},
        "B": {"children": [{"depth": 1, "symbol": "D"}]},
        "D": {}
    }})",
                   "lib.json");
    EXPECT_NO_THROW(lib.validate());
}

TEST(SymbolLibraryValidate, LongChainsNeitherOverflowNorHideACycle) {
    // Each symbol holds the next; the last holds the first.
    const int n = 100000;
    auto name = [](int i) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "S%06d", i);
        return std::string(buf);
    };
    // Sized once and not grown afterwards, so the addresses collected in pointers stay valid.
    std::vector<SymbolDef> defs(n);
    std::vector<const SymbolDef*> pointers;
    for (int i = 0; i < n; ++i) {
        defs[i].name = name(i);
        defs[i].file = "chain.json";
        ChildPlacement child;
        // The remainder closes the ring: for i = 99999 it gives 0, so the last symbol holds
        // S000000.
        child.symbol = name((i + 1) % n);
        child.keyframes.push_back({});
        defs[i].children.push_back(child);
        pointers.push_back(&defs[i]);
    }
    try {
        LibraryValidator(pointers).validate();
        FAIL() << "accepted";
    } catch (const LibraryError& e) {
        EXPECT_EQ(e.symbol(), name(n - 1));
        EXPECT_EQ(e.field(), "children[depth 0, frames 1..1].symbol");
        // The path has 100000 names; the first five and last five are printed, which leaves 99990
        // to be counted.
        EXPECT_NE(std::string(e.what()).find("contains itself: S000000 -> S000001 -> S000002 -> S000003 -> "
                                             "S000004 -> ... (99990 more) -> S099995 -> S099996 -> S099997 -> "
                                             "S099998 -> S099999 -> S000000"),
                  std::string::npos)
            << e.what();
    }
    // Without its child the last symbol ends the chain. The pointers still refer to the same
    // definitions, so a new validator sees the change.
    defs.back().children.clear();
    EXPECT_NO_THROW(LibraryValidator(pointers).validate());
}

}  // namespace
}  // namespace platform
