// What the later story scenes do over time and to the ear: each scene's
// ambience, the kite's bob and the drone's path (and the rule stopping them
// where they are), the turbine blade covering the engineer's head, and the
// hostage's window of rescue.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/MissionShortcuts.h"
#include "core/MainTimeline.h"
#include "mission/fire/Bullet.h"
#include "platform/display/MovieClip.h"
#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"
#include "platform/player/Create.h"
#include "platform/sound/SoundSystem.h"
#include "scenes/mission_holder_209.h"
#include "support/GameTestPlayer.h"
#include "support/ListeningBackend.h"
#include "support/MissionRig.h"

namespace later_scene_timing_tests {

using longshot::MainTimeline;
using platform::MovieClip;
using testing_support::GameTestPlayer;

// Dereferences the holder without a check, so a mission has to be started before this or any
// helper built on it is called.
MovieClip& holder(GameTestPlayer& p) { return *p.main().missionHolder(); }
MovieClip& actor(GameTestPlayer& p, const char* name) { return holder(p).child<MovieClip>(name); }
// The child "s" is a different clip in each state of the actor, as the class names checked below
// show. Fetch it again after a shot or a reaction instead of keeping the old reference.
MovieClip& stateOf(GameTestPlayer& p, const char* name) { return actor(p, name).child<MovieClip>("s"); }

// A missing record reads as false, the same as a flag that is not set. An expectation of false
// therefore does not prove that the target has a record.
bool recordSays(MainTimeline& m, const char* name, const char* flag) {
    const platform::Value record = m.ObjectTargets.get(name);
    return record.isObject() && record.get(flag).toBoolean();
}

// A bullet arriving at holder point (x, y): the hit test, then the others'
// reactions, as on a bullet's arrival.
void bulletAt(GameTestPlayer& p, double x, double y) {
    // The bullet is made a child of the holder so that x and y are holder coordinates. The hit
    // test runs before the reactions, so that these find a death already recorded. The bullet is
    // taken out again at the end, or it would stay in the scene for later shots.
    MainTimeline& m = p.main();
    auto shot = platform::create<longshot::Bullet>();
    holder(p).addChild(shot);
    shot->setX(x);
    shot->setY(y);
    shot->setScaleX(0.1);
    shot->setScaleY(0.1);
    m.hitTestBullet(shot.get());
    m.reactionsOnShot();
    holder(p).removeChild(shot.get());
}

// Takes the middle of the drawn box in global coordinates and converts it to the holder's. An
// object's own x and y would not do: they are relative to its parent and need not be its centre.
platform::Point centreInHolder(GameTestPlayer& p, const platform::DisplayObject& object) {
    const platform::Rectangle box = object.getBounds(nullptr);
    return holder(p).globalToLocal({box.x + box.width / 2, box.y + box.height / 2});
}

// The scene's rule, called as a poll calls it.
void checkNow(GameTestPlayer& p) {
    // The cast is to a reference, so a holder of another class throws instead of giving null. Both
    // the kite's and the drone's scenes pass through here. The assertion ends only this helper;
    // the caller carries on after it.
    auto& scene = dynamic_cast<longshot::mission_holder_209&>(holder(p));
    ASSERT_TRUE(scene.checkWinningCondition);
    scene.checkWinningCondition();
}

// A bullet on the kill zone of the actor's current state.
void shootZone(GameTestPlayer& p, const char* name) {
    // Aims at wherever "h" is at this moment. The current state must have that child: the
    // hostage's executed state, for one, has none.
    const platform::Point at = centreInHolder(p, stateOf(p, name).child("h"));
    bulletAt(p, at.x, at.y);
}

// ---------------------------------------------------------------- ambience

TEST(LaterSceneSounds, EachSceneStartsItsAmbience) {
    struct Case {
        const char* label;
        const char* file;
        int layout = 0;  // the wanted scene's layout
    };
    const std::vector<Case> cases = {
        {"guardHeli_mission", "Amb_Factory.wav"},      {"windTurbine_mission", "Amb_Alleyway.wav"},
        {"backdoorB_mission", "Amb_Alleyway.wav"},     {"spydrone1_mission", "Amb_WaterFront.wav"},
        {"lawnmowing_mission", "Amb_Birds.wav"},       {"balcony_mission", "Amb_Alleyway.wav"},
        {"indostrySilo_mission", "Amb_Alleyway.wav"},  {"tightrope_mission", "Amb_Alleyway.wav"},
        {"morningGlory_mission", "Amb_Birds.wav"},     {"gamerStreaming_mission", "Amb_Alleyway.wav"},
        {"spydrone2_mission", "Amb_WaterFront.wav"},   {"junkyard_mission", "Amb_Alleyway.wav"},
        {"partyBoat_mission", "Amb_WaterFront.wav"},   {"carSalesman_mission", "Amb_Alleyway.wav"},
        {"model_mission", "Amb_WaterFront.wav"},       {"thot_mission", "Amb_Alleyway.wav"},
        {"hotdog_mission", "Amb_WaterFront.wav"},      {"juggler_mission", "Amb_Alleyway.wav"},
        {"lighthouse_mission", "Amb_WaterFront.wav"},  {"shipyard_mission", "Amb_Factory.wav"},
        {"hostage_mission1", "police_sirens.wav"},     {"hostage_mission2", "police_sirens.wav"},
        {"wanted_mission", "Amb_MainStreets.wav", 0},  {"wanted_mission", "Amb_Alleyway.wav", 1},
        {"wanted_mission", "Amb_Alleyway.wav", 2},
    };
    // Every case starts a new player, so no ambience carries over from the mission before.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " " + std::to_string(c.layout));
        GameTestPlayer p;
        auto listening = std::make_unique<testing_support::ListeningBackend>();
        // The reference is taken before the pointer is moved away. The backend then belongs to the
        // sound system, so `ears` is usable only while this player exists.
        testing_support::ListeningBackend& ears = *listening;
        p.runtime().service<platform::SoundSystem>().useBackend(std::move(listening));
        p.runToHub();
        // The wanted scene's layout has to be prepared before the mission starts. The other labels
        // ignore `layout`.
        if (std::string(c.label) == "wanted_mission") platform::MissionShortcuts::prepareWantedFixture(p.main(), c.layout);
        // Drops what was heard on the way to the hub, so a match can only come from the mission's
        // start.
        ears.heard.clear();
        p.startMission(GameTestPlayer::MissionStart{.label = c.label});
        p.advanceFrames(5);
        EXPECT_NE(std::find(ears.heard.begin(), ears.heard.end(), c.file), ears.heard.end());
    }
}

