// The scene interpreter: a table staged on the mission holder in the order of
// a scene frame script, its roles, its timed moves and its rule.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "actors/genericTarget.h"
#include "core/MainTimeline.h"
#include "platform/value/ValueArray.h"
#include "scenes/MissionScene.h"
#include "scenes/mission_holder_209.h"
#include "support/GameTestPlayer.h"

namespace {

using longshot::MainTimeline;
using longshot::mission_holder_209;
using longshot::MissionScene;
using longshot::Placement;
using longshot::RecordTest;
using longshot::SceneTable;
using platform::Value;
using testing_support::GameTestPlayer;

// Two generic persons and one actor of the frame's artwork that is not
// there; one move armed at ignition; a rule with the health test first.
SceneTable guardsTable() {
    // Rule rows are tried from the top and the first that holds gives the result. Health comes
    // first, so a dead T1 at health 0 is still a fail; T1's death with T3 alive comes before T2's,
    // so T1 and T2 both dead is a success. A test without a third value asks for the flag to be
    // true.
    return {
        .label = "test_mission",
        .setup = {.objective = "generic", .looksHat = "tophat", .looksFace = "stubble", .health = 10,
                  .guardAccuracy = 70},
        .actors = {{.name = "T1", .x = 100, .y = 50, .scale = 0.5, .depth = -1, .idle = "guardIdle",
                    .hat = "mohawkRed", .weapon = "ak47", .role = "target", .generic = true,
                    .runDirection = "right"},
                   {.name = "T2", .x = -100, .y = 60, .scale = 0.4, .depth = 0, .reactX = 600, .direction = "left",
                    .role = "innocent", .generic = true},
                   {.name = "T3", .placedBy = Placement::Timeline, .role = "target"}},
        .moves = {{.field = &MainTimeline::myTimeout2, .delayMs = 500, .actor = "T1", .toX = 300, .toY = 50,
                   .endIdle = "guardIdle"}},
        .rule = {{.healthGone = true, .result = "fail"},
                 {.all = {{"T1", "isDead"}, {"T3", "isDead", false}}, .result = "success"},
                 {.all = {{"T3", "isDead"}}, .result = "fail"},
                 {.all = {{"T2", "isDead"}}, .result = "fail"}},
    };
}

// Stages the table on a live holder, with its actors registered, their records made and their
// roles written. The holder's slots call into scene, so this object has to live as long as they
// are used; holder is a plain pointer into the game that player runs.
struct Staged {
    GameTestPlayer player;
    MainTimeline& m;
    mission_holder_209* holder = nullptr;
    MissionScene scene{guardsTable()};

