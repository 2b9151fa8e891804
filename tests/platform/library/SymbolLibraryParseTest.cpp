/*
 * Checks how a SymbolLibrary turns one JSON text into symbol definitions and how those are looked
 * up. The fixture parses the same text afresh for each test, and the tests then read definitions
 * by name and compare the fields with what the JSON gives or leaves out. The input lists labels,
 * scenes, placements and sounds out of order, so the expected values prove the sorting as well as
 * the reading. Defaults are covered by leaving keys away, and the last test covers names that are
 * present, wrongly cased or absent.
 */
#include <gtest/gtest.h>

#include "platform/library/LibraryError.h"
#include "platform/library/SymbolLibrary.h"

namespace platform {
namespace {

// The order of entries here is part of the tests: labels, scenes, children and sounds are written
// unsorted, and indexes used below refer to the sorted result. Keys with a leading underscore
// stand at the top level, among the labels and in a placement, so that skipping them is exercised
// in all three places. Adding a symbol changes the count and the name list expected in
// LookupByName.
const char* kMovie = R"({
  "_note": "comments are keys starting with an underscore",
  "symbols": {
    "MainTimeline": {
      "frames": 55,
      "labels": { "47": "loadMission", "42": "safehouse", "_why": "ignored" },
      "scenes": [ {"name": "Game", "from": 33, "to": 55}, {"name": "Scene 1", "from": 1, "to": 32} ],
      "children": [
        { "depth": 3, "symbol": "btn_standard", "name": "late", "from": 20 },
        { "depth": 1, "symbol": "btn_standard", "name": "btn_citymap", "from": 42, "to": 50,
          "x": 100, "y": 200, "rotation": 15, "alpha": 0.5, "tween": true, "_c": 1,
          "keyframes": [ {"frame": 44, "x": 300, "scaleX": 2, "tween": true}, {"frame": 48, "x": 500, "visible": false} ] },
        { "depth": 3, "symbol": "btn_standard", "from": 1, "to": 19 },
        { "depth": 1, "symbol": "btn_standard", "from": 1, "to": 41 }
      ],
      "sounds": [ {"frame": 9, "file": "sfx/b.mp3"}, {"frame": 1, "file": "music/theme.mp3", "loops": 3} ]
    },
    "btn_standard": {
      "kind": "button",
      "art": [
        { "shapes": [ {"type": "roundRect", "x": 1, "y": 2, "w": 100, "h": 50, "r": 8, "fill": "#336699",
                        "stroke": "0x00FF00", "strokeWidth": 2, "strokeAlpha": 0.25} ] },
        { "from": 2, "to": 3, "shapes": [
            {"type": "line", "points": [0, 0, 10, 10]},
            {"type": "polygon", "points": [0, 0, 10, 0, 5, 8], "fill": 255, "alpha": 0.5},
            {"type": "ellipse", "x": -10, "y": -10, "w": 20, "h": 20, "fill": "none", "stroke": "#FFFFFF"},
            {"type": "text", "x": 0, "y": 0, "w": 100, "h": 30, "text": "PLAY", "size": 20, "color": "#ff0000",
             "align": "left", "bold": true},
            {"type": "bitmap", "w": 64, "h": 64, "label": "Olga_Square"},
            {"type": "rect", "w": 10, "h": 10,
             "gradient": {"type": "radial", "angle": 90, "stops": [[0, "#ffffff"], [1, "#000000", 0.5]]}}
        ] }
      ]
    },
    "caption": { "kind": "text", "text": {"text": "Hi", "size": 12, "color": "0x123456", "align": "center",
                 "autoSize": "center", "width": 200, "height": 30, "wordWrap": true, "multiline": true,
                 "bold": true, "selectable": true} },
    "plainText": { "kind": "text" },
    "Olga_Square_0": { "kind": "bitmap", "bitmap": {"width": 64, "height": 32, "color": "#00ff00", "alpha": 0.5,
                       "label": "Olga"} },
    "dot": { "kind": "shape", "art": [ {"shapes": [ {"type": "ellipse", "w": 4, "h": 4} ]} ] },
    "empty": {}
  }
})";

// GoogleTest builds a new fixture object for each test, so no test sees a library that another one
// has used.
class SymbolLibraryParse : public ::testing::Test {
protected:
    // The second argument is the name under which the text is known; it comes back as the file of
    // each definition that is checked for it.
    void SetUp() override { lib.loadString(kMovie, "menu.json"); }
    SymbolLibrary lib;
};