// ------------------------------------------------------------ kite, drone

// Shooting `name`: the rule (run here at once, before the poll) gives
// `result` and stops `mover` where it is.
void expectShotDecidesAndStops(GameTestPlayer& p, const char* name, const char* result, const MovieClip& mover) {
    shootZone(p, name);
    ASSERT_TRUE(recordSays(p.main(), name, "isDead"));
    // One frame passes between the hit and the rule, which is then called directly. The mover's
    // height is read only after the rule has run, and has to be exactly the same a second later: a
    // motion still running would shift it.
    p.advanceFrames(1);
    checkNow(p);
    EXPECT_EQ(p.main().missionResult, result);
    const double heldAt = mover.y();
    p.advanceMs(1000);
    EXPECT_EQ(mover.y(), heldAt);
}

// Quadratic in-and-out over [0, 1].
double power1InOut(double t) { return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }

TEST(LaterSceneMotion, TheKiteBobsFiftyUnitsEveryThreeSecondsUntilItIsShot) {
    GameTestPlayer p;
    p.runToHub();
    p.startMission(GameTestPlayer::MissionStart{.label = "spydrone1_mission"});
    const double start = p.nowMs();
    MovieClip& kite = actor(p, "T1");
    struct Sample {
        double ms;
        double y;
    };
    // Down from -62 to -112, up again, down again, eased at both ends.
    const std::vector<Sample> samples = {{750, -62 - 50 * power1InOut(0.25)}, {1500, -87},
                                         {3000, -112},                         {3750, -112 + 50 * power1InOut(0.25)},
                                         {6000, -62},                          {7500, -87}};
    for (const Sample& s : samples) {
        // Advances by what is left until the sample's time on the clock, not by the gap between
        // two samples, so that rounding to whole frames does not add up over the run.
        p.advanceMs(s.ms - (p.nowMs() - start));
        EXPECT_NEAR(kite.y(), s.y, 1.0) << "at " << s.ms << " ms";
    }
    EXPECT_NEAR(kite.x(), -113, 1e-9);
    // Shot down: the rule decides and stops the bob where the kite is.
    expectShotDecidesAndStops(p, "T1", "success", kite);
}

