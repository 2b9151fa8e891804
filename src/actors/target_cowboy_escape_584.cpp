/*
 * Calls the shared escapeOwnRecord at frame 120, so leaving the clip sooner records no escape
 * here.
 */
#include "actors/target_cowboy_escape_584.h"

#include "actors/ActorScripts.h"

namespace longshot {

target_cowboy_escape_584::target_cowboy_escape_584() { addFrameScript(119, &target_cowboy_escape_584::frame120); }

void target_cowboy_escape_584::frame120() { ActorScripts::escapeOwnRecord(*this, Tname); }

}  // namespace longshot
