/*
 * Moves a card between rest on frame 1 and a per-frame poll on its second frame, with either the
 * purchase's end or the card's removal ending the poll.
 */
#include "store/StoreCard.h"

#include "core/MainTimeline.h"

namespace longshot {

using platform::Event;

// Script indices count from 0 while gotoAndStop counts from 1, so index 1 is the second frame and
// gotoAndStop(1) goes back to the first.
StoreCard::StoreCard() { addFrameScript(0, &StoreCard::frame1, 1, &StoreCard::frameProcessing); }

void StoreCard::frame1() { stop(); }

void StoreCard::frameProcessing() {
    stop();
    addEventListener(Event::ENTER_FRAME, this, &StoreCard::checkForPurchaseProgress);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &StoreCard::iAP_btnRemovedFromStage);
}

void StoreCard::stopPolling() {
    removeEventListener(Event::ENTER_FRAME, this, &StoreCard::checkForPurchaseProgress);
    removeEventListener(Event::REMOVED_FROM_STAGE, this, &StoreCard::iAP_btnRemovedFromStage);
}

void StoreCard::checkForPurchaseProgress(Event&) {
    if (MainTimeline::root().iAPPurchaseInProgress) return;
    stopPolling();
    gotoAndStop(1);
}

void StoreCard::iAP_btnRemovedFromStage(Event&) {
    stopPolling();
    MainTimeline::root().log("iAP Button removed from stage");
}

}  // namespace longshot
