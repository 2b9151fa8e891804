// The order in which small timelines build, show, remove and script their
// clips, printed line by line as the runtime the game was made for prints it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/player/Create.h"
#include "platform/player/Runtime.h"
#include "platform/time/TimerFunctions.h"
#include "support/TestPlayer.h"

using namespace platform;
using Journal = std::vector<std::string>;

namespace {

// One list shared by every clip and every test in the process, because clips built by the timeline
// cannot be handed a log of their own. Whoever compares it must clear it first.
Journal& journal() {
    static Journal lines;
    return lines;
}

void note(std::string line) { journal().push_back(std::move(line)); }

// Called from constructors too, where it shows whether the clip already has a parent and a stage
// at that moment.
std::string where(const DisplayObject& o) {
    return std::string(o.parent() ? " in " + o.parent()->name() : " alone") + (o.onStage() ? " on stage" : "");
}

// A clip that notes each frame script it runs ("name:fN").
class Ticker : public MovieClip {
public:
    // addFrameScript counts frames from 0 while the notes and currentFrame count from 1, hence the
    // i + 1.
    Ticker() {
        for (int i = 0; i < 3; ++i) addFrameScript(i, [this, i] { scripted(i + 1); });
    }
    // Optional hook called inside the frame script, after the note, with the frame number from 1.
    // A goto made here is therefore a goto made from a running script.
    std::function<void(int)> during;

private:
    void scripted(int frame) {
        note(name() + ":f" + std::to_string(frame));
        if (during) during(frame);
    }
};

// A Ticker whose frame 2 holds another Ticker, "inner".
class Kid : public Ticker {};

// A clip that notes its construction and its arrival on the stage.
class Box : public MovieClip {
public:
    // The name and parent are read while the constructor is still running, so the note proves that
    // the timeline set both beforehand. A Box made by code, with no parent yet, would note "
    // alone".
    Box() {
        note("construct " + name() + where(*this));
        addEventListener(Event::ADDED_TO_STAGE, Listener([this](Event&) { note(name() + " addedToStage"); }));
    }
};

// A shape that does the same.
class Pip : public Shape {
public:
    Pip() {
        note("construct " + name() + where(*this));
        addEventListener(Event::ADDED_TO_STAGE, Listener([this](Event&) { note(name() + " addedToStage"); }));
    }
};

// The document class: notes its frame-1 script and its arrival on the stage.
class Doc : public MovieClip {
public:
    Doc() {
        addFrameScript(0, [] { note("root:f1"); });
        addEventListener(Event::ADDED_TO_STAGE, Listener([this](Event&) { note(name() + " addedToStage"); }));
    }
};

// A frame-1 child of the document class that sends its sibling to frame 2
// while the document is being built.
class Jumper : public Box {
public:
    // Box's constructor has already noted this clip by now. The sibling is found because "kid"
    // sits at depth 1 and is placed before "jumper" at depth 2; without a parent there is nothing
    // to search.
    Jumper() {
        if (!parent()) return;
        if (auto* kid = dynamic_cast<MovieClip*>(parent()->getChildByName("kid"))) kid->gotoAndStop(2);
    }
};

// The frame spans drive the tests. The main timeline is empty on frame 1, holds box and next on
// frame 2 and only box on frame 3, so going from 2 to 3 removes next and going back to 1 removes
// box. Each Box brings a pip, and a Kid has its inner clip on frame 2 alone.
const char* kLibrary = R"({
  "symbols": {
    "MainTimeline": {"frames": 3, "children": [
      {"depth": 1, "symbol": "Box", "name": "box", "from": 2, "to": 3},
      {"depth": 2, "symbol": "Box", "name": "next", "from": 2, "to": 2}]},
    "Doc": {"frames": 2, "children": [
      {"depth": 1, "symbol": "Kid", "name": "kid", "from": 1, "to": 2},
      {"depth": 2, "symbol": "Jumper", "name": "jumper", "from": 1, "to": 2}]},
    "Box": {"frames": 2, "children": [{"depth": 1, "symbol": "Pip", "name": "pip", "from": 1, "to": 2}]},
    "Jumper": {"frames": 1},
    "Pip": {"kind": "shape", "art": [{"shapes": [{"type": "rect", "x": 0, "y": 0, "w": 4, "h": 4}]}]},
    "Ticker": {"frames": 3},
    "Kid": {"frames": 3, "children": [{"depth": 1, "symbol": "Ticker", "name": "inner", "from": 2, "to": 2}]}
  }
})";

