/*
 * Turns a person's ids into what is on screen. Frame scripts pick a frame of the holder `s` where
 * needed, then dress the body `s2` found there. Holder clips call back through of() to randomize
 * the body's start or change deathID, which the death frames read later.
 */
#include "actors/genericTarget.h"

#include <algorithm>
#include <string>

#include "core/RandomDraw.h"
#include "platform/events/ScriptError.h"
#include "platform/player/Math.h"
#include "platform/value/Convert.h"

namespace longshot {

genericTarget::genericTarget() {
    addFrameScript(0, &genericTarget::frame1, 1, &genericTarget::frame2, 2, &genericTarget::frame3, 3,
                   &genericTarget::frame4, 4, &genericTarget::frame5, 5, &genericTarget::frame6, 6,
                   &genericTarget::frame7, 7, &genericTarget::frame8, 8, &genericTarget::frame9);
}

// Throws both when the holder has no parent and when the parent is another kind of clip.
genericTarget& genericTarget::of(const platform::DisplayObject& holder) {
    auto* person = dynamic_cast<genericTarget*>(holder.parent());
    if (!person) throw platform::ScriptError::nullReference("the person of " + holder.className());
    return *person;
}

platform::MovieClip& genericTarget::body() { return s->child<platform::MovieClip>("s2"); }

void genericTarget::appearanceUpdate() {
    platform::MovieClip& b = body();
    // Face and hat are fetched unchecked, so every body needs both; weapon and prop are optional.
    b.child<platform::MovieClip>("face").gotoAndStop(faceID);
    b.child<platform::MovieClip>("hat").gotoAndStop(hatID);
    if (movieClipChecker("weapon_holder")) b.child<platform::MovieClip>("weapon_holder").gotoAndStop(wpnID);
    // Armed persons are placed with an empty prop id: they carry no prop.
    if (movieClipChecker("object"))
        b.child<platform::MovieClip>("object").gotoAndStop(objectID.empty() ? std::string("none") : objectID);
}

bool genericTarget::movieClipChecker(const std::string& name) {
    platform::DisplayObject* c = body().getChildByName(name);
    return c && c->asMovieClip();
}

void genericTarget::randomizeAnimBeginning(int n) {
    // With n = 25 the draw is 0 to 24; 0 is raised to 1, so frame 1 is twice as likely and frame
    // 25 is never the start.
    const int frame = platform::Convert::toInt32(platform::Math::floor(platform::Math::random() * n));
    body().gotoAndPlay(std::max(1, frame));
}

void genericTarget::frame1() {}

void genericTarget::frame2() {
    stop();
    appearanceUpdate();
}

void genericTarget::frame3() {
    // The holder moves first, because the looks must go on the body of the frame it lands on.
    s->gotoAndStop(walkID);
    appearanceUpdate();
}

void genericTarget::frame4() { appearanceUpdate(); }

void genericTarget::frame5() {
    s->gotoAndStop(reactID);
    appearanceUpdate();
}

void genericTarget::chooseDeath(int& count, double& number) {
    // "default" draws one of three numbered holder frames; another id is used as a frame label,
    // leaving count and number untouched.
    if (deathID == "default") {
        count = 3;
        number = RandomDraw::oneTo(count);
        s->gotoAndStop(platform::Convert::toInt32(number));
    } else {
        s->gotoAndStop(deathID);
    }
    appearanceUpdate();
}

void genericTarget::frame6() { chooseDeath(idleDeaths, randomNumber); }
void genericTarget::frame7() { chooseDeath(idleDeaths2, randomNumber2); }
void genericTarget::frame8() { chooseDeath(idleDeaths3, randomNumber3); }

void genericTarget::frame9() { appearanceUpdate(); }

}  // namespace longshot
