/*
 * Checks that redrawing only the changed areas gives the same picture as redrawing the whole
 * stage, and that those areas stay small. Both tests build a small scene on an otherwise bare
 * timeline, change it step by step and draw every frame with two renderers. Each drawn frame
 * yields the redrawn boxes and a flag telling whether the two pictures match byte for byte. The
 * changing renderer depends on its earlier frames, so the order of changes and frames is part of
 * each test.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/player/Create.h"
#include "platform/render/Renderer.h"
#include "support/TestPlayer.h"

using namespace platform;

namespace {

const char* kDamageMovie = R"({"symbols": {"MainTimeline": {"frames": 1}}})";

// The circle's centre is at (r, r), so x and y give the top left corner of the disc: x 200 with r
// 20 covers 200 to 240. The fill is partly transparent, so whatever lies beneath shows through and
// a wrongly repainted background changes the picture. The line style must precede the drawing to
// apply to it.
std::shared_ptr<Sprite> damageDisc(double x, double y, double r, uint32_t color, bool outlined = false) {
    auto s = create<Sprite>();
    if (outlined) s->graphics().lineStyle(3, 0xFFFFFF);
    s->graphics().beginFill(color, 0.8);
    s->graphics().drawCircle(r, r, r);
    s->setX(x);
    s->setY(y);
    return s;
}

std::shared_ptr<Sprite> damageBox(double x, double y, double w, double h, uint32_t color) {
    auto s = create<Sprite>();
    s->graphics().beginFill(color, 0.7);
    s->graphics().drawRoundRect(0, 0, w, h, 12);
    s->setX(x);
    s->setY(y);
    return s;
}

// Two renderers of one stage: one redraws everything, the other only what
// changed. Their pictures must be the same to the byte after every frame.
struct DamageRig {
    Renderer whole, changed;  // made first: text fields measure with them
    testing_support::TestPlayer player{kDamageMovie, nullptr, "MainTimeline", 1, Environment{}};
    DamageRig() { player.start(); }
    MovieClip& root() { return player.root(); }

    // Draws a frame with both; the areas the second one redrew.
    std::vector<DamageTracker::Box> frame() {
        // Both renderers draw the same stage state with no change in between, so any difference
        // comes from the way of drawing.
        whole.render(player.stage());
        // Held by value, so a test can keep one frame's boxes while it draws the next, as the
        // second test does with its moved disc.
        std::vector<DamageTracker::Box> areas = changed.renderChanges(player.stage());
        // Cairo requires a flush before the pixels of a surface are read directly; without it
        // pending drawing could be missed.
        cairo_surface_flush(whole.surface());
        cairo_surface_flush(changed.surface());
        // The stride is the length of a row in bytes, including any padding, so stride times
        // height spans the entire image.
        const size_t bytes = size_t(cairo_image_surface_get_stride(whole.surface())) * size_t(whole.height());
        same = std::memcmp(cairo_image_surface_get_data(whole.surface()),
                           cairo_image_surface_get_data(changed.surface()), bytes) == 0;
        return areas;
    }
    // Holds the result of the latest frame only; each call of frame() overwrites it, so it has to
    // be checked before the next one.
    bool same = true;
};

// Adds up the boxes one by one, so an overlap between two of them counts twice.
long long damageArea(const std::vector<DamageTracker::Box>& areas) {
    long long a = 0;
    for (const auto& b : areas) a += b.area();
    return a;
}

TEST(DamageRedrawOnly, EveryKindOfChangeRedrawsTheSamePicture) {
    DamageRig rig;
    auto back = damageBox(40, 40, 600, 400, 0x3060A0);
    auto moving = damageDisc(100.3, 120, 40, 0xE04030, true);
    auto still = damageDisc(150, 130, 50, 0x30C060);
    auto label = create<TextField>();
    label->setAutoSize("left");
    label->setText("Target 1: 400 m");
    label->setX(300);
    label->setY(60);
    // A faded container of two overlapping parts is drawn as a group.
    auto faded = create<Sprite>();
    faded->addChild(damageDisc(0, 0, 30, 0xFFFF00));
    auto fadedPart = damageDisc(25, 10, 30, 0x00FFFF);
    faded->addChild(fadedPart);
    faded->setX(700);
    faded->setY(300);
    faded->setAlpha(0.6);
    // Content seen through a mask, and a scrolled window.
    auto masked = create<Sprite>();
    auto maskedPart = damageBox(0, 0, 200, 120, 0xA040E0);
    masked->addChild(maskedPart);
    masked->addChild(damageDisc(60, 30, 40, 0xFFFFFF));
    masked->setX(800);
    masked->setY(60);
    // The lens covers x 830 to 930 and y 70 to 170, inside the masked box at 800 to 1000 and 60 to
    // 180, so moving either one changes what is seen. The mask is passed as a raw pointer while
    // this variable keeps the object alive.
    auto lens = damageDisc(830, 70, 50, 0);
    masked->setMask(lens.get());
    auto scrolled = create<Sprite>();
    scrolled->addChild(damageBox(0, 0, 300, 300, 0x808020));
    scrolled->addChild(damageDisc(100, 100, 60, 0x2080FF));
    // A window of 150 by 120 onto content of 300 by 300. Scrolling it later changes the picture
    // although the window keeps its place on the stage.
    scrolled->scrollRect = Rectangle{0, 0, 150, 120};
    scrolled->setX(300);
    scrolled->setY(460);
    auto picture = create<Bitmap>(std::make_shared<BitmapData>(40, 30, true, 0xFF20A0A0));
    picture->setX(60);
    picture->setY(500);
    for (const auto& o : std::vector<std::shared_ptr<DisplayObject>>{back, still, moving, label, faded, masked, lens,
                                                                     scrolled, picture})
        rig.root().addChild(o);

    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // The steps build on each other and must stay in this order: "shown again" needs "hidden"
    // before it, and "added back" needs "removed". The removed disc survives in between because
    // the test still holds a shared pointer to it.
    const std::vector<Step> steps = {
        {"nothing", [] {}},
        {"a sub-pixel move over a still shape", [&] { moving->setX(moving->x() + 0.4); }},
        {"a whole-pixel move", [&] { moving->setY(moving->y() + 3); }},
        {"a scale", [&] { moving->setScaleX(1.3); }},
        {"a colour transform", [&] {
             ColorTransform ct;
             ct.redMultiplier = 0.5;
             ct.blueOffset = 40;
             still->setColorTransform(ct);
         }},
        {"new text", [&] { label->setText("Target 2: 1300 m"); }},
        {"a redrawing in the same storage", [&] {
             still->graphics().clear();
             still->graphics().beginFill(0xC0C0C0);
             still->graphics().drawCircle(50, 50, 50);
         }},
        {"the drawing order", [&] { rig.root().swapChildren(still.get(), moving.get()); }},
        {"hidden", [&] { moving->setVisible(false); }},
        {"shown again", [&] { moving->setVisible(true); }},
        {"removed", [&] { rig.root().removeChild(still.get()); }},
        {"added back at the bottom", [&] { rig.root().addChildAt(still, 0); }},
        {"a part of a faded group moves", [&] { fadedPart->setX(fadedPart->x() + 7.5); }},
        {"the group fades further", [&] { faded->setAlpha(0.3); }},
        {"the mask moves", [&] { lens->setX(lens->x() + 40); }},
        {"the masked content moves", [&] { maskedPart->setY(maskedPart->y() + 11.2); }},
        {"the window scrolls", [&] { scrolled->scrollRect = Rectangle{40, 30, 150, 120}; }},
        {"bitmap pixels", [&] { picture->bitmapData->fillRect(Rectangle{0, 0, 20, 30}, 0xFFFF8000); }},
        {"a transparent object", [&] { moving->setAlpha(0); }},
        {"opaque again, moved", [&] {
             moving->setAlpha(1);
             moving->setX(500.7);
         }},
    };
    // Draws the starting scene once, so the first step already has an earlier frame to be compared
    // with.
    rig.frame();
    for (const Step& step : steps) {
        step.change();
        // Changed (drawn straight), then still (from the shape pictures), then still.
        for (int i = 0; i < 3; ++i) {
            rig.frame();
            EXPECT_TRUE(rig.same) << step.what << ", frame " << i + 1;
        }
    }
}

TEST(DamageRedrawOnly, RedrawsLittleForALittleChange) {
    DamageRig rig;
    rig.root().addChild(damageBox(0, 0, 1136, 640, 0x203040));
    auto moving = damageDisc(200, 200, 20, 0xFF0000);
    rig.root().addChild(moving);
    const long long stage = static_cast<long long>(Stage::kWidth) * Stage::kHeight;
    EXPECT_EQ(damageArea(rig.frame()), stage) << "the first frame is drawn whole";
    EXPECT_EQ(damageArea(rig.frame()), stage) << "and the next: its shapes get their pictures";
    EXPECT_TRUE(rig.frame().empty()) << "nothing changed";

    // The disc goes from 200–240 to 230.5–270.5. Two squares of 40 pixels make 3200, the lower
    // limit; the upper one, 4232, leaves about three pixels of margin on each side. Nothing
    // reaches x 300, where the forbidden area begins.
    moving->setX(230.5);
    const auto moved = rig.frame();
    EXPECT_TRUE(rig.same);
    EXPECT_GT(damageArea(moved), 2 * 40 * 40) << "the old and the new place";
    EXPECT_LT(damageArea(moved), 2 * 46 * 46);
    for (const auto& b : moved) EXPECT_FALSE(b.intersects({300, 0, 1136, 640})) << "nowhere else";
    EXPECT_EQ(rig.frame().size(), moved.size()) << "the frame after, for the shape's picture";
    EXPECT_TRUE(rig.same);
    EXPECT_TRUE(rig.frame().empty());

    // Many scattered changes are merged into a few boxes.
    std::vector<std::shared_ptr<Sprite>> dots;
    // The dots are 8 pixels wide and 35 apart, so no two touch; the last one starts at (1045,
    // 533). Thirty separate changes fall into one frame, which forces merging.
    for (int i = 0; i < 30; ++i) {
        dots.push_back(damageDisc(30 + 35 * i, 40 + 17 * i, 4, 0xFFFFFF));
        rig.root().addChild(dots.back());
    }
    const auto many = rig.frame();
    // Merged boxes also take in ground between the dots that did not change, and it must be
    // repainted correctly too.
    EXPECT_TRUE(rig.same);
    EXPECT_LE(many.size(), DamageTracker::kMaxBoxes);
}

}  // namespace
