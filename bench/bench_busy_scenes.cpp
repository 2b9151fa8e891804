// One frame of the busiest later scenes while the camera pans and a bullet
// is in flight.
//
// BM_WantedSceneFrameLogic / Draw: the wanted scene on the square (every
//   person row of the layout, several of them walking, and its 27 props).
// BM_SiloFrameLogic / Draw: the silo gunfight after the first shot: three
//   men running off and five guards in their shooting loops, with their shot
//   sounds and hit attempts (the player's health is topped up and the rule
//   left out, so the mission goes on).
// BM_SceneFrameDraw/<scene>: drawing a frame of a drawn set (the wrecking
//   ball's demolition site, the office building, the train station's
//   travellers, the movie set's two men at full size, the eating contest's
//   four people, the band, the other two wanted layouts) the same way.
// Logic: timelines, tweens, the camera and marker sync, the pan handler and
// the bullet's flight; no drawing. Draw: drawing that frame at 1136 x 640.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "GameBench.h"
#include "app/MissionShortcuts.h"
#include "platform/render/Renderer.h"
#include "scenes/mission_holder_209.h"
#include "platform/value/ValueArray.h"

namespace {

// A scene by its label; the wanted scene with the rows of one of its layouts.
struct BusyScene {
    std::string label;
    int wantedLayout = 0;
    bool silo() const { return label == "indostrySilo_mission"; }
};
const BusyScene kWanted{"wanted_mission"};
const BusyScene kSilo{"indostrySilo_mission"};

class BusySceneInPlay {
public:
    explicit BusySceneInPlay(const BusyScene& which)
        : player_(game_bench::makePlayer(game_bench::loadLibrary(), game_bench::gameRegistry(), folder_.str())),
          which_(which) {
        game_bench::runToHub(*player_);
        auto& main = this->main();
        if (which.label == "wanted_mission") platform::MissionShortcuts::prepareWantedFixture(main, which.wantedLayout);
        main.missionLabel = which.label;
        main.missionTitle = "Busy";
        main.missionDistance = 100;
        main.missionWind = 20;
        main.randomNrForWindDirection = 75;
        main.gotoAndStop("loadMission", "Missions");
        player_->advanceMs(3000);
        // The camera held away from the people, so no shot hits anyone.
        player_->mouseDown(900, 120);
        player_->mouseMove(1000, 60);
        if (which.silo()) {
            // The first shot lands: the men run, the guards open fire.
            fire(0.2);
            player_->advanceMs(1000);
            // T5 runs off and would end the mission at the next poll: the
            // rule is left out of the measured frames.
            if (auto* scene = dynamic_cast<longshot::mission_holder_209*>(main.missionHolder()))
                scene->checkWinningCondition = [] {};
        } else {
            // Time for the first walks to start.
            player_->advanceMs(6000);
        }
        // A bullet that stays in the air for the whole run.
        fire(100000);
    }

    longshot::MainTimeline& main() { return player_->rootAs<longshot::MainTimeline>(); }

    bool inMission() { return main().currentFrameInTimeline() == 47 && main().missionLive; }

    void step() {
        game_bench::swayPointer(*player_, frame_++, 1000, 60);
        if (which_.silo()) main().health = 10;
        player_->advanceFrames(1);
    }

    platform::Stage& stage() { return player_->stage(); }

private:
    void fire(double travelSeconds) {
        game_bench::fireRound(main(), travelSeconds);
        player_->advanceFrames(1);
    }

    game_bench::TempFolder folder_;
    std::unique_ptr<platform::Player> player_;
    BusyScene which_;
    int frame_ = 0;
};

void frameLogic(benchmark::State& state, const BusyScene& which) {
    BusySceneInPlay scene(which);
    if (!scene.inMission()) {
        state.SkipWithError("the mission did not start");
        return;
    }
    for (auto _ : state) scene.step();
    if (!scene.inMission()) state.SkipWithError("the mission ended during the run");
    const auto& actors = scene.main().targetArray;
    state.counters["actors"] = actors.isArray() ? double(actors.asArray().size()) : 0;
}

void frameDraw(benchmark::State& state, const BusyScene& which) {
    platform::Renderer renderer;
    BusySceneInPlay scene(which);
    if (!scene.inMission()) {
        state.SkipWithError("the mission did not start");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        scene.step();
        state.ResumeTiming();
        renderer.render(scene.stage());
    }
    if (!scene.inMission()) state.SkipWithError("the mission ended during the run");
}

void BM_WantedSceneFrameLogic(benchmark::State& state) { frameLogic(state, kWanted); }
void BM_WantedSceneFrameDraw(benchmark::State& state) { frameDraw(state, kWanted); }
void BM_SiloFrameLogic(benchmark::State& state) { frameLogic(state, kSilo); }
void BM_SiloFrameDraw(benchmark::State& state) { frameDraw(state, kSilo); }
void BM_SceneFrameDraw(benchmark::State& state, const BusyScene& scene) { frameDraw(state, scene); }
BENCHMARK(BM_WantedSceneFrameLogic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WantedSceneFrameDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SiloFrameLogic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SiloFrameDraw)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneFrameDraw, wreckingBall, BusyScene{"wreckingBall_mission"})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneFrameDraw, office, BusyScene{"office_mission"})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneFrameDraw, trainstation, BusyScene{"trainstation_mission"})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneFrameDraw, movieset, BusyScene{"movieset_mission"})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneFrameDraw, eatingContest, BusyScene{"eatingContest_mission"})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneFrameDraw, metalConcert, BusyScene{"metalConcert_mission"})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneFrameDraw, wantedInstaCorner, BusyScene{"wanted_mission", 1})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneFrameDraw, wantedPondPark, BusyScene{"wanted_mission", 2})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
