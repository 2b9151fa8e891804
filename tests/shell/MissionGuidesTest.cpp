// The in-mission guides: what they say and when, the controls they wait for,
// the flags they set and how they leave.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/MainTimeline.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/events/TouchEvent.h"
#include "platform/value/ValueObject.h"
#include "shell/tutorials/TextBox_Holder.h"
#include "shell/tutorials/TutorialGuide.h"
#include "shell/tutorials/anim_tutorialGuide_powerups_389.h"
#include "shell/tutorials/tutorial_missionGuide_385.h"
#include "support/GameTestPlayer.h"

namespace {

using longshot::MainTimeline;
using longshot::TutorialGuide;
using platform::TouchEvent;
using platform::Value;
using testing_support::GameTestPlayer;
using Texts = std::vector<std::string>;

// The tests compare these texts with the boxes character for character, so a change of wording or
// punctuation in the guide has to be made here as well.
const char* const kAim = "AIM by holding down your finger and drag it around";
const char* const kZoom = "ZOOM by dragging the wheel!";
const char* const kFire = "Take this guy out!";

// A cast to a reference throws std::bad_cast when the clip has another class, so a wrong symbol
// ends the test with an exception instead of a read through a null pointer.
longshot::tutorial_missionGuide_385& holderOf(MainTimeline& m) {
    return dynamic_cast<longshot::tutorial_missionGuide_385&>(*m.tutorial_guide_mission);
}

// Dispatches the event straight to the object, without coordinates, and sends only the beginning
// of a touch. Use player.tap where the press has to go through the game's own input handling.
void touch(platform::DisplayObject& target) {
    TouchEvent e(TouchEvent::TOUCH_BEGIN);
    target.dispatchEvent(e);
}

// A mission frame on show, its guide holder sent to one label as the
// trigger does.
struct GuideRun {
    GameTestPlayer player;
    // Refers into player, so player has to stay declared above it. Members are initialised in
    // order of declaration, and the initialiser of m already runs the game to the hub before it
    // binds the reference.
    MainTimeline& m;

    GuideRun(const char* label, int distance, int wind, const char* platform = "Adobe Windows")
        : player(options(platform)), m((player.runToHub(), player.main())) {
        // Replaces the whole object, so no flag from the run to the hub is left over. The first
        // mission test relies on this when it expects exactly one entry at the end.
        m.tutorialGuides = Value::object({{"firstMission", true}});
        // The power-up buttons show once the distance lesson is done.
        if (std::string_view(label) == "powerUps") m.tutorialGuides.set("firstDistance", true);
        player.startMission({.label = "bar_mission", .distance = distance, .wind = wind});
        player.advanceMs(2400);  // when the trigger would show it
        // The holder is stopped on the label while the guide inside it plays on its own timeline,
        // which is what playTo steps through.
        m.tutorial_guide_mission->gotoAndStop(label);
    }

    static GameTestPlayer::Options options(const char* platform) {
        GameTestPlayer::Options o;
        o.platform = platform;
        return o;
    }

    // Reads t afresh on each call, so the result belongs to the frame the holder stands on now.
    // Keep a shared pointer instead if the guide must outlive the mission.
    TutorialGuide& guide() { return dynamic_cast<TutorialGuide&>(*holderOf(m).t); }
    int frame() { return guide().currentFrame(); }

    // The texts of the boxes on show, oldest first.
    Texts texts() {
        Texts out;
        // An entry can stay in the list although its box has left the screen, so only boxes that
        // are still children of the main timeline count as shown.
        for (const auto& e : m.tutorialTextBoxes)
            if (e.box->parent() == &m) out.push_back(dynamic_cast<longshot::TextBox_Holder&>(*e.box).txt->text());
        return out;
    }