// Ties symbol names in kLibrary to the classes above, so the two must agree. MainTimeline has no
// entry, since no class here stands behind it.
std::shared_ptr<SymbolRegistry> registry() {
    auto r = std::make_shared<SymbolRegistry>();
    r->add<Box>("Box");
    r->add<Pip>("Pip");
    r->add<Doc>("Doc");
    r->add<Jumper>("Jumper");
    r->add<Ticker>("Ticker");
    r->add<Kid>("Kid");
    return r;
}

struct Movie {
    testing_support::TestPlayer player;
    // The comma expression empties the journal before the player is constructed, so notes made
    // while the movie is being built are kept and those of the previous test are not.
    explicit Movie(const std::string& documentClass = "MainTimeline")
        : player((journal().clear(), kLibrary), registry(), documentClass) {}
    // A started movie whose root holds still on its empty frame 1.
    void startStill() {
        player.start();
        // Held on frame 1, the root never places box or next, whose notes would otherwise mix with
        // those of the clips under test.
        player.root().stop();
    }
};

// Phase 3 is bubbling: the listener sits on an ancestor of the target.
std::string phase(const Event& e) { return " phase " + std::to_string(int(e.eventPhase())); }

// A clip made by code, named and put on the root.
template <class T = Ticker>
std::shared_ptr<T> makeTicker(Movie& m, const std::string& name) {
    // The name is set before the clip joins the root, so anything noted from then on carries it.
    auto t = create<T>();
    t->setName(name);
    m.player.root().addChild(t);
    return t;
}

}  // namespace

// Each child is finished before its next sibling is begun: box is constructed, then its pip, then
// pip's events fire, then box's own, and only then does next start. A parent's constructor thus
// runs before its children exist, but its added events come after theirs.
TEST(TimelineEventOrder, ATimelineChildIsInPlaceBeforeItsConstructorAndItsChildrenAddedBubbleToTheRoot) {
    Movie m;
    m.player.start();
    m.player.root().addEventListener(Event::ADDED, Listener([](Event& e) {
        note("root hears added " + static_cast<DisplayObject*>(e.target())->name() + phase(e));
    }));
    journal().clear();
    m.player.advanceFrames(1);  // frame 2 places box and next, each holding a pip
    EXPECT_EQ(journal(), (Journal{"construct box in root1 on stage", "construct pip in box on stage",
                                  "root hears added pip phase 3", "pip addedToStage",
                                  "root hears added box phase 3", "box addedToStage",
                                  "construct next in root1 on stage", "construct pip in next on stage",
                                  "root hears added pip phase 3", "pip addedToStage",
                                  "root hears added next phase 3", "next addedToStage"}));
}

// Jumper's constructor sends kid to frame 2 while the root is still being built. That goto runs
// the scripts waiting at the time, so "root:f1" comes before the root's own addedToStage. There is
// no "kid:f1", because kid has left frame 1 before its script could run.
TEST(TimelineEventOrder, TheDocumentClassIsBuiltOnTheStageAndAGotoDuringItRunsTheMiniFrame) {
    Movie m("Doc");
    m.player.start();
    EXPECT_EQ(journal(), (Journal{"construct jumper in root1 on stage",
                                  // kid's goto, made while the root is built, runs every pending script
                                  "root:f1", "kid:f2", "inner:f1",
                                  "jumper addedToStage", "root1 addedToStage"}));
    journal().clear();
    // Only inner moves with a script to run: kid is stopped on frame 2 and the root's frame 2 has
    // no script.
    m.player.advanceFrames(1);
    EXPECT_EQ(journal(), (Journal{"inner:f2"})) << "no script runs twice";
}

