/*
 * Fills one registry for the whole game: the main timeline class is bound directly, then the same
 * registry passes through each area's own registration function. GameFactory's default constructor
 * stores this function as registerClasses, and registry() runs it on a new registry.
 */
#include "app/GameClasses.h"

#include "actors/ActorSymbols.h"
#include "core/MainTimeline.h"
#include "infiltration/InfiltrationClasses.h"
#include "mission/MissionSymbols.h"
#include "platform/library/SymbolRegistry.h"
#include "popups/PopupSymbols.h"
#include "progression/ProgressionSymbols.h"
#include "rewards/RewardSymbols.h"
#include "scenes/SceneSymbols.h"
#include "shell/ShellSymbols.h"
#include "weapons/WeaponSymbols.h"

namespace longshot {

void registerGameClasses(platform::SymbolRegistry& registry) {
    registry.add<MainTimeline>("MainTimeline");
    // A new area with its own registration function needs a call in this list.
    registerShell(registry);
    registerPopups(registry);
    registerMission(registry);
    registerScenes(registry);
    registerActors(registry);
    registerInfiltration(registry);
    registerProgression(registry);
    registerWeapons(registry);
    registerRewards(registry);
}

}  // namespace longshot
