// The infiltration mission.
//
// BM_InfiltrationFrameLogic: one frame of quick-time C (holder frames
//   6466-6560: the holder and the movie advancing in step, the camera writing
//   the holder's transform, both quick-time buttons wired), no drawing. The
//   security room of quick-time A holds no more display objects.
// BM_InfiltrationFrameDraw: drawing that frame at 1136 x 640.
// BM_InfiltrationCold: the mission played once along a winning route (the
//   strangle and the gas to the first checkpoint, then the three quick-time
//   taps to the boss) in a new game with a new renderer, as a player meets
//   it: from the board's jump through the title (the movie read behind it)
//   to the holder's last frame, each frame (the step, the taps due and the
//   drawing of what changed, as the window draws) timed once, paced at 50
//   frames a second. Counters as BM_CutsceneCold's, the film frame being the
//   holder's (0: the title). It takes as long as the route: about 2.5 min.
// BM_InfiltrationFirstLoad: the first entry's load of the movie file (read,
//   check, build the root), timed with the frame it completes in.
// BM_InfiltrationLaterEntry: a later entry to main frame 49 (the holder
//   built, its sound registrations skipped as duplicates, the kept movie
//   added again and restarted), timed with that one frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "FrameTimes.h"
#include "GameBench.h"
#include "app/MissionShortcuts.h"
#include "infiltration/holder_spec_mission_infiltration_395.h"
#include "platform/events/Event.h"
#include "platform/events/Listener.h"
#include "platform/net/Loader.h"
#include "platform/render/Renderer.h"

namespace {

using Holder = longshot::holder_spec_mission_infiltration_395;

constexpr int kWindowFirst = 6466, kWindowLast = 6560;

class InfiltrationInPlay {
public:
    InfiltrationInPlay()
        : player_(game_bench::makePlayer(game_bench::loadLibrary(), game_bench::gameRegistry(), folder_.str())) {
        game_bench::runToHub(*player_);
    }

    longshot::MainTimeline& main() { return player_->rootAs<longshot::MainTimeline>(); }
    platform::Player& player() { return *player_; }
    Holder* holder() { return dynamic_cast<Holder*>(player_->find("root.infiltration_holder")); }

    // From the hub to main frame 49; true once the holder shows its frame 1.
    bool enter() {
        auto& m = main();
        m.missionLabel = "infiltration_mission";
        m.missionTitle = "INFILTRATION";
        m.missionEnergy = 2;
        m.gotoAndStop("loadMission", "SpecMissions");
        player_->advanceMs(1000);
        for (int i = 0; i < 3 && !holder(); ++i) player_->advanceFrames(1);
        return holder() != nullptr;
    }

    // Both timelines to the top floor, then into quick-time C's window.
    bool toQuickTimeC() {
        Holder* h = holder();
        if (!h || !h->movie) return false;
        h->gotoAndPlay("top_floor_elevator");
        h->movie->gotoAndPlay("top_floor_elevator");
        for (int i = 0; i < 700 && holder() && holder()->currentFrameInTimeline() < kWindowFirst; ++i) {
            // Quick-time B answered, or its deadline leaves the floor.
            if (holder()->currentFrameInTimeline() == 6300) player_->tap("root.infiltration_holder.btn1");
            player_->advanceFrames(1);
        }
        return inWindow();
    }

    bool inWindow() {
        Holder* h = holder();
        return h && h->currentFrameInTimeline() >= kWindowFirst - 1 && h->currentFrameInTimeline() <= kWindowLast &&
               h->btn1 && h->btn2 && h->btn1->hasEventListener("mouseDown") && h->btn2->hasEventListener("mouseDown");
    }

    // Keeps the playhead inside the window: back to its start near its end.
    void rewindNearEnd() {
        Holder* h = holder();
        if (h->currentFrameInTimeline() < kWindowLast) return;
        h->gotoAndPlay(kWindowFirst);
        h->movie->gotoAndPlay(kWindowFirst);
    }

