// One mission's run: the set-up order, the controls by platform, the result
// poll, the ending, the tear-down and the special mission's hand-over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MainTimeline.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TouchEvent.h"
#include "platform/player/Create.h"
#include "platform/time/TimerFunctions.h"
#include "platform/tween/fl/Tween.h"
#include "platform/tween/fl/TweenEvent.h"
#include "platform/tween/fl/easing/Regular.h"
#include "platform/tween/greensock/TweenMax.h"
#include "platform/tween/greensock/TweenVars.h"
#include "platform/value/ValueArray.h"
#include "scenes/mission_holder_209.h"
#include "support/GameTestPlayer.h"

namespace {

using longshot::MainTimeline;
using longshot::mission_holder_209;
using platform::Value;
using testing_support::GameTestPlayer;

// A player standing in the bar mission, right after its set-up.
struct BarMission {
    // Declared before `m`, since members are initialised in declaration order and `m` is a
    // reference obtained from this player.
    GameTestPlayer player;
    MainTimeline& m;

    // The comma expression runs the player to the hub before `main()` is read, so `m` binds to a
    // timeline that has already got there. The mission itself starts in the body, once both
    // members exist.
    explicit BarMission(GameTestPlayer::Options options = {}, GameTestPlayer::MissionStart start = {})
        : player(std::move(options)), m((player.runToHub(), player.main())) {
        player.startMission(start);
    }

    // Looked up by path at each call, not stored, so a test that needs the holder across a
    // tear-down has to take its own reference first.
    mission_holder_209& holder() { return player.get<mission_holder_209>("root.scene_holder.mission_holder"); }

