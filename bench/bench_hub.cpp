// The hub: entering frame 43 (its due popups, captions and bobbing buttons)
// from the city map and leaving it again through the city-map button.
//
// BM_HubEnterLeave: one round trip safehouse -> worldMap -> safehouse with a
// daily bonus and special offer 1 due on every visit.

#include <benchmark/benchmark.h>

#include <memory>

#include "GameBench.h"
#include "classes/Weapon.h"
#include "platform/events/MouseEvent.h"

namespace {

void BM_HubEnterLeave(benchmark::State& state) {
    game_bench::TempFolder folder;
    auto player = game_bench::makePlayer(game_bench::loadLibrary(), game_bench::gameRegistry(), folder.str());
    game_bench::runToHub(*player);
    auto& main = player->rootAs<longshot::MainTimeline>();
    main.platform = "iOS";
    (*main.wpnObjectArray)[2]->owned = false;
    for (auto _ : state) {
        main._giveDailyBonus = true;
        main.totalProgress = 8;
        main.specialOfferCurrentTime = 0;
        platform::MouseEvent click(platform::MouseEvent::CLICK);
        main.btn_citymap->dispatchEvent(click);
        main.gotoAndStop("safehouse");
        benchmark::DoNotOptimize(main.currentFrameInTimeline());
    }
    if (main.currentFrameInTimeline() != 43) state.SkipWithError("the hub was not re-entered");
}
BENCHMARK(BM_HubEnterLeave)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
