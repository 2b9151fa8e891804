#include "rewards/RewardSymbols.h"

#include "platform/library/SymbolRegistry.h"

namespace longshot {

// Symbols whose scripts only hold or move the playhead, one row each.
std::vector<platform::PlainClip> rewardClips() {
    using namespace platform::moves;
    return {
        {"anim_dailyBonus_line_78", {stop(1), stop(29), stop(57), stop(86), stop(115), stop(145)}},
        {"bock_83", {stop(1)}},
        {"dailyBonus_reward", {stop(1)}},
        {"dailyBonus_currency", {stop(1)}},
    };
}

void registerRewards(platform::SymbolRegistry& registry) { registry.add(rewardClips()); }

}  // namespace longshot
