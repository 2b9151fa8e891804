// Frame cost of the runtime on a game-sized display tree.
//
// BM_Frame: one whole frame (enter, construct, scripts, exit, timers) of a
// tree of about 2,000 display objects: 200 playing clips, 50 ENTER_FRAME
// listeners and 100 pending time-outs. The movie runs at 50 fps, so a frame
// has 20 ms; budget_ratio is the share of that the runtime alone takes.
// We aim for at most 0.5 ms a frame (budget_ratio 0.025).
//
// BM_GotoAndStop: one gotoAndStop between the two frames of a clip with 10
// timeline children, including the mini-frame a goto runs before it returns;
// in a movie of its own and inside the game tree above.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/events/Event.h"
#include "platform/events/Listener.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/library/SymbolRegistry.h"
#include "platform/player/Create.h"
#include "platform/player/Player.h"
#include "platform/player/Random.h"
#include "platform/time/TimerFunctions.h"

namespace {

using Json = nlohmann::json;
using platform::DisplayObject;
using platform::DisplayObjectContainer;
using platform::MovieClip;

// Builds a synthetic movie as library JSON from seeded picks, loads it once, and times a headless
// player on it. buildLibraryJson makes the symbols; frameLibrary and frameRegistry cache the
// loaded results for the players made here. FrameMovie starts a player, adds code-made objects,
// listeners and time-outs to the tree, then warms it up, and that order matters because the
// additions look up groups that exist only after the start. BM_Frame advances that movie, while
// BM_GotoAndStop flips one clip inside it or in an almost empty movie.
constexpr uint64_t kSeed = 20240611;
constexpr double kFrameBudgetSeconds = 0.020;  // 50 fps

// Size of the movie.
constexpr int kGroups = 20;
constexpr int kClipsPerGroup = 10;       // 200 playing clips
// With 10 clips, 34 shapes and 10 panels of two children each, a group comes to 75 objects
// counting itself, so 20 groups give 1,500 before the clips' own children and the 100 code-made
// objects.
constexpr int kShapesPerGroup = 34;      // library shapes
constexpr int kPanelsPerGroup = 10;      // one-frame sprites with two shapes inside
// Spinners and code-made shapes are dealt round the groups in turn: 40 and 60 over 20 groups give
// two spinners and three shapes in each.
constexpr int kSpinners = 40;            // code-made sprites with an ENTER_FRAME listener
// Must not exceed kGroups, since the watched clips are taken one per group from group 0 on.
constexpr int kWatchedClips = 10;        // library clips with an ENTER_FRAME listener
constexpr int kCodeShapes = 60;          // code-made shapes
constexpr int kTimeouts = 100;
// At 20 ms a frame this is 4,000 ms, longer than the longest time-out delay (3,000 ms), so each
// time-out has fired and re-armed before measuring begins.
constexpr int kWarmupFrames = 200;

// Deterministic picks, the same on every machine.
class Picker {
public:
    explicit Picker(uint64_t seed) : random_(seed) {}
    double between(double lo, double hi) { return lo + (hi - lo) * random_.next(); }
    // Scales to 0..n-1; the min keeps the result in range even if the product rounds up to n. With
    // n = 8, a draw of 0.6 gives int(4.8) = 4.
    int below(int n) { return std::min(n - 1, int(random_.next() * n)); }

private:
    platform::Random random_;
};

// ---------------------------------------------------------------------------
// Library

Json rect(double x, double y, double w, double h, const char* fill) {
    return {{"type", "rect"}, {"x", x}, {"y", y}, {"w", w}, {"h", h}, {"fill", fill}};
}

Json ellipse(double x, double y, double w, double h, const char* fill) {
    return {{"type", "ellipse"}, {"x", x}, {"y", y}, {"w", w}, {"h", h}, {"fill", fill}};
}

// An array of any length (a braced list of one element would copy it instead).
template <class... T>
Json arr(T&&... items) {
    Json a = Json::array();
    (a.push_back(std::forward<T>(items)), ...);
    return a;
}

// A from or to of 0 means no limit on that side, and the key is then left out of the JSON. Frame
// numbers count from 1, so 0 is free for this use.
Json layer(Json shapes, int from = 0, int to = 0) {
    Json l = {{"shapes", std::move(shapes)}};
    if (from > 0) l["from"] = from;
    if (to > 0) l["to"] = to;
    return l;
}

// Same convention as layer: a from or to of 0 leaves the key out. The depth must be unique among
// children that are present at the same time.
Json child(int depth, const std::string& symbol, double x, double y, int from = 0, int to = 0) {
    Json c = {{"depth", depth}, {"symbol", symbol}, {"x", x}, {"y", y}};
    if (from > 0) c["from"] = from;
    if (to > 0) c["to"] = to;
    return c;
}

// A looping clip: body art on every frame, a highlight on the first half, a
// tweened dot, and optionally sparks that come and go or a nested badge.
Json clipSymbol(int frames, bool sparks, bool badge) {
    Json s;
    s["frames"] = frames;
    // Keys are frame numbers written as strings. For 12 frames the second label sits on frame 7,
    // the first one after the highlight ends on frame 6.
    s["labels"] = {{"1", "start"}, {std::to_string(frames / 2 + 1), "half"}};
    s["art"] = arr(layer(arr(rect(-10, -10, 20, 20, "#8a5a2b"))),
                   layer(arr(ellipse(-4, -8, 8, 6, "#f0e0a0")), 1, frames / 2));
    Json dot = child(1, "dot", 0, 0);
    dot["tween"] = true;
    // The dot swings out and back while it keeps turning: for 12 frames it reaches x 12 at 90
    // degrees on frame 6, then x 0 at 180 degrees on frame 12.
    dot["keyframes"] = arr(Json{{"frame", frames / 2}, {"x", 12}, {"rotation", 90}, {"tween", true}},
                           Json{{"frame", frames}, {"x", 0}, {"rotation", 180}});
    Json children = arr(dot);
    if (sparks) {
        // The two sparks take turns without overlapping. For 10 frames the left one lives on
        // frames 2 to 5 and the right one on 6 to 9, so frames 1 and 10 have none and each loop
        // creates and removes both.
        children.push_back(child(2, "spark", -6, 4, 2, frames / 2));
        children.push_back(child(3, "spark", 6, 4, frames / 2 + 1, frames - 1));
    }
    // Integer division sets the entry frame: with 16 frames the badge appears on frame 5 and stays
    // to the end, so it too is removed when the clip loops.
    if (badge) children.push_back(child(4, "badge", 0, -14, frames / 3, frames));
    s["children"] = std::move(children);
    return s;
}

// Two frames and 10 children: kept on both frames (moved by the second
// keyframe), or a different set of 10 on each frame.
Json flipperSymbol(bool swapped) {
    Json children = Json::array();
    for (int i = 0; i < 10; ++i) {
        const char* first = i % 2 ? "dot" : "badge";
        const char* second = i % 2 ? "badge" : "dot";
        // The swapped form uses depths 1 to 10 on frame 1 and 11 to 20 on frame 2, with dot and
        // badge exchanged, so nothing can carry over. The kept form has one placement per child
        // with a keyframe: i = 3 is a dot that moves from (30, 0) to (35, 20). Either way 10
        // children are present on both frames, which BM_GotoAndStop checks.
        if (swapped) {
            children.push_back(child(i + 1, first, i * 10.0, 0, 1, 1));
            children.push_back(child(i + 11, second, i * 10.0, 20, 2, 2));
        } else {
            Json c = child(i + 1, first, i * 10.0, 0);
            c["keyframes"] = arr(Json{{"frame", 2}, {"x", i * 10.0 + 5}, {"y", 20}});
            children.push_back(std::move(c));
        }
    }
    return {{"frames", 2}, {"children", children}};
}

struct ClipKind {
    const char* name;
    int frames;
    bool sparks, badge;
};
// buildLibraryJson picks from this table and the two lists below with literal counts (8, 4 and 2);
// change those along with the entries, or new ones are never picked and removed ones are read out
// of bounds.
const ClipKind kClipKinds[] = {
    {"clip_blink", 6, false, false},  {"clip_walk", 10, true, false},   {"clip_idle", 12, false, true},
    {"clip_smoke", 16, true, true},   {"clip_flag", 20, false, false},  {"clip_light", 24, true, false},
    {"clip_bird", 30, false, true},   {"clip_crowd", 40, true, true},
};
// Shared by the clip_scripted symbol and the ScriptedClip class, so that the scripts land on
// frames the symbol really has.
constexpr int kScriptedFrames = 12;
const char* const kShapeKinds[] = {"shape_rect", "shape_round", "shape_ellipse", "shape_poly"};
const char* const kPanelKinds[] = {"panel_a", "panel_b"};

std::string groupName(int g) { return "group_" + std::to_string(g); }

std::string buildLibraryJson() {
    // The order of draws is part of the result: one extra or missing pick shifts everything picked
    // after it and gives a different movie, whose timings no longer compare with earlier runs.
    Picker pick(kSeed);
    Json symbols;

    const Json roundRect = {{"type", "roundRect"}, {"w", 24}, {"h", 16}, {"r", 4}, {"fill", "#667788"}};
    const Json triangle = {{"type", "polygon"}, {"points", {0, 0, 16, 0, 8, 12}}, {"fill", "#aa6644"}};
    symbols["dot"] = {{"kind", "shape"}, {"art", arr(layer(arr(ellipse(-2, -2, 4, 4, "#ffffff"))))}};
    symbols["spark"] = {{"kind", "shape"}, {"art", arr(layer(arr(rect(-1, -3, 2, 6, "#ffd040"))))}};
    symbols["badge"] = {{"art", arr(layer(arr(ellipse(-5, -5, 10, 10, "#c03030"))))},
                        {"children", arr(child(1, "dot", 0, 0))}};
    symbols["shape_rect"] = {{"kind", "shape"}, {"art", arr(layer(arr(rect(0, 0, 30, 12, "#445566"))))}};
    symbols["shape_round"] = {{"kind", "shape"}, {"art", arr(layer(arr(roundRect)))}};
    symbols["shape_ellipse"] = {{"kind", "shape"}, {"art", arr(layer(arr(ellipse(0, 0, 14, 9, "#88aa66"))))}};
    symbols["shape_poly"] = {{"kind", "shape"}, {"art", arr(layer(arr(triangle)))}};
    symbols["panel_a"] = {{"art", arr(layer(arr(rect(0, 0, 60, 30, "#2a3440"))))},
                          {"children", arr(child(1, "dot", 10, 10), child(2, "spark", 40, 15))}};
    symbols["panel_b"] = {
        {"art", arr(layer(arr(rect(0, 0, 40, 40, "#40342a"), ellipse(5, 5, 30, 30, "#806040"))))},
        {"children", arr(child(1, "shape_poly", 5, 5), child(2, "dot", 30, 30))}};

    for (const ClipKind& k : kClipKinds) symbols[k.name] = clipSymbol(k.frames, k.sparks, k.badge);
    symbols["flipper_kept"] = flipperSymbol(false);
    symbols["flipper_swapped"] = flipperSymbol(true);
    // An empty root for BM_GotoAndStop's movie of its own, so the flipper is the only thing added
    // to it.
    symbols["GotoMain"] = Json::object();
    symbols["clip_scripted"] = clipSymbol(kScriptedFrames, true, false);

    Json mainChildren = Json::array();
    for (int g = 0; g < kGroups; ++g) {
        Json children = Json::array();
        // One counter runs through the three loops below, which keeps depths unique in the group:
        // clips take 1 to 10, shapes 11 to 44 and panels 45 to 54.
        int depth = 1;
        // The last clip of an even-numbered group is the scripted one, 10 in total, and makes no
        // kind pick. Slot 0 is never scripted, so the clip0 that FrameMovie watches is one of
        // kClipKinds.
        for (int c = 0; c < kClipsPerGroup; ++c) {
            // Every other group has one clip with frame scripts.
            const std::string symbol =
                (c == kClipsPerGroup - 1 && g % 2 == 0) ? "clip_scripted" : kClipKinds[pick.below(8)].name;
            // x and y are separate declarators, so x is drawn first for certain; as two arguments
            // of one call their order would be up to the compiler.
            const double x = pick.between(0, 220), y = pick.between(0, 120);
            Json placed = child(depth++, symbol, x, y);
            placed["name"] = "clip" + std::to_string(c);
            children.push_back(std::move(placed));
        }
        for (int s = 0; s < kShapesPerGroup; ++s) {
            const char* kind = kShapeKinds[pick.below(4)];
            const double x = pick.between(0, 240), y = pick.between(0, 140);
            Json placed = child(depth++, kind, x, y);
            placed["rotation"] = pick.between(-30, 30);
            children.push_back(std::move(placed));
        }
        for (int p = 0; p < kPanelsPerGroup; ++p) {
            const char* kind = kPanelKinds[pick.below(2)];
            const double x = pick.between(0, 200), y = pick.between(0, 110);
            children.push_back(child(depth++, kind, x, y));
        }
        symbols[groupName(g)] = {{"art", arr(layer(arr(rect(0, 0, 250, 150, "#10161c"))))}, {"children", children}};

        // Groups form a grid of five columns and four rows: g = 7 lands in column 2, row 1, at
        // (450, 160). The name set below is how FrameMovie finds the group again.
        Json placed = child(g + 1, groupName(g), (g % 5) * 225.0, (g / 5) * 160.0);
        placed["name"] = groupName(g);
        mainChildren.push_back(std::move(placed));
    }
    symbols["MainTimeline"] = {{"art", arr(layer(arr(rect(0, 0, 1136, 640, "#1b2430"))))},
                               {"children", mainChildren}};
    return Json{{"symbols", symbols}}.dump();
}

// A clip class with frame scripts, the way the game's clips have them.
class ScriptedClip : public MovieClip {
public:
    ScriptedClip() {
        // Script positions count from 0 while frames count from 1: with 12 frames, index 5 is
        // frame 6 and index 11 is frame 12.
        addFrameScript(kScriptedFrames / 2 - 1, &ScriptedClip::midFrame, kScriptedFrames - 1,
                       &ScriptedClip::lastFrame);
    }