    // Replaces the scene's rule by one that counts its calls and answers
    // `result` from the `answerAfter`-th call on.
    int* countRule(std::optional<std::string> result = std::nullopt, int answerAfter = 1) {
        // The counter lives on the heap and is shared by the rule and `rules_`. The raw pointer
        // handed back therefore stays readable after the tear-down, even if the rule that captured
        // it has been dropped.
        auto calls = std::make_shared<int>(0);
        // The count goes up before the comparison, so `answerAfter` is one-based: with 3, calls 1
        // and 2 leave `missionResult` alone and call 3 sets it. Without a `result` the rule counts
        // but gives no answer, which keeps the poll running.
        holder().checkWinningCondition = [this, calls, result, answerAfter] {
            if (++*calls >= answerAfter && result) m.missionResult = result;
        };
        rules_.push_back(calls);
        return calls.get();
    }

private:
    // Holds a share of each counter for as long as the fixture lives; without it the pointer from
    // `countRule` could dangle.
    std::vector<std::shared_ptr<int>> rules_;
};

// The order of the set-up can't be read from its end state, so a listener takes a snapshot at the
// moment the actor joins the scene, and the checks compare that snapshot with the values after
// `startMission`.
TEST(MissionRunSetUp, SceneIsStagedInsideTheTitleCardJump) {
    GameTestPlayer player;
    player.runToHub();
    MainTimeline& m = player.main();
    // Zero serves as a marker: the set-up ends with 300 here, so a listener that still reads 0 ran
    // before that assignment.
    m.maxWindMech = 0;

    // The drinker's own registration stands in for any actor's: when the
    // scene adds its actor, note the set-up's progress and register it.
    struct Seen {
        // The defaults are values the checks below reject, such as -1 for `maxWindMech`, so a
        // field that was not filled in cannot pass by chance.
        bool added = false;
        std::optional<std::string> titleLabel;
        int maxWindMech = -1;
        bool freshList = false;
    } seen;
    m.addEventListener(platform::Event::ADDED, platform::Listener([&](platform::Event& e) {
                           auto* actor = dynamic_cast<platform::DisplayObject*>(e.target());
                           // The scene adds other objects too, and the `added` guard keeps the
                           // first matching actor's snapshot from being overwritten by a later
                           // one.
                           if (seen.added || !actor || actor->className() != "target_drinkingbeer_all") return;
                           seen.added = true;
                           seen.titleLabel = m.screen_preloader->currentFrameLabel();
                           seen.maxWindMech = m.maxWindMech;
                           // The type is tested before `asArray()` is called, so a list that is
                           // not an array gives false here and fails the later check.
                           seen.freshList = m.targetArray.isArray() && m.targetArray.asArray().size() == 0;
                           // Registering inside the handler puts T1 on the list while the set-up
                           // is still under way; the `ObjectTargets` check further down depends on
                           // it.
                           m.pushToTargetArray("T1");
                       }));
    player.startMission({.label = "bar_mission", .distance = 120, .wind = 7});

    ASSERT_TRUE(seen.added);
    EXPECT_EQ(seen.titleLabel, "title") << "the scene runs at the title card's jump";
    EXPECT_EQ(seen.maxWindMech, 0) << "before the aiming tunables are set";
    EXPECT_TRUE(seen.freshList) << "after the list is reset";

    // The set-up then built the record and the scene gave it its role.
    EXPECT_EQ(m.ObjectTargets.get("T1").get("targetType").toString(), "target");
    EXPECT_EQ(m.maxWindMech, 300);
    auto& holder = player.get<mission_holder_209>("root.scene_holder.mission_holder");
    EXPECT_EQ(holder.currentFrameLabel(), "bar_mission");
    EXPECT_TRUE(holder.checkWinningCondition);
    EXPECT_EQ(m.missionObjectiveInfoID, "bar_mission");

    EXPECT_EQ(m.currentFrameLabel(), "loadMission");
    EXPECT_FALSE(m.isPlaying());
    EXPECT_TRUE(m.missionLive);
    EXPECT_FALSE(m.missionResult.has_value());
    EXPECT_EQ(m.windValue, 7);
    EXPECT_EQ(m.distance, 120);
    EXPECT_EQ(m.checkResultsTime, 5000);
    EXPECT_EQ(m.errorTag, "bar_mission");
    // An id of 0 means that no interval is running. The poll tests therefore call
    // `startResultCheck` themselves.
    EXPECT_EQ(m.checkResultsInterval, 0u) << "the set-up starts no poll";
}

TEST(MissionRunControls, TouchOnDevicesMouseElsewhereAndTheTearDownRemovesThem) {
    struct Case {
        const char* platform;
        bool touch;
    };
    for (const Case& c : std::vector<Case>{{"iOS", true}, {"Android", true}, {"Adobe Windows", false}}) {
        SCOPED_TRACE(c.platform);
        GameTestPlayer::Options o;
        o.platform = c.platform;
        // A fresh mission for each platform: the name goes in with the options, so it is in place
        // before the set-up chooses which listeners to add.
        BarMission run(o);
        ASSERT_EQ(run.m.platform, c.platform);
        std::vector<platform::MovieClip*> controls{run.m.fire_btn.get(), run.m.reload_btn.get(),
                                                   run.m.btn_powerup_spotter.get(), run.m.btn_powerup_breath.get(),
                                                   run.m.btn_powerup_power.get()};
        const char* used = c.touch ? platform::TouchEvent::TOUCH_BEGIN : platform::MouseEvent::MOUSE_DOWN;
        // The opposite event is checked as well, because a control listening to both could react
        // twice to one press. On iOS, for example, TOUCH_BEGIN must be present and MOUSE_DOWN
        // absent.
        const char* unused = c.touch ? platform::MouseEvent::MOUSE_DOWN : platform::TouchEvent::TOUCH_BEGIN;
        for (platform::MovieClip* control : controls) {
            ASSERT_NE(control, nullptr);
            EXPECT_TRUE(control->hasEventListener(used)) << control->name();
            EXPECT_FALSE(control->hasEventListener(unused)) << control->name();
        }
        run.m.cleanUpMission_total();
        for (platform::MovieClip* control : controls) EXPECT_FALSE(control->hasEventListener(used)) << control->name();
    }
}

// Counted from the first start, the restart comes at 3000 ms, so the poll is due at 8000. At 7980
// the count is still 0, which also shows that the first interval did not fire at 5000; the last 20
// ms bring the poll.
TEST(MissionRunPoll, EveryStartRestartsThePeriod) {
    BarMission run;
    int* polls = run.countRule();
    run.m.startResultCheck();
    run.player.advanceMs(3000);
    run.m.startResultCheck();
    run.player.advanceMs(4980);
    EXPECT_EQ(*polls, 0);
    run.player.advanceMs(20);
    EXPECT_EQ(*polls, 1);
    run.player.advanceMs(5000);
    EXPECT_EQ(*polls, 2) << "no result: the poll goes on";
}

// The length is given in frames and turned into milliseconds at 20 ms a frame: 30 frames give 600
// and 7 give 140. The new period takes effect at the next `startResultCheck`, so after 4000 ms the
// 5000 ms interval has still not fired.
TEST(MissionRunPoll, AnimationLengthSetsTheNextPeriodOnly) {
    BarMission run;
    int* polls = run.countRule();
    run.m.startResultCheck();
    run.m.adjustResultsTime(30);
    EXPECT_EQ(run.m.checkResultsTime, 600);
    run.player.advanceMs(4000);
    EXPECT_EQ(*polls, 0) << "the running interval keeps its period";
    run.m.startResultCheck();
    run.player.advanceMs(600);
    EXPECT_EQ(*polls, 1);
    run.m.adjustResultsTime(7);
    EXPECT_EQ(run.m.checkResultsTime, 140);
}

// The rows set the inputs directly and call the one method, with no mission running. Wind and
// distance markers go off at a value of 0, and the wind is negative below 50, so 50 and 49 sit on
// either side of the limit. Power-ups come on with the distance guide seen and a distance above 0,
// or stay on if they were on before.
TEST(MissionRunData, AdjustmentsDeriveBonusWindSideMarkersAndPowerUps) {
    struct Case {
        const char* what;
        int wind;
        double distance;
        double windDirection;
        Value firstDistance;
        bool hard;
        bool powerUpsBefore;
        // expected
        bool windMarkers, distanceMarkers, negativeWind, powerUps;
        int hardBonus;
    };
    const std::vector<Case> cases{
        {"plain", 10, 100, 75, Value(), false, false, true, true, false, false, 0},
        {"no wind", 0, 100, 75, Value(), false, false, false, true, false, false, 0},
        {"no distance", 10, 0, 75, Value(true), false, false, true, false, false, false, 0},
        {"direction 50", 10, 100, 50, Value(), false, false, true, true, false, false, 0},
        {"direction 49", 10, 100, 49, Value(), false, false, true, true, true, false, 0},
        {"hard", 10, 100, 75, Value(), true, false, true, true, false, false, 1},
        {"distance guide seen", 10, 100, 75, Value(true), false, false, true, true, false, true, 0},
        {"power-ups stay on", 0, 0, 75, Value(), false, true, false, false, false, true, 0},
    };
    GameTestPlayer player;
    player.runToHub();
    MainTimeline& m = player.main();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The counters start away from zero, so the zeros expected below prove a reset and not
        // just an untouched field.
        m.targetsKilled = m.witnessesKilled = m.accidentsCaused = m.shotsFired = m.shotsHit = 4;
        m.runningKillBonus = m.movingKillBonus = 2;
        m.accuracy = 50;
        m.windValue = c.wind;
        m.distance = c.distance;
        m.randomNrForWindDirection = c.windDirection;
        m.tutorialGuides = Value::object({{"firstDistance", c.firstDistance}});
        m.hardMission = c.hard;
        m.powerUpsON = c.powerUpsBefore;
        // Both markers are forced on for each row because the rows share one timeline. Otherwise
        // the "no wind" row would leave its marker off for the next row, and a marker that was
        // never switched off could not be told from one that was.
        m.windMarkersOn = m.distanceMarkersOn = true;
        m.missionDataAdjustments();
        EXPECT_EQ(m.windMarkersOn, c.windMarkers);
        EXPECT_EQ(m.distanceMarkersOn, c.distanceMarkers);
        EXPECT_EQ(m.negativeWind, c.negativeWind);
        EXPECT_EQ(m.powerUpsON, c.powerUps);
        EXPECT_EQ(m.hardMissionBonus, c.hardBonus);
        for (int counter : {m.targetsKilled, m.witnessesKilled, m.accidentsCaused, m.shotsFired, m.shotsHit,
                            m.runningKillBonus, m.movingKillBonus})
            EXPECT_EQ(counter, 0);
        EXPECT_EQ(m.accuracy, 0);
    }
}

