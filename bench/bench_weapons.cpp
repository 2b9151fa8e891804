// The rifle shop and the settings popup.
//
// BM_EnterDesk: from the hub to the weapons frame on its desk (rifle picture,
// stat panel, bars), logic only. Goal 2 ms.
// BM_EnterArsenal: from the desk to the arsenal (ten rifle buttons and the
// strip's set-up), logic only. Goal 2 ms.
// BM_ArsenalCoastFrame: one frame of the arsenal while the strip coasts and
// the ten bar tweens of a preview run, logic only. Goal 0.5 ms.
// BM_DrawDesk, BM_DrawArsenal: drawing the screen. Goal 6 ms each.
// BM_PartUpgradeConfirm: a confirmed stock upgrade from the click to the
// redrawn panel, the atomic save included (wall time). Goal 5 ms.
// BM_SettingsOpenClose: the settings popup from the request to its open frame
// and from a cover press back to its closed frame, logic only. Goal 1 ms.

#include <benchmark/benchmark.h>

#include <memory>

#include "GameBench.h"
#include "classes/Weapon.h"
#include "platform/render/Renderer.h"
#include "popups/genericPopupHolder_4.h"
#include "weapons/screen_weapons_193.h"

namespace {

struct ShopRig {
    game_bench::TempFolder folder;
    std::unique_ptr<platform::Player> player;
    longshot::MainTimeline* main = nullptr;

    ShopRig() {
        player = game_bench::makePlayer(game_bench::loadLibrary(), game_bench::gameRegistry(), folder.str());
        game_bench::runToHub(*player);
        main = &player->rootAs<longshot::MainTimeline>();
    }
    void toHub() {
        main->gotoAndStop("safehouse");
        player->advanceFrames(2);
    }
    void toDesk() {
        player->tap("root.btn_weapon");
        player->advanceFrames(1);
    }
    void toArsenal() {
        player->tap("root.screens_weapons.arsenal_btn");
        player->advanceFrames(1);
    }
};

void BM_EnterDesk(benchmark::State& state) {
    ShopRig rig;
    for (auto _ : state) {
        rig.toDesk();
        state.PauseTiming();
        rig.toHub();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EnterDesk)->Unit(benchmark::kMicrosecond);

void BM_EnterArsenal(benchmark::State& state) {
    ShopRig rig;
    for (auto _ : state) {
        state.PauseTiming();
        rig.toDesk();
        state.ResumeTiming();
        rig.toArsenal();
        state.PauseTiming();
        rig.toHub();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EnterArsenal)->Unit(benchmark::kMicrosecond);

void BM_ArsenalCoastFrame(benchmark::State& state) {
    ShopRig rig;
    rig.toDesk();
    rig.toArsenal();
    for (auto _ : state) {
        state.PauseTiming();
        rig.player->tap("root.screens_weapons.holder_menu.5");
        rig.player->mouseDown(600, 560);
        rig.player->mouseMove(400, 560);
        rig.player->advanceFrames(1);
        rig.player->mouseUp(400, 560);
        state.ResumeTiming();
        rig.player->advanceFrames(1);
        state.PauseTiming();
        rig.player->advanceMs(1500);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ArsenalCoastFrame)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_DrawDesk(benchmark::State& state) {
    ShopRig rig;
    platform::Renderer renderer;
    rig.toDesk();
    rig.player->advanceMs(1000);
    for (auto _ : state) renderer.render(rig.player->stage());
}
BENCHMARK(BM_DrawDesk)->Unit(benchmark::kMillisecond);

void BM_DrawArsenal(benchmark::State& state) {
    ShopRig rig;
    platform::Renderer renderer;
    rig.toDesk();
    rig.toArsenal();
    rig.player->advanceMs(1000);
    for (auto _ : state) renderer.render(rig.player->stage());
}
BENCHMARK(BM_DrawArsenal)->Unit(benchmark::kMillisecond);

void BM_PartUpgradeConfirm(benchmark::State& state) {
    ShopRig rig;
    rig.toDesk();
    rig.player->tap("root.screens_weapons.upgrades_btn");
    rig.player->advanceFrames(1);
    for (auto _ : state) {
        state.PauseTiming();
        rig.main->money = 1000000;
        (*rig.main->wpnObjectArray)[0]->stock_lvl = 1;
        rig.player->tap("root.screens_weapons.holder_menu.stock_btn");
        rig.player->tap("root.screens_weapons.purchase_btn");
        rig.player->advanceMs(400);
        state.ResumeTiming();
        rig.player->tap("root.screens_weapons.popup_confirm.popup.confirm_btn");
        state.PauseTiming();
        rig.player->advanceMs(1200);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PartUpgradeConfirm)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_SettingsOpenClose(benchmark::State& state) {
    ShopRig rig;
    for (auto _ : state) {
        rig.main->genericPopup("settings", 0);
        rig.player->advanceFrames(9);
        rig.player->touchBegin(0, 20, 20);
        rig.player->touchEnd(0, 20, 20);
        rig.player->advanceFrames(1);
    }
    if (rig.main->genericPopup1->currentFrameInTimeline() != 1) state.SkipWithError("the popup did not close");
}
BENCHMARK(BM_SettingsOpenClose)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
