/*
 * Maps each popup kind to a frame script and supplies the plain notice used by kinds without a
 * script of their own. Entering a kind frame wires its button and stores the matching undo
 * function in cleanUpPopup, replacing the one of the frame before. The OK button asks the holder
 * to close the window.
 */
#include "popups/genericPopupContent_6.h"

#include "core/MainTimeline.h"
#include "platform/events/MouseEvent.h"
#include "popups/genericPopupHolder_4.h"

namespace longshot {

using platform::MouseEvent;

genericPopupContent_6::genericPopupContent_6() {
    // Gives the member a callable value from the start, before a frame script has run.
    cleanUpPopup = [] { MainTimeline::root().log("cleanUpFunction untouched"); };
    addFrameScript(0, &genericPopupContent_6::frame1);
    // Frames 22 and 42 to 45 carry no script.
    // The offer kinds (frames 12 to 15) are run by their page, a child of their frame.
    for (int index : {1, 4, 5, 6, 7, 9, 10, 16, 17, 18, 19, 20, 22, 26, 29, 30, 31, 32, 33, 34, 35,
                      36, 37, 38, 40})
        addFrameScript(index, &genericPopupContent_6::noticeFrame);
    // Script indexes are one below the frame number, so index 3 is frame 4.
    addFrameScript(3, &genericPopupContent_6::frameUpdate, 15, &genericPopupContent_6::frameRateGame, 27,
                   &genericPopupContent_6::frameNotificationPerm, 28,
                   &genericPopupContent_6::frameAcceptTOFPP, 39, &genericPopupContent_6::frameDailyBonus);
    // Indexes 4 to 6 were given noticeFrame in the loop above and get their own scripts here, so
    // these calls must stay after the loop.
    addFrameScript(4, &genericPopupContent_6::frameNoGoldMessage, 5, &genericPopupContent_6::frameNoGold, 6,
                   &genericPopupContent_6::frameNoBucks);
    addFrameScript(1, &genericPopupContent_6::frameEnergyRecieved, 2, &genericPopupContent_6::frameNoEnergy, 7,
                   &genericPopupContent_6::frameIAPfail, 8, &genericPopupContent_6::frameSaveFailed, 9,
                   &genericPopupContent_6::frameIAPCancelled, 40,
                   &genericPopupContent_6::frameNoEnergyMessage);
    addFrameScript(20, &genericPopupContent_6::frameRefillEnergy, 22, &genericPopupContent_6::frameConfirmEnergyBuy, 26,
                   &genericPopupContent_6::frameAlreadyFullEnergy);
    for (int index : {23, 24, 25}) addFrameScript(index, &genericPopupContent_6::frameRefillPowerUp);
    // Index 45 is frame 46, the number the developer panel's children are declared with.
    addFrameScript(10, &genericPopupContent_6::frameSettings, 45, &genericPopupContent_6::frameDebug);
    addFrameScript(18, &genericPopupContent_6::frameTellAFriendReward, 19, &genericPopupContent_6::frameGoldReward, 29,
                   &genericPopupContent_6::frameLevelUp, 30, &genericPopupContent_6::frameLevelUpRewardScreen, 31,
                   &genericPopupContent_6::frameConnectionTimeout);
}

// The cast gives null both without a parent and with a parent of another type, so callers must
// test the result.
genericPopupHolder_4* genericPopupContent_6::holder() const { return dynamic_cast<genericPopupHolder_4*>(parent()); }

// A frame without a label gives an empty string.
std::string genericPopupContent_6::kindShown() const { return currentFrameLabel().value_or(""); }

void genericPopupContent_6::frame1() {
    stop();
    // Back on idle, the last kind's undo function is dropped so that it cannot run again for a
    // frame already left.
    cleanUpPopup = [] { MainTimeline::root().log("cleanUpFunction untouched"); };
}

void genericPopupContent_6::noticeFrame() {
    stop();
    // The kind is copied into the closure, so the crash tag names the notice that was wired even
    // if the playhead has moved since.
    const std::string kind = kindShown();
    if (confirm_btn) confirm_btn->addEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::closeAction);
    cleanUpPopup = [this, kind] {
        MainTimeline::root().setCrashTags("popup: " + kind + " - cleanUpPopup");
        if (confirm_btn)
            confirm_btn->removeEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::closeAction);
    };
}

void genericPopupContent_6::closeAction(platform::Event&) {
    MainTimeline::root().setCrashTags("popup: " + kindShown() + " - close");
    // Without a holder the click only sets the crash tag and the popup stays as it is.
    if (auto* h = holder()) h->closeThisWindowFunction();
}

void genericPopupContent_6::frameDailyBonus() { dailyBonus.open(); }

}  // namespace longshot
