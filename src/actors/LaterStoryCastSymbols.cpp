#include "actors/ActorSymbols.h"
#include "actors/SpecialCasts.h"
#include "actors/target_captor_all.h"
#include "actors/target_captor_execute_579.h"
#include "actors/target_engineerturbine_idle_606.h"
#include "actors/target_hostageStand_executed_623.h"
#include "actors/target_hostage_all.h"
#include "actors/target_metalsheetguy_all.h"
#include "platform/library/SymbolRegistry.h"

namespace longshot {

void registerLaterStoryCasts(platform::SymbolRegistry& registry) {
    // The hostage scenes.
    registry.add<target_captor_all>("target_captor_all");
    registry.add<target_captor_execute_579>("target_captor_execute_579");
    registry.add<target_hostage_all>("target_hostage_all");
    registry.add<target_hostageStand_executed_623>("target_hostageStand_executed_623");
    // The wind turbine.
    registry.add<target_engineerturbine_all>("target_engineerturbine_all");
    registry.add<target_engineerturbine_idle_606>("target_engineerturbine_idle_606");
    registry.add<target_engineerturbine_escape_607>("target_engineerturbine_escape_607");
    // The spy kite and drone over the beach.
    registry.add<target_spykite_all>("target_spykite_all");
    registry.add<target_spykite_escape_672>("target_spykite_escape_672");
    registry.add<target_drone_all>("target_drone_all");
    registry.add<target_drone_escape_597>("target_drone_escape_597");
    registry.add<target_sunbather_all>("target_sunbather_all");
    registry.add<target_sunbather_idle_675>("target_sunbather_idle_675");
    // The lawnmower.
    registry.add<target_lawnmover_all>("target_lawnmover_all");
    registry.add<target_lawnmower_walk_643>("target_lawnmower_walk_643");
    // The junkyard and the tightrope.
    registry.add<target_junkmechanic_all>("target_junkmechanic_all");
    registry.add<target_junkmechanic_idle_638>("target_junkmechanic_idle_638");
    registry.add<target_junkmechanic_escape_640>("target_junkmechanic_escape_640");
    registry.add<target_tightrope_all>("target_tightrope_all");
    registry.add<target_tightrope_idle_678>("target_tightrope_idle_678");
    registry.add<target_tightrope_escape_679>("target_tightrope_escape_679");
    // The photo shoot.
    registry.add<target_photographer_all>("target_photographer_all");
    registry.add<target_photographer_idle_666>("target_photographer_idle_666");
    registry.add<target_photographer_escape_668>("target_photographer_escape_668");
    registry.add<target_metalsheetguy_all>("target_metalsheetguy_all");
    registry.add<target_metalsheetguy_idle_647>("target_metalsheetguy_idle_647");
    registry.add<target_model_all>("target_model_all");
    registry.add<target_model_idle_650>("target_model_idle_650");
    registry.add<target_model_escape_651>("target_model_escape_651");

    using namespace platform::moves;
    registry.add(std::vector<platform::PlainClip>{
        {"target_hostage_crouch_622", {stop(64)}},
        {"target_engineerturbine_death_608", {stop(106)}},
        {"target_spykite_death_673", {stop(93)}},
        {"target_drone_death_598", {stop(147)}},
        {"target_sunbather_death_676", {stop(73)}},
        {"target_lawnmower_death_645", {gotoAndPlay(101, "loop")}},
        {"target_junkmechanic_death_641", {stop(111)}},
        {"target_tightrope_death_680", {stop(175)}},
        {"target_photographer_death_669", {stop(97)}},
        {"target_model_death_652", {stop(83)}},
    });
}

}  // namespace longshot
