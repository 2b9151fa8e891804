/*
 * Moves a clip's playhead along its symbol's timeline and keeps its children and frame scripts in
 * step. Playback through advance and gotos through gotoTarget both reach enterFrameNumber, which
 * exchanges the children and marks the frame's script pending. Playback leaves new children to
 * constructPendingChildren, while a goto builds them at once. runPendingScript later runs the
 * script, and a goto made inside it waits in deferredGoto_ until the script returns. The Runtime
 * counts clips with pending scripts and pending children, so both states must change together with
 * their counts.
 */
#include "platform/display/MovieClip.h"

#include <algorithm>
#include <cmath>

#include "platform/library/SymbolDef.h"
#include "platform/player/Runtime.h"
#include "platform/value/Convert.h"

namespace platform {

namespace {
const char* const kDefaultSceneName = "Scene 1";
}

MovieClip::MovieClip() = default;

// A clip destroyed with work still pending takes itself out of the runtime's counts.
MovieClip::~MovieClip() {
    setScriptPending(false);
    clearPendingPlacements();
}

void MovieClip::setScriptPending(bool pending) {
    // Returning on an unchanged flag counts a clip once, however often its script is marked
    // pending.
    if (pending == scriptPending_) return;
    scriptPending_ = pending;
    if (Runtime* rt = Runtime::currentOrNull()) rt->countPendingScript(pending ? 1 : -1);
}

// The count is one per clip, not per placement: dropping three waiting children still subtracts 1.
void MovieClip::clearPendingPlacements() {
    if (pendingPlacements_.empty()) return;
    pendingPlacements_.clear();
    if (Runtime* rt = Runtime::currentOrNull()) rt->countPendingConstruct(-1);
}

int MovieClip::totalFrames() const {
    return symbol() ? symbol()->totalFrames : 1;
}

// Scene bounds are inclusive global frames. If no scene holds the frame, the whole timeline acts
// as one scene with a null `def`, which callers must check.
MovieClip::SceneRange MovieClip::sceneAt(int globalFrame) const {
    if (symbol())
        for (const SceneDef& s : symbol()->scenes)
            if (globalFrame >= s.from && globalFrame <= s.to) return {&s, s.from, s.to};
    return {nullptr, 1, totalFrames()};
}

const SceneDef* MovieClip::findScene(const std::string& name) const {
    if (symbol())
        for (const SceneDef& s : symbol()->scenes)
            if (s.name == name) return &s;
    return nullptr;
}

int MovieClip::currentFrame() const {
    // In a scene spanning frames 11 to 20, frame_ 13 reads as 13 - 11 + 1 = 3.
    return frame_ - sceneAt(frame_).from + 1;
}

std::optional<std::string> MovieClip::currentLabel() const {
    if (!symbol()) return std::nullopt;
    const SceneRange scene = sceneAt(frame_);
    std::optional<std::string> found;
    // Later matches overwrite earlier ones, so the result is the nearest label as long as the
    // symbol lists its labels in frame order. Labels of earlier scenes do not count.
    for (const FrameLabelDef& l : symbol()->labels)
        if (l.frame >= scene.from && l.frame <= frame_) found = l.name;
    return found;
}

std::optional<std::string> MovieClip::currentFrameLabel() const {
    if (symbol())
        for (const FrameLabelDef& l : symbol()->labels)
            if (l.frame == frame_) return l.name;
    return std::nullopt;
}

std::vector<FrameLabel> MovieClip::currentLabels() const {
    return currentScene().labels;
}

Scene MovieClip::currentScene() const {
    const SceneRange r = sceneAt(frame_);
    Scene scene{r.def ? r.def->name : kDefaultSceneName, r.to - r.from + 1, {}};
    if (symbol())
        for (const FrameLabelDef& l : symbol()->labels)
            if (l.frame >= r.from && l.frame <= r.to) scene.labels.push_back({l.name, l.frame - r.from + 1});
    return scene;
}

std::vector<Scene> MovieClip::scenes() const {
    if (!symbol() || symbol()->scenes.empty()) return {currentScene()};
    std::vector<Scene> out;
    for (const SceneDef& s : symbol()->scenes) {
        Scene scene{s.name, s.numFrames(), {}};
        for (const FrameLabelDef& l : symbol()->labels)
            if (l.frame >= s.from && l.frame <= s.to) scene.labels.push_back({l.name, l.frame - s.from + 1});
        out.push_back(std::move(scene));
    }
    return out;
}

int MovieClip::resolve(const FrameRef& frame, const std::optional<std::string>& sceneName) const {
    SceneRange range = sceneAt(frame_);
    if (sceneName) {
        const SceneDef* s = findScene(*sceneName);
        // A timeline without scenes still answers to the default name; the range then stays the
        // whole timeline.
        const bool implicitScene = (!symbol() || symbol()->scenes.empty()) && *sceneName == kDefaultSceneName;
        if (s) range = {s, s->from, s->to};
        else if (!implicitScene) throw ScriptError::argumentError(2108, "Scene " + *sceneName + " was not found.");
    }
    if (!frame.isLabel()) {
        // Numbers below 1 are raised to 1, then counted from the scene's start. In a scene of
        // frames 11 to 20, frame 3 gives 11 + 3 - 1 = 13, while frame 12 gives 22 and throws.
        const int n = std::max(1, Convert::toInt32(frame.number()));
        const int global = range.from + n - 1;
        if (global > range.to)
            throw ScriptError::argumentError(2109, "Frame " + std::to_string(n) + " is beyond the end of " +
                                                       (range.def ? "scene " + range.def->name : className()) + ".");
        return global;
    }
    const std::string& label = frame.label();
    if (symbol()) {
        for (const FrameLabelDef& l : symbol()->labels)
            if (l.name == label && l.frame >= range.from && l.frame <= range.to) return l.frame;
        // The current scene is searched first, so it wins when a label occurs twice. The wider
        // search is made only when the caller named no scene.
        if (!sceneName)
            for (const FrameLabelDef& l : symbol()->labels)
                if (l.name == label) return l.frame;
    }
    throw ScriptError::argumentError(2109, "Frame label " + label + " not found in " +
                                               (sceneName ? "scene " + *sceneName : className()) + ".");
}

void MovieClip::play() {
    playing_ = true;
}

void MovieClip::stop() {
    playing_ = false;
    if (symbol() && !symbol()->sounds.empty())
        if (Runtime* rt = Runtime::currentOrNull()) rt->timelineStopped(*this);
}

void MovieClip::gotoAndPlay(const FrameRef& frame, const std::optional<std::string>& scene) {
    goTo(frame, scene, true);
}

void MovieClip::gotoAndStop(const FrameRef& frame, const std::optional<std::string>& scene) {
    goTo(frame, scene, false);
}

void MovieClip::goTo(const FrameRef& frame, const std::optional<std::string>& scene, bool play) {
    gotoTarget(resolve(frame, scene), play);
}

void MovieClip::gotoTarget(int target, bool play) {
    // Comes before the deferral below, so the runtime hears of the stop even when the move itself
    // has to wait.
    if (!play) stop();
    if (inScript_) {
        // Inside its own frame script: the flag changes now, the frame after the script.
        playing_ = play;
        // One slot only: a second goto in the same script replaces the first, whose frame is then
        // never entered.
        deferredGoto_ = Goto{target, play};
        return;
    }
    gotoResolved(target, play);
}

void MovieClip::gotoResolved(int target, bool play) {
    Runtime& rt = Runtime::current();
    rt.checkMiniFrameDepth();
    enterGotoTarget(target, play);
    rt.runMiniFrame();
}

void MovieClip::enterGotoTarget(int target, bool play) {
    playing_ = play;
    // A goto to the frame already shown changes just the play state: no child is rebuilt and the
    // script is not marked again.
    if (target != frame_) enterFrameNumber(target, Entry::Goto);
}

void MovieClip::nextFrame() {
    // Works on global frame numbers, so a step can cross into the next scene. On the last frame it
    // only stops.
    if (frame_ < totalFrames()) gotoTarget(frame_ + 1, false);
    else stop();
}

void MovieClip::prevFrame() {
    if (frame_ > 1) gotoTarget(frame_ - 1, false);
    else stop();
}

void MovieClip::nextScene() {
    const SceneRange r = sceneAt(frame_);
    // In the last scene, or without scenes, this goes back to frame 1 of the current range and
    // plays.
    if (r.def && r.to < totalFrames()) gotoAndPlay(1, sceneAt(r.to + 1).def->name);
    else gotoAndPlay(1);
}

void MovieClip::prevScene() {
    const SceneRange r = sceneAt(frame_);
    // Unlike nextScene, the play state stays as it is.
    const std::optional<std::string> scene =
        r.def && r.from > 1 ? std::optional<std::string>(sceneAt(r.from - 1).def->name) : std::nullopt;
    goTo(1, scene, playing_);
}

void MovieClip::enterFrameNumber(int target, Entry entry) {
    // These were collected for the frame being left; the target's own list is gathered further
    // down.
    clearPendingPlacements();
    entered_ = true;
    firstScriptAwaited_ = false;
    // Children leaving on the way forward, by playback or by a goto, still
    // see the frame they leave; a rewind (a goto back, or the loop to frame
    // 1) replays the timeline from the start, so they see the target.
    const bool rewind = target < frame_;
    if (rewind) frame_ = target;
    removeTimelineChildrenAbsentAt(target, rewind);
    frame_ = target;
    // Runs after the removal, so it concerns the children that stay; the search that follows finds
    // what the target still lacks.
    applyPlacementTransforms(target);
    std::vector<const ChildPlacement*> missing;
    collectMissingPlacements(target, missing);
    if (entry == Entry::Goto) {
        for (const ChildPlacement* p : missing) constructPlacement(*p, target);
    } else if (!missing.empty()) {
        pendingPlacements_ = std::move(missing);
        Runtime::current().countPendingConstruct(1);
    }
    // Scripts are indexed from 0, so frame 5 looks up index 4. A flag left over from the previous
    // frame is not cleared here; runPendingScript looks up the script by the frame current at that
    // time.
    if (hasFrameScript(target - 1)) setScriptPending(true);
    if (symbol() && !symbol()->sounds.empty()) Runtime::current().timelineFrameEntered(*this);
}

bool MovieClip::advance() {
    if (!playing_) return false;
    const int total = totalFrames();
    if (total <= 1) return false;
    // A clip made between frames runs its frame-1 script before it first moves on.
    if (firstScriptPending()) return false;
    // Playback wraps: on frame 10 of 10 the next frame is 1, which enterFrameNumber treats as a
    // rewind.
    enterFrameNumber(frame_ >= total ? 1 : frame_ + 1, Entry::Playback);
    return true;
}

void MovieClip::constructPendingChildren() {
    if (pendingPlacements_.empty()) return;
    std::vector<const ChildPlacement*> placements;
    // The list is emptied before anything is built, so a goto made during construction can clear
    // or refill the member without disturbing this loop.
    placements.swap(pendingPlacements_);
    if (Runtime* rt = Runtime::currentOrNull()) rt->countPendingConstruct(-1);
    for (const ChildPlacement* p : placements) constructPlacement(*p, frame_);
}

void MovieClip::setFrameScript(int index, FrameScript script) {
    if (index < 0) return;
    if (size_t(index) >= scripts_.size()) {
        // Removing a script beyond the end needs no entry, so the list does not grow.
        if (!script) return;
        scripts_.resize(size_t(index) + 1);
    }
    scripts_[size_t(index)] = std::move(script);
    // The frame on show was entered before this registration, so its script has to be queued here
    // or it would wait for the next visit.
    if (index == frame_ - 1 && scripts_[size_t(index)]) setScriptPending(true);
}

bool MovieClip::hasFrameScript(int index) const {
    return index >= 0 && size_t(index) < scripts_.size() && scripts_[size_t(index)];
}

void MovieClip::runPendingScript() {
    if (!scriptPending_ || inScript_) return;
    // Cleared before the call, so a script that registers a new one for its own frame leaves the
    // flag set for another run.
    setScriptPending(false);
    entered_ = true;
    firstScriptAwaited_ = false;
    // The script may release the last owner of this clip; the lock keeps a shared clip alive for
    // the member accesses that follow.
    auto keep = weak_from_this().lock();
    if (hasFrameScript(frame_ - 1)) {
        // A copy, because the script may replace its own entry or grow scripts_ while it runs.
        const FrameScript script = scripts_[size_t(frame_ - 1)];
        inScript_ = true;
        try {
            script();
        } catch (const std::exception& e) {
            Runtime::reportUncaught(e, className() + " frame " + std::to_string(frame_) + " script");
        }
        inScript_ = false;
    }
    if (deferredGoto_) {
        // Its mini-frame is owed to the script step, which runs it next,
        // so self-gotos of many clips in one frame do not nest.
        const Goto g = *deferredGoto_;
        deferredGoto_.reset();
        try {
            enterGotoTarget(g.frame, g.play);
        } catch (const std::exception& e) {
            Runtime::reportUncaught(e, className() + " goto after frame script");
        }
        Runtime::current().oweMiniFrame();
    }
}

void MovieClip::finishConstruction() {
    Sprite::finishConstruction();
    // A goto made while its frame-1 children were built may already have
    // run this frame's script, or moved the playhead on.
    if (!entered_ && hasFrameScript(frame_ - 1)) {
        setScriptPending(true);
        firstScriptAwaited_ = true;
    }
    if (symbol() && !symbol()->sounds.empty())
        if (Runtime* rt = Runtime::currentOrNull()) rt->timelineFrameEntered(*this);
}

}  // namespace platform
