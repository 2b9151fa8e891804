/*
 * Announces the power-ups in two timed texts, then stops at frame 351 and offers one free refill.
 * Three button listeners are registered together, and the first touch removes them all; the name
 * of the touched button picks the ammo to fill. The flag is set back at frame 183, so the lesson
 * counts as seen even if the offer is not taken.
 */
#include "shell/tutorials/anim_tutorialGuide_powerups_389.h"

#include <string>

#include "core/MainTimeline.h"
#include "platform/events/ScriptError.h"

namespace longshot {

anim_tutorialGuide_powerups_389::anim_tutorialGuide_powerups_389() {
    addFrameScript(
        0, &anim_tutorialGuide_powerups_389::frame1,
        12, &anim_tutorialGuide_powerups_389::frame13,
        174, &anim_tutorialGuide_powerups_389::frame175,
        175, &anim_tutorialGuide_powerups_389::frame176,
        182, &anim_tutorialGuide_powerups_389::frame183,
        350, &anim_tutorialGuide_powerups_389::frame351);
}

void anim_tutorialGuide_powerups_389::frame1() {}

void anim_tutorialGuide_powerups_389::frame13() { say("You've unlocked POWER UPS!"); }

void anim_tutorialGuide_powerups_389::frame175() {}

void anim_tutorialGuide_powerups_389::frame176() { dropBubbles(); }

void anim_tutorialGuide_powerups_389::frame183() {
    say("They can help you if you're struggling!");
    const Value& flags = MainTimeline::root().tutorialGuides;
    // Null or undefined flags end the script here, with the text already up.
    if (flags.isNullish()) throw platform::ScriptError::nullReference("tutorialGuides");
    flags.set("powerUps", true);
}

void anim_tutorialGuide_powerups_389::frame351() {
    // Clears the text from frame 183 before the offer is put up.
    dropBubbles();
    stop();
    say("Try one for free!");
    // Touches pass through the hands to the buttons beneath.
    for (platform::MovieClip* hand : {&*hand1, &*hand2, &*hand3}) {
        hand->mouseEnabled = false;
        hand->mouseChildren = false;
    }
    MainTimeline& main = MainTimeline::root();
    // These must be the same buttons that tryFreePowerUp stops listening to; one left out there
    // could give a second refill.
    for (platform::MovieClip* button :
         {&*main.btn_powerup_spotter, &*main.btn_powerup_power, &*main.btn_powerup_breath})
        listen(*button, platform::TouchEvent::TOUCH_BEGIN, &anim_tutorialGuide_powerups_389::tryFreePowerUp);
}

// One touch only: the touched power-up is filled up to its cap.
void anim_tutorialGuide_powerups_389::tryFreePowerUp(platform::TouchEvent& event) {
    MainTimeline& main = MainTimeline::root();
    for (platform::MovieClip* button :
         {&*main.btn_powerup_spotter, &*main.btn_powerup_power, &*main.btn_powerup_breath})
        unlisten(*button, platform::TouchEvent::TOUCH_BEGIN, &anim_tutorialGuide_powerups_389::tryFreePowerUp);
    // The current target is the button that was listened on, even when the touch landed on a child
    // inside it.
    auto* touched = event.currentTargetAs<platform::DisplayObject>();
    // With no target the name is empty and no branch matches: nothing is filled, but the hands and
    // the text still go.
    const std::string name = touched ? touched->name() : std::string();
    // The count is set to the cap, not added to: 1 with a cap of 3 becomes 3.
    if (name == "btn_powerup_spotter")
        main.spotter_ammo = main.spotter_ammo_max;
    else if (name == "btn_powerup_power")
        main.power_ammo = main.power_ammo_max;
    else if (name == "btn_powerup_breath")
        main.breath_ammo = main.breath_ammo_max;
    // Called after the counts have changed, so the display can pick up the new values.
    main.powerup_ui_update();
    hand1->setVisible(false);
    hand2->setVisible(false);
    hand3->setVisible(false);
    dropBubbles();
}

}  // namespace longshot
