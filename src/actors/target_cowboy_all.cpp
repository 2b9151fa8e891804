/*
 * Registers the actor on frame 1; later frames carry no script here.
 */
#include "actors/target_cowboy_all.h"

namespace longshot {

target_cowboy_all::target_cowboy_all() { addFrameScript(0, &target_cowboy_all::frame1); }

void target_cowboy_all::frame1() { registerActor(); }

}  // namespace longshot
