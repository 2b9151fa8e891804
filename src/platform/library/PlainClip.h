#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

class MovieClip;

// One frame script of a plain clip: on `frame` (1-based) it stops, plays, or
// sends the playhead to a frame or label; `Nothing` is a script that does
// nothing (it still counts as a scripted frame).
struct FrameMove {
    enum class Kind { Stop, Play, GotoAndPlay, GotoAndStop, Nothing };
    int frame = 1;
    Kind kind = Kind::Stop;
    int target = 0;      // goto target frame when `label` is empty
    std::string label;   // goto target label

    std::string describe() const;
};

// A symbol whose scripts only hold or move its playhead: a row of a table,
// registered as a plain MovieClip with these scripts installed.
struct PlainClip {
    std::string symbol;
    std::vector<FrameMove> moves;

    // A MovieClip built for the symbol (by the runtime) with the row's scripts.
    std::shared_ptr<MovieClip> make() const;
};

// Installs the moves as the clip's frame scripts (a class with fields whose
// scripts only hold its playhead uses this in its constructor).
void installMoves(MovieClip& clip, const std::vector<FrameMove>& moves);

// The row vocabulary: {"anim_dealer1_99", {stop(1), gotoAndPlay(360, 2)}}.
namespace moves {

FrameMove stop(int frame);
FrameMove play(int frame);
FrameMove gotoAndPlay(int frame, int target);
FrameMove gotoAndPlay(int frame, std::string label);
FrameMove gotoAndStop(int frame, int target);
FrameMove gotoAndStop(int frame, std::string label);
// A script that does nothing, kept where the clip's frame has an empty one.
FrameMove nothing(int frame);

}  // namespace moves

}  // namespace platform