// The list decides what is counted and the records say how. A name listed twice is counted twice,
// so T1, T2, T1 with T1 dead gives 2, and a listed name without a record, like T9, adds nothing.
// Accidents work as a flag: two targets lost that way give 2 targets but 1 accident.
TEST(MissionRunKills, CountedFromTheRecordsInListOrder) {
    struct Actor {
        const char* name;
        const char* role;
        bool dead, accident, escaped;
    };
    struct Case {
        const char* what;
        std::vector<const char*> list;
        std::vector<Actor> records;
        int targets, witnesses, accidents;
    };
    const std::vector<Case> cases{
        {"empty list", {}, {}, 0, 0, 0},
        {"target killed", {"T1"}, {{"T1", "target", true, false, false}}, 1, 0, 0},
        {"target by accident", {"T1"}, {{"T1", "target", false, true, false}}, 1, 0, 1},
        {"two accidents count one",
         {"T1", "T2"},
         {{"T1", "target", false, true, false}, {"T2", "target", false, true, false}},
         2,
         0,
         1},
        {"innocent and ally count nothing",
         {"T1", "T2"},
         {{"T1", "innocent", true, false, false}, {"T2", "ally", true, false, false}},
         0,
         0,
         0},
        {"escaped counts nothing", {"T1"}, {{"T1", "target", false, false, true}}, 0, 0, 0},
        {"witness", {"T1", "T2"}, {{"T1", "witness", true, false, false}, {"T2", "target", false, false, false}}, 0, 1, 0},
        {"listed twice counts twice", {"T1", "T2", "T1"}, {{"T1", "target", true, false, false}, {"T2", "target", false, false, false}}, 2, 0, 0},
        {"registered too late", {"T1", "T9"}, {{"T1", "target", true, false, false}}, 1, 0, 0},
    };
    GameTestPlayer player;
    player.runToHub();
    MainTimeline& m = player.main();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one timeline, so the totals are cleared to keep one row's result out of
        // the next.
        m.targetsKilled = m.witnessesKilled = m.accidentsCaused = 0;
        m.targetArray = Value::array();
        for (const char* name : c.list) m.targetArray.push(name);
        m.ObjectTargets = Value::object();
        // An accident is recorded in `isDead2`, apart from `isDead`, so the accident rows leave
        // `isDead` false and still expect the target to count.
        for (const Actor& a : c.records)
            m.ObjectTargets.set(a.name, Value::object({{"name", a.name},
                                                       {"targetType", a.role},
                                                       {"isDead", a.dead},
                                                       {"isDead2", a.accident},
                                                       {"isEscaped", a.escaped}}));
        m.calcExtraScoreStats();
        EXPECT_EQ(m.targetsKilled, c.targets);
        EXPECT_EQ(m.witnessesKilled, c.witnesses);
        EXPECT_EQ(m.accidentsCaused, c.accidents);
    }
}

