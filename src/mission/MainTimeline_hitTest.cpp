// The hit test of an arrived bullet and the reactions to the sound of the shot.
#include <memory>
#include <string>

#include "actors/genericTarget.h"
#include "core/MainTimeline.h"
#include "core/RandomDraw.h"

namespace longshot {

namespace {

using platform::DisplayObject;
using platform::DisplayObjectContainer;
using platform::MovieClip;
using platform::Value;

// The shared pointer keeps a zone alive even after its actor jumps to a frame that no longer
// contains it.
std::shared_ptr<DisplayObject> zoneOf(const DisplayObjectContainer* parent, const char* name) {
    if (!parent) return nullptr;
    return parent->sharedChild(parent->getChildByName(name));
}

MovieClip* clipOf(const DisplayObjectContainer* parent, const std::string& name) {
    return parent ? parent->childOrNull<MovieClip>(name) : nullptr;
}

// A zone that the actor's current frame lacks counts as a miss.
bool overlaps(const std::shared_ptr<DisplayObject>& zone, const MovieClip& bullet) {
    return zone && bullet.hitTestObject(*zone);
}

// Measures the state clip on the frame the actor shows now, so it must be called after the jump to
// a death frame to get that animation's length. Without a state clip it gives 0.
int framesOfState(const MovieClip& actor) {
    const MovieClip* state = clipOf(&actor, "s");
    return state ? state->totalFrames() : 0;
}

}  // namespace

// Tests the bullet against each target not yet marked dead, over up to three zones: body, accident
// and, for generic actors, head. The loop does not stop at the first hit, so one bullet can strike
// several targets standing in line.
void MainTimeline::hitTestBullet(MovieClip* bullet) {
    setCrashTags("hitTestBullet");
    MovieClip* holder = missionHolder();
    for (const std::string& name : targetNames()) {
        const Value record = ObjectTargets.get(name);
        if (!bullet || !holder || !record.isObject() || record.get("isDead").toBoolean()) continue;
        MovieClip* actor = clipOf(holder, name);
        MovieClip* state = clipOf(actor, "s");
        if (!state) continue;
        // Killing or jumping an actor can change the holder's children, so a share is held for the
        // rest of this pass.
        auto keepActor = holder->sharedChild(actor);
        const bool generic = record.get("isGeneric").toBoolean();
        const std::string role = record.get("targetType").toString();

        // The zones as they are on arrival: a death frame replaces them.
        const auto body = zoneOf(state, "h");
        const auto accident = zoneOf(state, "h2");
        std::shared_ptr<DisplayObject> head;
        if (generic) {
            // clipOf accepts a null parent, so a missing link anywhere in this chain simply leaves
            // the head zone empty.
            const MovieClip* head_mc = clipOf(clipOf(state, "s2"), "head");
            head = zoneOf(head_mc, "h");
        }
        // All three overlaps are settled before anything reacts, because the jumps below change
        // what the actor displays.
        const bool bodyHit = overlaps(body, *bullet);
        const bool accidentHit = overlaps(accident, *bullet);
        const bool headHit = generic && overlaps(head, *bullet);
        bool killedByThisBullet = false;

        if (bodyHit) {
            record.set("isDead", true);
            actor->gotoAndStop(deathLabel);
            // The argument is the death animation's frame count plus 100, so a 40-frame death
            // passes 140. The jump above has to come first, or the living state would be measured.
            adjustResultsTime(int(framesOfState(*actor) + 100));
            playSound("impactSound");
            performImpactFeedback();
            totalShotsHit += 1;
            shotsHit += 1;
            GATracking_event("mission", "headshot", missionNumberForGA + missionLabel);
            if (role == "witness") hitPopup("WITNESS KILLED", witnessesKilled_multiplier);
            killedByThisBullet = true;
        }
        if (accidentHit) {
            record.set("isDead2", true);
            // An accident death has its own label, while the body hit uses the scene's deathLabel.
            actor->gotoAndStop("death2");
            performImpactFeedback();
            adjustResultsTime(int(framesOfState(*actor) + 100));
            totalShotsHit += 1;
            shotsHit += 1;
            if (role == "witness") hitPopup("WITNESS KILLED", witnessesKilled_multiplier);
            killedByThisBullet = true;
        }
        if (headHit) {
            // An actor this bullet has already killed keeps its death.
            if (!killedByThisBullet) killTarget(name, actor);
            playSound("impactSound");
            performImpactFeedback();
            totalShotsHit += 1;
            shotsHit += 1;
            GATracking_event("wanted_mission", "headshot", missionNumberForGA + missionLabel);
            if (role == "witness") hitPopup("WITNESS KILLED", witnessesKilled_multiplier);
        }
    }
    // Runs after each arrival, whether the bullet hit or missed.
    startResultCheck();
}

// Makes the survivors respond to the shot. destroyBullet calls it after the hit test, so the dead
// and those already reacting are passed over and a target reacts to one shot only.
void MainTimeline::reactionsOnShot() {
    setCrashTags("reactionsOnShot");
    MovieClip* holder = missionHolder();
    if (!holder) return;
    for (const std::string& name : targetNames()) {
        const Value record = ObjectTargets.get(name);
        if (!record.isObject() || record.get("isDead").toBoolean() || record.get("isDead2").toBoolean() ||
            record.get("isReacting").toBoolean())
            continue;
        MovieClip* actor = clipOf(holder, name);
        if (!actor) continue;
        auto keepActor = holder->sharedChild(actor);
        if (record.get("isGeneric").toBoolean()) {
            // A coin toss picks the way to run, but a runDirection of "left" or "right" overrides
            // it: with "left", runX is -800 whatever the draw.
            const int r = RandomDraw::oneTo(2);
            const std::string side = record.get("runDirection").toString();
            int runX = r == 1 ? -800 : 800;
            if (side == "right") runX = 800;
            if (side == "left") runX = -800;
            std::string reactID;
            int reactX = 0, reactY = 0;
            // A generic actor of another class keeps the empty reactID and therefore takes the
            // "react" frame further down.
            if (auto* person = dynamic_cast<genericTarget*>(actor)) {
                reactID = person->reactID;
                reactX = person->reactX;
                reactY = person->reactY;
            }
            if (reactID == "reactDefault") {
                // Zero means not set: with reactX 0 the actor uses runX, and with reactY 0 it
                // keeps its present height, so runX 800 at y 312 gives a target of 800, 312.
                const int x = reactX == 0 ? runX : reactX;
                const int y = reactY == 0 ? int(actor->y()) : reactY;
                moveTarget(name, x, y, "run", "idle1");
            } else {
                // The callback is built from the actor's x at this moment but runs 10 ms later, by
                // which time the actor is already on its "react" frame.
                auto stopMove = killTween(actor, actor->x());
                killTweenOnShotTimeout = setMissionTimeout(stopMove, 10);
                actor->gotoAndStop("react");
            }
        } else {
            // Scripted targets use the label the scene supplies instead of a random run, and the
            // target sound is stopped with it.
            actor->gotoAndStop(reactLabel);
            stopTargetSound();
        }
        // Set for both kinds of actor, so the next shot does not restart a reaction in progress.
        record.set("isReacting", true);
    }
}

}  // namespace longshot
