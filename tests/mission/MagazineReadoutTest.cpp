#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "classes/Weapon.h"
#include "classes/WeaponHandler.h"
#include "core/MainTimeline.h"
#include "mission/hud/bullets_381.h"
#include "platform/display/TextField.h"
#include "support/GameTestPlayer.h"
#include "support/MissionRig.h"

namespace {

using longshot::MainTimeline;
using longshot::bullets_381;
using testing_support::GameTestPlayer;
using testing_support::enterMission;

bullets_381& magazine(GameTestPlayer& p) { return p.get<bullets_381>("root.ammo_icons.bullets.bullets_holder"); }

// The rounds the picture shows beside the count.
struct Shown {
    int rounds = 0;
    int loaded = 0;
};

Shown shown(bullets_381& mag) {
    Shown s;
    for (int n = 1; n <= mag.roundIcons(); ++n) {
        std::string name = "r";
        name += std::to_string(n);
        auto& icon = mag.child<platform::MovieClip>(name);
        if (!icon.visible()) continue;
        ++s.rounds;
        if (icon.currentFrameLabel().value_or("") == "loaded") ++s.loaded;
    }
    return s;
}

int largestMagazine() {
    longshot::WeaponHandler rifles;
    int largest = 0;
    for (const auto& rifle : *rifles.wpnsArray)
        for (size_t level = 1; level < rifle->wpn_magSizeArray.size(); ++level)
            largest = std::max(largest, rifle->wpn_magSizeArray[level]);
    return largest;
}

}  // namespace

// The picture agrees with the count: as many rounds as the magazine holds,
// one dimmed per shot, all loaded again after a reload.
TEST(MagazineReadout, ShowsTheMagazinesRoundsAndDimsTheSpentOnes) {
    for (int size : {1, 2, 5, 8, 12, 20, 50}) {
        SCOPED_TRACE(size);
        GameTestPlayer p;
        enterMission(p);
        MainTimeline& m = p.main();
        m.wpn_magSize = size;
        m.currentAmmo = size;
        m.setUI();
        EXPECT_EQ(m.ammo_txt->text(), std::to_string(size) + "/" + std::to_string(size));
        Shown s = shown(magazine(p));
        EXPECT_EQ(s.rounds, size);
        EXPECT_EQ(s.loaded, size);

        const int shots = std::min(size, 2);
        for (int i = 0; i < shots; ++i) {
            m.isFiring = false;
            m.fire_func();
        }
        EXPECT_EQ(m.ammo_txt->text(), std::to_string(size - shots) + "/" + std::to_string(size));
        s = shown(magazine(p));
        EXPECT_EQ(s.rounds, size) << "spent rounds stay, dimmed";
        EXPECT_EQ(s.loaded, size - shots);

        m.reload_func();
        s = shown(magazine(p));
        EXPECT_EQ(s.rounds, size);
        EXPECT_EQ(s.loaded, size);
    }
}

// Every rifle at every part level: the picture has a round for each round
// its magazine holds.
TEST(MagazineReadout, HoldsTheLargestMagazineOfAnyRifle) {
    GameTestPlayer p;
    enterMission(p);
    EXPECT_GE(magazine(p).roundIcons(), largestMagazine());
}

// The first mission with the starting rifle: the count and the picture both say one round.
TEST(MagazineReadout, TheStartingRifleShowsItsOneRound) {
    GameTestPlayer p;
    enterMission(p);
    MainTimeline& m = p.main();
    EXPECT_EQ(m.ammo_txt->text(), "1/1");
    const Shown s = shown(magazine(p));
    EXPECT_EQ(s.rounds, 1);
    EXPECT_EQ(s.loaded, 1);
}

// The fullest magazine stays on the stage and covers neither the count nor
// the fire and reload buttons.
TEST(MagazineReadout, TheFullestMagazineCoversNoControl) {
    GameTestPlayer p;
    enterMission(p);
    MainTimeline& m = p.main();
    m.wpn_magSize = largestMagazine();
    m.setUI();
    m.reload_btn->setVisible(true);
    platform::DisplayObject& root = p.root();
    const platform::Rectangle rounds = magazine(p).getBounds(&root);
    EXPECT_GE(rounds.x, 0);
    EXPECT_GE(rounds.y, 0);
    EXPECT_LE(rounds.right(), 1136);
    for (platform::DisplayObject* control :
         {static_cast<platform::DisplayObject*>(m.ammo_txt.get()), m.getChildByName("fire_btn"),
          static_cast<platform::DisplayObject*>(m.reload_btn.get())}) {
        ASSERT_NE(control, nullptr);
        SCOPED_TRACE(control->name());
        EXPECT_FALSE(rounds.intersects(control->getBounds(&root)));
    }
}