    // Holds the guide's frame at which a change was seen and the complete list of texts after it.
    // An entry such as {176, {}} means that the last text had gone by frame 176. The comparison
    // operator lets a test check a whole sequence at once.
    struct Change {
        int frame;
        Texts texts;
        bool operator==(const Change&) const = default;
    };
    // Plays until the guide stands on `target`, noting every change of the
    // texts on show with the guide's frame.
    std::vector<Change> playTo(int target) {
        std::vector<Change> changes;
        // Texts already on show are the starting point and give no entry of their own. A call made
        // while a box is up therefore reports only what changes afterwards.
        Texts last = texts();
        // The limit of 1000 frames keeps a guide that stops or loops short of the target from
        // hanging the test.
        for (int i = 0; i < 1000 && frame() != target; ++i) {
            player.advanceFrames(1);
            // Braced initialisers are evaluated from left to right, and the assignment both stores
            // the new baseline and supplies the copy kept in the entry.
            if (texts() != last) changes.push_back({frame(), last = texts()});
        }
        // EXPECT is needed here because the ASSERT macros return without a value and so cannot be
        // used in a function that returns one. After a miss the caller carries on with the changes
        // seen so far.
        EXPECT_EQ(frame(), target);
        return changes;
    }
};

// GoogleTest finds this by argument lookup and uses it in failure messages, which then read like
// frame 13: "Take this guy out!" in place of raw bytes.
void PrintTo(const GuideRun::Change& c, std::ostream* os) {
    *os << "frame " << c.frame << ":";
    for (const std::string& t : c.texts) *os << " \"" << t << "\"";
}

TEST(MissionGuides, NewGameMeetsTheFirstMissionGuideAfterTheSceneStarts) {
    GameTestPlayer player;
    player.runToHub();
    MainTimeline& m = player.main();
    // Here the game itself has to show the guide, so skipping must be off before the mission
    // starts. GuideRun sends the holder to its label by hand instead.
    m.skipTutorialsAndCutscenes = false;
    ASSERT_TRUE(m.tutorialGuides.get("firstMission").isNullish());
    player.startMission({.label = "bar_mission"});
    // After 2300 ms the holder still rests on frame 1, and 200 ms later it is on the label. The
    // trigger thus acts between 2300 and 2500 ms, and the 2400 ms that GuideRun waits fall inside
    // that span.
    player.advanceMs(2300);
    EXPECT_EQ(m.tutorial_guide_mission->currentFrame(), 1);
    player.advanceMs(200);
    EXPECT_EQ(m.tutorial_guide_mission->currentFrameLabel(), "mission1");
    ASSERT_TRUE(holderOf(m).t);
    EXPECT_TRUE(holderOf(m).t->isPlaying());
    player.advanceMs(300);
    // The first box opens on frame 13 of the guide, hence the extra 300 ms. The assertion also
    // keeps back() from being called on an empty vector.
    ASSERT_FALSE(m.tutorialTextBoxes.empty());
    EXPECT_EQ(dynamic_cast<longshot::TextBox_Holder&>(*m.tutorialTextBoxes.back().box).txt->text(), kAim);
}

// Walks through the three waits in order. The guide repeats frames up to 130 until any touch,
// repeats 172 to 271 until the wheel is touched, and stops on 314 until the fire button is
// touched, which takes it to its last frame, 315.
TEST(MissionGuides, FirstMissionWaitsForAimZoomAndFire) {
    GuideRun run("mission1", 0, 0);
    MainTimeline& m = run.m;
    platform::DisplayObject& marker = run.player.get("root.scene_holder.mission_holder.anim_targetIndicator1");

    // Touches before the aim step do nothing.
    touch(*m.fire_btn);
    EXPECT_EQ(run.playTo(13), (std::vector<GuideRun::Change>{{13, {kAim}}}));
    // The aim animation repeats until a touch; the text is said once.
    run.player.advanceFrames(300);
    // From 14 to 130 there are 117 frames, so 300 frames are more than two passes. Being still
    // inside the range means the guide has jumped back, and a single text means the jump does not
    // open another box.
    EXPECT_GE(run.frame(), 14);
    EXPECT_LE(run.frame(), 130);
    EXPECT_EQ(run.texts(), Texts{kAim});

    // Any touch ends the aim step, here one on the zoom wheel.
    touch(*m.zoom_holder);
    run.player.advanceFrames(1);
    EXPECT_GT(run.frame(), 130);
    EXPECT_TRUE(run.texts().empty());
    EXPECT_EQ(run.playTo(152), (std::vector<GuideRun::Change>{{152, {kZoom}}}));
    touch(*m.zoom_holder);  // the wheel is not waited for yet
    touch(*m.fire_btn);
    run.player.advanceFrames(300);
    // Both touches came on frame 152, ahead of the wait that begins on 172. Without a jump back,
    // 300 frames would have carried the guide far beyond 271.
    EXPECT_GE(run.frame(), 172);
    EXPECT_LE(run.frame(), 271);
    EXPECT_EQ(run.texts(), Texts{kZoom});

    touch(*m.zoom_holder);
    run.player.advanceFrames(1);
    EXPECT_GT(run.frame(), 271);
    EXPECT_TRUE(run.texts().empty());
    EXPECT_EQ(run.playTo(297), (std::vector<GuideRun::Change>{{297, {kFire}}}));
    EXPECT_FALSE(marker.visible());
    // Only 17 frames lie between 297 and 314, so the remaining 13 show that the guide really holds
    // there.
    run.player.advanceFrames(30);
    EXPECT_EQ(run.frame(), 314);
    EXPECT_FALSE(run.guide().isPlaying());
    EXPECT_TRUE(marker.visible());

    touch(*m.fire_btn);
    run.player.advanceFrames(2);
    EXPECT_EQ(run.frame(), 315);
    EXPECT_FALSE(run.guide().isPlaying());
    EXPECT_TRUE(run.texts().empty());
    EXPECT_FALSE(marker.visible());
    EXPECT_EQ(run.guide().watchCount(), 0u);
    // This guide marks nothing.
    EXPECT_EQ(m.tutorialGuides.asObject().size(), 1u);
}

TEST(MissionGuides, FirstMissionFiredEarlyNeverShowsTheMarker) {
    GuideRun run("mission1", 0, 0);
    MainTimeline& m = run.m;
    platform::DisplayObject& marker = run.player.get("root.scene_holder.mission_holder.anim_targetIndicator1");
    // Jumps into the fire step, so the touch five frames later comes at about frame 302, after the
    // wait has opened but before the marker appears on 314.
    run.guide().gotoAndPlay(297);
    run.player.advanceFrames(5);
    touch(*m.fire_btn);
    // The marker is checked after each single frame, because one look at the end would miss a
    // marker that came up briefly and went again.
    for (int i = 0; i < 30; ++i) {
        run.player.advanceFrames(1);
        EXPECT_FALSE(marker.visible()) << run.frame();
    }
    EXPECT_EQ(run.frame(), 315);
    EXPECT_TRUE(run.texts().empty());
}

// The target shot down in any step ends the lesson at once: its text and
// the marker over his spot go, and no later touch brings them back. On the
// desktop the shot is a mouse press, which the guide never waits for.
TEST(MissionGuides, FirstMissionEndsWhenTheTargetIsDown) {
    // Where the guide stands when he is shot: aim, zoom, fire, marker shown.
    for (const char* platform : {"Adobe Windows", "iOS"}) {
        for (const int frame : {20, 200, 300, 314}) {
            SCOPED_TRACE(std::string(platform) + ", frame " + std::to_string(frame));
            GuideRun run("mission1", 0, 0, platform);
            MainTimeline& m = run.m;
            platform::DisplayObject& marker = run.player.get("root.scene_holder.mission_holder.anim_targetIndicator1");
            // The way a player gets there: a touch for the aim, one on the wheel.
            if (frame > 130) {
                // The aim wait opens on 13, and a touch before that is ignored. For frame 20
                // neither touch is sent, for 200 only this one, and for 300 and 314 both, because
                // otherwise the guide would loop below the target and playTo would give up.
                run.playTo(13);
                touch(run.player.stage());
            }
            if (frame > 271) {
                // The wheel counts only from 172 on, although its text is already up on 152.
                run.playTo(172);
                touch(*m.zoom_holder);
            }
            run.playTo(frame);
            // Of the four frames only 314 has the marker up, so the shot is tested with the marker
            // hidden as well as shown.
            EXPECT_EQ(marker.visible(), frame == 314);
            EXPECT_EQ(run.texts().size(), 1u);  // the step's own text

            run.player.aim("T1");
            run.player.tap("root.fire_btn");
            // The hit may take some frames to register. The loop ends as soon as the target is
            // dead, and the assertion after it stops the test on a miss, since the later checks
            // would then say nothing.
            for (int i = 0; i < 100 && !m.ObjectTargets.get("T1").get("isDead").toBoolean(); ++i)
                run.player.advanceFrames(1);
            ASSERT_TRUE(m.ObjectTargets.get("T1").get("isDead").toBoolean());
            run.player.advanceFrames(1);
            EXPECT_EQ(run.frame(), 315);
            EXPECT_FALSE(run.guide().isPlaying());
            EXPECT_TRUE(run.texts().empty());
            EXPECT_FALSE(marker.visible());
            EXPECT_EQ(run.guide().watchCount(), 0u);

            // The three objects have different static types, and a braced list in a range loop
            // needs one common type, hence the casts to the base pointer.
            for (platform::DisplayObject* target : {static_cast<platform::DisplayObject*>(&run.player.stage()),
                                                    static_cast<platform::DisplayObject*>(m.zoom_holder.get()),
                                                    static_cast<platform::DisplayObject*>(m.fire_btn.get())})
                touch(*target);
            run.player.advanceFrames(60);
            EXPECT_EQ(run.frame(), 315);
            EXPECT_TRUE(run.texts().empty());
            EXPECT_FALSE(marker.visible());
        }
    }
}

// Each case runs twice. The first run halts at the key frames to look at flags, bullseye and
// listeners, and the second plays through without touches to compare the full text sequence.
TEST(MissionGuides, DistanceAndWindMarkTheirFlagAndShowTheBullseye) {
    struct Case {
        const char* label;
        int distance, wind;
        const char* flag;
        std::vector<GuideRun::Change> changes;  // up to the wait on the fire button
        // In order: the frame that sets the flag, the one that turns the bullseye on, the one that
        // starts to listen for the fire button, the one the guide halts on, and the one a shot
        // sends it to. The wind guide listens from 671 but halts only on 688, while the distance
        // guide does both on 518.
        int markFrame, bullseyeFrame, listenFrame, stopFrame, lastFrame;
    };
    const std::vector<Case> cases = {
        {"distance1", 100, 0, "firstDistance",
         {{13, {"HEADS UP! You now need to compensate for distance"}},
          {176, {}},
          {183, {"Check the DISTANCE and adjust your aim!"}},
          {489, {}},
          {505, {"Use the red marker to compensate for DISTANCE!"}}},
         497, 497, 518, 518, 519},
        {"wind1", 100, 20, "firstWind",
         {{13, {"HEADS UP! Now you need to compensate for WIND as well!"}},
          {242, {}},
          {249, {"Take both WIND and DISTANCE and adjust your aim!"}},
          {484, {}},
          {500, {"Use the red marker to compensate for WIND and DISTANCE!"}}},
         249, 492, 671, 688, 689},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        GuideRun run(c.label, c.distance, c.wind);
        MainTimeline& m = run.m;
        platform::DisplayObject& bullseye = run.player.get("root.scene_holder.indicator_bullseye");
        // Stopping one frame early ties the mark to its exact frame: for wind1 the flag is still
        // unset on 248 and set on 249.
        run.playTo(c.markFrame - 1);
        EXPECT_TRUE(m.tutorialGuides.get(c.flag).isNullish());
        EXPECT_FALSE(m.aimBullseyeAssist);
        EXPECT_FALSE(bullseye.visible());
        run.playTo(c.markFrame);
        // The strict comparison accepts only the boolean true, so a number or string that merely
        // counts as true would fail.
        EXPECT_TRUE(Value::strictEquals(m.tutorialGuides.get(c.flag), true));
        // For distance1 this is the frame the guide already stands on, so playTo returns at once.
        // For wind1 it plays on from 249 to 492.
        run.playTo(c.bullseyeFrame);
        EXPECT_TRUE(m.aimBullseyeAssist);
        EXPECT_TRUE(bullseye.visible());

        // A shot before the wait does not end the guide.
        touch(*m.fire_btn);
        m.tutorialGuides.set(c.flag, nullptr);  // marked again at the end
        run.playTo(c.listenFrame);
        // Thirty frames are enough for the longer way, 17 frames from 671 to 688, and leave some
        // over to show that the guide holds.
        run.player.advanceFrames(30);
        EXPECT_EQ(run.frame(), c.stopFrame);
        EXPECT_FALSE(run.guide().isPlaying());
        ASSERT_FALSE(run.texts().empty());
        EXPECT_EQ(run.texts().back(), c.changes.back().texts.back());

        touch(*m.fire_btn);
        run.player.advanceFrames(1);
        EXPECT_EQ(run.frame(), c.lastFrame);
        EXPECT_FALSE(run.guide().isPlaying());
        EXPECT_TRUE(run.texts().empty());
        EXPECT_TRUE(Value::strictEquals(m.tutorialGuides.get(c.flag), true));
        EXPECT_EQ(run.guide().watchCount(), 0u);
    }
    // The whole text sequence, uninterrupted.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        GuideRun run(c.label, c.distance, c.wind);
        EXPECT_EQ(run.playTo(c.stopFrame), c.changes);
    }
}

