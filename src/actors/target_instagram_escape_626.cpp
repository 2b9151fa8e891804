/*
 * Dresses the inner figure of an escape clip at frame 53, then stops at frame 200 and marks the
 * parent's record escaped.
 */
#include "actors/target_instagram_escape_626.h"

#include "actors/ActorRecords.h"
#include "platform/events/ScriptError.h"

namespace longshot {

target_instagram_escape_626::target_instagram_escape_626() {
    addFrameScript(52, &target_instagram_escape_626::frame53, 199, &target_instagram_escape_626::frame200);
}

void target_instagram_escape_626::frame53() {
    s->child<platform::MovieClip>("hat").gotoAndStop("ponyBlonde");
    s->child<platform::MovieClip>("face").gotoAndStop("thot");
}

void target_instagram_escape_626::frame200() {
    stop();
    // The record is found by the parent's name, so a clip without a parent raises a script error.
    if (!parent()) throw platform::ScriptError::nullReference("parent");
    Tname = parent()->name();
    ActorRecords::markEscaped(Tname);
}

}  // namespace longshot
