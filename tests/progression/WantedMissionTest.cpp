// The wanted mission: its preparation at the hub, its terms, and the path
// from the map's wanted button through the mission to the result screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/MainTimeline.h"
#include "platform/display/TextField.h"
#include "platform/value/ValueArray.h"
#include "platform/value/ValueObject.h"
#include "progression/MissionTracking.h"
#include "support/GameTestPlayer.h"

namespace {

using longshot::MainTimeline;
using platform::Value;
using testing_support::GameTestPlayer;

// A player already at the hub, with a short name for its timeline. The reference m points into
// player, so player must stay declared first: members are built in declaration order.
struct WantedHub {
    GameTestPlayer player;
    MainTimeline& m;
    // The comma expression runs the game to the hub before the reference is bound, so each test
    // starts with the wanted mission the hub has prepared.
    WantedHub() : m((player.runToHub(), player.main())) {}

    // A new wanted mission, as the hub prepares one after a catch.
    void prepareAnew() {
        // While this flag is true, prepareWantedMission refills its lists but keeps the current
        // mission. Clearing it is what forces a new scene, person and poster.
        m.wantedSceneLoadedUp = false;
        m.prepareWantedMission();
    }
    // MNR is a floating-point index into wantedScenesArray and can be NaN when no scene is chosen,
    // so call this just after a preparation.
    Value layout() const { return m.wantedScenesArray.at(std::size_t(m.MNR)); }
    std::string boardText(const char* name) {
        return player.get<platform::TextField>(std::string("root.missionInfo.") + name).text();
    }
};

TEST(WantedMissionRules, TermsFollowTheCaughtCountWithinTheBounds) {
    struct Case {
        int n;
        double r;
        int distance, wind, coins, xp;
    };
    WantedHub hub;
    MainTimeline& m = hub.m;
    // Fixing both random extras makes the rewards exact. For n = 1 they are 300 + 42 = 342 coins
    // and 50 + 3 = 53 XP; for n = 80 they are 3000 + 42 and 200 + 3. The distances agree with n *
    // r * 1.25 cut to a whole number: 20 * 0.8 * 1.25 = 20, and 1 * 1.2 * 1.25 = 1.5 gives 1.
    m.randomizerForRewardsCoins = 42;
    m.randomizerForRewardsXP = 3;
    for (const Case c : {Case{1, 1.2, 1, 0, 342, 53}, Case{20, 1.0, 25, 4, 875, 75}, Case{20, 0.8, 20, 3, 560, 53},
                         Case{80, 1.2, 120, 19, 3042, 203}}) {
        const MainTimeline::MissionTerms terms = m.wantedTerms(c.n, c.r);
        EXPECT_EQ(terms.distance, c.distance) << c.n << " " << c.r;
        EXPECT_EQ(terms.wind, c.wind) << c.n << " " << c.r;
        EXPECT_EQ(terms.coins, c.coins) << c.n << " " << c.r;
        EXPECT_EQ(terms.xp, c.xp) << c.n << " " << c.r;
    }
}

TEST(WantedMissionRules, KeepsHalfToAllButOneOfThePeopleAndAtLeastOne) {
    struct Case {
        std::size_t rows;
        double draw;
        std::size_t kept;
    };
    // The expected counts agree with rows times draw, where a draw under a half counts as a half,
    // cut to a whole number and raised to at least 1. So 19 * 0.5 = 9.5 gives 9, 19 * 0.53 = 10.07
    // gives 10, and a single row stays even though 1 * 0.99 cuts to 0.
    for (const Case c : {Case{19, 0.0, 9}, Case{19, 0.49, 9}, Case{19, 0.5, 9}, Case{19, 0.53, 10},
                         Case{19, 0.999, 18}, Case{1, 0.0, 1}, Case{1, 0.99, 1}, Case{2, 0.99, 1}, Case{4, 0.8, 3}})
        EXPECT_EQ(MainTimeline::wantedRowsKept(c.rows, c.draw), c.kept) << c.rows << " " << c.draw;
}

TEST(WantedMissionRules, TheShuffleGivesEveryOrderAlike) {
    WantedHub hub;
    std::map<std::string, int> orders;
    // Three rows have six orders, so 6000 draws should give about 1000 of each. The spread of such
    // a count is about 29, so the limits of 850 and 1150 lie some five spreads away and a fair
    // shuffle hardly ever fails.
    const int draws = 6000;
    for (int i = 0; i < draws; ++i) {
        std::vector<Value> rows = {Value("a"), Value("b"), Value("c")};
        MainTimeline::shuffleRows(rows);
        orders[rows[0].toString() + rows[1].toString() + rows[2].toString()] += 1;
    }
    // The map holds just the orders that came up, so one that never appears would escape the loop
    // below; the size check catches it.
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) {
        EXPECT_GT(count, 850) << order;
        EXPECT_LT(count, 1150) << order;
    }
}

