// Scripted moves of the actors and the kills timed by the scenes.
#include <cmath>
#include <memory>

#include "actors/genericTarget.h"
#include "core/MainTimeline.h"
#include "platform/time/TimerFunctions.h"
#include "platform/tween/ease/Linear.h"
#include "platform/tween/ease/Power1.h"
#include "platform/tween/greensock/TweenMax.h"

namespace longshot {

using platform::MovieClip;
using platform::TweenMax;
using platform::TweenVars;

namespace {

// The record flag is exactly false (a missing record or flag is not).
bool isFalse(const Value& record, const char* flag) { return Value::looseEquals(record.get(flag), false); }

// The person's looks re-applied to its new state clip.
void updateActorLooks(MovieClip& actor) {
    if (auto* person = dynamic_cast<genericTarget*>(&actor)) person->appearanceUpdate();
}

// A person placed to escape once a move of theirs ends.
bool escapesWhenMoved(const MovieClip& actor) {
    const auto* person = dynamic_cast<const genericTarget*>(&actor);
    return person && person->escapeOnReactComplete;
}

// The actor container of that name on the mission holder (null: none).
MovieClip* missionActor(const MainTimeline& main, const std::string& name) {
    MovieClip* holder = main.missionHolder();
    platform::DisplayObject* actor = holder ? holder->getChildByName(name) : nullptr;
    return actor ? actor->asMovieClip() : nullptr;
}

}  // namespace

// Moves an actor with two tweens, one for x and one for y, and turns it to face its way. A name
// without a record is refused like a dead or reacting person, as isFalse wants the flag to be
// exactly false.
void MainTimeline::moveTarget(const std::string& name, int x, int y, const std::string& gait,
                              const std::string& endIdle) {
    setCrashTags("moveTarget");
    const Value record = ObjectTargets.get(name);
    if (!isFalse(record, "isDead") || !isFalse(record, "isReacting")) return;
    MovieClip* actor = missionActor(*this, name);
    if (!actor) return;
    actor->gotoAndStop(gait);

    const double dx = actor->x() - x;
    const double dy = actor->y() - y;
    const double s = actor->scaleX();
    double timeX = 0;
    double timeY = 0;
    // The distance is divided by the actor's scale, so a smaller figure takes longer over the same
    // stretch: from x 300 to 0 at scale 0.5 and walkSpeed 150 is 300 / 0.5 / 150 = 4 seconds.
    if (gait == "run") {
        timeX = timeY = dx / s / runSpeed;
    } else if (gait == "walk") {
        timeX = timeY = dx / s / walkSpeed;
    } else {
        timeX = dx / s;
        timeY = dy / s;
    }
    // A mirrored actor has a negative scaleX and a move to the right a negative dx, so the times
    // can come out below zero.
    timeX = std::fabs(timeX);
    timeY = std::fabs(timeY);

    const double size = std::fabs(s);
    // A positive dx means the destination lies to the left, which is drawn with a negative scaleX.
    actor->setScaleX(dx >= 0 ? -size : size);

    // The x tween alone reports the end; when walking or running, y takes the same time and
    // arrives with it.
    targetTween = TweenMax::to(actor, timeX,
                               TweenVars().x(x).ease(platform::Linear::easeNone).onComplete(moveComplete(actor, endIdle)));
    targetTween = TweenMax::to(actor, timeY, TweenVars().y(y).ease(platform::Linear::easeNone));
}

std::function<void()> MainTimeline::moveTarget_timeout(const std::string& name, int x, int y,
                                                       const std::string& gait, const std::string& endIdle) {
    // Copies the arguments so the call can wait in a timer after the caller's strings are gone.
    return [this, name, x, y, gait, endIdle] {
        if (!missionLive) return;
        setCrashTags("moveTarget_timeout");
        moveTarget(name, x, y, gait, endIdle);
    };
}

std::function<void()> MainTimeline::moveComplete(MovieClip* actor, const std::string& endIdle) {
    // The raw actor pointer may outlive the clip; the token tells whether the clip is still there
    // before it is touched.
    std::weak_ptr<const void> life = actor->lifeToken();
    return [this, actor, life, endIdle] {
        if (life.expired() || !missionLive) return;
        setCrashTags("moveComplete");
        actor->gotoAndStop("idle");
        if (auto* state = dynamic_cast<MovieClip*>(actor->getChildByName("s"))) state->gotoAndStop(endIdle);
        updateActorLooks(*actor);

        const Value record = ObjectTargets.get(actor->name());
        // Reaching 700 on either side counts as an escape, 699 does not.
        if (actor->x() >= 700 || actor->x() <= -700) record.set("isEscaped", true);
        if (escapesWhenMoved(*actor)) record.set("isEscaped", true);
    };
}

void MainTimeline::killTarget(const std::string& name, MovieClip* actor) {
    setCrashTags("killTarget");
    ObjectTargets.get(name).set("isDead", true);
    if (!actor) actor = missionActor(*this, name);
    if (!actor) return;
    // Read before the jump, because this label names the death frame, "walk" leading to
    // "walkdeath", and decides the bonus below.
    const std::string label = actor->currentLabel().value_or("");
    actor->child<MovieClip>("s").child<MovieClip>("s2").stop();
    actor->gotoAndStop(label + "death");
    // The x at the moment of the kill goes along; a move tween runs on for these 10 ms, and the
    // difference gives the direction of travel.
    killTweenTimeout = setMissionTimeout(killTween(actor, actor->x()), 10);
    if (label == "run") {
        runningKillBonus += 1;
        hitPopup("RUNNING KILL", runningKillBonus_multiplier);
    }
    if (label == "walk") {
        movingKillBonus += 1;
        hitPopup("MOVING KILL", movingKillBonus_multiplier);
    }
}

std::function<void()> MainTimeline::killTween(MovieClip* actor, double startX) {
    std::weak_ptr<const void> life = actor->lifeToken();
    return [this, actor, life, startX] {
        if (life.expired() || !missionLive) return;
        setCrashTags("killTween");
        const std::string label = actor->currentLabel().value_or("");
        // Ends the move, and with it the moveComplete that would put the dead actor back to
        // "idle".
        if (targetTween) TweenMax::killTweensOf(actor);
        if (label == "rundeath") {
            const double x = actor->x();
            // Slides on the way the run was going: from 200 to 197 means leftward, so it ends at
            // 147; with no movement it goes right.
            targetTween = TweenMax::to(
                actor, 1, TweenVars().x(startX > x ? x - 50 : x + 50).ease(platform::Power1::easeOut));
        }
    };
}

}  // namespace longshot