// Labels are ordered by frame and not by their place in the JSON: "47" is written before "42" but
// comes second. The "_why" entry is dropped, which leaves two labels.
TEST_F(SymbolLibraryParse, TimelineFramesLabelsScenesAndSoundsAreSorted) {
    const SymbolDef& main = lib.get("MainTimeline");
    EXPECT_EQ(main.file, "menu.json");
    EXPECT_EQ(main.kind, SymbolKind::MovieClip);
    EXPECT_EQ(main.totalFrames, 55);

    ASSERT_EQ(main.labels.size(), 2u);
    EXPECT_EQ(main.labels[0].name, "safehouse");
    EXPECT_EQ(main.labels[0].frame, 42);
    EXPECT_EQ(main.labels[1].name, "loadMission");
    EXPECT_EQ(main.labels[1].frame, 47);

    ASSERT_EQ(main.scenes.size(), 2u);
    EXPECT_EQ(main.scenes[0].name, "Scene 1");
    EXPECT_EQ(main.scenes[1].name, "Game");
    // Both ends of a scene count, so 33 to 55 gives 55 - 33 + 1 = 23 frames.
    EXPECT_EQ(main.scenes[1].numFrames(), 23);

    ASSERT_EQ(main.sounds.size(), 2u);
    EXPECT_EQ(main.sounds[0].file, "music/theme.mp3");
    EXPECT_EQ(main.sounds[0].loops, 3);
    EXPECT_EQ(main.sounds[1].frame, 9);
    // The sound at frame 9 names no loops and gets 1.
    EXPECT_EQ(main.sounds[1].loops, 1);
}

// Placements are ordered by depth and, within one depth, by first frame. A placement without "to"
// lasts until the final frame of its symbol, so "late" runs from 20 to 55, and one without a name
// gets an empty name.
TEST_F(SymbolLibraryParse, ChildrenAreSortedByDepthThenFromWithDefaultRanges) {
    const std::vector<ChildPlacement>& c = lib.get("MainTimeline").children;
    struct Want {
        int depth, from, to;
        const char* name;
    };
    // The JSON order is late, btn_citymap, then the two unnamed ones; sorted, they take the places
    // 3, 1, 2 and 0.
    const std::vector<Want> want = {{1, 1, 41, ""}, {1, 42, 50, "btn_citymap"}, {3, 1, 19, ""}, {3, 20, 55, "late"}};
    ASSERT_EQ(c.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(c[i].depth, want[i].depth);
        EXPECT_EQ(c[i].from, want[i].from);
        EXPECT_EQ(c[i].to, want[i].to);
        EXPECT_EQ(c[i].name, want[i].name);
        EXPECT_EQ(c[i].symbol, "btn_standard");
        // This must abort the test when the list is empty, because the next line reads element 0.
        ASSERT_FALSE(c[i].keyframes.empty());
        // Even a placement with no "keyframes" key has one keyframe, at its own first frame, which
        // holds the fields written on the placement itself.
        EXPECT_EQ(c[i].keyframes[0].frame, c[i].from);
    }
    // No transform given: the defaults.
    const PlacementTransform& t = c[0].keyframes[0].transform;
    EXPECT_EQ(t.x, 0);
    EXPECT_EQ(t.scaleX, 1);
    EXPECT_EQ(t.alpha, 1);
    EXPECT_TRUE(t.visible);
    EXPECT_FALSE(c[0].keyframes[0].tween);
}