TEST(LaterSceneMotion, TheDroneFliesItsPathThenHoversBetweenMinus80AndMinus30) {
    GameTestPlayer p;
    p.runToHub();
    p.startMission(GameTestPlayer::MissionStart{.label = "spydrone2_mission"});
    const double start = p.nowMs();
    MovieClip& drone = actor(p, "T1");
    struct Sample {
        double ms;
        double x, y;
    };
    // Three second legs: in to y 80, down to 130 and back, then across to (-96, -30), then the
    // hover. The sample at 10500 ms is the middle of the crossing, (-30 - 96) / 2 = -63 and (80 -
    // 30) / 2 = 25, so x and y have to move together.
    const std::vector<Sample> samples = {{0, -30, 300},  {3000, -30, 80},  {6000, -30, 130}, {9000, -30, 80},
                                         {10500, -63, 25}, {12000, -96, -30}, {15000, -96, -80}, {18000, -96, -30},
                                         {21000, -96, -80}};
    for (const Sample& s : samples) {
        p.advanceMs(s.ms - (p.nowMs() - start));
        EXPECT_NEAR(drone.x(), s.x, 1.5) << "at " << s.ms << " ms";
        EXPECT_NEAR(drone.y(), s.y, 1.5) << "at " << s.ms << " ms";
    }
    // The sunbather shot: the rule fails the mission and stops the drone.
    p.advanceMs(1000);
    // At 21000 ms the drone is at the turn of its hover, where it hardly moves. The extra second
    // puts it well into the next leg, so that standing still afterwards means it was stopped.
    expectShotDecidesAndStops(p, "T2", "fail", drone);
}

TEST(LaterSceneMotion, TheJunkyardMechanicFacesLeft) {
    GameTestPlayer p;
    testing_support::enterMission(p, GameTestPlayer::MissionStart{.label = "junkyard_mission"});
    // A negative x scale mirrors the figure. The y scale has the same size, so he is turned round
    // and not stretched.
    EXPECT_DOUBLE_EQ(actor(p, "T1").scaleX(), -0.2);
    EXPECT_DOUBLE_EQ(actor(p, "T1").scaleY(), 0.2);
}

// ------------------------------------------------------------- turbine

