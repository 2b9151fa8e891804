// Every child and label the reward popups address exists in the game's library.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "classes/Weapon.h"
#include "core/MainTimeline.h"
#include "platform/library/SymbolDef.h"
#include "platform/library/SymbolLibrary.h"
#include "rewards/ChestDrop.h"
#include "support/GameTestPlayer.h"

namespace reward_library_test {

using testing_support::GameTestPlayer;

// Throws with the symbol's name when it is missing, so a test fails with a readable reason and
// callers can use the reference without a null check.
const platform::SymbolDef& symbol(const std::string& name) {
    const platform::SymbolDef* def = GameTestPlayer::gameLibrary()->find(name);
    if (!def) throw std::runtime_error("no symbol " + name);
    return *def;
}

bool hasLabel(const platform::SymbolDef& def, const std::string& label) {
    return std::any_of(def.labels.begin(), def.labels.end(), [&](const auto& l) { return l.name == label; });
}

// The symbol of the child `name` of `def` on `frame`, or "".
std::string childOn(const platform::SymbolDef& def, const std::string& name, int frame) {
    // Both ends of a child's frame span count. The same name may be placed more than once with
    // different symbols, so the frame picks which one is meant; the first match wins.
    for (const auto& c : def.children)
        if (c.name == name && c.from <= frame && frame <= c.to) return c.symbol;
    return "";
}

// Returns 0 for a missing label. Callers that go on to look up children on that frame should check
// for it first, or the failure will name the child and not the label.
int labelFrame(const platform::SymbolDef& def, const std::string& label) {
    const auto at = std::find_if(def.labels.begin(), def.labels.end(), [&](const auto& l) { return l.name == label; });
    return at == def.labels.end() ? 0 : at->frame;
}

}  // namespace reward_library_test

using namespace reward_library_test;

// Names are looked up by exact text, so renaming a child or label in the library shows up here and
// not first in an open popup.
TEST(RewardLibrary, TheChestPopupsNamesAndTheItemIconsLabelsExist) {
    const auto& content = symbol("bonusPopupContent_415");
    // Both frames are checked in full, because a child present on frame 2 need not reach frame 3.
    for (int frame : {2, 3})
        for (const char* name : {"buy_btn", "skip_btn", "collect_btn", "price_txt", "skip_txt", "collect_txt",
                                 "title_txt", "title_txt2", "ic_goldbar", "chest_holder", "spinShine_mc",
                                 "ic_rifleParts", "ic_chestBucks", "ic_chestPowerups", "ic_all", "ic_all2", "ic_all3"})
            EXPECT_NE(childOn(content, name, frame), "") << name << " on frame " << frame;
    for (int frame : {2, 3}) {
        // The chest is resolved anew for each frame, since the holder may use a different symbol
        // there.
        const auto& chest = symbol(childOn(content, "chest_holder", frame));
        EXPECT_TRUE(hasLabel(chest, "loop") && hasLabel(chest, "open")) << chest.name;
    }
    EXPECT_NE(childOn(symbol("chest_Legendary_full_416"), "anim_highlight", 1), "");

    GameTestPlayer p;
    p.runToHub();
    const auto& weapons = *p.main().wpnObjectArray;
    // The count is asserted first because the label list below is built from it.
    ASSERT_EQ(weapons.size(), 10u);
    const auto& icon = symbol("chest_itemIcon");
    // The list grows to 38 labels: these 4, one for each of the 10 weapons, and 4 parts for each
    // of the first 6 weapons, which makes 24.
    std::vector<std::string> labels = {"money", "powerup1", "powerup2", "powerup3"};
    for (size_t i = 0; i < weapons.size(); ++i) {
        labels.push_back(weapons[i]->name);
        // Only weapons 0 to 5 get part labels; the rest appear on the icon as whole weapons only.
        for (int part = 1; part <= 4 && i < 6; ++part)
            labels.push_back(weapons[i]->name + " " + longshot::ChestDrop::partName(part));
    }
    EXPECT_EQ(labels.size(), 4u + 10u + 24u);
    for (const std::string& label : labels) {
        EXPECT_TRUE(hasLabel(icon, label)) << label;
        // The children are looked up on the label's own frame, so an icon that lacks them on just
        // one frame is found.
        const int frame = labelFrame(icon, label);
        for (const char* child : {"ic_alreadyOwned", "expl"}) EXPECT_NE(childOn(icon, child, frame), "") << child;
    }
    for (const char* label : {"money", "powerup1"})
        for (const char* child : {"txt1", "txt2"}) EXPECT_NE(childOn(icon, child, labelFrame(icon, label)), "");
    EXPECT_TRUE(hasLabel(symbol("ic_alreadyOwed_424"), "complete"));
}

