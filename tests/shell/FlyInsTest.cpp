/*
 * Runs a whole game to the hub and checks the swarms of bucks and gold that fly to the player bar,
 * on the clock the test player advances. A swarm has two phases: for the first 1000 ms the icons
 * swell where they spawned, then each flies to the bar in its own random time and hides there. The
 * main timeline keeps bucks and gold in separate optional lists, which a spawner fills and the
 * matching clean-up drops. The swarm tests therefore clear both lists before they spawn. The last
 * test covers a separate animation, the bobbing of buttons.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/MainTimeline.h"
#include "platform/display/MovieClip.h"
#include "platform/player/Create.h"
#include "platform/tween/greensock/TweenMax.h"
#include "shell/ic_currencies.h"
#include "shell/playerBar_117.h"
#include "support/GameTestPlayer.h"

namespace {

using longshot::MainTimeline;
using testing_support::GameTestPlayer;

// The daily bonus's own fly-ins are cleared so each test sees only its own.
void clearFlyIns(MainTimeline& m) {
    m.cleanUpMoneyAnim();
    m.cleanUpGoldAnim();
}

std::vector<std::string> namesOf(const MainTimeline::FlyInIcons& icons) {
    std::vector<std::string> names;
    for (const auto& icon : icons) names.push_back(icon->name());
    return names;
}

}  // namespace

TEST(FlyInsSpawn, IconCountsNamesAndStartPlaces) {
    struct Row {
        bool gold;
        int amount;
        int icons;
    };
    // Money gives one icon per full 100, but at least three from 100 up and at most thirty: 250
    // gives 2, raised to 3, and 499 gives 4. Gold gives one per full 10 with the same ceiling and
    // no minimum of three, so 25 gives 2 and 1000 gives 30.
    const std::vector<Row> rows = {
        {false, 0, 0},   {false, 50, 0},  {false, 99, 0},    {false, 100, 3}, {false, 250, 3},
        {false, 300, 3}, {false, 499, 4}, {false, 3000, 30}, {false, 10000, 30},
        {true, 5, 0},    {true, 10, 1},   {true, 25, 2},     {true, 299, 29}, {true, 1000, 30},
    };
    GameTestPlayer p;
    p.runToHub();
    MainTimeline& m = p.main();
    for (const Row& row : rows) {
        clearFlyIns(m);
        // Counted after the clearing, so the later difference is this row's icons alone.
        const int before = m.numChildren();
        // Under the popups, so the next popup in the queue covers a swarm still flying.
        const int under = std::min(m.getChildIndex(m.bonusPopup_mc.get()), m.getChildIndex(m.genericPopup1.get()));
        if (row.gold)
            m.icGoldSpawner(row.amount);
        else
            m.icMoneySpawner(row.amount);
        const std::string kind = row.gold ? "gold" : "buck";
        const std::string what = kind + " " + std::to_string(row.amount);
        const auto& list = row.gold ? m.goldContainer : m.buckContainer;
        // Even an amount too small for an icon must leave a list, an empty one; the assertion also
        // guards the dereferences below.
        ASSERT_TRUE(list.has_value()) << what;
        ASSERT_EQ(int(list->size()), row.icons) << what;
        EXPECT_EQ(m.numChildren(), before + row.icons) << what;
        std::vector<std::string> expectedNames;
        for (int i = 0; i < row.icons; ++i) expectedNames.push_back(kind + std::to_string(i));
        EXPECT_EQ(namesOf(*list), expectedNames) << what;
        for (int i = 0; i < row.icons; ++i) {
            const auto& icon = (*list)[std::size_t(i)];
            const auto* currency = dynamic_cast<const longshot::ic_currencies*>(icon.get());
            ASSERT_NE(currency, nullptr) << what;
            EXPECT_EQ(icon->currentLabel().value_or(""), kind) << what;
            // `under` was read before the spawn, so the first icon takes the lower popup's old
            // index, each later one sits a step higher, and the popups move up by the whole swarm.
            EXPECT_EQ(m.getChildIndex(icon.get()), under + i) << what << ": under the popups, in order";
            // Seconds of flight, from 1 up to but not including 2; the landing test below turns
            // them into milliseconds.
            EXPECT_GE(currency->randomTime, 1) << what;
            EXPECT_LT(currency->randomTime, 2) << what;
            // The start lies on whole x values from 568 to 617, fifty possible places.
            EXPECT_GE(icon->x(), 568) << what;
            EXPECT_LE(icon->x(), 617) << what;
            EXPECT_EQ(icon->x(), std::trunc(icon->x())) << what;
            EXPECT_GE(icon->y(), 320) << what;
            EXPECT_LE(icon->y(), 369) << what;
            EXPECT_EQ(icon->scaleX(), 0.5) << what;
            EXPECT_EQ(icon->scaleY(), 0.5) << what;
        }
    }
}

TEST(FlyInsFlight, IconsLandOnTheBarTargetAndHide) {
    struct Row {
        const char* device;
        double buckX, goldX;
    };
    // The bar's targets lie 105 units further right on the iPhoneX, for bucks (865 to 970) and
    // gold (1000 to 1105) alike.
    const std::vector<Row> rows = {{"iPhone8", 865, 1000}, {"iPhoneX", 970, 1105}};
    for (const Row& row : rows) {
        GameTestPlayer p;
        p.runToHub();
        MainTimeline& m = p.main();
        m.device = row.device;
        m.playerBarOnScreen = false;  // arrivals refresh the bar whenever it is there
        auto* bar = dynamic_cast<longshot::playerBar_117*>(m.player_bar.get());
        ASSERT_NE(bar, nullptr);
        clearFlyIns(m);
        // Raised without telling the bar: its texts still show the old sums, so the closing
        // comparison fails unless an arrival refreshes them.
        m.money += 777;
        m.gold += 55;
        m.icMoneySpawner(500);
        m.icGoldSpawner(40);
        const auto bucks = *m.buckContainer;
        const auto golds = *m.goldContainer;
        ASSERT_EQ(bucks.size(), 5u);
        ASSERT_EQ(golds.size(), 4u);

        std::vector<std::pair<double, double>> spawned;
        for (const auto& icon : bucks) spawned.emplace_back(icon->x(), icon->y());
        // Still within the first phase, so only the scale may have changed, from 0.5 to about 1.5;
        // the places are compared exactly.
        p.advanceMs(900);
        for (std::size_t i = 0; i < bucks.size(); ++i) {
            EXPECT_TRUE(bucks[i]->visible()) << row.device;
            EXPECT_NEAR(bucks[i]->scaleX(), 1.5, 0.1) << row.device << ": swollen in place";
            EXPECT_EQ(bucks[i]->x(), spawned[i].first) << row.device;
            EXPECT_EQ(bucks[i]->y(), spawned[i].second) << row.device;
        }
        // The rest of the first phase, the longest possible flight and some time to spare. With
        // the 900 ms already played this reaches 4000 ms, while the last icon lands before 3000.
        p.advanceMs(1000 + 2000 + 100);
        struct Group {
            const MainTimeline::FlyInIcons& icons;
            double x, y;
        };
        for (const Group& g : {Group{bucks, row.buckX, 37}, Group{golds, row.goldX, 32}}) {
            for (const auto& icon : g.icons) {
                EXPECT_NEAR(icon->x(), g.x, 1e-6) << row.device << " " << icon->name();
                EXPECT_NEAR(icon->y(), g.y, 1e-6) << row.device << " " << icon->name();
                EXPECT_NEAR(icon->scaleX(), 1, 1e-6) << row.device << " " << icon->name();
                EXPECT_FALSE(icon->visible()) << row.device << " " << icon->name();
                EXPECT_EQ(icon->parent(), &m) << row.device << ": landed icons stay until the clean-up";
            }
        }
        EXPECT_EQ(bar->money_txt->text(), std::to_string(m.money)) << row.device;
        EXPECT_EQ(bar->gold_txt->text(), std::to_string(m.gold)) << row.device;
    }
}

TEST(FlyInsFlight, EachIconLandsAfterItsOwnTime) {
    GameTestPlayer p;
    p.runToHub();
    MainTimeline& m = p.main();
    clearFlyIns(m);
    m.icMoneySpawner(3000);
    const auto icons = *m.buckContainer;
    ASSERT_EQ(icons.size(), 30u);
    // Sample every 100 ms: an icon is hidden exactly once its time has run out.
    p.advanceMs(1000);
    for (double t = 1100; t <= 3100; t += 100) {
        p.advanceMs(100);
        for (const auto& icon : icons) {
            // With a randomTime of 1.25 the icon lands at 2250 ms: the sample at 2200 must still
            // show it and the one at 2300 must not. Samples within 40 ms of the landing, two
            // frames of 20 ms, are left unjudged.
            const double lands = 1000 + dynamic_cast<longshot::ic_currencies&>(*icon).randomTime * 1000;
            if (t < lands - 40) {
                EXPECT_TRUE(icon->visible()) << icon->name() << " at " << t;
            } else if (t > lands + 40) {
                EXPECT_FALSE(icon->visible()) << icon->name() << " at " << t;
            }
        }
    }
}

TEST(FlyInsFlight, NoIconsNoBarRefreshAndNoBarNoFault) {
    GameTestPlayer p;
    p.runToHub();
    MainTimeline& m = p.main();
    auto* bar = dynamic_cast<longshot::playerBar_117*>(m.player_bar.get());
    ASSERT_NE(bar, nullptr);
    clearFlyIns(m);
    const std::string shown = bar->money_txt->text();
    m.money += 777;
    m.icMoneySpawner(50);
    // 50 spawns nothing, so there is no arrival that could bring the new sum to the bar.
    EXPECT_TRUE(m.buckContainer.has_value() && m.buckContainer->empty());
    p.advanceMs(3500);
    EXPECT_EQ(bar->money_txt->text(), shown) << "no icon, no refresh";

    // Without a player bar on the main timeline the icons still land and hide.
    m.removeChild(bar);
    ASSERT_EQ(m.getChildByName("player_bar"), nullptr);
    m.icGoldSpawner(30);
    const auto golds = *m.goldContainer;
    p.advanceMs(3500);
    for (const auto& icon : golds) EXPECT_FALSE(icon->visible()) << icon->name();
}

TEST(FlyInsCleanUp, RemovesTheIconsAndStopsTheSecondPhase) {
    GameTestPlayer p;
    p.runToHub();
    MainTimeline& m = p.main();
    clearFlyIns(m);
    m.icMoneySpawner(900);
    m.icGoldSpawner(90);
    // These copies keep the icons within reach after the clean-up drops the lists.
    const auto bucks = *m.buckContainer;
    const auto golds = *m.goldContainer;
    const int withIcons = m.numChildren();
    // Halfway through the first phase, so the second has yet to give any icon a flight.
    p.advanceMs(500);
    std::vector<std::pair<double, double>> places;
    for (const auto& icon : bucks) places.emplace_back(icon->x(), icon->y());

    m.cleanUpMoneyAnim();
    EXPECT_FALSE(m.buckContainer.has_value());
    EXPECT_EQ(m.numChildren(), withIcons - int(bucks.size()));
    for (const auto& icon : bucks) EXPECT_EQ(icon->parent(), nullptr) << icon->name();

    p.advanceMs(3500);
    for (std::size_t i = 0; i < bucks.size(); ++i) {
        EXPECT_EQ(bucks[i]->x(), places[i].first) << "nothing flies: " << bucks[i]->name();
        EXPECT_EQ(bucks[i]->y(), places[i].second) << bucks[i]->name();
        EXPECT_TRUE(bucks[i]->visible()) << "no arrival: " << bucks[i]->name();
    }
    for (const auto& icon : golds) EXPECT_FALSE(icon->visible()) << "the gold fly-in runs on: " << icon->name();

    m.cleanUpGoldAnim();
    EXPECT_FALSE(m.goldContainer.has_value());
    EXPECT_EQ(m.numChildren(), withIcons - int(bucks.size() + golds.size()));
    m.cleanUpGoldAnim();  // again, with no list
    EXPECT_EQ(m.lastFuncTag, "cleanUpGoldAnim");
}

TEST(FlyInsCleanUp, CancelsTheSecondPhaseOfTheCleanedFlyIn) {
    GameTestPlayer p;
    p.runToHub();
    MainTimeline& m = p.main();
    clearFlyIns(m);
    // Times from this spawn: cleaned at 500 ms, second swarm at 600, places checked at 1300. The
    // old second phase would have fallen at 1000 and the new one comes at 1600, so movement seen
    // at the check would come from the cancelled one.
    m.icMoneySpawner(400);
    p.advanceMs(500);
    m.cleanUpMoneyAnim();
    p.advanceMs(100);
    m.icMoneySpawner(400);  // its own second phase is due 1000 ms from now
    const auto bucks = *m.buckContainer;
    std::vector<double> xs;
    for (const auto& icon : bucks) xs.push_back(icon->x());
    p.advanceMs(700);  // past the cleaned fly-in's second phase
    for (std::size_t i = 0; i < bucks.size(); ++i) EXPECT_EQ(bucks[i]->x(), xs[i]) << bucks[i]->name();
    p.advanceMs(2500);
    for (const auto& icon : bucks) EXPECT_FALSE(icon->visible()) << icon->name();
}

TEST(FlyInsCleanUp, EarlierArrivalsStillHideRemovedIcons) {
    GameTestPlayer p;
    p.runToHub();
    MainTimeline& m = p.main();
    clearFlyIns(m);
    m.icGoldSpawner(50);
    const auto golds = *m.goldContainer;
    // No flight is shorter than 1000 ms, so at 1100 ms every arrival is still to come.
    p.advanceMs(1100);  // second phase scheduled every arrival
    m.cleanUpGoldAnim();
    for (const auto& icon : golds) EXPECT_EQ(icon->parent(), nullptr);
    p.advanceMs(2500);
    // Only the latest arrival was cancelled; the others still hide their icon.
    ASSERT_EQ(golds.size(), 5u);
    for (std::size_t i = 0; i + 1 < golds.size(); ++i) EXPECT_FALSE(golds[i]->visible()) << golds[i]->name();
    EXPECT_TRUE(golds.back()->visible());
}

TEST(FlyInsButtons, BobBetweenTheirPlaceAndThreeAbove) {
    GameTestPlayer p;
    p.runToHub();
    MainTimeline& m = p.main();
    auto byName = platform::create<platform::MovieClip>();
    byName->setName("bobbing_test_btn");
    byName->setY(200);
    m.addChild(byName);
    auto direct = platform::create<platform::MovieClip>();
    direct->setY(100);
    m.addChild(direct);

    const int children = m.numChildren();
    m.animateBtn_apartment("no_such_button");
    EXPECT_EQ(m.numChildren(), children);
    m.animateBtn_apartment("bobbing_test_btn");
    m.animateBtn(direct.get());

    struct Watch {
        platform::MovieClip* clip;
        double start, low = 1e9, high = -1e9;
    };
    std::vector<Watch> watches = {{byName.get(), 200}, {direct.get(), 100}};
    for (int frame = 0; frame < 300; ++frame) {  // 6 s: at least two passes after the delay
        p.advanceFrames(1);
        for (Watch& w : watches) {
            // y grows downwards, so the top of the bob is the lowest y: a button at 200 moves
            // between 197 and 200.
            w.low = std::min(w.low, w.clip->y());
            w.high = std::max(w.high, w.clip->y());
        }
    }
    for (const Watch& w : watches) {
        // The turning point may fall between two frames, so the low end gets a looser tolerance
        // than the resting place.
        EXPECT_NEAR(w.low, w.start - 3, 0.05);
        EXPECT_NEAR(w.high, w.start, 1e-9);
    }
    EXPECT_TRUE(platform::TweenMax::isTweening(direct.get())) << "endless";
}
