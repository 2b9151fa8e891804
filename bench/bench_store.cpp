// The store: its gold page, a granted purchase and the launch-link reader.
//
// BM_StoreGoldPageOpenLeave: the gold page entered with the products loaded
// (six cards made and placed, badges, the menu measured, its slide-in
// started) and left again through its clean-up. Goal: at most 2 ms.
// BM_StoreGoldPageDragFrame: one frame of the gold page while the menu is
// dragged and all six cards wait on "processing" (six per-frame polls, the
// drag sampler, the tween). Goal: at most 0.3 ms of logic.
// BM_StoreGoldPageDraw: drawing that frame with its texts cached. Goal: 6 ms.
// BM_StoreGoldPageDrawPicturesMade: the first such frame a renderer draws
// after the page appeared, when the moving pieces get their pictures; for
// comparison (no more than drawing every piece straight).
// BM_StoreGrantedGoldPurchase: a purchased update from the store to its
// finish: verification, the ledger, the grant, the save with its fsyncs and
// the celebration's request. Goal: at most 5 ms wall; CPU time reported too.
// BM_StartWithHeldPurchases: a new game started to the hub on a data folder
// whose store file holds 3,000 purchases an earlier run finished and never
// consumed: the sandbox store reports them all at the start, the game
// consumes each (granting nothing) and the file is written once. Goal: well
// under a second.
// BM_LaunchLinkDecide: reading and deciding a 2,048-character link of 500
// parts. Goal: at most 50 us.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "GameBench.h"
#include "platform/display/Stage.h"
#include "platform/ext/store/DesktopStore.h"
#include "platform/ext/store/PurchaseEvent.h"
#include "platform/ext/store/StoreDouble.h"
#include "platform/ext/store/StoreServices.h"
#include "platform/ext/store/TransactionState.h"
#include "platform/render/Renderer.h"
#include "platform/value/ValueArray.h"
#include "popups/genericPopupHolder_4.h"
#include "services/LaunchLinkReader.h"
#include "store/screen_iAP_136.h"

namespace {

const char* const kStoreSuffixes[] = {"goldbars",     "pileofbars", "caseofgold1", "bagofgold",
                                      "trunkofgold",  "vaultofgold", "specialoffer", "specialoffer2",
                                      "packages1",    "packages2",  "packages3",   "packages4"};
const double kStorePrices[] = {0.99, 4.99, 9.99, 19.99, 49.99, 99.99, 3.99, 19.99, 9.99, 49.99, 19.99, 19.99};

// A game at the hub whose store (a scripted double) has listed all twelve products.
struct StoreBench {
    game_bench::TempFolder folder;
    std::shared_ptr<platform::StoreDouble> store = std::make_shared<platform::StoreDouble>();
    std::unique_ptr<platform::Player> player;
    longshot::MainTimeline* main = nullptr;

    StoreBench() {
        for (int i = 0; i < 12; ++i) {
            const std::string id = std::string("com.vantrel.lgs.") + kStoreSuffixes[i];
            const std::string price = std::string("$").append(std::to_string(kStorePrices[i]));
            store->script.products.push_back({id, id, kStorePrices[i], price});
        }
        player = game_bench::makePlayer(game_bench::loadLibrary(), game_bench::gameRegistry(), folder.str());
        player->runtime().service<platform::StoreServices>().setBackend(store);
        game_bench::runToHub(*player);
        main = &player->rootAs<longshot::MainTimeline>();
        main->loadInAppBilling();
        player->advanceFrames(3);
    }
    longshot::screen_iAP_136& screen() { return dynamic_cast<longshot::screen_iAP_136&>(*main->screen_iAP); }
    // The gold page, measured and settled.
    void openGoldPage() {
        screen().gotoAndStop("gold");
        player->advanceFrames(60);
    }
};

void BM_StoreGoldPageOpenLeave(benchmark::State& state) {
    StoreBench bench;
    if (!bench.main->productsLoaded) state.SkipWithError("the products did not load");
    auto& screen = bench.screen();
    for (auto _ : state) {
        screen.gotoAndStop("gold");
        screen.cleanUpiAP_gold();
        screen.gotoAndStop(1);
    }
}
BENCHMARK(BM_StoreGoldPageOpenLeave)->Unit(benchmark::kMicrosecond);

// The gold page held in a drag with every card on "processing".
struct DraggedGoldPage : StoreBench {
    DraggedGoldPage() {
        openGoldPage();
        main->iAPPurchaseInProgress = true;
        auto& menu = *screen().holder_menu;
        for (int i = 1; i <= 6; ++i)
            if (auto* card = dynamic_cast<platform::MovieClip*>(menu.getChildByName("iap_gold" + std::to_string(i))))
                card->gotoAndStop("processing");
        player->mouseDown(560, 330);
    }
    double x = 560;
    void dragStep() {
        x = x > 700 ? 420 : x + 7;
        player->mouseMove(x, 330);
        player->advanceFrames(1);
    }
};

void BM_StoreGoldPageDragFrame(benchmark::State& state) {
    DraggedGoldPage page;
    for (auto _ : state) page.dragStep();
}
BENCHMARK(BM_StoreGoldPageDragFrame)->Unit(benchmark::kMicrosecond);

void BM_StoreGoldPageDraw(benchmark::State& state) {
    DraggedGoldPage page;
    platform::Renderer renderer;
    renderer.render(page.player->stage());
    for (auto _ : state) {
        state.PauseTiming();
        page.dragStep();
        state.ResumeTiming();
        renderer.render(page.player->stage());
    }
    state.counters["picture_MB"] = double(renderer.shapeCache().pictureArea()) * 4 / 1e6;
}
BENCHMARK(BM_StoreGoldPageDraw)->Unit(benchmark::kMillisecond);

// The first dragged frame a renderer draws after the page appeared: the
// moving pieces get their pictures (as many as one frame allows).
void BM_StoreGoldPageDrawPicturesMade(benchmark::State& state) {
    DraggedGoldPage page;
    double bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto renderer = std::make_unique<platform::Renderer>();
        renderer->render(page.player->stage());
        page.dragStep();
        state.ResumeTiming();
        renderer->render(page.player->stage());
        state.PauseTiming();
        bytes = double(renderer->shapeCache().pictureArea()) * 4;
        renderer.reset();
        state.ResumeTiming();
    }
    state.counters["picture_MB"] = bytes / 1e6;
}
BENCHMARK(BM_StoreGoldPageDrawPicturesMade)->Unit(benchmark::kMillisecond);

