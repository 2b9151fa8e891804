// Frame cost of the two tween kits.
//
// BM_GreenSockFrame/N: one whole frame of an otherwise empty movie with N
// running TweenMax tweens (x, y, scaleX, alpha; repeating yoyo) on N sprites.
// BM_FlTweenFrame/N: the same with N looping fl Tweens (x).
// N = 0 gives the bare frame for reference. The movie runs at 50 fps, so a
// frame has 20 ms; we aim for at most 0.3 ms a frame with 500 tweens
// (budget_ratio 0.015).

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/player/Create.h"
#include "platform/player/Player.h"
#include "platform/tween/ease/Quad.h"
#include "platform/tween/ease/Sine.h"
#include "platform/tween/fl/Tween.h"
#include "platform/tween/fl/easing/Regular.h"
#include "platform/tween/greensock/TweenEngine.h"
#include "platform/tween/greensock/TweenMax.h"

namespace {

// Times player frames while tweens move a grid of small sprites. Each benchmark builds a Scene,
// starts its tweens, lets the warm-up frames pass and then advances one frame per iteration. After
// the loop it compares the tweens still running with the number started, looks for uncaught script
// errors, and hands the measured seconds to report, which turns them into counters. Set-up and
// warm-up stay outside the measured time.
constexpr double kFrameBudgetSeconds = 0.020;  // 50 fps
constexpr int kWarmupFrames = 10;

// The library is built and validated on the first call and then shared, so later scenes don't
// parse the JSON again. It leaves here as a pointer to const because several players may hold the
// same one.
std::shared_ptr<const platform::SymbolLibrary> library() {
    static const std::shared_ptr<const platform::SymbolLibrary> lib = [] {
        auto l = std::make_shared<platform::SymbolLibrary>();
        l->loadString(R"({"symbols":{"MainTimeline":{"frames":1}}})", "bench_tween.json");
        l->validate();
        return l;
    }();
    return lib;
}

// A started player with `count` sprites on the stage.
struct Scene {
    // Members are destroyed in reverse order, so the sprites vector lets go of its references
    // before the player goes.
    platform::Player player{library(), nullptr, platform::Player::Options{}};
    std::vector<std::shared_ptr<platform::Sprite>> sprites;

    explicit Scene(int count) {
        player.start();
        for (int i = 0; i < count; ++i) {
            auto s = platform::create<platform::Sprite>();
            s->graphics().beginFill(0x3080c0);
            s->graphics().drawRect(-4, -4, 8, 8);
            s->graphics().endFill();
            // Lays the sprites out 40 to a row, 25 apart. The integer division comes before the
            // multiplication: sprite 85 gets x = 5 * 25 = 125 and y = 2 * 25 = 50.
            s->setX(i % 40 * 25);
            s->setY(i / 40 * 25);
            player.root().addChild(s);
            sprites.push_back(s);
        }
    }
};

void report(benchmark::State& state, double seconds, int tweens, size_t running) {
    const double frames = double(state.iterations());
    state.counters["tweens"] = tweens;
    state.counters["running"] = double(running);
    // For example, 2000 frames in 0.4 s give 0.2 ms a frame and a budget_ratio of 0.01. The
    // iteration count is the number of frames only because each loop pass advances exactly one.
    state.counters["ms_per_frame"] = seconds / frames * 1000;
    state.counters["budget_ratio"] = seconds / frames / kFrameBudgetSeconds;
}

void BM_GreenSockFrame(benchmark::State& state) {
    const int count = int(state.range(0));
    Scene scene(count);
    for (int i = 0; i < count; ++i) {
        platform::DisplayObject* s = scene.sprites[size_t(i)].get();
        // Durations run from 0.5 to 1.4 s and delays from 0 to 0.12 s, which spreads the turning
        // points over many frames. Tween 13 lasts 0.8 s, waits 0.12 s and uses Quad. At 50 fps the
        // longest delay is 6 frames, so it is over within the 10 warm-up frames.
        platform::TweenMax::to(s, 0.5 + (i % 10) * 0.1,
                               platform::TweenVars()
                                   .x(s->x() + 40)
                                   .y("+=30")
                                   .scaleX(1.5)
                                   .alpha(0.3)
                                   .ease(i % 2 ? platform::Quad::easeInOut : platform::Sine::easeOut)
                                   .repeat(-1)
                                   .yoyo(true)
                                   .delay((i % 7) * 0.02));
    }
    scene.player.advanceFrames(kWarmupFrames);

    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) scene.player.advanceFrames(1);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    const size_t running = platform::TweenMax::getAllTweens().size();
    // A tween that had ended would make the frames cheaper and the result too good, so a differing
    // count turns the run into an error.
    if (running != size_t(count)) state.SkipWithError("tweens stopped running");
    if (!scene.player.runtime().uncaughtErrors().empty())
        state.SkipWithError(scene.player.runtime().uncaughtErrors().front().c_str());
    report(state, seconds, count, running);
}
BENCHMARK(BM_GreenSockFrame)->Arg(0)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_FlTweenFrame(benchmark::State& state) {
    const int count = int(state.range(0));
    Scene scene(count);
    std::vector<std::shared_ptr<platform::fl::Tween>> tweens;
    for (int i = 0; i < count; ++i) {
        platform::DisplayObject* s = scene.sprites[size_t(i)].get();
        // Every third tween fades from 1.0 to 0.2 and the others move x by 40: of 500 tweens, 167
        // fade and 333 move.
        const bool alpha = i % 3 == 0;
        auto t = std::make_shared<platform::fl::Tween>(s, alpha ? "alpha" : "x",
                                                       platform::fl::easing::Regular::easeInOut, alpha ? 1.0 : s->x(),
                                                       alpha ? 0.2 : s->x() + 40, 25 + i % 20);
        t->looping = true;
        // The vector keeps the tweens alive through the timed loop. Declared after the scene, it
        // is released before the sprites that the tweens were given as raw pointers.
        tweens.push_back(std::move(t));
    }
    scene.player.advanceFrames(kWarmupFrames);

    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) scene.player.advanceFrames(1);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    // With a count of 0 the engine isn't asked at all and 0 is taken as the answer.
    const size_t running = count ? platform::TweenEngine::current().runningMotions() : 0;
    if (running != size_t(count)) state.SkipWithError("tweens stopped running");
    if (!scene.player.runtime().uncaughtErrors().empty())
        state.SkipWithError(scene.player.runtime().uncaughtErrors().front().c_str());
    report(state, seconds, count, running);
}
BENCHMARK(BM_FlTweenFrame)->Arg(0)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