TEST(LaterSceneMotion, ABladeOverTheEngineersHeadTakesHisKillZoneOutOfReach) {
    GameTestPlayer p;
    testing_support::enterMission(p, GameTestPlayer::MissionStart{.label = "windTurbine_mission"});
    // These references hold only while he stays in his idle state, so the shot that makes him
    // react has to come last.
    MovieClip& idle = stateOf(p, "T1");
    const platform::DisplayObject& zone = idle.child("h");
    const platform::DisplayObject& head = idle.child("head");
    // Frames with and without a blade over the head within one turn.
    int covered = 0, free = 0, firstCoveredFrame = -1;
    for (int frame = 0; frame < 150; ++frame) {
        p.advanceFrames(1);
        // While a blade covers the head, the zone is parked at (2000, 1000) in the idle clip's own
        // coordinates. That spot serves as the sign of a covered frame; in all other frames the
        // zone has to lie on the head.
        if (zone.x() == 2000 && zone.y() == 1000) {
            ++covered;
            if (firstCoveredFrame < 0) firstCoveredFrame = frame;
        } else {
            ++free;
            const platform::Point z = centreInHolder(p, zone), h = centreInHolder(p, head);
            EXPECT_NEAR(z.x, h.x, 0.5);
            EXPECT_NEAR(z.y, h.y, 0.5);
        }
    }
    EXPECT_GE(covered, 30) << "three blades pass in a turn";
    EXPECT_GE(free, 60);
    // Run to a covered frame.
    for (int i = 0; i < 60 && zone.x() != 2000; ++i) p.advanceFrames(1);
    ASSERT_EQ(zone.x(), 2000);
    const platform::Point parked = centreInHolder(p, zone);
    // Being out of reach on one axis is enough: more than 1168 units sideways or more than 520 up
    // or down, measured in the holder, where bullets land.
    EXPECT_TRUE(std::fabs(parked.x) > 568 + 600 || std::fabs(parked.y) > 320 + 200)
        << "no bullet lands beyond the camera's reach and the drift: " << parked.x << ", " << parked.y;
    // A shot at his head while covered misses; he runs off.
    const platform::Point aim = centreInHolder(p, head);
    // The point is worked out from the head and not with `shootZone`, which would follow the zone
    // to its parking place and hit it there.
    bulletAt(p, aim.x, aim.y);
    EXPECT_FALSE(recordSays(p.main(), "T1", "isDead"));
    EXPECT_EQ(actor(p, "T1").currentLabel(), "react");
}

TEST(LaterSceneMotion, TheFirstUncoveredFramePutsTheZoneBackOnTheHead) {
    GameTestPlayer p;
    testing_support::enterMission(p, GameTestPlayer::MissionStart{.label = "windTurbine_mission"});
    MovieClip& idle = stateOf(p, "T1");
    const platform::DisplayObject& zone = idle.child("h");
    // The first loop waits for a covered frame and the second for the first frame after it.
    // Starting from covered matters: otherwise the zone might never have left the head, and
    // nothing would show that it is put back. If it never came back, the distance checks would
    // fail.
    for (int i = 0; i < 60 && zone.x() != 2000; ++i) p.advanceFrames(1);
    ASSERT_EQ(zone.x(), 2000);
    for (int i = 0; i < 60 && zone.x() == 2000; ++i) p.advanceFrames(1);
    const platform::Point z = centreInHolder(p, zone), h = centreInHolder(p, idle.child("head"));
    EXPECT_NEAR(z.x, h.x, 0.5);
    EXPECT_NEAR(z.y, h.y, 0.5);
    // A shot there now kills him.
    bulletAt(p, h.x, h.y);
    EXPECT_TRUE(recordSays(p.main(), "T1", "isDead"));
}

// -------------------------------------------------------------- hostage

// After a miss: the captor starts his execution, the hostage hers one frame
// later. Plays until her executed clip shows frame `frame`.
MovieClip& untilHerFrame(GameTestPlayer& p, int frame) {
    // The state is fetched anew on every pass, because the hostage changes clips while this waits.
    // The class name is tested along with the frame, since a frame number from her earlier clip
    // would mean nothing. After 200 frames it records a failure and returns her current state, so
    // the caller still has a valid reference.
    for (int i = 0; i < 200; ++i) {
        MovieClip& s = stateOf(p, "T2");
        if (s.className() == "target_hostageStand_executed_623" && s.currentFrame() >= frame) return s;
        p.advanceFrames(1);
    }
    ADD_FAILURE() << "the hostage never reached frame " << frame;
    return stateOf(p, "T2");
}

void missBeside(GameTestPlayer& p) {
    // Lands 400 units to the right of the captor's centre and 300 above it, clear of both people.
    // A shot that hits nobody still goes through the reactions, and that is what starts the
    // execution.
    const platform::Point at = centreInHolder(p, actor(p, "T1"));
    bulletAt(p, at.x + 400, at.y - 300);
}

