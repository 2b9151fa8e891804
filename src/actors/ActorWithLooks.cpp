#include "actors/ActorWithLooks.h"

#include "core/MainTimeline.h"

namespace longshot {

void ActorWithLooks::adjustAppearance() {
    s->child<platform::MovieClip>("hat").gotoAndStop(hatID);
    s->child<platform::MovieClip>("face").gotoAndStop(faceID);
}

void ActorWithLooks::registerWithLooks(const std::string& hat, const std::string& face) {
    stop();
    MainTimeline::root().pushToTargetArray(name());
    hatID = hat;
    faceID = face;
    adjustAppearance();
}

}  // namespace longshot
