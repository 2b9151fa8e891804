#include "progression/ProgressionSymbols.h"

#include "platform/library/SymbolRegistry.h"
#include "progression/holder_missionInfo_179.h"
#include "progression/level_txt_anim_71.h"
#include "progression/mc_scoreType.h"

namespace longshot {

std::vector<platform::PlainClip> progressionClips() {
    using namespace platform::moves;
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
    };
}

void registerProgression(platform::SymbolRegistry& registry) {
    registry.add<holder_missionInfo_179>("holder_missionInfo_179");
    registry.add<mc_scoreType>("mc_scoreType");
    registry.add<level_txt_anim_71>("level_txt_anim_71");
    registry.add(progressionClips());
}

}  // namespace longshot