TEST(MissionRunEnding, RunsOnceCountsAtTheResultAndEntersResults) {
    BarMission run;
    MainTimeline& m = run.m;
    m.targetArray = Value::array({"T1", "T2"});
    // `loadTargets` builds the records from the list, so it has to run before the roles and deaths
    // are written into them.
    m.loadTargets();
    m.ObjectTargets.get("T1").set("targetType", "target");
    m.ObjectTargets.get("T2").set("targetType", "target");
    m.ObjectTargets.get("T1").set("isDead", true);
    int* polls = run.countRule("success");

    m.startResultCheck();
    run.player.advanceMs(5000);
    // The first poll gets its answer at 5000 ms and the ending begins in that same call: the kills
    // are counted and the fade is already on frame 2.
    ASSERT_EQ(*polls, 1);
    EXPECT_TRUE(m.missionEnding);
    EXPECT_EQ(m.targetsKilled, 1);
    EXPECT_EQ(m.fadeout_mc->currentFrame(), 2);
    EXPECT_TRUE(m.fadeout_mc->isPlaying());

    // During the fade: a kill is not counted, a hit's restart of the poll
    // with a short period and a second terminator start no second ending.
    m.ObjectTargets.get("T2").set("isDead", true);
    // Five frames make a period of 100 ms, so a poll restarted here would fire four times within
    // the next 480 ms. The unchanged count shows that the ending holds it back.
    m.adjustResultsTime(5);
    m.startResultCheck();
    m.missionTerminator();
    run.player.advanceMs(480);
    EXPECT_EQ(*polls, 1);
    EXPECT_EQ(m.currentScene().name, "Missions");
    // These 20 ms complete the 500 ms between the result and the jump to the Results scene.
    run.player.advanceMs(20);
    EXPECT_EQ(m.currentScene().name, "Results");
    EXPECT_EQ(m.currentFrame(), 1);
    // T2 died during the fade, so a second count on the way to the results would give 2.
    EXPECT_EQ(m.targetsKilled, 1);
    EXPECT_EQ(m.missionResult, "success");
    EXPECT_FALSE(m.missionLive);
    EXPECT_TRUE(m.ObjectTargets.get("T1").isObject()) << "the records stay for the result screen";
    // At the 100 ms period set during the fade, a surviving poll would have fired about 20 times
    // by now.
    run.player.advanceMs(2000);
    EXPECT_EQ(*polls, 1);
    EXPECT_EQ(m.currentScene().name, "Results");
}

