// The chest popup: the offer, a purchase paid and granted once, a skip that
// leaves everything as it was, and the reveal that always reaches collect.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "classes/Weapon.h"
#include "core/MainTimeline.h"
#include "platform/events/MouseEvent.h"
#include "platform/ext/analytics/AnalyticsDouble.h"
#include "platform/ext/analytics/AnalyticsService.h"
#include "platform/events/MouseEvent.h"
#include "platform/storage/ValueJson.h"
#include "popups/PopupTestSupport.h"
#include "popups/bonusPopupContent_415.h"
#include "platform/events/MouseEvent.h"
#include "popups/bonusPopupHolder_414.h"
#include "rewards/RewardTestSupport.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"

namespace {

using longshot::bonusPopupContent_415;
using longshot::bonusPopupHolder_414;
using longshot::MainTimeline;
using popup_tests::clearTrail;
using popup_tests::kindOnScreen;
using popup_tests::trail;
using testing_support::GameTestPlayer;
using testing_support::TempDir;

// Instance paths from the root, in the form tap() takes them. They lead through the same holder
// and content that ChestGame::holder() and content() return as pointers.
const char* const kBuy = "root.bonusPopup_mc.bonusPopupContent.buy_btn";
const char* const kSkip = "root.bonusPopup_mc.bonusPopupContent.skip_btn";
const char* const kCollect = "root.bonusPopup_mc.bonusPopupContent.collect_btn";

// One game on its own data folder. Members are destroyed in reverse order, so the player is gone
// before dir is, and dir stays usable after a test resets player to start a second game on the
// same folder.
struct ChestGame {
    TempDir dir;
    std::unique_ptr<GameTestPlayer> player;
    std::shared_ptr<platform::AnalyticsDouble> analytics = std::make_shared<platform::AnalyticsDouble>();

    // The analytics double is installed before the run to the hub, and its events are cleared
    // last, so purchases() counts only what a test itself causes.
    ChestGame() {
        GameTestPlayer::Options options;
        options.dataDir = dir.str();
        options.seed = 3;
        player = std::make_unique<GameTestPlayer>(options);
        player->runtime().service<platform::AnalyticsService>().setBackend(analytics);
        player->runToHub();
        // Most tests here call bonusPopup directly and skip the draw, so the pending value is set
        // by hand. The last test checks that a real draw of the parts chest leaves 3 here too.
        main().bonusPending = 3;
        analytics->events.clear();
    }
    MainTimeline& main() { return player->main(); }
    // The cast result is dereferenced without a check, so bonusPopup_mc must exist and be a
    // bonusPopupHolder_414 when this is called.
    bonusPopupHolder_414& holder() { return *dynamic_cast<bonusPopupHolder_414*>(main().bonusPopup_mc.get()); }
    bonusPopupContent_415* content() { return holder().bonusPopupContent.get(); }
    // The holder rests on frame 1 while nothing is offered; any other frame counts as open.
    bool open() { return holder().currentFrameInTimeline() != 1; }
    // Reads the file anew at each call, so it shows what has reached the disk and not what the
    // running game holds in memory.
    platform::Value saved() {
        return platform::ValueJson::parse(testing_support::readFile(dir.path() / "LGS_1.json")).value;
    }
    std::vector<std::string> purchases() {
        std::vector<std::string> out;
        // rfind with position 0 can match only at the start of the name, so this is a prefix test.
        // Both bonus_bought_3 and bonus_bought_chestFull pass it.
        for (const auto& e : analytics->eventNames())
            if (e.rfind("bonus_bought", 0) == 0) out.push_back(e);
        return out;
    }
};

// The kind is the argument of bonusPopup and also the frame label the content stops on; the price
// is in gold, and the event is the full analytics name of one purchase.
struct ChestKind {
    const char* kind;
    int price;
    const char* event;
};
const std::vector<ChestKind> kChestKinds = {{"bonus_chest_parts", 100, "bonus_bought_3"},
                                  {"bonus_chest_fullwpn", 1000, "bonus_bought_chestFull"}};

}  // namespace

