/*
 * Checks the frame-by-frame run of a timeline: the order of scripts, looping, the children that
 * come and go, and scripts that are replaced, added late or throw. Starting a Movie already runs
 * frame 1 of the clip, so the first advanced frame leads to frame 2, and the journal keeps its
 * start-up entries until a test clears it. Children taken over by script and clips outside the
 * display list have rules of their own, which separate tests pin down.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TimelineFixture.h"
#include "platform/events/UncaughtErrorEvent.h"
#include "platform/player/Create.h"

using namespace platform;
using namespace timeline_test;
using Journal = std::vector<std::string>;

TEST(TimelinePlayback, ScriptsRunOnEveryEntryAndTheTimelineLoops) {
    Movie m;
    // Frame 1 of the clip and of its child a ran in the first frame, parent first.
    EXPECT_EQ(journal(), (Journal{"clip1", "child:a"}));
    journal().clear();
    m.player.advanceFrames(5);  // 2, 3, 4, 5, then back to 1
    // Child a (3 frames) loops too: its frame 1 runs again on the clip's frame 4.
    EXPECT_EQ(journal(), (Journal{"clip2+b", "child:b", "clip3+b", "clip4+c", "child:a", "child:c", "clip5+c", "clip1"}));
    EXPECT_EQ(m.clip().currentFrame(), 1);
}

TEST(TimelinePlayback, StopHoldsThePlayheadButTheScriptRunsOn) {
    Movie m;
    int after = 0;
    m.clip().during = [&](int frame) {
        if (frame != 2) return;
        m.clip().stop();
        // Placed after stop() to show that the call does not cut the script short. The value stays
        // 1 because the frames spent waiting on frame 2 do not run its script again.
        ++after;
    };
    m.player.advanceFrames(3);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(m.clip().currentFrame(), 2);
    EXPECT_FALSE(m.clip().isPlaying());
}

TEST(TimelinePlayback, NamedChildrenFollowTheTimeline) {
    Movie m;
    RecordingClip& clip = m.clip();
    EXPECT_TRUE(clip.a && !clip.b && !clip.c);
    MovieClip* a = clip.a.get();
    int removedFromStage = 0;
    m.player.advanceFrames(1);
    ASSERT_TRUE(clip.b);
    // The listener belongs to this instance of b, which exists from frame 2 on, so it can't be
    // added earlier.
    clip.b->addEventListener(Event::REMOVED_FROM_STAGE, Listener([&](Event&) { ++removedFromStage; }));
    m.player.advanceFrames(2);  // frame 4: b leaves, c arrives
    EXPECT_EQ(removedFromStage, 1);
    EXPECT_FALSE(clip.b);
    EXPECT_TRUE(clip.c);
    EXPECT_EQ(clip.a.get(), a) << "a spans every frame, so it stays the same instance";
    EXPECT_THROW(clip.b->play(), ScriptError) << "reaching through an empty field is a null reference";
}

TEST(TimelinePlayback, EnterFrameSeesTheNewChildOnlyAfterConstruction) {
    Movie m;
    RecordingClip& clip = m.clip();
    clip.gotoAndPlay(3);
    // Starts as true, so that false at the end proves the listener ran.
    bool sawC = true;
    // ENTER_FRAME arrives in the tick that moves to frame 4, before c is in its field; the field
    // is set by the time the advance returns.
    clip.addEventListener(Event::ENTER_FRAME, Listener([&](Event&) { sawC = bool(clip.c); }));
    m.player.advanceFrames(1);  // frame 4 places c
    EXPECT_FALSE(sawC);
    EXPECT_TRUE(clip.c);
}

TEST(TimelinePlayback, KeyframesMoveChildrenUntilScriptTakesTheTransform) {
    Movie m;
    RecordingClip& clip = m.clip();
    clip.gotoAndStop(4);
    EXPECT_DOUBLE_EQ(clip.c->x(), 0);
    clip.gotoAndStop(5);
    EXPECT_DOUBLE_EQ(clip.c->x(), 40);
    clip.gotoAndStop(4);
    // From here on the script owns the position: the keyframe's 40 on frame 5 no longer applies,
    // and 100 stays.
    clip.c->setX(100);
    clip.gotoAndStop(5);
    EXPECT_DOUBLE_EQ(clip.c->x(), 100);
}

TEST(TimelinePlayback, ScriptOwnedChildrenSurviveEveryGoto) {
    Movie m;
    RecordingClip& clip = m.clip();
    clip.gotoAndStop(2);
    // Holding a shared pointer keeps b alive, so that its address is still valid to ask about even
    // if the timeline had let it go.
    std::shared_ptr<DisplayObject> b = clip.sharedChild(clip.b.get());
    clip.setChildIndex(b.get(), clip.numChildren() - 1);  // script re-indexes it: now script-owned
    auto extra = create<MovieClip>();
    clip.addChild(extra);
    clip.gotoAndStop(5);
    // b is placed on frames 2 and 3, so without the re-indexing the goto to 5 would have removed
    // it.
    EXPECT_TRUE(clip.contains(b.get()));
    EXPECT_TRUE(clip.contains(extra.get()));
    clip.gotoAndStop(1);
    EXPECT_TRUE(clip.contains(extra.get()));
}

TEST(TimelinePlayback, FrameScriptsArePerInstanceAndReplaceable) {
    Movie m;
    RecordingClip& clip = m.clip();
    int custom = 0;
    // Index 2 is frame 3; this replaces the script that the constructor set for this instance.
    clip.addFrameScript(2, [&] { ++custom; });
    clip.gotoAndStop(3);
    EXPECT_EQ(custom, 1);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "clip3+b"), 0) << "the replaced script no longer runs";
    clip.addFrameScript(2, nullptr);
    // Leaves frame 3 first, because a goto to the current frame runs no script and would prove
    // nothing about the removal.
    clip.gotoAndStop(1);
    clip.gotoAndStop(3);
    EXPECT_EQ(custom, 1);
}

TEST(TimelinePlayback, AScriptAddedForTheCurrentFrameRunsAtTheNextScriptStep) {
    Movie m;
    RecordingClip& clip = m.clip();
    // The script of frame 1 has already run and the clip stays there, so the new script is run
    // without the frame being entered again, and just once.
    clip.stop();
    int runs = 0;
    clip.addFrameScript(0, [&] { ++runs; });
    EXPECT_EQ(runs, 0);
    m.player.advanceFrames(1);
    EXPECT_EQ(runs, 1);
    m.player.advanceFrames(1);
    EXPECT_EQ(runs, 1);
}

TEST(TimelinePlayback, ACreatedClipRunsFrameOneOnceWhenSentThere) {
    Movie m;
    journal().clear();
    auto child = create<RecordingChild>();
    child->setName("made");
    child->stop();
    child->gotoAndStop(1);
    // The entry carries the name given after create(), so create() itself had not run the script.
    EXPECT_EQ(journal(), (Journal{"child:made"}));
    m.player.advanceFrames(2);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "child:made"), 1);
}

TEST(TimelinePlayback, OffListClipsKeepPlaying) {
    Movie m;
    auto clip = create<RecordingClip>();
    m.player.advanceFrames(3);  // its frame 1 first, as for any clip made between frames
    // The three ticks take it to frames 1, 2 and 3, though it was never added to a parent.
    EXPECT_EQ(clip->currentFrame(), 3);
}

TEST(TimelinePlayback, AnErrorInAFrameScriptIsReportedAndPlayGoesOn) {
    Movie m;
    m.player.expectUncaughtErrors();
    std::string caught;
    m.player.runtime().loaderInfo().uncaughtErrorEvents().addEventListener(
        UncaughtErrorEvent::UNCAUGHT_ERROR,
        Listener([&](Event& e) { caught = static_cast<UncaughtErrorEvent&>(e).message; }));
    m.clip().during = [](int frame) {
        if (frame == 2) throw ScriptError::typeError(1009, "boom");
    };
    // The script throws in the first tick, on frame 2; the second tick must still reach frame 3.
    m.player.advanceFrames(2);
    EXPECT_NE(caught.find("boom"), std::string::npos);
    EXPECT_EQ(m.clip().currentFrame(), 3);
    ASSERT_EQ(m.player.runtime().uncaughtErrors().size(), 1u);
}
