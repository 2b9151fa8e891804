/*
 * Halts on frame 1 and reports an accidental death there, with no animation to wait for.
 */
#include "actors/target_bandBass_burnt_279.h"

#include "actors/ActorScripts.h"

namespace longshot {

target_bandBass_burnt_279::target_bandBass_burnt_279() { addFrameScript(0, &target_bandBass_burnt_279::frame1); }

void target_bandBass_burnt_279::frame1() {
    stop();
    ActorScripts::accidentOwnRecord(*this, Tname);
}

}  // namespace longshot