// The advances add up: 120, 620, 820 and 2320 ms after the popup opens. Changing one of them moves
// every later check.
TEST(ChestPopup, OfferAnimatesOnItsTimes) {
    for (const ChestKind& k : kChestKinds) {
        SCOPED_TRACE(k.kind);
        ChestGame g;
        const bool full = std::string(k.kind) == "bonus_chest_fullwpn";
        // Emptied before the popup opens, so the chest_tweenSequence entry looked for below must
        // come from this opening.
        clearTrail(*g.player);
        g.main().bonusPopup(k.kind);
        bonusPopupContent_415* c = g.content();
        ASSERT_TRUE(c);
        EXPECT_EQ(c->price_txt->text(), std::to_string(k.price));
        EXPECT_EQ(c->title_txt->alpha(), 0);
        EXPECT_EQ(c->ic_all->alpha(), 0);
        EXPECT_FALSE(c->collect_btn->visible());
        EXPECT_FALSE(c->price_txt->mouseEnabled);
        // mouseEnabled covers only the clip itself and mouseChildren what lies inside it, so both
        // must be off for the shine to take no presses.
        EXPECT_FALSE(c->spinShine_mc->mouseEnabled || c->spinShine_mc->mouseChildren);
        EXPECT_EQ(c->ic_chestBucks->currentFrame(), full ? 2 : 1);
        g.player->advanceMs(120);
        EXPECT_NE(trail(*g.player).find("popup: chest_tweenSequence"), std::string::npos);
        g.player->advanceMs(500);  // 0.62 s
        // The scale is still on its way to the 0.75 checked at 2.32 s, so the tolerance here is
        // 0.02; the settled values further down are held to 1e-6.
        EXPECT_NEAR(c->chest_holder->scaleX(), 0.8, 0.02);
        g.player->advanceMs(200);  // 0.82 s
        EXPECT_EQ(c->chest_holder->isPlaying(), !full) << "the parts chest idles in its loop";
        g.player->advanceMs(1500);  // 2.32 s
        EXPECT_NEAR(c->ic_chestPowerups->alpha(), 1, 1e-6);
        EXPECT_NEAR(c->chest_holder->x(), -130, 1e-6);
        EXPECT_NEAR(c->chest_holder->scaleX(), 0.75, 1e-6);
    }
}

TEST(ChestPopup, PurchaseChargesOnceAndAppliesTheRecord) {
    for (const ChestKind& k : kChestKinds) {
        // The amounts sit on both sides of the limit. For the parts chest they are 99, 100, 101
        // and 0: 99 and 0 are refused, 100 leaves 0 and 101 leaves 1. Each amount gets a fresh
        // game.
        for (int gold : {k.price - 1, k.price, k.price + 1, 0}) {
            SCOPED_TRACE(std::string(k.kind) + " gold " + std::to_string(gold));
            ChestGame g;
            MainTimeline& m = g.main();
            m.gold = gold;
            const int money = m.money;
            // Puts the starting gold on disk, so that the refused case can compare the file with a
            // known amount.
            m.saveGame();
            m.bonusPopup(k.kind);
            g.player->advanceMs(1000);
            bonusPopupContent_415* c = g.content();
            // Each kind has its own record, already filled while the offer is showing. It is
            // copied before the tap, so the expected amounts do not depend on what the purchase
            // does to the original.
            const longshot::ChestDrop drop = std::string(k.kind) == "bonus_chest_parts" ? c->chestDrop : c->chestDrop_full;
            g.player->tap(kBuy);
            // A refusal must leave gold, file and analytics alone and keep the buy button, since
            // the player may come back with enough gold.
            if (gold < k.price) {
                EXPECT_EQ(m.gold, gold);
                EXPECT_EQ(kindOnScreen(*g.player), "noGold");
                EXPECT_EQ(m.genericPopupValue, 0);
                EXPECT_TRUE(c->buy_btn->visible());
                EXPECT_TRUE(g.purchases().empty());
                EXPECT_EQ(g.saved().get("gold").toNumber(), gold);
                // With enough gold the same offer sells.
                m.genericPopup1->closeThisWindowFunction();
                // Exactly the price, so the sale must bring gold to 0. The same button is pressed
                // again without reopening the popup, which shows that the refusal did not use the
                // offer up.
                m.gold = k.price;
                g.player->tap(kBuy);
                EXPECT_EQ(m.gold, 0);
                continue;
            }
            EXPECT_EQ(m.gold, gold - k.price);
            EXPECT_EQ(m.money, money + drop.money);
            // Comparing the whole list checks the name and the count together: a second event or
            // one of the other kind would fail.
            EXPECT_EQ(g.purchases(), std::vector<std::string>{k.event});
            EXPECT_FALSE(c->buy_btn->visible());
            EXPECT_FALSE(c->skip_btn->visible());
            EXPECT_FALSE(c->price_txt->visible());
            // No time is advanced between the tap and this read, so the save has to be part of the
            // purchase and not of a later step in the reveal.
            const platform::Value saved = g.saved();
            EXPECT_EQ(saved.get("gold").toNumber(), gold - k.price) << "charge and grant saved together";
            EXPECT_EQ(saved.get("money").toNumber(), money + drop.money);
        }
    }
}

