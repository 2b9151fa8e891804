/*
 * Turns a scene table into a running mission. stage() copies the set-up values to the root
 * timeline, places the actors and hands the holder callbacks into this object; later calls through
 * those callbacks arm moves, write roles into the target records and judge the rules. The outcome
 * is left in the root's missionResult. Subclasses add what the table can't express through the
 * hooks.
 */
#include "scenes/MissionScene.h"

#include <utility>

#include "core/MainTimeline.h"
#include "platform/device/Trace.h"
#include "scenes/mission_holder_209.h"

namespace longshot {

using platform::Value;

MissionScene::MissionScene(SceneTable table) : table_(std::move(table)) {}

MissionScene::~MissionScene() = default;

void MissionScene::stage(mission_holder_209& holder) {
    // Set before anything else because place() uses it without a check. The pointer is borrowed,
    // so the holder must outlive its use here.
    holder_ = &holder;
    MainTimeline& main = MainTimeline::root();
    const SceneSetup& setup = table_.setup;
    // A scene without an objective of its own uses the mission's label as the id.
    main.missionObjectiveInfoID = setup.objective.empty() ? main.missionLabel : setup.objective;
    // Empty or unset set-up values leave what the root already holds.
    if (!setup.looksHat.empty()) main.target_looksIDObject.set("hat", setup.looksHat);
    if (!setup.looksFace.empty()) main.target_looksIDObject.set("face", setup.looksFace);
    if (setup.health) main.health = *setup.health;
    if (setup.guardAccuracy) main.guardAccuracy = *setup.guardAccuracy;
    if (!setup.ambience.empty()) main.playSound(setup.ambience);
    afterSetup(holder);

    for (const SceneActor& actor : table_.actors) place(actor);

    // The slots capture this object, so it must stay alive as long as the holder can call them.
    // They are filled before missionIgniteHandler runs.
    holder.checkWinningCondition = [this] { check(); };
    holder.setGenericTargetStates = [this] { assignRoles(); };
    if (table_.installsStart) holder.startSequence = [this] { start(); };
    if (table_.movesArmed == MovesArmed::InFrameScript) armMoves();
    afterPlacing(holder);
    holder.missionIgniteHandler();
    afterIgnition(holder);
}

void MissionScene::place(const SceneActor& a) {
    switch (a.placedBy) {
    case Placement::PlaceTarget:
        holder_->placeTarget(a.name, a.x, a.y, a.scale, a.depth, a.idle, a.hat, a.face, a.death, a.react, a.walk,
                             a.reactX, a.reactY, a.direction, a.escapeOnReactComplete, a.prop, a.weapon);
        break;
    case Placement::PlaceNoGenTarget:
        holder_->placeNoGenTarget(a.name, a.className, a.x, a.y, a.scale, a.depth);
        break;
    case Placement::Timeline: break;  // the frame's own instance registers itself
    }
}

// Gives each move its own mission timeout. The id goes into the MainTimeline member the row points
// to; a row with a null field keeps no id.
void MissionScene::armMoves() {
    MainTimeline& main = MainTimeline::root();
    for (const SceneMove& move : table_.moves) {
        const unsigned id = main.setMissionTimeout(
            main.moveTarget_timeout(move.actor, move.toX, move.toY, move.gait, move.endIdle), move.delayMs);
        if (move.field) main.*move.field = id;
    }
}

void MissionScene::start() {
    if (table_.tracesStart) platform::trace("START SEQUENCE");
    // stage() arms the moves for the InFrameScript case, so a table's moves are armed in one of
    // the two places, not both.
    if (table_.movesArmed == MovesArmed::AtStart) armMoves();
    if (holder_) onStart(*holder_);
}

// Writes only what a row states, leaving other values in the record alone. onRoles comes last, so
// a scene can override the table.
void MissionScene::assignRoles() {
    MainTimeline& main = MainTimeline::root();
    for (const SceneActor& actor : table_.actors) {
        const Value record = main.ObjectTargets.get(actor.name);
        if (!record.isObject()) continue;  // never registered
        if (actor.generic) record.set("isGeneric", true);
        if (!actor.runDirection.empty()) record.set("runDirection", actor.runDirection);
        if (actor.role) record.set("targetType", *actor.role);
    }
    onRoles(main);
}

bool MissionScene::recordSays(const MainTimeline& main, const RecordTest& test) {
    const Value record = main.ObjectTargets.get(test.actor);
    // With no record, a test that expects isDead to be true fails and one that expects false
    // holds.
    if (!record.isObject()) return !test.value;
    return Value::looseEquals(record.get(test.flag), test.value);
}

// All tests of the line must hold, and with healthGone set the health must also be 0 or less. A
// line with no tests and no healthGone holds at once.
bool MissionScene::holds(const MainTimeline& main, const RuleTest& line) {
    if (line.healthGone && main.health > 0) return false;
    for (const RecordTest& test : line.all)
        if (!recordSays(main, test)) return false;
    return true;
}

// The first line that holds decides, so the order of the rules is their priority: under
// hover::spyRule, T1 and T2 both dead is still a "success". The result is stored before the line's
// follow-up runs, and if no line holds, missionResult keeps its value.
void MissionScene::check() {
    if (table_.tracesCheck) platform::trace("CHECK WINNING CONDITIONS");
    MainTimeline& main = MainTimeline::root();
    for (const RuleTest& line : table_.rule) {
        if (!holds(main, line)) continue;
        main.missionResult = line.result;
        if (line.then) line.then(main);
        return;
    }
}

void MissionScene::endsWithMission(const std::shared_ptr<platform::fl::Tween>& tween) {
    MainTimeline::root().missionGroup.add(tween);
}

void MissionScene::endsWithMission(const std::shared_ptr<platform::Animation>& tween) {
    MainTimeline::root().missionGroup.add(tween);
}

}  // namespace longshot
