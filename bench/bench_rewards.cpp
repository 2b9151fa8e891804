// The reward popups.
//
// BM_ChestPurchaseClick: the buy click of a parts chest (gold check, record
// applied, one atomic save of a full saved game, bar refreshed). Goal 3 ms.
// BM_ChestSummaryFrame: one frame while the summary's item tweens and the
// chest's fade run, logic only. Goal 0.3 ms.
// BM_CalendarOpen: the daily-bonus calendar opening (the frame script over
// five slots and the line). Goal 0.5 ms.

#include <benchmark/benchmark.h>

#include <memory>

#include "GameBench.h"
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

}  // namespace

BENCHMARK_MAIN();