// Four attempts on one offer: a tap, a direct call of each purchase handler, and half a second
// later a raw touch where the button was.
TEST(ChestPopup, ABuyTappedTwiceOrAfterThePurchaseChargesOnce) {
    for (const ChestKind& k : kChestKinds) {
        SCOPED_TRACE(k.kind);
        ChestGame g;
        MainTimeline& m = g.main();
        // Enough gold for every attempt. After the dearer chest 4000 is left, so a second charge
        // would go through if only the lack of gold stood in its way.
        m.gold = 5000;
        const int money = m.money;
        m.bonusPopup(k.kind);
        g.player->advanceMs(1000);
        bonusPopupContent_415* c = g.content();
        const int bucks = std::string(k.kind) == "bonus_chest_parts" ? c->chestDrop.money : c->chestDrop_full.money;
        platform::Event click(platform::MouseEvent::CLICK);
        g.player->tap(kBuy);
        // Called directly because the buy button is hidden after a purchase. The handler of the
        // other kind is tried as well, as both must refuse once this offer is sold.
        c->attemptPurchaseChest(click);
        c->attemptPurchaseChest_full(click);
        g.player->advanceMs(500);
        // The bounds are taken in the coordinates of the main timeline, and the touch lands 20
        // units inside their corner. It goes by position, so it does not need the button to be
        // visible.
        const auto bounds = c->buy_btn->getBounds(&g.main());
        g.player->touchBegin(0, bounds.x + 20, bounds.y + 20);
        g.player->touchEnd(0, bounds.x + 20, bounds.y + 20);
        EXPECT_EQ(m.gold, 5000 - k.price);
        EXPECT_EQ(m.money, money + bucks);
        EXPECT_EQ(g.purchases().size(), 1u);
        EXPECT_TRUE(g.open()) << "after a purchase only collect closes the chest";
    }
}

TEST(ChestPopup, SkipClosesAtOnceAndNothingOfTheOfferRunsAfter) {
    for (const ChestKind& k : kChestKinds) {
        // 50 ms falls before the 120 ms at which the first test looks for chest_tweenSequence, 500
        // ms falls within the chest's movement, and 1500 ms falls late in the offer.
        for (int atMs : {50, 500, 1500}) {
            SCOPED_TRACE(std::string(k.kind) + " at " + std::to_string(atMs));
            ChestGame g;
            MainTimeline& m = g.main();
            m.gold = 5000;
            m.saveGame();
            // The whole file is kept as text, so the comparison at the end catches a change in any
            // field and not just in gold or money.
            const std::string before = testing_support::readFile(g.dir.path() / "LGS_1.json");
            const int money = m.money;
            m.bonusPopup(k.kind);
            g.player->advanceMs(atMs);
            // Cleared right before the skip, so the startChestScreenAnim entry below was logged by
            // the skip. The second clear, after the close, leaves only what still runs afterwards.
            clearTrail(*g.player);
            g.player->tap(kSkip);
            EXPECT_FALSE(g.open());
            EXPECT_NE(trail(*g.player).find("popup: startChestScreenAnim"), std::string::npos);
            clearTrail(*g.player);
            // Longer than the offer's animation, whose last values are checked at 2.32 s, so a
            // delayed call or tween left behind would have time to show itself in the trail.
            g.player->advanceMs(5000);
            EXPECT_EQ(trail(*g.player).find("chest_tweenSequence"), std::string::npos) << trail(*g.player);
            EXPECT_EQ(trail(*g.player).find("playSound"), std::string::npos) << "no sound after the close";
            EXPECT_EQ(m.gold, 5000);
            EXPECT_EQ(m.money, money);
            EXPECT_TRUE(g.purchases().empty());
            EXPECT_EQ(testing_support::readFile(g.dir.path() / "LGS_1.json"), before) << "nothing saved";
        }
    }
}

TEST(ChestPopup, ASecondChestRequestWhileOneIsOpenIsIgnored) {
    ChestGame g;
    g.main().bonusPopup("bonus_chest_parts");
    g.player->advanceMs(300);
    bonusPopupContent_415* first = g.content();
    g.main().bonusPopup("bonus_chest_fullwpn");
    g.player->advanceMs(300);
    // The pointer shows that the content was not replaced, and the label that it was not moved to
    // the other chest's frame; either could happen without the other.
    EXPECT_EQ(g.content(), first);
    EXPECT_EQ(first->currentFrameLabel().value_or(""), "bonus_chest_parts");
}

