// The story scenes' rules as tables: the records as the scene's actors left
// them, and the verdict the scene's check writes. The cases pick the orders
// that matter (dead and escaped together, both zones hit, a witness dead, a
// record no actor registered).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/MainTimeline.h"
#include "platform/value/ValueObject.h"
#include "scenes/MissionScenes.h"
#include "support/GameTestPlayer.h"

namespace {

using longshot::MainTimeline;
using longshot::MissionScene;
using platform::Value;
using testing_support::GameTestPlayer;

struct RuleCase {
    std::string flags;   // "T1.isDead T2.isEscaped": the flags set true; every other flag is false
    std::string result;  // "unset", "success" or "fail"
};

struct SceneRules {
    std::string label;
    std::vector<RuleCase> cases;
};

// The records of every actor in the scene's table, all flags false.
void freshRecords(MainTimeline& main, const MissionScene& scene) {
    main.ObjectTargets = Value::object();
    for (const auto& actor : scene.table().actors) {
        Value record = Value::object();
        for (const char* flag : {"isDead", "isDead2", "isEscaped"}) record.set(flag, false);
        main.ObjectTargets.set(actor.name, record);
    }
}

void setFlags(MainTimeline& main, const std::string& flags) {
    std::istringstream words(flags);
    std::string word;
    while (words >> word) {
        const size_t dot = word.find('.');
        ASSERT_NE(dot, std::string::npos) << word;
        const Value record = main.ObjectTargets.get(word.substr(0, dot));
        ASSERT_TRUE(record.isObject()) << word << ": no such actor in the scene";
        record.set(word.substr(dot + 1), true);
    }
}

std::unique_ptr<MissionScene> sceneOf(const std::string& label) {
    for (const auto& entry : longshot::missionScenes())
        if (entry.label == label) return entry.make();
    return nullptr;
}

// A single target's usual rule on `t`: dead wins (even escaped), escaped loses.
std::vector<RuleCase> killOrLose(const std::string& t) {
    return {{"", "unset"}, {t + ".isDead", "success"}, {t + ".isEscaped", "fail"}, {t + ".isDead " + t + ".isEscaped", "success"}};
}
// Only the accident wins: the accident's kill sets both flags.
std::vector<RuleCase> accidentOnly(const std::string& t) {
    return {{"", "unset"},
            {t + ".isDead2 " + t + ".isDead", "success"},
            {t + ".isDead2 " + t + ".isEscaped", "success"},
            {t + ".isDead", "fail"},
            {t + ".isEscaped", "fail"}};
}
std::vector<RuleCase> plus(std::vector<RuleCase> cases, const std::vector<RuleCase>& more) {
    cases.insert(cases.end(), more.begin(), more.end());
    return cases;
}

const std::vector<SceneRules>& storyRules() {
    static const std::vector<SceneRules> rules = {
        {"artstudio_mission", killOrLose("T1")},
        {"jetpack_mission", accidentOnly("T1")},
        {"office_mission", killOrLose("T1")},
        {"battingCage_mission", accidentOnly("T1")},
        // The other contestants and the host decide nothing.
        {"eatingContest_mission", plus(killOrLose("T2"), {{"T1.isDead T3.isDead T4.isDead", "unset"}, {"T4.isDead2", "unset"}})},
        {"garbageTruck_mission", accidentOnly("T1")},
        {"bbq_mission",
         {{"", "unset"},
          {"T1.isDead2 T2.isDead2 T1.isDead T2.isDead", "success"},
          {"T1.isDead2 T2.isDead2 T1.isEscaped", "success"},
          {"T1.isDead2 T1.isDead", "fail"},  // the explosion without the friend
          {"T1.isDead2", "unset"},
          {"T1.isEscaped", "fail"},
          {"T2.isDead", "fail"},
          {"T2.isEscaped", "fail"}}},
        {"movieset_mission", plus(killOrLose("T2"), {{"T1.isDead", "unset"}, {"T1.isEscaped", "unset"}})},
        {"metalConcert_mission",
         {{"", "unset"},
          {"T1.isDead2 T2.isDead2 T3.isDead2", "success"},
          {"T1.isDead2 T2.isDead2 T3.isDead2 T3.isEscaped T2.isDead", "success"},
          {"T1.isDead2 T2.isDead2", "unset"},
          {"T1.isDead2 T2.isDead2 T3.isDead", "fail"},
          {"T1.isDead", "fail"},
          {"T1.isEscaped", "fail"},
          {"T2.isDead", "fail"},
          {"T2.isEscaped", "fail"},
          {"T3.isEscaped", "fail"}}},
        {"café_mission", plus(killOrLose("T2"), {{"T1.isDead T3.isDead", "unset"}})},
        {"restaurant_mission", plus(killOrLose("T3"), {{"T1.isDead T2.isDead T7.isEscaped", "unset"}})},
        {"wreckingBall_mission", accidentOnly("T1")},
        {"billboard_mission", killOrLose("T1")},
        {"swimjump_mission", plus(killOrLose("T4"), {{"T1.isDead T5.isDead T6.isEscaped", "unset"}})},
        // A dead witness loses, but a dead target is tested first.
        {"motorGarage_mission",
         plus(killOrLose("T1"), {{"T2.isDead", "fail"}, {"T3.isDead", "fail"}, {"T1.isDead T2.isDead T3.isDead", "success"}})},
        {"helipad_mission", plus(killOrLose("T1"), {{"T2.isDead T3.isEscaped", "unset"}})},
        {"office2_mission", plus(killOrLose("T2"), {{"T1.isDead T4.isDead", "unset"}})},
        {"trainstation_mission", plus(killOrLose("T4"), {{"T1.isDead T6.isEscaped", "unset"}})},
        // The pair's deaths and escapes lose before all cans down can win.
        {"tivoli_mission",
         {{"", "unset"},
          {"T3.isDead T4.isDead T5.isDead", "success"},
          {"T3.isDead T4.isDead", "unset"},
          {"T1.isDead", "fail"},
          {"T2.isDead T3.isDead T4.isDead T5.isDead", "fail"},
          {"T1.isEscaped T3.isDead T4.isDead T5.isDead", "fail"},
          {"T2.isEscaped", "fail"}}},
        {"graffiti_mission",
         {{"", "unset"},
          {"T1.isDead T2.isDead", "success"},
          {"T1.isDead T2.isDead T2.isEscaped", "success"},
          {"T1.isDead", "unset"},
          {"T1.isDead T2.isEscaped", "fail"},
          {"T1.isEscaped", "fail"}}},
        // The allies' deaths lose in the order T6, T7, T5; the four guards
        // of the other side must all be dead; T4 and T8 decide nothing.
        {"airfield_mission",
         {{"", "unset"},
          {"T1.isDead T2.isDead T3.isDead T9.isDead", "success"},
          {"T1.isDead T2.isDead T3.isDead T9.isDead T4.isDead T8.isDead", "success"},
          {"T1.isDead T2.isDead T3.isDead", "unset"},
          {"T4.isDead T8.isDead", "unset"},
          {"T6.isDead", "fail"},
          {"T7.isDead", "fail"},
          {"T5.isDead", "fail"},
          {"T1.isDead T2.isDead T3.isDead T9.isDead T6.isDead", "fail"},
          {"T1.isEscaped T2.isEscaped T3.isEscaped T9.isEscaped", "unset"}}},
        // Its rule also reads T2's escape, but the scene places no T2: it
        // decides on T1 alone.
        {"taichi_mission", killOrLose("T1")},
        {"dj_mission", killOrLose("T1")},
        {"circularSaw_mission", plus(killOrLose("T1"), {{"T2.isDead", "fail"}, {"T1.isDead T2.isDead", "success"}})},
        {"golfCourse_mission", plus(killOrLose("T1"), {{"T2.isDead T2.isEscaped", "unset"}})},
    };
    return rules;
}

TEST(StoryRules, EachSceneDecidesInItsTestOrder) {
    GameTestPlayer p;
    p.launch();
    MainTimeline& main = p.main();
    main.tutorialGuides = Value::object();
    for (const SceneRules& scene : storyRules()) {
        const std::unique_ptr<MissionScene> staged = sceneOf(scene.label);
        ASSERT_TRUE(staged) << scene.label;
        for (const RuleCase& c : scene.cases) {
            SCOPED_TRACE(scene.label + " [" + c.flags + "]");
            freshRecords(main, *staged);
            setFlags(main, c.flags);
            main.missionResult.reset();
            staged->check();
            EXPECT_EQ(main.missionResult.value_or("unset"), c.result);
        }
    }
}

TEST(StoryRules, EveryStoryLabelHasItsRuleTable) {
    std::vector<std::string> labels;
    for (const SceneRules& scene : storyRules()) labels.push_back(scene.label);
    for (const char* label :
         {"artstudio_mission", "jetpack_mission", "office_mission", "battingCage_mission", "eatingContest_mission",
          "garbageTruck_mission", "bbq_mission", "movieset_mission", "metalConcert_mission", "café_mission",
          "restaurant_mission", "wreckingBall_mission", "billboard_mission", "swimjump_mission", "motorGarage_mission",
          "helipad_mission", "office2_mission", "trainstation_mission", "tivoli_mission", "graffiti_mission",
          "airfield_mission", "taichi_mission", "dj_mission", "circularSaw_mission", "golfCourse_mission"})
        EXPECT_NE(std::find(labels.begin(), labels.end(), label), labels.end()) << label;
}

// A record no actor registered reads as all flags false: no error, and the
// rule decides on the records there are.
TEST(StoryRules, AMissingRecordReadsAsAllFlagsFalse) {
    GameTestPlayer p;
    p.launch();
    MainTimeline& main = p.main();
    const std::unique_ptr<MissionScene> taichi = sceneOf("taichi_mission");
    ASSERT_TRUE(taichi);
    for (const auto& [flags, result] : std::vector<std::pair<std::string, std::string>>{
             {"", "unset"}, {"isDead", "success"}, {"isEscaped", "fail"}}) {
        SCOPED_TRACE(flags);
        main.ObjectTargets = Value::object();
        Value record = Value::object();
        if (!flags.empty()) record.set(flags, true);
        main.ObjectTargets.set("T1", record);  // no T2, and T1 without the other flags
        main.missionResult.reset();
        taichi->check();
        EXPECT_EQ(main.missionResult.value_or("unset"), result);
    }
}

// The second mission ends the tutorial only when it is won.
TEST(StoryRules, TheArtStudioMarksTheTutorialDoneOnlyOnSuccess) {
    GameTestPlayer p;
    p.launch();
    MainTimeline& main = p.main();
    const std::unique_ptr<MissionScene> studio = sceneOf("artstudio_mission");
    ASSERT_TRUE(studio);
    for (const auto& [flags, done] : std::vector<std::pair<std::string, bool>>{
             {"", false}, {"T1.isEscaped", false}, {"T1.isDead", true}}) {
        SCOPED_TRACE(flags);
        main.tutorialGuides = Value::object();
        freshRecords(main, *studio);
        setFlags(main, flags);
        main.missionResult.reset();
        studio->check();
        EXPECT_EQ(Value::looseEquals(main.tutorialGuides.get("secondMissionCompleted"), true), done);
    }
}

}  // namespace