    Staged() : m((player.runToHub(), player.main())) {
        // A label without a scene of its own: the holder waits on frame 1.
        player.startMission({.label = "no_scene_mission"});
        holder = &player.get<mission_holder_209>("root.scene_holder.mission_holder");
        // Starts from an empty list, so that the names stage registers are its sole entries and
        // their order is the table's.
        m.targetArray = Value::array();
        scene.stage(*holder);
        // Records are made from the registered names, so this comes after stage; the roles go onto
        // the records, so they come last.
        m.loadTargets();
        holder->setGenericTargetStates();
    }
};

TEST(MissionScene, StagesSetUpActorsAndRolesInTableOrder) {
    Staged s;
    MainTimeline& m = s.m;
    EXPECT_EQ(m.missionObjectiveInfoID, "generic");
    EXPECT_EQ(m.target_looksIDObject.get("hat").toString(), "tophat");
    EXPECT_EQ(m.target_looksIDObject.get("face").toString(), "stubble");
    EXPECT_EQ(m.health, 10);
    EXPECT_EQ(m.guardAccuracy, 70);

    // Registered in table order; the timeline actor is not on this frame.
    ASSERT_EQ(m.targetArray.asArray().size(), 2u);
    EXPECT_EQ(m.targetArray.at(0).toString(), "T1");
    EXPECT_EQ(m.targetArray.at(1).toString(), "T2");
    auto& t1 = s.player.get<longshot::genericTarget>("root.scene_holder.mission_holder.T1");
    EXPECT_EQ(t1.s->currentLabel(), "guardIdle");
    EXPECT_EQ(t1.hatID, "mohawkRed");
    EXPECT_EQ(t1.wpnID, "ak47");
    EXPECT_EQ(t1.objectID, "none");
    auto& t2 = s.player.get<longshot::genericTarget>("root.scene_holder.mission_holder.T2");
    // Depth 0 is the bottom child, and direction left turns T2's scale of 0.4 into a scaleX of
    // -0.4.
    EXPECT_EQ(s.holder->getChildIndex(&t2), 0);
    EXPECT_DOUBLE_EQ(t2.scaleX(), -0.4);
    EXPECT_EQ(t2.reactX, 600);

    const Value r1 = m.ObjectTargets.get("T1");
    EXPECT_EQ(r1.get("targetType").toString(), "target");
    EXPECT_TRUE(r1.get("isGeneric").toBoolean());
    EXPECT_EQ(r1.get("runDirection").toString(), "right");
    const Value r2 = m.ObjectTargets.get("T2");
    EXPECT_EQ(r2.get("targetType").toString(), "innocent");
    EXPECT_TRUE(r2.get("isGeneric").toBoolean());
    EXPECT_FALSE(m.ObjectTargets.get("T3").isObject()) << "no record is made for an actor never placed";

    // The slots call the scene.
    EXPECT_EQ(s.holder->scene(), nullptr) << "a scene staged from outside is not the holder's own";
    ASSERT_TRUE(s.holder->checkWinningCondition);
    ASSERT_TRUE(s.holder->startSequence);
}

TEST(MissionScene, MovesAreArmedAtIgnitionIntoTheirFieldsAndEndWithTheMission) {
    Staged s;
    MainTimeline& m = s.m;
    // The ignition started the sequence: the move waits in its field.
    ASSERT_NE(m.myTimeout2, 0u);
    EXPECT_TRUE(s.player.runtime().scheduler().isPending(m.myTimeout2));
    platform::DisplayObject* t1 = s.holder->getChildByName("T1");
    // The move is due after 500 ms, so 600 ms leaves about 100 ms of walking: enough to leave x
    // 100, with no exact position asserted.
    s.player.advanceMs(600);
    EXPECT_GT(t1->x(), 100) << "T1 walks towards x 300";

    // A second move, armed but not yet due, is cancelled by the tear-down.
    s.scene.start();
    // The id is copied because the check after the tear-down is about this timer, whatever the
    // field holds by then. No time passes after start, so the 500 ms delay cannot run out, and a
    // timer no longer pending was cancelled.
    const unsigned pending = m.myTimeout2;
    ASSERT_TRUE(s.player.runtime().scheduler().isPending(pending));
    m.cleanUpMission_total();
    EXPECT_FALSE(s.player.runtime().scheduler().isPending(pending));
}

TEST(MissionScene, RuleTestsInOrderAndReadsAnUnplacedActorAsAllFalse) {
    Staged s;
    MainTimeline& m = s.m;
    struct Case {
        int health;
        bool t1Dead, t2Dead;
        std::optional<std::string> result;
    };
    // T3 has no record, so its isDead reads false and the success row can hold on T1's death
    // alone. Health of -1 counts as gone just like 0; with health left and nobody dead the rule
    // sets no result.
    for (const Case& c : std::vector<Case>{{10, false, false, std::nullopt},
                                           {10, true, false, "success"},
                                           {10, true, true, "success"},
                                           {10, false, true, "fail"},
                                           {0, true, false, "fail"},
                                           {-1, false, false, "fail"}}) {
        SCOPED_TRACE(std::to_string(c.health) + " " + std::to_string(c.t1Dead) + " " + std::to_string(c.t2Dead));
        m.missionResult.reset();
        m.health = c.health;
        m.ObjectTargets.get("T1").set("isDead", c.t1Dead);
        m.ObjectTargets.get("T2").set("isDead", c.t2Dead);
        // Called through the holder's slot, not on the scene, so the wiring made by stage is
        // tested along with the rule.
        s.holder->checkWinningCondition();
        EXPECT_EQ(m.missionResult, c.result);
    }

    // One helper reads every record: a record missing reads as every flag false.
    struct Read {
        RecordTest test;
        bool holds;
    };
    // The last round above left T1 alive; its record now has one true flag to read against.
    m.ObjectTargets.get("T1").set("isDead", true);
    // A test holds when the flag equals the wanted value, so asking a missing record for false
    // holds: T3 with isDead false gives true, with isDead true gives false.
    for (const Read& r : std::vector<Read>{{{"T1", "isDead", true}, true},
                                           {{"T1", "isDead", false}, false},
                                           {{"T1", "isEscaped", false}, true},
                                           {{"T3", "isDead", true}, false},
                                           {{"T3", "isDead", false}, true},
                                           {{"T3", "isEscaped", true}, false}}) {
        SCOPED_TRACE(r.test.actor + " " + r.test.flag + " " + std::to_string(r.test.value));
        EXPECT_EQ(MissionScene::recordSays(m, r.test), r.holds);
    }
    // Comes last, as it wipes the records that the reads above depend on.
    m.ObjectTargets = Value::null();
    EXPECT_TRUE(MissionScene::recordSays(m, {"T1", "isDead", false})) << "no records at all";
}

}  // namespace
