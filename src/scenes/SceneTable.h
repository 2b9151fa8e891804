#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace longshot {

class MainTimeline;

// A mission scene as data: what its frame script sets up, whom it places,
// the roles it hands out, the timed moves of its sequence and its rule.
// MissionScene stages a table; a scene's own behaviour (tweens, counters,
// closures of its own) goes in the hooks of its MissionScene subclass.

// How an actor comes into the scene.
enum class Placement {
    PlaceTarget,       // a generic person made by placeTarget (registers at once)
    PlaceNoGenTarget,  // an actor container made from `className` (registers on its frame 1)
    Timeline,          // drawn on the scene frame; registers itself
};

// One row of the actor table. The defaults are placeTarget's own.
struct SceneActor {
    std::string name{};  // instance name and record name ("T1", …)
    Placement placedBy = Placement::PlaceTarget;
    std::string className{};  // PlaceNoGenTarget only
    int x = 0;
    int y = 0;
    double scale = 1;
    int depth = -1;  // child index; -1 (placeTarget only) leaves it on top
    // The generic person's states and looks.
    std::string idle = "idle1";
    std::string hat = "none";
    std::string face = "default";
    std::string death = "default";
    std::string react = "reactDefault";
    std::string walk = "walkDefault";
    std::string weapon = "none";  // wpnID
    std::string prop = "none";    // objectID
    // Where a reaction runs to; 0 keeps the person's own choice.
    int reactX = 0;
    int reactY = 0;
    std::string direction = "right";
    bool escapeOnReactComplete = true;
    // Written into the actor's record once the records exist; no role, an
    // empty run direction or generic false leaves the record's default. A
    // role may be empty: neither target nor witness.
    std::optional<std::string> role{};  // targetType: "target", "innocent", "", …
    bool generic = false;  // isGeneric
    std::string runDirection{};
};

// A scripted move: `actor` goes to (toX, toY) after `delayMs`, the time-out
// id kept in the root field `field` (myTimeout1…).
struct SceneMove {
    unsigned MainTimeline::*field = nullptr;
    double delayMs = 0;
    std::string actor{};
    int toX = 0;
    int toY = 0;
    std::string gait = "walk";
    std::string endIdle = "idle1";
};

// One flag test of a rule: the actor's record flag equals `value`. The record
// of an actor the scene never placed reads as all flags false.
struct RecordTest {
    std::string actor{};
    std::string flag{};  // "isDead", "isDead2", "isEscaped", …
    bool value = true;
};

// One line of a rule: when every test holds (and the player's health is
// gone, if asked), the mission's result is `result`.
struct RuleTest {
    std::vector<RecordTest> all{};
    bool healthGone = false;  // root's health <= 0
    std::string result{};       // "success" or "fail"
    // What else the line does when it decides (a tutorial flag, …).
    std::function<void(MainTimeline&)> then{};
};

// What the frame script writes before placing anyone.
struct SceneSetup {
    // The objective card; empty: the mission label itself.
    std::string objective{};
    // The looks shown on the "generic" objective card; empty: unchanged.
    std::string looksHat{};
    std::string looksFace{};
    std::optional<int> health{};
    std::optional<int> guardAccuracy{};
    std::string ambience{};  // played once; empty: none
};

// When the scripted moves are armed.
enum class MovesArmed {
    AtStart,          // by the start function, at ignition
    InFrameScript,    // by the frame script itself, right after placing
};

struct SceneTable {
    std::string label{};  // the holder's frame label
    SceneSetup setup{};
    std::vector<SceneActor> actors{};  // placed in this order (the registration order)
    std::vector<SceneMove> moves{};    // armed in this order
    MovesArmed movesArmed = MovesArmed::AtStart;
    // False: the start slot keeps the holder's logging default.
    bool installsStart = true;
    std::vector<RuleTest> rule{};  // tested in order; the first that holds decides
    // The debug lines some scenes write when they check and when they start.
    bool tracesCheck = false;
    bool tracesStart = false;
};

}  // namespace longshot
