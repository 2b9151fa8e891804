#pragma once

// The special actors of the later story scenes whose clips only register,
// dress, follow the head with the kill zone or escape at their end: one
// class per symbol, made from the shared shapes.
#include "actors/CastLooks.h"
#include "actors/EscapeAtEnd.h"
#include "actors/LooksContainer.h"
#include "actors/RegisteringContainer.h"
#include "actors/ZoneFollowingIdle.h"

namespace longshot {

namespace casts {
struct SpyKite;
struct Drone;
struct Sunbather;
struct Lawnmower;
struct JunkMechanic;
struct Tightrope;
struct Photographer;
struct MetalSheetGuy;
struct Model;
struct EngineerTurbine;
struct BalloonClown;
struct ExtraKid01;
struct ExtraKid02;
struct ExtraKid03;
struct ExtraKid04;
struct ExtraKid05;
struct PropellerKid;
}  // namespace casts

// The spy kite and the spy drone, and the sunbather under them.
using target_spykite_all = RegisteringContainer<casts::SpyKite>;
using target_spykite_escape_672 = EscapeAtEnd<casts::SpyKite>;
using target_drone_all = RegisteringContainer<casts::Drone>;
using target_drone_escape_597 = EscapeAtEnd<casts::Drone>;
using target_sunbather_all = LooksContainer<SunbatherLooks>;
using target_sunbather_idle_675 = ZoneFollowingIdle<casts::Sunbather>;

// The man behind his lawnmower.
using target_lawnmover_all = LooksContainer<LawnmowerLooks>;
using target_lawnmower_walk_643 = ZoneFollowingIdle<casts::Lawnmower>;

// The junkyard mechanic and the tightrope walker.
using target_junkmechanic_all = LooksContainer<JunkMechanicLooks>;
using target_junkmechanic_idle_638 = ZoneFollowingIdle<casts::JunkMechanic>;
using target_junkmechanic_escape_640 = EscapeAtEnd<casts::JunkMechanic>;
using target_tightrope_all = LooksContainer<TightropeLooks>;
using target_tightrope_idle_678 = ZoneFollowingIdle<casts::Tightrope>;
using target_tightrope_escape_679 = EscapeAtEnd<casts::Tightrope>;

// The photo shoot: photographer and model (the metal-sheet man has a class
// of his own).
using target_photographer_all = LooksContainer<PhotographerLooks>;
using target_photographer_idle_666 = ZoneFollowingIdle<casts::Photographer>;
using target_photographer_escape_668 = EscapeAtEnd<casts::Photographer>;
using target_metalsheetguy_idle_647 = ZoneFollowingIdle<casts::MetalSheetGuy>;
using target_model_all = LooksContainer<ModelLooks>;
using target_model_idle_650 = ZoneFollowingIdle<casts::Model>;
using target_model_escape_651 = EscapeAtEnd<casts::Model>;

// The wind-turbine engineer (his idle clip has a class of its own).
using target_engineerturbine_all = LooksContainer<EngineerTurbineLooks>;
using target_engineerturbine_escape_607 = EscapeAtEnd<casts::EngineerTurbine>;

// The balloon clown, the five children watching him and the propeller kid:
// registered witnesses whose clips write no flag and never run off.
using target_balloonclown_all_256 = RegisteringContainer<casts::BalloonClown>;
using target_extrakid01_all_249 = RegisteringContainer<casts::ExtraKid01>;
using target_extrakid02_all_241 = RegisteringContainer<casts::ExtraKid02>;
using target_extrakid03_all_245 = RegisteringContainer<casts::ExtraKid03>;
using target_extrakid04_all_253 = RegisteringContainer<casts::ExtraKid04>;
using target_extrakid05_all_236 = RegisteringContainer<casts::ExtraKid05>;
using target_propellerkid_all_264 = RegisteringContainer<casts::PropellerKid>;

}  // namespace longshot
