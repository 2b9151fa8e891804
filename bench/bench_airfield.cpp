// One frame of the airfield gunfight at about 11 s: nine persons on the
// field, the seven armed ones in their shooting loops, while the camera pans
// and a bullet is in flight.
//
// BM_AirfieldFrameLogic: the frame's logic only (the guards' shooting loops
//   and their shot sounds, the runners, the camera and the bullet); no drawing.
// BM_AirfieldFrameDraw: drawing that frame, with the airfield's full art, at
//   1136 x 640.
//
// The guards' scripted kills are cancelled once the gunfight has started, so
// every measured frame is a frame of the same gunfight.

#include <benchmark/benchmark.h>

#include <memory>

#include "GameBench.h"
#include "platform/display/MovieClip.h"
#include "platform/render/Renderer.h"
#include "platform/time/TimerFunctions.h"

namespace {

class AirfieldGunfight {
public:
    AirfieldGunfight()
        : player_(game_bench::makePlayer(game_bench::loadLibrary(), game_bench::gameRegistry(), folder_.str())) {
        game_bench::runToHub(*player_);
        auto& main = this->main();
        main.missionLabel = "airfield_mission";
        main.missionTitle = "Airfield";
        main.missionDistance = 100;
        main.missionWind = 20;
        main.randomNrForWindDirection = 75;
        main.gotoAndStop("loadMission", "Missions");
        // The gunfight starts 10 s after the scene's start; the first kill
        // would come at 11.68 s.
        player_->advanceMs(11000);
        for (unsigned id : {main.myTimeout6, main.myTimeout7, main.myTimeout8, main.myTimeout9, main.myTimeout10})
            platform::clearTimeout(id);
        // The scene held high, so the shots fly over everyone's heads.
        player_->mouseDown(900, 500);
    }

    longshot::MainTimeline& main() { return player_->rootAs<longshot::MainTimeline>(); }

    bool inGunfight() { return main().missionLive && shooters() >= 7; }

    // Persons in a shooting loop.
    int shooters() {
        int n = 0;
        for (const char* name : {"T1", "T2", "T3", "T6", "T7", "T8", "T9"}) {
            auto* holder = main().missionHolder();
            auto* actor = holder ? holder->getChildByName(name) : nullptr;
            auto* clip = actor ? actor->asMovieClip() : nullptr;
            if (clip && clip->currentLabel().value_or("").find("react") != std::string::npos) ++n;
        }
        return n;
    }

    void step() {
        game_bench::swayPointer(*player_, frame_, 900, 500);
        if (++frame_ % 100 == 1) game_bench::fireRound(main(), 3);
        player_->advanceFrames(1);
    }

    platform::Stage& stage() { return player_->stage(); }

private:
    game_bench::TempFolder folder_;
    std::unique_ptr<platform::Player> player_;
    int frame_ = 0;
};

void BM_AirfieldFrameLogic(benchmark::State& state) {
    AirfieldGunfight fight;
    if (!fight.inGunfight()) {
        state.SkipWithError("the gunfight did not start");
        return;
    }
    for (auto _ : state) fight.step();
    if (!fight.main().missionLive) state.SkipWithError("the mission ended during the run");
    state.counters["shooters"] = fight.shooters();
    state.counters["killed"] = fight.main().targetsKilled + fight.main().witnessesKilled;
}
BENCHMARK(BM_AirfieldFrameLogic)->Unit(benchmark::kMicrosecond);

void BM_AirfieldFrameDraw(benchmark::State& state) {
    platform::Renderer renderer;
    AirfieldGunfight fight;
    if (!fight.inGunfight()) {
        state.SkipWithError("the gunfight did not start");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        fight.step();
        state.ResumeTiming();
        renderer.render(fight.stage());
    }
    state.counters["shooters"] = fight.shooters();
}
BENCHMARK(BM_AirfieldFrameDraw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
