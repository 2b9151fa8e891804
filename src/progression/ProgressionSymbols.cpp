/*
 * Makes the campaign's clips known to the symbol registry under the names used to create them.
 * Clips with their own class are registered one by one, while those that merely stop on a frame
 * come from a table.
 */
#include "progression/ProgressionSymbols.h"

#include "platform/library/SymbolRegistry.h"
#include "progression/anim_dealer2Presentation_110.h"
#include "progression/holder_missionInfo_179.h"
#include "progression/level_txt_anim_71.h"
#include "progression/mc_scoreType.h"
#include "progression/screen_profile_131.h"
#include "shell/tutorials/anim_tutorialGuide1_98.h"

namespace longshot {

std::vector<platform::PlainClip> progressionClips() {
    using namespace platform::moves;
    // Each entry pairs a symbol name with its frame moves; the level text holder is the one that
    // stops at 28 instead of 1.
    return {
        {"plain_mapIcon", {stop(1)}},
        {"plain_levelBadge", {stop(1)}},
        {"board_portrait", {stop(1)}},
        {"board_warning_distance", {stop(1)}},
        {"board_warning_zoom", {stop(1)}},
        {"board_warning_stability", {stop(1)}},
        {"result_banner", {stop(1)}},
        {"result_flash", {stop(1)}},
        {"result_burst", {stop(1)}},
        {"result_icon_pict", {stop(1)}},
        {"level_txt_holder_70", {stop(28)}},
        {"ui_RadivStatus_123", {stop(1)}},
    };
}

// The names must match those asked for elsewhere: placeScoreType creates "mc_scoreType" by name
// and shows no row if it gets another class.
void registerProgression(platform::SymbolRegistry& registry) {
    registry.add<holder_missionInfo_179>("holder_missionInfo_179");
    registry.add<mc_scoreType>("mc_scoreType");
    registry.add<level_txt_anim_71>("level_txt_anim_71");
    registry.add<screen_profile_131>("screen_profile_131");
    registry.add<anim_dealer2Presentation_110>("anim_dealer2Presentation_110");
    // The city-map guide leads a new player to the first dealer of the map.
    registry.add<anim_tutorialGuide1_98>("anim_tutorialGuide1_98");
    registry.add(progressionClips());
}

}  // namespace longshot
