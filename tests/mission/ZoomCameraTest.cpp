/*
 * Checks how the zoom wheel and the pointer move the mission camera, and how the scene view
 * follows it. The dragger's y is turned into scaleValue and from there into the scale of vcam; the
 * pan changes the position of vcam, and scene_holder shows the scene around that point at the
 * screen centre, 568, 320. After a test sets the camera by hand it advances a frame before reading
 * view coordinates, because the view catches up on the frame. The input tests run the same
 * gestures by mouse or by touch, depending on the platform the player is built with.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MainTimeline.h"
#include "mission/scope/scene_holder_208.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/InteractiveObject.h"
#include "platform/tween/greensock/TweenMax.h"
#include "platform/tween/greensock/TweenVars.h"
#include "support/GameTestPlayer.h"
#include "support/MissionRig.h"

namespace {

using longshot::MainTimeline;
using longshot::scene_holder_208;
using platform::DisplayObject;
using testing_support::GameTestPlayer;
using testing_support::clearOverlays;
using testing_support::enterMission;

// The platform goes into the player's options because it has to be known when the player is built;
// the tests then send mouse or touch input to match.
GameTestPlayer::Options on(const std::string& platformName) {
    GameTestPlayer::Options o;
    o.platform = platformName;
    return o;
}

// A wheel spanning 0.75 of scale from 0.85.
void fullRange(MainTimeline& m) {
    // Fixed numbers replace the mission's own, so that the expected scales can be worked out by
    // hand.
    m.calcStartZoom = 0.85;
    m.zoomValueRange = 0.75;
}

DisplayObject& dragger(GameTestPlayer& p) {
    return p.get("root.zoom_holder.zoomDrag_btn");
}

DisplayObject& camera(GameTestPlayer& p) {
    return p.get("root.scene_holder.vcam");
}

}  // namespace

TEST(ZoomCamera, WheelPositionSetsTheCameraScale) {
    GameTestPlayer p;
    enterMission(p);
    MainTimeline& m = p.main();
    // The dragger rests at the top of its track: the first zoom is the widest.
    EXPECT_DOUBLE_EQ(dragger(p).y(), -312);
    // At the top of the track the wheel already takes off 0.025 of the range, so the widest zoom
    // is slightly below calcStartZoom.
    EXPECT_NEAR(m.scaleValue, m.calcStartZoom - 0.025 * m.zoomValueRange, 1e-12);

    struct Case {
        double draggerY, scale;
    };
    // The scale is 0.85 - 0.75 * (y + 316) / 160. At -232 the fraction is 84 / 160 = 0.525, which
    // gives 0.85 - 0.39375 = 0.45625; at the bottom, -152, it is 1.025.
    const std::vector<Case> cases = {{-312, 0.83125}, {-232, 0.45625}, {-152, 0.08125}};
    fullRange(m);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draggerY);
        dragger(p).setY(c.draggerY);
        m.zoomBGExecutor();
        EXPECT_NEAR(m.scaleValue, c.scale, 1e-12);
        EXPECT_NEAR(camera(p).scaleX(), c.scale, 1e-12);
        EXPECT_NEAR(camera(p).scaleY(), c.scale, 1e-12);
    }
}

TEST(ZoomCamera, DraggingTheWheelZoomsOnlyWhileHeld) {
    for (const std::string platformName : {"Adobe Windows", "iOS"}) {
        SCOPED_TRACE(platformName);
        GameTestPlayer p(on(platformName));
        enterMission(p);
        clearOverlays(p);
        MainTimeline& m = p.main();
        fullRange(m);
        const bool touch = platformName == "iOS";
        // Taken once before the press, as the dragger itself moves during the drag; the offsets
        // below all count from this point.
        const platform::Point grip = dragger(p).localToGlobal({0, 0});
        auto press = [&](double dy) {
            touch ? p.touchBegin(3, grip.x, grip.y + dy) : p.mouseDown(grip.x, grip.y + dy);
        };
        auto move = [&](double dy) {
            touch ? p.touchMove(3, grip.x, grip.y + dy) : p.mouseMove(grip.x, grip.y + dy);
            p.advanceFrames(1);
        };
        auto release = [&](double dy) {
            touch ? p.touchEnd(3, grip.x, grip.y + dy) : p.mouseUp(grip.x, grip.y + dy);
        };

        press(0);
        // Each pixel of the pointer moves the dragger by one unit: -312 + 80 = -232, the middle of
        // the track.
        for (double dy = 20; dy <= 80; dy += 20) move(dy);
        EXPECT_DOUBLE_EQ(dragger(p).y(), -232);
        EXPECT_NEAR(m.scaleValue, 0.45625, 1e-12);
        EXPECT_NEAR(camera(p).scaleX(), 0.45625, 1e-12);
        // The pointer goes far past the track's end, but y stops at -152 and x stays on the track.
        move(400);  // held at the bottom of the track
        EXPECT_DOUBLE_EQ(dragger(p).y(), -152);
        EXPECT_DOUBLE_EQ(dragger(p).x(), -95);
        EXPECT_NEAR(m.scaleValue, 0.08125, 1e-12);
        move(160);
        release(160);
        p.advanceFrames(1);

        // Moved by hand after the release: the scale must stay as it was, which shows that the
        // wheel is no longer read on each frame.
        dragger(p).setY(-312);
        p.advanceFrames(3);
        EXPECT_NEAR(m.scaleValue, 0.08125, 1e-12);
    }
}

TEST(ZoomCamera, FireLockLeavesTheScaleToTheRecoil) {
    GameTestPlayer p;
    enterMission(p);
    MainTimeline& m = p.main();
    fullRange(m);
    m.isFiring = true;
    // Stands in for the recoil, which owns the camera's scale while it runs. Left alone it would
    // end at 1.2.
    m.reticleTween = platform::TweenMax::to(&camera(p), 0.5, platform::TweenVars().scaleX(1.2).scaleY(1.2));
    p.advanceFrames(1);
    dragger(p).setY(-232);
    m.zoomBGExecutor();
    // The wheel now asks for 0.45625, so a value above 0.5 shows that the zoom did not overwrite
    // the running tween.
    EXPECT_GT(camera(p).scaleX(), 0.5);  // still the recoil's
    // Outlasts the 0.5 s tween; the camera then has to rest at the wheel's scale and not at the
    // tween's 1.2.
    p.advanceMs(600);
    EXPECT_NEAR(camera(p).scaleX(), 0.45625, 1e-9);
    EXPECT_NEAR(camera(p).scaleY(), 0.45625, 1e-9);

    // A lock without a recoil (a reload before the first shot) sets the camera directly.
    m.reticleTween = nullptr;
    dragger(p).setY(-312);
    m.zoomBGExecutor();
    EXPECT_NEAR(camera(p).scaleX(), 0.83125, 1e-12);
}

// The camera is a point in the scene: whatever lies under it appears at the centre of the screen,
// and a smaller camera scale shows the scene larger.
TEST(ZoomCamera, CameraPointLandsAtTheScreenCentre) {
    struct Case {
        double x, y, scale;
    };
    const std::vector<Case> cases = {{0, 0, 1}, {100, -50, 0.5}, {-300, 200, 0.25}, {568, 320, 0.85}};
    GameTestPlayer p;
    enterMission(p);
    DisplayObject& view = p.get("root.scene_holder");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        camera(p).setX(c.x);
        camera(p).setY(c.y);
        camera(p).setScaleX(c.scale);
        camera(p).setScaleY(c.scale);
        // The view takes over the camera's new place and scale on the next frame, so the
        // conversion below needs it.
        p.advanceFrames(1);
        const platform::Point centre = view.localToGlobal({c.x, c.y});
        EXPECT_NEAR(centre.x, 568, 1e-9);
        EXPECT_NEAR(centre.y, 320, 1e-9);
        // Scene pixels are magnified by 1 / scale.
        const platform::Point beside = view.localToGlobal({c.x + 10, c.y - 20});
        // At scale 0.25 a point 10 to the right lands 40 pixels from the centre, and one 20 higher
        // lands 80 above it.
        EXPECT_NEAR(beside.x, 568 + 10 / c.scale, 1e-9);
        EXPECT_NEAR(beside.y, 320 - 20 / c.scale, 1e-9);
    }
}

TEST(ZoomCamera, PanStaysInsideTheMissionRectangle) {
    GameTestPlayer p;
    enterMission(p);
    clearOverlays(p);
    MainTimeline& m = p.main();
    auto& view = dynamic_cast<scene_holder_208&>(p.get("root.scene_holder"));
    // The rectangle bounds the camera's position: x runs from -568 to -568 + 1136 = 568 and y from
    // -320 to 320.
    EXPECT_DOUBLE_EQ(view.missionRectangle.x, -568);
    EXPECT_DOUBLE_EQ(view.missionRectangle.y, -320);
    EXPECT_DOUBLE_EQ(view.missionRectangle.width, 1136);
    EXPECT_DOUBLE_EQ(view.missionRectangle.height, 640);

    struct Case {
        double dx, dy, x, y;
    };
    // The second drag starts in the corner where the first one ended, so it has to cross the whole
    // rectangle to reach the opposite corner.
    const std::vector<Case> cases = {{3000, 3000, 568, 320}, {-3000, -3000, -568, -320}};
    for (const Case& c : cases) {
        p.mouseDown(568, 320);
        for (int step = 1; step <= 10; ++step) {
            p.mouseMove(568 + c.dx * step / 10, 320 + c.dy * step / 10);
            p.advanceFrames(1);
        }
        p.mouseUp(568 + c.dx, 320 + c.dy);
        p.advanceFrames(1);
        EXPECT_DOUBLE_EQ(camera(p).x(), c.x);
        EXPECT_DOUBLE_EQ(camera(p).y(), c.y);
        // vcamPos is filled by this call, so it has to come before the two reads.
        m.getVcamPos();
        EXPECT_DOUBLE_EQ(m.vcamPos.get("X").toNumber(), c.x);
        EXPECT_DOUBLE_EQ(m.vcamPos.get("Y").toNumber(), c.y);
    }
}

// touchMoveID holds the finger that began the pan, and 0 when there is none. Moves and lifts of
// another finger are ignored until that one is released.
TEST(ZoomCamera, OnlyTheFirstFingerPans) {
    GameTestPlayer p(on("Android"));
    enterMission(p);
    clearOverlays(p);
    auto& view = dynamic_cast<scene_holder_208&>(p.get("root.scene_holder"));
    p.touchBegin(5, 568, 320);
    p.touchBegin(6, 500, 300);
    EXPECT_EQ(view.touchMoveID, 5);

    p.touchMove(6, 200, 100);
    p.advanceFrames(1);
    EXPECT_DOUBLE_EQ(camera(p).x(), 0);
    EXPECT_DOUBLE_EQ(camera(p).y(), 0);

    p.touchEnd(6, 200, 100);  // lifting the other finger changes nothing
    EXPECT_EQ(view.touchMoveID, 5);
    p.touchMove(5, 588, 320);
    p.advanceFrames(1);
    // Only the direction is checked, as the distance also depends on the camera's current scale.
    EXPECT_GT(camera(p).x(), 0);
    EXPECT_DOUBLE_EQ(camera(p).y(), 0);

    p.touchEnd(5, 588, 320);
    EXPECT_EQ(view.touchMoveID, 0);
    const double x = camera(p).x();
    // The same finger ID moves again, but without a new touch begin it must not pan.
    p.touchMove(5, 800, 320);
    p.advanceFrames(1);
    EXPECT_DOUBLE_EQ(camera(p).x(), x);
}

// The camera moves by the pointer's way times its scale, which the view magnifies back to the same
// number of screen pixels: 10 pixels at scale 0.3 move the camera by 3 units and the scene by 10
// pixels. The total must not depend on the number of steps.
TEST(ZoomCamera, PanMovesTheViewAsFarAsThePointerMoved) {
    struct Case {
        const char* platformName;
        double scale, dx, dy;
        int steps;  // pointer moves, one per frame
    };
    const std::vector<Case> cases = {
        {"Adobe Windows", 1, 10, 0, 1},     {"Adobe Windows", 1, 10, 0, 150},  {"Adobe Windows", 0.85, -40, 25, 1},
        {"Adobe Windows", 0.3, 10, -10, 150}, {"Android", 1, 10, 0, 150},        {"Android", 0.3, -30, 20, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platformName) + " scale " + std::to_string(c.scale) + " steps " +
                     std::to_string(c.steps));
        GameTestPlayer p(on(c.platformName));
        enterMission(p);
        clearOverlays(p);
        const bool touch = std::string(c.platformName) == "Android";
        auto& view = dynamic_cast<scene_holder_208&>(p.get("root.scene_holder"));
        camera(p).setX(100);
        camera(p).setY(50);
        camera(p).setScaleX(c.scale);
        camera(p).setScaleY(c.scale);
        p.advanceFrames(1);
        // The scene point under the finger when the pan begins.
        const platform::Point grabbed = view.globalToLocal({568, 320});
        if (touch) p.touchBegin(1, 568, 320);
        else p.mouseDown(568, 320);
        // With 150 steps a 10 pixel pan advances by only about 0.07 pixels a frame, so a rounded
        // or dropped small step would show in the sum.
        for (int step = 1; step <= c.steps; ++step) {
            const double x = 568 + c.dx * step / c.steps, y = 320 + c.dy * step / c.steps;
            if (touch) p.touchMove(1, x, y);
            else p.mouseMove(x, y);
            p.advanceFrames(1);
        }
        // The camera follows the finger, so the scene slides the other way by as many screen pixels.
        const platform::Point seen = view.localToGlobal(grabbed);
        // For a pan of -30 the grabbed point ends at 598, 30 pixels to the right of where it
        // began.
        EXPECT_NEAR(seen.x, 568 - c.dx, 1e-9);
        EXPECT_NEAR(seen.y, 320 - c.dy, 1e-9);
        EXPECT_NEAR(camera(p).x(), 100 + c.dx * c.scale, 1e-9);
        EXPECT_NEAR(camera(p).y(), 50 + c.dy * c.scale, 1e-9);

        // A finger held still for three seconds moves nothing, even if the pointer reports its place again.
        const double heldX = camera(p).x(), heldY = camera(p).y();
        // 150 frames of 20 ms make up the three seconds; a pan that added the offset again on each
        // frame would drift here.
        for (int frame = 0; frame < 150; ++frame) {
            if (touch) p.touchMove(1, 568 + c.dx, 320 + c.dy);
            else p.mouseMove(568 + c.dx, 320 + c.dy);
            p.advanceFrames(1);
        }
        EXPECT_DOUBLE_EQ(camera(p).x(), heldX);
        EXPECT_DOUBLE_EQ(camera(p).y(), heldY);
        if (touch) p.touchEnd(1, 568 + c.dx, 320 + c.dy);
        else p.mouseUp(568 + c.dx, 320 + c.dy);
        // After the release the pointer moves nothing.
        p.mouseMove(100, 100);
        p.advanceFrames(1);
        EXPECT_DOUBLE_EQ(camera(p).x(), heldX);
        EXPECT_DOUBLE_EQ(camera(p).y(), heldY);
    }
}