// The mission is loaded with one of each thing that could outlive it: a poll, a time-out kept in a
// field, one kept nowhere, a tween of each kit, a scene actor and a hand-built one. After the
// tear-down each is checked, then time runs on to catch late effects.
TEST(MissionRunTearDown, LeavesNoTimerTweenListenerOrActor) {
    BarMission run;
    MainTimeline& m = run.m;
    mission_holder_209& holder = run.holder();
    ASSERT_NE(holder.getChildByName("T1"), nullptr);
    auto* t1 = holder.getChildByName("T1")->asMovieClip();
    // A generic person: state clip `s` with its body `s2`.
    auto person = platform::create<platform::MovieClip>();
    person->setName("T2");
    auto s = platform::create<platform::MovieClip>();
    s->setName("s");
    auto s2 = platform::create<platform::MovieClip>();
    s2->setName("s2");
    s->addChild(s2);
    person->addChild(s);
    // The local pointers keep the person and its clips alive after the tear-down takes them off
    // the holder, so their play state can still be read.
    holder.addChild(person);
    // "T9" registered but already gone: skipped.
    m.targetArray = Value::array({"T9", "T1", "T2"});
    int* polls = run.countRule();
    m.startResultCheck();
    // The id goes into the mission's field and into a local copy, so the scheduler can still be
    // asked about it whatever the tear-down does to the field.
    const unsigned sceneTimeout = m.myTimeout3 =
        platform::setTimeout([] { ADD_FAILURE() << "scene time-out after the tear-down"; }, 100);
    // No field knows this id, so it can be cancelled only by a tear-down that reaches beyond the
    // time-outs the timeline has stored.
    const unsigned stray = platform::setTimeout([] { ADD_FAILURE() << "time-out after the tear-down"; }, 300);
    platform::TweenMax::to(t1, 5, platform::TweenVars().x(300));
    ASSERT_FALSE(platform::TweenMax::getAllTweens().empty());

    // A sway leg under way.
    const auto sway = std::make_shared<platform::fl::Tween>(&holder, "y", platform::fl::easing::Regular::easeInOut,
                                                            -5, 5, 2, true);
    sway->addEventListener(platform::fl::TweenEvent::MOTION_FINISH, &m, &MainTimeline::tweenComplete);
    // The timeline shares the tween with the local pointer, which makes it possible to check that
    // it was stopped and lost its listener, and was not merely released.
    m.stabilitySwayTween = sway;

    m.cleanUpMission_total();

    EXPECT_FALSE(m.stabilitySwayTween);
    EXPECT_FALSE(sway->isPlaying());
    EXPECT_FALSE(sway->hasEventListener(platform::fl::TweenEvent::MOTION_FINISH));
    EXPECT_FALSE(m.missionLive);
    EXPECT_EQ(holder.getChildByName("T1"), nullptr);
    EXPECT_EQ(holder.getChildByName("T2"), nullptr);
    EXPECT_FALSE(s2->isPlaying());
    EXPECT_TRUE(s->isPlaying()) << "a person's body stops, not its state clip";
    // The list becomes null, not an empty array, and the late `pushToTargetArray` below must not
    // bring it back.
    EXPECT_TRUE(m.targetArray.isNull());
    EXPECT_TRUE(platform::TweenMax::getAllTweens().empty());
    EXPECT_FALSE(run.player.runtime().scheduler().isPending(stray));
    EXPECT_FALSE(run.player.runtime().scheduler().isPending(sceneTimeout));
    EXPECT_EQ(m.checkResultsInterval, 0u);

    // Late calls of a finished mission do nothing.
    m.checkResults();
    m.startResultCheck();
    m.leaveMission();
    m.pushToTargetArray("T1");
    // Longer than the 5000 ms period, so a poll restarted by the late calls would show up in the
    // count. It also passes the 100 and 300 ms at which the two time-outs would report a failure.
    run.player.advanceMs(6000);
    EXPECT_EQ(*polls, 0);
    EXPECT_EQ(m.currentScene().name, "Missions");
    EXPECT_TRUE(m.targetArray.isNull());
}

