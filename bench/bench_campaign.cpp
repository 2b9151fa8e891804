// The campaign loop's two screens.
//
// BM_CityMapRoundTrip: hub -> city map -> hub by the map's back button, with
// every map button unlocked, a hostage offer on and no presentation due.
// BM_ResultEntrySkipped: the result frame after a success that crosses a
// level (payment, score rows, level check, bonus draw, save into a temporary
// folder), played on to the count's start (400 ms), the count skipped by a
// tap, played on to the home button.
// BM_CityMapDraw, BM_ResultDraw: drawing each screen once.

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "GameBench.h"
#include "platform/events/MouseEvent.h"
#include "platform/render/Renderer.h"

namespace {

struct CampaignBench {
    game_bench::TempFolder folder;
    std::unique_ptr<platform::Player> player;
    longshot::MainTimeline* main = nullptr;

    CampaignBench() {
        player = game_bench::makePlayer(game_bench::loadLibrary(), game_bench::gameRegistry(), folder.str());
        game_bench::runToHub(*player);
        main = &player->rootAs<longshot::MainTimeline>();
        main->totalProgress = 15;
        main->wantedPresentation = main->dealer2presentation = main->dealer3presentation =
            main->dealer4presentation = true;
        main->hostageMissionActive = true;
        main->hostageMissionID = 1;
        main->hostageCurrentTime = 200;
    }
    void enterMap() {
        platform::MouseEvent click(platform::MouseEvent::CLICK);
        main->btn_citymap->dispatchEvent(click);
    }
    void leaveMap() {
        platform::MouseEvent click(platform::MouseEvent::CLICK);
        main->btn_safehouse->dispatchEvent(click);
    }
    // A success of the bar mission from 100 experience: 80 more cross level 1.
    void enterResult() {
        main->missionLabel = "bar_mission";
        main->dealerID = 0;
        main->missionID = 0;
        main->coinsReward = 150;
        main->XPReward = 80;
        main->xp = 100;
        main->xpLevelChecked = 100;
        main->moneyToShow = 0;
        main->targetsKilled = 1;
        main->shotsFired = 1;
        main->shotsHit = 1;
        main->handOverResult(std::string("success"));
    }
    void skipToHome() {
        platform::MouseEvent click(platform::MouseEvent::CLICK);
        main->stage()->dispatchEvent(click);
    }
    bool homeShown() const { return main->goHome_btn && main->goHome_btn->visible(); }
    void leaveResult() {
        main->cleanUpResultScreen();
        main->gotoAndStop("safehouse");
    }
};

void BM_CityMapRoundTrip(benchmark::State& state) {
    CampaignBench bench;
    for (auto _ : state) {
        bench.enterMap();
        bench.leaveMap();
        benchmark::DoNotOptimize(bench.main->currentFrameInTimeline());
    }
    if (bench.main->currentFrameInTimeline() != 43) state.SkipWithError("the hub was not re-entered");
}
BENCHMARK(BM_CityMapRoundTrip)->Unit(benchmark::kMicrosecond);

void BM_ResultEntrySkipped(benchmark::State& state) {
    CampaignBench bench;
    bool homeShown = true;
    for (auto _ : state) {
        bench.enterResult();
        // The count starts 400 ms in; a tap then ends it at the next tick.
        for (int i = 0; i < 40 && bench.main->moneyToShow == 0; ++i) bench.player->advanceFrames(1);
        bench.skipToHome();
        for (int i = 0; i < 10 && !bench.homeShown(); ++i) bench.player->advanceFrames(1);
        homeShown = homeShown && bench.homeShown();
        state.PauseTiming();
        bench.leaveResult();
        state.ResumeTiming();
    }
    if (!homeShown) state.SkipWithError("the home button did not show after the skip");
}
BENCHMARK(BM_ResultEntrySkipped)->Unit(benchmark::kMicrosecond);

// Draws the screen `show` put on the stage, once per iteration.
void drawScreen(benchmark::State& state, void (*show)(CampaignBench&)) {
    CampaignBench bench;
    show(bench);
    platform::Renderer renderer;
    for (auto _ : state) renderer.render(bench.player->stage());
}

void BM_CityMapDraw(benchmark::State& state) {
    drawScreen(state, [](CampaignBench& bench) {
        bench.enterMap();
        bench.player->advanceFrames(30);
    });
}
BENCHMARK(BM_CityMapDraw)->Unit(benchmark::kMillisecond);

void BM_ResultDraw(benchmark::State& state) {
    drawScreen(state, [](CampaignBench& bench) {
        bench.enterResult();
        bench.player->advanceFrames(150);
    });
}
BENCHMARK(BM_ResultDraw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