void BM_StoreGrantedGoldPurchase(benchmark::State& state) {
    StoreBench bench;
    int n = 0;
    for (auto _ : state) {
        const std::string id = "bench-" + std::to_string(++n);
        bench.store->emit(std::make_shared<platform::PurchaseEvent>(
            platform::PurchaseEvent::PURCHASES_UPDATED,
            std::vector<platform::Purchase>{
                {"com.vantrel.lgs.goldbars", platform::TransactionState::PURCHASED, 1, id}}));
        bench.player->advanceFrames(1);
        state.PauseTiming();
        // The celebration waits in the popup queue: close it for the next round.
        if (auto* holder = dynamic_cast<longshot::genericPopupHolder_4*>(bench.main->getChildByName("genericPopup1")))
            holder->closeThisWindowFunction();
        bench.player->advanceFrames(1);
        state.ResumeTiming();
    }
    if (bench.main->grantedTransactionIDs.asArray().size() != static_cast<std::size_t>(n))
        state.SkipWithError("not every purchase was granted");
}
BENCHMARK(BM_StoreGrantedGoldPurchase)->Unit(benchmark::kMillisecond)->UseRealTime();

// A store file of `count` finished purchases of the first gold product.
std::string heldPurchasesFile(int count) {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 1; i <= count; ++i) {
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016x", i);
        list.push_back({{"transactionId", "sandbox-" + std::to_string(i) + "-" + hex},
                        {"productId", "com.vantrel.lgs.goldbars"},
                        {"quantity", 1},
                        {"finished", true}});
    }
    return nlohmann::json{{"version", 1}, {"nextSerial", count + 1}, {"transactions", list}}.dump(2);
}

void BM_StartWithHeldPurchases(benchmark::State& state) {
    constexpr int kHeld = 3000;
    const auto library = game_bench::loadLibrary();
    const auto registry = game_bench::gameRegistry();
    const std::string held = heldPurchasesFile(kHeld);
    std::unique_ptr<game_bench::TempFolder> folder;
    std::unique_ptr<platform::Player> player;
    for (auto _ : state) {
        state.PauseTiming();
        player.reset();
        folder = std::make_unique<game_bench::TempFolder>();
        const std::string file = folder->str() + "/" + platform::DesktopStore::kFileName;
        std::ofstream(file) << held;
        state.ResumeTiming();
        player = game_bench::makePlayer(library, registry, folder->str());
        game_bench::runToHub(*player);
        player->advanceFrames(2);
        state.PauseTiming();
        std::ifstream in(file);
        const std::size_t left = nlohmann::json::parse(in)["transactions"].size();
        if (left != 0) {
            state.SkipWithError(("the purchases were not consumed: " + std::to_string(left) + " left").c_str());
            break;
        }
        state.ResumeTiming();
    }
    state.counters["purchases"] = kHeld;
}
BENCHMARK(BM_StartWithHeldPurchases)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LaunchLinkDecide(benchmark::State& state) {
    std::string link = "example://";
    // 500 parts, one in ten naming a field, padded to the longest link read.
    const char* fields[] = {"scene=", "frame=", "popup=", "iap=", "x="};
    for (int part = 0; part < 500; ++part)
        link += part % 10 == 0 ? std::string("?") + fields[(part / 10) % 5] + "a" : std::string("?ab");
    link.resize(longshot::LaunchLinkReader::kMaxLength, 'b');
    longshot::LaunchLinkReader::Facts facts;
    facts.currentLabel = "safehouse";
    for (auto _ : state) {
        auto decision = longshot::LaunchLinkReader::decide(link, facts);
        benchmark::DoNotOptimize(decision);
    }
    state.counters["parts"] = double(longshot::LaunchLinkReader::split(link).size());
}
BENCHMARK(BM_LaunchLinkDecide)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