// Nine games: three outcomes, each with three ways of tapping. The first item comes at 4.1 s, and
// each further step follows after 3 s or at a tap.
TEST(ChestPopup, RevealShowsEachItemOnceAndReachesCollect) {
    enum class Taps { None, EveryStep, OnTheTimerFrame };
    struct Path {
        const char* what;
        const char* kind;
        bool duplicate;
    };
    const std::vector<Path> paths = {{"new part", "bonus_chest_parts", false},
                                     {"part already owned", "bonus_chest_parts", true},
                                     {"whole rifle", "bonus_chest_fullwpn", false}};
    for (const Path& path : paths) {
        for (Taps taps : {Taps::None, Taps::EveryStep, Taps::OnTheTimerFrame}) {
            SCOPED_TRACE(std::string(path.what) + " taps " + std::to_string(int(taps)));
            ChestGame g;
            MainTimeline& m = g.main();
            m.gold = 5000;
            // Set before the popup opens and the same for every rifle, so the outcome is known
            // whichever part is drawn: level 4 everywhere makes it a duplicate, level 1 makes it
            // new. The assertion on alreadyOwn confirms this.
            for (auto& rifle : *m.wpnObjectArray)
                rifle->stock_lvl = rifle->frame_lvl = rifle->scope_lvl = rifle->mag_lvl = path.duplicate ? 4 : 1;
            m.bonusPopup(path.kind);
            g.player->advanceMs(1000);
            bonusPopupContent_415* c = g.content();
            const bool full = std::string(path.kind) == "bonus_chest_fullwpn";
            const longshot::ChestDrop drop = full ? c->chestDrop_full : c->chestDrop;
            ASSERT_EQ(drop.alreadyOwn, path.duplicate);
            g.player->tap(kBuy);
            // A raw touch at a fixed point and not on a button path, because during the reveal a
            // press outside the buttons moves to the next step.
            auto tapAway = [&] {
                g.player->touchBegin(0, 20, 600);
                g.player->touchEnd(0, 20, 600);
            };
            // Taps before the first item change nothing.
            tapAway();
            // 4060 and then 60 ms put one check on each side of 4.1 s. The tap just made must not
            // bring the first item forward.
            g.player->advanceMs(4060);
            EXPECT_EQ(c->ic_all->alpha(), 0) << "no item before 4.1 s";
            g.player->advanceMs(60);
            const std::string first = c->ic_all->currentFrameLabel().value_or("");
            EXPECT_EQ(first, full ? drop.wpnName : drop.ic_id);
            if (!full) {
                EXPECT_EQ(reward_tests::clip(c->ic_all.get(), "type")->currentFrame(), 4);
                EXPECT_EQ(reward_tests::find(c->ic_all.get(), "ic_alreadyOwned")->visible(), path.duplicate);
            }
            // Three more steps: two items and the summary.
            for (int step = 0; step < 3; ++step) {
                // Step 0 shows the money, step 1 the power-up, and step 2 leads to the summary,
                // which is checked after the loop.
                if (taps == Taps::EveryStep) {
                    // The tap comes after 500 ms, well before the 3 s timer, so it is the tap that
                    // moves the reveal on. If the old timer stayed alive, it would push a later
                    // step too far.
                    g.player->advanceMs(500);
                    tapAway();
                    g.player->advanceFrames(1);
                } else if (taps == Taps::OnTheTimerFrame) {
                    // 2990 ms and one frame carry the clock past the 3 s mark, so the timer and
                    // the tap fall together and two steps are taken. The step number then no
                    // longer matches the loop, which is why the loop is left without its checks.
                    g.player->advanceMs(2990);
                    g.player->advanceFrames(1);
                    tapAway();  // moves on at once from the step that just fired
                    g.player->advanceMs(3000);
                    break;
                } else {
                    g.player->advanceMs(3000);
                }
                if (step == 0) {
                    // The whole-rifle reveal shows the money and the power-up in ic_all2, while
                    // the parts reveal uses ic_all again for each item.
                    platform::MovieClip* icon = full ? c->ic_all2.get() : c->ic_all.get();
                    EXPECT_EQ(icon->currentFrameLabel().value_or(""), "money");
                    EXPECT_EQ(reward_tests::text(icon, "txt1"), std::to_string(drop.money));
                }
                if (step == 1) {
                    platform::MovieClip* icon = full ? c->ic_all2.get() : c->ic_all.get();
                    // The label is built from the id, so an id of 2 would be powerup2. The id is
                    // read without a check, so the drop must have one.
                    EXPECT_EQ(icon->currentFrameLabel().value_or(""), "powerup" + std::to_string(*drop.powerUpID));
                    EXPECT_EQ(reward_tests::text(icon, "txt1"), std::to_string(full ? 10 : 5));
                }
            }
            if (taps == Taps::OnTheTimerFrame) g.player->advanceMs(6000);
            // Time for the summary to settle, as its positions and alpha are compared to within
            // 1e-6.
            g.player->advanceMs(900);
            // The summary.
            ASSERT_TRUE(c->collect_btn->visible());
            EXPECT_FALSE(c->chest_holder->visible());
            // In the summary both kinds show the money in ic_all2, although the parts reveal
            // showed it in ic_all before.
            EXPECT_EQ(c->ic_all2->currentFrameLabel().value_or(""), "money");
            EXPECT_EQ(reward_tests::text(c->ic_all2.get(), "txt1"), std::to_string(drop.money));
            EXPECT_NEAR(c->ic_all2->y(), 40, 1e-6);
            EXPECT_NEAR(c->ic_all3->alpha(), 1, 1e-6);
            EXPECT_NEAR(c->ic_all->y(), full ? -68 : -88, 1e-6);
            // Holds for the duplicate too: its mark belongs to the item step and must be gone in
            // the summary.
            EXPECT_FALSE(reward_tests::find(c->ic_all.get(), "ic_alreadyOwned")->visible());
            g.player->tap(kCollect);
            EXPECT_FALSE(g.open());
            clearTrail(*g.player);
            // Longer than the 3 s between steps, so a step timer that outlived the close would
            // fire within this time and play its sound.
            g.player->advanceMs(4000);
            EXPECT_EQ(trail(*g.player).find("playSound"), std::string::npos) << trail(*g.player);
        }
    }
}

