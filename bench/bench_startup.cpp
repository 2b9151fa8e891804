// Start-up to the hub: loading the movie's library, building the player and
// running frames 1 to 43 (set-up, start-up sequence, hub entry).
//
// BM_StartupNewGame: no saved game (the terms are accepted on frame 32).
// BM_StartupFullSave: a saved game from a long play (every rifle owned and
// upgraded, a long score list) is loaded and migrated.
// BM_LibraryLoad: reading and checking the library alone.

#include <benchmark/benchmark.h>

#include <memory>

#include "GameBench.h"
#include "classes/Weapon.h"

namespace {

void BM_LibraryLoad(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(game_bench::loadLibrary());
}
BENCHMARK(BM_LibraryLoad)->Unit(benchmark::kMillisecond);

void BM_StartupNewGame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = std::make_unique<game_bench::TempFolder>();
        state.ResumeTiming();
        auto player = game_bench::makePlayer(game_bench::loadLibrary(), game_bench::gameRegistry(), folder->str());
        game_bench::runToHub(*player);
        benchmark::DoNotOptimize(player.get());
        state.PauseTiming();
        player.reset();
        folder.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupNewGame)->Unit(benchmark::kMillisecond);

// Plays a new game to the hub, makes it look like a long play and saves it.
void writeFullSave(const std::string& dataDir) {
    auto player = game_bench::makePlayer(game_bench::loadLibrary(), game_bench::gameRegistry(), dataDir);
    game_bench::runToHub(*player);
    auto& main = player->rootAs<longshot::MainTimeline>();
    for (auto& weapon : *main.wpnObjectArray) {
        weapon->owned = true;
        weapon->stock_lvl = weapon->frame_lvl = weapon->scope_lvl = weapon->mag_lvl = 3;
    }
    for (int i = 0; i < 60; ++i)
        main.missionsScoreArray.push(platform::Value::object(
            {{"missionLabel", "mission_" + std::to_string(i)}, {"score", 1000 + i}}));
    main.money = 987654;
    main.saveGame();
}

void BM_StartupFullSave(benchmark::State& state) {
    game_bench::TempFolder folder;
    writeFullSave(folder.str());
    for (auto _ : state) {
        auto player = game_bench::makePlayer(game_bench::loadLibrary(), game_bench::gameRegistry(), folder.str());
        game_bench::runToHub(*player);
        benchmark::DoNotOptimize(player.get());
        state.PauseTiming();
        player.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupFullSave)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
