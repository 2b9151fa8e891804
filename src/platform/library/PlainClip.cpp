/*
 * Turns rows of frame moves into frame scripts on a MovieClip. The functions in `moves` build the
 * rows, installMoves wraps each one in a closure, and run() carries it out on the clip when the
 * script fires; describe() words the same move for messages.
 */
#include "platform/library/PlainClip.h"

#include "platform/display/MovieClip.h"

namespace platform {

namespace {

void run(MovieClip& clip, const FrameMove& move) {
    // A label wins over the number; the target only matters to the two goto kinds.
    const FrameRef target = move.label.empty() ? FrameRef(move.target) : FrameRef(move.label);
    switch (move.kind) {
    case FrameMove::Kind::Stop: clip.stop(); break;
    case FrameMove::Kind::Play: clip.play(); break;
    case FrameMove::Kind::GotoAndPlay: clip.gotoAndPlay(target); break;
    case FrameMove::Kind::GotoAndStop: clip.gotoAndStop(target); break;
    case FrameMove::Kind::Nothing: break;
    }
}

}  // namespace

std::string FrameMove::describe() const {
    const std::string where = label.empty() ? std::to_string(target) : "\"" + label + "\"";
    switch (kind) {
    case Kind::Stop: return "stop()";
    case Kind::Play: return "play()";
    case Kind::GotoAndPlay: return "gotoAndPlay(" + where + ")";
    case Kind::GotoAndStop: return "gotoAndStop(" + where + ")";
    case Kind::Nothing: return "an empty script";
    }
    return "?";
}

void installMoves(MovieClip& clip, const std::vector<FrameMove>& moves) {
    MovieClip* self = &clip;
    // Frames count from 1 in a row but are passed less one, so frame 1 becomes 0. The move is
    // captured by value, so `moves` may go away afterwards; the clip is a plain pointer and must
    // still exist when a script runs.
    for (const FrameMove& move : moves) self->setFrameScript(move.frame - 1, [self, move] { run(*self, move); });
}

std::shared_ptr<MovieClip> PlainClip::make() const {
    auto clip = std::make_shared<MovieClip>();
    installMoves(*clip, moves);
    return clip;
}

namespace moves {

// The braces fill FrameMove in declaration order: frame, kind, target, label. Reordering its
// fields means changing every function here.
FrameMove stop(int frame) { return {frame, FrameMove::Kind::Stop, 0, {}}; }
FrameMove play(int frame) { return {frame, FrameMove::Kind::Play, 0, {}}; }
FrameMove gotoAndPlay(int frame, int target) { return {frame, FrameMove::Kind::GotoAndPlay, target, {}}; }
FrameMove gotoAndPlay(int frame, std::string label) {
    return {frame, FrameMove::Kind::GotoAndPlay, 0, std::move(label)};
}
FrameMove gotoAndStop(int frame, int target) { return {frame, FrameMove::Kind::GotoAndStop, target, {}}; }
FrameMove gotoAndStop(int frame, std::string label) {
    return {frame, FrameMove::Kind::GotoAndStop, 0, std::move(label)};
}
FrameMove nothing(int frame) { return {frame, FrameMove::Kind::Nothing, 0, {}}; }

}  // namespace moves

}  // namespace platform