// Walks down from the popup's content to the holder, its line and the five day slots, taking each
// symbol from the child before it. A missing link makes `symbol` throw at that step.
TEST(RewardLibrary, TheCalendarsNamesLabelsAndStopsExist) {
    const auto& content = symbol("genericPopupContent_6");
    const int frame = labelFrame(content, "dailyBonus");
    EXPECT_NE(childOn(content, "collect_btn", frame), "");
    const auto& holder = symbol(childOn(content, "holder_dailyBonus", frame));
    const auto& line = symbol(childOn(holder, "anim_line", 1));
    EXPECT_EQ(line.name, "anim_dailyBonus_line_78");
    // An exact length, so lengthening or shortening the line's animation has to be matched here.
    EXPECT_EQ(line.totalFrames, 145);
    for (int day = 1; day <= 5; ++day) {
        EXPECT_TRUE(hasLabel(line, "day" + std::to_string(day)));
        const auto& slot = symbol(childOn(holder, "db_0" + std::to_string(day), 1));
        for (const char* child : {"ic", "anim_highlight", "money_txt", "ic_curr", "ic_daycount"})
            EXPECT_NE(childOn(slot, child, 1), "") << child;
        EXPECT_TRUE(hasLabel(symbol(childOn(slot, "ic_curr", 1)), "gold"));
        EXPECT_EQ(symbol(childOn(slot, "ic", 1)).totalFrames, 5);
        const auto& marker = symbol(childOn(slot, "ic_daycount", 1));
        EXPECT_NE(childOn(marker, "txt", 1), "");
        // "bock" is the child's name as the library spells it and must not be corrected on one
        // side only.
        EXPECT_EQ(childOn(marker, "bock", 1), "bock_83");
    }
}

// The result screen's children are checked on frame 51 of the main timeline, then one level deeper
// for the text fields inside them.
TEST(RewardLibrary, TheZombieResultAndTheRewardPopupsNamesExist) {
    const auto& main = symbol("MainTimeline");
    for (const char* name : {"goHome_btn", "replay_btn", "doubleReward_btn", "ic_coins", "ic_xp", "missionResult_mc",
                             "flash_fx", "score_bar", "bar_score_bg"})
        EXPECT_NE(childOn(main, name, 51), "") << name << " on frame 51";
    EXPECT_TRUE(hasLabel(symbol(childOn(main, "missionResult_mc", 51)), "success"));
    for (const char* icon : {"ic_coins", "ic_xp"}) {
        const auto& def = symbol(childOn(main, icon, 51));
        EXPECT_NE(childOn(def, "ic_holder", 1), "");
        EXPECT_NE(childOn(def, "txt", 1), "");
    }
    EXPECT_NE(childOn(symbol(childOn(main, "bar_score_bg", 51)), "ic_halloweenCoin", 1), "");
    EXPECT_NE(childOn(symbol("ic_halloweenCoin"), "txt", 1), "");
    // Looked up by symbol name alone, not as a child of the result frame.
    EXPECT_NO_THROW(symbol("ic_halloweenCoinThresholdMarker"));
    const auto& panel = symbol("anim_zombieModeScore_428");
    // A lower bound, not an exact length: the panel may grow but must still reach frame 167.
    EXPECT_GE(panel.totalFrames, 167);
    // The two score rows are looked up on different frames, the first on 2 and the second on 87.
    for (const auto& [row, frame] : {std::pair{"scoreTxt_holder", 2}, std::pair{"scoreTxt_holder2", 87}}) {
        const auto& def = symbol(childOn(panel, row, frame));
        EXPECT_NE(childOn(def, "descr_txt", 1), "") << row;
        EXPECT_NE(childOn(def, "score_txt", 1), "") << row;
    }

    const auto& content = symbol("genericPopupContent_6");
    // Each popup kind is also the label of its frame in the shared content symbol, followed by the
    // children needed on that frame.
    const std::vector<std::pair<const char*, std::vector<const char*>>> frames = {
        {"fb_reward", {"confirm_btn"}},
        {"tellAFriendReward", {"confirm_btn", "txt1", "txt2"}},
        {"goldReward", {"confirm_btn", "txt1", "txt2"}},
        {"levelUp", {"levelUpTitle_txt", "levelUpsubtitle_txt"}},
        {"levelUpRewardScreen", {"btn"}},
        {"connectionTimeout", {"tryagain_btn", "leave_btn"}},
    };
    for (const auto& [kind, names] : frames) {
        const int frame = labelFrame(content, kind);
        // Ends the test on a missing label, because frame 0 would make every child below look
        // missing too.
        ASSERT_NE(frame, 0) << kind;
        for (const char* name : names) EXPECT_NE(childOn(content, name, frame), "") << name << " on " << kind;
    }
}
