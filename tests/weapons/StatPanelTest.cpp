// The rifle shop's stat panel: what its texts say, and that every one of them
// fits, measured from the text as the renderer's fonts lay it out.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/events/MouseEvent.h"
#include "platform/render/Renderer.h"
#include "weapons/RifleShopSupport.h"
#include "weapons/btn_arsenalWpn.h"

namespace {

using longshot::screen_weapons_193;
using shop_tests::enterArsenal;
using shop_tests::enterUpgrades;
using shop_tests::rifle;
using shop_tests::text;
using testing_support::GameTestPlayer;

const char* const kBarred[] = {"power", "stability", "maxZoom", "firerate", "recoil"};

struct Rect {
    double left, top, right, bottom;
    bool overlaps(const Rect& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

// The panel's drawn body, in its own space.
constexpr Rect kPanel{0, 0, 400, 344};
// The renderer clips a text wider than its box less the 2 px gutters (half a pixel of slack).
constexpr double kGutter = 2;

// Where the field's text lies in the panel: its measured size placed in its
// box by its alignment.
Rect laidOut(const platform::TextField& field) {
    const double w = field.boxWidth(), tw = field.textWidth();
    double left = field.x() + kGutter;
    if (field.align() == "right") left = field.x() + w - kGutter - tw;
    else if (field.align() == "center") left = field.x() + (w - tw) / 2;
    const double top = field.y() + kGutter;
    return {left, top, left + tw, top + field.textHeight()};
}

// Every text of the panel fits its box and the panel, and a row's value and
// difference do not overlap.
void expectPanelTextsFit(const platform::MovieClip& stats, const std::string& what) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const char* key : kBarred) rows.push_back({std::string(key) + "_txt", std::string("statdiff_") + key + "_txt"});
    rows.push_back({"magSize_txt", "statdiff_magSize_txt"});
    for (const auto& [valueName, diffName] : rows) {
        std::vector<Rect> placed;
        for (const std::string& name : {valueName, diffName}) {
            const auto& field = stats.child<platform::TextField>(name);
            if (field.text().empty()) continue;
            const Rect r = laidOut(field);
            EXPECT_LE(field.textWidth(), field.boxWidth() - 2 * kGutter + 0.5)
                << what << ": \"" << field.text() << "\" is cut in " << name;
            EXPECT_TRUE(r.left >= kPanel.left && r.right <= kPanel.right && r.top >= kPanel.top &&
                        r.bottom <= kPanel.bottom)
                << what << ": \"" << field.text() << "\" of " << name << " runs out of the panel (" << r.left << ".."
                << r.right << ")";
            placed.push_back(r);
        }
        if (placed.size() == 2) {
            EXPECT_FALSE(placed[0].overlaps(placed[1])) << what << ": " << valueName << " overlaps " << diffName;
        }
    }
}

void setLevels(longshot::Weapon& w, int level) {
    w.stock_lvl = w.frame_lvl = w.scope_lvl = w.mag_lvl = level;
}

// Every rifle equipped at level 1 and at level 4, on the desk and previewing
// every rifle at level 1 and at level 4 in the arsenal: the widest values
// ("10000/2500") and differences ("+9995", "-9995") included.
TEST(StatPanel, EveryTextFitsForEveryRifleAtLevelsOneAndFour) {
    // Made before the movie starts: text measures with the renderer's fonts.
    auto renderer = std::make_unique<platform::Renderer>();
    GameTestPlayer p;
    p.runToHub();
    screen_weapons_193& shop = enterArsenal(p);
    const platform::MovieClip& stats = *shop.stats_mc;
    bool sawWidest = false;
    for (int e = 0; e < 10; ++e) {
        for (int equippedLevel : {1, 4}) {
            for (int r = 0; r < 10; ++r) setLevels(rifle(p, r), 1);
            setLevels(rifle(p, e), equippedLevel);
            p.main().equipWeapon(e);
            shop.calcWeaponStats();
            shop.updateUIwithStats();
            const std::string equipped = rifle(p, e).name + " at level " + std::to_string(equippedLevel);
            expectPanelTextsFit(stats, equipped + " on its own");
            for (int r = 0; r < 10; ++r) {
                for (int shownLevel : {1, 4}) {
                    if (r == e && shownLevel != equippedLevel) continue;
                    if (r != e) setLevels(rifle(p, r), shownLevel);
                    platform::MouseEvent click(platform::MouseEvent::CLICK);
                    shop.holder_menu->child<longshot::btn_arsenalWpn>(std::to_string(r)).dispatchEvent(click);
                    expectPanelTextsFit(stats, equipped + " previewing " + rifle(p, r).name + " at level " +
                                                   std::to_string(shownLevel));
                    sawWidest = sawWidest || text(stats, "power_txt") == "10000/2500";
                }
            }
        }
    }
    EXPECT_TRUE(sawWidest);
}

// A confirmed stock upgrade of the first rifle: the panel shows the new
// values with no preview left over, and stays so.
TEST(StatPanel, AfterAnUpgradeShowsTheNewValuesAlone) {
    GameTestPlayer p;
    p.runToHub();
    p.main().money = 100000;
    screen_weapons_193& shop = enterUpgrades(p);
    p.tap("root.screens_weapons.holder_menu.stock_btn");
    const platform::MovieClip& stats = *shop.stats_mc;
    ASSERT_EQ(text(stats, "statdiff_stability_txt"), "+4") << "the preview of stock level 2";
    ASSERT_TRUE(stats.child<platform::MovieClip>("stability_barsim").visible());
    p.tap("root.screens_weapons.purchase_btn");
    p.tap("root.screens_weapons.popup_confirm.popup.confirm_btn");
    ASSERT_EQ(rifle(p, 0).stock_lvl, 2);
    for (int check = 0; check < 2; ++check) {
        SCOPED_TRACE(check == 0 ? "at once" : "4 s later");
        EXPECT_EQ(text(stats, "stability_txt"), "8/15");
        EXPECT_EQ(text(stats, "recoil_txt"), "20/30");
        EXPECT_EQ(text(stats, "power_txt"), "5/15");
        EXPECT_NEAR(stats.child<platform::MovieClip>("stability_bar").scaleX(), 8.0 / 15, 1e-9);
        EXPECT_NEAR(stats.child<platform::MovieClip>("recoil_bar").scaleX(), 20.0 / 30, 1e-9);
        for (const char* key : kBarred) {
            EXPECT_EQ(text(stats, std::string("statdiff_") + key + "_txt"), "") << key;
            EXPECT_FALSE(stats.child<platform::MovieClip>(std::string(key) + "_barsim").visible()) << key;
            EXPECT_FALSE(stats.child<platform::MovieClip>(std::string("red") + key + "_barsim").visible()) << key;
        }
        EXPECT_EQ(text(stats, "statdiff_magSize_txt"), "");
        EXPECT_EQ(stats.child<platform::TextField>("magSize_txt").textColor(), 0xFFFFFFu);
        EXPECT_FALSE(shop.purchase_btn->visible());
        p.advanceMs(4000);
    }
    // The next selection previews the following level against the new values.
    p.tap("root.screens_weapons.holder_menu.stock_btn");
    EXPECT_EQ(text(stats, "statdiff_stability_txt"), "+7");
    EXPECT_EQ(text(stats, "stability_txt"), "15/15");
}

// Equipping a rifle while its preview's bars still move: the bars settle on
// the equipped rifle's fills, not on the preview's.
TEST(StatPanel, EquippingDuringAPreviewKeepsTheEquippedFills) {
    GameTestPlayer p;
    p.runToHub();
    rifle(p, 1).owned = true;
    screen_weapons_193& shop = enterArsenal(p);
    p.tap("root.screens_weapons.holder_menu.1");
    p.tap("root.screens_weapons.btn_equip");
    p.advanceMs(1000);
    // Back to the first rifle: a loss on every bar, its tweens half way.
    p.tap("root.screens_weapons.holder_menu.0");
    p.advanceFrames(3);
    p.tap("root.screens_weapons.btn_equip");
    p.advanceMs(1000);
    const platform::MovieClip& stats = *shop.stats_mc;
    EXPECT_EQ(text(stats, "power_txt"), "5/15");
    EXPECT_NEAR(stats.child<platform::MovieClip>("power_bar").scaleX(), 5.0 / 15, 1e-9);
    EXPECT_NEAR(stats.child<platform::MovieClip>("stability_bar").scaleX(), 4.0 / 15, 1e-9);
    EXPECT_NEAR(stats.child<platform::MovieClip>("recoil_bar").scaleX(), 10.0 / 30, 1e-9);
    EXPECT_FALSE(stats.child<platform::MovieClip>("redpower_barsim").visible());
}

}  // namespace