TEST(TimelineEventOrder, AChildLeavingOnTheWayForwardSeesTheFrameItLeavesARewindShowsTheTarget) {
    // Where the goto is made: between frames, or during the next frame from
    // the root's own frame script, a broadcast's listener or a time-out.
    enum class From { Outside, FrameScript, EnterFrame, FrameConstructed, ExitFrame, TimeOut };
    // Each row parks the root on a frame, makes it leave by one route, and names the child that
    // goes and the frame number its removal handlers should read. Looping from 3 to 1 counts as a
    // rewind, so box sees 1 there, just as with a goto back.
    struct Case {
        const char* how;
        int from;             // the root stops here, box and next placed
        bool play;            // then plays on one frame, or
        int gotoTo;           // goes here
        const char* leaving;  // next lives on frame 2 only, box on 2 and 3
        int seen;             // the root's frame the leaving child's handlers see
        From via = From::Outside;
    };
    const std::vector<Case> cases = {
        {"playback from 2 to 3", 2, true, 0, "next", 2},
        {"goto forward", 2, false, 3, "next", 2},
        {"goto forward from the frame script of 2", 2, false, 3, "next", 2, From::FrameScript},
        {"goto forward from enterFrame", 2, false, 3, "next", 2, From::EnterFrame},
        {"goto forward from frameConstructed", 2, false, 3, "next", 2, From::FrameConstructed},
        {"goto forward from exitFrame", 2, false, 3, "next", 2, From::ExitFrame},
        {"goto forward from a time-out", 2, false, 3, "next", 2, From::TimeOut},
        {"goto back", 2, false, 1, "next", 1},
        {"loop back to 1", 3, true, 0, "box", 1},
        {"goto back from the frame script of 3", 2, true, 1, "box", 1, From::FrameScript},
        {"goto back from enterFrame", 3, false, 1, "box", 1, From::EnterFrame},
        {"goto back from frameConstructed", 3, false, 1, "box", 1, From::FrameConstructed},
        {"goto back from exitFrame", 3, false, 1, "box", 1, From::ExitFrame},
        {"goto back from a time-out", 3, false, 1, "box", 1, From::TimeOut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Movie m;
        m.player.start();
        MovieClip& root = m.player.root();
        // Places the child that is about to leave; the lookup below would find nothing if the row
        // named a clip that is not on this frame.
        root.gotoAndStop(c.from);
        auto* leaving = root.getChildByName(c.leaving);
        ASSERT_TRUE(leaving);
        journal().clear();
        for (const char* type : {Event::REMOVED, Event::REMOVED_FROM_STAGE})
            leaving->addEventListener(type, Listener([&root, type](Event&) {
                note(std::string(type) + " at " + std::to_string(root.currentFrame()));
            }));
        bool once = true;
        auto jump = [&root, &once, &c] {
            // The flag is cleared before the goto is made, so a call that comes back in from
            // within the goto, or in a later event, does nothing. The copies of jump share the one
            // flag, as it is captured by reference.
            if (std::exchange(once, false)) root.gotoAndStop(c.gotoTo);
        };
        switch (c.via) {
            case From::Outside:
                if (c.play) root.play();
                else root.gotoAndStop(c.gotoTo);
                break;
            case From::FrameScript:
                // The script of the frame the root plays into, or, held still,
                // of its own frame: registered now, it runs at the next script step.
                root.addFrameScript(c.play ? c.from : c.from - 1, jump);
                if (c.play) root.play();
                break;
            case From::EnterFrame:
            case From::FrameConstructed:
            case From::ExitFrame: {
                const char* type = c.via == From::EnterFrame         ? Event::ENTER_FRAME
                                   : c.via == From::FrameConstructed ? Event::FRAME_CONSTRUCTED
                                                                     : Event::EXIT_FRAME;
                root.addEventListener(type, Listener([jump](Event&) mutable { jump(); }));
                break;
            }
            case From::TimeOut:
                // Due after 1 ms, so it fires in the single frame advanced below.
                setTimeout(jump, 1);
                break;
        }
        // A goto made between frames removes the child on the spot and needs no frame; each other
        // route waits for one.
        if (c.play || c.via != From::Outside) m.player.advanceFrames(1);
        const std::string at = " at " + std::to_string(c.seen);
        EXPECT_EQ(journal(), (Journal{"removed" + at, "removedFromStage" + at}));
        // Plain playback goes to the next of three frames and wraps: 2 gives 3, and 3 gives 1.
        EXPECT_EQ(root.currentFrame(), c.play && c.via == From::Outside ? (c.from % 3) + 1 : c.gotoTo);
    }
}

// outer enters frame 2, which builds inner, and its frameConstructed listener jumps on to 3 before
// any script has run. The script of outer's frame 2 is skipped, but inner's first one still runs,
// after outer:f3. In the two frames that follow neither clip notes anything more.
TEST(TimelineEventOrder, AClipRemovedByAFrameConstructedGotoStillRunsItsFirstScriptAfterTheOthers) {
    Movie m;
    m.startStill();
    auto outer = makeTicker<Kid>(m, "outer");
    m.player.advanceFrames(1);  // outer's frame 1
    bool once = true;
    outer->addEventListener(Event::FRAME_CONSTRUCTED, Listener([&](Event&) {
        // The event comes in other frames too, and possibly again because of the goto below; the
        // frame test and the flag let one jump through.
        if (!once || outer->currentFrame() != 2) return;
        once = false;
        outer->gotoAndStop(3);  // inner, built on frame 2, leaves before its first script
    }));
    journal().clear();
    m.player.advanceFrames(3);
    EXPECT_EQ(journal(), (Journal{"outer:f3", "inner:f1"}));
}

TEST(TimelineEventOrder, AClipMadeByCodeRunsFrameOneBeforeItMovesOn) {
    struct Case {
        const char* where;
        std::function<void(Movie&)> make;  // from a frame of the running movie
        Journal trace;                     // over the three frames that follow
    };
    // The maker only installs the script here; the clip is made later, when the root plays into
    // frame 2.
    auto fromFrameScript = [](Movie& m) {
        m.player.root().addFrameScript(1, [&m] {
            note("root:f2");
            makeTicker(m, "made");
            m.player.root().addFrameScript(1, nullptr);
        });
    };
    auto fromEnterFrame = [](Movie& m) {
        // The flag lives on the heap and is captured by value because the listener runs after this
        // lambda has returned, when a local variable would be gone.
        auto done = std::make_shared<bool>(false);
        m.player.root().addEventListener(Event::ENTER_FRAME, Listener([&m, done](Event&) {
            if (*done) return;
            *done = true;
            note("enterFrame");
            makeTicker(m, "made");
        }));
    };
    auto fromListener = [](Movie& m) {
        note("poke");
        makeTicker(m, "made");
    };
    // The clip is made when the time-out fires within the first of the three frames, and its trace
    // is one step shorter than the others: made:f3 is not reached.
    auto fromTimeout = [](Movie& m) {
        setTimeout([&m] {
            note("time-out");
            makeTicker(m, "made");
        }, 1);
    };
    const std::vector<Case> cases = {
        // root plays 2, 3, 1 meanwhile
        {"a frame script", fromFrameScript, {"root:f2", "made:f1", "made:f2", "made:f3"}},
        {"an enterFrame listener", fromEnterFrame, {"enterFrame", "made:f1", "made:f2", "made:f3"}},
        {"a listener between frames", fromListener, {"poke", "made:f1", "made:f2", "made:f3"}},
        {"a time-out", fromTimeout, {"time-out", "made:f1", "made:f2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        Movie m;
        m.player.start();
        MovieClip& root = m.player.root();
        // Puts the root on frame 1 and playing, so that frame 2, where the frame-script case
        // waits, is the next one.
        root.gotoAndStop(1);
        root.play();
        journal().clear();
        c.make(m);
        for (int frame = 0; frame < 3; ++frame) {
            m.player.advanceFrames(1);
            note("|");
        }
        // Drops the frame marks and the notes of the boxes the root builds on its way through
        // frame 2. What remains compares the order of the steps, not the frame in which each one
        // fell.
        std::erase_if(journal(), [](const std::string& line) {
            return line == "|" || line.starts_with("construct") || line.ends_with("addedToStage");
        });
        EXPECT_EQ(journal(), c.trace);
    }
}

TEST(TimelineEventOrder, AClipMadeByCodeIsHeldOnFrameOneOnlyUntilItsScriptRan) {
    Movie m;
    m.startStill();
    auto made = makeTicker(m, "made");
    // This runs made:f1 ahead of the next frame, and clearing the journal then discards it. The
    // next frame can go straight to made:f2; without the goto it would give made:f1, as in the
    // test before.
    made->gotoAndStop(1);  // its frame 1 now, as a goto runs pending scripts
    made->play();
    journal().clear();
    m.player.advanceFrames(1);
    EXPECT_EQ(journal(), (Journal{"made:f2"}));
}

TEST(TimelineEventOrder, ManyClipsLoopingInStepDoNotNest) {
    Movie m;
    m.startStill();
    // Three times the nesting limit, so if each clip's goto ran inside the one before it, the
    // limit would be passed and an error recorded.
    constexpr int kClips = 3 * Runtime::kMaxMiniFrameDepth;
    std::vector<std::shared_ptr<Ticker>> clips;
    for (int i = 0; i < kClips; ++i) {
        auto t = makeTicker(m, std::string("t").append(std::to_string(i)));
        // The hook keeps a raw pointer, because a shared one would make the clip own itself and
        // never be freed. The clips vector keeps it valid.
        t->during = [t = t.get()](int frame) {
            if (frame == 2) t->gotoAndPlay(1);  // each one's own goto, deferred to after its script
        };
        clips.push_back(t);
    }
    m.player.advanceFrames(1);  // frame 1 of every clip
    for (int round = 0; round < 2; ++round) {
        journal().clear();
        m.player.advanceFrames(1);
        Journal expected;
        // Each clip finishes its own pair, frame 2 and then the jump back to frame 1, before the
        // next clip begins. All end on frame 1, so the second round must repeat the first.
        for (int i = 0; i < kClips; ++i) {
            expected.push_back(std::string("t").append(std::to_string(i)).append(":f2"));
            expected.push_back(std::string("t").append(std::to_string(i)).append(":f1"));
        }
        EXPECT_EQ(journal(), expected);
        for (const auto& t : clips) EXPECT_EQ(t->currentFrame(), 1);
    }
    EXPECT_TRUE(m.player.runtime().uncaughtErrors().empty());
}

// One goto on the first clip sets off the rest: c0's frame-2 script sends c1 to 2, whose script
// sends c2, and so on, each inside the last. A chain of exactly the limit completes; one clip more
// fails at its last link.
TEST(TimelineEventOrder, AChainOfGotosOnOtherClipsNestsUpToTheLimit) {
    for (const int length : {Runtime::kMaxMiniFrameDepth, Runtime::kMaxMiniFrameDepth + 1}) {
        SCOPED_TRACE(length);
        Movie m;
        m.player.expectUncaughtErrors();
        m.startStill();
        std::vector<std::shared_ptr<Ticker>> chain;
        for (int i = 0; i < length; ++i) {
            chain.push_back(makeTicker(m, std::string("c").append(std::to_string(i))));
            // Stopped, so the frame advanced below runs each first script and leaves every clip on
            // frame 1, ready for the chain.
            chain.back()->stop();
        }
        m.player.advanceFrames(1);
        // Links each clip to the one after it; the last gets no hook, so the chain ends there.
        // Hooks go in after the frame above.
        for (int i = 0; i + 1 < length; ++i)
            chain[size_t(i)]->during = [next = chain[size_t(i) + 1].get()](int frame) {
                if (frame == 2) next->gotoAndStop(2);
            };
        chain.front()->gotoAndStop(2);
        const auto& errors = m.player.runtime().uncaughtErrors();
        if (length <= Runtime::kMaxMiniFrameDepth) {
            EXPECT_TRUE(errors.empty());
            EXPECT_EQ(chain.back()->currentFrame(), 2);
        } else {
            // Stops the test here when no error was recorded, so that errors[0] below exists.
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find("Error #1023: Stack overflow occurred"), std::string::npos) << errors[0];
            EXPECT_EQ(chain.back()->currentFrame(), 1) << "the goto past the limit is not made";
        }
    }
}