TEST(MissionRunSpecial, TitleCardThenTheInfiltrationFrameASecondLater) {
    GameTestPlayer player;
    player.runToHub();
    MainTimeline& m = player.main();
    m.missionLabel = "infiltration_mission";
    // A direction of 10 lies below the limit of 50. Together with the kill count of 3, it shows
    // through `negativeWind` and the reset to 0 that the data adjustments run here too, while the
    // marker in `maxWindMech` stays untouched.
    m.randomNrForWindDirection = 10;
    m.targetsKilled = 3;
    m.maxWindMech = 0;
    m.gotoAndStop("loadMission", "SpecMissions");
    EXPECT_EQ(m.currentScene().name, "SpecMissions");
    EXPECT_EQ(m.screen_preloader->currentFrameLabel(), "title");
    EXPECT_EQ(m.targetsKilled, 0);
    EXPECT_TRUE(m.negativeWind);
    EXPECT_EQ(m.maxWindMech, 0) << "none of the mission set-up runs";
    EXPECT_FALSE(m.missionLive);
    // The hand-over is due at 1000 ms: at 980 the title card's frame still stands, and the next 20
    // ms bring the jump.
    player.advanceMs(980);
    EXPECT_EQ(m.currentFrameLabel(), "loadMission");
    player.advanceMs(20);
    EXPECT_EQ(m.currentFrameLabel(), "infiltration_mission");
    EXPECT_FALSE(m.isPlaying());
    // The id returns to 0 once the time-out has fired, so it no longer names a pending one.
    EXPECT_EQ(m.goSpecMissTimeout, 0u);
}

}  // namespace
