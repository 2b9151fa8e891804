// The first pan of every mission scene, as a player meets it.
//
// BM_ScenePanCold/<label>: a new game with a new renderer goes from the hub
//   into the scene at the catalogue's distance and wind and plays its entry
//   (three seconds, drawn as the window draws; the picture workers are then
//   let finish, as three seconds in the window would), then the scope is
//   dragged across the scene and back, left to right and up and down (150
//   frames). Each frame of the pan (the pointer's move, the movie's step and
//   the drawing of what changed) is timed once, paced at 50 frames a second.
//   Counters as BM_CutsceneCold's, the film frame being the frame of the
//   pan (1 to 150). The wanted scene is panned in each of its three layouts.

#include <benchmark/benchmark.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "FrameTimes.h"
#include "GameBench.h"
#include "app/MissionShortcuts.h"
#include "platform/render/Renderer.h"
#include "scenes/MissionScenes.h"

namespace {

using platform::MissionShortcuts;

constexpr double kCentreX = 568, kCentreY = 320;

// One leg of the pan: the pointer pressed at `from`, moved evenly to `to`
// over `frames` frames, then released.
struct Leg {
    double fromX, fromY, toX, toY;
    int frames;
};
const Leg kPan[] = {
    {kCentreX, kCentreY, kCentreX - 700, kCentreY, 30},
    {kCentreX - 700, kCentreY, kCentreX + 700, kCentreY, 60},
    {kCentreX, kCentreY, kCentreX, kCentreY - 400, 20},
    {kCentreX, kCentreY - 400, kCentreX, kCentreY + 400, 40},
};

void BM_ScenePanCold(benchmark::State& state, const std::string& label, int wantedLayout) {
    for (auto _ : state) {
        game_bench::TempFolder folder;
        auto player = game_bench::makePlayer(game_bench::loadLibrary(), game_bench::gameRegistry(), folder.str());
        game_bench::runToHub(*player);
        auto& main = player->rootAs<longshot::MainTimeline>();
        platform::Renderer renderer;
        renderer.setDeferredPictures(true);
        renderer.renderChanges(player->stage());
        if (wantedLayout >= 0) MissionShortcuts::prepareWantedFixture(main, wantedLayout);
        MissionShortcuts::startMission(main, MissionShortcuts::catalogueStart(main, label));
        for (int i = 0; i < 150; ++i) {
            player->advanceFrames(1);
            renderer.renderChanges(player->stage());
        }
        renderer.shapeCache().waitForOrders();
        if (!main.missionHolder() || !main.missionLive) {
            state.SkipWithError("the mission did not start");
            return;
        }

        game_bench::FrameTimes times;
        int panFrame = 0;
        for (const Leg& leg : kPan) {
            player->mouseDown(leg.fromX, leg.fromY);
            for (int i = 1; i <= leg.frames; ++i) {
                const double t = double(i) / leg.frames;
                times.time(
                    [&] {
                        player->mouseMove(leg.fromX + (leg.toX - leg.fromX) * t,
                                          leg.fromY + (leg.toY - leg.fromY) * t);
                        player->advanceFrames(1);
                        renderer.renderChanges(player->stage());
                    },
                    [&panFrame] { return ++panFrame; });
            }
            player->mouseUp(leg.toX, leg.toY);
        }
        state.SetIterationTime(times.totalSeconds());
        times.report(state, label + (wantedLayout >= 0 ? " layout " + std::to_string(wantedLayout) : ""));
    }
}

void registerScenes() {
    for (const auto& scene : longshot::missionScenes()) {
        std::string name;
        for (char c : scene.label) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        const int layouts = scene.label == "wanted_mission" ? 3 : 1;
        for (int layout = 0; layout < layouts; ++layout) {
            const int wanted = layouts > 1 ? layout : -1;
            const std::string full =
                "BM_ScenePanCold/" + name + (wanted >= 0 ? "/layout" + std::to_string(wanted) : "");
            benchmark::RegisterBenchmark(full.c_str(), BM_ScenePanCold, scene.label, wanted)
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    registerScenes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
