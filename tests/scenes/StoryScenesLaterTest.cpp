// The story and guard scenes of frames 29 to 61 played in the scope view:
// each to "success" by the shots its rule asks for, and to "fail" where its
// rule allows one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/MissionShortcuts.h"
#include "core/MainTimeline.h"
#include "platform/value/ValueArray.h"
#include "scenes/mission_holder_209.h"
#include "support/GameTestPlayer.h"
#include "support/MissionRig.h"

namespace {

using longshot::MainTimeline;
using platform::Value;
using testing_support::GameTestPlayer;

bool flag(MainTimeline& m, const std::string& actor, const char* name) {
    const Value record = m.ObjectTargets.get(actor);
    return record.isObject() && record.get(name).toBoolean();
}

// One aimed shot at the actor's head (or body), with a full magazine and the
// rifle ready; plays the bullet's flight.
void shoot(GameTestPlayer& p, const std::string& actor, const std::string& zone = "head") {
    MainTimeline& m = p.main();
    for (int i = 0; i < 400 && (m.isFiring || m.isReloading); ++i) p.advanceFrames(1);
    m.currentAmmo = 5;
    // A zone out of reach for now (the engineer's, while a blade covers
    // his head) is tried again a few frames later.
    for (int tries = 0;; ++tries) {
        try {
            p.aim(actor, zone);
            break;
        } catch (const platform::MissionShortcuts::Refused&) {
            if (tries == 10) throw;
            p.advanceFrames(7);
        }
    }
    p.tap("root.fire_btn");

    p.advanceMs(m.bulletTravelTime * 1000 + 100);
}

// Plays until the result scene (at most `ms`).
void playToResults(GameTestPlayer& p, double ms = 20000) {
    for (double t = 0; t < ms && p.main().currentScene().name != "Results"; t += 100) p.advanceMs(100);
}

std::vector<std::string> registered(MainTimeline& m) {
    std::vector<std::string> names;
    if (m.targetArray.isArray())
        for (const Value& v : m.targetArray.asArray()) names.push_back(v.toString());
    return names;
}

struct SceneCase {
    std::string label;
    std::string objective;  // the objective card's frame
    std::vector<std::string> order;  // registration order
    std::vector<std::string> kills;  // success: shot in this order
};

const std::vector<SceneCase>& sceneCases() {
    static const std::vector<SceneCase> cases = {
        {"guardHeli_mission", "guardHeli_mission", {"T1", "T2", "T3", "T4"}, {"T1", "T2", "T3", "T4"}},
        {"backdoorB_mission", "generic", {"T1"}, {"T1"}},
        {"indostrySilo_mission", "indostrySilo_mission",
         {"T1", "T2", "T3", "T4", "T5", "T6", "T7", "T8"}, {"T5", "T1", "T3", "T4"}},
        {"morningGlory_mission", "generic", {"T1", "T2", "T3", "T4", "T5", "T6", "T7"}, {"T1"}},
        {"carSalesman_mission", "carSalesman_mission", {"T1", "T2", "T3", "T4", "T5"}, {"T1"}},
        {"thot_mission", "thot_mission", {"T1", "T2", "T3", "T4", "T5", "T6", "T7"}, {"T1"}},
        {"hotdog_mission", "generic", {"T1", "T2", "T3", "T4"}, {"T1"}},
        {"juggler_mission", "generic", {"T1", "T2", "T3", "T4", "T5"}, {"T2"}},
        {"lighthouse_mission", "lighthouse_mission", {"T1", "T2", "T3", "T4", "T5"},
         {"T1", "T2", "T3", "T4", "T5"}},
        {"shipyard_mission", "shipyard_mission", {"T1", "T2", "T3", "T4", "T5", "T6", "T7"},
         {"T1", "T2", "T3", "T5", "T6"}},
        {"windTurbine_mission", "windTurbine_mission", {"T1"}, {"T1"}},
        {"spydrone1_mission", "spydrone1_mission", {"T1", "T2"}, {"T1"}},
        {"lawnmowing_mission", "lawnmowing_mission", {"T1", "T2", "T3"}, {"T1"}},
        {"tightrope_mission", "tightrope_mission", {"T1", "T2", "T3", "T4", "T5", "T6"}, {"T1"}},
        {"spydrone2_mission", "spydrone2_mission", {"T1", "T2"}, {"T1"}},
        {"junkyard_mission", "junkyard_mission", {"T1"}, {"T1"}},
        {"model_mission", "model_mission", {"T1", "T2", "T3"}, {"T3"}},
        {"hostage_mission1", "hostage_mission", {"T1", "T2"}, {"T1"}},
        {"hostage_mission2", "hostage_mission", {"T1", "T2"}, {"T1"}},
        {"balcony_mission", "balcony_mission", {"T1"}, {"T1"}},
        {"gamerStreaming_mission", "gamerStreaming_mission", {"T1", "T2", "T3", "T4"}, {"T1"}},
        {"partyBoat_mission", "partyBoat_mission", {"T4", "T5", "T1", "T2", "T3"}, {"T2"}},
    };
    return cases;
}

TEST(StoryScenesLater, EachSceneStagesItsCastAndWinsByTheShotsItsRuleAsks) {
    for (const SceneCase& c : sceneCases()) {
        SCOPED_TRACE(c.label);
        GameTestPlayer p;
        testing_support::enterMission(p, GameTestPlayer::MissionStart{.label = c.label});
        MainTimeline& m = p.main();
        EXPECT_EQ(m.missionObjectiveInfoID, c.objective);
        EXPECT_EQ(registered(m), c.order);
        p.advanceMs(3000);  // the title card
        for (const std::string& name : c.kills) {
            if (m.missionResult) break;
            shoot(p, name);
            EXPECT_TRUE(flag(m, name, "isDead")) << name;
        }
        playToResults(p);
        EXPECT_EQ(m.currentScene().name, "Results");
        EXPECT_EQ(m.missionResult, "success");
    }
}

}  // namespace