    // Shared by the instances in every movie and never reset, so a reader must take the difference
    // between two readings, as BM_Frame does.
    static inline int64_t scriptRuns = 0;

private:
    void midFrame() {
        ++scriptRuns;
        setAlpha(alpha() < 1 ? 1 : 0.8);
    }
    // Every other loop skips the natural wrap with a goto from the script.
    void lastFrame() {
        ++scriptRuns;
        if (++loops_ % 2 == 0) gotoAndPlay(1);
    }
    int loops_ = 0;
};

platform::Player::Options playerOptions(const char* documentClass = "MainTimeline") {
    platform::Player::Options options;
    options.documentClass = documentClass;
    options.seed = kSeed;
    return options;
}

// The function-local static builds, loads and validates the library on the first call only.
// Callers ask for it while setting up, so this cost stays outside the timed loops.
std::shared_ptr<const platform::SymbolLibrary> frameLibrary() {
    static const std::shared_ptr<const platform::SymbolLibrary> library = [] {
        auto lib = std::make_shared<platform::SymbolLibrary>();
        lib->loadString(buildLibraryJson(), "bench_frame.json");
        lib->validate();
        return lib;
    }();
    return library;
}

std::shared_ptr<const platform::SymbolRegistry> frameRegistry() {
    static const std::shared_ptr<const platform::SymbolRegistry> registry = [] {
        auto reg = std::make_shared<platform::SymbolRegistry>();
        // Ties the class to its library symbol by name; the string must match the key in
        // buildLibraryJson, or the clips would not get these scripts.
        reg->add<ScriptedClip>("clip_scripted");
        return reg;
    }();
    return registry;
}

// ---------------------------------------------------------------------------
// Code-made objects and time-outs

// A sprite made by code that turns and sways on every frame.
class Spinner : public platform::Sprite {
public:
    Spinner() {
        graphics().beginFill(0x30c0ff, 0.8);
        graphics().drawRect(-6, -6, 12, 12);
        graphics().endFill();
    }
    void start(double x, double y, double speed) {
        baseX_ = x;
        setX(x);
        setY(y);
        speed_ = speed;
        addEventListener(platform::Event::ENTER_FRAME, this, &Spinner::onEnterFrame);
    }

private:
    void onEnterFrame(platform::Event&) {
        setRotation(rotation() + speed_);
        phase_ += 0.1;
        // Computed from the fixed base instead of added to the last position, so the sway stays
        // within 4 pixels of baseX_ however long the run is. One sway takes about 63 frames (2 pi
        // / 0.1).
        setX(baseX_ + 4 * std::sin(phase_));
    }
    double baseX_ = 0, speed_ = 0, phase_ = 0;
};

// Time-outs that re-arm themselves when they fire: always kTimeouts pending.
class TimeoutRing {
public:
    // Draws all the delays up front, so re-arming makes no picks and the order in which time-outs
    // fire cannot change the sequence.
    explicit TimeoutRing(Picker& pick) {
        for (int i = 0; i < kTimeouts; ++i) delays_.push_back(pick.between(200, 3000));
    }
    void armAll() {
        for (int i = 0; i < kTimeouts; ++i) arm(i);
    }
    int64_t fired() const { return fired_; }

private:
    void arm(int i) {
        // The callback holds a bare this, so the ring must stay at its address for as long as
        // frames are played. Each firing arms the same slot again with the same delay, which keeps
        // the pending count constant.
        platform::setTimeout(
            [this, i] {
                ++fired_;
                arm(i);
            },
            delays_[size_t(i)]);
    }
    std::vector<double> delays_;
    int64_t fired_ = 0;
};

struct TreeCount {
    int objects = 0;
    int playingClips = 0;
};

// Counts the object itself and then everything below it, depth first. One-frame clips report as
// objects but not as playing clips, since they have nothing to advance.
void countTree(const DisplayObject& object, TreeCount& count) {
    ++count.objects;
    if (auto* clip = dynamic_cast<const MovieClip*>(&object); clip && clip->isPlaying() && clip->totalFrames() > 1)
        ++count.playingClips;
    if (auto* container = dynamic_cast<const DisplayObjectContainer*>(&object))
        for (const auto& c : container->children()) countTree(*c, count);
}

// The whole movie of BM_Frame, warmed up to a steady state.
class FrameMovie {
public:
    // Uses a seed different from the library's, so code-made placements do not repeat the picks
    // that laid out the groups.
    FrameMovie()
        : pick_(kSeed + 1),
          player_(frameLibrary(), frameRegistry(), playerOptions()),
          timeouts_(pick_) {
        player_.start();
        MovieClip& root = player_.root();
        for (int i = 0; i < kSpinners + kCodeShapes; ++i) {
            auto& group = dynamic_cast<DisplayObjectContainer&>(*root.getChildByName(groupName(i % kGroups)));
            const double x = pick_.between(0, 240), y = pick_.between(0, 140);
            if (i < kSpinners) {
                auto spinner = platform::create<Spinner>();
                spinner->start(x, y, pick_.between(-6, 6));
                group.addChild(spinner);
            } else {
                auto shape = platform::create<platform::Shape>();
                shape->graphics().lineStyle(1, 0xffffff);
                shape->graphics().beginFill(0x204060);
                shape->graphics().drawCircle(0, 0, pick_.between(2, 8));
                shape->graphics().endFill();
                shape->setX(x);
                shape->setY(y);
                group.addChild(shape);
            }
        }
        for (int g = 0; g < kWatchedClips; ++g) {
            auto& group = dynamic_cast<DisplayObjectContainer&>(*root.getChildByName(groupName(g)));
            auto* clip = dynamic_cast<MovieClip*>(group.getChildByName("clip0"));
            if (!clip) throw std::runtime_error("clip0 missing in " + groupName(g));
            // The listener captures this and a bare clip pointer, so a FrameMovie must not be
            // moved once built; BM_GotoAndStop keeps its one behind a unique_ptr.
            clip->addEventListener(platform::Event::ENTER_FRAME, platform::Listener([this, clip](platform::Event&) {
                                       if (clip->currentFrame() == 1) ++watchedLoops_;
                                   }));
        }
        timeouts_.armAll();
        player_.advanceFrames(kWarmupFrames);
    }

