/*
 * Fills the symbol registry with the mission's symbols in two ways. Symbols with code of their own
 * are added as a class under a name, and one class may serve several names. Symbols that only stop
 * or move the playhead come as rows from missionClips(). No name stands in both lists.
 */
#include "mission/MissionSymbols.h"

#include "mission/fire/Bullet.h"
#include "mission/fire/bullets_animated_380.h"
#include "mission/fire/reticle_holder_359.h"
#include "mission/fire/ui_hitPopup_holder.h"
#include "mission/hud/anim_spotter_calc_mc.h"
#include "mission/hud/bullets_381.h"
#include "mission/hud/holder_preloaderScreen_391.h"
#include "mission/hud/playerHit_anim_mc.h"
#include "mission/hud/powerup_btn_367.h"
#include "mission/hud/ui_missionObjective_370.h"
#include "mission/scope/Di.h"
#include "mission/scope/Marker.h"
#include "mission/scope/Marker_dist.h"
#include "mission/scope/Vcam_357.h"
#include "mission/scope/scene_holder_208.h"
#include "mission/scope/zoom_dragger_365.h"
#include "mission/scope/zoom_gui_364.h"
#include "platform/library/SymbolRegistry.h"

namespace longshot {

// The names are plain strings, so a misspelt one still compiles; a renamed symbol needs its string
// changed here as well as its class.
void registerMission(platform::SymbolRegistry& registry) {
    registry.add<scene_holder_208>("scene_holder_208");
    registry.add<Vcam_357>("Vcam_357");
    registry.add<zoom_gui_364>("zoom_gui_364");
    registry.add<zoom_dragger_365>("zoom_dragger_365");
    registry.add<Marker>("Marker");
    registry.add<Marker_dist>("Marker_dist");
    registry.add<Di>("Di");
    registry.add<Bullet>("Bullet");
    registry.add<bullets_animated_380>("bullets_animated_380");
    registry.add<reticle_holder_359>("reticle_holder_359");
    registry.add<ui_hitPopup_holder>("ui_hitPopup_holder");
    registry.add<anim_spotter_calc_mc>("anim_spotter_calc_mc");
    registry.add<holder_preloaderScreen_391>("holder_preloaderScreen_391");
    registry.add<playerHit_anim_mc>("playerHit_anim_mc");
    // One button class, a symbol per kind so each carries its own icon.
    registry.add<powerup_btn_367>("powerup_btn_367_spotter");
    registry.add<powerup_btn_367>("powerup_btn_367_breath");
    registry.add<powerup_btn_367>("powerup_btn_367_power");
    registry.add<bullets_381>("bullets_381");
    registry.add<ui_missionObjective_370>("ui_missionObjective_370");
    // These need no class here: the row of reticle_flash_fx_mc, for example, stops on frame 1 and
    // goes from frame 6 back to 1.
    registry.add(missionClips());
}

}  // namespace longshot
