// The tutorial overlays: the hub overlay, the fade and the in-mission holder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MainTimeline.h"
#include "platform/player/Create.h"
#include "shell/tutorials/tutorial_fade_holder_104.h"
#include "shell/tutorials/tutorial_missionGuide_385.h"
#include "support/GameTestPlayer.h"
#include "support/TraceCapture.h"

namespace {

using testing_support::GameTestPlayer;

// The labelled frames are entered with gotoAndStop, which proves only where each label sits. The
// second loop enters frames 1 to 5 playing, so a stop there must come from the overlay itself.
TEST(TutorialOverlay, HubOverlayRestsOnEveryFrame) {
    GameTestPlayer player;
    player.runToHub();
    auto& m = player.main();
    ASSERT_TRUE(m.screen_tutorial);
    auto& overlay = *m.screen_tutorial;
    EXPECT_EQ(overlay.currentFrame(), 1);
    EXPECT_FALSE(overlay.isPlaying());
    EXPECT_EQ(overlay.numChildren(), 0);
    struct Case {
        const char* label;
        int frame;
    };
    for (const Case& c : {Case{"firstCityMapVisit", 2}, Case{"secondCityMapVisit", 3},
                          Case{"dealer2Presentation", 4}}) {
        SCOPED_TRACE(c.label);
        overlay.gotoAndStop(c.label);
        EXPECT_EQ(overlay.currentFrame(), c.frame);
    }
    for (int frame = 1; frame <= 5; ++frame) {
        SCOPED_TRACE(frame);
        // gotoAndPlay sets the clip running, so it can still be on this frame two frames later
        // only if the frame halts it. Frame 5 is reached by number alone, as the labels above
        // cover frames 2 to 4.
        overlay.gotoAndPlay(frame);
        player.advanceFrames(2);
        EXPECT_EQ(overlay.currentFrame(), frame);
        EXPECT_FALSE(overlay.isPlaying());
    }
}

TEST(TutorialOverlay, HubOverlayStaysThroughCityMapAndWeapons) {
    GameTestPlayer player;
    player.runToHub();
    auto& m = player.main();
    m.screen_tutorial->gotoAndStop("secondCityMapVisit");
    // Kept for an identity check: jumping the main timeline to another screen must leave this same
    // instance in place, still at its label, and not put a fresh one there.
    platform::DisplayObject* overlay = m.screen_tutorial.get();
    for (const char* label : {"worldMap", "weapons"}) {
        SCOPED_TRACE(label);
        m.gotoAndStop(label);
        player.advanceFrames(1);
        EXPECT_EQ(m.screen_tutorial.get(), overlay);
        EXPECT_EQ(m.screen_tutorial->currentFrameLabel(), "secondCityMapVisit");
    }
}

TEST(TutorialOverlay, FadeHolderRestsAtItsThreeStops) {
    GameTestPlayer player;
    player.runToHub();
    auto fade = platform::create<longshot::tutorial_fade_holder_104>();
    player.main().addChild(fade);
    for (int stop : {11, 22, 32}) {
        SCOPED_TRACE(stop);
        // Forty frames is longer than any stretch between stops (1 to 11, 11 to 22, 22 to 32), so
        // the clip has reached its stop and been held there. The play() at the end of the round
        // sends it on to the next.
        player.advanceFrames(40);
        EXPECT_EQ(fade->currentFrame(), stop);
        EXPECT_FALSE(fade->isPlaying());
        fade->play();
    }
    player.main().removeChild(fade.get());
}

TEST(TutorialOverlay, MissionHolderLeavingTheStageStopsItsGuide) {
    testing_support::TraceCapture trace;
    GameTestPlayer player;
    player.runToHub();
    auto& m = player.main();
    // The last entry is the empty frame.
    for (const char* label : {"mission1", "distance1", "wind1", "powerUps", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(label ? label : "empty");
        // The capture is shared by all rounds, so without this a "tutorialRemoved" line from an
        // earlier round would satisfy the check below.
        trace.lines.clear();
        auto holder = platform::create<longshot::tutorial_missionGuide_385>();
        holder->setName("tutorial_guide_mission");
        m.addChild(holder);
        player.advanceFrames(1);  // its frame 1 runs before it moves on
        EXPECT_FALSE(holder->isPlaying());
        EXPECT_TRUE(holder->hasEventListener(platform::Event::REMOVED_FROM_STAGE));
        platform::MovieClip* guide = nullptr;
        if (label) {
            holder->gotoAndStop(label);
            ASSERT_TRUE(holder->t);
            // Taken before the removal, so that the very guide seen playing here can be asked
            // afterwards whether it was stopped.
            guide = holder->t.get();
            EXPECT_TRUE(guide->isPlaying());
        } else {
            EXPECT_FALSE(holder->t);
        }
        m.tutorialTextBox("one", 100, 10);
        m.tutorialTextBox("two", 100, 10);
        // Counted with the holder and its two boxes on the timeline, so taking off the holder
        // alone must lower it by three: a count of 10 has to become 7.
        const int withBoxes = m.numChildren();

        m.removeChild(holder.get());
        EXPECT_TRUE(trace.has("tutorialRemoved"));
        EXPECT_FALSE(holder->hasEventListener(platform::Event::REMOVED_FROM_STAGE));
        if (guide) {
            EXPECT_FALSE(guide->isPlaying());
        }
        // The mission's text boxes all went with it.
        EXPECT_EQ(m.numChildren(), withBoxes - 3);
        EXPECT_TRUE(m.tutorialTextBoxes.empty());
    }
}

}  // namespace
