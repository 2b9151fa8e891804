// The chest draws over fed numbers, and givePart applying a record once.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "classes/Weapon.h"
#include "core/MainTimeline.h"
#include "platform/storage/ValueJson.h"
#include "rewards/ChestDrop.h"
#include "support/GameTestPlayer.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"
#include "support/TraceCapture.h"

namespace {

using longshot::ChestDrop;
using longshot::Weapon;

// Stands for the highest random draw, which stays below 1. It is close enough to 1 to reach the
// top of each range: 2000 + 0.9999999 * 8000 cuts to 9999.
constexpr double kJustBelowOne = 0.9999999;

// Prices by rifle position, rising throughout. The full chest's compensation is worked out from
// them, so a changed price changes the expected money below.
const std::vector<int> kPrices = {0, 8025, 14000, 40000, 99500, 119500, 150000, 200000, 250000, 300000};

// Ten rifles; `owned` lists the owned positions; `levels` the part levels of all.
std::vector<std::shared_ptr<Weapon>> rifles(const std::vector<int>& owned, int levels = 1) {
    std::vector<std::shared_ptr<Weapon>> list;
    for (int i = 0; i < 10; ++i) {
        auto w = std::make_shared<Weapon>("Rifle " + std::to_string(i), false, false, false, kPrices[i],
                                          Weapon::Table{}, Weapon::Table{}, Weapon::Table{}, Weapon::Table{},
                                          Weapon::Table{}, Weapon::Table{}, Weapon::Table{}, Weapon::Table{},
                                          Weapon::Table{}, Weapon::Table{});
        // All four parts get the same level, so with level 4 whichever part is drawn is already
        // owned and the chest counts as a duplicate.
        w->stock_lvl = w->frame_lvl = w->scope_lvl = w->mag_lvl = levels;
        list.push_back(w);
    }
    for (int i : owned) list[i]->owned = true;
    return list;
}

// Hands out the listed draws in order in place of random numbers, which makes every chest result
// exact.
struct Fed {
    std::deque<double> draws;
    int used = 0;
    double operator()() {
        ++used;
        if (draws.empty()) {
            // Reading the front of an empty deque is undefined, so a draw too many is reported as
            // a failure and answered with 0.
            ADD_FAILURE() << "more draws than fed";
            return 0;
        }
        const double d = draws.front();
        draws.pop_front();
        return d;
    }
};

ChestDrop drawWith(const std::vector<std::shared_ptr<Weapon>>& list, const std::string& type, std::deque<double> draws,
                   std::vector<std::string>* trace = nullptr, int* used = nullptr) {
    // Shared, because the callable passed to draw may be copied. Each copy then takes from the
    // same deque, and the count and the leftovers can still be read here afterwards.
    auto fed = std::make_shared<Fed>(Fed{std::move(draws)});
    const ChestDrop drop = ChestDrop::draw(
        type == "full" ? 3 : 4, type, {list, 1000, 100}, [fed] { return (*fed)(); },
        [trace](const std::string& line) {
            if (trace) trace->push_back(line);
        });
    if (used) *used = fed->used;
    // Together with the failure inside Fed, this pins the exact number of draws, so a case also
    // fails when the chest code adds or drops one.
    EXPECT_TRUE(fed->draws.empty()) << "fewer draws than fed";
    return drop;
}

}  // namespace