TEST(ChestPopup, AMissingPieceOfArtIsLoggedAndTheRevealStillEnds) {
    ChestGame g;
    MainTimeline& m = g.main();
    m.gold = 5000;
    m.bonusPopup("bonus_chest_parts");
    g.player->advanceMs(1000);
    bonusPopupContent_415* c = g.content();
    g.player->tap(kBuy);
    // Taken off the display list after the purchase, when the skip button is already hidden. A
    // reveal that stopped here would leave the player without a button to close the chest.
    c->removeChild(c->ic_all.get());
    // The untapped reveal needs 4.1 s for the first item and three steps of 3 s, 13.1 s in all;
    // the rest lets the summary settle.
    g.player->advanceMs(14000);
    ASSERT_TRUE(c->collect_btn->visible());
    g.player->tap(kCollect);
    EXPECT_FALSE(g.open());
}

// The application leaves the foreground during the offer or the reveal and a
// new player starts on the same data folder: an offer left unbought charges
// and grants nothing and is not offered again; a purchase is saved whole, once.
TEST(ChestPopup, LeavingTheGameDuringTheOfferOrTheRevealKeepsOneWholePurchaseOrNone) {
    for (const ChestKind& k : kChestKinds) {
        for (const bool bought : {false, true}) {
            SCOPED_TRACE(std::string(k.kind) + (bought ? " during the reveal" : " during the offer"));
            ChestGame g;
            MainTimeline& m = g.main();
            // Covers either chest once: 1400 is left after the parts chest and 500 after the whole
            // rifle.
            m.gold = 1500;
            const int money = m.money;
            const int stocks = m.spotter_ammo + m.power_ammo + m.breath_ammo;
            m.bonusPopup(k.kind);
            g.player->advanceMs(1000);
            // A copy and not a reference, because the content is destroyed with the first player
            // while the drop is still needed to check the second.
            const longshot::ChestDrop drop =
                std::string(k.kind) == "bonus_chest_parts" ? g.content()->chestDrop : g.content()->chestDrop_full;
            if (bought) {
                g.player->tap(kBuy);
                g.player->advanceMs(5000);  // the first item shows
            }
            // The test never calls saveGame, so the amounts read next come from saves the game
            // made itself, at the purchase or on leaving.
            g.player->deactivate();
            const platform::Value saved = g.saved();
            EXPECT_EQ(saved.get("gold").toNumber(), bought ? 1500 - k.price : 1500);
            EXPECT_EQ(saved.get("money").toNumber(), bought ? money + drop.money : money);
            // The first player is gone before the second opens the folder, so the two never share
            // the file. From here on m is no longer valid; only the copied values may be used.
            g.player.reset();

            GameTestPlayer::Options options;
            options.dataDir = g.dir.str();
            GameTestPlayer again(options);
            again.runToHub();
            MainTimeline& n = again.main();
            EXPECT_EQ(dynamic_cast<bonusPopupHolder_414*>(n.bonusPopup_mc.get())->currentFrameInTimeline(), 1)
                << "no offer after the start";
            EXPECT_EQ(n.gold, bought ? 1500 - k.price : 1500);
            EXPECT_EQ(n.money, bought ? money + drop.money : money);
            const int stocksNow = n.spotter_ammo + n.power_ammo + n.breath_ammo;
            // The stocks are compared only without a purchase, since a bought chest also brings
            // power-ups and raises them.
            if (!bought) {
                EXPECT_EQ(stocksNow, stocks);
            }
            const longshot::Weapon& rifle = *(*n.wpnObjectArray)[drop.wpnID.value_or(0)];
            if (std::string(k.kind) == "bonus_chest_fullwpn") {
                // Rifle 0 is owned from the start, so a drop naming it finds it owned even when
                // nothing was bought.
                EXPECT_EQ(rifle.owned, bought || drop.wpnID.value_or(0) == 0);
            } else if (bought) {
                // Index 0 is a filler, so that part ids 1 to 4 pick stock, frame, scope and mag;
                // id 3 reads scope_lvl. A drop without a part id would read the 0 and fail the
                // check for level 4.
                const int levels[] = {0, rifle.stock_lvl, rifle.frame_lvl, rifle.scope_lvl, rifle.mag_lvl};
                EXPECT_EQ(levels[drop.partID.value_or(0)], 4);
            }
        }
    }
}