TEST(HostageScenes, TheCaptorKilledBeforeHerFrame27SavesHerAfterItNot) {
    struct Case {
        const char* label;
        int killAtHerFrame;
        const char* result;
    };
    // The kills lie closely on both sides of the limit: at her frame 26 she is saved, at 28 she is
    // lost. Frame 27 itself is not tried. Both hostage scenes have cases on each side, so a limit
    // changed in only one of them shows up.
    for (const Case& c : std::vector<Case>{{"hostage_mission1", 20, "success"},
                                           {"hostage_mission1", 26, "success"},
                                           {"hostage_mission2", 26, "success"},
                                           {"hostage_mission1", 28, "fail"},
                                           {"hostage_mission2", 29, "fail"}}) {
        SCOPED_TRACE(std::string(c.label) + " at her frame " + std::to_string(c.killAtHerFrame));
        GameTestPlayer p;
        testing_support::enterMission(p, GameTestPlayer::MissionStart{.label = c.label});
        MainTimeline& m = p.main();
        p.advanceMs(3000);
        missBeside(p);
        EXPECT_EQ(actor(p, "T1").currentLabel(), "react");
        untilHerFrame(p, c.killAtHerFrame);
        EXPECT_FALSE(stateOf(p, "T2").getChildByName("h")) << "no kill zone while she is being executed";
        shootZone(p, "T1");
        ASSERT_TRUE(recordSays(m, "T1", "isDead"));
        // Gives the scene ten frames to answer the captor's death before her label is read:
        // "react" when she is freed, "death2" when the shot came too late. Her death record has to
        // agree with the label.
        p.advanceFrames(10);
        const bool saved = std::string(c.result) == "success";
        EXPECT_EQ(actor(p, "T2").currentLabel(), saved ? "react" : "death2");
        EXPECT_EQ(recordSays(m, "T2", "isDead"), !saved);
        // Waits up to ten seconds for the result screen. If it never comes, the loop ends and the
        // comparison of the result decides.
        for (int i = 0; i < 100 && m.currentScene().name != "Results"; ++i) p.advanceMs(100);
        EXPECT_EQ(m.missionResult, c.result);
    }
}

TEST(HostageScenes, ThePistolSoundsAtTheCaptorsFrame30UnlessTheHostageIsDead) {
    for (const bool hostageShot : {false, true}) {
        SCOPED_TRACE(hostageShot ? "the hostage shot" : "a miss");
        GameTestPlayer p;
        auto listening = std::make_unique<testing_support::ListeningBackend>();
        testing_support::ListeningBackend& ears = *listening;
        p.runtime().service<platform::SoundSystem>().useBackend(std::move(listening));
        testing_support::enterMission(p, GameTestPlayer::MissionStart{.label = "hostage_mission1"});
        p.advanceMs(3000);
        if (hostageShot) {
            shootZone(p, "T2");
            ASSERT_TRUE(recordSays(p.main(), "T2", "isDead"));
        } else {
            missBeside(p);
        }
        // Fetched only after the shot, when the captor has changed to his execution clip. The
        // class check makes sure that the frame numbers below belong to that clip.
        MovieClip& execute = stateOf(p, "T1");
        ASSERT_EQ(execute.className(), "target_captor_execute_579");
        const auto pistol = [&] {
            return std::count(ears.heard.begin(), ears.heard.end(), "PistolShotDistance.wav");
        };
        while (execute.currentFrame() < 29 && execute.isPlaying()) p.advanceFrames(1);
        EXPECT_EQ(pistol(), 0);
        // Three frames carry the clip past frame 30. The three seconds after that would let a
        // second pistol shot be heard, so the count of 1 also means that it is not repeated.
        p.advanceFrames(3);
        p.advanceMs(3000);
        if (hostageShot) {
            EXPECT_EQ(execute.currentFrame(), 18) << "he stops when she is already dead";
            EXPECT_EQ(pistol(), 0);
        } else {
            EXPECT_EQ(pistol(), 1);
        }
    }
}

}  // namespace later_scene_timing_tests

