/*
 * Builds small display lists, draws them with the real Renderer and checks single pixels, the
 * extent of ink, text sizes and the counters of the shape and text caches. Most tests use a rig
 * that starts a player from a JSON library and renders its stage. What a frame does depends on the
 * frames before it: a new or changed object is drawn straight, while one that holds still may be
 * copied from a picture in the ShapeCache. Pixel tests therefore draw two frames before they look,
 * and cache tests step frame by frame and compare counters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/player/Create.h"
#include "platform/player/Log.h"
#include "platform/render/Renderer.h"
#include "support/TempDir.h"
#include "support/LogCapture.h"
#include "support/TestPlayer.h"

using namespace platform;

namespace {

const char* kEmptyMovie = R"({"symbols": {"MainTimeline": {"frames": 1}}})";

std::string hex(uint32_t v) {
    std::ostringstream s;
    s << "0x" << std::hex << std::setw(8) << std::setfill('0') << v;
    return s.str();
}

// Each channel within `tolerance` of the expected 0xAARRGGBB.
::testing::AssertionResult colourNear(uint32_t actual, uint32_t expected, int tolerance = 2) {
    // Channels are compared one at a time, alpha included. With a tolerance of 2, 0x80 against
    // 0x7E passes and 0x80 against 0x7D fails.
    for (int shift = 0; shift < 32; shift += 8) {
        const int a = int((actual >> shift) & 0xFF), e = int((expected >> shift) & 0xFF);
        if (std::abs(a - e) > tolerance)
            return ::testing::AssertionFailure() << hex(actual) << " is not near " << hex(expected);
    }
    return ::testing::AssertionSuccess();
}

// The rectangle is drawn from 0, 0 and then placed through x and y, so a later scale or rotation
// of the sprite works about its top-left corner.
std::shared_ptr<Sprite> rect(double x, double y, double w, double h, uint32_t color, double alpha = 1) {
    auto s = create<Sprite>();
    s->graphics().beginFill(color, alpha);
    s->graphics().drawRect(0, 0, w, h);
    s->setX(x);
    s->setY(y);
    return s;
}

// Each colour channel has to be below 100 and alpha is ignored, so black text on white counts
// where it is nearly solid and its pale edge pixels do not.
bool isDark(uint32_t argb) {
    return ((argb >> 16) & 0xFF) < 100 && ((argb >> 8) & 0xFF) < 100 && (argb & 0xFF) < 100;
}

// On a white ground, red ink counts once it covers more than about 57 % of a pixel, because green
// and blue then fall below 110 (0.43 × 255 is about 110).
bool isRed(uint32_t argb) {
    return ((argb >> 16) & 0xFF) > 150 && ((argb >> 8) & 0xFF) < 110 && (argb & 0xFF) < 110;
}

// Columns [first, last] of pixels matching `pred` inside a box; first > last when none.
template <class Pred>
std::pair<int, int> columnsWhere(const Renderer& r, int x0, int y0, int x1, int y1, Pred pred) {
    // The starting values lie just outside the box, so when nothing matches the result is x1 and
    // x0 - 1. Callers use this to tell that there is no ink.
    int first = x1, last = x0 - 1;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (pred(r.pixel(x, y))) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

// The player is declared before the renderer, so it is built first and destroyed last.
struct RenderRig {
    testing_support::TestPlayer player;
    Renderer renderer;

    // The default library holds nothing but an empty main timeline, for tests that build their
    // objects in code. The player is started here, so root() can be filled at once.
    explicit RenderRig(const std::string& library = kEmptyMovie, Environment env = {})
        : player(library, nullptr, "MainTimeline", 1, std::move(env)) {
        player.start();
    }
    MovieClip& root() { return player.root(); }
    // Two frames: changed objects are drawn straight in the first, and
    // copied from their shape pictures in the second, which is checked.
    void render() {
        renderer.render(player.stage());
        renderer.render(player.stage());
    }
    // Renders anew on each call. Use at() to read further pixels of the frame already drawn.
    uint32_t draw(int x, int y) {
        render();
        return renderer.pixel(x, y);
    }
    uint32_t at(int x, int y) const { return renderer.pixel(x, y); }
};

using testing_support::LogCapture;

// ---------------------------------------------------------------------------

TEST(RenderDisplayList, RectLandsInPlaceOverTheStageColour) {
    RenderRig rig;
    rig.root().addChild(rect(100, 50, 40, 20, 0xFF0000));
    rig.render();
    EXPECT_TRUE(colourNear(rig.at(100, 50), 0xFFFF0000)) << "top-left pixel";
    EXPECT_TRUE(colourNear(rig.at(139, 69), 0xFFFF0000)) << "bottom-right pixel";
    // The rectangle fills x 100 to 139 and y 50 to 69, so four of these points are its direct
    // neighbours on each side. They are compared exactly, since an edge on a whole pixel must
    // leave no antialiased trace outside.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{99, 60}, {140, 60}, {120, 49}, {120, 70}, {0, 0}})
        EXPECT_EQ(rig.at(x, y), 0xFF000000u) << x << "," << y;
}

TEST(RenderDisplayList, BackgroundComesFromTheSettings) {
    Environment env;
    // The setting has no alpha part, and the stage still comes out fully opaque.
    env.settings = std::make_shared<Settings>(nlohmann::json{{"display", {{"backgroundColor", "#102030"}}}});
    RenderRig rig(kEmptyMovie, env);
    EXPECT_EQ(rig.draw(5, 5), 0xFF102030u);
}

TEST(RenderDisplayList, ChildTransformsScaleRotateAndMirror) {
    // A 40 × 20 rect in a holder at (300, 200), the child at (10, 0) in the holder.
    struct Case {
        const char* what;
        double scaleX, scaleY, rotation, holderScale;
        std::vector<std::pair<int, int>> inside, outside;
    };
    // For the mirrored case the child's origin is at 300 + 10 = 310 and its 40 pixels run left to
    // 270, so 272 is inside and 268 is not. Rotated by 90, the width runs down from 200 to 240 and
    // the height runs left from 310 to 290.
    const std::vector<Case> cases = {
        {"plain", 1, 1, 0, 1, {{311, 201}, {348, 218}}, {{309, 210}, {351, 210}, {330, 221}}},
        {"scaled", 2, 1.5, 0, 1, {{311, 201}, {388, 228}}, {{392, 210}, {330, 232}}},
        {"rotated 90", 1, 1, 90, 1, {{309, 201}, {291, 238}}, {{312, 210}, {289, 210}, {300, 242}}},
        {"mirrored", -1, 1, 0, 1, {{309, 201}, {272, 218}}, {{312, 210}, {268, 210}}},
        {"upside down", 1, -1, 0, 1, {{311, 198}, {348, 181}}, {{330, 202}, {330, 178}}},
        {"inside a scaled holder", 1, 1, 0, 2, {{321, 201}, {398, 238}}, {{318, 210}, {402, 210}, {330, 242}}},
    };
    for (const Case& c : cases) {
        RenderRig rig;
        auto holder = create<Sprite>();
        holder->setX(300);
        holder->setY(200);
        // The holder's scale applies to the child's offset as well as its size: at 2 the child
        // starts at 300 + 2 × 10 = 320 and ends at 400.
        holder->setScaleX(c.holderScale);
        holder->setScaleY(c.holderScale);
        auto child = rect(10, 0, 40, 20, 0x00FF00);
        child->setScaleX(c.scaleX);
        child->setScaleY(c.scaleY);
        child->setRotation(c.rotation);
        holder->addChild(child);
        rig.root().addChild(holder);
        rig.render();
        for (auto [x, y] : c.inside)
            EXPECT_TRUE(colourNear(rig.at(x, y), 0xFF00FF00)) << c.what << " " << x << "," << y;
        for (auto [x, y] : c.outside) EXPECT_EQ(rig.at(x, y), 0xFF000000u) << c.what << " " << x << "," << y;
    }
}

TEST(RenderDisplayList, HiddenAndTransparentObjectsDrawNothing) {
    RenderRig rig;
    // Visibility, alpha and the colour transform are three separate ways to vanish. This one is
    // set on the parent, so it also has to reach the child.
    auto hiddenParent = create<Sprite>();
    hiddenParent->addChild(rect(10, 10, 50, 50, 0xFFFFFF));
    hiddenParent->setVisible(false);
    auto clear = rect(100, 10, 50, 50, 0xFFFFFF);
    clear->setAlpha(0);
    auto maskedOut = rect(200, 10, 50, 50, 0xFFFFFF);
    ColorTransform invisible;
    invisible.alphaMultiplier = 0;
    maskedOut->setColorTransform(invisible);
    rig.root().addChild(hiddenParent);
    rig.root().addChild(clear);
    rig.root().addChild(maskedOut);
    rig.render();
    for (int x : {30, 120, 220}) EXPECT_EQ(rig.at(x, 30), 0xFF000000u) << x;
    // Showing the parent brings the child back, so the black pixel before was due to the flag and
    // not to a child that could not be drawn.
    hiddenParent->setVisible(true);
    EXPECT_TRUE(colourNear(rig.draw(30, 30), 0xFFFFFFFF));
}

TEST(RenderDisplayList, AlphaBlendsOverWhatIsBelow) {
    RenderRig rig;
    rig.root().addChild(rect(0, 0, 400, 200, 0xFFFFFF));
    // Half-transparent red straight on white.
    auto red = rect(10, 10, 50, 50, 0xFF0000);
    red->setAlpha(0.5);
    rig.root().addChild(red);
    // Alpha multiplies down the tree: 0.5 × 0.5 of black.
    auto outer = create<Sprite>();
    outer->setAlpha(0.5);
    auto inner = rect(100, 10, 50, 50, 0x000000);
    inner->setAlpha(0.5);
    outer->addChild(inner);
    rig.root().addChild(outer);
    // A faded container of two overlapping children fades as one picture:
    // where blue covers red, no red shows through.
    auto pair = create<Sprite>();
    pair->addChild(rect(200, 10, 60, 50, 0xFF0000));
    pair->addChild(rect(230, 10, 60, 50, 0x0000FF));
    pair->setAlpha(0.5);
    rig.root().addChild(pair);
    rig.render();
    // Half red over white leaves 128 of green and blue, the 0x80 here. The nested black has an
    // opacity of 0.5 × 0.5 = 0.25, which leaves 0.75 × 255 = 191, or 0xBF.
    EXPECT_TRUE(colourNear(rig.at(30, 30), 0xFFFF8080));
    EXPECT_TRUE(colourNear(rig.at(120, 30), 0xFFBFBFBF));
    EXPECT_TRUE(colourNear(rig.at(215, 30), 0xFFFF8080)) << "red alone";
    // Were the children faded one by one, half blue over the 0xFF8080 already there would give
    // about 0x8040C0.
    EXPECT_TRUE(colourNear(rig.at(245, 30), 0xFF8080FF)) << "overlap shows only blue";
    EXPECT_TRUE(colourNear(rig.at(280, 30), 0xFF8080FF)) << "blue alone";
}

TEST(RenderDisplayList, ColourTransformsTintFillsStrokesAndChildren) {
    struct Case {
        const char* what;
        ColorTransform parent, child;
        uint32_t fill, expected;
    };
    ColorTransform solidGreen;
    solidGreen.setColor(0x00FF00);
    ColorTransform halfRed;
    halfRed.redMultiplier = 0.5;
    ColorTransform blueOffset;
    blueOffset.blueOffset = 200;
    ColorTransform halfAlpha;
    halfAlpha.alphaMultiplier = 0.5;
    // The child's transform comes first and the parent's works on its result. In the last case red
    // gains 200 of blue and then has its red halved, which gives 128, 0 and 200, or 0x8000C8. In
    // the clamped case blue would be 0x80 + 200 = 328 and stops at 255.
    const std::vector<Case> cases = {
        {"solid tint", {}, solidGreen, 0xFF0000, 0xFF00FF00},
        {"multiplier", {}, halfRed, 0xFFFFFF, 0xFF80FFFF},
        {"offset, clamped", {}, blueOffset, 0x204080, 0xFF2040FF},
        {"alpha multiplier", {}, halfAlpha, 0xFFFFFF, 0xFF808080},
        {"parent tint wins over child multiplier", solidGreen, halfRed, 0xFFFFFF, 0xFF00FF00},
        {"parent multiplier after child offset", halfRed, blueOffset, 0xFF0000, 0xFF8000C8},
    };
    for (const Case& c : cases) {
        RenderRig rig;
        auto parent = create<Sprite>();
        parent->setColorTransform(c.parent);
        auto child = rect(20, 20, 40, 40, c.fill);
        // Ends the fill, so the second rectangle is an outline only and its inside stays
        // background.
        child->graphics().endFill();
        child->graphics().lineStyle(6, c.fill);
        child->graphics().drawRect(100, 0, 40, 40);
        child->setColorTransform(c.child);
        parent->addChild(child);
        rig.root().addChild(parent);
        rig.render();
        EXPECT_TRUE(colourNear(rig.at(40, 40), c.expected)) << c.what << " (fill)";
        // The outline's left side runs along x 120 and is 6 wide, 3 to each side, so 120 lies in
        // the stroke and 140 in the empty middle.
        EXPECT_TRUE(colourNear(rig.at(120, 40), c.expected)) << c.what << " (stroke)";
        EXPECT_EQ(rig.at(140, 40), 0xFF000000u) << c.what << " (inside the outline)";
    }
}

TEST(RenderDisplayList, MaskClipsToItsShapeAndIsNotDrawn) {
    // A library clip with a world and a round lens; the lens masks the world.
    RenderRig rig(R"({"symbols": {
        "MainTimeline": {"frames": 1},
        "lens": {"kind": "shape", "art": [{"shapes": [
            {"type": "ellipse", "x": -50, "y": -50, "w": 100, "h": 100, "fill": "#0000ff"}]}]},
        "world": {"art": [{"shapes": [{"type": "rect", "x": 0, "y": 0, "w": 400, "h": 300, "fill": "#ffcc00"}]}]},
        "view": {"children": [{"depth": 1, "symbol": "world", "name": "world"},
                              {"depth": 2, "symbol": "lens", "name": "lens", "x": 200, "y": 150}]}
    }})");
    auto view = rig.player.runtime().createSymbol("view");
    auto& viewClip = dynamic_cast<MovieClip&>(*view);
    viewClip.child("world").setMask(&viewClip.child("lens"));
    viewClip.setX(100);
    viewClip.setY(100);
    rig.root().addChild(view);
    rig.render();
    const uint32_t world = 0xFFFFCC00;
    // The view at 100, 100 and the lens at 200, 150 put the centre of the circle at 300, 250 with
    // a radius of 50. The point 262, 212 is 38 away in both directions, about 53.7 in all, so it
    // is within the box of the lens but outside the circle.
    EXPECT_TRUE(colourNear(rig.at(300, 250), world)) << "centre of the lens shows the world, not the lens colour";
    EXPECT_TRUE(colourNear(rig.at(345, 250), world)) << "inside the rim";
    EXPECT_EQ(rig.at(355, 250), 0xFF000000u) << "right of the lens";
    EXPECT_EQ(rig.at(262, 212), 0xFF000000u) << "corner of the lens box is outside the circle";
    EXPECT_EQ(rig.at(120, 120), 0xFF000000u) << "the rest of the world";

    // Moving the lens moves the view; a mirrored mask still clips the same way.
    viewClip.child("lens").setX(100);
    viewClip.child("lens").setScaleX(-1);
    rig.render();
    // The centre is now at 100 + 100 = 200. The circle is symmetric about its own origin, so
    // mirroring leaves its outline in place, and the old centre at 300 falls outside.
    EXPECT_TRUE(colourNear(rig.at(200, 250), world));
    EXPECT_EQ(rig.at(300, 250), 0xFF000000u);

    // Removing the mask shows the whole world again, and the lens itself.
    viewClip.child("world").setMask(nullptr);
    rig.render();
    EXPECT_TRUE(colourNear(rig.at(120, 120), world));
    // With no mask to serve, the lens is an ordinary child again. Its depth of 2 puts it over the
    // world, so its own blue shows.
    EXPECT_TRUE(colourNear(rig.at(200, 250), 0xFF0000FF));
}

TEST(RenderDisplayList, MaskOfSeveralShapesShowsTheirUnion) {
    RenderRig rig;
    auto content = rect(0, 0, 600, 300, 0xFFFFFF);
    auto mask = create<Shape>();
    mask->graphics().beginFill(0);
    mask->graphics().drawRect(100, 100, 100, 100);
    mask->graphics().drawRect(150, 150, -100, -100);  // overlaps the first, wound the other way
    mask->graphics().drawCircle(400, 150, 40);
    rig.root().addChild(content);
    rig.root().addChild(mask);
    content->setMask(mask.get());
    rig.render();
    // The second rectangle runs back from 150, 150 to 50, 50, so 60, 60 lies only in it, 180, 180
    // only in the first and 125, 125 in both. The shared part has to stay visible: an even-odd
    // count over the whole mask would turn it into a hole.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{60, 60}, {125, 125}, {180, 180}, {400, 150}})
        EXPECT_TRUE(colourNear(rig.at(x, y), 0xFFFFFFFF)) << x << "," << y;
    for (auto [x, y] : std::vector<std::pair<int, int>>{{40, 40}, {250, 150}, {180, 60}, {445, 150}})
        EXPECT_EQ(rig.at(x, y), 0xFF000000u) << x << "," << y;
}

TEST(RenderDisplayList, ScrollRectClipsAndScrolls) {
    RenderRig rig;
    auto strip = create<Sprite>();
    strip->graphics().beginFill(0xFF0000);
    strip->graphics().drawRect(0, 0, 50, 50);
    strip->graphics().beginFill(0x00FF00);
    strip->graphics().drawRect(50, 0, 50, 50);
    strip->setX(300);
    strip->setY(100);
    // The rect selects local x 50 to 100, the green half, and brings its corner to the strip's own
    // position. Green that would be at 350 therefore shows from 300, the red half would fall left
    // of 300 and is cut off, and nothing is drawn from 350 on.
    strip->scrollRect = Rectangle{50, 0, 50, 50};
    rig.root().addChild(strip);
    rig.render();
    EXPECT_TRUE(colourNear(rig.at(310, 120), 0xFF00FF00)) << "the green half is scrolled into view";
    EXPECT_EQ(rig.at(360, 120), 0xFF000000u) << "nothing beyond the rect";
    EXPECT_EQ(rig.at(290, 120), 0xFF000000u);
}

TEST(RenderDisplayList, ButtonsDrawTheirCurrentState) {
    RenderRig rig(R"({"symbols": {
        "MainTimeline": {"frames": 1},
        "btn": {"kind": "button", "art": [
            {"from": 1, "to": 2, "shapes": [
                {"type": "roundRect", "x": 0, "y": 0, "w": 80, "h": 30, "r": 6, "fill": "#00aa00"}]},
            {"from": 3, "to": 3, "shapes": [
                {"type": "roundRect", "x": 2, "y": 2, "w": 80, "h": 30, "r": 6, "fill": "#aa0000"}]},
            {"from": 4, "to": 4, "shapes": [{"type": "rect", "x": 0, "y": 0, "w": 80, "h": 30}]}]}
    }})");
    auto button = rig.player.runtime().createSymbol("btn");
    button->setX(100);
    button->setY(100);
    rig.root().addChild(button);
    EXPECT_TRUE(colourNear(rig.draw(140, 115), 0xFF00AA00));
    // The down state shows the art of frame 3, which is drawn from 2, 2. It covers x 102 to 182,
    // so 181 is now red and 100, which the first look covered, is background.
    dynamic_cast<SimpleButton&>(*button).setState(SimpleButton::State::Down);
    EXPECT_TRUE(colourNear(rig.draw(140, 115), 0xFFAA0000));
    EXPECT_TRUE(colourNear(rig.at(181, 120), 0xFFAA0000)) << "the down look sits 2 px lower right";
    EXPECT_EQ(rig.at(100, 115), 0xFF000000u);
}

TEST(RenderDisplayList, GradientsRunAlongTheirAngle) {
    RenderRig rig(R"({"symbols": {
        "MainTimeline": {"frames": 1, "art": [{"shapes": [
            {"type": "rect", "x": 0, "y": 0, "w": 200, "h": 100,
             "gradient": {"type": "linear", "angle": 0, "stops": [[0, "#000000"], [1, "#ffffff"]]}},
            {"type": "rect", "x": 300, "y": 0, "w": 100, "h": 200,
             "gradient": {"type": "linear", "angle": 90, "stops": [[0, "#ff0000"], [1, "#0000ff"]]}},
            {"type": "ellipse", "x": 500, "y": 0, "w": 200, "h": 100,
             "gradient": {"type": "radial", "stops": [[0, "#ffffff"], [1, "#00ff00"]]}}
        ]}]}
    }})");
    rig.render();
    // The checked pixels lie just inside the ends and so are not quite the end colours. Pixel 1
    // has its centre at 1.5 of 200, about 2 levels of 255, and the tolerance of 4 allows for that.
    EXPECT_TRUE(colourNear(rig.at(1, 50), 0xFF010101, 4)) << "left end";
    EXPECT_TRUE(colourNear(rig.at(100, 50), 0xFF808080, 4)) << "middle";
    EXPECT_TRUE(colourNear(rig.at(198, 50), 0xFFFEFEFE, 4)) << "right end";
    EXPECT_TRUE(colourNear(rig.at(350, 1), 0xFFFF0000, 4)) << "top";
    EXPECT_TRUE(colourNear(rig.at(350, 198), 0xFF0000FF, 4)) << "bottom";
    EXPECT_TRUE(colourNear(rig.at(600, 50), 0xFFFFFFFF, 4)) << "radial centre";
    // The pixel's centre is 97.5 from the middle of a radius of 100, so about 2.5 % of the white
    // is left, some 6 levels, hence the wider tolerance.
    EXPECT_TRUE(colourNear(rig.at(697, 50), 0xFF00FF00, 12)) << "radial rim";
}

TEST(RenderDisplayList, BitmapsDrawPixelsOrTheirPlaceholder) {
    RenderRig rig(R"({"symbols": {
        "MainTimeline": {"frames": 1},
        "portrait": {"kind": "bitmap", "bitmap": {"width": 120, "height": 60, "color": "#c0c0c0", "label": "Olga"}}
    }})");
    // Pixels: a 2 × 1 picture scaled up, left red, right half-transparent blue.
    auto data = std::make_shared<BitmapData>(2, 1, true, 0xFFFF0000);
    // An alpha of 0x80 is 128 of 255, so over white this blue keeps 127 of red and green, the
    // 0x7F7FFF expected below.
    data->setPixel32(1, 0, 0x800000FF);
    auto pixels = create<Bitmap>(data);
    pixels->setScaleX(20);
    pixels->setScaleY(20);
    rig.root().addChild(rect(0, 0, 100, 100, 0xFFFFFF));
    rig.root().addChild(pixels);
    auto placeholder = rig.player.runtime().createSymbol("portrait");
    placeholder->setX(200);
    placeholder->setY(100);
    rig.root().addChild(placeholder);
    // The same pixels tinted.
    auto tinted = create<Bitmap>(data);
    tinted->setX(0);
    tinted->setY(50);
    tinted->setScaleX(20);
    tinted->setScaleY(20);
    ColorTransform toGreen;
    // The tint replaces the colour and keeps each pixel's own alpha, so the half-transparent blue
    // becomes half green over white, 0x7FFF7F.
    toGreen.setColor(0x00FF00);
    tinted->setColorTransform(toGreen);
    rig.root().addChild(tinted);
    rig.render();
    EXPECT_TRUE(colourNear(rig.at(10, 10), 0xFFFF0000));
    EXPECT_TRUE(colourNear(rig.at(30, 10), 0xFF7F7FFF)) << "half blue over white";
    EXPECT_TRUE(colourNear(rig.at(10, 60), 0xFF00FF00));
    EXPECT_TRUE(colourNear(rig.at(30, 60), 0xFF7FFF7F));
    EXPECT_TRUE(colourNear(rig.at(205, 105), 0xFFC0C0C0)) << "placeholder fill";
    EXPECT_TRUE(colourNear(rig.at(200, 130), 0xFF737373, 3)) << "placeholder frame, darker";
    // The search covers the whole placeholder, frame included. The frame's 0x73 is 115 and so not
    // below the 100 that isDark() asks for, which leaves only the label as ink.
    auto [first, last] = columnsWhere(rig.renderer, 200, 100, 320, 160, isDark);
    EXPECT_LT(first, last) << "the label is written";
    // The middle of the placeholder is at 200 + 120 / 2 = 260.
    EXPECT_NEAR((first + last) / 2.0, 260, 4) << "and centred";
}

TEST(RenderDisplayList, AStillBitmapIsDrawnAgainAfterItsPixelsChange) {
    RenderRig rig;
    auto data = std::make_shared<BitmapData>(2, 1, true, 0xFFFF0000);
    auto pixels = create<Bitmap>(data);
    pixels->setScaleX(20);
    pixels->setScaleY(20);
    rig.root().addChild(pixels);
    EXPECT_TRUE(colourNear(rig.draw(30, 10), 0xFFFF0000));
    EXPECT_TRUE(colourNear(rig.draw(30, 10), 0xFFFF0000)) << "drawn again unchanged";
    // Only the shared data changes here, not the display object, so a copy kept for an object that
    // holds still has to be renewed. At a scale of 20 the second pixel covers x 20 to 40, which is
    // why x 30 is read.
    data->setPixel32(1, 0, 0xFF00FF00);
    EXPECT_TRUE(colourNear(rig.draw(30, 10), 0xFF00FF00)) << "a changed pixel shows";
    // Another bitmap drawn in between, then the first unchanged.
    auto other = create<Bitmap>(std::make_shared<BitmapData>(2, 1, true, 0xFF0000FF));
    other->setY(40);
    other->setScaleX(20);
    other->setScaleY(20);
    rig.root().addChild(other);
    EXPECT_TRUE(colourNear(rig.draw(30, 50), 0xFF0000FF));
    EXPECT_TRUE(colourNear(rig.at(30, 10), 0xFF00FF00));
    // The left pixel has been red so far, so reading x 10 shows that the fill reaches it too.
    data->fillRect(data->rect(), 0xFFFFFFFF);
    EXPECT_TRUE(colourNear(rig.draw(10, 10), 0xFFFFFFFF)) << "filled whole";
}

// ---------------------------------------------------------------------------
// Text

TEST(RenderText, TextFieldInksOnlyItsBox) {
    RenderRig rig;
    rig.root().addChild(rect(0, 0, 600, 300, 0xFFFFFF));
    auto field = create<TextField>();
    field->setSize(20);
    field->setTextColor(0x000000);
    field->setAutoSize("left");
    field->setText("Hello there");
    field->setX(100);
    field->setY(100);
    rig.root().addChild(field);
    rig.render();
    // An autosized box is known only once the text is set. It is rounded up, so a column the box
    // covers in part counts as inside.
    const int x0 = 100, y0 = 100, x1 = 100 + int(std::ceil(field->boxWidth())),
              y1 = 100 + int(std::ceil(field->boxHeight()));
    int inside = 0, outside = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 600; ++x)
            if (isDark(rig.at(x, y))) ++((x >= x0 && x < x1 && y >= y0 && y < y1) ? inside : outside);
    // Without a minimum of ink, a field that drew nothing would pass the check for the outside.
    EXPECT_GT(inside, 50);
    EXPECT_EQ(outside, 0);
}

TEST(RenderText, AlignmentPlacesLinesInTheBoxLessTheGutter) {
    // The box spans x 100..400; ink edges within 3 px of the expected column.
    struct Case {
        std::string align;
        int left, right;  // -1: not checked
        bool centred;
    };
    // The gutter is 2 px, so the ink should start at 100 + 2 = 102 on the left and end at 400 - 2
    // = 398 on the right.
    for (const Case& c :
         std::vector<Case>{{"left", 102, -1, false}, {"right", -1, 398, false}, {"center", -1, -1, true}}) {
        RenderRig rig;
        rig.root().addChild(rect(0, 0, 600, 300, 0xFFFFFF));
        auto field = create<TextField>();
        TextFormat f;
        f.size = 18;
        f.color = 0;
        f.align = c.align;
        field->setDefaultTextFormat(f);
        field->setWidth(300);
        field->setHeight(40);
        field->setText("Mid");
        field->setX(100);
        field->setY(100);
        rig.root().addChild(field);
        rig.render();
        auto [first, last] = columnsWhere(rig.renderer, 100, 100, 400, 140, isDark);
        // Stops here when there is no ink, because the edges compared below would then be only the
        // search's starting values.
        ASSERT_LT(first, last) << c.align;
        if (c.left >= 0) {
            EXPECT_NEAR(first, c.left, 3) << c.align;
        }
        if (c.right >= 0) {
            EXPECT_NEAR(last, c.right, 3) << c.align;
        }
        if (c.centred) {
            // Equal gaps on both sides mean centred, whatever the width of the font's letters.
            EXPECT_NEAR(first - 100, 400 - last, 3) << c.align;
        }
    }
}

TEST(RenderText, ColourRunsColourTheirCharacters) {
    RenderRig rig;
    rig.root().addChild(rect(0, 0, 600, 300, 0xFFFFFF));
    auto field = create<TextField>();
    field->setSize(24);
    field->setTextColor(0x000000);
    field->setAutoSize("left");
    field->setText("Größe Test");  // multi-byte characters before the run's end
    TextFormat red;
    red.color = 0xFF0000;
    // The range counts characters. In UTF-8 "Größe" is seven bytes, and a byte range ending at 5
    // would stop in the middle of the ß.
    field->setTextFormat(red, 0, 5);
    field->setX(50);
    field->setY(50);
    rig.root().addChild(field);
    rig.render();
    const TextStyle style{24, false, "DejaVu Sans"};
    // The text starts at 52, the field's x of 50 plus the 2 px gutter. The widths of five and of
    // four letters give the columns where the e ends and where it starts, so the checks do not
    // depend on fixed font metrics.
    const double redEnd = 52 + rig.renderer.measurer().measure("Größe", style, 0).width;
    const double eStart = 52 + rig.renderer.measurer().measure("Größ", style, 0).width;
    auto [redFirst, redLast] = columnsWhere(rig.renderer, 50, 50, 400, 90, isRed);
    auto [darkFirst, darkLast] = columnsWhere(rig.renderer, 50, 50, 400, 90, isDark);
    EXPECT_NEAR(redFirst, 52, 3);
    EXPECT_GT(redLast, eStart + 2) << "the fifth character, 'e', is red";
    EXPECT_LE(redLast, redEnd + 1);
    EXPECT_GT(darkFirst, redEnd - 1) << "the rest keeps the text colour";
    EXPECT_GT(darkLast, redEnd + 20);
}

TEST(RenderText, ArtTextDrawsInItsBox) {
    RenderRig rig(R"({"symbols": {
        "MainTimeline": {"frames": 1, "art": [{"shapes": [
            {"type": "rect", "x": 0, "y": 0, "w": 600, "h": 300, "fill": "#ffffff"},
            {"type": "text", "x": 100, "y": 100, "w": 200, "h": 40, "text": "PLAY", "size": 24, "color": "#000000",
             "bold": true}
        ]}]}
    }})");
    rig.render();
    auto [first, last] = columnsWhere(rig.renderer, 0, 0, 600, 300, isDark);
    ASSERT_LT(first, last);
    EXPECT_NEAR(first - 100, 300 - last, 3) << "centred by default";
    // These rows lie just above and just below the box of 100 to 140. A search without ink returns
    // the right end of the box, 600.
    for (int y : {95, 145}) EXPECT_EQ(columnsWhere(rig.renderer, 0, y, 600, y + 1, isDark).first, 600) << y;
}

TEST(RenderText, ArtTextFollowsTheShownFrame) {
    RenderRig rig(R"({"symbols": {
        "MainTimeline": {"frames": 1},
        "sign": {"frames": 2, "art": [
            {"shapes": [{"type": "rect", "x": 0, "y": 0, "w": 400, "h": 40, "fill": "#ffffff"}]},
            {"from": 1, "to": 1, "shapes": [{"type": "text", "x": 0, "y": 0, "w": 400, "h": 40, "text": "I",
                                             "size": 24, "color": "#000000", "align": "left"}]},
            {"from": 2, "to": 2, "shapes": [{"type": "text", "x": 0, "y": 0, "w": 400, "h": 40, "text": "WWWWWW",
                                             "size": 24, "color": "#000000", "align": "left"}]}]}
    }})");
    auto sign = std::dynamic_pointer_cast<MovieClip>(rig.player.runtime().createSymbol("sign"));
    // Holds the clip on its first frame until the test moves it on.
    sign->stop();
    rig.root().addChild(sign);
    rig.render();
    EXPECT_LT(columnsWhere(rig.renderer, 0, 0, 400, 40, isDark).second, 20);
    sign->gotoAndStop(2);
    rig.render();
    // The object is the same as before and only its shown frame differs, so a layout remembered
    // for the object alone would still draw the narrow I.
    EXPECT_GT(columnsWhere(rig.renderer, 0, 0, 400, 40, isDark).second, 100);
}

TEST(RenderText, MeasurerFollowsTheFont) {
    PangoTextMeasurer m;
    const TextStyle regular{20, false, "DejaVu Sans"}, bold{20, true, "DejaVu Sans"};
    const TextSize hello = m.measure("Hello", regular, 0), hi = m.measure("Hi", regular, 0);
    EXPECT_GT(hello.width, hi.width);
    EXPECT_GE(hello.height, 20);
    EXPECT_LE(hello.height, 30);
    EXPECT_GT(m.measure("Hello", bold, 0).width, hello.width);
    // Both kinds of line end have to break the line: a newline doubles the height, and after a
    // carriage return the width is still that of one word.
    EXPECT_NEAR(m.measure("Hello\nHello", regular, 0).height, 2 * hello.height, 2);
    EXPECT_NEAR(m.measure("Hello\rHello", regular, 0).width, hello.width, 1);
    const TextSize wrapped = m.measure("one two three four five six seven", regular, 100);
    EXPECT_LE(wrapped.width, 100);
    // At a width of 100 the text needs three lines or more. The 2 px allow for line heights that
    // do not add up exactly.
    EXPECT_GE(wrapped.height, 3 * hello.height - 2);
    EXPECT_EQ(m.measure("", regular, 0).width, 0);
    // Empty text has no height at all, not the height of one empty line.
    EXPECT_EQ(m.measure("", regular, 0).height, 0);
}

TEST(RenderText, TextFieldsMeasureWithTheRendererWhileOneExists) {
    testing_support::TestPlayer player(kEmptyMovie);
    player.start();
    const TextStyle style{20, false, "DejaVu Sans"};
    // Makes a new field for each call, so a width worked out earlier by another field cannot be
    // the answer.
    auto measureField = [] {
        auto field = create<TextField>();
        field->setSize(20);
        field->setText("Wide words here");
        return field->textWidth();
    };
    {
        Renderer renderer;
        const double real = renderer.measurer().measure("Wide words here", style, 0).width;
        {
            // A second renderer takes over the measuring while it lives. When it ends, the first
            // one's measurer must be in use again, or fields would be left with one that no longer
            // exists.
            Renderer second;
            EXPECT_EQ(measureField(), real);
        }
        EXPECT_EQ(measureField(), real) << "the first renderer's measurer is back";
    }
    PangoTextMeasurer pango;
    const double withoutRenderer = measureField();
    // The player is still running here but no renderer is, so the width must differ from the one
    // Pango gives.
    EXPECT_NE(withoutRenderer, pango.measure("Wide words here", style, 0).width) << "back to the estimate";
}

TEST(RenderText, UnchangedTextIsNotLaidOutAgain) {
    RenderRig rig;
    auto field = create<TextField>();
    field->setAutoSize("left");
    field->setText("Score 100");
    rig.root().addChild(field);
    TextLayoutCache& cache = rig.renderer.textCache();
    auto frame = [&] { rig.renderer.render(rig.player.stage()); };
    frame();
    // The first frame has to lay the text out, so the counts are taken after it. The two still
    // frames then add one hit each and no miss.
    const size_t misses = cache.misses(), hits = cache.hits();
    frame();
    frame();
    EXPECT_EQ(cache.misses(), misses);
    EXPECT_EQ(cache.hits(), hits + 2);
    field->setText("Score 200");
    frame();
    EXPECT_EQ(cache.misses(), misses + 1) << "measured once for the autosize, then drawn from the cache";
}

TEST(RenderText, CacheDropsTheLeastRecentlyUsedLayout) {
    // There is room for two layouts. Fetching a for the second time makes b the older one, so c
    // pushes b out. After that a is still a hit, and b has to be laid out anew, which is the
    // fourth miss.
    TextLayoutCache cache(2);
    auto key = [](const char* text) {
        TextLayoutKey k;
        k.text = text;
        return k;
    };
    cache.get(key("a"));
    cache.get(key("b"));
    cache.get(key("a"));
    cache.get(key("c"));  // drops b
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.misses(), 3u);
    cache.get(key("a"));
    EXPECT_EQ(cache.misses(), 3u);
    cache.get(key("b"));
    EXPECT_EQ(cache.misses(), 4u);
    TextLayoutKey coloured = key("a");
    coloured.runs.push_back({0, 1, 0xFF0000});
    cache.get(coloured);
    EXPECT_EQ(cache.misses(), 5u) << "colour runs are part of the key";
}

// ---------------------------------------------------------------------------
// Output

TEST(RenderOutput, DrawingIsDeterministic) {
    const char* movie = R"({"symbols": {"MainTimeline": {"frames": 1, "art": [{"shapes": [
        {"type": "ellipse", "x": 10, "y": 10, "w": 100, "h": 80, "fill": "#336699", "stroke": "#ffffff",
         "strokeWidth": 3},
        {"type": "polygon", "points": [60, 20, 120, 90, 20, 90], "fill": "#cc8844", "alpha": 0.6},
        {"type": "text", "x": 0, "y": 300, "w": 600, "h": 60, "text": "LONGSHOT", "size": 48, "color": "#e8d9a8"}
    ]}]}}})";
    auto pixels = [](const Renderer& r) {
        std::vector<uint32_t> all;
        all.reserve(size_t(r.width()) * size_t(r.height()));
        for (int y = 0; y < r.height(); ++y)
            for (int x = 0; x < r.width(); ++x) all.push_back(r.pixel(x, y));
        return all;
    };
    // Each call builds its own player and renderer, so the second run cannot borrow pictures or
    // layouts from the first.
    auto frames = [&] {
        RenderRig rig(movie);
        std::vector<std::vector<uint32_t>> out;
        for (int i = 0; i < 3; ++i) {
            rig.renderer.render(rig.player.stage());
            out.push_back(pixels(rig.renderer));
        }
        return out;
    };
    const auto first = frames(), second = frames();
    EXPECT_TRUE(first == second) << "two runs draw the same frames";
    EXPECT_TRUE(first[1] == first[2]) << "an unchanged frame is drawn the same";
    // The first frame draws straight, later ones from the shape pictures: at
    // most one level apart.
    int worst = 0;
    for (size_t i = 0; i < first[0].size(); ++i)
        for (int shift = 0; shift < 32; shift += 8)
            worst = std::max(worst, std::abs(int((first[0][i] >> shift) & 0xFF) - int((first[1][i] >> shift) & 0xFF)));
    EXPECT_LE(worst, 1);
}

TEST(RenderOutput, StillAndMovedShapesAreCopiedFromTheirPictures) {
    RenderRig rig;
    auto disc = create<Shape>();
    disc->graphics().beginFill(0x00FF00);
    disc->graphics().drawCircle(20, 20, 20);
    disc->setX(100.25);
    disc->setY(100);
    rig.root().addChild(disc);
    const ShapeCache& cache = rig.renderer.shapeCache();
    auto frame = [&] { rig.renderer.render(rig.player.stage()); };
    frame();
    EXPECT_EQ(cache.rasterized(), 0u) << "a new object is drawn straight";
    frame();
    EXPECT_EQ(cache.rasterized(), 1u) << "holding still, it gets a picture";
    EXPECT_TRUE(colourNear(rig.at(120, 120), 0xFF00FF00));

    struct Step {
        const char* what;
        std::function<void()> change;
        bool redrawn;  // the picture is made again
        // Where to look after the step. A negative green x means that the disc is blue by then,
        // and the pixel at 170, 120 is checked instead.
        std::pair<int, int> green, black;
    };
    // The steps build on each other, so their order matters. The two moves take the disc's left
    // edge from 100.25 to 110.75, and the scale of 2 then puts its right edge at 190.75, which is
    // why 185 is green and 108 stays black.
    const std::vector<Step> steps = {
        {"nothing changes", [] {}, false, {120, 120}, {95, 120}},
        {"whole-pixel move keeps the picture", [&] { disc->setX(disc->x() + 10); }, false, {135, 120}, {108, 120}},
        {"sub-pixel move keeps the picture", [&] { disc->setX(disc->x() + 0.5); }, false, {135, 120}, {108, 120}},
        {"scale", [&] { disc->setScaleX(2); }, true, {185, 120}, {108, 120}},
        {"same geometry, new colour, same storage",
         [&] {
             // The new circle has the same outline as the old one, so comparing the geometry alone
             // would keep showing the green picture.
             disc->graphics().clear();
             disc->graphics().beginFill(0x0000FF);
             disc->graphics().drawCircle(20, 20, 20);
         },
         true,
         {-1, -1},
         {108, 120}},
    };
    for (const Step& step : steps) {
        step.change();
        // The count covers the whole run, so each step is judged by how much it adds.
        const size_t before = cache.rasterized();
        frame();  // moved: from the picture; otherwise changed: drawn straight
        frame();  // still: from the picture
        EXPECT_EQ(cache.rasterized() - before, step.redrawn ? 1u : 0u) << step.what;
        if (step.green.first >= 0) {
            EXPECT_TRUE(colourNear(rig.at(step.green.first, step.green.second), 0xFF00FF00)) << step.what;
        } else {
            EXPECT_TRUE(colourNear(rig.at(170, 120), 0xFF0000FF)) << step.what;
        }
        EXPECT_EQ(rig.at(step.black.first, step.black.second), 0xFF000000u) << step.what;
    }
    rig.root().removeChild(disc.get());
    frame();
    EXPECT_EQ(cache.pictures(), 0u) << "pictures of objects no longer drawn are dropped";
}

namespace {

// Row 120 of the picture: the first column at least half green, and how many
// columns in [x0, x1) are partly green (antialiased edges).
std::pair<int, int> greenEdgeOnRow120(const Renderer& r, int x0, int x1) {
    // The discs used with this helper have their centre on row 120, where the left edge lies
    // exactly at the disc's x. When no column is green enough, first stays at x1.
    int first = x1, partial = 0;
    for (int x = x0; x < x1; ++x) {
        const int g = int((r.pixel(x, 120) >> 8) & 0xFF);
        // With the edge at 100.25, column 100 is three quarters covered and counts. With the edge
        // at 100.75 it is a quarter covered, and the first column is 101.
        if (g >= 128) first = std::min(first, x);
        // The limits of 10 and 245 leave out pixels that are empty or full but for rounding.
        if (g > 10 && g < 245) ++partial;
    }
    return {first, partial};
}

}  // namespace

TEST(RenderOutput, ANewObjectWhereAFreedOneWasIsDrawnAsNew) {
    RenderRig rig;
    const ShapeCache& cache = rig.renderer.shapeCache();
    auto disc = [](double x) {
        auto d = create<Shape>();
        d->graphics().beginFill(0x00FF00);
        d->graphics().drawCircle(20, 20, 20);
        d->setX(x);
        d->setY(100);
        return d;
    };
    auto frame = [&] { rig.renderer.render(rig.player.stage()); };
    // Until the allocator hands a new disc the address of the one just freed.
    for (int attempt = 0; attempt < 50; ++attempt) {
        auto old = disc(100.75);
        rig.root().addChild(old);
        frame();
        frame();  // its picture, laid out at x .75
        // Kept only to compare addresses and not to be followed, since the object is gone two
        // lines further on.
        const DisplayObject* freed = old.get();
        rig.root().removeChild(old.get());
        // The old disc has to be freed before the new one is made, or its address could not be
        // given out again.
        old.reset();
        auto fresh = disc(100.25);
        // At a different address the case does not arise, so the unused disc is dropped and
        // another round begins.
        if (fresh.get() != freed) continue;
        // No frame is drawn between the removal and this line, so the renderer has had no chance
        // to see the old disc leave and may still hold its picture under the same address.
        rig.root().addChild(fresh);
        const size_t reused = cache.reused();
        frame();
        EXPECT_EQ(cache.reused(), reused) << "drawn straight as a new object, not from the freed one's picture";
        EXPECT_EQ(greenEdgeOnRow120(rig.renderer, 90, 130).first, 100) << "at its own place";
        return;
    }
    // Whether an address is used again is up to the allocator, so not seeing it is no failure.
    GTEST_SKIP() << "no address was reused";
}

TEST(RenderOutput, AMovingShapeLandsOnTheWholePixelNearestItsPlace) {
    RenderRig rig;
    auto disc = create<Shape>();
    disc->graphics().beginFill(0x00FF00);
    disc->graphics().drawCircle(20, 20, 20);
    disc->setX(100.25);
    disc->setY(100);
    rig.root().addChild(disc);
    const ShapeCache& cache = rig.renderer.shapeCache();
    rig.render();
    ASSERT_EQ(cache.rasterized(), 1u);
    int previous = greenEdgeOnRow120(rig.renderer, 90, 130).first;
    EXPECT_EQ(previous, 100);
    for (int step = 1; step <= 12; ++step) {
        // Steps of 0.37 pass through many fractions of a pixel. At step 2 x is 100.99, and a first
        // column of 100 or 101 would do, as 100.5 and 101.5 are both within 1 of it.
        disc->setX(100.25 + 0.37 * step);
        rig.renderer.render(rig.player.stage());
        // The search ends at 130, well before the disc's right edge at 140 or beyond, so just the
        // left edge can add partly green columns.
        const auto [first, partial] = greenEdgeOnRow120(rig.renderer, 90, 130);
        // The exact edge lies at x; whole-pixel placement is at most half a
        // pixel off, and the edge keeps its antialiasing without blurring.
        EXPECT_LE(std::abs(first + 0.5 - disc->x()), 1.0) << "step " << step << " x " << disc->x();
        EXPECT_GE(first, previous) << "never steps back, step " << step;
        EXPECT_LE(first - previous, 1) << "never jumps, step " << step;
        EXPECT_LE(partial, 1) << "a sharp edge, step " << step;
        previous = first;
    }
    EXPECT_EQ(cache.rasterized(), 1u) << "moving only, the picture is kept";
    // Each of the 12 steps has to copy the picture at least once. Without this, drawing the disc
    // straight would pass the checks on the count of pictures.
    EXPECT_GE(cache.reused(), 12u);
}

TEST(RenderOutput, APictureIsKeptWhereCopyingIsCheaperThanDrawing) {
    struct Case {
        const char* what;
        const char* shapes;
        size_t pictures;
    };
    // Size alone does not decide. A screen-sized rectangle gets no picture when plain and one when
    // it has a radial gradient, and three tiny ellipses get one together.
    const std::vector<Case> cases = {
        {"a screen-sized plain rectangle fills faster than it copies",
         R"({"type": "rect", "x": 0, "y": 0, "w": 1136, "h": 640, "fill": "#203040"})", 0},
        {"an invisible hit area draws nothing",
         R"({"type": "rect", "x": 0, "y": 0, "w": 400, "h": 400, "fill": "#203040", "alpha": 0})", 0},
        {"a screen-sized radial gradient",
         R"({"type": "rect", "x": 0, "y": 0, "w": 1136, "h": 640,
             "gradient": {"type": "radial", "stops": [[0, "#2a3440"], [1, "#1b2430"]]}})", 1},
        {"a card-sized linear gradient",
         R"({"type": "rect", "x": 10, "y": 10, "w": 300, "h": 460,
             "gradient": {"type": "linear", "angle": 90, "stops": [[0, "#151c26"], [1, "#2e3b4a"]]}})", 1},
        {"a face of small curved shapes",
         R"({"type": "ellipse", "x": 100, "y": 100, "w": 24, "h": 28, "fill": "#e0b48a"},
            {"type": "ellipse", "x": 105, "y": 108, "w": 4, "h": 4, "fill": "#1a1a1a"},
            {"type": "ellipse", "x": 115, "y": 108, "w": 4, "h": 4, "fill": "#1a1a1a"})", 1},
    };
    for (const Case& c : cases) {
        // The shapes of a case are put into one art list of the main timeline, so a case with
        // several shapes still expects a single picture.
        RenderRig rig(std::string(R"({"symbols": {"MainTimeline": {"frames": 1, "art": [{"shapes": [)") + c.shapes +
                      "]}]}}}");
        rig.render();
        EXPECT_EQ(rig.renderer.shapeCache().rasterized(), c.pictures) << c.what;
    }
}

TEST(RenderOutput, AMovingSceneGetsItsPicturesOverAFewFrames) {
    // Three screen-wide bands of gradient, 0.46 megapixels each: one frame
    // makes at most about a megapixel of new pictures.
    auto band = [](const char* name, const char* colour) {
        // Both stops have the same colour, so the band looks flat and is easy to check, yet it is
        // still a radial gradient and worth a picture.
        return std::string("\"") + name + R"(": {"kind": "shape", "art": [{"shapes": [
            {"type": "rect", "x": 0, "y": 0, "w": 1136, "h": 400,
             "gradient": {"type": "radial", "stops": [[0, ")" + colour + R"("], [1, ")" + colour + R"("]]}}]}]})";
    };
    RenderRig rig(R"({"symbols": {"MainTimeline": {"frames": 1}, )" + band("red", "#ff0000") + ", " +
                  band("green", "#00ff00") + ", " + band("blue", "#0000ff") + "}}");
    std::vector<std::shared_ptr<DisplayObject>> bands;
    for (const char* name : {"red", "green", "blue"}) {
        bands.push_back(rig.player.runtime().createSymbol(name));
        // The band is already in the list, so size() - 1 gives 0, 1 and 2 and the bands start at y
        // 0, 120 and 240. Each later one covers part of the one before, which leaves red at 60,
        // green at 180 and blue at 500.
        bands.back()->setY(120.0 * double(bands.size() - 1));
        rig.root().addChild(bands.back());
    }
    const ShapeCache& cache = rig.renderer.shapeCache();
    std::vector<size_t> made;
    for (int frame = 0; frame < 4; ++frame) {
        // Moving a little in each frame changes nothing but the position, so pictures stay valid
        // and new ones may be made while the scene is in motion.
        for (auto& b : bands) b->setX(b->x() + 0.3);
        rig.renderer.render(rig.player.stage());
        made.push_back(cache.rasterized());
        EXPECT_TRUE(colourNear(rig.at(568, 60), 0xFFFF0000)) << "first band, frame " << frame;
        EXPECT_TRUE(colourNear(rig.at(568, 180), 0xFF00FF00)) << "second band, frame " << frame;
        EXPECT_TRUE(colourNear(rig.at(568, 500), 0xFF0000FF)) << "third band, frame " << frame;
    }
    // Frame 0 draws the new bands straight. Frame 1 makes two pictures, about 0.91 megapixels, and
    // a third would bring it to 1.36, so that one waits for frame 2. Frame 3 has nothing left to
    // make.
    EXPECT_EQ(made, (std::vector<size_t>{0, 2, 3, 3}));

    // Moved off the surface they keep their pictures; a new band that
    // arrives off the surface gets one only once it comes into view.
    bands.push_back(rig.player.runtime().createSymbol("green"));
    // At -1200 the band, 1136 wide, ends at -64. The moves below add only 1.5 in all, so it stays
    // left of the surface throughout.
    bands.back()->setX(-1200);
    rig.root().addChild(bands.back());
    rig.renderer.render(rig.player.stage());
    for (int frame = 0; frame < 3; ++frame) {
        bands.back()->setX(bands.back()->x() + 0.5);
        rig.renderer.render(rig.player.stage());
    }
    EXPECT_EQ(cache.rasterized(), 3u) << "no picture while out of view";
    EXPECT_TRUE(colourNear(rig.at(20, 60), 0xFFFF0000)) << "nothing drawn from the hidden band";
    // The band now ends at 136, so it covers the pixel at 20 and not the one at 200. It has been
    // on the stage for four frames and has only moved, so its picture can be made in this very
    // frame.
    bands.back()->setX(-1000);
    rig.renderer.render(rig.player.stage());
    EXPECT_EQ(cache.rasterized(), 4u) << "in view, it gets its picture";
    EXPECT_TRUE(colourNear(rig.at(20, 60), 0xFF00FF00)) << "and shows";
    EXPECT_TRUE(colourNear(rig.at(200, 60), 0xFFFF0000));
}

TEST(RenderOutput, ShapesUnderAnArtTextGetAPictureAndTheTextStaysOnTop) {
    RenderRig rig(R"({"symbols": {
        "MainTimeline": {"frames": 1, "art": [{"shapes": [
            {"type": "rect", "x": 0, "y": 0, "w": 600, "h": 300,
             "gradient": {"type": "radial", "stops": [[0, "#ffffff"], [1, "#f0f0f0"]]}},
            {"type": "text", "x": 100, "y": 100, "w": 200, "h": 40, "text": "GOLD", "size": 24, "color": "#000000",
             "bold": true},
            {"type": "rect", "x": 400, "y": 100, "w": 50, "h": 50, "fill": "#ff0000"}
        ]}]}
    }})");
    rig.render();
    // Four frames have been drawn by now, and there must still be one picture only, made once and
    // copied afterwards.
    rig.render();
    EXPECT_EQ(rig.renderer.shapeCache().rasterized(), 1u);
    EXPECT_GE(rig.renderer.shapeCache().reused(), 1u);
    // The red square lies in these rows too, but its red of 255 keeps it out of isDark(), so the
    // columns found belong to the text.
    const auto [first, last] = columnsWhere(rig.renderer, 0, 100, 600, 140, isDark);
    EXPECT_LT(first, last) << "the text is drawn over the picture";
    EXPECT_GT(first, 100);
    EXPECT_LT(last, 300);
    EXPECT_TRUE(colourNear(rig.at(425, 125), 0xFFFF0000)) << "shapes after the text follow it";
    EXPECT_TRUE(colourNear(rig.at(20, 20), 0xFFF0F0F0, 3)) << "the picture's corner";
}

TEST(RenderOutput, WritesPngOrSaysWhyNot) {
    RenderRig rig;
    rig.root().addChild(rect(0, 0, 10, 10, 0xFF0000));
    rig.render();
    testing_support::TempDir dir;
    const std::string path = (dir.path() / "frame.png").string();
    ASSERT_TRUE(rig.renderer.writePng(path));
    // Binary, because the signature contains line-end bytes that a text stream may translate on
    // some platforms.
    std::ifstream in(path, std::ios::binary);
    std::string signature(8, '\0');
    in.read(signature.data(), 8);
    EXPECT_EQ(signature, std::string("\x89PNG\r\n\x1a\n", 8));

    // The capture starts after the successful write, so the single line expected below must come
    // from the failed one.
    LogCapture log;
    const std::string missing = (dir.path() / "no-such-folder" / "frame.png").string();
    EXPECT_FALSE(rig.renderer.writePng(missing));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(missing), std::string::npos) << log.lines[0];
    // The message has to carry the system's reason as well as the path, so that a reader of the
    // log can tell why there is no picture.
    EXPECT_NE(log.lines[0].find("No such file or directory"), std::string::npos) << log.lines[0];
}

}  // namespace
