#pragma once

#include <string>
#include <vector>

namespace platform {
class Stage;
class Renderer;
}  // namespace platform

namespace testing_support {

// What a player would see wrong with a text on the screen.
struct ScreenFinding {
    enum class Kind {
        OutsideItsBox,    // the laid-out text is larger than its box, so its box cuts it
        OutsideTheStage,  // part of the text lies beyond the stage's edge
        Covered,          // something drawn above it lies over its letters
    };
    Kind kind = Kind::Covered;
    std::string text;   // the text, as laid out
    std::string where;  // path of the object that draws it (root.a.b)
    std::string by;     // Covered: path of the object drawn over it
    std::string detail;

    std::string describe() const;
};

// Looks at every visible text on the stage, as the renderer draws it: art
// texts and text fields, with the transforms, fades, masks and scroll windows
// around them. A text counts as visible when some of its letters show; one
// that something opaque hides whole is not looked at. A text is covered when
// an object drawn later lies over its letters, opaque or not (a panel fading
// in over it, an icon over a message), except a dim that spans the whole
// stage (the shade behind a popup or a guide).
std::vector<ScreenFinding> auditScreen(const platform::Stage& stage, const platform::Renderer& renderer);

// What auditScreen finds on one of the game's screens, less what the game
// shows on purpose (a strip of cards that peeks past the screen's edge, coins
// flying over a screen to the player bar), each exception with its reason in
// ScreenAudit.cpp.
std::vector<ScreenFinding> screenFaults(const platform::Stage& stage, const platform::Renderer& renderer);

}  // namespace testing_support
