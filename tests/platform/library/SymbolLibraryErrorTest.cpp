/*
 * Feeds faulty JSON texts to SymbolLibrary::loadString and checks the LibraryError that comes
 * back: which symbol and field it blames and what its message says. Faults inside one definition
 * are listed as BrokenCase rows and go through expectBroken, which wraps the body as symbol "S"
 * and also checks how the message begins and that nothing was stored. Faults of the whole file and
 * of symbol names need the full text, so those two tests carry a table and a loop of their own.
 * Messages are matched by fragment, which leaves the wording around it free to change.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/library/LibraryError.h"
#include "platform/library/SymbolLibrary.h"

namespace platform {
namespace {

// An empty field means that the symbol as a whole is at fault, as with the body 3, which is a
// number where an object belongs. The field must not be null, since expectBroken reads its first
// character.
struct BrokenCase {
    std::string body;      // the definition of symbol "S"
    const char* field;     // expected field of the error
    const char* fragment;  // expected part of the message
};

// Loads {"symbols": {"S": body}} and checks the error names bad.json, S, the field and the fault.
void expectBroken(const std::vector<BrokenCase>& cases) {
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.body);
        // A new library per row: they all define "S", so a shared one could report a duplicate
        // instead of the fault under test, and the size check below would also count what earlier
        // rows left.
        SymbolLibrary lib;
        try {
            // The body is pasted in as it is, so it has to be one complete JSON value: {"frames":
            // 0} becomes {"symbols": {"S": {"frames": 0}}}.
            lib.loadString(R"({"symbols": {"S": )" + c.body + "}}", "bad.json");
            // Reached when the load did not throw. ADD_FAILURE records the failure without leaving
            // the function, so the remaining rows still run.
            ADD_FAILURE() << "accepted";
        } catch (const LibraryError& e) {
            const std::string what = e.what();
            EXPECT_EQ(e.file(), "bad.json");
            EXPECT_EQ(e.symbol(), "S");
            EXPECT_EQ(e.field(), c.field);
            EXPECT_NE(what.find(c.fragment), std::string::npos) << what;
            // The field part is left out when the symbol itself is at fault. For "labels.4" the
            // message must begin with "bad.json: symbol 'S': field 'labels.4': ", for an empty
            // field with "bad.json: symbol 'S': ".
            const std::string field = *c.field ? std::string("field '") + c.field + "': " : "";
            // Searching backwards from position 0 can match at the very start alone, so a result
            // of 0 means that the message begins with this text.
            EXPECT_EQ(what.rfind("bad.json: symbol 'S': " + field, 0), 0u) << what;
        }
        // A definition that failed halfway must not stay in the library.
        EXPECT_EQ(lib.size(), 0u);
    }
}

// No symbol is blamed for these faults, not even where the text breaks inside "A". The JSON errors
// point to a line and column instead, the others to a top-level key or to the type of the
// document.
TEST(SymbolLibraryErrors, WholeFileFaults) {
    struct Case {
        const char* json;
        const char* fragment;
    };
    // Columns count from 1. In the trailing-comma case column 32 is the brace right after the
    // comma, where a key was due. In the overflow case 1e400 fills columns 13 to 17 of the second
    // line, so column 17 is its last character; the number is valid JSON but too large for a
    // double. The lone brace after the newline shows that text behind a complete document is
    // refused. The byte 0xff cannot occur in UTF-8, so that string is rejected before its type
    // matters.
    const std::vector<Case> cases = {
        {"", "not valid JSON"},
        {"{\"symbols\": {\"A\": {\"frames\": 2,}}}", "line 1, column 32"},
        {"{\"symbols\": {}}\n{", "not valid JSON: parse error at line 2"},
        {"{\"symbols\": {\"A\": {\"frames\": \"\xff\"}}}", "not valid JSON"},
        {"[]", "expected an object with \"symbols\", got an array"},
        {"{}", "missing \"symbols\""},
        {R"({"symbols": []})", "\"symbols\" must be an object"},
        {R"({"symbols": {}, "symbol": {}})", "unknown top-level key 'symbol'"},
        {R"({"symbols": {}, "symbols": {}})", "key 'symbols' given twice"},
        {"{\"symbols\": {\"A\": {\n  \"frames\": 1e400}}}", "not valid JSON: at line 2, column 17: number overflow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        SymbolLibrary lib;
        try {
            lib.loadString(c.json, "bad.json");
            ADD_FAILURE() << "accepted";
        } catch (const LibraryError& e) {
            const std::string what = e.what();
            // A shorter prefix than in expectBroken: the file name is all that is known.
            EXPECT_EQ(what.rfind("bad.json: ", 0), 0u) << what;
            EXPECT_NE(what.find(c.fragment), std::string::npos) << what;
            EXPECT_EQ(e.symbol(), "");
        }
    }
}

// Types are not converted: "2" is no frame count, and 1 is no boolean. A field is judged against
// the kind of its symbol, so "labels" is refused for a button and "frames" for a text, though both
// are fine on a movie clip.
TEST(SymbolLibraryErrors, SymbolsAndTypes) {
    // The whole-number rows differ in their reason: 2.5 has a fraction, while 1e12 and 99999999999
    // are whole but too large, one written as a float and one as an integer. The shape row gives
    // no frame count, so its range is 1..1 and an art layer ending on 2 lies outside it.
    expectBroken({
        {"3", "", "expected an object, got a number"},
        {R"({"kind": "movie"})", "kind", "unknown kind 'movie'"},
        {R"({"kind": 1})", "kind", "expected a string"},
        {R"({"frames": "2"})", "frames", "expected a whole number, got a string"},
        {R"({"frames": 2.5})", "frames", "expected a whole number"},
        {R"({"frames": 1e12})", "frames", "out of range"},
        {R"({"frames": 99999999999})", "frames", "out of range"},
        {R"({"frames": 0})", "frames", "at least 1"},
        {R"({"frmaes": 3})", "frmaes", "not a field of a movieclip symbol"},
        {R"({"kind": "button", "frames": 3})", "frames", "exactly 4 frames"},
        {R"({"kind": "button", "labels": {}})", "labels", "not a field of a button symbol"},
        {R"({"kind": "text", "frames": 1})", "frames", "not a field of a text symbol"},
        {R"({"kind": "text", "text": {"autoSize": "middle"}})", "text.autoSize", "unknown autoSize 'middle'"},
        {R"({"kind": "text", "text": {"size": 0}})", "text.size", "above 0"},
        {R"({"kind": "text", "text": {"wordwrap": true}})", "text.wordwrap", "not a field of a text field"},
        {R"({"kind": "text", "text": {"bold": 1}})", "text.bold", "expected true or false"},
        {R"({"kind": "bitmap", "bitmap": {"width": 0}})", "bitmap.width", "at least 1"},
        {R"({"kind": "bitmap", "bitmap": {"alpha": 1.5}})", "bitmap.alpha", "within 0..1"},
        {R"({"kind": "shape", "art": [{"to": 2}]})", "art[0].to", "outside 1..1"},
    });
}

// Label keys are text that must read as a frame number, and the field path repeats the key as
// written, which gives "labels.1.5" for "1.5" and "labels." for an empty key. Together the scenes
// have to cover all frames once, with no gap and no overlap.
TEST(SymbolLibraryErrors, LabelsAndScenes) {
    // The keys "01" and "1" differ as text but both mean frame 1, hence the second-label error,
    // while "1" written twice is caught as a repeated key. A label name must be unique within its
    // scene: frames 3 and 4 clash because both lie in "B". Ranges include both ends, so 1..5 and
    // 5..9 overlap on 5, and 1..4 and 6..9 leave frame 5 out. With "B" listed before "A" the order
    // is no fault; "B" is blamed for ending on 8 of 9, under its index in the file, 0.
    expectBroken({
        {R"({"frames": 3, "labels": []})", "labels", "expected an object"},
        {R"({"frames": 3, "labels": {"4": "end"}})", "labels.4", "outside the symbol's frames 1..3"},
        {R"({"frames": 3, "labels": {"0": "x"}})", "labels.0", "outside"},
        {R"({"frames": 3, "labels": {"99999999999": "x"}})", "labels.99999999999", "outside"},
        {R"({"frames": 3, "labels": {"a1": "x"}})", "labels.a1", "must be a frame number"},
        {R"({"frames": 3, "labels": {"1.5": "x"}})", "labels.1.5", "must be a frame number"},
        {R"({"frames": 3, "labels": {"-1": "x"}})", "labels.-1", "must be a frame number"},
        {R"({"frames": 3, "labels": {"": "x"}})", "labels.", "must be a frame number"},
        {R"({"frames": 3, "labels": {"01": "a", "1": "b"}})", "labels.1", "a second label on frame 1"},
        {R"({"frames": 3, "labels": {"1": "a", "1": "b"}})", "labels.1", "given twice"},
        {R"({"frames": 3, "labels": {"1": "a", "2": "a"}})", "labels.2", "label 'a' is already on frame 1"},
        {R"({"frames": 4, "scenes": [{"name": "A", "from": 1, "to": 2}, {"name": "B", "from": 3, "to": 4}],
             "labels": {"3": "a", "4": "a"}})", "labels.4", "already on frame 3 of the same scene"},
        {R"({"frames": 3, "labels": {"1": ""}})", "labels.1", "must not be empty"},
        {R"({"frames": 3, "labels": {"1": 7}})", "labels.1", "expected a string"},
        {R"({"frames": 9, "scenes": [{"name": "A", "from": 1, "to": 5}, {"name": "B", "from": 5, "to": 9}]})",
         "scenes[1].from", "starts at frame 5, inside scene 'A' (1..5)"},
        {R"({"frames": 9, "scenes": [{"name": "A", "from": 1, "to": 4}, {"name": "B", "from": 6, "to": 9}]})",
         "scenes[1].from", "frames 5..5 belong to no scene"},
        {R"({"frames": 9, "scenes": [{"name": "A", "from": 2, "to": 9}]})", "scenes[0].from",
         "the first scene must start at frame 1"},
        {R"({"frames": 9, "scenes": [{"name": "B", "from": 5, "to": 8}, {"name": "A", "from": 1, "to": 4}]})",
         "scenes[0].to", "must end at the last frame (9), got 8"},
        {R"({"frames": 9, "scenes": [{"name": "A", "from": 1, "to": 10}]})", "scenes[0].to", "frame 10 is outside 1..9"},
        {R"({"frames": 9, "scenes": [{"name": "", "from": 1, "to": 9}]})", "scenes[0].name", "non-empty name"},
        {R"({"frames": 9, "scenes": [{"from": 1, "to": 9}]})", "scenes[0].name", "non-empty name"},
        {R"({"frames": 9, "scenes": [{"name": "A", "from": 1, "to": 4}, {"name": "A", "from": 5, "to": 9}]})",
         "scenes[1].name", "a second scene named 'A'"},
        {R"({"frames": 9, "scenes": [{"name": "A", "from": 5, "to": 4}]})", "scenes[0].to", "before it starts"},
        {R"({"frames": 9, "scenes": [{"name": "A", "from": 1}]})", "scenes[0]", "needs both"},
        {R"({"frames": 9, "scenes": [{"name": "A", "from": 1, "to": 9, "length": 9}]})", "scenes[0].length",
         "not a field of a scene"},
    });
}

// Paths name the array index at each level, as in "children[0].keyframes[1].frame". A fault in one
// value blames that field; an absent "depth" or "frame" blames the element that lacks it, whereas
// an absent "symbol" is reported under its own name.
TEST(SymbolLibraryErrors, ChildrenAndKeyframes) {
    // The symbols "A", "B" and "C" are not defined in these texts, yet the error expected is the
    // one about the faulty field. Frame ranges include both ends, so 1..3 and 3..5 at depth 2
    // collide on frame 3; the later child is blamed and the earlier one named, and the child at
    // depth 1 between them does not matter. Keyframes must come after the child's first frame,
    // rise strictly and stay within its last: from 2 a keyframe on 2 is too early, and up to 3 one
    // on 4 is too late.
    expectBroken({
        {R"({"frames": 5, "children": {}})", "children", "expected an array"},
        {R"({"frames": 5, "children": [3]})", "children[0]", "expected an object"},
        {R"({"frames": 5, "children": [{"depth": 1}]})", "children[0].symbol", "needs the name of its symbol"},
        {R"({"frames": 5, "children": [{"depth": 1, "symbol": ""}]})", "children[0].symbol", "needs the name"},
        {R"({"frames": 5, "children": [{"symbol": "A"}]})", "children[0]", "needs a \"depth\""},
        {R"({"frames": 5, "children": [{"depth": 1, "symbol": "A", "from": 4, "to": 2}]})", "children[0].to",
         "ends (2) before it starts (4)"},
        {R"({"frames": 5, "children": [{"depth": 1, "symbol": "A", "from": 0}]})", "children[0].from",
         "frame 0 is outside 1..5"},
        {R"({"frames": 5, "children": [{"depth": 1, "symbol": "A", "to": 6}]})", "children[0].to", "outside 1..5"},
        {R"({"frames": 5, "children": [{"depth": 1, "symbol": "A", "scalex": 2}]})", "children[0].scalex",
         "not a field of a child"},
        {R"({"frames": 5, "children": [{"depth": 1, "symbol": "A", "alpha": 2}]})", "children[0].alpha",
         "within 0..1, got 2"},
        {R"({"frames": 5, "children": [{"depth": 1, "symbol": "A", "visible": "yes"}]})", "children[0].visible",
         "expected true or false"},
        {R"({"frames": 5, "children": [{"depth": 1, "symbol": "A", "x": "10"}]})", "children[0].x",
         "expected a number, got a string"},
        {R"({"frames": 5, "children": [{"depth": 2, "symbol": "A", "from": 1, "to": 3},
                                       {"depth": 1, "symbol": "B"},
                                       {"depth": 2, "symbol": "C", "from": 3, "to": 5}]})",
         "children[2]", "overlaps children[0] at depth 2 (frames 1..3)"},
        {R"({"frames": 5, "children": [{"depth": 1, "symbol": "A", "from": 2, "keyframes": [{"frame": 2}]}]})",
         "children[0].keyframes[0].frame", "expected after frame 2"},
        {R"({"frames": 5, "children": [{"depth": 1, "symbol": "A", "keyframes": [{"frame": 4}, {"frame": 3}]}]})",
         "children[0].keyframes[1].frame", "keyframe on frame 3; expected after frame 4"},
        {R"({"frames": 5, "children": [{"depth": 1, "symbol": "A", "to": 3, "keyframes": [{"frame": 4}]}]})",
         "children[0].keyframes[0].frame", "at most 3"},
        {R"({"frames": 5, "children": [{"depth": 1, "symbol": "A", "keyframes": [{"x": 4}]}]})",
         "children[0].keyframes[0]", "needs a \"frame\""},
        {R"({"frames": 5, "children": [{"depth": 1, "symbol": "A", "keyframes": [{"frame": 2, "from": 1}]}]})",
         "children[0].keyframes[0].from", "not a field of a keyframe"},
        {R"({"frames": 5, "children": [{"depth": 1, "symbol": "A", "keyframes": [{"frame": 2, "tween": 1}]}]})",
         "children[0].keyframes[0].tween", "expected true or false"},
        // Repeated keys are found at any nesting, with the index of the right element.
        {R"({"frames": 5, "children": [{"depth": 1, "symbol": "A", "keyframes": [{"frame": 2}, {"frame": 3}]},
                                       {"depth": 2, "symbol": "A", "x": 1, "x": 2}]})",
         "children[1].x", "given twice"},
    });
}

// Shapes sit deepest in the format, so their paths are the longest, down to one number inside a
// gradient stop. Sounds and art layers use the same 1..3 frame range as their symbol.
TEST(SymbolLibraryErrors, SoundsArtAndShapes) {
    // Wraps one shape in a symbol with a single art layer, which is why the paths of these rows
    // begin with "art[0].shapes[0]".
    const auto art = [](const std::string& shape) {
        return R"({"frames": 3, "art": [{"shapes": [)" + shape + "]}]}";
    };
    // The number 16777216 is 0x1000000, one more than the largest 24-bit colour. "#ff00" and
    // "#00000" have too few digits, and "0x-12345" hides a sign behind the prefix, which a lenient
    // number parser might take. Points are a flat list of x and y: five numbers leave half a pair,
    // four make two points where a polygon needs three. The index in "points[2]" therefore counts
    // numbers, not points. Ratios may not fall from one stop to the next, so 0.5 followed by 0.2
    // blames the second.
    expectBroken({
        {R"({"frames": 3, "sounds": [{"frame": 4, "file": "a.mp3"}]})", "sounds[0].frame", "frame 4 is outside 1..3"},
        {R"({"frames": 3, "sounds": [{"frame": 0, "file": "a.mp3"}]})", "sounds[0].frame", "frame 0 is outside 1..3"},
        {R"({"frames": 3, "sounds": [{"file": "a.mp3"}]})", "sounds[0]", "needs a \"frame\""},
        {R"({"frames": 3, "sounds": [{"frame": 1}]})", "sounds[0].file", "needs a file name"},
        {R"({"frames": 3, "sounds": [{"frame": 1, "file": "a.mp3", "loops": 0}]})", "sounds[0].loops", "at least 1"},
        {R"({"frames": 3, "art": [{"from": 3, "to": 2}]})", "art[0].to", "ends (2) before it starts (3)"},
        {R"({"frames": 3, "art": [{"from": 1, "to": 4}]})", "art[0].to", "outside 1..3"},
        {R"({"frames": 3, "art": [{"shape": []}]})", "art[0].shape", "not a field of an art layer"},
        {art(R"({"type": "star"})"), "art[0].shapes[0].type", "unknown shape type 'star'"},
        {art(R"({"x": 1})"), "art[0].shapes[0]", "needs a \"type\""},
        {art(R"({"type": "rect", "fill": "#ff00"})"), "art[0].shapes[0].fill", "bad colour '#ff00'"},
        {art(R"({"type": "rect", "fill": "red"})"), "art[0].shapes[0].fill", "bad colour 'red'"},
        {art(R"({"type": "rect", "fill": "#gg0000"})"), "art[0].shapes[0].fill", "bad colour '#gg0000'"},
        {art(R"({"type": "rect", "fill": "0x-12345"})"), "art[0].shapes[0].fill", "bad colour '0x-12345'"},
        {art(R"({"type": "rect", "stroke": 16777216})"), "art[0].shapes[0].stroke", "colour out of range"},
        {art(R"({"type": "rect", "fill": -1})"), "art[0].shapes[0].fill", "colour out of range"},
        {art(R"({"type": "rect", "fill": true})"), "art[0].shapes[0].fill", "expected a colour, got a boolean"},
        {art(R"({"type": "rect", "r": 4})"), "art[0].shapes[0].r", "not a field of a rect shape"},
        {art(R"({"type": "roundRect", "r": -4})"), "art[0].shapes[0].r", "at least 0"},
        {art(R"({"type": "rect", "strokeWidth": -1})"), "art[0].shapes[0].strokeWidth", "at least 0"},
        {art(R"({"type": "rect", "alpha": -0.5})"), "art[0].shapes[0].alpha", "within 0..1"},
        {art(R"({"type": "polygon", "points": [0, 0, 1, 1, 2]})"), "art[0].shapes[0].points", "x,y pairs"},
        {art(R"({"type": "polygon", "points": [0, 0, 1, 1]})"), "art[0].shapes[0].points", "at least 3 points"},
        {art(R"({"type": "line", "points": [0, 0]})"), "art[0].shapes[0].points", "at least 2 points"},
        {art(R"({"type": "line", "points": [0, 0, "1", 1]})"), "art[0].shapes[0].points[2]", "expected a number"},
        {art(R"({"type": "line"})"), "art[0].shapes[0]", "needs \"points\""},
        {art(R"({"type": "text", "align": "middle"})"), "art[0].shapes[0].align", "unknown alignment 'middle'"},
        {art(R"({"type": "rect", "gradient": {"type": "conic", "stops": [[0, 0], [1, 0]]}})"),
         "art[0].shapes[0].gradient.type", "unknown gradient type 'conic'"},
        {art(R"({"type": "rect", "gradient": {"stops": [[0, "#ffffff"]]}})"),
         "art[0].shapes[0].gradient.stops", "at least 2 stops"},
        {art(R"({"type": "rect", "gradient": {"stops": [[0, "#ffffff"], [1]]}})"),
         "art[0].shapes[0].gradient.stops[1]", "expected [ratio, colour]"},
        {art(R"({"type": "rect", "gradient": {"stops": [[0, "#ffffff"], [2, "#000000"]]}})"),
         "art[0].shapes[0].gradient.stops[1][0]", "within 0..1"},
        {art(R"({"type": "rect", "gradient": {"stops": [[0.5, "#ffffff"], [0.2, "#000000"]]}})"),
         "art[0].shapes[0].gradient.stops[1][0]", "must not go down"},
        {art(R"({"type": "rect", "gradient": {"stops": [[0, "#ffffff"], [1, "#000000", 3]]}})"),
         "art[0].shapes[0].gradient.stops[1][2]", "within 0..1"},
        {art(R"({"type": "rect", "gradient": {"stops": [[0, "#ffffff"], [1, "#00000"]]}})"),
         "art[0].shapes[0].gradient.stops[1][1]", "bad colour"},
        {art(R"({"type": "rect", "gradient": {"stops": [[0, "#ffffff"], [1, 0]], "angel": 4}})"),
         "art[0].shapes[0].gradient.angel", "not a field of a gradient"},
    });
}

// Needs whole texts because the symbol names themselves are at fault, and expectBroken fixes the
// name to "S".
TEST(SymbolLibraryErrors, SymbolNamesWithinAFile) {
    struct Case {
        const char* json;
        const char* symbol;
        const char* fragment;
    };
    // The second "A" is valid in itself and stands after "B", so the clash has to be found across
    // the whole file and not just between neighbours.
    const std::vector<Case> cases = {
        {R"({"symbols": {"A": {}, "B": {}, "A": {"frames": 2}}})", "A", "defined twice in this file"},
        {R"({"symbols": {"": {}}})", "", "bad.json: a symbol name must not be empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        SymbolLibrary lib;
        try {
            lib.loadString(c.json, "bad.json");
            ADD_FAILURE() << "accepted";
        } catch (const LibraryError& e) {
            // For the empty name this is an empty string as well, so the fragment with "bad.json:
            // " directly before the fault is what tells that case apart.
            EXPECT_EQ(e.symbol(), c.symbol);
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace platform
