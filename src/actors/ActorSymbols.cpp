/*
 * Fills the symbol registry with the actors: first the symbols backed by a class, then the rows of
 * actorClips(), then the casts of the story scenes. The one call to registerActors therefore
 * covers the story casts that registerStoryCasts adds too.
 */
#include "actors/ActorSymbols.h"

#include "actors/genericTarget.h"
#include "actors/genericTarget_holder_idle_472.h"
#include "actors/genericTarget_holder_idledeaths_512.h"
#include "actors/genericTarget_holder_react_501.h"
#include "actors/genericTarget_holder_run_500.h"
#include "actors/target_bullethole_306.h"
#include "actors/target_drinkingbeer_alert_590.h"
#include "actors/target_drinkingbeer_all.h"
#include "actors/target_drinkingbeer_death_591.h"
#include "actors/target_generic_escape_duck01_502.h"
#include "actors/target_generic_react_hotdogstand_341.h"
#include "actors/target_hotdog_all_338.h"
#include "actors/target_instagram_all.h"
#include "actors/target_instagram_escape_626.h"
#include "actors/target_instagram_idle_625.h"
#include "actors/target_wpn_holder_474.h"
#include "platform/library/SymbolRegistry.h"

namespace longshot {

void registerActors(platform::SymbolRegistry& registry) {
    // Each of these lines pairs a class with a string of the same spelling. The compiler checks
    // the class but not the string, so a slip in the quotes still builds; change both together
    // when a symbol is renamed.
    registry.add<genericTarget>("genericTarget");
    registry.add<genericTarget_holder_idle_472>("genericTarget_holder_idle_472");
    registry.add<genericTarget_holder_run_500>("genericTarget_holder_run_500");
    registry.add<genericTarget_holder_react_501>("genericTarget_holder_react_501");
    registry.add<genericTarget_holder_idledeaths_512>("genericTarget_holder_idledeaths_512");
    registry.add<target_wpn_holder_474>("target_wpn_holder_474");
    registry.add<target_bullethole_306>("target_bullethole_306");
    registry.add<target_generic_escape_duck01_502>("target_generic_escape_duck01_502");
    registry.add<target_drinkingbeer_all>("target_drinkingbeer_all");
    registry.add<target_drinkingbeer_alert_590>("target_drinkingbeer_alert_590");
    registry.add<target_drinkingbeer_death_591>("target_drinkingbeer_death_591");
    registry.add<target_hotdog_all_338>("target_hotdog_all_338");
    registry.add<target_generic_react_hotdogstand_341>("target_generic_react_hotdogstand_341");
    registry.add<target_instagram_all>("target_instagram_all");
    registry.add<target_instagram_idle_625>("target_instagram_idle_625");
    registry.add<target_instagram_escape_626>("target_instagram_escape_626");
    // This overload takes a whole table of plain clips. A symbol that gains more script than stops
    // or jumps moves from the table to a class line above.
    registry.add(actorClips());
    registerStoryCasts(registry);
}

}  // namespace longshot
