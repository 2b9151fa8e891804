// Cost of saving the game.
//
// BM_SaveGame: what MainTimeline::saveGame() costs the frame that calls it, on
// the state of a long-played game (every rifle owned and upgraded, 120
// mission scores, every cutscene and tutorial played): packing the rifles and
// writing the saved object's bytes into a temp folder. The syncs and the
// rename finish on the background thread; each repetition first waits for the
// previous save outside the timing, as saves are far apart in play. Goal:
// under 5 ms.
// BM_SaveGameUntilOnDisk: the same plus the wait until the save is on the
// disk (both fsyncs and the rename), the whole cost of a save.
// BM_SaveGameNoDisk: the same without a data folder (packing and copying only).

#include <benchmark/benchmark.h>

#include <string>

#include "GameBench.h"
#include "classes/Weapon.h"
#include "core/MainTimeline.h"
#include "core/SaveLoad.h"
#include "platform/storage/SharedObject.h"
#include "platform/value/ValueArray.h"
#include "platform/value/ValueObject.h"

namespace {

using longshot::MainTimeline;
using platform::Value;

void playALot(MainTimeline& m) {
    m.money = 2000000;
    m.gold = 45000;
    m.xp = 480000;
    m.totalProgress = 90;
    m.dprogressArray = Value::array({30, 30, 30, 25, 12, 4});
    m.dealer_levels = Value::array({3, 3, 3, 1, 2});
    for (const auto& wpn : *m.wpnObjectArray) {
        wpn->owned = true;
        wpn->stock_lvl = wpn->frame_lvl = wpn->scope_lvl = wpn->mag_lvl = 5;
    }
    m.missionsScoreArray = Value::array();
    for (int i = 0; i < 120; ++i) {
        m.missionsScoreArray.push(Value::object(
            {{"missionLabel", "dealer" + std::to_string(i / 30) + "_mission" + std::to_string(i % 30)},
             {"score", 10000 + 137 * i}}));
    }
    for (const Value& cutscene : m.cutscenes_mainStory.asArray()) cutscene.set("alreadyPlayed", true);
    for (const std::string& name : m.tutorialGuides.asObject().keys()) m.tutorialGuides.set(name, true);
}

enum class Wait { BeforeEachSave, UntilOnDisk };

void runSaveGame(benchmark::State& state, const std::string& dataDir, Wait wait = Wait::BeforeEachSave) {
    auto player = game_bench::makePlayer(game_bench::loadLibrary(), game_bench::gameRegistry(), dataDir);
    game_bench::runToHub(*player);
    auto& main = player->rootAs<MainTimeline>();
    playALot(main);
    for (auto _ : state) {
        if (wait == Wait::BeforeEachSave) {
            state.PauseTiming();
            platform::SharedObject::waitForSaves();
            state.ResumeTiming();
        }
        ++main.totalShotsFired;
        main.saveGame();
        if (wait == Wait::UntilOnDisk) platform::SharedObject::waitForSaves();
    }
    state.counters["bytes"] = double(platform::SharedObject::getLocal(longshot::SaveLoad::NAME)->size());
}

void BM_SaveGame(benchmark::State& state) {
    game_bench::TempFolder folder;
    runSaveGame(state, folder.str());
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMicrosecond);

void BM_SaveGameUntilOnDisk(benchmark::State& state) {
    game_bench::TempFolder folder;
    runSaveGame(state, folder.str(), Wait::UntilOnDisk);
}
BENCHMARK(BM_SaveGameUntilOnDisk)->Unit(benchmark::kMicrosecond);

void BM_SaveGameNoDisk(benchmark::State& state) { runSaveGame(state, ""); }
BENCHMARK(BM_SaveGameNoDisk)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
