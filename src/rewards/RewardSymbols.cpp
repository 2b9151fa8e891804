/*
 * Registers the reward symbols: two by their own classes, whose scripts run code, and the rest as
 * table rows that need no class.
 */
#include "rewards/RewardSymbols.h"

#include "platform/library/SymbolRegistry.h"
#include "rewards/anim_zombieModeScore_428.h"
#include "rewards/chest_Legendary_full_416.h"

namespace longshot {

// Symbols whose scripts only hold or move the playhead, one row each.
std::vector<platform::PlainClip> rewardClips() {
    using namespace platform::moves;
    // Frame numbers in these rows count from 1. A playhead in chest_parts_clip holds on 1, jumps
    // to "loop" when it reaches 49, and holds on 250.
    return {
        {"anim_dailyBonus_line_78", {stop(1), stop(29), stop(57), stop(86), stop(115), stop(145)}},
        {"bock_83", {stop(1)}},
        {"dailyBonus_reward", {stop(1)}},
        {"dailyBonus_currency", {stop(1)}},
        {"chest_parts_clip", {stop(1), gotoAndPlay(49, "loop"), stop(250)}},
        {"chest_itemIcon", {stop(1)}},
        {"chest_levelBadge", {stop(1)}},
        {"chest_burst", {stop(1), stop(24)}},
    };
}

void registerRewards(platform::SymbolRegistry& registry) {
    registry.add<chest_Legendary_full_416>("chest_Legendary_full_416");
    registry.add<anim_zombieModeScore_428>("anim_zombieModeScore_428");
    registry.add(rewardClips());
}

}  // namespace longshot
