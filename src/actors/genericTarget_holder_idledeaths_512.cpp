/*
 * Passes the person's weapon to the clip inside `w` on frame 5. The person's own
 * appearanceUpdate() searches only `s2`, so it cannot reach this one.
 */
#include "actors/genericTarget_holder_idledeaths_512.h"

#include "actors/genericTarget.h"
#include "platform/device/Trace.h"

namespace longshot {

genericTarget_holder_idledeaths_512::genericTarget_holder_idledeaths_512() {
    addFrameScript(4, &genericTarget_holder_idledeaths_512::frame5);
}

bool genericTarget_holder_idledeaths_512::movieClipChecker(const std::string& name) {
    // Without `w` the answer is false, and frame5() traces instead of dereferencing it.
    if (!w) return false;
    platform::DisplayObject* c = w->getChildByName(name);
    return c && c->asMovieClip();
}

void genericTarget_holder_idledeaths_512::frame5() {
    wpnExist = movieClipChecker("weapon_holder");
    if (wpnExist) {
        w->child<platform::MovieClip>("weapon_holder").gotoAndStop(genericTarget::of(*this).wpnID);
    } else {
        platform::trace("ERROR FINDING WEAPON_HOLDER");
    }
}

}  // namespace longshot
