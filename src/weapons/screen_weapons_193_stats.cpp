// The rifle shop's stat panel and rifle picture: the equipped rifle's stats as
// bars and texts, a preview set against them, and the flash after a purchase.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>

#include "classes/Weapon.h"
#include "core/MainTimeline.h"
#include "platform/events/ScriptError.h"
#include "platform/time/TimerFunctions.h"
#include "platform/tween/ease/Power1.h"
#include "platform/tween/ease/Power4.h"
#include "platform/tween/fl/easing/Regular.h"
#include "platform/tween/fl/easing/Strong.h"
#include "platform/tween/greensock/TweenMax.h"
#include "platform/value/Convert.h"
#include "platform/value/NumberFormat.h"
#include "weapons/ShopLayout.h"
#include "weapons/screen_weapons_193.h"

namespace longshot {

namespace shop_stats {

// Turns the equipped rifle's part levels into stat numbers on the main timeline, then into bar
// fills and texts. The numbers must be worked out first, because the bar step divides what it
// finds there, and the plain view and the preview both draw from the resulting fills. The preview
// sets simulated numbers, filled in beforehand by its caller, against the current ones and starts
// bar tweens, which the plain view stops again. The purchase flash works on the picture alone and
// ends through a timer.
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kGain = 0x00FF00;
constexpr uint32_t kLoss = 0xFF0000;
constexpr double kPreviewSlide = 10;
constexpr double kUpgradeSlide = 20;
// Matches the one-second shine and colour tweens in upgradeAnimation, so the shine is hidden once
// it has faded; change them together.
constexpr double kUpgradeMs = 1000;

std::string num(double value) { return platform::NumberFormat::toString(value); }

double capped(double fill) { return fill > 1 ? 1 : fill; }

// One barred stat of the preview.
struct PreviewRow {
    const char* key;
    double sim;
    double cur;
    double max;
    double maxText;
    bool lossCapsAtInverse;  // a loss ends at max / sim above the full bar
};

}  // namespace shop_stats


// Throws for a null list, for an index below 0 or past the end, and for an empty slot. The
// reference leads to the shared rifle, so writing through it, as completePartPurchase does,
// changes that rifle for the whole game.
Weapon& screen_weapons_193::weaponAt(int index) {
    const MainTimeline& root = MainTimeline::root();
    if (!root.wpnObjectArray) throw platform::ScriptError::nullReference("wpnObjectArray");
    const WeaponList& list = *root.wpnObjectArray;
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        throw platform::ScriptError::rangeError(
            1125, "The index " + std::to_string(index) + " is out of range " + std::to_string(list.size()) + ".");
    if (!list[index]) throw platform::ScriptError::nullReference("wpnObjectArray[" + std::to_string(index) + "]");
    return *list[index];
}

Weapon& screen_weapons_193::equipped() { return weaponAt(MainTimeline::root().wpnInArrayEquippedID); }

// Frame level gives power and fire rate, stock gives stability and recoil, scope gives zoom and
// mag gives magazine size. Run it after the equipped rifle or one of its levels changes, since the
// bars and texts read their current values from root.
void screen_weapons_193::calcWeaponStats() {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("calcWeaponStats");
    const Weapon& w = equipped();
    root.wpn_power = shop::tableEntry(w.wpn_powerArray, w.frame_lvl);
    root.wpn_stability = shop::tableEntry(w.wpn_stabilityArray, w.stock_lvl);
    root.wpn_maxZoom = shop::tableEntry(w.wpn_maxZoomArray, w.scope_lvl);
    root.wpn_firerate = shop::tableEntry(w.wpn_firerateArray, w.frame_lvl);
    root.wpn_recoil = shop::tableEntry(w.wpn_recoilArray, w.stock_lvl);
    root.wpn_magSize = shop::tableEntry(w.wpn_magSizeArray, w.mag_lvl);
}

// The table entry at ui_bar_maxCapIndex stands for a full bar, so power 30 with 40 at that index
// fills 0.75. The fills stay in members, which simulateUIwithStats later takes as its starting
// point.
void screen_weapons_193::ui_bar_calculation() {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("ui_bar_calculation");
    const Weapon& w = equipped();
    const int k = ui_bar_maxCapIndex;
    root.wpn_powerMax = shop::tableEntry(w.wpn_powerArray, k);
    power_barCurrentPercentage = shop_stats::capped(root.wpn_power / root.wpn_powerMax);
    // Fire rate is turned round, so a lower stored number gives a longer bar: 30 of 100 fills 0.7.
    // Its maximum is the one root already holds, not a table entry.
    firerate_barCurrentPercentage = shop_stats::capped(1 - root.wpn_firerate / root.wpn_firerateMax);
    root.wpn_recoilMax = shop::tableEntry(w.wpn_recoilArray, k);
    recoil_barCurrentPercentage = shop_stats::capped(root.wpn_recoil / root.wpn_recoilMax);
    root.wpn_stabilityMax = shop::tableEntry(w.wpn_stabilityArray, k);
    stability_barCurrentPercentage = shop_stats::capped(root.wpn_stability / root.wpn_stabilityMax);
    root.wpn_maxZoomMax = shop::tableEntry(w.wpn_maxZoomArray, k);
    maxZoom_barCurrentPercentage = shop_stats::capped(root.wpn_maxZoom / root.wpn_maxZoomMax);
}

// Shows the equipped rifle alone: with the preview bars hidden, the differences
// of the last preview go too, and so do its bar tweens (after a purchase or an
// equip they would compare the rifle with what it was before, or end on the
// previewed fill).
void screen_weapons_193::updateUIwithStats() {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("updateUIwithStats");
    for (const auto& tween : barTweens_) tween->stop();
    barTweens_.clear();
    for (const char* key : {"power", "stability", "maxZoom", "firerate", "recoil"}) {
        statClip(std::string(key) + "_barsim").setVisible(false);
        statClip(std::string("red") + key + "_barsim").setVisible(false);
        statText(std::string("statdiff_") + key + "_txt").setText("");
    }
    statText("statdiff_magSize_txt").setText("");
    ui_bar_calculation();
    statText("power_txt").setText(shop_stats::num(root.wpn_power) + "/" + shop_stats::num(root.wpn_powerMax));
    statClip("power_bar").setScaleX(power_barCurrentPercentage);
    statText("firerate_txt").setText(shop_stats::num(100 - root.wpn_firerate) + "/" + shop_stats::num(root.wpn_firerateMax));
    statClip("firerate_bar").setScaleX(firerate_barCurrentPercentage);
    statText("recoil_txt").setText(shop_stats::num(root.wpn_recoil) + "/" + shop_stats::num(root.wpn_recoilMax));
    statClip("recoil_bar").setScaleX(recoil_barCurrentPercentage);
    statText("stability_txt").setText(shop_stats::num(root.wpn_stability) + "/" + shop_stats::num(root.wpn_stabilityMax));
    statClip("stability_bar").setScaleX(stability_barCurrentPercentage);
    statText("maxZoom_txt").setText(shop_stats::num(root.wpn_maxZoom) + "/" + shop_stats::num(root.wpn_maxZoomMax));
    statClip("maxZoom_bar").setScaleX(maxZoom_barCurrentPercentage);
    platform::TextField& mag = statText("magSize_txt");
    mag.setText(shop_stats::num(root.wpn_magSize));
    mag.setTextColor(shop_stats::kWhite);
}

// Draws the val_*_sim numbers that the part selection has put on root against the current wpn_*
// numbers. It relies on ui_bar_calculation having run for the same rifle, because the saved fills
// are not worked out again here.
void screen_weapons_193::simulateUIwithStats() {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("simulateUIwithStats");
    // Fills go back to the equipped values first, since an earlier loss preview leaves a bar at
    // its previewed fill and the rows below start their slides from bar.scaleX().
    statClip("power_bar").setScaleX(power_barCurrentPercentage);
    statClip("stability_bar").setScaleX(stability_barCurrentPercentage);
    statClip("maxZoom_bar").setScaleX(maxZoom_barCurrentPercentage);
    statClip("firerate_bar").setScaleX(firerate_barCurrentPercentage);
    statClip("recoil_bar").setScaleX(recoil_barCurrentPercentage);
    platform::TextField& mag = statText("magSize_txt");
    mag.setText(shop_stats::num(root.wpn_magSize));
    mag.setTextColor(shop_stats::kWhite);

    // The picture slides into its rest place, wherever an earlier slide left it.
    const double rest = wpnHolderRestX();
    platform::fl::Tween(wpn_holder.get(), "x", platform::fl::easing::Strong::easeOut, rest - shop_stats::kPreviewSlide, rest, 0.5,
                        true);

    // val_firerate_sim is already held as 100 minus the table value, so the current rate is put on
    // the same scale before the two are compared.
    const double shownFireRate = 100 - root.wpn_firerate;
    const shop_stats::PreviewRow rows[] = {
        {"power", double(root.val_power_sim), double(root.wpn_power), double(root.val_power_Max),
         double(root.val_power_MaxText), false},
        {"firerate", double(root.val_firerate_sim), shownFireRate, double(root.val_firerate_Max),
         double(root.val_firerate_MaxText), false},
        {"recoil", double(root.val_recoil_sim), double(root.wpn_recoil), double(root.val_recoil_Max),
         double(root.val_recoil_MaxText), true},
        {"stability", double(root.val_stability_sim), double(root.wpn_stability), double(root.val_stability_Max),
         double(root.val_stability_MaxText), true},
        {"maxZoom", double(root.val_maxZoom_sim), root.wpn_maxZoom, double(root.val_maxZoom_Max),
         double(root.val_maxZoom_MaxText), true},
    };
    for (const shop_stats::PreviewRow& row : rows) {
        const std::string key = row.key;
        const bool fireRate = key == "firerate";
        // For fire rate the two subtractions from 100 cancel out, so every row amounts to
        // previewed minus current: 20 going to 30 shows "+10", and no change shows nothing.
        const double d = fireRate ? (100 - (100 - row.sim)) - shownFireRate : row.sim - row.cur;
        statText("statdiff_" + key + "_txt").setText(d == 0 ? "" : d > 0 ? "+" + shop_stats::num(d) : shop_stats::num(d));
        statText(key + "_txt").setText(shop_stats::num(row.sim) + "/" + shop_stats::num(row.maxText));
        platform::MovieClip& bar = statClip(key + "_bar");
        platform::MovieClip& sim = statClip(key + "_barsim");
        platform::MovieClip& loss = statClip("red" + key + "_barsim");
        const double fill = row.sim / row.max;
        sim.setScaleX(fill);
        sim.setVisible(true);
        // On a gain the current bar stays put and the simulated one grows past it: power 20 going
        // to 30 of 40 slides from 0.5 to 0.75. The slide ends at 1 at the latest.
        tweenBar(sim, bar.scaleX(), std::min(fill, 1.0));
        const bool isLoss = fireRate ? row.sim < platform::Convert::toInt32(shownFireRate) : row.sim < row.cur;
        if (isLoss) {
            // The red bar must take the old fill before the next line overwrites it. Red then
            // stays there while the current bar slides down: 30 going to 20 of 40 leaves red at
            // 0.75 and moves the bar from 0.75 to 0.5.
            loss.setScaleX(bar.scaleX());
            bar.setScaleX(fill);
            // The inverse applies only to recoil, stability and zoom above a full bar: a preview
            // of 50 against a maximum of 40 ends at 40 / 50 = 0.8 instead of 1.25.
            const double end = row.lossCapsAtInverse && fill > 1 ? row.max / row.sim : fill;
            tweenBar(bar, loss.scaleX(), end);
            loss.setVisible(true);
            sim.setVisible(false);
        } else {
            loss.setVisible(false);
        }
    }

    const double magDiff = root.val_magSize_sim - root.wpn_magSize;
    platform::TextField& magDiffText = statText("statdiff_magSize_txt");
    if (magDiff == 0) {
        magDiffText.setText("");
        mag.setTextColor(shop_stats::kWhite);
    } else if (magDiff > 0) {
        magDiffText.setText("+" + shop_stats::num(magDiff));
        mag.setTextColor(shop_stats::kGain);
    } else {
        magDiffText.setText(shop_stats::num(magDiff));
        mag.setTextColor(shop_stats::kLoss);
    }
    mag.setText(shop_stats::num(root.val_magSize_sim));
}

// Keeps ownership of each bar tween in barTweens_, which is what lets updateUIwithStats stop a
// preview half way. Ten is five rows with one tween for the simulated bar and one more for a loss.
void screen_weapons_193::tweenBar(platform::MovieClip& bar, double from, double to) {
    // Finished tweens are dropped as new ones come; a preview starts at most ten.
    std::erase_if(barTweens_, [](const auto& tween) { return !tween->isPlaying(); });
    barTweens_.push_back(std::make_unique<platform::fl::Tween>(&bar, "scaleX", platform::fl::easing::Regular::easeInOut,
                                                               from, to, barAnimationTime, true));
}

// The holder goes to the frame named after the rifle before its part clips are looked up, so the
// levels land on that frame's parts. A level serves directly as a frame number: stock level 2
// stops the stock clip at frame 2.
void screen_weapons_193::showWeapon(const Weapon& weapon) {
    wpn_holder->gotoAndStop(weapon.name);
    wpn_holder->child<platform::MovieClip>("stock").gotoAndStop(weapon.stock_lvl);
    wpn_holder->child<platform::MovieClip>("frame").gotoAndStop(weapon.frame_lvl);
    wpn_holder->child<platform::MovieClip>("scope").gotoAndStop(weapon.scope_lvl);
    wpn_holder->child<platform::MovieClip>("mag").gotoAndStop(weapon.mag_lvl);
}

// Shows each part at the level the rifle owns, so a caller that wants to preview a part has to
// move that part's clip afterwards, as selectPart does.
void screen_weapons_193::previewWeapon() {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("previewWeapon");
    const Weapon& w = equipped();
    root.scopeID = w.name;
    showWeapon(w);
}

// The picture jumps 20 to the left and takes the flash colours, then tweens bring both back while
// the shine fades from 0.2 to nothing. The slide aims at wpnHolderRestX and not at the current x,
// so a purchase during an earlier slide still ends in the right place.
void screen_weapons_193::upgradeAnimation() {
    MainTimeline::root().setCrashTags("upgradeAnimation");
    spinShine->play();
    spinShine->setAlpha(0.2);
    spinShine->setVisible(true);
    wpn_holder->setColorTransform(myUpgradeColorTransform);
    const double rest = wpnHolderRestX();
    wpn_holder->setX(rest - shop_stats::kUpgradeSlide);
    platform::TweenMax::to(wpn_holder.get(), 0.5, platform::TweenVars().x(rest).ease(platform::Power4::easeOut));
    platform::TweenMax::to(spinShine.get(), 1, platform::TweenVars().alpha(0).ease(platform::Power1::easeOut));
    platform::TweenMax::to(wpn_holder.get(), 1,
                           platform::TweenVars().colorTransform(myDefaultWpnColorTransform).ease(platform::Power1::easeOut));
    myUpgradeTimeout = platform::setTimeout(this, &screen_weapons_193::upgradeAnimationComplete, shop_stats::kUpgradeMs);
}

void screen_weapons_193::upgradeAnimationComplete() {
    MainTimeline::root().setCrashTags("upgradeAnimationComplete");
    // The timer can fire after the screen has left the stage or lost its shine clip, so both are
    // checked before the clip is touched.
    if (!onStage() || !spinShine) return;
    spinShine->gotoAndStop(1);
    spinShine->setVisible(false);
}

}  // namespace longshot
