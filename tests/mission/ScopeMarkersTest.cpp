/*
 * Checks the overlay of the scope: wind and distance ticks in their marker containers, the two
 * indicators and the bullseye. Tests write the inputs on the main timeline, such as placement
 * lists, flags, zoom and compensation values, trigger one update and read the display objects
 * under scene_holder. setMarkers builds the ticks, fadeMarkers chooses the containers to show for
 * a zoom scale, zoomBGExecutor passes the camera's scale on, and a pan brings the overlay to vcam.
 * Fades and jerks are tweens, so the player's clock has to advance before their end state can be
 * read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MainTimeline.h"
#include "mission/scope/Marker.h"
#include "mission/scope/Marker_dist.h"
#include "mission/scope/scene_holder_208.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/TextField.h"
#include "platform/tween/greensock/TweenMax.h"
#include "platform/tween/greensock/TweenVars.h"
#include "platform/value/ValueArray.h"
#include "support/GameTestPlayer.h"
#include "support/MissionRig.h"

namespace {

using longshot::MainTimeline;
using longshot::scene_holder_208;
using platform::DisplayObject;
using platform::DisplayObjectContainer;
using platform::Value;
using testing_support::GameTestPlayer;
using testing_support::clearOverlays;
using testing_support::enterMission;

// Builds a dynamic array, the form in which the main timeline keeps its placement lists.
Value ints(std::initializer_list<int> values) {
    Value list = Value::array();
    for (int v : values) list.push(Value(v));
    return list;
}

scene_holder_208& view(GameTestPlayer& p) {
    return dynamic_cast<scene_holder_208&>(p.get("root.scene_holder"));
}

DisplayObjectContainer& tickHolder(GameTestPlayer& p, int container) {
    // Container 1 keeps its ticks one level deeper, in holder_markers1, while containers 2 and 3
    // hold theirs directly. Counting children of container 1 itself would count the wrong objects.
    if (container == 1) return p.get<DisplayObjectContainer>("root.scene_holder.container1_markers.holder_markers1");
    return p.get<DisplayObjectContainer>("root.scene_holder.container" + std::to_string(container) + "_markers");
}

// The mission's ticks are removed and built again with the start lists.
void rebuildTicks(GameTestPlayer& p, bool wind, bool dist) {
    MainTimeline& m = p.main();
    m.clearMarkerContainers();
    // Clearing the containers leaves the name lists filled, so they are replaced by hand.
    // Otherwise names of removed ticks would remain and the list sizes would not match the ticks
    // on screen.
    m.container1Array = Value::array();
    m.container2Array = Value::array();
    m.container3Array = Value::array();
    // Six wind offsets per container and 4, 3 and 2 distance offsets give 10, 9 and 8 ticks when
    // both flags are on.
    m.container1WindPlacementXArray = ints({-120, -80, -40, 40, 80, 120});
    m.container2WindPlacementXArray = ints({-100, -60, -20, 20, 60, 100});
    m.container3WindPlacementXArray = ints({-50, -30, -10, 10, 30, 50});
    m.container1DistPlacementXArray = ints({20, 60, 100, 140});
    m.container2DistPlacementXArray = ints({40, 80, 120});
    m.container3DistPlacementXArray = ints({10, 30});
    // The flags must be set before setMarkers, which builds ticks for the kinds that are switched
    // on.
    m.windMarkersOn = wind;
    m.distanceMarkersOn = dist;
    m.setMarkers();
}

// Returns how many names the list holds, not the names themselves.
size_t names(const Value& list) {
    return list.asArray().size();
}

}  // namespace

TEST(ScopeMarkers, TickCountsFollowTheMarkerFlags) {
    struct Case {
        bool wind, dist;
        int c1, c2, c3;
    };
    const std::vector<Case> cases = {
        {true, true, 10, 9, 8}, {true, false, 6, 6, 6}, {false, true, 4, 3, 2}, {false, false, 0, 0, 0}};
    // One game serves all the rows, so every rebuild also shows that the ticks of the row before
    // were removed.
    GameTestPlayer p;
    enterMission(p);
    MainTimeline& m = p.main();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.wind) + std::to_string(c.dist));
        rebuildTicks(p, c.wind, c.dist);
        EXPECT_EQ(tickHolder(p, 1).numChildren(), c.c1);
        EXPECT_EQ(tickHolder(p, 2).numChildren(), c.c2);
        EXPECT_EQ(tickHolder(p, 3).numChildren(), c.c3);
        EXPECT_EQ(names(m.container1Array), size_t(c.c1));
        EXPECT_EQ(names(m.container2Array), size_t(c.c2));
        EXPECT_EQ(names(m.container3Array), size_t(c.c3));
    }

    // The clean-up removes every tick and leaves the name lists.
    m.clearMarkerContainers();
    for (int container = 1; container <= 3; ++container) EXPECT_EQ(tickHolder(p, container).numChildren(), 0);
    EXPECT_EQ(names(m.container1Array), 0u);
    // Builds a full set first, so the clean-up is seen to empty the container while its ten names
    // stay in the list.
    rebuildTicks(p, true, true);
    m.clearMarkerContainers();
    EXPECT_EQ(tickHolder(p, 1).numChildren(), 0);
    EXPECT_EQ(names(m.container1Array), 10u);
}

TEST(ScopeMarkers, TicksSitAtTheirOffsetsFromTheCameraWithTheirReadings) {
    GameTestPlayer p;
    enterMission(p);
    // The camera is moved before the ticks are built, because their positions are expected to
    // include its offset.
    view(p).vcam->setX(30);
    view(p).vcam->setY(-20);
    rebuildTicks(p, true, true);
    struct Case {
        int container;
        const char* name;
        double x, y;
        const char* text;
    };
    // A wind tick sits at camera x plus its offset and reads half that offset: -120 gives x = 30 -
    // 120 = -90 and the text "-60". A distance tick sits at camera y plus its offset and reads ten
    // times the offset: 140 gives y = -20 + 140 = 120 and "1400". Tick numbers follow the order of
    // the placement lists.
    const std::vector<Case> cases = {
        {1, "marker0", -90, -20, "-60"},     {1, "marker5", 150, -20, "60"},
        {2, "marker2", 10, -20, "-10"},      {2, "marker3", 50, -20, "10"},
        {3, "marker0", -20, -20, "-25"},     {3, "marker4", 60, -20, "15"},
        {1, "marker_dist0", 30, 0, "200"},   {1, "marker_dist3", 30, 120, "1400"},
        {2, "marker_dist1", 30, 60, "800"},  {3, "marker_dist0", 30, -10, "100"},
        {3, "marker_dist1", 30, 10, "300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.container) + c.name);
        DisplayObject* tick = tickHolder(p, c.container).getChildByName(c.name);
        ASSERT_NE(tick, nullptr);
        // The name decides which class to expect. Marker and Marker_dist are cast separately, as
        // each supplies its own txt.
        const bool wind = std::string(c.name).find("dist") == std::string::npos;
        const platform::TextField* label = nullptr;
        if (wind) {
            auto* marker = dynamic_cast<longshot::Marker*>(tick);
            ASSERT_NE(marker, nullptr);
            label = marker->txt.get();
        } else {
            auto* marker = dynamic_cast<longshot::Marker_dist*>(tick);
            ASSERT_NE(marker, nullptr);
            label = marker->txt.get();
        }
        EXPECT_DOUBLE_EQ(tick->x(), c.x);
        EXPECT_DOUBLE_EQ(tick->y(), c.y);
        EXPECT_EQ(label->text(), c.text);
        EXPECT_TRUE(tick->cacheAsBitmap);
    }
}

TEST(ScopeMarkers, ContainersFadeByZoomDepth) {
    struct Case {
        double scale;
        bool firstShown;  // container 1 starts hidden
        double second, third;
    };
    // Neighbouring rows straddle the limits of the zoom bands: 0.36 and 0.35, 0.20 and 0.19, 0.15
    // and 0.14. Container 2 appears from 0.35 down to 0.20 and container 3 from 0.19 down to 0.15,
    // where container 1 is not switched on. Below that, both fading containers stay at 0 and
    // container 1 is shown again.
    const std::vector<Case> cases = {
        {0.85, true, 0, 0}, {0.36, true, 0, 0},  {0.35, true, 1, 0},  {0.20, true, 1, 0},
        {0.19, false, 0, 1}, {0.15, false, 0, 1}, {0.14, true, 0, 0}, {0.08, true, 0, 0},
    };
    GameTestPlayer p;
    enterMission(p);
    MainTimeline& m = p.main();
    scene_holder_208& v = view(p);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        // All three start out hidden in every row, so a container found visible was brought up by
        // this row's call and not by the one before.
        v.container1_markers->setVisible(false);
        v.container2_markers->setAlpha(0);
        v.container3_markers->setAlpha(0);
        m.scaleValue = c.scale;
        m.fadeMarkers();
        p.advanceMs(500);
        EXPECT_EQ(v.container1_markers->visible(), c.firstShown);
        EXPECT_DOUBLE_EQ(v.container2_markers->alpha(), c.second);
        EXPECT_DOUBLE_EQ(v.container3_markers->alpha(), c.third);
    }
}

TEST(ScopeMarkers, FadesRunToTheEndBeforeTheOppositeOneStarts) {
    GameTestPlayer p;
    enterMission(p);
    MainTimeline& m = p.main();
    scene_holder_208& v = view(p);
    v.container2_markers->setAlpha(0);
    m.scaleValue = 0.3;
    m.fadeMarkers();
    // The fade takes its first small step inside the call, before any time passes. The value 0.99
    // in the fade-out below shows the same.
    EXPECT_DOUBLE_EQ(v.container2_markers->alpha(), 0.01);
    p.advanceMs(200);
    const double midway = v.container2_markers->alpha();
    EXPECT_GT(midway, 0.01);
    EXPECT_LT(midway, 1);

    m.scaleValue = 0.85;  // zoomed out again during the fade-in
    // A request against a running fade is dropped, not queued: the fade-in still reaches 1. A
    // caller that wants the fade-out has to ask again after the end, as the next call does.
    m.fadeMarkers();
    p.advanceMs(300);
    EXPECT_DOUBLE_EQ(v.container2_markers->alpha(), 1);

    m.fadeMarkers();  // now the fade-out runs, in a fifth of the time
    EXPECT_DOUBLE_EQ(v.container2_markers->alpha(), 0.99);
    p.advanceMs(100);
    EXPECT_DOUBLE_EQ(v.container2_markers->alpha(), 0);
}

TEST(ScopeMarkers, ZoomGivesTicksAndIndicatorsTheCameraScale) {
    GameTestPlayer p;
    enterMission(p);
    MainTimeline& m = p.main();
    scene_holder_208& v = view(p);
    rebuildTicks(p, true, true);
    m.calcStartZoom = 0.85;
    m.zoomValueRange = 0.75;
    p.get("root.zoom_holder.zoomDrag_btn").setY(-232);
    m.zoomBGExecutor();
    // The expected scale is the start zoom less 0.525 of the range: 0.85 - 0.525 * 0.75 = 0.45625.
    const double scale = 0.45625;
    // The clips have different static types, so the casts give the braced list the single element
    // type it needs.
    for (DisplayObject* object : {static_cast<DisplayObject*>(v.wind_indicator.get()),
                                  static_cast<DisplayObject*>(v.distance_indicator.get()),
                                  static_cast<DisplayObject*>(v.indicator_bullseye.get()),
                                  static_cast<DisplayObject*>(v.scope_mc.get())}) {
        EXPECT_NEAR(object->scaleX(), scale, 1e-12);
        EXPECT_NEAR(object->scaleY(), scale, 1e-12);
    }
    for (int container = 1; container <= 3; ++container)
        for (const auto& tick : tickHolder(p, container).children()) EXPECT_NEAR(tick->scaleX(), scale, 1e-12);
    // The containers keep scene spacing.
    EXPECT_DOUBLE_EQ(v.container2_markers->scaleX(), 1);

    // No wind and no distance: nothing follows the zoom.
    rebuildTicks(p, false, false);
    // The drag button moves to another position, which would change the scale if the overlay still
    // followed. The scope must keep 0.45625.
    p.get("root.zoom_holder.zoomDrag_btn").setY(-152);
    m.zoomBGExecutor();
    EXPECT_NEAR(v.scope_mc->scaleX(), scale, 1e-12);
}

TEST(ScopeMarkers, PanBringsContainersAndIndicatorsToTheCamera) {
    GameTestPlayer p;
    enterMission(p);
    clearOverlays(p);
    MainTimeline& m = p.main();
    scene_holder_208& v = view(p);
    m.windCompXValue = 60;
    m.distanceCompYValue = 200;
    // One of the two flags is enough for the overlay to follow the camera, and the distance
    // indicator moves along although its own flag is off.
    m.windMarkersOn = true;
    m.distanceMarkersOn = false;

    // A reload jerk of container 1 is running while the player pans.
    m.isReloading = true;
    // The jerk aims at (-5, 5), so container 1 can end on the camera only if the pan gives the
    // running tween a new target.
    m.reloadTween_cont1 = platform::TweenMax::to(v.container1_markers.get(), 1, platform::TweenVars().x(-5).y(5));

    p.mouseDown(568, 320);
    // Five steps of 10 right and 6 up end at (618, 290), the point where the button is released.
    // Stopping after each frame catches an overlay that would catch up only at the end.
    for (int step = 1; step <= 5; ++step) {
        p.mouseMove(568 + 10 * step, 320 - 6 * step);
        p.advanceFrames(1);
        const double cx = v.vcam->x(), cy = v.vcam->y();
        // Followed every frame of the pan.
        EXPECT_DOUBLE_EQ(v.scope_mc->x(), cx);
        EXPECT_DOUBLE_EQ(v.scope_mc->y(), cy);
    }
    p.mouseUp(618, 290);
    const double cx = v.vcam->x(), cy = v.vcam->y();
    // With the camera still at zero the comparisons below could pass without any movement, so the
    // test stops here in that case.
    ASSERT_NE(cx, 0);
    ASSERT_NE(cy, 0);
    EXPECT_DOUBLE_EQ(v.wind_indicator->x(), cx + 60);
    EXPECT_DOUBLE_EQ(v.wind_indicator->y(), cy);
    EXPECT_DOUBLE_EQ(v.distance_indicator->x(), cx);
    EXPECT_DOUBLE_EQ(v.distance_indicator->y(), cy + 200);
    // The bullseye combines both corrections, wind in x and distance in y, while each indicator is
    // shifted along one axis only.
    EXPECT_DOUBLE_EQ(v.indicator_bullseye->x(), cx + 60);
    EXPECT_DOUBLE_EQ(v.indicator_bullseye->y(), cy + 200);
    // Container 1 is left out because its tween is still running; it is checked after 1100 ms,
    // when the one-second jerk is over.
    for (int container = 2; container <= 4; ++container) {
        const DisplayObject& c = p.get("root.scene_holder.container" + std::to_string(container) + "_markers");
        EXPECT_DOUBLE_EQ(c.x(), cx);
        EXPECT_DOUBLE_EQ(c.y(), cy);
    }
    // The reload jerk now ends on the camera.
    p.advanceMs(1100);
    EXPECT_NEAR(v.container1_markers->x(), cx, 1e-9);
    EXPECT_NEAR(v.container1_markers->y(), cy, 1e-9);

    // No wind and no distance: the overlay keeps its place however the player pans.
    m.windMarkersOn = false;
    p.mouseDown(568, 320);
    p.mouseMove(700, 320);
    p.advanceFrames(2);
    p.mouseUp(700, 320);
    // The camera has to move for the next check to mean anything: the scope stays at the old x
    // while vcam leaves it.
    EXPECT_NE(v.vcam->x(), cx);
    EXPECT_DOUBLE_EQ(v.scope_mc->x(), cx);
}

TEST(ScopeMarkers, BullseyeAssistMarksTheImpactPoint) {
    GameTestPlayer p;
    enterMission(p);
    MainTimeline& m = p.main();
    scene_holder_208& v = view(p);
    v.vcam->setX(40);
    v.vcam->setY(-30);
    m.windCompXValue = -60;
    m.distanceCompYValue = 200;
    m.calcStartZoom = 0.85;
    m.aimBullseyeAssist = true;
    m.setBullseyeAssist();
    platform::MovieClip& bullseye = *v.indicator_bullseye;
    EXPECT_TRUE(bullseye.visible());
    // The mark lies at the camera plus the compensation: 40 - 60 = -20 across and -30 + 200 = 170
    // down.
    EXPECT_DOUBLE_EQ(bullseye.x(), -20);
    EXPECT_DOUBLE_EQ(bullseye.y(), 170);
    EXPECT_DOUBLE_EQ(bullseye.scaleX(), 0.85);
    EXPECT_EQ(bullseye.currentFrame(), 1);
    // Forty frames are more than the clip's 34, so a looping clip would be caught here as still
    // playing.
    p.advanceFrames(40);  // plays once and holds the last frame
    EXPECT_EQ(bullseye.currentFrame(), 34);
    EXPECT_FALSE(bullseye.isPlaying());

    // The same function also hides the mark, so it has to be called again after the flag changes.
    m.aimBullseyeAssist = false;
    m.setBullseyeAssist();
    EXPECT_FALSE(bullseye.visible());

    m.aimIndicators = false;
    m.setAimIndicators();
    EXPECT_FALSE(v.wind_indicator->visible());
    EXPECT_FALSE(v.distance_indicator->visible());
}
