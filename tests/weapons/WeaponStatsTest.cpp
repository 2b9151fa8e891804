/*
 * Checks the main timeline's rifle statistics: which values follow from the equipped rifle's four
 * part levels, how equipping changes them, and which script errors a bad index or list raises.
 * Each test starts from a new player already run to the hub, so the first rifle is equipped and
 * its values are computed. Tests then change levels, the equipped index or the rifle list
 * directly, call the timeline's methods, and compare the `wpn_` fields that those methods leave
 * behind. Because results live in these shared fields, a level change shows up only after a
 * recalculation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "classes/Weapon.h"
#include "classes/WeaponHandler.h"
#include "core/MainTimeline.h"
#include "platform/events/ScriptError.h"
#include "support/GameTestPlayer.h"

namespace {

using longshot::MainTimeline;
using longshot::Weapon;
using testing_support::GameTestPlayer;

// Filled by position in braces, so the field order must match both `statsOf` and every expected
// row in the tables below.
struct Stats {
    int power;
    int stability;
    double maxZoom;
    double firerate;
    int recoil;
    double magSize;
};

Stats statsOf(const MainTimeline& m) {
    return {m.wpn_power, m.wpn_stability, m.wpn_maxZoom, m.wpn_firerate, m.wpn_recoil, m.wpn_magSize};
}

void expectStats(const MainTimeline& m, const Stats& want) {
    const Stats got = statsOf(m);
    EXPECT_EQ(got.power, want.power);
    EXPECT_EQ(got.stability, want.stability);
    // NaN is unequal even to itself, so an expected NaN needs its own check; a plain equality
    // would fail on the right result.
    if (std::isnan(want.maxZoom)) {
        EXPECT_TRUE(std::isnan(got.maxZoom));
    } else {
        EXPECT_EQ(got.maxZoom, want.maxZoom);
    }
    EXPECT_EQ(got.firerate, want.firerate);
    EXPECT_EQ(got.recoil, want.recoil);
    EXPECT_EQ(got.magSize, want.magSize);
}

// Counts over the whole list, so a flag left on the previous rifle shows as 2 and a lost one as 0.
// The list must not be null here.
int equippedCount(const MainTimeline& m) {
    int count = 0;
    for (const auto& w : *m.wpnObjectArray) count += w->equipped ? 1 : 0;
    return count;
}

// Both name and number must match. Only `ScriptError` is caught; another exception type leaves the
// helper and fails the test.
template <typename Call>
void expectScriptError(Call call, const std::string& name, int id) {
    try {
        call();
        ADD_FAILURE() << "no error";
    } catch (const platform::ScriptError& e) {
        EXPECT_EQ(e.name(), name);
        EXPECT_EQ(e.errorID(), id);
    }
}

class WeaponStats : public ::testing::Test {
protected:
    void SetUp() override { player.runToHub(); }

    MainTimeline& main() { return player.main(); }
    Weapon& rifle(std::size_t i) { return *main().wpnObjectArray->at(i); }

    GameTestPlayer player;
};

TEST_F(WeaponStats, HubEntryComputesTheStarterRifle) {
    // Frame 43 runs the hub's computation over the set-up defaults
    // (200, 100, 100, 20, 200, 5).
    expectStats(main(), {5, 4, 4, 100, 10, 1});
    EXPECT_EQ(main().wpnInArrayEquippedID, 0);
    EXPECT_EQ(main().getCurrentWeaponString(), "The Huntsman");
    EXPECT_EQ(main().getCurrentWeaponUpgradesNumber(), 0);
}

TEST_F(WeaponStats, EachPartSelectsItsOwnStats) {
    struct Case {
        const char* what;
        int stock, frame, scope, mag;
        Stats want;
    };
    // Each row sets all four levels, so nothing carries over from the row before. In the last row,
    // frame 0 turns power and fire rate to 0 and scope 5 makes the zoom NaN, while stability 4,
    // recoil 10 and magazine 1 stay at their level 1 values.
    const std::vector<Case> cases = {
        {"all level 1", 1, 1, 1, 1, {5, 4, 4, 100, 10, 1}},
        {"stock 3: stability and recoil", 3, 1, 1, 1, {5, 15, 4, 100, 30, 1}},
        {"frame 2: power and fire rate", 1, 2, 1, 1, {10, 4, 4, 95, 10, 1}},
        {"scope 4: max zoom", 1, 1, 4, 1, {5, 4, 60, 100, 10, 1}},
        {"mag 4: magazine", 1, 1, 1, 4, {5, 4, 4, 100, 10, 5}},
        {"all level 4", 4, 4, 4, 4, {60, 60, 60, 70, 60, 5}},
        // Past the table's end a read is undefined: int() gives 0, Number() NaN.
        {"scope 5 and frame 0", 1, 0, 5, 1, {0, 4, longshot::NaN, 0, 10, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Weapon& w = rifle(0);
        w.stock_lvl = c.stock;
        w.frame_lvl = c.frame;
        w.scope_lvl = c.scope;
        w.mag_lvl = c.mag;
        main().calcWeaponStats();
        EXPECT_EQ(main().lastFuncTag, "calcWeaponStats");
        expectStats(main(), c.want);
        main().calcWeaponStatsCity();
        EXPECT_EQ(main().lastFuncTag, "calcWeaponStatsCity");
        expectStats(main(), c.want);
    }
}

TEST_F(WeaponStats, EquipWeaponMovesTheFlagAndRecomputes) {
    struct Case {
        int index;
        std::string name;
        Stats want;
    };
    const std::vector<Case> cases = {
        {2, "The H\xC3\xBClk", {75, 45, 65, 95, 25, 5}},
        {9, "Long Boi", {2000, 1000, 850, 95, 1600, 3}},
        {9, "Long Boi", {2000, 1000, 850, 95, 1600, 3}},  // already equipped
        {0, "The Huntsman", {5, 4, 4, 100, 10, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for each case, so the exact trace below holds this call's steps alone: one equip
        // followed by one recalculation, even when the rifle was already equipped.
        main().lastStackTrace = "start";
        main().equipWeapon(c.index);
        EXPECT_EQ(main().wpnInArrayEquippedID, c.index);
        EXPECT_EQ(equippedCount(main()), 1);
        EXPECT_TRUE(rifle(c.index).equipped);
        EXPECT_EQ(main().lastStackTrace, "start | equipWeapon | calcWeaponStats");
        expectStats(main(), c.want);
        EXPECT_EQ(main().getCurrentWeaponString(), c.name);
        EXPECT_EQ(main().scopeID, "The Huntsman") << "equipping leaves the reticle alone";
    }
}

// Level 1 counts as no upgrade, so the number is the sum of the levels less 4: 2, 3, 1, 4 gives 10
// - 4 = 6. The first rifle, fully upgraded but not equipped, would add 12 if it were counted.
TEST_F(WeaponStats, UpgradesNumberCountsTheEquippedRifleOnly) {
    struct Case {
        int stock, frame, scope, mag;
        int want;
    };
    const std::vector<Case> cases = {
        {1, 1, 1, 1, 0}, {2, 1, 1, 1, 1}, {2, 3, 1, 4, 6}, {4, 4, 4, 4, 12},
    };
    main().equipWeapon(3);
    Weapon& other = rifle(0);
    other.stock_lvl = other.frame_lvl = other.scope_lvl = other.mag_lvl = 4;
    for (const Case& c : cases) {
        Weapon& w = rifle(3);
        w.stock_lvl = c.stock;
        w.frame_lvl = c.frame;
        w.scope_lvl = c.scope;
        w.mag_lvl = c.mag;
        // A marker value: it survives only if the call writes no tag of its own.
        main().lastFuncTag = "before";
        EXPECT_EQ(main().getCurrentWeaponUpgradesNumber(), c.want)
            << c.stock << "," << c.frame << "," << c.scope << "," << c.mag;
        EXPECT_EQ(main().lastFuncTag, "before") << "no breadcrumb";
    }
}

TEST_F(WeaponStats, InvalidRifleIndexRaisesInsteadOfReadingAnything) {
    const Stats before = statsOf(main());
    // The two nearest indices outside the ten rifles, one on each side.
    for (int index : {-1, 10}) {
        SCOPED_TRACE(index);
        expectScriptError([&] { main().equipWeapon(index); }, "RangeError", 1125);
        EXPECT_EQ(main().wpnInArrayEquippedID, 0);
        EXPECT_TRUE(rifle(0).equipped) << "flags untouched";
        EXPECT_EQ(equippedCount(main()), 1);

        // Set directly, since `equipWeapon` refuses such an index; this reaches the methods that
        // read the stored one.
        main().wpnInArrayEquippedID = index;
        expectScriptError([&] { main().calcWeaponStats(); }, "RangeError", 1125);
        expectScriptError([&] { main().getCurrentWeaponString(); }, "RangeError", 1125);
        expectScriptError([&] { main().getCurrentWeaponUpgradesNumber(); }, "RangeError", 1125);
        // Put back so the next round again starts from the first rifle, as its checks expect.
        main().wpnInArrayEquippedID = 0;
    }
    // The failed calls must leave the earlier results whole, with no field partly updated.
    expectStats(main(), before);

    // The developer panel's rifle reset leaves an empty list.
    main().wpnObjectArray = std::make_shared<longshot::WeaponList>();
    // The stored index is 0 here, valid before but out of range in an empty list.
    expectScriptError([&] { main().calcWeaponStatsCity(); }, "RangeError", 1125);
    expectScriptError([&] { main().equipWeapon(0); }, "RangeError", 1125);

    // A null list is a different failure from an empty one: a TypeError instead of a RangeError.
    // This comes last because `rifle` and `equippedCount` dereference the list.
    main().wpnObjectArray = nullptr;
    expectScriptError([&] { main().calcWeaponStats(); }, "TypeError", 1009);
}

}  // namespace
