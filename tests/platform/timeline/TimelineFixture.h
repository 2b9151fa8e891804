/*
 * Builds a small movie whose clips write the frame scripts they run to one shared journal, so that
 * tests can compare the order of execution as a list of strings. registry() binds RecordingClip
 * and RecordingChild to the symbols "Clip" and "Child" of the library, and Movie starts a player
 * on both. The journal is a single static list shared by all tests in the process, so Movie
 * empties it before its player is built.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/library/SymbolRegistry.h"
#include "support/TestPlayer.h"

namespace timeline_test {

// What the scripts of the test clips did, in order.
inline std::vector<std::string>& journal() {
    static std::vector<std::string> entries;
    return entries;
}

// "Clip": 5 frames; child a on 1-5, b on 2-3, c on 4-5 (all "Child").
class RecordingClip : public platform::MovieClip {
public:
    platform::NamedChild<platform::MovieClip> a{this, "a"};
    platform::NamedChild<platform::MovieClip> b{this, "b"};
    platform::NamedChild<platform::MovieClip> c{this, "c"};

    RecordingClip() {
        // The indexes count from 0 while frames count from 1: index 2 holds the script of frame 3.
        addFrameScript(0, &RecordingClip::frame1, 1, &RecordingClip::frame2, 2, &RecordingClip::frame3, 3,
                       &RecordingClip::frame4, 4, &RecordingClip::frame5);
    }

    // Runs after the journal entry is written, so a goto made here cannot change that entry. Left
    // empty, it is skipped.
    std::function<void(int)> during;  // extra work inside a frame script

private:
    void note(int frame) {
        // The suffix shows which children were in place when the script ran: "clip2+b" on frame 2,
        // "clip4+c" on frame 4.
        journal().push_back("clip" + std::to_string(frame) + (b ? "+b" : "") + (c ? "+c" : ""));
        if (during) during(frame);
    }
    void frame1() { note(1); }
    void frame2() { note(2); }
    void frame3() { note(3); }
    void frame4() { note(4); }
    void frame5() { note(5); }
};

// "Child": 3 frames, notes its frame 1.
class RecordingChild : public platform::MovieClip {
public:
    RecordingChild() { addFrameScript(0, &RecordingChild::frame1); }

private:
    void frame1() { journal().push_back("child:" + name()); }
};

inline const char* kLibrary = R"({
  "symbols": {
    "MainTimeline": {"frames": 1, "children": [
      {"depth": 1, "symbol": "Clip", "name": "clip", "from": 1, "to": 1}]},
    "Clip": {"frames": 5, "labels": {"3": "three", "5": "five"},
      "children": [
        {"depth": 1, "symbol": "Child", "name": "a", "from": 1, "to": 5},
        {"depth": 2, "symbol": "Child", "name": "b", "from": 2, "to": 3},
        {"depth": 3, "symbol": "Child", "name": "c", "from": 4, "to": 5,
         "x": 0, "tween": true, "keyframes": [{"frame": 5, "x": 40}]}]},
    "Child": {"frames": 3, "art": [{"shapes": [{"type": "rect", "x": 0, "y": 0, "w": 10, "h": 10}]}]}
  }
})";

inline std::shared_ptr<platform::SymbolRegistry> registry() {
    auto r = std::make_shared<platform::SymbolRegistry>();
    r->add<RecordingClip>("Clip");
    r->add<RecordingChild>("Child");
    return r;
}

// A started player whose root holds one RecordingClip "clip".
struct Movie {
    // The comma expression empties the journal while the arguments are evaluated, before the
    // player exists, and yields kLibrary as the argument.
    testing_support::TestPlayer player{(journal().clear(), kLibrary), registry()};
    Movie() { player.start(); }
    RecordingClip& clip() { return player.get<RecordingClip>("root.clip"); }
};

}  // namespace timeline_test
