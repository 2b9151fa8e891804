/*
 * Checks the catalogue of ten rifles that a default-built WeaponHandler holds, the way
 * createWeapon extends it, and the dump of one record to a Value. Rules that hold for the whole
 * catalogue are tested by looping over it, while four chosen rifles are compared number by number.
 * Stat tables have five entries and price tables four, both with a 0 in slot 0, so that a part
 * level, which starts at 1, can serve as the index.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classes/Weapon.h"
#include "classes/WeaponHandler.h"
#include "platform/value/Value.h"
#include "platform/value/ValueArray.h"
#include "platform/value/ValueObject.h"

namespace longshot {
namespace {

using platform::Value;
using Table = Weapon::Table;

// The order matters because other tests here pick rifles by position, such as index 2 for the
// third row. One flag stands for both owned and equipped, since the first rifle starts with both
// and the others with neither.
TEST(WeaponHandler, TenRiflesInCatalogueOrder) {
    struct Case {
        std::string name;
        int price;
        bool ownedAndEquipped;
    };
    const std::vector<Case> cases = {
        {"The Huntsman", 2100, true},     {"The Professional", 8025, false}, {"The H\xC3\xBClk", 14000, false},
        {"The Russian", 40000, false},    {"The Silence", 99500, false},     {"The Badass", 119500, false},
        {"The Safari", 145000, false},    {"The Swift", 199500, false},      {"The Olympic", 250000, false},
        {"Long Boi", 349000, false},
    };
    const WeaponHandler handler;
    ASSERT_NE(handler.wpnsArray, nullptr);
    ASSERT_EQ(handler.wpnsArray->size(), cases.size());
    // The counter stays at 0 although ten rifles are in the list, so the number of rifles has to
    // be taken from the list's size.
    EXPECT_EQ(handler.numberOfWeapons, 0);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Weapon& w = *(*handler.wpnsArray)[i];
        SCOPED_TRACE(w.name);
        EXPECT_EQ(w.name, cases[i].name);
        EXPECT_EQ(w.price, cases[i].price);
        EXPECT_EQ(w.owned, cases[i].ownedAndEquipped);
        EXPECT_EQ(w.equipped, cases[i].ownedAndEquipped);
        EXPECT_FALSE(w.lockedFromBeginning);
        EXPECT_EQ(w.stock_lvl, 1);
        EXPECT_EQ(w.frame_lvl, 1);
        EXPECT_EQ(w.scope_lvl, 1);
        EXPECT_EQ(w.mag_lvl, 1);
    }
}

// Fire rate is the one stat whose numbers fall as the level rises; the other five must grow
// strictly, so two equal neighbours fail.
TEST(WeaponHandler, TableShapesAndDirections) {
    const WeaponHandler handler;
    for (const auto& weapon : *handler.wpnsArray) {
        const Weapon& w = *weapon;
        SCOPED_TRACE(w.name);
        struct Stat {
            const char* name;
            const Table* table;
            bool falls;
        };
        const std::vector<Stat> stats = {
            {"power", &w.wpn_powerArray, false},     {"stability", &w.wpn_stabilityArray, false},
            {"maxZoom", &w.wpn_maxZoomArray, false}, {"firerate", &w.wpn_firerateArray, true},
            {"recoil", &w.wpn_recoilArray, false},   {"magSize", &w.wpn_magSizeArray, false},
        };
        for (const Stat& s : stats) {
            const Table& t = *s.table;
            // Stops on a wrong size, because the loop below reads up to index 4.
            ASSERT_EQ(t.size(), 5u) << s.name;
            EXPECT_EQ(t[0], 0) << s.name;
            // Starts at 2 because level 1 has only the placeholder 0 before it. Starting at 1
            // would break the falling case: the first rifle's fire rate goes from 0 to 100 before
            // it drops to 95.
            for (std::size_t level = 2; level <= 4; ++level) {
                if (s.falls) {
                    EXPECT_LT(t[level], t[level - 1]) << s.name << " level " << level;
                } else {
                    EXPECT_GT(t[level], t[level - 1]) << s.name << " level " << level;
                }
            }
        }
        // Prices need not rise from level to level: the first rifle's scope costs 600, then 400,
        // then 475. Entry 1 is left unchecked because it can be 0, as in the magazine prices of
        // "Long Boi".
        for (const Table* prices : {&w.framePrice, &w.stockPrice, &w.scopePrice, &w.magPrice}) {
            ASSERT_EQ(prices->size(), 4u);
            EXPECT_EQ((*prices)[0], 0);
            EXPECT_GT((*prices)[2], 0);
            EXPECT_GT((*prices)[3], 0);
        }
    }
}

TEST(WeaponHandler, SelectedRowsMatchTheTables) {
    struct Case {
        std::size_t index;
        // All ten members have the same type and the rows fill them by position, so reordering
        // these names would silently pair the numbers with the wrong tables.
        Table power, stability, maxZoom, firerate, recoil, magSize, frame, stock, scope, mag;
    };
    const std::vector<Case> cases = {
        {0, {0, 5, 10, 15, 60}, {0, 4, 8, 15, 60}, {0, 4, 10, 15, 60}, {0, 100, 95, 90, 70}, {0, 10, 20, 30, 60},
         {0, 1, 2, 3, 5}, {0, 600, 600, 1125}, {0, 750, 650, 1125}, {0, 600, 400, 475}, {0, 150, 150, 225}},
        {4, {0, 195, 400, 585, 2340}, {0, 240, 300, 375, 1500}, {0, 210, 300, 450, 1800}, {0, 70, 60, 50, 40},
         {0, 140, 320, 500, 2000}, {0, 3, 5, 10, 16}, {0, 35000, 22500, 28200}, {0, 29000, 29000, 43850},
         {0, 35600, 22500, 28125}, {0, 1600, 1050, 2100}},
        {7, {0, 950, 1250, 1600, 4500}, {0, 950, 1650, 1800, 3200}, {0, 700, 800, 975, 1500}, {0, 30, 15, 5, 2},
         {0, 650, 1100, 1550, 6200}, {0, 5, 7, 15, 25}, {0, 42750, 27000, 33750}, {0, 105000, 71250, 78750},
         {0, 99000, 57500, 62500}, {0, 16000, 12500, 20000}},
        {9, {0, 2000, 2250, 2500, 10000}, {0, 1000, 1150, 1300, 3000}, {0, 850, 950, 1100, 3200},
         {0, 95, 90, 85, 70}, {0, 1600, 1670, 1850, 7150}, {0, 3, 5, 8, 16}, {0, 30000, 45000, 64900},
         {0, 60000, 67500, 75000}, {0, 25500, 28500, 33000}, {0, 0, 9500, 14500}},
    };
    const WeaponHandler handler;
    for (const Case& c : cases) {
        // Uses at() so that an index outside the list throws instead of reading stray memory.
        const Weapon& w = *handler.wpnsArray->at(c.index);
        SCOPED_TRACE(w.name);
        EXPECT_EQ(w.wpn_powerArray, c.power);
        EXPECT_EQ(w.wpn_stabilityArray, c.stability);
        EXPECT_EQ(w.wpn_maxZoomArray, c.maxZoom);
        EXPECT_EQ(w.wpn_firerateArray, c.firerate);
        EXPECT_EQ(w.wpn_recoilArray, c.recoil);
        EXPECT_EQ(w.wpn_magSizeArray, c.magSize);
        EXPECT_EQ(w.framePrice, c.frame);
        EXPECT_EQ(w.stockPrice, c.stock);
        EXPECT_EQ(w.scopePrice, c.scope);
        EXPECT_EQ(w.magPrice, c.mag);
    }
    // "The Swift" shares its frame prices with "The Badass".
    EXPECT_EQ(handler.wpnsArray->at(7)->framePrice, handler.wpnsArray->at(5)->framePrice);
}

TEST(WeaponHandler, CreateWeaponAppendsARecordWithPartsAtLevelOne) {
    WeaponHandler handler;
    // Keeps hold of the list from before the call, so that the test can tell growing it in place
    // from replacing it with a new one. Code that holds the list from earlier therefore sees the
    // added rifle too.
    const auto list = handler.wpnsArray;
    // The flags alternate and the tables that are checked below hold values found in no other
    // table, so an argument stored in the wrong field shows up.
    handler.createWeapon("Test Rifle", true, false, true, 7, {0, 1, 2, 3, 4}, {0, 5, 6, 7, 8}, {0, 9, 10, 11, 12},
                         {0, 40, 30, 20, 10}, {0, 1, 1, 1, 1}, {0, 2, 2, 2, 2}, {0, 11, 12, 13}, {0, 21, 22, 23},
                         {0, 31, 32, 33}, {0, 41, 42, 43});
    EXPECT_EQ(handler.wpnsArray, list) << "the same list grows";
    ASSERT_EQ(list->size(), 11u);
    const Weapon& w = *list->back();
    EXPECT_EQ(w.name, "Test Rifle");
    EXPECT_TRUE(w.owned);
    EXPECT_FALSE(w.equipped);
    EXPECT_TRUE(w.lockedFromBeginning);
    EXPECT_EQ(w.price, 7);
    // Four parts at level 1 add up to 4. No levels are passed to createWeapon, so they come from
    // the record's own starting state.
    EXPECT_EQ(w.stock_lvl + w.frame_lvl + w.scope_lvl + w.mag_lvl, 4);
    EXPECT_EQ(w.wpn_maxZoomArray, (Table{0, 9, 10, 11, 12}));
    EXPECT_EQ(w.scopePrice, (Table{0, 31, 32, 33}));
}

TEST(Weapon, ToValueDumpsFieldsInDeclarationOrder) {
    const WeaponHandler handler;
    // The handler is const, but that does not extend to the rifles in its list, so the record can
    // still be changed through it.
    Weapon& hulk = *handler.wpnsArray->at(2);
    // Two fields are moved away from their catalogue values to show that the dump reflects the
    // record as it is now. The equipped flag is left alone and must still come out false.
    hulk.owned = true;
    hulk.scope_lvl = 3;
    const Value dump = hulk.toValue();
    ASSERT_TRUE(dump.isObject());
    EXPECT_EQ(dump.asObject().keys(),
              (std::vector<std::string>{"name", "owned", "equipped", "lockedFromBeginning", "price", "stock_lvl",
                                        "frame_lvl", "scope_lvl", "mag_lvl", "wpn_powerArray",
                                        "wpn_stabilityArray", "wpn_maxZoomArray", "wpn_firerateArray",
                                        "wpn_recoilArray", "wpn_magSizeArray", "framePrice", "stockPrice",
                                        "scopePrice", "magPrice"}));
    EXPECT_EQ(dump.get("name").asString(), "The H\xC3\xBClk");
    EXPECT_TRUE(dump.get("owned").asBool());
    EXPECT_FALSE(dump.get("equipped").asBool());
    EXPECT_EQ(dump.get("price").asNumber(), 14000);
    EXPECT_EQ(dump.get("scope_lvl").asNumber(), 3);
    EXPECT_EQ(dump.get("wpn_powerArray").asArray().join(), "0,75,98,120,480");
    EXPECT_EQ(dump.get("stockPrice").asArray().join(), "0,4600,4537,7000");

    // The dump is a copy: changing it leaves the record alone.
    dump.get("wpn_powerArray").set(1, Value(1));
    // 75 is the catalogue value of slot 1, as in the joined text above.
    EXPECT_EQ(hulk.wpn_powerArray[1], 75);
}

}  // namespace
}  // namespace longshot