TEST(MissionGuides, WindGuideTakesAShotBeforeItStops) {
    GuideRun run("wind1", 100, 20);
    // Starts ahead of 671 so that the guide plays over the frame that opens the wait. Frame 675
    // then lies between the opening and the stop on 688, and the shot has to lead to 689 directly.
    run.guide().gotoAndPlay(660);
    run.playTo(675);
    touch(*run.m.fire_btn);
    run.player.advanceFrames(1);
    EXPECT_EQ(run.frame(), 689);
    EXPECT_FALSE(run.guide().isPlaying());
}

TEST(MissionGuides, PowerUpGuideRefillsTheTouchedPowerUpOnce) {
    {
        GuideRun run("powerUps", 100, 0);
        EXPECT_EQ(run.playTo(351), (std::vector<GuideRun::Change>{{13, {"You've unlocked POWER UPS!"}},
                                                                   {176, {}},
                                                                   {183, {"They can help you if you're struggling!"}},
                                                                   {351, {"Try one for free!"}}}));
        EXPECT_TRUE(Value::strictEquals(run.m.tutorialGuides.get("powerUps"), true));
        run.player.advanceFrames(20);
        EXPECT_EQ(run.frame(), 351);
    }
    struct Case {
        const char* button;
        int spotter, breath, power;  // the charges afterwards
        const char* shown;           // on the touched button
    };
    const std::vector<Case> cases = {
        {"btn_powerup_spotter", 3, 0, 1, "3/3"},
        {"btn_powerup_power", 0, 0, 4, "4/4"},
        {"btn_powerup_breath", 0, 5, 1, "5/5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        GuideRun run("powerUps", 100, 0);
        MainTimeline& m = run.m;
        auto& guide = dynamic_cast<longshot::anim_tutorialGuide_powerups_389&>(run.guide());
        // The caps differ, so a stock filled to another one's cap would be noticed. Power starts
        // at 1 to tell filling up from adding: filling gives 4, while adding the cap would give 5.
        m.spotter_ammo = 0, m.spotter_ammo_max = 3;
        m.breath_ammo = 0, m.breath_ammo_max = 5;
        m.power_ammo = 1, m.power_ammo_max = 4;
        run.playTo(183);
        touch(*m.btn_powerup_spotter);  // no offer yet
        EXPECT_EQ(m.spotter_ammo, 0);
        guide.gotoAndStop(351);
        // The hands lie over the buttons and must take no input themselves, or they would catch
        // the touches meant for the power-ups.
        for (platform::MovieClip* hand : {&*guide.hand1, &*guide.hand2, &*guide.hand3}) {
            EXPECT_FALSE(hand->mouseEnabled);
            EXPECT_FALSE(hand->mouseChildren);
            EXPECT_TRUE(hand->visible());
        }
        // One watch for each power-up button. The first touch on one of them has to close all
        // three.
        ASSERT_EQ(guide.watchCount(), 3u);

        // No frame runs between this touch and the checks below, so the refill, the button text
        // and the removal of hands and box all have to happen while the event is dispatched.
        touch(run.player.get(std::string("root.") + c.button));
        EXPECT_EQ(m.spotter_ammo, c.spotter);
        EXPECT_EQ(m.breath_ammo, c.breath);
        EXPECT_EQ(m.power_ammo, c.power);
        // The buttons show the new charges.
        EXPECT_EQ(run.player.get<platform::TextField>(std::string("root.") + c.button + ".txt").text(), c.shown);
        EXPECT_EQ(guide.watchCount(), 0u);
        for (platform::MovieClip* hand : {&*guide.hand1, &*guide.hand2, &*guide.hand3})
            EXPECT_FALSE(hand->visible());
        EXPECT_TRUE(run.texts().empty());

        // The offer held for one touch.
        m.spotter_ammo = m.breath_ammo = m.power_ammo = 0;
        // All stocks are at zero by now, so a refill by any of the three buttons would show in the
        // sum.
        for (platform::MovieClip* b : {&*m.btn_powerup_spotter, &*m.btn_powerup_power, &*m.btn_powerup_breath})
            touch(*b);
        EXPECT_EQ(m.spotter_ammo + m.breath_ammo + m.power_ammo, 0);
        run.player.advanceFrames(5);
        EXPECT_EQ(guide.currentFrame(), 351);
    }
}

TEST(MissionGuides, PowerUpIsUsedBeforeTheGuideRefillsIt) {
    // On touch platforms mission play listened first: it spends a charge,
    // then the guide fills the stock to the cap.
    GuideRun run("powerUps", 100, 0, "iOS");
    MainTimeline& m = run.m;
    m.spotter_ammo = 2, m.spotter_ammo_max = 3;
    run.guide().gotoAndStop(351);
    run.player.tap("root.btn_powerup_spotter");  // the hands leave the button free
    // The assist shows that the power-up itself took effect, beyond the refill.
    EXPECT_TRUE(m.aimBullseyeAssist);
    // Starting from 2, spending first gives 1 and the refill then gives 3. In the opposite order
    // the stock would be filled to 3 and end at 2.
    EXPECT_EQ(m.spotter_ammo, 3);
}

TEST(MissionGuides, LeavingTheMissionTakesListenersAndTextBoxes) {
    struct Case {
        const char* label;
        int waitFrame;  // a frame that opens a wait
    };
    for (const Case& c : {Case{"mission1", 13}, Case{"distance1", 518}, Case{"wind1", 671}, Case{"powerUps", 351}}) {
        SCOPED_TRACE(c.label);
        GuideRun run(c.label, 100, 20);
        MainTimeline& m = run.m;
        platform::Stage& stage = run.player.stage();
        // Recorded before the guide opens its wait, so a listener that the game keeps on the stage
        // for itself is not mistaken for one the guide left behind.
        const bool stageListened = stage.hasEventListener(TouchEvent::TOUCH_BEGIN);
        run.guide().gotoAndStop(c.waitFrame);
        // Adds a box that does not come from the guide, because tear-down has to clear the
        // mission's own boxes too.
        m.tutorialTextBox("a box of the mission", 100, 10);
        // The shared pointer keeps the guide alive once the holder has let go of it, so its state
        // can still be read after the tear-down.
        auto guide = std::dynamic_pointer_cast<TutorialGuide>(holderOf(m).t.shared());
        ASSERT_TRUE(guide);
        ASSERT_GT(guide->watchCount(), 0u);
        ASSERT_FALSE(m.tutorialTextBoxes.empty());

        m.missionResult = "fail";
        m.missionTerminator();  // fade, tear-down, result screen
        run.player.advanceMs(600);
        ASSERT_EQ(m.currentScene().name, "Results");
        EXPECT_FALSE(guide->active());
        EXPECT_EQ(guide->watchCount(), 0u);
        EXPECT_FALSE(guide->isPlaying());
        EXPECT_TRUE(m.tutorialTextBoxes.empty());
        EXPECT_EQ(stage.hasEventListener(TouchEvent::TOUCH_BEGIN), stageListened);
        // A late touch reaches nothing of the guide.
        const int frame = guide->currentFrame();
        touch(stage);
        run.player.advanceFrames(1);
        EXPECT_EQ(guide->currentFrame(), frame);
    }
}

}  // namespace
