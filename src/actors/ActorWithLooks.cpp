/*
 * Dresses an actor by sending the `hat` and `face` children of its state clip `s` to the frames
 * named by hatID and faceID.
 */
#include "actors/ActorWithLooks.h"

#include "core/MainTimeline.h"
#include "platform/player/Log.h"

namespace longshot {

void ActorWithLooks::adjustAppearance() {
    showLook("hat", hatID);
    showLook("face", faceID);
}

void ActorWithLooks::appearanceUpdate() {
    showLook("face", faceID);
    showLook("hat", hatID);
}

void ActorWithLooks::showLook(const char* part, const std::string& look) {
    platform::DisplayObject* child = s->getChildByName(part);
    platform::MovieClip* clip = child ? child->asMovieClip() : nullptr;
    // A missing child and a child that is no movie clip end up here alike.
    if (!clip) {
        platform::Log::warning(name() + ": the state clip " + s->className() + " has no " + part + " to show");
        return;
    }
    clip->gotoAndStop(look);
}

void ActorWithLooks::registerWithLooks(const std::string& hat, const std::string& face) {
    stop();
    MainTimeline::root().pushToTargetArray(name());
    hatID = hat;
    faceID = face;
    // Must follow the two assignments, since it reads hatID and faceID.
    adjustAppearance();
}

}  // namespace longshot