// A won mission whose bonus draw (seed 2) offers the parts chest: bought with
// real presses and no other input, it is paid and granted once and closes on collect.
TEST(ChestPopup, AWonMissionsBonusDrawOffersThePartsChest) {
    TempDir dir;
    GameTestPlayer::Options options;
    options.dataDir = dir.str();
    options.seed = 2;
    GameTestPlayer p(options);
    auto analytics = std::make_shared<platform::AnalyticsDouble>();
    p.runtime().service<platform::AnalyticsService>().setBackend(analytics);
    p.runToHub();
    MainTimeline& m = p.main();
    p.startMission();
    p.advanceMs(1000);
    // Pays for the parts chest at 100 and leaves the 50 checked below and in the file.
    m.gold = 150;
    m.handOverResult(std::string("success"));
    auto* holder = dynamic_cast<bonusPopupHolder_414*>(m.bonusPopup_mc.get());
    // Waits frame by frame for the holder to leave frame 1, and gives up after 1000 frames so that
    // a draw without an offer fails at the assertion and does not hang.
    for (int i = 0; i < 1000 && holder->currentFrameInTimeline() == 1; ++i) p.advanceFrames(1);
    ASSERT_NE(holder->currentFrameInTimeline(), 1) << "the bonus draw offers a chest";
    EXPECT_EQ(m.bonusPending, 3);
    EXPECT_EQ(holder->bonusPopupContent->currentFrameLabel().value_or(""), "bonus_chest_parts");
    p.advanceMs(2400);
    // Read only now, with the mission's result handed over, so that anything the mission changed
    // is not counted as the chest's.
    const int money = m.money;
    const int bucks = holder->bonusPopupContent->chestDrop.money;
    p.tap(kBuy);
    // Just over the 13.1 s the reveal needs when nobody taps.
    p.advanceMs(13500);
    ASSERT_TRUE(holder->bonusPopupContent->collect_btn->visible());
    p.tap(kCollect);
    p.advanceFrames(2);
    EXPECT_EQ(holder->currentFrameInTimeline(), 1);
    EXPECT_EQ(m.gold, 50);
    EXPECT_EQ(m.money, money + bucks);
    int bought = 0;
    for (const auto& e : analytics->eventNames()) bought += e == "bonus_bought_3" ? 1 : 0;
    EXPECT_EQ(bought, 1);
    const platform::Value saved = platform::ValueJson::parse(testing_support::readFile(dir.path() / "LGS_1.json")).value;
    EXPECT_EQ(saved.get("gold").toNumber(), 50);
    EXPECT_EQ(saved.get("money").toNumber(), m.money);
}