TEST(WantedMissionPreparation, OnePersonIsWantedAndTheSceneRowsFollowTheLayers) {
    WantedHub hub;
    MainTimeline& m = hub.m;
    ASSERT_TRUE(m.wantedSceneLoadedUp);
    std::set<int> layoutsSeen;
    for (int round = 0; round < 150; ++round) {
        // Round 0 examines the mission that reaching the hub prepared by itself; the later rounds
        // force new ones.
        if (round > 0) hub.prepareAnew();
        SCOPED_TRACE(round);
        const Value layout = hub.layout();
        layoutsSeen.insert(int(m.MNR));
        EXPECT_GE(m.randomPercentageCut, 0.8);
        EXPECT_LE(m.randomPercentageCut, 1.2);

        const std::size_t people = layout.get("posArray").asArray().size();
        const std::size_t kept = m.posArray.asArray().size();
        // The same bounds as wantedRowsKept: 19 people leave 9 to 18, and a single person is kept.
        EXPECT_GE(kept, std::max<std::size_t>(people / 2, 1));
        EXPECT_LE(kept, std::max<std::size_t>(people - 1, 1));
        // The wanted person sits at the front of posArray. The poster checks and the gender test
        // read entry 0 on that ground, so the order matters there.
        ASSERT_TRUE(m.posArray.at(0).get("isTarget").toBoolean());

        // The scene's rows: every prop of the layout and the kept people,
        // by layer, props first on a tie; one wanted person among them.
        const auto& rows = m.allObjectsSceneArray.asArray();
        EXPECT_EQ(rows.size(), layout.get("objectArray").asArray().size() + kept);
        int wanted = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Value row = rows.get(i);
            if (row.get("type").toString() == "target") {
                wanted += row.get("isTarget").toBoolean() ? 1 : 0;
                EXPECT_GE(row.get("faceID").toInt(), 2);
                EXPECT_LE(row.get("faceID").toInt(), 37);
                EXPECT_GE(row.get("hatID").toInt(), 2);
                EXPECT_LE(row.get("hatID").toInt(), 46);
                EXPECT_TRUE(row.get("gender").toString() == "male" || row.get("gender").toString() == "female");
            }
            // The first row has no row before it to compare with.
            if (i == 0) continue;
            const Value before = rows.get(i - 1);
            EXPECT_LE(before.get("layer").toNumber(), row.get("layer").toNumber());
            if (before.get("layer").toNumber() == row.get("layer").toNumber()) {
                // On equal layers a prop must not follow a person, so people are placed after the
                // props they share a layer with.
                EXPECT_FALSE(before.get("type").toString() == "target" && row.get("type").toString() == "object");
            }
        }
        EXPECT_EQ(wanted, 1);
        // The layout's own rows are never marked nor dressed.
        for (const Value& row : layout.get("posArray").asArray()) {
            // The layouts are reused by later rounds. Marks or hats written into them, rather than
            // into the mission's own rows, would carry over into the next mission.
            EXPECT_FALSE(row.get("isTarget").toBoolean());
            EXPECT_TRUE(row.get("hatID").isNull() || row.get("hatID").isUndefined());
        }

        // The poster: two different crimes (none of the last two for a
        // woman) and a place of the list.
        EXPECT_NE(m.crime1, m.crime2);
        // The ban applies to a wanted woman alone; a man may be wanted for any crime on the list.
        if (m.posArray.at(0).get("gender").toString() == "female") {
            for (const std::string& crime : {m.crime1, m.crime2}) {
                EXPECT_NE(crime, "Stealing a stamp collection");
                EXPECT_NE(crime, "Touching someone's bagel");
            }
        }
        const std::string lead = "Wanted for: " + m.crime1 + " and " + m.crime2 + ".\nLast seen at: ";
        // Searching backwards from position 0 can match just at the start, so this is a test that
        // the text begins with the lead. What remains after it must be a whole entry of the place
        // list.
        ASSERT_EQ(m.wantedDescription.rfind(lead, 0), 0u) << m.wantedDescription;
        const std::string place = m.wantedDescription.substr(lead.size());
        const auto& places = m.wantedDescrArray_lastSeenAt.asArray();
        EXPECT_TRUE(std::any_of(places.begin(), places.end(), [&](const Value& p) { return p.toString() == place; }))
            << place;

        EXPECT_GE(m.randomizerForRewardsCoins, 1);
        EXPECT_LE(m.randomizerForRewardsCoins, 500);
        EXPECT_GE(m.randomizerForRewardsXP, 1);
        EXPECT_LE(m.randomizerForRewardsXP, 20);
    }
    // The set holds each scene number once, so equal sizes mean that every layout came up within
    // the 150 rounds.
    EXPECT_EQ(layoutsSeen.size(), m.wantedScenesArray.asArray().size());
    EXPECT_EQ(m.wantedDescrArray_lastSeenAt.asArray().size(), 37u);
}

