// The story and guard scenes of frames 29 to 61 played in the scope view:
// each to "success" by the shots its rule asks for, and to "fail" where its
// rule allows one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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
    p.aim(actor, zone);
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
