// The story scenes' choreography on the virtual clock: timed walks and
// strokes, the scripted gunfight, the garbage round and the accident
// set-pieces, each on its frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/MainTimeline.h"
#include "platform/display/MovieClip.h"
#include "support/GameTestPlayer.h"

namespace {

using longshot::MainTimeline;
using platform::MovieClip;
using testing_support::GameTestPlayer;

// A story mission at distance 0 and wind 0, timed from its frame script.
struct StagedRun {
    GameTestPlayer p;
    double t0 = 0;  // the clock when the scene frame's script ran

    explicit StagedRun(const std::string& label) {
        p.runToHub();
        p.startMission({.label = label, .distance = 0, .wind = 0});
        for (int i = 0; i < 500 && !staged(label); ++i) p.advanceFrames(1);
        EXPECT_TRUE(staged(label)) << label;
        t0 = p.nowMs();
    }
    bool staged(const std::string& label) {
        MovieClip* holder = p.main().missionHolder();
        return holder && holder->currentFrameLabel() == label && p.main().missionLive;
    }
    MainTimeline& main() { return p.main(); }
    MovieClip& holder() { return p.main().requireMissionHolder(); }
    MovieClip& actor(const std::string& name) { return holder().child<MovieClip>(name); }
    MovieClip& state(const std::string& name) { return actor(name).child<MovieClip>("s"); }
    // Plays until `ms` after the frame script.
    void to(double ms) {
        while (p.nowMs() < t0 + ms) p.advanceFrames(1);
    }
    // Plays frame by frame until `done`, at most `frames`; the frames played.
    int until(const std::function<bool()>& done, int frames) {
        for (int n = 0; n < frames; ++n) {
            if (done()) return n;
            p.advanceFrames(1);
        }
        return done() ? frames : -1;
    }
    bool flag(const std::string& name, const std::string& key) {
        return main().ObjectTargets.get(name).get(key).toBoolean();
    }
    std::string label(const std::string& name) { return actor(name).currentLabel().value_or(""); }
    // As the hit test kills through the body zone: the record, then the kill label.
    void shootDead(const std::string& name, const std::string& killLabel) {
        main().ObjectTargets.get(name).set("isDead", true);
        actor(name).gotoAndStop(killLabel);
    }
};

// ---- timed walks: each starts at its delay, on its field -----------------------------------------

struct TimedWalk {
    std::string label;
    unsigned MainTimeline::*field;
    std::string actor;
    double delayMs;
    double startX;  // where the actor stands until then
    double dir;     // +1 right, -1 left
};

TEST(StoryChoreography, WalksStartOnTheirFieldsAtTheirDelays) {
    using M = MainTimeline;
    const std::vector<TimedWalk> walks = {
        {"café_mission", &M::myTimeout1, "T1", 3000, -455, +1},
        {"restaurant_mission", &M::myTimeout1, "T1", 3000, -511, +1},
        {"motorGarage_mission", &M::myTimeout1, "T1", 2500, -223, +1},
        {"helipad_mission", &M::myTimeout1, "T1", 10000, 488, -1},
        {"golfCourse_mission", &M::myTimeout1, "T1", 7000, 26, +1},
        {"circularSaw_mission", &M::myTimeout1, "T2", 5000, 57, +1},
    };
    for (const TimedWalk& w : walks) {
        SCOPED_TRACE(w.label + " " + w.actor);
        StagedRun run(w.label);
        run.to(w.delayMs - 40);
        EXPECT_NE(run.main().*w.field, 0u) << "armed on its field";
        EXPECT_NEAR(run.actor(w.actor).x(), w.startX, 0.5) << "still in place just before";
        run.to(w.delayMs + 400);
        ASSERT_TRUE(run.main().missionLive);
        EXPECT_GT((run.actor(w.actor).x() - w.startX) * w.dir, 1) << "walking just after";
    }
}

// The café's target paces from the start: to the right at once, and back at 10 s.
TEST(StoryChoreography, TheCafeTargetPacesBackAndForth) {
    StagedRun run("café_mission");
    run.to(1000);
    const double early = run.actor("T2").x();
    EXPECT_GT(early, -251);
    run.to(9900);
    EXPECT_NEAR(run.actor("T2").x(), 337, 1) << "arrived after 7.84 s";
    run.to(10500);
    EXPECT_LT(run.actor("T2").x(), 337) << "the walk back at 10 s";
}

// The second walk of the motor garage replaces the first before it ends.
TEST(StoryChoreography, TheMotorGaragesSecondWalkTurnsTheFirst) {
    StagedRun run("motorGarage_mission");
    run.to(9960);
    const double before = run.actor("T1").x();
    EXPECT_LT(before, 131) << "the first walk has not arrived";
    EXPECT_GT(before, -223);
    run.to(10400);
    EXPECT_LT(run.actor("T1").x(), before) << "now towards the wall";
}

// The helipad ends 40 s after its frame script: the target counts as gone.
TEST(StoryChoreography, TheHelipadsTimeLimitEndsTheMissionAtFortySeconds) {
    StagedRun run("helipad_mission");
    run.to(39960);
    EXPECT_TRUE(run.main().missionLive);
    EXPECT_FALSE(run.main().missionResult.has_value());
    run.to(40000 + run.main().checkResultsTime + 100);
    EXPECT_EQ(run.main().missionResult.value_or("unset"), "fail");
}

// Five strokes at 3.1, 17.4, 31.7, 46.3 and 60.6 s send the ball across and
// back; it ends on the right.
TEST(StoryChoreography, GolfStrokesAlternateFiveTimesAndEndOnTheRight) {
    StagedRun run("golfCourse_mission");
    MovieClip& ball = run.holder().child<MovieClip>("golfBall_mc");
    EXPECT_EQ(ball.currentFrame(), 1);
    const std::vector<std::pair<double, const char*>> strokes = {
        {3100, "goRight"}, {17400, "goLeft"}, {31700, "goRight"}, {46300, "goLeft"}, {60600, "goRight"}};
    std::string last = "rest";
    for (const auto& [at, flight] : strokes) {
        SCOPED_TRACE(at);
        run.to(at - 40);
        EXPECT_EQ(ball.currentLabel().value_or(""), last) << "not yet";
        run.to(at + 40);
        ASSERT_TRUE(run.main().missionLive);
        EXPECT_EQ(ball.currentLabel().value_or(""), flight);
        last = flight;
    }
    run.to(64000);
    EXPECT_EQ(ball.currentFrame(), 31) << "resting on the right";
    EXPECT_FALSE(ball.isPlaying());
}

// ---- the airfield's gunfight ---------------------------------------------------------------------

// Who is already dead when the gunfight starts, and who the guards' four
// scripted kills take: T8 at 11.68 s while one of T1–T3 stands, T9 at 12.5 s
// while T6 or T7 stands, T6 at 21 s and T7 at 25 s while one of T1–T3 stands.
struct Gunfight {
    std::vector<std::string> deadBefore;
    std::vector<std::string> killed;  // by the guards, in the order of their kills
    std::string result;               // after the poll that starts at 25 s
};

TEST(StoryChoreography, TheAirfieldGuardsKillByTheirSidesStanding) {
    const std::vector<Gunfight> cases = {
        {{}, {"T8", "T9", "T6", "T7"}, "fail"},
        {{"T1", "T2", "T3"}, {"T9"}, "success"},  // the escort's kill of T9 wins it
        {{"T6", "T7"}, {"T8"}, "fail"},
        {{"T1", "T9"}, {"T8", "T6", "T7"}, "fail"},  // a dead victim is not killed again
    };
    const std::vector<std::pair<double, std::string>> kills = {{11680, "T8"}, {12500, "T9"}, {21000, "T6"}, {25000, "T7"}};
    for (const Gunfight& c : cases) {
        std::string names;
        for (const auto& n : c.deadBefore) names += n + " ";
        SCOPED_TRACE("dead before: " + names);
        StagedRun run("airfield_mission");
        const int health = run.main().health;
        run.to(5000);
        for (const auto& n : c.deadBefore) run.main().ObjectTargets.get(n).set("isDead", true);
        for (const auto& [at, victim] : kills) {
            const bool expected = std::find(c.killed.begin(), c.killed.end(), victim) != c.killed.end();
            const bool already = std::find(c.deadBefore.begin(), c.deadBefore.end(), victim) != c.deadBefore.end();
            run.to(at - 40);
            EXPECT_EQ(run.flag(victim, "isDead"), already) << victim << " before " << at;
            run.to(at + 40);
            EXPECT_EQ(run.flag(victim, "isDead"), already || expected) << victim << " after " << at;
            EXPECT_EQ(run.label(victim).find("death") != std::string::npos, expected) << victim << " shows a death";
        }
        EXPECT_FALSE(run.main().missionResult.has_value()) << "no poll before 25 s";
        run.to(25000 + run.main().checkResultsTime + 100);
        EXPECT_EQ(run.main().missionResult.value_or("unset"), c.result);
        EXPECT_EQ(run.main().health, health) << "the gunfight never hurts the player";
    }
}

// ---- the garbage round ---------------------------------------------------------------------------

std::string garbageKillLabel(int routeFrame) {
    if (routeFrame >= 859) return "death1";
    if (routeFrame >= 216) return "death2";
    if (routeFrame >= 75) return "death3";
    return "death1";
}

TEST(StoryChoreography, TheGarbageRoundSetsKillLabelsThrowsBagsAndDrivesOff) {
    StagedRun run("garbageTruck_mission");
    MovieClip& route = run.state("T1");
    MovieClip& bag = run.holder().child<MovieClip>("trashbag");
    MovieClip& topBag = run.holder().child<MovieClip>("trashbag_top");
    MovieClip& truckClip = run.actor("truck").child<MovieClip>("s_truck");
    EXPECT_EQ(run.main().deathLabel, "death1");
    // The round waits on frame 1 until the drive in (5 s) has ended.
    ASSERT_GE(run.until([&] { return route.currentFrame() > 1; }, 400), 250);

    int bagThrownAt = 0, topBagThrownAt = 0, grinderAt = 0;
    int previous = route.currentFrame();
    while (route.currentFrame() < 1019) {
        run.p.advanceFrames(1);
        const int f = route.currentFrame();
        ASSERT_EQ(f, previous + 1) << "the round plays without a break";
        previous = f;
        EXPECT_EQ(run.main().deathLabel, garbageKillLabel(f)) << "route frame " << f;
        if (!bagThrownAt && bag.currentFrame() > 1) bagThrownAt = f;
        if (!topBagThrownAt && topBag.currentFrame() > 1) topBagThrownAt = f;
        if (!grinderAt && truckClip.currentLabel() == "start_grind") grinderAt = f;
    }
    EXPECT_EQ(bagThrownAt, 188);
    EXPECT_EQ(topBagThrownAt, 216);
    EXPECT_EQ(grinderAt, 444);
    EXPECT_EQ(run.main().checkResultsTime, 3860) << "one grinder run per poll";

    // The drive off: the man's arrival is his escape, and it starts the poll.
    EXPECT_FALSE(run.flag("T1", "isEscaped"));
    const int frames = run.until([&] { return run.flag("T1", "isEscaped"); }, 400);
    EXPECT_GE(frames, 250) << "a 5 s drive";
    EXPECT_LE(frames, 252);
    EXPECT_NEAR(run.actor("T1").x(), 833.9, 0.01);
    EXPECT_FALSE(run.main().missionResult.has_value());
    run.p.advanceMs(3860 + 40);
    EXPECT_EQ(run.main().missionResult.value_or("unset"), "fail");
}

// A kill while he minds the grinder pulls him in: the accident is marked at
// once, the grinder restarts 50 frames later and the truck leaves 170 frames
// after that, when its grinder run ends.
TEST(StoryChoreography, TheGrinderDeathRestartsTheGrinderAndSendsTheTruckOff) {
    StagedRun run("garbageTruck_mission");
    MovieClip& route = run.state("T1");
    MovieClip& truckClip = run.actor("truck").child<MovieClip>("s_truck");
    ASSERT_GE(run.until([&] { return route.currentFrame() >= 300; }, 700), 0);
    ASSERT_EQ(run.main().deathLabel, "death2");
    run.shootDead("T1", run.main().deathLabel);
    EXPECT_TRUE(run.flag("T1", "isDead2")) << "on the grinder death's first frame";
    MovieClip& grinderDeath = run.state("T1");
    EXPECT_EQ(grinderDeath.className(), "target_garbageman_environmentkill_222");

    const int restart = run.until([&] { return grinderDeath.currentFrame() == 51; }, 100);
    EXPECT_EQ(restart, 50);
    EXPECT_EQ(truckClip.currentFrame(), 23) << "the grinder starts again";
    MovieClip& truck = run.actor("truck");
    const double parked = truck.x();
    const int leaves = run.until([&] { return truck.x() != parked; }, 400);
    EXPECT_GE(leaves, 170);
    EXPECT_LE(leaves, 171);
    run.p.advanceMs(15000);
    EXPECT_EQ(run.main().missionResult.value_or("unset"), "success");
}

// A state that comes in the middle of his round starts where the round took
// him: on the street, at the hopper, or on the step.
TEST(StoryChoreography, TheGarbageManStaysWhereHisRoundTookHim) {
    struct Case {
        int routeFrame;
        std::string state;  // "kill": the kill label of that moment
        std::string expectedLabel;
    };
    for (const Case& c : std::vector<Case>{{150, "kill", "death3"},
                                           {100, "react", "react"},
                                           {400, "kill", "death2"},
                                           {40, "kill", "death1"},
                                           {870, "kill", "death1"}}) {
        SCOPED_TRACE(std::to_string(c.routeFrame) + " " + c.expectedLabel);
        StagedRun run("garbageTruck_mission");
        MovieClip& route = run.state("T1");
        // Held here: the state change takes the route off the actor and frees it.
        const std::shared_ptr<platform::DisplayObject> keptRoute = route.parent()->sharedChild(&route);
        ASSERT_GE(run.until([&] { return route.currentFrame() >= c.routeFrame; }, 1200), 0);
        const double before = route.child<MovieClip>("body").localToGlobal({0, 0}).x;
        if (c.state == "kill")
            run.shootDead("T1", run.main().deathLabel);
        else
            run.actor("T1").gotoAndStop(c.state);
        EXPECT_EQ(run.label("T1"), c.expectedLabel);
        MovieClip& now = run.state("T1");
        ASSERT_NE(&now, &route);
        EXPECT_NEAR(now.child<MovieClip>("body").localToGlobal({0, 0}).x, before, 0.5);
        const int routeFrame = route.currentFrame();
        run.p.advanceFrames(30);
        EXPECT_EQ(route.currentFrame(), routeFrame) << "the left route plays no further";
    }
}

// ---- accident set-pieces -------------------------------------------------------------------------

// The pillar of fire reaches the drummer at its frame 34 and the bass player at
// 49, before their escapes (121 frames) end: both die by the accident.
TEST(StoryChoreography, TheFlamePillarBurnsTheBandBeforeTheyEscape) {
    StagedRun run("metalConcert_mission");
    run.to(2000);
    run.actor("T2").gotoAndStop("react");
    run.actor("T3").gotoAndStop("react");
    run.main().ObjectTargets.get("T1").set("isDead", true);
    run.main().ObjectTargets.get("T1").set("isDead2", true);
    run.actor("T1").gotoAndStop("death2");
    MovieClip& pillar = run.holder().child<MovieClip>("flames2");
    EXPECT_TRUE(pillar.visible());
    const int toDrummer = run.until([&] { return run.label("T3") == "death2"; }, 200);
    EXPECT_EQ(pillar.currentFrame(), 34);
    const int toBass = run.until([&] { return run.label("T2") == "death2"; }, 200);
    EXPECT_EQ(pillar.currentFrame(), 49);
    EXPECT_EQ(toDrummer + toBass, 47) << "from the pillar's frame 2";
    EXPECT_TRUE(run.flag("T2", "isDead2"));
    EXPECT_TRUE(run.flag("T3", "isDead2"));
    run.p.advanceFrames(150);
    EXPECT_FALSE(run.flag("T2", "isEscaped"));
    EXPECT_FALSE(run.flag("T3", "isEscaped"));
}

// The chef's gas bottle blows the grill up, and the explosion burns the friend.
TEST(StoryChoreography, TheBarbecueExplosionBurnsTheFriend) {
    StagedRun run("bbq_mission");
    run.to(2000);
    run.actor("T1").gotoAndStop("death2");
    EXPECT_EQ(run.holder().child<MovieClip>("bbq").currentFrameLabel(), "death");
    EXPECT_EQ(run.label("T2"), "death2");
    EXPECT_TRUE(run.flag("T2", "isDead2"));
    MovieClip* explosion = nullptr;
    for (const auto& child : run.holder().child<MovieClip>("bbq").children())
        if (auto* c = child->asMovieClip(); c && c->className() == "target_barbecue_explosion_233") explosion = c;
    ASSERT_TRUE(explosion);
    run.p.advanceFrames(200);
    EXPECT_EQ(explosion->currentFrame(), 120) << "fireball, smoke and debris over 120 frames";
}

// The ball machine fires seven balls at the batter on the frames of his
// accident, then he lies still and the accident is marked.
TEST(StoryChoreography, TheBallMachineFiresSevenBallsOnTheirFrames) {
    StagedRun run("battingCage_mission");
    run.to(2000);
    run.actor("T1").gotoAndStop("death2");
    MovieClip& accident = run.state("T1");
    MovieClip& machine = run.actor("T1").child<MovieClip>("ballshooter");
    std::vector<int> shots;
    for (int i = 0; i < 320 && accident.currentFrame() < 318; ++i) {
        run.p.advanceFrames(1);
        if (machine.currentFrameLabel() == "shoot") shots.push_back(accident.currentFrame());
        EXPECT_EQ(run.flag("T1", "isDead2"), accident.currentFrame() == 318) << accident.currentFrame();
    }
    EXPECT_EQ(shots, (std::vector<int>{71, 89, 108, 130, 144, 164, 242}));
}

// A can's fall turns the pair: he shoots again, she cheers, and both return
// to idle; once an escape has begun only the can's sound is left.
TEST(StoryChoreography, ACanDownTurnsTheTivoliPairUnlessTheyRun) {
    {
        StagedRun run("tivoli_mission");
        run.to(2000);
        run.main().ObjectTargets.get("T1").set("isReacting", true);
        run.main().ObjectTargets.get("T2").set("isReacting", true);
        run.actor("T3").gotoAndStop("death");
        run.p.advanceFrames(1);
        EXPECT_EQ(run.label("T2"), "shoot");
        EXPECT_EQ(run.label("T1"), "cheer");
        EXPECT_FALSE(run.flag("T1", "isReacting"));
        EXPECT_FALSE(run.flag("T2", "isReacting"));
        run.p.advanceFrames(26);
        EXPECT_EQ(run.label("T2"), "idle") << "after his 27-frame shot";
        run.p.advanceFrames(50);
        EXPECT_EQ(run.label("T1"), "idle") << "after her 71-frame cheer";
    }
    {
        StagedRun run("tivoli_mission");
        run.to(2000);
        run.actor("T1").gotoAndStop("react");
        run.actor("T2").gotoAndStop("react");
        run.p.advanceFrames(3);
        run.actor("T4").gotoAndStop("death");
        run.p.advanceFrames(1);
        EXPECT_EQ(run.label("T2"), "react");
        EXPECT_EQ(run.label("T1"), "react");
    }
}

}  // namespace
