// The reward popups.
//
// BM_ChestPurchaseClick: the buy click of a parts chest (gold check, record
// applied, one atomic save of a full saved game, bar refreshed). Goal 3 ms.
// BM_ChestSummaryFrame: one frame while the summary's item tweens and the
// chest's fade run, logic only. Goal 0.3 ms.
// BM_CalendarOpen: the daily-bonus calendar opening (the frame script over
// five slots and the line). Goal 0.5 ms.
// BM_ChestSummaryDraw / BM_CalendarDraw: drawing that summary frame / the open
// calendar while it animates. Goal 6 ms each.
// BM_ZombieResultEnter: entering the zombie result (rewards, 19 markers,
// panel). Goal 1 ms. BM_ZombieBarFrame: one frame while its coin bar fills
// (the readout included), logic only. Goal 0.2 ms.

#include <benchmark/benchmark.h>

#include <memory>

#include "GameBench.h"
#include "platform/render/Renderer.h"
#include "platform/storage/SharedObject.h"
#include "popups/bonusPopupHolder_414.h"

namespace {

struct RewardsRig {
    game_bench::TempFolder folder;
    std::unique_ptr<platform::Player> player;
    longshot::MainTimeline* main = nullptr;

    RewardsRig() {
        player = game_bench::makePlayer(game_bench::loadLibrary(), game_bench::gameRegistry(), folder.str());
        game_bench::runToHub(*player);
        main = &player->rootAs<longshot::MainTimeline>();
    }
    longshot::bonusPopupHolder_414& chest() { return *dynamic_cast<longshot::bonusPopupHolder_414*>(main->bonusPopup_mc.get()); }
    void offerParts() {
        main->gold = 1000000;
        main->bonusPopup("bonus_chest_parts");
        player->advanceMs(1000);
    }
};

void BM_ChestPurchaseClick(benchmark::State& state) {
    RewardsRig rig;
    for (auto _ : state) {
        state.PauseTiming();
        rig.offerParts();
        state.ResumeTiming();
        rig.player->tap("root.bonusPopup_mc.bonusPopupContent.buy_btn");
        state.PauseTiming();
        rig.chest().closeThisWindowFunction();
        rig.player->advanceFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ChestPurchaseClick)->Unit(benchmark::kMicrosecond);

void BM_ChestSummaryFrame(benchmark::State& state) {
    RewardsRig rig;
    rig.main->gold = 1000000;
    for (auto _ : state) {
        state.PauseTiming();
        rig.main->bonusPopup("bonus_chest_fullwpn");
        rig.player->advanceMs(1000);
        rig.player->tap("root.bonusPopup_mc.bonusPopupContent.buy_btn");
        rig.player->advanceMs(13160);
        state.ResumeTiming();
        rig.player->advanceFrames(1);
        state.PauseTiming();
        rig.chest().closeThisWindowFunction();
        rig.player->advanceFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ChestSummaryFrame)->Unit(benchmark::kMicrosecond)->Iterations(50);

void BM_CalendarOpen(benchmark::State& state) {
    RewardsRig rig;
    rig.main->_consecutiveDaysPlaying = 3;
    for (auto _ : state) {
        rig.main->genericPopup("dailyBonus", 0);
        state.PauseTiming();
        rig.main->genericPopup1->closeThisWindowFunction();
        rig.player->advanceFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CalendarOpen)->Unit(benchmark::kMicrosecond);

// Draws one frame after another of what `open` put on screen.
void drawFrames(benchmark::State& state, RewardsRig& rig) {
    platform::Renderer renderer;
    renderer.render(rig.player->stage());
    for (auto _ : state) {
        state.PauseTiming();
        rig.player->advanceFrames(1);
        state.ResumeTiming();
        renderer.render(rig.player->stage());
    }
}

void BM_ChestSummaryDraw(benchmark::State& state) {
    RewardsRig rig;
    rig.main->gold = 1000000;
    rig.main->bonusPopup("bonus_chest_fullwpn");
    rig.player->advanceMs(1000);
    rig.player->tap("root.bonusPopup_mc.bonusPopupContent.buy_btn");
    rig.player->advanceMs(13160);
    drawFrames(state, rig);
}
BENCHMARK(BM_ChestSummaryDraw)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_CalendarDraw(benchmark::State& state) {
    RewardsRig rig;
    rig.main->_consecutiveDaysPlaying = 3;
    rig.main->genericPopup("dailyBonus", 0);
    rig.player->advanceMs(1400);
    drawFrames(state, rig);
}
BENCHMARK(BM_CalendarDraw)->Unit(benchmark::kMillisecond)->Iterations(30);

// Back at the hub, the previous entry's save on the disk (it is written in the background).
void backToTheHub(RewardsRig& rig) {
    rig.main->gotoAndStop("safehouse", "Game");
    rig.player->advanceFrames(1);
    platform::SharedObject::waitForSaves();
}

void enterZombieResult(RewardsRig& rig) {
    rig.main->zombiesKilled = 12;
    rig.main->zombieMode_difficulty = 2;
    rig.main->missionResult = "zombieFinished";
    rig.main->gotoAndPlay(2, "Results");
}

void BM_ZombieResultEnter(benchmark::State& state) {
    RewardsRig rig;
    for (auto _ : state) {
        state.PauseTiming();
        backToTheHub(rig);
        state.ResumeTiming();
        enterZombieResult(rig);
    }
}
BENCHMARK(BM_ZombieResultEnter)->Unit(benchmark::kMicrosecond)->Iterations(50);

void BM_ZombieBarFrame(benchmark::State& state) {
    RewardsRig rig;
    for (auto _ : state) {
        state.PauseTiming();
        backToTheHub(rig);
        enterZombieResult(rig);
        rig.player->advanceMs(1800);  // the second step: the bar grows, the readout runs
        state.ResumeTiming();
        rig.player->advanceFrames(1);
    }
}
BENCHMARK(BM_ZombieBarFrame)->Unit(benchmark::kMicrosecond)->Iterations(50);

}  // namespace

BENCHMARK_MAIN();
