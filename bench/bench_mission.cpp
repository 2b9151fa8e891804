// One frame of the first mission while the camera pans, the scope sways and
// a bullet is in flight.
//
// BM_MissionFrameLogic: the frame's logic only (timelines, tweens, the
//   camera and marker sync, the pan handler, a bullet's flight and, every
//   100 frames, a new shot); no drawing.
// BM_MissionFrameDraw: drawing that frame at 1136 x 640.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "GameBench.h"
#include "platform/render/Renderer.h"

namespace {

// A new game on the first mission, past the title card, the camera held by
// a mouse drag and one bullet in the air.
class MissionInPlay {
public:
    MissionInPlay() : player_(game_bench::makePlayer(game_bench::loadLibrary(), game_bench::gameRegistry(), folder_.str())) {
        game_bench::runToHub(*player_);
        auto& main = this->main();
        main.missionLabel = "bar_mission";
        main.missionTitle = "Bar";
        main.missionDistance = 100;
        main.missionWind = 20;
        main.randomNrForWindDirection = 75;
        main.gotoAndStop("loadMission", "Missions");
        player_->advanceMs(3000);
        // Grab the scene away from the drinker so the shots miss.
        player_->mouseDown(900, 200);
    }

    longshot::MainTimeline& main() { return player_->rootAs<longshot::MainTimeline>(); }

    bool inMission() { return main().currentFrameInTimeline() == 47 && main().missionLive; }

    // One frame: the drag moves a little, a shot goes off every 100 frames.
    void step() {
        game_bench::swayPointer(*player_, frame_, 900, 200);
        if (++frame_ % 100 == 1) game_bench::fireRound(main(), 3);
        player_->advanceFrames(1);
    }

    platform::Stage& stage() { return player_->stage(); }

    double cameraX() { return main().scene_holder->getChildByName("vcam")->x(); }

private:
    game_bench::TempFolder folder_;
    std::unique_ptr<platform::Player> player_;
    int frame_ = 0;
};

void BM_MissionFrameLogic(benchmark::State& state) {
    MissionInPlay mission;
    if (!mission.inMission()) {
        state.SkipWithError("the mission did not start");
        return;
    }
    double minX = 1e9, maxX = -1e9;
    for (auto _ : state) {
        mission.step();
        const double x = mission.cameraX();
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
    }
    if (!mission.inMission()) state.SkipWithError("the mission ended during the run");
    state.counters["panned_px"] = maxX - minX;
    state.counters["shots"] = mission.main().shotsFired;
}
BENCHMARK(BM_MissionFrameLogic)->Unit(benchmark::kMicrosecond);

void BM_MissionFrameDraw(benchmark::State& state) {
    platform::Renderer renderer;
    MissionInPlay mission;
    if (!mission.inMission()) {
        state.SkipWithError("the mission did not start");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        mission.step();
        state.ResumeTiming();
        renderer.render(mission.stage());
    }
    state.counters["picture_MB"] = double(renderer.shapeCache().pictureArea()) * 4 / 1e6;
}
BENCHMARK(BM_MissionFrameDraw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