TEST(WantedMissionPreparation, AWomanIsNeverWantedForTheLastTwoCrimes) {
    WantedHub hub;
    MainTimeline& m = hub.m;
    // Changes the kept mission's person directly, so the draws below take the women's path whoever
    // was drawn at the hub.
    m.posArray.at(0).set("gender", "female");
    std::set<std::string> drawn;
    for (int i = 0; i < 300; ++i) {
        m.prepareWantedMission();  // the lists anew, the mission kept
        m.getCrimes();
        // The list is refilled on each pass before getCrimes cuts it, so the count stays at 16
        // rather than shrinking from pass to pass.
        EXPECT_EQ(m.wantedDescrArray_crimes.asArray().size(), 16u);
        EXPECT_NE(m.crime1, m.crime2);
        drawn.insert(m.crime1);
        drawn.insert(m.crime2);
    }
    // Each pass draws two of 16 crimes, so one given crime is missed with a chance of 14/16; over
    // 300 passes a miss is all but impossible. The check shows that just the two banned crimes are
    // left out.
    EXPECT_EQ(drawn.size(), 16u);
    EXPECT_FALSE(drawn.count("Stealing a stamp collection"));
    EXPECT_FALSE(drawn.count("Touching someone's bagel"));
}

TEST(WantedMissionPreparation, AHubReentryKeepsTheMissionAndSetsOutOfBoundRewardsAtTheBound) {
    WantedHub hub;
    MainTimeline& m = hub.m;
    const Value rows = m.allObjectsSceneArray;
    const std::string poster = m.wantedDescription;
    m.dprogressArray.set(3, Value(1));  // distance 1: both rewards below their bounds
    m.setupWantedMissionData();
    // The extras are 1 to 500 coins and 1 to 20 XP on top of the bounds of 300 and 50, hence 301
    // to 800 and 51 to 70.
    EXPECT_GT(m.coinsReward, 300);
    EXPECT_LE(m.coinsReward, 800);
    EXPECT_GT(m.XPReward, 50);
    EXPECT_LE(m.XPReward, 70);

    // Back to the hub's entry, as the result screen's home button goes.
    m.gotoAndPlay(1, "Game");
    hub.player.advanceFrames(3);
    ASSERT_EQ(m.currentFrameLabel(), "safehouse");
    // Compares the array's identity, not its contents: a scene built again with equal rows would
    // fail here.
    EXPECT_EQ(m.allObjectsSceneArray.arrayPtr(), rows.arrayPtr());
    EXPECT_EQ(m.wantedDescription, poster);
    // Coming back to the hub sets the extras to zero though the mission stays, so the rewards
    // computed next are the bare bounds of 300 and 50.
    EXPECT_EQ(m.randomizerForRewardsCoins, 0);
    EXPECT_EQ(m.randomizerForRewardsXP, 0);
    m.setupWantedMissionData();
    EXPECT_EQ(m.coinsReward, 300);
    EXPECT_EQ(m.XPReward, 50);
}