    void step() { player_->advanceFrames(1); }
    std::string whereItIs() {
        Holder* h = holder();
        if (!h) return "quick-time C was not reached: no holder";
        return "quick-time C was not reached: holder on " + std::to_string(h->currentFrameInTimeline()) +
               (h->movie ? "" : ", no movie");
    }
    platform::Stage& stage() { return player_->stage(); }

private:
    game_bench::TempFolder folder_;
    std::unique_ptr<platform::Player> player_;
};

void BM_InfiltrationFrameLogic(benchmark::State& state) {
    InfiltrationInPlay mission;
    if (!mission.enter() || !mission.toQuickTimeC()) {
        state.SkipWithError(mission.whereItIs().c_str());
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        mission.rewindNearEnd();
        state.ResumeTiming();
        mission.step();
    }
    if (!mission.inWindow()) state.SkipWithError("the run left quick-time C");
    state.counters["frame"] = mission.holder() ? mission.holder()->currentFrameInTimeline() : 0;
}
BENCHMARK(BM_InfiltrationFrameLogic)->Unit(benchmark::kMicrosecond);

void BM_InfiltrationFrameDraw(benchmark::State& state) {
    platform::Renderer renderer;
    InfiltrationInPlay mission;
    if (!mission.enter() || !mission.toQuickTimeC()) {
        state.SkipWithError(mission.whereItIs().c_str());
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        mission.rewindNearEnd();
        mission.step();
        state.ResumeTiming();
        renderer.render(mission.stage());
    }
}
BENCHMARK(BM_InfiltrationFrameDraw)->Unit(benchmark::kMillisecond);

// A winning route: the holder frame of each prompt or quick-time and the
// buttons tapped there (the strangle and gas choices to the first
// checkpoint, then on through the three quick-time taps to the boss).
struct RouteStep {
    int frame;
    std::vector<const char*> buttons;
};
const std::vector<RouteStep> kWinningRoute = {
    {168, {"btn1"}},         {282, {"btn1"}},  {576, {"btn2"}},  {1065, {"btn1"}}, {2029, {"btn2"}},
    {4407, {"btn1"}},        {4640, {"btn1", "btn2"}},          {4830, {"btn2"}},  {6300, {"btn1"}},
    {6470, {"btn1", "btn2"}}, {6800, {"btn1"}}, {7869, {"btn2"}}, {8080, {"btn1"}}, {8675, {"btn2"}}};

void BM_InfiltrationCold(benchmark::State& state) {
    for (auto _ : state) {
        InfiltrationInPlay mission;
        platform::Renderer renderer;
        renderer.setDeferredPictures(true);
        platform::Player& player = mission.player();
        // The hub as the window showed it before the mission.
        renderer.renderChanges(player.stage());
        game_bench::FrameTimes times;
        auto filmFrame = [&mission] { return mission.holder() ? mission.holder()->currentFrameInTimeline() : 0; };
        auto& main = mission.main();
        times.time([&] {
            platform::MissionShortcuts::startMission(
                main, platform::MissionShortcuts::catalogueStart(main, "infiltration_mission"));
            player.advanceFrames(1);
            renderer.renderChanges(player.stage());
        }, filmFrame);
        size_t next = 0;
        bool entered = false;
        for (int i = 0; i < 20000; ++i) {
            Holder* holder = mission.holder();
            if (holder) entered = true;
            else if (entered) break;
            std::vector<const char*> taps;
            if (holder && next < kWinningRoute.size() && holder->currentFrameInTimeline() == kWinningRoute[next].frame)
                taps = kWinningRoute[next++].buttons;
            times.time([&] {
                for (const char* button : taps) player.tap(std::string("root.infiltration_holder.") + button);
                player.advanceFrames(1);
                renderer.renderChanges(player.stage());
            }, filmFrame);
        }
        if (next != kWinningRoute.size() || main.missionResult != "success") {
            state.SkipWithError(("the route stopped at holder frame " + std::to_string(filmFrame())).c_str());
            return;
        }
        state.SetIterationTime(times.totalSeconds());
        times.report(state, "infiltration");
    }
}
BENCHMARK(BM_InfiltrationCold)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_InfiltrationFirstLoad(benchmark::State& state) {
    int completes = 0;
    for (auto _ : state) {
        // A movie loads once per running game: each round starts a new one.
        state.PauseTiming();
        auto game = std::make_unique<InfiltrationInPlay>();
        auto loader = std::make_unique<platform::Loader>();
        loader->contentLoaderInfo().addEventListener(
            platform::Event::COMPLETE, platform::Listener([&completes](platform::Event&) { ++completes; }));
        state.ResumeTiming();
        loader->load(platform::URLRequest(Holder::kMoviePath));
        game->step();
        benchmark::DoNotOptimize(loader->content());
        state.PauseTiming();
        loader.reset();
        game.reset();
        state.ResumeTiming();
    }
    if (completes != int(state.iterations())) state.SkipWithError("a load did not complete");
}
BENCHMARK(BM_InfiltrationFirstLoad)->Unit(benchmark::kMillisecond)->Iterations(8);

void BM_InfiltrationLaterEntry(benchmark::State& state) {
    InfiltrationInPlay game;
    if (!game.enter() || !game.main().infiltration_mission_loaded) {
        state.SkipWithError("the first entry did not load the movie");
        return;
    }
    auto& m = game.main();
    for (auto _ : state) {
        state.PauseTiming();
        m.gotoAndStop("loadMission", "SpecMissions");
        game.player().advanceMs(900);
        state.ResumeTiming();
        m.gotoMission();
        state.PauseTiming();
        if (!game.holder() || game.holder()->movie != m.infiltration_movie) state.SkipWithError("no later entry");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InfiltrationLaterEntry)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
