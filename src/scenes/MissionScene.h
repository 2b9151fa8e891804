#pragma once

#include <memory>

#include "scenes/SceneTable.h"

namespace platform {
class Animation;
}  // namespace platform
namespace platform::fl {
class Tween;
}  // namespace platform::fl

namespace longshot {

class MainTimeline;
class mission_holder_209;

// One staged mission scene: its table, and the state and code of its own
// (a subclass in the scene's file). The holder keeps the scene object of its
// current frame; the three slots call into it.
//
// Staging, in the order of a scene frame script: the set-up values (objective,
// looks, health, guard accuracy, ambience), afterSetup, the actors in table
// order, the slots, the moves when the frame script arms them, afterPlacing,
// then the ignition.
class MissionScene {
public:
    explicit MissionScene(SceneTable table);
    virtual ~MissionScene();
    MissionScene(const MissionScene&) = delete;
    MissionScene& operator=(const MissionScene&) = delete;

    const SceneTable& table() const { return table_; }

    // The scene frame's script.
    void stage(mission_holder_209& holder);

    // The bodies of the holder's three slots.
    void check();        // checkWinningCondition
    void assignRoles();  // setGenericTargetStates
    void start();        // startSequence

    // Whether a record test holds now; an actor without a record reads as
    // all flags false. Every rule reads the records through this.
    static bool recordSays(const MainTimeline& main, const RecordTest& test);
    // Whether a rule line holds now.
    static bool holds(const MainTimeline& main, const RuleTest& line);

protected:
    // Hooks for what is not tabular, in staging order.
    virtual void afterSetup(mission_holder_209&) {}
    virtual void afterPlacing(mission_holder_209&) {}
    // Right after the ignition, the last step of the frame script.
    virtual void afterIgnition(mission_holder_209&) {}
    // At ignition, after the moves armed at the start.
    virtual void onStart(mission_holder_209&) {}
    // After the table's roles are written.
    virtual void onRoles(MainTimeline&) {}

    // A tween of the scene: the mission's tear-down stops it.
    void endsWithMission(const std::shared_ptr<platform::fl::Tween>& tween);
    void endsWithMission(const std::shared_ptr<platform::Animation>& tween);

    mission_holder_209* holder() const { return holder_; }

private:
    void place(const SceneActor& actor);
    void armMoves();

    SceneTable table_;
    mission_holder_209* holder_ = nullptr;
};

}  // namespace longshot
