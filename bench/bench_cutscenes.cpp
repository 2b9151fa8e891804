// Drawing the story cutscenes as they play.
//
// BM_CutsceneDraw/N: cutscene N (1 the intro, 2 the second, 3 the third)
//   played from its first frame to its last, every frame drawn whole at
//   1136 x 640 by one renderer, as the window draws a stage that changes all
//   over. The time is the mean drawing time of a frame; `busiest_ms` is the
//   slowest frame (each frame's best of the passes, so one stray pause of the
//   machine does not count) and `busiest_frame` its frame in the cutscene.
// BM_CutsceneEntry/N: from the hub into cutscene N with a library just
//   opened (its symbols read on first use, as in a new run of the game): the
//   jump, the film clip and the first frame's children built.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "GameBench.h"
#include "platform/render/Renderer.h"
#include "platform/value/ValueArray.h"

namespace {

class CutscenePlayer {
public:
    CutscenePlayer()
        : player_(game_bench::makePlayer(game_bench::loadLibrary(), game_bench::gameRegistry(), folder_.str())) {
        game_bench::runToHub(*player_);
    }

    longshot::MainTimeline& main() { return player_->rootAs<longshot::MainTimeline>(); }

    // Jumps from the hub to cutscene `which` (1 to 3), as the hub entry does
    // when it is due.
    bool start(int which) {
        auto& m = main();
        static constexpr int kProgress[] = {0, 20, 30};
        for (int i = 0; i < 3; ++i) m.cutscenes_mainStory.at(i).set("alreadyPlayed", i != which - 1);
        m.dprogressArray.set(0, kProgress[which - 1]);
        m.dprogressArray.set(1, 0);
        m.checkAndPlayCutscenes();
        player_->advanceFrames(1);
        return m.currentFrameInTimeline() == 53 + which && m.cutscene;
    }

    platform::Player& player() { return *player_; }

private:
    game_bench::TempFolder folder_;
    std::unique_ptr<platform::Player> player_;
};

void BM_CutsceneDraw(benchmark::State& state) {
    const int which = int(state.range(0));
    CutscenePlayer game;
    constexpr double kNotDrawn = 1e9;
    std::vector<double> best;  // each frame's fastest drawing, seconds
    double total = 0;
    long frames = 0;
    for (auto _ : state) {
        platform::Renderer renderer;
        if (!game.start(which)) {
            state.SkipWithError("the cutscene did not start");
            return;
        }
        const int count = game.main().cutscene->totalFrames();
        best.resize(std::size_t(count), kNotDrawn);
        double pass = 0;
        for (int f = 1; f < count && game.main().cutscene; ++f) {
            const int frame = game.main().cutscene->currentFrame();
            const auto t0 = std::chrono::steady_clock::now();
            renderer.render(game.player().stage());
            const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            pass += s;
            best[std::size_t(frame - 1)] = std::min(best[std::size_t(frame - 1)], s);
            ++frames;
            game.player().advanceFrames(1);
        }
        total += pass;
        state.SetIterationTime(pass);
    }
    for (double& b : best)
        if (b == kNotDrawn) b = 0;
    const auto busiest = std::max_element(best.begin(), best.end());
    state.counters["frame_ms"] = frames ? total * 1000 / double(frames) : 0;
    state.counters["busiest_ms"] = busiest != best.end() ? *busiest * 1000 : 0;
    state.counters["busiest_frame"] = busiest != best.end() ? double(busiest - best.begin() + 1) : 0;
}

void BM_CutsceneEntry(benchmark::State& state) {
    const int which = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<CutscenePlayer>();
        state.ResumeTiming();
        const bool started = game->start(which);
        state.PauseTiming();
        if (!started) state.SkipWithError("the cutscene did not start");
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CutsceneEntry)->DenseRange(1, 3)->Iterations(20)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_CutsceneDraw)->DenseRange(1, 3)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
