#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/display/TextField.h"
#include "platform/events/Event.h"
#include "platform/tween/greensock/TweenMax.h"
#include "rewards/ChestDrop.h"

namespace longshot {

// The chest popup's content: frame 1 idle, one frame per chest kind
// ("bonus_chest_parts", "bonus_chest_fullwpn"). A chest frame offers the
// chest drawn as it opens for its gold price; bought, the chest opens and
// shows its three items one by one (a tap or three seconds each), then a
// summary that closes on collect. Skipped, the popup closes and the chest is
// dropped.
class bonusPopupContent_415 : public platform::MovieClip {
public:
    bonusPopupContent_415();
    ~bonusPopupContent_415() override;

    void frame1();
    void frame2();
    void frame3();

    // The offer.
    void startChestScreenAnim();
    void chest_tweenSequence();
    void chestTweenComplete();
    void containsRevealTween();
    void closeChestDropScreen(platform::Event& event);
    void closeChestDropScreen_2(platform::Event& event);
    void attemptPurchaseChest(platform::Event& event);
    void attemptPurchaseChest_full(platform::Event& event);

    // The opening and the items, parts chest then full-weapon chest.
    void chestOpenUpAnimation();
    void chestOpenUpAnimation_full();
    void itemSpawn();
    void itemBucks_dublett();
    void itemSpawn_bucks();
    void itemSpawn_powerups();
    void itemSpawn_finish();
    void itemSpawn_2();
    void itemSpawn_bucks2();
    void itemSpawn_powerups_2();
    void itemSpawn_finish_2();
    void collect(platform::Event& event);

    std::function<void()> cleanUpPopup;
    std::shared_ptr<platform::TweenMax> titleTxtTween;
    std::shared_ptr<platform::TweenMax> chest_holderTween;
    std::shared_ptr<platform::TweenMax> chest_spinShineTween;
    // The pending timed step (an interval the step clears first).
    unsigned chest_tweenInterval = 0;
    ChestDrop chestDrop;
    ChestDrop chestDrop_full;

    platform::NamedChild<platform::MovieClip> buy_btn{this, "buy_btn"};
    platform::NamedChild<platform::MovieClip> skip_btn{this, "skip_btn"};
    platform::NamedChild<platform::MovieClip> collect_btn{this, "collect_btn"};
    platform::NamedChild<platform::TextField> price_txt{this, "price_txt"};
    platform::NamedChild<platform::TextField> skip_txt{this, "skip_txt"};
    platform::NamedChild<platform::TextField> collect_txt{this, "collect_txt"};
    platform::NamedChild<platform::TextField> title_txt{this, "title_txt"};
    platform::NamedChild<platform::TextField> title_txt2{this, "title_txt2"};
    platform::NamedChild<platform::MovieClip> ic_goldbar{this, "ic_goldbar"};
    platform::NamedChild<platform::MovieClip> chest_holder{this, "chest_holder"};
    platform::NamedChild<platform::MovieClip> spinShine_mc{this, "spinShine_mc"};
    platform::NamedChild<platform::MovieClip> ic_rifleParts{this, "ic_rifleParts"};
    platform::NamedChild<platform::MovieClip> ic_chestBucks{this, "ic_chestBucks"};
    platform::NamedChild<platform::MovieClip> ic_chestPowerups{this, "ic_chestPowerups"};
    platform::NamedChild<platform::MovieClip> ic_all{this, "ic_all"};
    platform::NamedChild<platform::MovieClip> ic_all2{this, "ic_all2"};
    platform::NamedChild<platform::MovieClip> ic_all3{this, "ic_all3"};

private:
    using Step = void (bonusPopupContent_415::*)();

    bool fullChest() const { return currentFrameLabel() == "bonus_chest_fullwpn"; }
    ChestDrop& drop() { return fullChest() ? chestDrop_full : chestDrop; }
    void openOffer();
    void buy();
    void skip();
    // Cancels the pending step and any step waiting for a tap.
    void cancelSteps();
    void schedule(Step step, int delayMs);
    // A reveal step begins: the last slam stops, its sound, no pending step.
    void beginItemStep(const char* sound);
    // Waits for `next`: a tap on the stage or three seconds.
    void awaitTap(Step next);
    void revealTap(platform::Event& event);
    void runTimedStep();
    void showItem(platform::MovieClip* icon, const std::string& label, int amount);
    void slam(platform::MovieClip* icon, double fromY, double toY, double seconds);
    void showSummary();
    void openChest();
    std::shared_ptr<platform::TweenMax> track(std::shared_ptr<platform::TweenMax> tween);
    void killTweens();
    void unwireOffer();
    void cleanUpChest();

    Step pendingStep_ = nullptr;
    Step tapStep_ = nullptr;
    bool offerArmed_ = false;
    bool listening_ = false;
    std::vector<std::shared_ptr<platform::TweenMax>> tweens_;
};

}  // namespace longshot
