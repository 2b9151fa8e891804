// The window's drawing of a frame: the whole stage redrawn, or only the areas
// that changed (Renderer::renderChanges), with one frame of the movie played
// before each drawing.
//
// BM_FrameDrawn/hub: the hub, its floating buttons bobbing.
// BM_FrameDrawn/scope: the scope view of the first mission, held still.
// whole:0 draws the changes, whole:1 the whole stage. Counters: the share of
// the stage redrawn per frame.

#include <benchmark/benchmark.h>

#include <memory>

#include "GameBench.h"
#include "app/MissionShortcuts.h"
#include "platform/render/Renderer.h"

namespace {

void BM_FrameDrawn(benchmark::State& state) {
    const bool scope = state.range(0) == 1, whole = state.range(1) == 1;
    game_bench::TempFolder folder;
    platform::Renderer renderer;  // first, so the text fields measure with it
    auto player = game_bench::makePlayer(game_bench::loadLibrary(), game_bench::gameRegistry(), folder.str());
    game_bench::runToHub(*player);
    if (scope) {
        platform::MissionShortcuts::enterMission(*player, "bar_mission");
        player->advanceFrames(200);
    }
    double redrawn = 0;
    long frames = 0;
    for (auto _ : state) {
        player->advanceFrames(1);
        ++frames;
        if (whole) {
            renderer.render(player->stage());
            redrawn += 1;
            continue;
        }
        for (const auto& area : renderer.renderChanges(player->stage()))
            redrawn += double(area.area()) / (double(renderer.width()) * renderer.height());
    }
    state.SetLabel(scope ? "scope view" : "hub");
    state.counters["redrawn"] = frames ? redrawn / double(frames) : 0;
}
BENCHMARK(BM_FrameDrawn)
    ->ArgNames({"scope", "whole"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