    platform::Player& player() { return player_; }
    TreeCount count() {
        TreeCount c;
        countTree(player_.root(), c);
        return c;
    }
    int64_t timeoutsFired() const { return timeouts_.fired(); }
    const std::vector<std::string>& errors() { return player_.runtime().uncaughtErrors(); }

private:
    // Declaration order matters: timeouts_ draws from pick_ in its constructor, so pick_ must be
    // initialised before it.
    Picker pick_;
    platform::Player player_;
    TimeoutRing timeouts_;
    int64_t watchedLoops_ = 0;
};

void BM_Frame(benchmark::State& state) {
    FrameMovie movie;
    platform::Player& player = movie.player();
    // Baselines are taken after the warm-up, so the per-frame counters cover the timed frames
    // alone.
    const TreeCount before = movie.count();
    const int64_t firedBefore = movie.timeoutsFired();
    const int64_t scriptsBefore = ScriptedClip::scriptRuns;

    // The loop is also timed by hand because budget_ratio needs the elapsed seconds inside this
    // function. For example, 1,000 frames in 0.4 s are 0.0004 s each, a ratio of 0.02.
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) player.advanceFrames(1);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    // Script errors are collected by the runtime, so the run is rejected here, before any counter
    // is set from a movie that misbehaved.
    if (!movie.errors().empty()) {
        state.SkipWithError(("uncaught error in the movie: " + movie.errors().front()).c_str());
        return;
    }
    const double frames = double(state.iterations());
    state.counters["objects"] = before.objects;
    state.counters["playing_clips"] = before.playingClips;
    state.counters["timeouts_pending"] = double(player.runtime().scheduler().pendingCount());
    state.counters["timeouts_per_frame"] = double(movie.timeoutsFired() - firedBefore) / frames;
    state.counters["scripts_per_frame"] = double(ScriptedClip::scriptRuns - scriptsBefore) / frames;
    // Wall time per frame over the 20 ms a frame has at 50 fps.
    state.counters["budget_ratio"] = seconds / frames / kFrameBudgetSeconds;
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------------------
// gotoAndStop

void BM_GotoAndStop(benchmark::State& state) {
    const bool swapped = state.range(0) != 0;
    const bool inGame = state.range(1) != 0;
    const char* symbol = swapped ? "flipper_swapped" : "flipper_kept";

    // The clip sits in a movie of its own, or in the warmed-up game tree.
    std::unique_ptr<FrameMovie> game;
    // These two pointers own the movie for the whole function; player only points into whichever
    // one was made.
    std::unique_ptr<platform::Player> alone;
    platform::Player* player;
    if (inGame) {
        game = std::make_unique<FrameMovie>();
        player = &game->player();
    } else {
        alone = std::make_unique<platform::Player>(frameLibrary(), frameRegistry(), playerOptions("GotoMain"));
        alone->start();
        player = alone.get();
    }
    auto clip = std::dynamic_pointer_cast<MovieClip>(player->runtime().createSymbol(symbol, "flipper"));
    player->root().addChild(clip);
    // Stopped on frame 1, so the first goto to frame 2 is a real change.
    clip->stop();

    int frame = 2;
    for (auto _ : state) {
        clip->gotoAndStop(frame);
        // Alternates 2, 1, 2 and so on, so each goto leaves the frame the clip is on and the
        // children are moved or replaced every time.
        frame = 3 - frame;
    }

    // Both symbols show 10 children on either frame, so the check holds whether the iteration
    // count was odd or even; another number means old children stayed or new ones were not placed.
    if (clip->numChildren() != 10) state.SkipWithError("the clip lost track of its children");
    if (!player->runtime().uncaughtErrors().empty())
        state.SkipWithError(("uncaught error: " + player->runtime().uncaughtErrors().front()).c_str());
    state.SetLabel(std::string(swapped ? "children replaced" : "children kept") +
                   (inGame ? ", in the game tree" : ", alone"));
}
BENCHMARK(BM_GotoAndStop)->ArgNames({"swapped", "game_tree"})->ArgsProduct({{0, 1}, {0, 1}});

}  // namespace

// Defines main, so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
