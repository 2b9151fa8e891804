// The mission holder: its entry frame, the two placers, the slots and the
// first mission's scene.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "actors/genericTarget.h"
#include "core/MainTimeline.h"
#include "platform/value/ValueArray.h"
#include "scenes/mission_holder_209.h"
#include "support/GameTestPlayer.h"
#include "support/LogCapture.h"

namespace {

using longshot::MainTimeline;
using longshot::mission_holder_209;
using platform::Value;
using testing_support::GameTestPlayer;

// Checks how the mission holder settles on a mission's entry frame, how its two placers put actors
// on it, and how the bar mission fills its slots. A test builds a MissionRun, which brings the
// game to the hub and starts a mission by label, then calls the holder and reads the outcome from
// its children or from fields of the main timeline: targetArray for registered names,
// ObjectTargets for their records, missionResult for the verdict. Names are registered first,
// loadTargets then makes records from them, and the role slot writes onto those.
struct MissionRun {
    GameTestPlayer player;
    MainTimeline& m;
    // The comma expression runs the game to the hub before main() is bound to m; player is
    // declared first, so it is already built here.
    explicit MissionRun(const char* label) : m((player.runToHub(), player.main())) {
        // The objective card of an earlier mission (a scene sets its own).
        m.missionObjectiveInfoID = "generic";
        player.startMission({.label = label});
    }
    mission_holder_209& holder() { return player.get<mission_holder_209>("root.scene_holder.mission_holder"); }
};

TEST(MissionHolder, LabelWithoutSceneStaysOnFrameOneWithTheDefaults) {
    // Set up before the run, so that it already listens while the mission starts and the missing
    // label is logged.
    testing_support::LogCapture log;
    MissionRun run("no_scene_mission");
    mission_holder_209& holder = run.holder();
    EXPECT_EQ(holder.currentFrame(), 1);
    EXPECT_TRUE(log.mentions("no_scene_mission"));
    EXPECT_EQ(holder.numChildren(), 0);
    EXPECT_FALSE(holder.checkWinningCondition);

    // No role function: every actor keeps its new record's role.
    run.m.targetArray = Value::array({"T1"});
    run.m.loadTargets();
    // Even without a scene the role slot holds something callable, while the rule slot above is
    // empty. ASSERT ends the test here rather than call an empty slot.
    ASSERT_TRUE(holder.setGenericTargetStates);
    holder.setGenericTargetStates();
    EXPECT_EQ(run.m.ObjectTargets.get("T1").get("targetType").toString(), "witness");

    // No start function: the ignition only logs.
    holder.missionIgniteHandler();
    EXPECT_EQ(run.m.errorTag, "startSequence fired off without beeing changed");
    run.player.advanceMs(6000);
    EXPECT_EQ(run.m.currentFrameLabel(), "loadMission");
}

TEST(MissionHolder, PlaceTargetDepthDirectionAndRegistration) {
    MissionRun run("bar_mission");
    mission_holder_209& holder = run.holder();
    struct Case {
        const char* name;
        int depth;
        double scale;
        const char* direction;
        // expected
        int index;  // -1: on top
        double scaleX;
    };
    // Depth -1 puts the actor on top, 0 or more is its child index. Left mirrors through a
    // negative scaleX: T7 at scale 0.5 gets scaleX -0.5 and scaleY 0.5, while up leaves T8
    // unmirrored. The rounds share one holder, so the names must differ for getChildByName to find
    // this round's actor.
    for (const Case& c : std::vector<Case>{{"T5", -1, 0.7, "right", -1, 0.7},
                                           {"T6", 0, 0.7, "right", 0, 0.7},
                                           {"T7", 1, 0.5, "left", 1, -0.5},
                                           {"T8", -1, 1, "up", -1, 1}}) {
        SCOPED_TRACE(c.name);
        // Emptied for each round, so that a single entry afterwards is the one this call added.
        run.m.targetArray = Value::array();
        holder.placeTarget(c.name, 12, 34, c.scale, c.depth, "idle1", "none", "default", "default", "reactDefault",
                           "walkDefault", 0, 0, c.direction);
        platform::DisplayObject* actor = holder.getChildByName(c.name);
        ASSERT_NE(actor, nullptr);
        EXPECT_EQ(holder.getChildIndex(actor), c.index == -1 ? holder.numChildren() - 1 : c.index);
        EXPECT_DOUBLE_EQ(actor->scaleX(), c.scaleX);
        EXPECT_DOUBLE_EQ(actor->scaleY(), c.scale);
        EXPECT_EQ(actor->x(), 12);
        EXPECT_EQ(actor->y(), 34);
        ASSERT_EQ(run.m.targetArray.asArray().size(), 1u) << "registered at once";
        EXPECT_EQ(run.m.targetArray.at(0).toString(), c.name);
    }
}

TEST(MissionHolder, PlaceTargetHandsThePersonItsIds) {
    MissionRun run("bar_mission");
    // The string ids differ from one another, so two swapped arguments would land in the wrong
    // fields and fail below. The idle id, smoking, shows up as the label of the inner clip s.
    run.holder().placeTarget("T3", 0, 0, 1, -1, "smoking", "tophat", "stubble", "sittingDeath", "reactDuck1",
                             "guardWalk", 600, 0, "right", false, "cup", "ak47");
    auto& person = run.player.get<longshot::genericTarget>("root.scene_holder.mission_holder.T3");
    EXPECT_EQ(person.s->currentLabel(), "smoking");
    EXPECT_EQ(person.hatID, "tophat");
    EXPECT_EQ(person.faceID, "stubble");
    EXPECT_EQ(person.deathID, "sittingDeath");
    EXPECT_EQ(person.reactID, "reactDuck1");
    EXPECT_EQ(person.walkID, "guardWalk");
    EXPECT_EQ(person.objectID, "cup");
    EXPECT_EQ(person.wpnID, "ak47");
    EXPECT_FALSE(person.escapeOnReactComplete);
    EXPECT_EQ(person.reactX, 600);
    EXPECT_EQ(person.reactY, 0);
    // The person's own frame 1 keeps the ids given.
    run.player.advanceFrames(2);
    EXPECT_EQ(person.hatID, "tophat");
}

TEST(MissionHolder, PlaceNoGenTargetLeavesTheRegistrationToTheContainer) {
    MissionRun run("bar_mission");
    mission_holder_209& holder = run.holder();
    // An entry is put in beforehand so that the drinker does not add itself; a size still at 1
    // then shows that this placer adds no name either, unlike placeTarget.
    run.m.targetArray = Value::array({"X"});
    holder.placeNoGenTarget("T4", "target_drinkingbeer_all", -50, 60, 0.4, 1);
    platform::DisplayObject* actor = holder.getChildByName("T4");
    ASSERT_NE(actor, nullptr);
    EXPECT_EQ(holder.getChildIndex(actor), 1);
    EXPECT_EQ(actor->x(), -50);
    EXPECT_EQ(actor->y(), 60);
    EXPECT_DOUBLE_EQ(actor->scaleX(), 0.4);
    EXPECT_DOUBLE_EQ(actor->scaleY(), 0.4);
    // The drinker registers only into an empty list.
    EXPECT_EQ(run.m.targetArray.asArray().size(), 1u);
}

TEST(MissionHolderBar, StagesTheDrinkerAndHidesTheMarker) {
    MissionRun run("bar_mission");
    mission_holder_209& holder = run.holder();
    EXPECT_EQ(holder.currentFrameLabel(), "bar_mission");
    EXPECT_EQ(run.m.missionObjectiveInfoID, "bar_mission");
    ASSERT_TRUE(holder.anim_targetIndicator1);
    EXPECT_FALSE(holder.anim_targetIndicator1->visible());
    platform::DisplayObject* t1 = holder.getChildByName("T1");
    ASSERT_NE(t1, nullptr);
    EXPECT_EQ(t1->className(), "target_drinkingbeer_all");
    EXPECT_EQ(holder.getChildIndex(t1), 2);
    EXPECT_EQ(t1->x(), -171);
    EXPECT_EQ(t1->y(), 119);
    EXPECT_DOUBLE_EQ(t1->scaleX(), 0.85);
    EXPECT_DOUBLE_EQ(t1->scaleY(), 0.85);
    EXPECT_TRUE(holder.checkWinningCondition);
    EXPECT_TRUE(holder.startSequence);
}

TEST(MissionHolderBar, RuleAnswersFromTheDrinkersRecord) {
    MissionRun run("bar_mission");
    MainTimeline& m = run.m;
    struct Case {
        bool dead, escaped;
        std::optional<std::string> result;
    };
    for (const Case& c : std::vector<Case>{{false, false, std::nullopt},
                                           {true, false, "success"},
                                           {false, true, "fail"},
                                           {true, true, "success"}}) {
        SCOPED_TRACE(std::to_string(c.dead) + " " + std::to_string(c.escaped));
        // A result left from the round before would hide that the rule gives no answer, as in the
        // first case, which expects nullopt.
        m.missionResult.reset();
        m.tutorialGuides = Value::object();
        // Hand-made records replace those of the running mission, so the flags given here decide
        // the result. With both set it is success: death outweighs escape.
        m.ObjectTargets = Value::object(
            {{"T1", Value::object({{"isDead", c.dead}, {"isEscaped", c.escaped}, {"targetType", "target"}})}});
        run.holder().checkWinningCondition();
        EXPECT_EQ(m.missionResult, c.result);
        // Success alone marks the first-mission guide; the guides were emptied for this round, so
        // an unset entry compares as not true.
        EXPECT_EQ(Value::looseEquals(m.tutorialGuides.get("firstMission"), true), c.result == "success");
    }
    m.targetArray = Value::array({"T1"});
    m.loadTargets();
    run.holder().setGenericTargetStates();
    EXPECT_EQ(m.ObjectTargets.get("T1").get("targetType").toString(), "target");
}

}  // namespace
