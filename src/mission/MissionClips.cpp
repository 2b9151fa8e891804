#include "mission/MissionSymbols.h"

namespace longshot {

// Symbols whose scripts only hold or move the playhead, one row each: the
// symbol, then its scripted frames (numbered from 1) and what each does.
std::vector<platform::PlainClip> missionClips() {
    using namespace platform::moves;
    return {
        {"bullet_round", {stop(1)}},
        {"bullets_animations_holder_379", {stop(1)}},
        {"healthbar_mission_mc", {stop(1)}},
        {"indicator_bullseye_356", {stop(34)}},
        {"powerup_btn_active_369", {stop(33)}},
        {"reload_btn_384", {stop(1), stop(2)}},
        {"reticle_flash_fx_mc", {stop(1), gotoAndStop(6, 1)}},
        {"reticle_scopes_mc", {stop(1)}},
        {"scope_mc_345", {stop(1)}},
        {"ScopeLine", {stop(1)}},
        {"shoot_btn_376", {stop(1)}},
        {"shoot_btn_graphics_377", {stop(1)}},
        {"ui_missionObjective_notes", {stop(1)}},
    };
}

}  // namespace longshot