// The number of the wanted person among the scene's people (T1, T2, ...).
std::string wantedActor(const MainTimeline& m) {
    int person = 0;
    for (const Value& row : m.allObjectsSceneArray.asArray()) {
        // Props are passed over without being counted, since the T numbers run over people alone.
        // With the rows prop, person, prop, wanted person the result is T2; with no wanted person
        // it is an empty string.
        if (row.get("type").toString() != "target") continue;
        ++person;
        if (row.get("isTarget").toBoolean()) return "T" + std::to_string(person);
    }
    return "";
}

TEST(WantedMissionFlow, TheButtonShowsThePosterAndTheCatchIsPaidAndReplaced) {
    WantedHub hub;
    MainTimeline& m = hub.m;
    m.totalProgress = 3;
    m.wantedPresentation = true;
    hub.player.tap("root.btn_citymap");
    hub.player.advanceFrames(2);
    ASSERT_TRUE(hub.player.get<platform::DisplayObject>("root.wanted_btn").visible());
    hub.player.tap("root.wanted_btn");
    hub.player.advanceFrames(30);
    EXPECT_EQ(m.missionInfo->currentFrameLabel(), "wanted_board");
    EXPECT_EQ(hub.boardText("mNumber_txt"), "WANTED #1");
    EXPECT_EQ(hub.boardText("mshort_txt"), "WANTED");
    EXPECT_EQ(hub.boardText("mdescription_txt"), m.wantedDescription);
    EXPECT_EQ(hub.boardText("coins_txt"), std::to_string(m.coinsReward));
    EXPECT_EQ(hub.boardText("xp_txt"), std::to_string(m.XPReward) + " XP");
    EXPECT_EQ(hub.boardText("mEnergyCost_txt"), "1");
    const Value wanted = m.posArray.at(0);
    // The poster's hat and face clips use the person's numbers as frame numbers, so the current
    // frame tells which look is shown.
    EXPECT_EQ(m.missionInfo->getChildByName("hat")->asMovieClip()->currentFrame(), wanted.get("hatID").toInt());
    EXPECT_EQ(m.missionInfo->getChildByName("face")->asMovieClip()->currentFrame(), wanted.get("faceID").toInt());
    EXPECT_EQ(m.dealerID, 3);
    EXPECT_EQ(m.missionID, 2);

    // A second press shows the same poster and rewards.
    const int coins = m.coinsReward, xp = m.XPReward;
    // The first press fixed the rewards. Pressing again must not draw new ones, or the player
    // could be shown one sum and paid another.
    hub.player.tap("root.wanted_btn");
    hub.player.advanceFrames(2);
    EXPECT_EQ(m.coinsReward, coins);
    EXPECT_EQ(m.XPReward, xp);
    EXPECT_FALSE(hub.player.get<platform::DisplayObject>("root.missionInfo.switchLeft_btn").visible());
    ASSERT_TRUE(hub.player.get<platform::DisplayObject>("root.missionInfo.startMission_btn").visible());

    // Refers to the same array as the timeline, so the pointer comparison at the end can tell
    // whether the hub built a new scene.
    const Value rows = m.allObjectsSceneArray;
    const int money = m.money;
    hub.player.tap("root.missionInfo.startMission_btn");
    hub.player.advanceFrames(2);
    ASSERT_TRUE(m.missionLive);
    EXPECT_EQ(m.missionLabel, "wanted_mission");
    // Starting the mission takes the one energy shown on the poster, which leaves 9.
    EXPECT_EQ(m.energy.toNumber(), 9);
    hub.player.advanceMs(3000);
    hub.player.aim(wantedActor(m));
    hub.player.tap("root.fire_btn");
    // Frame 50 is the result screen. The limit of 1500 frames turns a missed shot into a failed
    // check instead of an endless loop.
    for (int i = 0; i < 1500 && m.currentFrameInTimeline() != 50; ++i) hub.player.advanceFrames(1);
    ASSERT_EQ(m.currentFrameInTimeline(), 50);
    EXPECT_EQ(m.missionResult, "success");
    // A catch clears the flag, which is what lets the next visit to the hub prepare another
    // person. The count in slot 3, which the terms are computed from, moves on to 2.
    EXPECT_FALSE(m.wantedSceneLoadedUp);
    EXPECT_EQ(m.dprogressArray.at(3).toNumber(), 2);
    EXPECT_EQ(m.money, money + coins);

    // Home: the hub prepares the next wanted person.
    for (int i = 0; i < 1000 && !(m.goHome_btn && m.goHome_btn->visible()); ++i) hub.player.advanceFrames(1);
    // (The button itself, under whatever bonus popup the draw opened.)
    m.goHome(*std::make_unique<platform::Event>("click"));
    hub.player.advanceFrames(5);
    EXPECT_EQ(m.currentFrameInTimeline(), 43);
    EXPECT_TRUE(m.wantedSceneLoadedUp);
    EXPECT_NE(m.allObjectsSceneArray.arrayPtr(), rows.arrayPtr());
}

}  // namespace

