/*
 * Runs RegistryCheck::problems over small registries and compares the list of messages it returns
 * with the one expected, which is empty for a sound registry. Tests fill a fresh SymbolRegistry
 * with rows, which attach moves to frames of a symbol, with MovieClip subclasses, whose NamedChild
 * members say which child is read and on which frame, or with both. These are held against the
 * symbols in kLibrary. The last two tests add a TestPlayer, first to play a row's moves frame by
 * frame, then to see that a check leaves the current runtime as it was.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/display/TextField.h"
#include "platform/library/RegistryCheck.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/library/SymbolRegistry.h"
#include "support/TestPlayer.h"

namespace platform {
namespace {

// "clip" and "reader": 10 frames, "txt" on frames 1-10, "late" only on 5-10;
// "clip" has the labels "loop" (4) and "end" (10). "scened": two scenes of 3
// frames.
const char* kLibrary = R"({"symbols": {
    "MainTimeline": {"frames": 1},
    "label_text": {"kind": "text"},
    "clip": {"frames": 10, "labels": {"4": "loop", "10": "end"}, "children": [
        {"depth": 1, "symbol": "label_text", "name": "txt", "from": 1, "to": 10},
        {"depth": 2, "symbol": "label_text", "name": "late", "from": 5, "to": 10}]},
    "reader": {"frames": 10, "children": [
        {"depth": 1, "symbol": "label_text", "name": "txt", "from": 1, "to": 10},
        {"depth": 2, "symbol": "label_text", "name": "late", "from": 5, "to": 10}]},
    "scened": {"frames": 6, "scenes": [{"name": "a", "from": 1, "to": 3}, {"name": "b", "from": 4, "to": 6}]},
    "button": {"kind": "button"}
}})";

std::shared_ptr<const SymbolLibrary> library() { return testing_support::TestPlayer::library(kLibrary); }

// Fits "clip" as well as "reader": "txt" is there on frame 1, and "late" is read on 7, inside its
// range 5-10. The member without a frame passes because some frame holds the child, although
// "late" is absent on frame 1.
class ReadsItsChildren : public MovieClip {
public:
    NamedChild<TextField> txt{this, "txt", 1};
    NamedChild<TextField> late{this, "late"};
    NamedChild<TextField> lateAt{this, "late", 7};
};
class ReadsTooEarly : public MovieClip {
public:
    NamedChild<TextField> late{this, "late", 1};
};
// With no frame given here, the expected message has no frame either.
class ReadsAGhost : public MovieClip {
public:
    NamedChild<MovieClip> ghost{this, "ghost"};
};
// The same absent child, but tied to frame 2, so the message opens with "clip frame 2".
class ReadsAGhostLater : public MovieClip {
public:
    NamedChild<MovieClip> ghost{this, "ghost", 2};
};

TEST(RegistryCheck, GoodRowsAndClassesPass) {
    using namespace moves;
    auto registry = std::make_shared<SymbolRegistry>();
    // The numbers sit on the limits: gotoAndStop(9, 10) aims at the last of 10 frames. In "scened"
    // the target counts from the start of the scene that holds the script, so gotoAndPlay(6, 3),
    // scripted on frame 6 in scene "b" (4-6), means the third and last frame of that scene.
    registry->add({{"clip", {stop(1), gotoAndPlay(10, "loop"), gotoAndStop(9, 10), nothing(5), play(2)}},
                   {"scened", {gotoAndPlay(6, 3), stop(3)}}});
    // Goes to "reader" because "clip" already has a row, and a second registration of one symbol
    // is itself a problem.
    registry->add<ReadsItsChildren>("reader");
    EXPECT_EQ(RegistryCheck::problems(library(), registry), std::vector<std::string>{});
}

TEST(RegistryCheck, EachMismatchNamesTheSymbolTheFrameAndTheChildOrLabel) {
    using namespace moves;
    struct Case {
        const char* what;
        std::function<void(SymbolRegistry&)> add;
        std::string problem;
    };
    // The scene case fails although "scened" has 6 frames: frame 5 lies in scene "b", which has 3,
    // so a target of 4 is past its end.
    const std::vector<Case> cases = {
        {"a frame past the end", [](SymbolRegistry& r) { r.add({{"clip", {stop(11)}}}); },
         "clip frame 11: stop() is scripted outside the symbol's 10 frames"},
        {"frame 0", [](SymbolRegistry& r) { r.add({{"clip", {nothing(0)}}}); },
         "clip frame 0: an empty script is scripted outside the symbol's 10 frames"},
        {"a missing label", [](SymbolRegistry& r) { r.add({{"clip", {gotoAndPlay(10, "lop")}}}); },
         "clip frame 10: gotoAndPlay(\"lop\") names a label the symbol lacks"},
        {"a goto past the end", [](SymbolRegistry& r) { r.add({{"clip", {gotoAndStop(3, 12)}}}); },
         "clip frame 3: gotoAndStop(12) goes past the 10 frames it has"},
        {"a goto past its scene", [](SymbolRegistry& r) { r.add({{"scened", {gotoAndPlay(5, 4)}}}); },
         "scened frame 5: gotoAndPlay(4) goes past the 3 frames it has"},
        {"an unknown symbol", [](SymbolRegistry& r) { r.add({{"clp", {stop(1)}}}); },
         "clp: a plain-clip row names a symbol the library does not hold"},
        {"a button", [](SymbolRegistry& r) { r.add({{"button", {stop(1)}}}); },
         "button: a plain-clip row names a symbol that is not a movie clip"},
        {"a child read before the timeline places it", [](SymbolRegistry& r) { r.add<ReadsTooEarly>("clip"); },
         "clip frame 1: no child \"late\" (the timeline holds it on 5-10)"},
        {"a child the timeline never places", [](SymbolRegistry& r) { r.add<ReadsAGhost>("clip"); },
         "clip: no child \"ghost\" on any frame"},
        {"a child read on a frame, never placed", [](SymbolRegistry& r) { r.add<ReadsAGhostLater>("clip"); },
         "clip frame 2: no child \"ghost\" on any frame"},
        {"bound twice",
         [](SymbolRegistry& r) {
             // The row and the class both pass on their own, so the double registration is the one
             // message left.
             r.add({{"clip", {stop(1)}}});
             r.add<ReadsItsChildren>("clip");
         },
         "clip: registered more than once (the last registration wins)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto registry = std::make_shared<SymbolRegistry>();
        c.add(*registry);
        // Comparing whole lists also fails when one fault brings a second message with it.
        EXPECT_EQ(RegistryCheck::problems(library(), registry), std::vector<std::string>{c.problem});
    }
}

TEST(RegistryCheck, RowsRunTheirMovesAndReportTheSymbolName) {
    using namespace moves;
    auto registry = std::make_shared<SymbolRegistry>();
    registry->add({{"clip", {stop(3), gotoAndPlay(6, "loop"), gotoAndStop(8, 2), nothing(9)}}});
    testing_support::TestPlayer player(kLibrary, registry);
    player.start();
    auto clip = std::dynamic_pointer_cast<MovieClip>(player.runtime().createSymbol("clip", "c"));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->className(), "clip");
    // Rows count frames from 1, hasFrameScript from 0. Frame 9 has to count as scripted although
    // its script does nothing.
    for (int frame = 1; frame <= 10; ++frame)
        EXPECT_EQ(clip->hasFrameScript(frame - 1), frame == 3 || frame == 6 || frame == 8 || frame == 9) << frame;
    player.root().addChild(clip);
    // More advances than it takes to reach frame 3, so a stop that failed to hold would show.
    player.advanceFrames(5);
    EXPECT_EQ(clip->currentFrame(), 3);  // stopped on 3
    EXPECT_FALSE(clip->isPlaying());
    clip->play();
    // The jump on 6 happens within the same advance, so the clip ends on 4 and 6 is not seen.
    player.advanceFrames(3);  // 4, 5, 6 → "loop"
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_TRUE(clip->isPlaying());
    clip->gotoAndPlay(7);
    player.advanceFrames(1);  // 8 → holds on 2
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_FALSE(clip->isPlaying());
    clip->gotoAndPlay(9);
    player.advanceFrames(1);  // the empty script lets it run on
    EXPECT_EQ(clip->currentFrame(), 10);
    EXPECT_TRUE(clip->isPlaying());
}

TEST(RegistryCheck, LeavesTheRunningMovieAlone) {
    // Building the classes for the check happens in a runtime of its own.
    testing_support::TestPlayer player(kLibrary);
    Runtime* running = &player.runtime();
    auto registry = std::make_shared<SymbolRegistry>();
    registry->add<ReadsItsChildren>("clip");
    EXPECT_TRUE(RegistryCheck::problems(library(), registry).empty());
    // Compares addresses: whatever runtime the check made current meanwhile, the player's own must
    // be back afterwards.
    EXPECT_EQ(Runtime::currentOrNull(), running);
}

}  // namespace
}  // namespace platform
