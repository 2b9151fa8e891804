/*
 * Checks when a goto takes effect and what it leaves alone. Called from outside the clip's own
 * script it has acted by the time it returns; called within that script it waits for the script to
 * end, while the play flag changes at once. The tests read the order of events from the shared
 * journal, and those that compare whole lists clear it first, since starting the Movie has already
 * written to it. Gotos from inside a frame script are made through the clip's during hook.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TimelineFixture.h"
#include "platform/display/Sprite.h"
#include "platform/player/Create.h"

using namespace platform;
using namespace timeline_test;
using Journal = std::vector<std::string>;

TEST(TimelineGoto, AGotoOnAnotherClipActsBeforeItReturns) {
    Movie m;
    RecordingClip& clip = m.clip();
    journal().clear();
    clip.gotoAndStop("three");
    // Children, fields and the target frame's script are all in place on return.
    EXPECT_EQ(clip.currentFrame(), 3);
    EXPECT_TRUE(clip.b);
    // The parent's script comes before the first script of its new child. Child a adds nothing,
    // because it was there already and had run its frame 1.
    EXPECT_EQ(journal(), (Journal{"clip3+b", "child:b"}));
    EXPECT_FALSE(clip.isPlaying());
}

TEST(TimelineGoto, AGotoFromAListenerActsBeforeTheListenerGoesOn) {
    Movie m;
    RecordingClip& clip = m.clip();
    auto button = create<Sprite>();
    m.player.root().addChild(button);
    std::string seenInside;
    button->addEventListener("poke", Listener([&](Event&) {
        clip.gotoAndStop(5);
        // The child's entry is written after the clip's, so finding it last shows that the whole
        // goto was finished inside the listener.
        seenInside = journal().back() + (clip.c ? " c-ready" : "");
    }));
    Event poke("poke");
    button->dispatchEvent(poke);
    EXPECT_EQ(seenInside, "child:c c-ready");
}

TEST(TimelineGoto, AGotoInsideTheClipsOwnScriptWaitsForTheScriptToEnd) {
    Movie m;
    RecordingClip& clip = m.clip();
    int frameRightAfter = 0;
    bool playingRightAfter = true;
    clip.during = [&](int frame) {
        // The hook runs for the target frame as well; without this check the script of frame 4
        // would overwrite frameRightAfter with 4.
        if (frame != 2) return;
        clip.gotoAndStop(4);
        frameRightAfter = clip.currentFrame();
        playingRightAfter = clip.isPlaying();
    };
    journal().clear();
    m.player.advanceFrames(1);
    EXPECT_EQ(frameRightAfter, 2) << "frame and children stay until the script returns";
    EXPECT_FALSE(playingRightAfter) << "the play flag changes at once";
    // b, built on frame 2, leaves with the goto before its own first script
    // ran; off the list, it still runs that script once, after the others.
    EXPECT_EQ(journal(), (Journal{"clip2+b", "clip4+c", "child:c", "child:b"}));
    m.player.advanceFrames(3);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "child:b"), 1);
    EXPECT_EQ(clip.currentFrame(), 4);
}

TEST(TimelineGoto, OfSeveralGotosInOneScriptTheLastWins) {
    Movie m;
    RecordingClip& clip = m.clip();
    clip.during = [&](int frame) {
        if (frame != 2) return;
        clip.gotoAndStop(4);
        clip.gotoAndPlay("three");
    };
    journal().clear();
    m.player.advanceFrames(1);
    // A visit to frame 4 would add entries of its own, so the count shows that the first goto was
    // dropped.
    EXPECT_EQ(journal().size(), 3u);
    EXPECT_EQ(journal()[1], "clip3+b");
    EXPECT_EQ(clip.currentFrame(), 3);
    EXPECT_TRUE(clip.isPlaying());
}

TEST(TimelineGoto, SelfGotoChainsUnwindOneStepAtATime) {
    Movie m;
    RecordingClip& clip = m.clip();
    clip.during = [&](int frame) {
        // Each goto waits for its own script to end, so one advanced frame walks through 2, 3 and
        // 5.
        if (frame == 2) clip.gotoAndStop(3);
        if (frame == 3) clip.gotoAndStop(5);
    };
    journal().clear();
    m.player.advanceFrames(1);
    EXPECT_EQ(clip.currentFrame(), 5);
    Journal scripts;
    // rfind with position 0 tests for a prefix; it keeps the clip's entries and drops those of the
    // children.
    for (const auto& j : journal())
        if (j.rfind("clip", 0) == 0) scripts.push_back(j);
    EXPECT_EQ(scripts, (Journal{"clip2+b", "clip3+b", "clip5+c"}));
}

TEST(TimelineGoto, AGotoToTheCurrentFrameRunsNothingAndKeepsChildren) {
    Movie m;
    RecordingClip& clip = m.clip();
    clip.gotoAndStop(3);
    MovieClip* b = clip.b.get();
    journal().clear();
    // The frame stays the same, yet the play flag still goes from stopped to playing.
    clip.gotoAndPlay(3);
    EXPECT_TRUE(journal().empty());
    EXPECT_EQ(clip.b.get(), b);
    EXPECT_TRUE(clip.isPlaying());
}

TEST(TimelineGoto, ABackwardGotoKeepsChildrenWhosePlacementHoldsThere) {
    Movie m;
    RecordingClip& clip = m.clip();
    clip.gotoAndStop(3);
    MovieClip* a = clip.a.get();
    MovieClip* b = clip.b.get();
    // A child built anew would be back on its frame 1, so these settings tell a kept child from a
    // replaced one.
    a->gotoAndStop(3);  // state the survivor must keep
    a->setAlpha(0.5);
    clip.gotoAndStop(2);
    EXPECT_EQ(clip.a.get(), a);
    EXPECT_EQ(clip.b.get(), b) << "b is placed on frame 2 too";
    // b is placed from frame 2 on, so frame 1 takes it away while a stays.
    clip.gotoAndStop(1);
    EXPECT_EQ(clip.a.get(), a);
    EXPECT_EQ(a->currentFrame(), 3);
    EXPECT_DOUBLE_EQ(a->alpha(), 0.5);
    EXPECT_FALSE(clip.b);
    clip.gotoAndStop(3);
    // Comparing with the old pointer would prove nothing here, as a new object may reuse a freed
    // address.
    EXPECT_NE(clip.b.get(), nullptr);
}

TEST(TimelineGoto, AForwardGotoSkipsWhatLivesOnlyInBetween) {
    Movie m;
    RecordingClip& clip = m.clip();
    journal().clear();
    clip.gotoAndStop(5);
    EXPECT_EQ(journal(), (Journal{"clip5+c", "child:c"})) << "b (frames 2-3) is never built";
}

TEST(TimelineGoto, FramesBelowOneAreFrameOneAndMissingTargetsRaise) {
    Movie m;
    RecordingClip& clip = m.clip();
    clip.gotoAndStop(3);
    clip.gotoAndStop(0);
    EXPECT_EQ(clip.currentFrame(), 1);
    clip.gotoAndStop(-7);
    EXPECT_EQ(clip.currentFrame(), 1);
    EXPECT_THROW(clip.gotoAndStop("nowhere"), ScriptError);
    EXPECT_THROW(clip.gotoAndStop(6), ScriptError);
    // The two failed gotos must leave the playhead where it was.
    EXPECT_EQ(clip.currentFrame(), 1);
    clip.gotoAndStop("4");  // a numeric string is a frame number
    EXPECT_EQ(clip.currentFrame(), 4);
    // true counts as the number 1.
    clip.gotoAndStop(true);
    EXPECT_EQ(clip.currentFrame(), 1);
}

TEST(TimelineGoto, LabelsAndTheirQueries) {
    Movie m;
    RecordingClip& clip = m.clip();
    EXPECT_FALSE(clip.currentLabel());
    clip.gotoAndStop(4);
    // currentLabel looks back to the nearest label at or before the frame: frame 4 has none, so it
    // gives "three" from frame 3, and frame 1 gave nothing. currentFrameLabel counts just a label
    // on the frame itself.
    EXPECT_EQ(clip.currentLabel().value_or(""), "three");
    EXPECT_FALSE(clip.currentFrameLabel());
    clip.gotoAndStop("five");
    EXPECT_EQ(clip.currentFrameLabel().value_or(""), "five");
    EXPECT_EQ(clip.totalFrames(), 5);
}