TEST(MissionResultTracking, AWantedMissionReportsSuccessUnderItsMapName) {
    WantedHub hub;
    MainTimeline& m = hub.m;
    struct Case {
        const char* label;
        bool completedBefore;
        const char* result;
        double mnr;
        longshot::MissionTracking expected;
    };
    // The first-time result exists for ordinary missions alone: a wanted success reads the same
    // whether completedBefore is set or not. Its label comes from the scene number MNR and ignores
    // the 003_ prefix, and a NaN scene number gives an empty label.
    const std::vector<Case> cases = {
        {"bbq_mission", false, "success", 0, {"mission", "success_first_time", "003_bbq_mission"}},
        {"bbq_mission", true, "success", 0, {"mission", "success", "003_bbq_mission"}},
        {"bbq_mission", false, "fail", 0, {"mission", "fail", "003_bbq_mission"}},
        {"wanted_mission", false, "success", 0, {"wanted_mission", "success", "map_olgaSquare"}},
        {"wanted_mission", true, "success", 1, {"wanted_mission", "success", "map_instacorner"}},
        {"wanted_mission", false, "fail", 2, {"wanted_mission", "fail", "map_pondPark"}},
        {"wanted_mission", false, "success", std::nan(""), {"wanted_mission", "success", ""}},  // no scene chosen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " " + c.result + " at " + std::to_string(c.mnr));
        m.missionLabel = c.label;
        m.missionCompletedBefore = c.completedBefore;
        m.missionResult = c.result;
        m.missionNumberForGA = "003_";
        m.MNR = c.mnr;
        const longshot::MissionTracking t = longshot::MissionTracking::ofResult(m);
        EXPECT_EQ(t.category, c.expected.category);
        EXPECT_EQ(t.action, c.expected.action);
        EXPECT_EQ(t.label, c.expected.label);
    }
}
