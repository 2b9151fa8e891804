// What the screen audit reports, on one-frame stages: a text cut by its box
// or the stage's edge, or something drawn over its letters; not a text that
// something opaque hides whole, the shade behind a popup or a text's own shadow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/Renderer.h"
#include "support/ScreenAudit.h"
#include "support/TestPlayer.h"

using testing_support::ScreenFinding;
using Kind = ScreenFinding::Kind;

namespace {

// Builds the JSON of one text shape. The words and `extra` are pasted in unescaped, so they must
// hold no raw quotes that break the string, and a non-empty `extra` has to start with a comma
// because it follows the last property.
std::string text(double x, double y, double w, double h, const std::string& words, const std::string& extra = "") {
    return R"({"type": "text", "x": )" + std::to_string(x) + R"(, "y": )" + std::to_string(y) + R"(, "w": )" +
           std::to_string(w) + R"(, "h": )" + std::to_string(h) + R"(, "text": ")" + words +
           R"(", "size": 20, "color": "#f4f1e8", "bold": true, "align": "left")" + extra + "}";
}

// Builds the JSON of one black rectangle. The default alpha of 1 makes it opaque; a lower one lets
// what lies beneath show through.
std::string rect(double x, double y, double w, double h, double alpha = 1) {
    return R"({"type": "rect", "x": )" + std::to_string(x) + R"(, "y": )" + std::to_string(y) + R"(, "w": )" +
           std::to_string(w) + R"(, "h": )" + std::to_string(h) + R"(, "fill": "#000000", "alpha": )" +
           std::to_string(alpha) + "}";
}

const std::string kWords = "PRESS START";
// Uses kWords, so it must stay below it: constants of one file are initialised in the order they
// are written.
const std::string kFits = text(100, 100, 200, 30, kWords);
// Reaches well past the box of kFits, which ends at x 300 and y 130, so the shade lies over the
// whole text.
const std::string kDim = rect(0, 0, 1136, 640, 0.6);

// Joins the shapes, in the order given, into the art of a one-symbol movie, starts it and audits
// its stage. Only the kind of each finding is kept, in the order reported; an empty result means
// nothing was found.
std::vector<Kind> audit(const std::vector<std::string>& shapes) {
    std::string art;
    for (const std::string& s : shapes) art += (art.empty() ? "" : ", ") + s;
    testing_support::TestPlayer player(R"({"symbols": {"MainTimeline": {"art": [{"shapes": [)" + art + "]}]}}}");
    player.start();
    platform::Renderer renderer;
    std::vector<Kind> kinds;
    for (const ScreenFinding& f : testing_support::auditScreen(player.stage(), renderer)) kinds.push_back(f.kind);
    return kinds;
}

TEST(ScreenAuditRules, ReportsWhatAPlayerSeesWrong) {
    struct Case {
        const char* what;
        std::vector<std::string> shapes;  // bottom first
        // Compared as a whole list, so an extra finding fails a case just as a missing one does.
        std::vector<Kind> expected;
    };
    // Neighbouring cases differ in little, which shows where each rule ends. A black rectangle
    // over all the letters is reported at alpha 0.3 but not when opaque. Once kDim lies over the
    // text, a solid panel from x 150 cutting through its box is accepted, yet one at alpha 0.4 is
    // reported. The same words shifted by 1 or 2 count as outline or shadow, while other words
    // shifted by 4 cover the text.
    const std::vector<Case> cases = {
        {"a text inside its box", {kFits}, {}},
        {"a text wider than its box", {text(100, 100, 60, 30, kWords)}, {Kind::OutsideItsBox}},
        {"a text taller than its box", {text(100, 100, 200, 20, kWords)}, {Kind::OutsideItsBox}},
        {"a text past the stage's right edge", {text(1040, 100, 200, 30, kWords)}, {Kind::OutsideTheStage}},
        {"an icon over half the letters", {kFits, rect(100, 100, 60, 30)}, {Kind::Covered}},
        {"a faint glow over the letters", {kFits, rect(100, 100, 200, 30, 0.3)}, {Kind::Covered}},
        {"a panel under the text", {rect(90, 90, 220, 50), kFits}, {}},
        {"an opaque screen over the whole text", {kFits, rect(0, 0, 1136, 640)}, {}},
        {"a popup's shade over the screen behind", {kFits, kDim}, {}},
        {"the popup's panel partly over the shaded screen", {kFits, kDim, rect(150, 80, 300, 100)}, {}},
        {"a popup fading in over the shaded screen", {kFits, kDim, rect(90, 90, 300, 100, 0.4)}, {Kind::Covered}},
        {"its own shadow drawn under it", {text(102, 102, 200, 30, kWords), kFits}, {}},
        {"its own outline drawn over it", {kFits, text(101, 101, 200, 30, kWords)}, {}},
        {"another text over it", {kFits, text(104, 104, 200, 30, "SETTINGS")}, {Kind::Covered}},
    };
    for (const Case& c : cases) {
        // Names the case in a failure, since the expectation below shows only lists of kinds.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(audit(c.shapes), c.expected);
    }
}

}  // namespace
