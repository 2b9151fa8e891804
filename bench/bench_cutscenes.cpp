// Drawing the story cutscenes as they play.
//
// BM_CutsceneCold/N: cutscene N (1 the intro, 2 the second, 3 the third)
//   played once from the hub to its last frame in a new game with a new
//   renderer, as a player meets it: each frame (the movie's step and the
//   drawing of what changed, as the window draws) timed once, paced at 50
//   frames a second so the picture workers have the time they have in the
//   window. Counters: the median, 99th percentile and worst frame (ms, and
//   `worst_frame` its frame in the film), on the wall clock and in the main
//   thread's CPU time (cpu_*); the worst frames are listed on stderr. It
//   takes as long as the film: 33, 22 and 44 s.
// BM_CutsceneEntry/N: from the hub into cutscene N with a library just
//   opened (its symbols read on first use, as in a new run of the game): the
//   jump, the film clip and the first frame's children built.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "FrameTimes.h"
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

void BM_CutsceneCold(benchmark::State& state) {
    const int which = int(state.range(0));
    for (auto _ : state) {
        CutscenePlayer game;
        platform::Renderer renderer;
        renderer.setDeferredPictures(true);
        // The hub as the window showed it before the film.
        renderer.renderChanges(game.player().stage());
        game_bench::FrameTimes times;
        auto& main = game.main();
        auto filmFrame = [&main] { return main.cutscene ? main.cutscene->currentFrame() : 0; };
        bool started = false;
        times.time([&] {
            started = game.start(which);
            renderer.renderChanges(game.player().stage());
        }, filmFrame);
        if (!started) {
            state.SkipWithError("the cutscene did not start");
            return;
        }
        while (main.cutscene && main.currentFrameInTimeline() == 53 + which) {
            times.time([&] {
                game.player().advanceFrames(1);
                renderer.renderChanges(game.player().stage());
            }, filmFrame);
        }
        state.SetIterationTime(times.totalSeconds());
        times.report(state, "cutscene " + std::to_string(which));
    }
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

BENCHMARK(BM_CutsceneCold)->DenseRange(1, 3)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
