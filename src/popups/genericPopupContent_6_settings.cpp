// The settings kind: version and player id, four switches (sound effects,
// music, notifications, vibration) saved at once, and the credits, support,
// privacy and restore buttons.
#include <string>

#include "core/MainTimeline.h"
#include "platform/events/MouseEvent.h"
#include "popups/genericPopupContent_6.h"

namespace longshot {

using platform::MouseEvent;

// Runs on entering the settings frame: the texts first, then the button listeners, then the
// switches' resting positions. Each listener added here has its removal in cleanUpPopup, so a new
// button needs a line in both places.
void genericPopupContent_6::frameSettings() {
    stop();
    MainTimeline& root = MainTimeline::root();
    versionNumber_txt->setText("v" + root.thisVersionNumber);
    // A player without an id sees the text "USER ID: null" rather than an empty label.
    uuid_txt->setText("USER ID: " + root.UUID.value_or("null"));
    btn_sound->addEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::toggleSound);
    btn_vibration->addEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::toggleVibration);
    btn_music->addEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::toggleMusic);
    btn_notifications->addEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::toggleNotifications);
    // This listener belongs to the main timeline, not to the popup, so its removal below has to
    // name the main timeline as well; removing it with this popup would match nothing.
    credits_btn->addEventListener(MouseEvent::CLICK, &root, &MainTimeline::goCredits);
    support_btn->addEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::goSupport);
    pp_btn->addEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::goPP);
    restore_btn->addEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::goRestorePurchases);
    // Stored for whoever closes the popup. It looks the main timeline up again instead of
    // capturing the local reference, and tests each button because a child may be gone by the time
    // it runs, whereas the wiring above expects all of them.
    cleanUpPopup = [this] {
        MainTimeline& main = MainTimeline::root();
        main.setCrashTags("cleanUpPopup: settings");
        if (btn_sound) btn_sound->removeEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::toggleSound);
        if (btn_vibration)
            btn_vibration->removeEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::toggleVibration);
        if (btn_music) btn_music->removeEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::toggleMusic);
        if (btn_notifications)
            btn_notifications->removeEventListener(MouseEvent::CLICK, this,
                                                   &genericPopupContent_6::toggleNotifications);
        if (credits_btn) credits_btn->removeEventListener(MouseEvent::CLICK, &main, &MainTimeline::goCredits);
        if (support_btn) support_btn->removeEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::goSupport);
        if (pp_btn) pp_btn->removeEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::goPP);
        if (restore_btn)
            restore_btn->removeEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::goRestorePurchases);
    };
    // The "true" and "false" frames show a state at rest, while the toggles play from "on" and
    // "off" to animate a change. Opening the popup therefore shows the saved state without
    // movement.
    btn_sound->gotoAndStop(root.soundOn ? "true" : "false");
    btn_music->gotoAndStop(root.musicOn ? "true" : "false");
    btn_notifications->gotoAndStop(root.notificationsOn ? "true" : "false");
    // The vibration setting is stored inverted: vibrationOff set to false puts the switch on
    // "true".
    btn_vibration->gotoAndStop(root.vibrationOff ? "false" : "true");
}

void genericPopupContent_6::toggleSound(platform::Event&) {
    MainTimeline::root().setCrashTags("popup: settings - toggleSound");
    muteSoundFunc();
}

// Flips the sound effects from the state held in the main timeline, not from the switch's frame,
// so the setting stays the one source and the switch only follows it.
void genericPopupContent_6::muteSoundFunc() {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("popup: settings - muteSoundFunc");
    if (root.soundOn) {
        root.soundOnFunc(false);
        root.playSound("generalBackButton");
        btn_sound->gotoAndPlay("off");
    } else {
        // The effects are turned on before the tap sound is asked for, so the request is made with
        // sound already enabled.
        root.soundOnFunc(true);
        btn_sound->gotoAndPlay("on");
        root.playSound("generalButtonTap");
    }
    root.saveGame();
}

void genericPopupContent_6::toggleMusic(platform::Event&) {
    MainTimeline::root().setCrashTags("popup: settings - toggleMusic");
    muteMusicFunc();
}

// Works like muteSoundFunc but passes the new state to musicOnFunc; the tap sounds are effects and
// do not depend on this branch's music state.
void genericPopupContent_6::muteMusicFunc() {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("popup: settings - muteMusicFunc");
    if (root.musicOn) {
        root.musicOnFunc(false);
        btn_music->gotoAndPlay("off");
        root.playSound("generalBackButton");
    } else {
        root.musicOnFunc(true);
        btn_music->gotoAndPlay("on");
        root.playSound("generalButtonTap");
    }
    // Saved after the branch, so either direction is written with its new value.
    root.saveGame();
}

void genericPopupContent_6::toggleNotifications(platform::Event&) {
    MainTimeline::root().setCrashTags("popup: settings - toggleNotifications");
    toggleNotificationsFunc();
}

// Here the flag is written directly, unlike sound and music, which go through a function of the
// main timeline.
void genericPopupContent_6::toggleNotificationsFunc() {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("popup: settings - toggleNotificationsFunc");
    if (root.notificationsOn) {
        btn_notifications->gotoAndPlay("off");
        root.playSound("generalBackButton");
        root.notificationsOn = false;
    } else {
        btn_notifications->gotoAndPlay("on");
        root.playSound("generalButtonTap");
        root.notificationsOn = true;
        // Permission is asked for only when switching on. The answer is not read here, so
        // notificationsOn records the player's wish in the game, not what the system granted.
        root.askForNotificationPermission();
    }
    root.saveGame();
}

void genericPopupContent_6::toggleVibration(platform::Event&) {
    MainTimeline::root().setCrashTags("popup: settings - toggleVibration");
    toggleVibrationFunc();
}

// The test is negated because the stored flag means off: with vibrationOff false the switch plays
// "off" and the flag becomes true.
void genericPopupContent_6::toggleVibrationFunc() {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("popup: settings - toggleVibrationFunc");
    if (!root.vibrationOff) {
        btn_vibration->gotoAndPlay("off");
        root.vibrationOff = true;
        root.playSound("generalBackButton");
    } else {
        btn_vibration->gotoAndPlay("on");
        root.vibrationOff = false;
        root.playSound("generalButtonTap");
    }
    root.saveGame();
}

void genericPopupContent_6::goSupport(platform::Event&) {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("popup: settings - goSupport");
    root.playSound("generalButtonTap");
    // Only the path is given here; openMakerPage gets the same kind of argument from goPP.
    root.openMakerPage("/support");
}

void genericPopupContent_6::goPP(platform::Event&) {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("popup: settings - goPP");
    root.playSound("generalButtonTap");
    root.openMakerPage("/privacy-policy");
}

void genericPopupContent_6::goRestorePurchases(platform::Event&) {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("popup: settings - restorePurchases_settings");
    root.playSound("generalButtonTap");
    root.restorePurchases();
}

}  // namespace longshot