// A keyframe starts from the transform of the one before it and replaces just the fields it names.
// The x of 300 at frame 44 therefore comes with the y of 200 and the rotation of 15 set at frame
// 42.
TEST_F(SymbolLibraryParse, KeyframesCarryForwardFieldsTheyDoNotSet) {
    // Index 1 is btn_citymap after sorting, although it is written second among entries whose
    // first one moves to the end.
    const ChildPlacement& c = lib.get("MainTimeline").children[1];
    // Two keyframes are listed in the JSON; the third is the one made from the placement's own
    // fields at frame 42.
    ASSERT_EQ(c.keyframes.size(), 3u);
    const auto& k = c.keyframes;

    EXPECT_EQ(k[0].frame, 42);
    EXPECT_TRUE(k[0].tween);
    EXPECT_EQ(k[0].transform.x, 100);
    EXPECT_EQ(k[0].transform.y, 200);
    EXPECT_EQ(k[0].transform.rotation, 15);
    EXPECT_EQ(k[0].transform.alpha, 0.5);

    EXPECT_EQ(k[1].frame, 44);
    EXPECT_TRUE(k[1].tween);
    EXPECT_EQ(k[1].transform.x, 300);
    EXPECT_EQ(k[1].transform.y, 200);
    EXPECT_EQ(k[1].transform.scaleX, 2);
    EXPECT_EQ(k[1].transform.rotation, 15);
    EXPECT_TRUE(k[1].transform.visible);

    EXPECT_EQ(k[2].frame, 48);
    // The tween flag is not carried forward as the transform is: frame 44 sets it, frame 48 does
    // not mention it, and it is false there.
    EXPECT_FALSE(k[2].tween);
    // This x is the target of the tween that starts at frame 44. Frame 46 is 2 of 4 frames along,
    // which gives 300 + (500 - 300) * 2 / 4 = 400.
    EXPECT_EQ(k[2].transform.x, 500);
    EXPECT_EQ(k[2].transform.scaleX, 2);
    EXPECT_EQ(k[2].transform.alpha, 0.5);
    EXPECT_FALSE(k[2].transform.visible);

    // Tweened halfway between frames 44 and 48.
    EXPECT_DOUBLE_EQ(c.transformAt(46).x, 400);
}

// One button carries every shape type, so that the fill, stroke and colour rules can be compared
// side by side.
TEST_F(SymbolLibraryParse, ButtonArtShapesAndColours) {
    const SymbolDef& b = lib.get("btn_standard");
    EXPECT_EQ(b.kind, SymbolKind::Button);
    // The JSON gives no "frames" for the button; its kind alone yields four.
    EXPECT_EQ(b.totalFrames, 4);
    ASSERT_EQ(b.art.size(), 2u);
    EXPECT_EQ(b.art[0].from, 1);
    // An art entry without a range covers all frames of the symbol, here 1 to 4.
    EXPECT_EQ(b.art[0].to, 4);
    EXPECT_EQ(b.art[1].from, 2);
    EXPECT_EQ(b.art[1].to, 3);

    const ArtShape& round = b.art[0].shapes.at(0);
    EXPECT_EQ(round.kind, ArtShape::Kind::RoundRect);
    EXPECT_EQ(round.x, 1);
    EXPECT_EQ(round.y, 2);
    EXPECT_EQ(round.width, 100);
    EXPECT_EQ(round.height, 50);
    EXPECT_EQ(round.radius, 8);
    EXPECT_TRUE(round.hasFill);
    // Colours may be written with "#", with "0x" or as a plain number; the three forms end up as
    // the same kind of integer.
    EXPECT_EQ(round.fillColor, 0x336699u);
    EXPECT_TRUE(round.hasStroke);
    EXPECT_EQ(round.strokeColor, 0x00FF00u);
    EXPECT_EQ(round.strokeWidth, 2);
    EXPECT_EQ(round.strokeAlpha, 0.25);

    const std::vector<ArtShape>& s = b.art[1].shapes;
    ASSERT_EQ(s.size(), 6u);
    EXPECT_EQ(s[0].kind, ArtShape::Kind::Line);
    // A line that names neither fill nor stroke is stroked and not filled, since it has no area to
    // fill.
    EXPECT_FALSE(s[0].hasFill);
    EXPECT_TRUE(s[0].hasStroke);
    EXPECT_EQ(s[0].points, (std::vector<double>{0, 0, 10, 10}));

    EXPECT_EQ(s[1].kind, ArtShape::Kind::Polygon);
    // The fill is the JSON number 255, which is 0x0000FF.
    EXPECT_EQ(s[1].fillColor, 0x0000FFu);
    EXPECT_EQ(s[1].fillAlpha, 0.5);
    EXPECT_FALSE(s[1].hasStroke);
    EXPECT_EQ(s[1].points.size(), 6u);

    EXPECT_EQ(s[2].kind, ArtShape::Kind::Ellipse);
    // The word "none" switches the fill off; leaving the key out would not do so for an ellipse,
    // as the symbol "dot" relies on.
    EXPECT_FALSE(s[2].hasFill);
    EXPECT_TRUE(s[2].hasStroke);
    EXPECT_EQ(s[2].strokeColor, 0xFFFFFFu);

    EXPECT_EQ(s[3].kind, ArtShape::Kind::Text);
    // Text keeps its colour in a field of its own, so it counts as unfilled although a colour is
    // given.
    EXPECT_FALSE(s[3].hasFill);
    EXPECT_EQ(s[3].text, "PLAY");
    EXPECT_EQ(s[3].textSize, 20);
    EXPECT_EQ(s[3].textColor, 0xFF0000u);
    EXPECT_EQ(s[3].align, "left");
    EXPECT_TRUE(s[3].bold);

    EXPECT_EQ(s[4].kind, ArtShape::Kind::Bitmap);
    EXPECT_EQ(s[4].label, "Olga_Square");
    EXPECT_TRUE(s[4].hasFill);

    EXPECT_EQ(s[5].kind, ArtShape::Kind::Rect);
    // The rectangle has a gradient but no "fill" key, and still counts as filled.
    EXPECT_TRUE(s[5].hasFill);
    EXPECT_EQ(s[5].gradient.type, Gradient::Type::Radial);
    EXPECT_EQ(s[5].gradient.angle, 90);
    ASSERT_EQ(s[5].gradient.stops.size(), 2u);
    EXPECT_EQ(s[5].gradient.stops[0].color, 0xFFFFFFu);
    // A stop is a pair of ratio and colour with an optional alpha as third element; the first stop
    // leaves it out and gets 1.
    EXPECT_EQ(s[5].gradient.stops[0].alpha, 1);
    EXPECT_EQ(s[5].gradient.stops[1].ratio, 1);
    EXPECT_EQ(s[5].gradient.stops[1].alpha, 0.5);
}

