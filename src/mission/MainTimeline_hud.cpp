// The mission HUD, drawn once at mission start, and the side masks.
#include <algorithm>

#include "core/MainTimeline.h"
#include "mission/hud/bullets_381.h"
#include "platform/display/TextField.h"
#include "platform/value/Convert.h"
#include "platform/value/NumberFormat.h"

namespace longshot {

using platform::MovieClip;
using platform::TextField;

// Relies on calcWindDistanceZoom having run, since the distance and wind readouts are printed from
// its results.
void MainTimeline::setUI() {
    setCrashTags("setUI");
    powerup_ui_update();
    const std::string mag = platform::NumberFormat::toString(wpn_magSize);
    ammo_txt->setText(mag + "/" + mag);
    magazine_ui_update(platform::Convert::toInt32(wpn_magSize));
    auto& reticle = reticle_holder->child<MovieClip>("reticle_mc");
    // The scope's frame is chosen before the text fields are looked up below, because a jump can
    // replace the children of the clip.
    if (scopeID) reticle.gotoAndStop(*scopeID);
    reload_btn->setVisible(false);
    // Uses the same mapping as playerHit, one frame past the health value. A mission that starts
    // without health hides the bar altogether.
    if (health >= 1) healthbar_mc->gotoAndStop(std::max(1, health + 1));
    else healthbar_mc->setVisible(false);
    // A scene that names no objective leaves the card idle.
    if (!missionObjectiveInfoID.empty()) ui_missionObjective->gotoAndStop(missionObjectiveInfoID);

    auto& distanceTxt = reticle.child<TextField>("distance_txt");
    auto& windTxt = reticle.child<TextField>("wind_txt");
    distanceTxt.setText(std::to_string(distanceNumberForScope));
    // The number carries the wind's sign, so a negative wind of 4 reads "-4W".
    windTxt.setText(std::to_string(windScopeNumber) + "W");
    // A distance too small to cause any drop truncates to zero; the value, its caption and its
    // board are then removed from view together so no empty plate remains.
    if (distanceNumberForScope == 0) {
        distanceTxt.setText("");
        reticle.child<TextField>("distance_infotxt").setText("");
        reticle.child("distance_board").setVisible(false);
    }
    if (windScopeNumber == 0) {
        windTxt.setText("");
        reticle.child("wind_board").setVisible(false);
    }
    // Buttons are only ever hidden here, not shown again, so their visible state has to come from
    // the scene.
    if (!powerUpsON) {
        btn_powerup_spotter->setVisible(false);
        btn_powerup_breath->setVisible(false);
        btn_powerup_power->setVisible(false);
    }
}

// The rounds beside the count agree with it: as many as the magazine holds,
// the spent ones dimmed.
void MainTimeline::magazine_ui_update(int loaded) {
    // Each step of the lookup may come back null, in which case the icons are left out and the
    // text count still works. setUI passes a full magazine, and fire_func passes what is left
    // after the shot.
    auto* ammo = childOrNull<MovieClip>("ammo_icons");
    auto* bullets = ammo ? ammo->childOrNull<MovieClip>("bullets") : nullptr;
    auto* magazine = bullets ? bullets->childOrNull<bullets_381>("bullets_holder") : nullptr;
    if (magazine) magazine->showRounds(loaded, platform::Convert::toInt32(wpn_magSize));
}

// Hides both side masks on that one device and leaves them alone elsewhere; a scene without a mask
// is accepted.
void MainTimeline::missionScene_iPhoneX_adjusment() {
    setCrashTags("missionScene_iPhoneX_adjusment");
    if (device != "iPhoneX") return;
    for (const char* mask : {"blackSquare_left", "blackSquare_right"})
        if (auto* square = getChildByName(mask)) square->setVisible(false);
}

}  // namespace longshot
