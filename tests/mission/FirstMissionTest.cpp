// A new player's first mission, from the start of a new game through the
// intro and the tutorial path into the bar, to the result scene.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/MainTimeline.h"
#include "platform/display/Stage.h"
#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"
#include "platform/value/NumberFormat.h"
#include "platform/value/ValueArray.h"
#include "scenes/mission_holder_209.h"
#include "support/GameTestPlayer.h"

namespace {

using longshot::MainTimeline;
using platform::Value;
using testing_support::GameTestPlayer;

constexpr int kMission = 47;
constexpr int kIntro = 54;
constexpr double kReticleX = 568;
constexpr double kReticleY = 320;

GameTestPlayer::Options newGame() {
    GameTestPlayer::Options o;
    o.skipTutorialsAndCutscenes = false;
    return o;
}

int frameOf(GameTestPlayer& p) { return p.root().currentFrameInTimeline(); }

// A new game: the intro cutscene first, its skip back to the tutorial check,
// which sends the player into the first mission.
void enterFirstMission(GameTestPlayer& p) {
    p.launch();
    for (int i = 0; i < 300 && frameOf(p) != kIntro; ++i) {
        if (frameOf(p) == 32 && !p.main().termsAndppAccepted) p.acceptTerms();
        p.advanceFrames(1);
    }
    ASSERT_EQ(frameOf(p), kIntro) << "a new game opens with the intro";
    // The skip returns to the tutorial check, which starts the mission.
    p.tap("root.btn_skip");
    for (int i = 0; i < 50 && frameOf(p) != kMission; ++i) p.advanceFrames(1);
    ASSERT_EQ(frameOf(p), kMission);
    EXPECT_EQ(p.main().missionLabel, "bar_mission");
}

// The drinker, once his container has registered.
platform::MovieClip* drinker(GameTestPlayer& p) {
    auto* holder = p.find("root.scene_holder.mission_holder");
    auto* container = holder ? holder->asContainer() : nullptr;
    auto* t1 = container ? container->getChildByName("T1") : nullptr;
    return t1 ? t1->asMovieClip() : nullptr;
}

// Centre on the stage of the drinker's body zone (or of the drinker).
platform::Point bodyOnStage(GameTestPlayer& p) {
    platform::MovieClip* t1 = drinker(p);
    platform::DisplayObject* zone = t1;
    if (auto* s = t1->getChildByName("s"); s && s->asContainer())
        if (auto* h = s->asContainer()->getChildByName("h")) zone = h;
    const platform::Rectangle r = zone->getBounds(&p.stage());
    return {r.x + r.width / 2, r.y + r.height / 2};
}

void drag(GameTestPlayer& p, double dx, double dy) {
    p.mouseDown(kReticleX, kReticleY);
    p.advanceFrames(1);
    p.mouseMove(kReticleX + dx / 2, kReticleY + dy / 2);
    p.advanceFrames(1);
    p.mouseMove(kReticleX + dx, kReticleY + dy);
    p.advanceFrames(1);
    p.mouseUp(kReticleX + dx, kReticleY + dy);
    p.advanceFrames(1);
}

// Pans the scope until the reticle rests on the drinker: a probe drag
// measures how the view follows the pointer, then drags close the gap.
void aimAtDrinker(GameTestPlayer& p) {
    const platform::Point before = bodyOnStage(p);
    drag(p, 40, 40);
    const platform::Point after = bodyOnStage(p);
    const double fx = (after.x - before.x) / 40;
    const double fy = (after.y - before.y) / 40;
    ASSERT_GT(std::abs(fx), 0.05) << "dragging the scope view pans the camera";
    ASSERT_GT(std::abs(fy), 0.05) << "dragging the scope view pans the camera";
    for (int i = 0; i < 4; ++i) {
        const platform::Point c = bodyOnStage(p);
        if (std::abs(c.x - kReticleX) < 3 && std::abs(c.y - kReticleY) < 3) break;
        drag(p, (kReticleX - c.x) / fx, (kReticleY - c.y) / fy);
    }
}

// Plays until the main timeline stands in the scene "Results".
bool playToResults(GameTestPlayer& p, double maxMs) {
    for (double t = 0; t < maxMs && p.main().currentScene().name != "Results"; t += 100) p.advanceMs(100);
    return p.main().currentScene().name == "Results";
}

// The drinker is on the scene and the only registered actor.
bool playable(GameTestPlayer& p) {
    const Value& list = p.main().targetArray;
    return drinker(p) && list.isArray() && list.asArray().size() == 1;
}

TEST(FirstMission, NewGameKillsTheDrinkerAndReachesTheResults) {
    GameTestPlayer p(newGame());
    enterFirstMission(p);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(playable(p)) << "the bar drinker is T1, alone in the target list";
    MainTimeline& m = p.main();
    EXPECT_EQ(m.ObjectTargets.get("T1").get("targetType").toString(), "target");

    // Past the title card and the first guide's entry.
    p.advanceMs(3000);
    aimAtDrinker(p);
    const int shots = m.shotsFired;
    p.tap("root.fire_btn");
    p.advanceFrames(1);
    ASSERT_EQ(m.shotsFired, shots + 1) << "the fire button fires";
    EXPECT_EQ(m.ammo_txt->text(), "0/" + platform::NumberFormat::toString(m.wpn_magSize))
        << "the magazine is the equipped rifle's, though the hub was never entered";

    ASSERT_TRUE(playToResults(p, 30000));
    EXPECT_EQ(m.currentFrame(), 1);
    EXPECT_EQ(m.targetsKilled, 1);
    EXPECT_EQ(m.missionResult, "success");
    EXPECT_TRUE(Value::looseEquals(m.tutorialGuides.get("firstMission"), true));
}

TEST(FirstMission, AMissAndAnEscapeEndInFail) {
    GameTestPlayer p(newGame());
    enterFirstMission(p);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(playable(p)) << "the bar drinker is T1, alone in the target list";
    MainTimeline& m = p.main();

    p.advanceMs(3000);
    // The reticle rests at the camera's start, well beside the drinker.
    const int shots = m.shotsFired;
    p.tap("root.fire_btn");
    p.advanceFrames(1);
    ASSERT_EQ(m.shotsFired, shots + 1) << "the fire button fires";
    p.advanceMs(6000);
    ASSERT_EQ(m.currentScene().name, "Missions") << "a miss alone decides nothing";
    EXPECT_FALSE(m.missionResult.has_value());

    m.ObjectTargets.get("T1").set("isEscaped", true);
    ASSERT_TRUE(playToResults(p, 12000));
    EXPECT_EQ(m.missionResult, "fail");
    EXPECT_EQ(m.targetsKilled, 0);
}

}  // namespace