TEST_F(SymbolLibraryParse, TextBitmapShapeAndBareSymbols) {
    const TextDef& t = lib.get("caption").text;
    EXPECT_EQ(lib.get("caption").kind, SymbolKind::Text);
    EXPECT_EQ(t.text, "Hi");
    EXPECT_EQ(t.size, 12);
    EXPECT_EQ(t.color, 0x123456u);
    EXPECT_EQ(t.align, "center");
    EXPECT_EQ(t.autoSize, "center");
    EXPECT_EQ(t.width, 200);
    EXPECT_EQ(t.height, 30);
    EXPECT_TRUE(t.wordWrap && t.multiline && t.bold && t.selectable);

    // With just a kind given, the text definition keeps its defaults.
    const TextDef& plain = lib.get("plainText").text;
    EXPECT_EQ(plain.autoSize, "none");
    EXPECT_EQ(plain.align, "left");

    const SymbolDef& bmp = lib.get("Olga_Square_0");
    EXPECT_EQ(bmp.kind, SymbolKind::Bitmap);
    EXPECT_EQ(bmp.bitmap.width, 64);
    EXPECT_EQ(bmp.bitmap.height, 32);
    EXPECT_EQ(bmp.bitmap.color, 0x00FF00u);
    EXPECT_EQ(bmp.bitmap.alpha, 0.5);
    EXPECT_EQ(bmp.bitmap.label, "Olga");

    const SymbolDef& dot = lib.get("dot");
    EXPECT_EQ(dot.kind, SymbolKind::Shape);
    EXPECT_EQ(dot.totalFrames, 1);
    ASSERT_EQ(dot.art.size(), 1u);
    // Compared with a default-constructed shape and not with a literal, so the test holds if the
    // default colour changes.
    EXPECT_EQ(dot.art[0].shapes[0].fillColor, ArtShape().fillColor);

    // A symbol with an empty body is valid: it becomes a movie clip of one frame.
    const SymbolDef& empty = lib.get("empty");
    EXPECT_EQ(empty.kind, SymbolKind::MovieClip);
    EXPECT_EQ(empty.totalFrames, 1);
    EXPECT_TRUE(empty.children.empty() && empty.labels.empty() && empty.scenes.empty());
}

TEST_F(SymbolLibraryParse, LookupByName) {
    EXPECT_EQ(lib.size(), 7u);
    // The names come in byte order, where capitals sort before small letters: "Olga_Square_0"
    // stands ahead of "btn_standard".
    EXPECT_EQ(lib.symbolNames(), (std::vector<std::string>{"MainTimeline", "Olga_Square_0", "btn_standard", "caption",
                                                           "dot", "empty", "plainText"}));
    // Both lookups must give the same stored object, not equal copies, hence the comparison of
    // addresses.
    EXPECT_EQ(lib.find("caption"), &lib.get("caption"));
    // Names are matched with their case. An absent name gives a null pointer from find, while get
    // throws an error that carries the name.
    EXPECT_EQ(lib.find("Caption"), nullptr);
    EXPECT_NO_THROW(lib.validate());
    try {
        lib.get("nope");
        FAIL() << "no throw";
    } catch (const LibraryError& e) {
        EXPECT_EQ(e.symbol(), "nope");
    }
}

}  // namespace
}  // namespace platform