namespace later_scene_walk_tests {

using later_scene_timing_tests::actor;
using testing_support::GameTestPlayer;

// The scripted walks: where each walker stands at a time after the set-up
// (a walk covers about 150 units a second times the walker's scale).
TEST(LaterSceneWalks, EachWalkArrivesBeforeTheNextStarts) {
    struct Stop {
        double ms;
        const char* name;
        double x, y;
    };
    struct Case {
        const char* label;
        std::vector<Stop> stops;  // in time order
    };
    // Each time is one at which the walker should be standing at the end of a leg. In the first
    // scene T2 goes back and forth between x 70 and 165, so a leg that is late, or one that starts
    // too early, puts him somewhere between the two.
    const std::vector<Case> cases = {
        {"guardHeli_mission",
         {{1900, "T3", -140, 158}, {4900, "T2", 102, 45}, {11900, "T2", 165, 45}, {19900, "T3", 257, 182},
          {21900, "T2", 70, 45}, {31900, "T2", 165, 45}, {34900, "T3", -140, 158}, {45000, "T2", 70, 45},
          {49900, "T3", 257, 182}, {63500, "T3", -140, 158}}},
        {"gamerStreaming_mission",
         {{2400, "T4", 180, 135}, {9900, "T4", 280, 132}, {17900, "T4", 130, 135}, {23900, "T4", 280, 132},
          {35000, "T4", 130, 135}}},
        // T1's second walk starts before the first ends and takes him on.
        {"carSalesman_mission", {{4900, "T1", -176, 148}, {13500, "T5", 700, 207}, {23900, "T1", -428, 148}}},
        {"thot_mission", {{30000, "T4", 750, 300}}},
        {"lighthouse_mission",
         {{4900, "T4", 308, 128}, {11900, "T4", 153, 128}, {21900, "T4", 308, 128}, {31900, "T4", 153, 128},
          {45000, "T4", 308, 128}}},
        // The two patrols turn a moment before they arrive; each ends where
        // its last leg goes.
        {"shipyard_mission",
         {{4900, "T3", 56, -65}, {4900, "T6", 330, -65}, {11900, "T2", -166, 234}, {34500, "T2", 230, 234},
          {66000, "T3", 56, -65}, {66000, "T6", 330, -65}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        GameTestPlayer p;
        p.runToHub();
        p.startMission(GameTestPlayer::MissionStart{.label = c.label});
        const double start = p.nowMs();
        for (const Stop& s : c.stops) {
            // Two walkers can share a time, as T3 and T6 do at 4900 ms, and the clock may already
            // be slightly past it after the first. The lower bound of zero keeps the advance from
            // being negative.
            p.advanceMs(std::max(0.0, s.ms - (p.nowMs() - start)));
            EXPECT_NEAR(actor(p, s.name).x(), s.x, 0.5) << s.name << " at " << s.ms << " ms";
            EXPECT_NEAR(actor(p, s.name).y(), s.y, 0.5) << s.name << " at " << s.ms << " ms";
        }
    }
}

TEST(LaterSceneWalks, TheChefIsGoneAbout12920MsAfterTheSetUp) {
    GameTestPlayer p;
    p.runToHub();
    p.startMission(GameTestPlayer::MissionStart{.label = "backdoorB_mission"});
    const double start = p.nowMs();
    longshot::MainTimeline& m = p.main();
    // The escape is boxed in from both sides: not yet recorded at 12700 ms, recorded by 13120 ms.
    // The second advance is counted from the start of the mission, so frame rounding in the first
    // does not widen the window.
    p.advanceMs(12700);
    EXPECT_FALSE(later_scene_timing_tests::recordSays(m, "T1", "isEscaped"));
    p.advanceMs(12920 + 200 - (p.nowMs() - start));
    EXPECT_TRUE(later_scene_timing_tests::recordSays(m, "T1", "isEscaped"));
    // Checks that he left from the end of his walk, at x 195, and was not marked as escaped on the
    // way.
    EXPECT_NEAR(actor(p, "T1").x(), 195, 0.5);
}

}  // namespace later_scene_walk_tests
