// The developer shortcuts into a mission: enter it by label, aim at an actor
// through the camera's own pan, fire, from the test player and from a
// headless script.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/GameFactory.h"
#include "app/HeadlessHost.h"
#include "app/MissionShortcuts.h"
#include "core/MainTimeline.h"
#include "mission/scope/scene_holder_208.h"
#include "platform/time/TimerFunctions.h"
#include "support/GameTestPlayer.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"

namespace {

using longshot::MainTimeline;
using platform::MissionShortcuts;
using testing_support::GameTestPlayer;

// Where the bullet of a shot fired now lands, in the holder's space.
platform::Point impactPoint(MainTimeline& m) {
    platform::MovieClip& camera = *longshot::scene_holder_208::of(m.scene_holder.get()).vcam;
    return {camera.x() + m.windCompXValue, camera.y() - m.requireMissionHolder().y() + m.distanceCompYValue};
}

platform::Point zoneCentre(MainTimeline& m, const std::string& actor, const char* zone) {
    auto* a = m.requireMissionHolder().getChildByName(actor)->asMovieClip();
    auto* s = a->getChildByName("s")->asMovieClip();
    const platform::Rectangle r = s->getChildByName(zone)->getBounds(&m.requireMissionHolder());
    return {r.x + r.width / 2, r.y + r.height / 2};
}

TEST(MissionShortcuts, EntersTheBarByLabelAimsAtTheDrinkerAndKillsHim) {
    GameTestPlayer p;
    p.mission("bar_mission");
    MainTimeline& m = p.main();
    EXPECT_EQ(m.missionLabel, "bar_mission");
    EXPECT_EQ(m.missionTitle, "OLD SWINDLER") << "the catalogue's mission";
    p.advanceMs(3000);  // the title card
    ASSERT_TRUE(m.missionLive);

    p.aim("T1");
    const platform::Point impact = impactPoint(m);
    const platform::Point centre = zoneCentre(m, "T1", "h");
    EXPECT_NEAR(impact.x, centre.x, 0.5);
    EXPECT_NEAR(impact.y, centre.y, 0.5);

    p.tap("root.fire_btn");
    p.advanceMs(3000);
    EXPECT_TRUE(m.ObjectTargets.get("T1").get("isDead").toBoolean());
    p.advanceMs(12000);
    EXPECT_EQ(m.currentScene().name, "Results");
    EXPECT_EQ(m.missionResult, "success");
}

TEST(MissionShortcuts, EachMissionStartsForItsDealerAsTheBoardStartsIt) {
    struct Case {
        const char* label;
        int dealer, mission, energy;
        const char* scene;
    };
    const std::vector<Case> cases = {
        {"bbq_mission", 0, 9, 1, "Missions"},
        {"windTurbine_mission", 1, 4, 1, "Missions"},
        {"airfield_mission", 2, 0, 2, "Missions"},
        {"infiltration_mission", 4, 0, 2, "SpecMissions"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        GameTestPlayer p;
        p.mission(c.label);
        MainTimeline& m = p.main();
        EXPECT_EQ(m.currentScene().name, c.scene);
        EXPECT_EQ(m.dealerID, c.dealer);
        EXPECT_EQ(m.missionID, c.mission);
        EXPECT_EQ(m.missionEnergy, c.energy);
    }
    // The special mission plays in its own holder after its title card.
    GameTestPlayer p;
    p.mission("infiltration_mission");
    p.advanceMs(1500);
    EXPECT_EQ(p.main().currentFrameLabel().value_or(""), "infiltration_mission");
    EXPECT_NE(p.main().getChildByName("infiltration_holder"), nullptr);
}

TEST(MissionShortcuts, AimAllowsForWindAndDropWithMouseOrTouch) {
    struct Case {
        const char* platform;
        int distance, wind;
        const char* zone;
        const char* part;
    };
    for (const Case& c : std::vector<Case>{{"Adobe Windows", 100, 20, "body", "h"},
                                           {"Android", 200, 60, "head", "h"},
                                           {"iOS", 150, 0, "body", "h"}}) {
        SCOPED_TRACE(std::string(c.platform) + " " + std::to_string(c.distance) + " " + std::to_string(c.wind));
        GameTestPlayer::Options options;
        options.platform = c.platform;
        GameTestPlayer p(options);
        p.runToHub();
        p.startMission({.distance = c.distance, .wind = c.wind, .windDirection = 20});
        p.advanceMs(3000);
        MainTimeline& m = p.main();
        ASSERT_TRUE(m.missionLive);
        ASSERT_TRUE(m.windCompXValue != 0 || m.distanceCompYValue != 0) << "a shot that drifts or drops";
        p.aim("T1", c.zone);
        const platform::Point impact = impactPoint(m);
        const platform::Point centre = zoneCentre(m, "T1", c.part);
        EXPECT_NEAR(impact.x, centre.x, 0.5);
        EXPECT_NEAR(impact.y, centre.y, 0.5);
        p.tap("root.fire_btn");
        EXPECT_EQ(m.shotsFired, 1);
        p.advanceMs(m.bulletTravelTime * 1000 + 100);  // the flight
        EXPECT_TRUE(m.ObjectTargets.get("T1").get("isDead").toBoolean());
    }
}

TEST(MissionShortcuts, RefusesWhatItCannotDoAndNamesIt) {
    GameTestPlayer p;
    p.mission("bar_mission");
    p.advanceMs(3000);
    struct Case {
        const char* actor;
        const char* zone;
        const char* named;
    };
    for (const Case& c : std::vector<Case>{{"T7", "head", "T7"}, {"T1", "knee", "knee"}}) {
        SCOPED_TRACE(c.named);
        try {
            p.aim(c.actor, c.zone);
            ADD_FAILURE() << "aimed";
        } catch (const MissionShortcuts::Refused& refused) {
            EXPECT_NE(std::string(refused.what()).find(c.named), std::string::npos) << refused.what();
        }
    }
    // A zone beyond the pan bounds.
    p.main().requireMissionHolder().getChildByName("T1")->setX(5000);
    try {
        p.aim("T1", "body");
        ADD_FAILURE() << "aimed";
    } catch (const MissionShortcuts::Refused& refused) {
        EXPECT_NE(std::string(refused.what()).find("outside the pan bounds"), std::string::npos) << refused.what();
    }
}

struct ScriptRun {
    int code;
    std::string err;
};

ScriptRun runScript(const testing_support::TempDir& dir, const std::string& script, bool dev) {
    const std::string file = (dir.path() / "aim.txt").string();
    std::ofstream(file) << script;
    std::vector<std::string> args = {"--headless", "--script", file, "--data-dir", (dir.path() / "data").string()};
    if (dev) args.push_back("--dev");
    std::string error;
    const auto commandLine = platform::CommandLine::parse(args, error);
    EXPECT_TRUE(commandLine) << error;
    std::ostringstream err;
    const int code = platform::HeadlessHost::run(*commandLine, platform::GameFactory(), err);
    return {code, err.str()};
}

TEST(MissionShortcutsScript, EntersAimsFiresAndReachesTheResults) {
    testing_support::TempDir dir;
    const std::string state = (dir.path() / "state.json").string();
    const ScriptRun run = runScript(dir,
                              "mission bar_mission\n"
                              "wait 3000\n"
                              "aim T1\n"
                              "tap root.fire_btn\n"
                              "wait 15000\n"
                              "state " + state + "\n",
                              true);
    ASSERT_EQ(run.code, 0) << run.err;
    const nlohmann::json snapshot = nlohmann::json::parse(testing_support::readFile(state));
    EXPECT_EQ(snapshot["currentScene"], "Results");
    EXPECT_EQ(snapshot["missionResult"], "success");
    EXPECT_EQ(snapshot["ObjectTargets"]["T1"]["isDead"], true);
}

TEST(MissionShortcutsScript, StartsAtTheGivenDistanceAndWindOrTheCatalogues) {
    testing_support::TempDir dir;
    struct Case {
        std::string arguments;
        int distance, wind;  // -1: the catalogue's, which is not 0 for this mission
    };
    for (const Case& c : std::vector<Case>{{" 0 0", 0, 0}, {" 150 3", 150, 3}, {"", -1, -1}}) {
        SCOPED_TRACE(c.arguments);
        const std::string state = (dir.path() / "state.json").string();
        const ScriptRun run = runScript(dir, "mission bbq_mission" + c.arguments + "\nwait 100\nstate " + state + "\n", true);
        ASSERT_EQ(run.code, 0) << run.err;
        const nlohmann::json snapshot = nlohmann::json::parse(testing_support::readFile(state));
        EXPECT_EQ(snapshot["missionLabel"], "bbq_mission");
        if (c.distance >= 0) {
            EXPECT_EQ(snapshot["missionDistance"], c.distance);
            EXPECT_EQ(snapshot["missionWind"], c.wind);
        } else {
            EXPECT_GT(snapshot["missionDistance"].get<int>(), 0);
        }
    }
}

TEST(MissionShortcutsScript, OnlyWithDevAndNamesWhatItCannotAimAt) {
    testing_support::TempDir dir;
    struct Case {
        std::string script;
        bool dev;
        const char* says;
    };
    for (const Case& c : std::vector<Case>{{"mission bar_mission\n", false, "needs --dev"},
                                           {"mission bar_mission\nwait 3000\naim T1\n", false, "needs --dev"},
                                           {"mission bar_mission\nwait 3000\naim T9\n", true, "T9"},
                                           {"mission bar_mission\nwait 3000\naim T1 elbow\n", true, "elbow"}}) {
        SCOPED_TRACE(c.script);
        const ScriptRun run = runScript(dir, c.script, c.dev);
        EXPECT_EQ(run.code, 2);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
}

}  // namespace

namespace aim_wanted_tests {

// On the generated wanted square, from the start view, with the finger of the
// devices: the straight move to the target may end on the HUD (which ends a
// pan) and may be stopped by the pan limit; the shortcut still gets there, as
// a hand does, unless the zone truly lies beyond the limit. The shot kills.
TEST(MissionShortcuts, AimsAtTheWantedTargetFromTheStartViewWhateverTheLayout) {
    int aimed = 0;
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        GameTestPlayer::Options options;
        options.platform = "iOS";
        options.seed = seed;
        GameTestPlayer p(options);
        p.mission("wanted_mission");
        p.advanceMs(3400);
        MainTimeline& m = p.main();
        ASSERT_TRUE(m.missionLive);
        try {
            p.aim("T1");
        } catch (const MissionShortcuts::Refused& refused) {
            EXPECT_NE(std::string(refused.what()).find("outside the pan bounds"), std::string::npos)
                << refused.what();
            continue;
        }
        ++aimed;
        p.tap("root.fire_btn");
        p.advanceMs(m.bulletTravelTime * 1000 + 100);
        EXPECT_TRUE(m.ObjectTargets.get("T1").get("isDead").toBoolean());
    }
    EXPECT_GE(aimed, 8);
}

// A pan plays frames, and in them the game goes on: a timed move sends the
// actor to another state, whose clip takes the place of the one the aim
// started on, zone and all (the old one is gone, or, held elsewhere, off the
// scene); or the mission is left. The aim follows the zone the actor has now,
// or says the mission ended; it never reads a zone that left.
TEST(MissionShortcuts, AimFollowsTheZoneTheActorHasNowWhileThePanPlaysOn) {
    using Kept = std::shared_ptr<platform::Object>;
    auto moveOnTheSpot = [](MainTimeline& m, platform::MovieClip& actor) {
        m.moveTarget(actor.name(), int(actor.x()), int(actor.y()), "walk", "idle2");
    };
    struct Case {
        const char* how;
        std::function<void(MainTimeline&, platform::MovieClip&, Kept&)> during;  // 30 ms into the aim
        bool oldStateGone;
        const char* refusal;  // null: the aim lands on the live zone
    };
    const std::vector<Case> cases = {
        {"a move on the spot, through the walk to another idle",
         [&](MainTimeline& m, platform::MovieClip& actor, Kept&) { moveOnTheSpot(m, actor); }, true, nullptr},
        {"the same with the old state clip held elsewhere",
         [&](MainTimeline& m, platform::MovieClip& actor, Kept& kept) {
             kept = actor.getChildByName("s")->shared_from_this();
             moveOnTheSpot(m, actor);
         },
         false, nullptr},
        {"the mission left", [](MainTimeline& m, platform::MovieClip&, Kept&) { m.leaveMission(); }, true,
         "mission ended"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        GameTestPlayer p;
        p.mission("wanted_mission");
        p.advanceMs(3400);
        MainTimeline& m = p.main();
        ASSERT_TRUE(m.missionLive);
        platform::MovieClip& actor = *m.requireMissionHolder().getChildByName("T1")->asMovieClip();
        const std::weak_ptr<const void> firstState = actor.getChildByName("s")->lifeToken();
        Kept kept;
        platform::setTimeout([&] { c.during(m, actor, kept); }, 30);
        if (c.refusal) {
            try {
                p.aim("T1");
                ADD_FAILURE() << "aimed";
            } catch (const MissionShortcuts::Refused& refused) {
                EXPECT_NE(std::string(refused.what()).find(c.refusal), std::string::npos) << refused.what();
            }
        } else {
            EXPECT_NO_THROW(p.aim("T1"));
            platform::MovieClip& s2 = actor.child<platform::MovieClip>("s").child<platform::MovieClip>("s2");
            const platform::Rectangle r =
                s2.child<platform::MovieClip>("head").child("h").getBounds(&m.requireMissionHolder());
            const platform::Point impact = impactPoint(m);
            EXPECT_NEAR(impact.x, r.x + r.width / 2, 0.5);
            EXPECT_NEAR(impact.y, r.y + r.height / 2, 0.5);
        }
        EXPECT_EQ(firstState.expired(), c.oldStateGone);
    }
}

// At the restaurant's distance a shot flies for seconds while the seated
// target breathes and looks about in his seat: the aim does not carry that
// sway on over the flight as if he were walking, so a shot fired at any
// moment of his idle hits his head.
TEST(MissionShortcuts, AimDoesNotLeadAnIdlesSwayOverALongFlight) {
    for (const double atMs : {3000.0, 3300.0, 3600.0, 3900.0, 4200.0}) {
        SCOPED_TRACE(atMs);
        GameTestPlayer p;
        p.mission("restaurant_mission");
        MainTimeline& m = p.main();
        p.advanceMs(atMs);
        ASSERT_GT(m.bulletTravelTime, 1) << "a long flight";
        p.aim("T3");
        p.tap("root.fire_btn");
        p.advanceMs(m.bulletTravelTime * 1000 + 100);
        EXPECT_TRUE(m.ObjectTargets.get("T3").get("isDead").toBoolean());
    }
}

// The car salesman starts his walk at 5 s: an aim begun just before pans on
// while his state clip, and the head zone in it, is replaced by the walk's.
// The aim follows the new zone and the shot kills him.
TEST(MissionShortcuts, AimFollowsTheZoneWhenTheActorChangesStateMeanwhile) {
    GameTestPlayer p;
    p.runToHub();
    p.startMission({.label = "carSalesman_mission", .distance = 0, .wind = 0});
    MainTimeline& m = p.main();
    platform::MovieClip& actor = *m.requireMissionHolder().getChildByName("T1")->asMovieClip();
    p.advanceMs(4980);
    ASSERT_EQ(actor.currentFrameLabel().value_or(""), "idle");
    p.aim("T1");
    ASSERT_EQ(actor.currentFrameLabel().value_or(""), "walk") << "the walk began during the aim";
    p.tap("root.fire_btn");
    p.advanceMs(m.bulletTravelTime * 1000 + 100);
    EXPECT_TRUE(m.ObjectTargets.get("T1").get("isDead").toBoolean());
}

// A mission entered by its label pays what the catalogue says for a win.
TEST(MissionShortcuts, AWinPaysTheCataloguesRewards) {
    GameTestPlayer p;
    p.mission("restaurant_mission");
    MainTimeline& m = p.main();
    const MissionShortcuts::Start start = MissionShortcuts::catalogueStart(m, "restaurant_mission");
    EXPECT_EQ(start.xp, 150);
    EXPECT_GT(start.coins, 0);
    EXPECT_EQ(m.XPReward, start.xp);
    EXPECT_EQ(m.coinsReward, start.coins);
    const int xpBefore = m.xp;
    p.advanceMs(3000);
    p.aim("T3");
    p.tap("root.fire_btn");
    p.advanceMs(12000);
    ASSERT_EQ(m.missionResult, "success");
    EXPECT_EQ(m.xp, xpBefore + start.xp);
}

}  // namespace aim_wanted_tests
