// The three power-ups of a mission: spotter, breath and power.
#include <string>

#include "core/MainTimeline.h"
#include "platform/display/TextField.h"

namespace longshot {

using platform::MovieClip;

namespace {

// A button's frame for its flag, its stock count and the refill icon.
void drawPowerupButton(MovieClip& button, bool used, int stock, int max) {
    button.gotoAndStop(used ? 2 : 1);
    button.child<platform::TextField>("txt").setText(std::to_string(stock) + "/" + std::to_string(max));
    auto& plus = button.child("ic_circle_plus");
    // With no stock left the button shows the refill icon and takes frame 2 whatever the flag
    // says, so at 0/3 an unused power-up looks like a used one.
    plus.setVisible(stock == 0);
    if (stock == 0) button.gotoAndStop(2);
}

}  // namespace

void MainTimeline::powerup_spotterMobile(platform::Event&) { powerup_spotterFunc(); }
void MainTimeline::powerup_breathMobile(platform::Event&) { powerup_breathFunc(); }
void MainTimeline::powerup_powerMobile(platform::Event&) { powerup_powerFunc(); }
void MainTimeline::powerup_spotterDesktop(platform::Event&) { powerup_spotterFunc(); }
void MainTimeline::powerup_breathDesktop(platform::Event&) { powerup_breathFunc(); }
void MainTimeline::powerup_powerDesktop(platform::Event&) { powerup_powerFunc(); }

// Redraws the buttons from flags and stock. It puts each back on frame 1 or 2, so the power-up
// functions call it before they send their own button to the "active" frame.
void MainTimeline::powerup_ui_update() {
    setCrashTags("powerup_ui_update");
    drawPowerupButton(*btn_powerup_breath, breath_powerup_active, breath_ammo, breath_ammo_max);
    drawPowerupButton(*btn_powerup_spotter, aimBullseyeAssist, spotter_ammo, spotter_ammo_max);
    drawPowerupButton(*btn_powerup_power, power_powerup_active, power_ammo, power_ammo_max);
}

void MainTimeline::powerup_spotterFunc() {
    setCrashTags("powerup_spotterFunc");
    // The stock is tested before the flag, so a tap after the last one was spent opens the refill
    // popup even while the effect is still on.
    if (spotter_ammo < 1) {
        genericPopup("refillPowerUp_spotter", 0, "");
        return;
    }
    if (aimBullseyeAssist) return;
    spotter_ammo -= 1;
    powerup_ui_update();
    btn_powerup_spotter->gotoAndStop("active");
    anim_spotter_calc->gotoAndPlay(2);
    aimBullseyeAssist = true;
    // The flag is up at once, but setBullseyeAssist runs 2 seconds later, after the animation has
    // been started; cleanUpControls cancels the wait by this id.
    setBullseyeAssistTimeout = setMissionTimeout([this] { setBullseyeAssist(); }, 2000);
}

void MainTimeline::powerup_breathFunc() {
    setCrashTags("powerup_breathFunc");
    if (breath_ammo < 1) {
        genericPopup("refillPowerUp_breath", 0, "");
        return;
    }
    if (breath_powerup_active) return;
    breath_powerup_active = true;
    terminateStabilityTween();
    breath_ammo -= 1;
    powerup_ui_update();
    btn_powerup_breath->gotoAndStop("active");
}

void MainTimeline::powerup_powerFunc() {
    setCrashTags("powerup_powerFunc");
    if (power_ammo < 1) {
        genericPopup("refillPowerUp_power", 0, "");
        return;
    }
    // Guards the doubling below: a second tap must not turn a power of 80, already raised from 40,
    // into 160 or cost another unit.
    if (power_powerup_active) return;
    power_powerup_active = true;
    power_ammo -= 1;
    wpn_power *= 2;
    calcWindDistanceZoom();
    scopeBehaviorCalculation();
    setBullseyeAssist();
    setUI();
    // Goes through the normal reload, so the magazine is full again and the tilt animation plays.
    reload_func();
    powerup_ui_update();
    btn_powerup_power->gotoAndStop("active");
}

}  // namespace longshot
