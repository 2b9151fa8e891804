#pragma once

#include <memory>
#include <optional>

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/events/Event.h"
#include "platform/tween/greensock/TweenMax.h"
#include "weapons/PendingPurchase.h"

namespace longshot {

class screen_weapons_193;

// The shop's purchase confirmation: "Purchase ...?" with the price and the
// currency. Frame 1 is closed; frames "wpn", "stock", "frame", "scope" and
// "mag" open it for their kind of purchase, keep what is being sold and store
// its success step. Confirming pays, or opens the shortfall popup; closing
// changes nothing. While open, its cover takes every press outside the panel.
class popup_confirmation_196 : public platform::MovieClip {
public:
    popup_confirmation_196();

    void frame1();
    // Frames 2 to 6.
    void purchaseFrame();
    void initializer();
    void attemptPurchase(platform::Event& event);
    void exit_confirm(platform::Event& event);
    // Finishes a paid purchase of the kept item (takes no payment).
    void purchaseSuccessFunctions(bool paidInBucks, int price);
    void cleanUpConfirmBox();

    // Stores `purchase`'s success step and finishes it as paid: used by the
    // box and by the popup that tops missing bucks up with gold.
    void finishPurchase(const PendingPurchase& purchase, bool paidInBucks, int price);

    // The purchase this opening sells (empty once confirmed or closed).
    const std::optional<PendingPurchase>& pending() const { return pending_; }

    platform::NamedChild<platform::MovieClip> popup{this, "popup", 2};
    std::shared_ptr<platform::TweenMax> tween;

private:
    screen_weapons_193* screen() const;

    std::optional<PendingPurchase> pending_;
};

}  // namespace longshot