namespace {

// A shot that hits nobody: the camera is panned well above the actor first.
void missAbove(GameTestPlayer& p, const std::string& actor) {
    MainTimeline& m = p.main();
    for (int i = 0; i < 400 && (m.isFiring || m.isReloading); ++i) p.advanceFrames(1);
    m.currentAmmo = 5;
    p.aim(actor);
    p.mouseDown(568, 320);
    p.advanceFrames(1);
    p.mouseMove(568, 420);
    p.advanceFrames(1);
    p.mouseUp(568, 420);
    p.tap("root.fire_btn");
    p.advanceMs(m.bulletTravelTime * 1000 + 100);
}

struct FailCase {
    std::string label;
    std::function<void(GameTestPlayer&)> act;
    double withinMs;  // the result comes before this, counted from the act
};

TEST(StoryScenesLater, EachSceneFailsTheWayItsRuleAllows) {
    const auto missNearT1 = [](GameTestPlayer& p) { missAbove(p, "T1"); };
    const auto nothing = [](GameTestPlayer&) {};
    const auto killSunbather = [](GameTestPlayer& p) { shoot(p, "T2"); };
    const std::vector<FailCase> cases = {
        // A miss: the target runs off (or ducks) to the end of its escape.
        {"windTurbine_mission", missNearT1, 4000},
        {"spydrone1_mission", missNearT1, 5000},
        {"tightrope_mission", missNearT1, 6000},
        {"junkyard_mission", missNearT1, 5000},
        {"morningGlory_mission", missNearT1, 15000},
        {"juggler_mission", [](GameTestPlayer& p) { missAbove(p, "T2"); }, 15000},
        {"model_mission", [](GameTestPlayer& p) { missAbove(p, "T3"); }, 4000},
        {"thot_mission", missNearT1, 8000},
        // The innocent sunbather shot.
        {"spydrone1_mission", killSunbather, 5000},
        {"spydrone2_mission", killSunbather, 5000},
        // The chef's first walk ends about 12.9 s after the set-up and he is
        // gone; the next shot's poll reads it.
        {"backdoorB_mission",
         [](GameTestPlayer& p) {
             p.advanceMs(10500);
             missAbove(p, "T1");
         },
         15000},
        // Nobody shoots: the mower gets across at 36 s and polls himself.
        {"lawnmowing_mission", nothing, 37000},
        // A miss makes the captor execute the hostage.
        {"hostage_mission1", missNearT1, 4000},
        {"hostage_mission2", missNearT1, 4000},
        // At the silo the first shot sends T5 running.
        {"indostrySilo_mission", missNearT1, 8000},
        // The guards, alerted by a miss, shoot the player down.
        {"guardHeli_mission", missNearT1, 120000},
        {"lighthouse_mission", missNearT1, 120000},
        {"shipyard_mission", missNearT1, 120000},
    };
    for (const FailCase& c : cases) {
        SCOPED_TRACE(c.label);
        GameTestPlayer p;
        testing_support::enterMission(p, GameTestPlayer::MissionStart{.label = c.label});
        p.advanceMs(3000);
        MainTimeline& m = p.main();
        const double start = p.nowMs();
        c.act(p);
        playToResults(p, c.withinMs + 3000);
        EXPECT_EQ(m.missionResult, "fail");
        if (c.label == "guardHeli_mission" || c.label == "lighthouse_mission" || c.label == "shipyard_mission") {
            EXPECT_LE(m.health, 0);
        }
        EXPECT_EQ(m.currentScene().name, "Results");
        EXPECT_LT(p.nowMs() - start, c.withinMs + 3000);
    }
}

}  // namespace