TEST(ChestDrop, PartsChestDrawsAmongTheFirstSixOwnedRiflesInOrder) {
    struct Case {
        const char* what;
        std::vector<int> owned;
        int levels;
        std::deque<double> draws;  // rifle, part, bucks, power-up[, duplicate]
        int wpnID, partID, money, powerUpID;
        bool duplicate;
    };
    // A draw is scaled to the number of choices and cut. With rifles 0 and 4 owned, 0.49 * 2 cuts
    // to 0 and picks rifle 0, while 0.5 * 2 = 1 picks rifle 4. Part 1 + 0.6 * 4 = 3.4 gives 3. A
    // duplicate takes a fifth draw worth 2000 to 6999 more bucks: 9999 + 6999 = 16998.
    const std::vector<Case> cases = {
        {"only rifle 0, lowest draws", {0}, 1, {0, 0, 0, 0}, 0, 1, 2000, 1, false},
        {"only rifle 0, highest draws", {0}, 1, {kJustBelowOne, kJustBelowOne, kJustBelowOne, kJustBelowOne}, 0, 4,
         9999, 3, false},
        {"rifles 0 and 4: low draw gives 0", {0, 4}, 1, {0.49, 0.3, 0.5, 0.5}, 0, 2, 6000, 2, false},
        {"rifles 0 and 4: high draw gives 4", {0, 4}, 1, {0.5, 0.6, 0.5, 0.5}, 4, 3, 6000, 2, false},
        {"owned above position 5 never drawn", {0, 7, 8, 9}, 1, {kJustBelowOne, 0, 0, 0}, 0, 1, 2000, 1, false},
        {"no owned rifle (damaged save) gives rifle 0", {}, 1, {0.7, 0, 0, 0}, 0, 1, 2000, 1, false},
        {"duplicate, lowest extra", {0}, 4, {0, 0, 0, 0, 0}, 0, 1, 4000, 1, true},
        {"duplicate, highest extra", {0}, 4, {0, kJustBelowOne, kJustBelowOne, 0, kJustBelowOne}, 0, 4, 16998, 1,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> trace;
        const auto list = rifles(c.owned, c.levels);
        const ChestDrop d = drawWith(list, "parts", c.draws, &trace);
        EXPECT_EQ(d.chestType, "parts");
        EXPECT_EQ(d.wpnID, c.wpnID);
        EXPECT_EQ(d.partID, c.partID);
        EXPECT_EQ(d.partLevel, 4);
        EXPECT_EQ(d.wpnName, "Rifle " + std::to_string(c.wpnID));
        EXPECT_EQ(d.ic_id, d.wpnName + " " + ChestDrop::partName(c.partID));
        EXPECT_EQ(d.money, c.money);
        EXPECT_EQ(d.powerUpID, c.powerUpID);
        EXPECT_EQ(d.powerUpAmount, 5);
        EXPECT_EQ(d.alreadyOwn, c.duplicate);
        EXPECT_TRUE(trace.empty()) << "the parts draw writes no trace";
    }
}

TEST(ChestDrop, FullChestGivesARifleAboveTheHighestOwnedWithCompensation) {
    struct Case {
        std::vector<int> owned;
        double rifleDraw;
        int wpnID, money;  // bucks draw 0: 8000 + compensation
    };
    // Compensation is 100000 minus the rifle's price, and none when the price is higher: rifle 1
    // costs 8025, which leaves 91975. The lowest draw gives the position after the highest owned
    // one, so a gap is not filled: owning 0 and 2 leads to 3, not 1.
    const std::vector<Case> cases = {
        {{}, 0, 1, 8000 + 91975},            // none owned counts as 0
        {{0}, 0, 1, 8000 + 91975},
        {{0}, kJustBelowOne, 9, 8000},
        {{0, 1}, 0, 2, 8000 + 86000},
        {{0, 3}, 0, 4, 8000 + 500},
        {{0, 2}, 0, 3, 8000 + 60000},
        {{0, 4}, 0, 5, 8000},                // 119500 is above the chest's 100000
        {{0, 8}, 0.5, 9, 8000},
        {{0, 9}, 0.5, 9, 8000},              // the last rifle again, capped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "owned " << c.owned.size() << " draw " << c.rifleDraw);
        const auto list = rifles(c.owned);
        const ChestDrop d = drawWith(list, "full", {c.rifleDraw, 0, 0});
        EXPECT_EQ(d.wpnID, c.wpnID);
        EXPECT_EQ(d.money, c.money);
        EXPECT_FALSE(d.partID);
        EXPECT_FALSE(d.partLevel) << "3 is passed but the full chest keeps partLevel empty";
        EXPECT_EQ(d.ic_id, "");
        EXPECT_EQ(d.powerUpAmount, 10);
        EXPECT_EQ(d.powerUpID, 1);
    }
    // The highest draw brings the bucks to 12999, so the range is 8000 to 12999 before
    // compensation.
    const ChestDrop top = drawWith(rifles({0}), "full", {0, kJustBelowOne, kJustBelowOne});
    EXPECT_EQ(top.money, 12999 + 91975);
    EXPECT_EQ(top.powerUpID, 3);
}

TEST(ChestDrop, FullChestTraceLinesInOrder) {
    std::vector<std::string> trace;
    drawWith(rifles({0, 7}), "full", {0, 0, 0}, &trace);
    // The search for the highest owned rifle runs down from 9 and stops at the first hit, so rifle
    // 0 is never visited. Rifle 8 costs more than the chest's 100000, hence no compensation.
    EXPECT_EQ(trace, (std::vector<std::string>{"i: 9", "i: 8", "i: 7", "highestWeaponOwned: 7",
                                               "chestDropObject.wpnID: 8",
                                               "wpnObjectArray[chestDropObject.wpnID].price: 250000",
                                               "chestFullWpnValueInBucks: 100000", "moneyToComp full chest: 0",
                                               "total money in chest: 8000"}));
}

TEST(ChestDrop, AnotherChestTypeIsTheEmptyRecord) {
    int used = 0;
    // No draws are fed, so a chest type that is not known must return before asking for a random
    // number; just the type is kept in the record.
    const ChestDrop d = drawWith(rifles({0}), "gold", {}, nullptr, &used);
    EXPECT_EQ(used, 0);
    EXPECT_EQ(d.chestType, "gold");
    EXPECT_FALSE(d.wpnID || d.partID || d.partLevel || d.powerUpID || d.powerUpAmount);
    EXPECT_EQ(d.money, 0);
    EXPECT_EQ(d.wpnName, "");
    EXPECT_FALSE(d.alreadyOwn);
}

TEST(GivePart, AppliesTheRecordAndSavesOnce) {
    struct Case {
        const char* what;
        ChestDrop drop;
        int spotter, power, breath;  // stocks before
        int spotterAfter, powerAfter, breathAfter;
        int partLevelAfter;          // stock level of rifle 2
        bool ownedAfter;             // rifle 2
    };
    // Every such record names rifle 2 and level 4, so in the case without a part the unchanged
    // stock level shows that the missing part alone blocks the upgrade.
    auto parts = [](std::optional<int> part, int powerUp, int amount) {
        ChestDrop d;
        d.chestType = "parts";
        d.wpnID = 2;
        d.partID = part;
        d.partLevel = 4;
        d.money = 5000;
        d.powerUpID = powerUp;
        d.powerUpAmount = amount;
        return d;
    };
    ChestDrop full;
    full.chestType = "full";
    full.wpnID = 2;
    full.money = 5000;
    full.powerUpID = 3;
    full.powerUpAmount = 10;
    // Equal to the full chest in all but its type, so the rifle staying unowned is due to the type
    // alone.
    ChestDrop other = full;
    other.chestType = "gold";
    // Power-ups 1, 2 and 3 fill spotter, power and breath, whose stocks end at 3, 5 and 10: 2 + 5
    // spotters become 3. Part 2 is not the stock, so that level stays at 1.
    const std::vector<Case> cases = {
        {"stock to 4, spotter capped", parts(1, 1, 5), 2, 0, 0, 3, 0, 0, 4, false},
        {"power capped", parts(2, 2, 5), 0, 4, 0, 0, 5, 0, 1, false},
        {"no part", parts(std::nullopt, 3, 5), 0, 0, 9, 0, 0, 10, 1, false},
        {"whole rifle, breath capped", full, 0, 0, 9, 0, 0, 10, 1, true},
        {"unknown chest: bucks and power-up only", other, 0, 0, 0, 0, 0, 10, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder for each case keeps one case's save from being loaded by the next. It is
        // declared before the player and so outlives it.
        testing_support::TempDir dir;
        testing_support::GameTestPlayer::Options options;
        options.dataDir = dir.str();
        testing_support::GameTestPlayer p(options);
        p.runToHub();
        auto& m = p.main();
        m.spotter_ammo = c.spotter;
        m.power_ammo = c.power;
        m.breath_ammo = c.breath;
        const int money = m.money;
        m.givePart(c.drop);
        const Weapon& rifle = *(*m.wpnObjectArray)[2];
        EXPECT_EQ(rifle.stock_lvl, c.partLevelAfter);
        EXPECT_EQ(rifle.owned, c.ownedAfter);
        EXPECT_EQ(m.money, money + 5000);
        EXPECT_EQ(m.spotter_ammo, c.spotterAfter);
        EXPECT_EQ(m.power_ammo, c.powerAfter);
        EXPECT_EQ(m.breath_ammo, c.breathAfter);
        // The file is read without advancing a frame, so the save has to happen inside givePart
        // itself.
        const auto saved = platform::ValueJson::parse(testing_support::readFile(dir.path() / "LGS_1.json")).value;
        EXPECT_EQ(saved.get("money").toNumber(), money + 5000) << "saved at once";
        EXPECT_EQ(saved.get("breath_ammo").toNumber(), c.breathAfter);
        // Entry 0 of a rifle's saved row is its owned flag.
        EXPECT_EQ(saved.get("wpnSavesArray").at(2).at(0).toBoolean(), c.ownedAfter);
    }
}
