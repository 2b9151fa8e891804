/*
 * Checks how scenes divide one timeline: frame numbers and labels are read within the current or
 * the named scene, while playback runs straight across the borders. The tests set currentFrame(),
 * the position in the scene, against currentFrameInTimeline(), the position in the whole. With
 * Intro on 1-4, Game on 5-7 and Results on 8-10, frame 2 of Game is frame 6 of the timeline.
 * SceneMovie passes no registry, and the root itself is the clip under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "support/TestPlayer.h"

using namespace platform;

namespace {

// A main timeline with three scenes; "go" is a label in two of them.
const char* kScenes = R"({
  "symbols": {
    "MainTimeline": {"frames": 10,
      "scenes": [{"name": "Intro", "from": 1, "to": 4}, {"name": "Game", "from": 5, "to": 7},
                 {"name": "Results", "from": 8, "to": 10}],
      "labels": {"2": "go", "6": "go", "7": "last", "9": "end"}}
  }
})";

struct SceneMovie {
    testing_support::TestPlayer player{kScenes};
    SceneMovie() { player.start(); }
    MovieClip& root() { return player.root(); }
};

}  // namespace

TEST(TimelineScenes, FrameNumbersCountWithinTheCurrentScene) {
    SceneMovie m;
    MovieClip& root = m.root();
    root.gotoAndStop(2, "Game");
    EXPECT_EQ(root.currentFrameInTimeline(), 6);
    EXPECT_EQ(root.currentFrame(), 2);
    EXPECT_EQ(root.currentScene().name, "Game");
    EXPECT_EQ(root.currentScene().numFrames, 3);
    root.gotoAndStop(3);  // no scene: the current one
    EXPECT_EQ(root.currentFrameInTimeline(), 7);
    EXPECT_THROW(root.gotoAndStop(4), ScriptError) << "Game has 3 frames";
    // The total covers all scenes, unlike the range a goto accepts.
    EXPECT_EQ(root.totalFrames(), 10);
}

TEST(TimelineScenes, LabelsAreScopedToANamedScene) {
    SceneMovie m;
    MovieClip& root = m.root();
    root.gotoAndStop("go", "Game");
    EXPECT_EQ(root.currentFrameInTimeline(), 6);
    root.gotoAndStop("go", "Intro");
    EXPECT_EQ(root.currentFrameInTimeline(), 2);
    // The label exists, on frame 9 in Results; the error comes from looking for it in Game.
    EXPECT_THROW(root.gotoAndStop("end", "Game"), ScriptError);
    EXPECT_THROW(root.gotoAndStop(1, "Nowhere"), ScriptError);
    // Makes Game the current scene, so that "go" means frame 6 and not the earlier one on frame 2.
    root.gotoAndStop(1, "Game");
    root.gotoAndStop("go");  // without a scene the current scene's label comes first
    EXPECT_EQ(root.currentFrameInTimeline(), 6);
    // Game holds "go" and "last"; the labels of the other scenes are not listed.
    EXPECT_EQ(root.currentLabels().size(), 2u);
}

TEST(TimelineScenes, PlaybackRunsOnIntoTheNextSceneAndLoopsAtTheEnd) {
    SceneMovie m;
    MovieClip& root = m.root();
    // "last" lies on frame 7, in Game, so a label without a scene is also found outside the
    // current one.
    root.gotoAndPlay("last");
    m.player.advanceFrames(1);
    EXPECT_EQ(root.currentScene().name, "Results");
    EXPECT_EQ(root.currentFrame(), 1);
    // From frame 8 the playhead goes to 9, 10 and back to 1.
    m.player.advanceFrames(3);
    EXPECT_EQ(root.currentScene().name, "Intro");
    EXPECT_EQ(root.currentFrame(), 1);
}

TEST(TimelineScenes, PlayingOnFromFrameTwoOfASceneStartingMidTimeline) {
    // A scene that begins where the playhead stopped: "frame 2 of the current
    // scene" is the next frame of the timeline, nothing before it runs again.
    SceneMovie m;
    MovieClip& root = m.root();
    root.gotoAndStop(1, "Game");
    root.gotoAndPlay(2);
    EXPECT_EQ(root.currentFrameInTimeline(), 6);
}

TEST(TimelineScenes, NextAndPreviousSceneAndFrame) {
    SceneMovie m;
    MovieClip& root = m.root();
    root.gotoAndStop(3, "Game");
    // Goes to the first frame of the next scene, 8, and starts play although the clip was stopped.
    root.nextScene();
    EXPECT_EQ(root.currentFrameInTimeline(), 8);
    EXPECT_TRUE(root.isPlaying());
    root.prevScene();
    // The playhead lands on the first frame of Game, not on frame 7 where it had left that scene.
    EXPECT_EQ(root.currentFrameInTimeline(), 5);
    EXPECT_TRUE(root.isPlaying()) << "prevScene keeps the play state";
    root.prevFrame();
    EXPECT_EQ(root.currentFrameInTimeline(), 4);
    EXPECT_EQ(root.currentScene().name, "Intro");
    root.nextFrame();
    EXPECT_EQ(root.currentScene().name, "Game");
    // Stepping by frames crosses scene borders in both directions and leaves the clip stopped,
    // though it was playing before.
    EXPECT_FALSE(root.isPlaying());
}

TEST(TimelineScenes, PrevSceneKeepsThePlayStateEvenWithoutAPreviousScene) {
    struct Case {
        const char* from;
        bool playing;
        std::vector<int> frames;  // the timeline's frame right after, then after each of two frames
    };
    // Frame 2 of Results is timeline frame 9, from which prevScene goes to 5, the start of Game.
    // Intro has no scene before it, so the playhead goes from 2 to 1. A playing clip then moves on
    // by one per frame; a stopped one holds.
    const std::vector<Case> cases = {
        {"Results", true, {5, 6, 7}},
        {"Results", false, {5, 5, 5}},
        {"Intro", true, {1, 2, 3}},
        {"Intro", false, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + (c.playing ? " playing" : " stopped"));
        // A new player for each row, so that no play state carries over.
        SceneMovie m;
        MovieClip& root = m.root();
        if (c.playing) root.gotoAndPlay(2, c.from);
        else root.gotoAndStop(2, c.from);
        std::vector<int> seen;
        root.prevScene();
        seen.push_back(root.currentFrameInTimeline());
        for (int i = 0; i < 2; ++i) {
            m.player.advanceFrames(1);
            seen.push_back(root.currentFrameInTimeline());
        }
        EXPECT_EQ(seen, c.frames);
    }
}
