// The story scenes staged from their mission start: the holder's frame, the
// objective card, the ambience, the registration order and the roles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MainTimeline.h"
#include "platform/value/ValueArray.h"
#include "scenes/mission_holder_209.h"
#include "support/GameTestPlayer.h"

namespace {

using longshot::MainTimeline;
using longshot::mission_holder_209;
using testing_support::GameTestPlayer;

// A record after the roles: "" for a field the scene leaves at its default.
struct StagedRecord {
    std::string name;
    std::string targetType;
    bool generic = false;
    std::string runDirection{};
};

struct StagedScene {
    std::string label;
    int frame;
    std::string objective;  // empty: the label itself
    std::string looks;      // "hat/face" on the objective card, "" for none set
    std::vector<StagedRecord> records;  // in registration order
};

const std::vector<StagedScene>& stagedScenes() {
    static const std::vector<StagedScene> scenes = {
        {"artstudio_mission", 3, "", "", {{"T1", "target"}}},
        {"jetpack_mission", 4, "", "", {{"T1", "target"}}},
        {"office_mission", 5, "", "", {{"T1", "target"}}},
        {"battingCage_mission", 6, "", "", {{"T1", "target"}}},
        {"eatingContest_mission", 7, "", "", {{"T1", "witness"}, {"T2", "target"}, {"T3", "witness"}, {"T4", "witness"}}},
        {"bbq_mission", 9, "", "", {{"T1", "target"}, {"T2", "target"}}},
        {"movieset_mission", 11, "", "", {{"T1", "witness"}, {"T2", "target"}}},
        {"metalConcert_mission", 12, "", "", {{"T1", "target"}, {"T2", "target"}, {"T3", "target"}}},
        {"wreckingBall_mission", 15, "", "", {{"T1", "target"}}},
        {"swimjump_mission", 17, "", "",
         {{"T1", "witness"}, {"T2", "witness"}, {"T3", "witness"}, {"T4", "target"}, {"T5", "witness", true},
          {"T6", "witness", true}}},
        {"tivoli_mission", 22, "", "", {{"T1", ""}, {"T2", ""}, {"T3", "target"}, {"T4", "target"}, {"T5", "target"}}},
        {"café_mission", 13, "generic", "basker/bigStash",
         {{"T1", "witness", true}, {"T2", "target", true}, {"T3", "witness", true}}},
        {"restaurant_mission", 14, "", "",
         {{"T1", "witness", true}, {"T2", "witness", true}, {"T3", "target", true}, {"T4", "witness", true},
          {"T5", "witness", true}, {"T6", "witness", true}, {"T7", "witness", true}}},
        {"billboard_mission", 16, "", "", {{"T1", "target"}}},
        {"motorGarage_mission", 18, "generic", "blondebackcap/default",
         {{"T1", "target", true, "left"}, {"T2", "witness", true}, {"T3", "witness", true}}},
        {"helipad_mission", 19, "generic", "blondeWavy/hans",
         {{"T1", "target", true}, {"T2", "witness", true, "right"}, {"T3", "witness", true, "right"}}},
        {"office2_mission", 20, "generic", "pedoHair/pedoGlasses",
         {{"T1", "witness", true}, {"T2", "target", true}, {"T3", "witness", true}, {"T4", "witness", true}}},
        {"trainstation_mission", 21, "generic", "ponyBrown/girlBasic",
         {{"T1", "witness", true, "right"}, {"T2", "witness", true, "right"}, {"T3", "witness", true, "right"},
          {"T4", "target", true, "right"}, {"T5", "witness", true, "right"}, {"T6", "witness", true, "right"}}},
        {"graffiti_mission", 23, "", "", {{"T1", "target", true}, {"T2", "target", true}}},
        {"airfield_mission", 24, "", "",
         {{"T1", "target", true}, {"T2", "target", true}, {"T3", "target", true}, {"T4", "target", true, "left"},
          {"T5", "ally", true, "right"}, {"T6", "ally", true}, {"T7", "ally", true}, {"T8", "ally", true},
          {"T9", "target", true}}},
        {"taichi_mission", 25, "", "", {{"T1", "target", true}}},
        {"dj_mission", 26, "generic", "none/glassesDJ", {{"T1", "target", true}}},
        {"circularSaw_mission", 27, "", "", {{"T1", "target"}, {"T2", "witness", true, "right"}}},
        {"golfCourse_mission", 28, "", "", {{"T1", "target", true, "left"}, {"T2", "witness", true, "right"}}},
    };
    return scenes;
}

TEST(StoryScenes, EachLabelStagesItsFrameObjectiveAndActorsInOrder) {
    for (const StagedScene& scene : stagedScenes()) {
        SCOPED_TRACE(scene.label);
        GameTestPlayer p;
        p.runToHub();
        p.startMission({.label = scene.label});
        p.advanceFrames(3);
        MainTimeline& m = p.main();
        ASSERT_TRUE(m.missionLive) << "staged and ignited without an error";
        auto& holder = p.get<mission_holder_209>("root.scene_holder.mission_holder");
        EXPECT_EQ(holder.currentFrame(), scene.frame);
        EXPECT_EQ(holder.currentFrameLabel(), scene.label);
        EXPECT_EQ(m.missionObjectiveInfoID, scene.objective.empty() ? scene.label : scene.objective);
        if (!scene.looks.empty()) {
            EXPECT_EQ(m.target_looksIDObject.get("hat").toString() + "/" + m.target_looksIDObject.get("face").toString(),
                      scene.looks);
        }
        std::vector<std::string> order;
        for (size_t i = 0; i < m.targetArray.asArray().size(); ++i) order.push_back(m.targetArray.at(i).toString());
        std::vector<std::string> expected;
        for (const StagedRecord& r : scene.records) expected.push_back(r.name);
        EXPECT_EQ(order, expected);
        for (const StagedRecord& r : scene.records) {
            SCOPED_TRACE(r.name);
            const platform::Value record = m.ObjectTargets.get(r.name);
            ASSERT_TRUE(record.isObject());
            EXPECT_EQ(record.get("targetType").toString(), r.targetType);
            EXPECT_EQ(record.get("isGeneric").toBoolean(), r.generic);
            if (!r.runDirection.empty()) {
                EXPECT_EQ(record.get("runDirection").toString(), r.runDirection);
            }
        }
        EXPECT_FALSE(m.missionResult.has_value()) << "nothing decided yet";
    }
}

}  // namespace
