/*
 * Ends the flight at frame 58 by marking the actor two levels up as escaped.
 */
#include "actors/target_generic_escape_duck01_502.h"

#include "actors/ActorRecords.h"
#include "platform/events/ScriptError.h"

namespace longshot {

target_generic_escape_duck01_502::target_generic_escape_duck01_502() {
    addFrameScript(57, &target_generic_escape_duck01_502::frame58);
}

void target_generic_escape_duck01_502::frame58() {
    stop();
    // Both levels are required, since the record goes by the grandparent's name.
    if (!parent() || !parent()->parent()) throw platform::ScriptError::nullReference("parent.parent");
    Tname = parent()->parent()->name();
    ActorRecords::markEscaped(Tname);
}

}  // namespace longshot
