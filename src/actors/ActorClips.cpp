/*
 * Builds the table of actor symbols that need no class of their own, because their scripts do
 * nothing but stop. registerActors hands the returned rows to the registry after the classes.
 */
#include "actors/ActorSymbols.h"

namespace longshot {

// Symbols whose scripts only hold or move the playhead, one row each: the
// symbol, then its scripted frames (numbered from 1) and what each does.
std::vector<platform::PlainClip> actorClips() {
    using namespace platform::moves;
    // A single stop on a late frame lets a clip play through and hold there:
    // genericTarget_death_weaponlayer runs from 1 to 110 and rests. stop(1) holds it from the
    // start, and the two stops of target_wpn_holder_front_506 hold whichever of frames 1 and 2 it
    // is sent to.
    return {
        {"genericTarget_death_weaponlayer", {stop(110)}},
        {"genericTarget_holder_walk_498", {stop(1)}},
        {"obj_wreckingball_292", {stop(1)}},
        {"story_juggling_swords_fall", {stop(40)}},
        {"target_face", {stop(1)}},
        {"target_generic_death_basketballer_522", {stop(140)}},
        {"target_generic_death_DJ_519", {stop(98)}},
        {"target_generic_death_golfer_520", {stop(107)}},
        {"target_generic_death_hotdogstand_342", {stop(195)}},
        {"target_generic_death_juggler_514", {stop(193)}},
        {"target_generic_death_run001_524", {stop(72)}},
        {"target_generic_death_stand001_329", {stop(132)}},
        {"target_generic_death_stand002_513", {stop(106)}},
        {"target_generic_death_stand003_324", {stop(137)}},
        {"target_generic_death_taichi_518", {stop(169)}},
        {"target_generic_sittingside_death_521", {stop(70)}},
        {"target_guard_rifle_deathstand", {stop(110)}},
        {"target_hats", {stop(1)}},
        {"target_instagram_death_627", {stop(154)}},
        {"target_prop_holder_454", {stop(1)}},
        {"target_wpn_holder_front_506", {stop(1), stop(2)}},
    };
}

}  // namespace longshot
