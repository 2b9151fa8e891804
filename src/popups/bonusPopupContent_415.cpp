/*
 * Runs the chest popup from its intro animation through the purchase to a summary, as a chain of
 * small steps in which one schedules the next. A single interval holds the pending timed step, and
 * during the reveal a tap on the stage can run that same step early. The frame label selects the
 * parts or the full-weapon path, and with it the drop record, the price and the handlers, so it
 * has to stay on the chest frame while the chain runs. offerArmed_ guards the offer: skip() and
 * buy() do nothing once it is false. cleanUpChest() takes down listeners, timer and tweens.
 */
#include "popups/bonusPopupContent_415.h"

#include "core/MainTimeline.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/player/Log.h"
#include "platform/player/Runtime.h"
#include "platform/time/TimerFunctions.h"
#include "platform/tween/ease/Elastic.h"
#include "platform/tween/ease/Power0.h"
#include "platform/tween/ease/Power4.h"
#include "popups/bonusPopupHolder_414.h"
#include "rewards/RewardArt.h"

namespace longshot {

using platform::MouseEvent;
using platform::TweenMax;
using platform::TweenVars;

namespace {

// Delays between steps, in milliseconds, while tween lengths are in seconds. The intro runs at
// 100, then 500 and 200 ms later, so the chest starts to slide about 800 ms after the frame opens.
constexpr int kFirstStepMs = 100;
constexpr int kSecondStepMs = 500;
constexpr int kOpenUpMs = 100;
constexpr int kFirstItemMs = 4000;
constexpr int kNextItemMs = 3000;
constexpr double kSlideX = -130;
constexpr double kOpenX = -14;
constexpr double kOpenY = 70;

// The two casts are independent, so an object that is interactive but no container only gets the
// first flag. A missing child arrives as null, fails both casts and is skipped.
void chestTakesNoPresses(platform::DisplayObject* object) {
    if (auto* interactive = dynamic_cast<platform::InteractiveObject*>(object)) interactive->mouseEnabled = false;
    if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(object)) container->mouseChildren = false;
}

void setAlphaOf(platform::DisplayObject* object, double alpha) {
    if (object) object->setAlpha(alpha);
}

}  // namespace

bonusPopupContent_415::bonusPopupContent_415() {
    cleanUpPopup = [] { MainTimeline::root().log("cleanUpFunction untouched"); };
    // Script positions count from 0 and the method names from 1, so position 1 runs frame2().
    addFrameScript(0, &bonusPopupContent_415::frame1, 1, &bonusPopupContent_415::frame2, 2,
                   &bonusPopupContent_415::frame3);
}

bonusPopupContent_415::~bonusPopupContent_415() {
    // Nothing of a chest outlives its content.
    if (chest_tweenInterval != 0) platform::clearInterval(chest_tweenInterval);
    // Timer, tweens and the stage listener can outlive this object unless stopped here, and the
    // timer and the listener would then call into a destroyed instance.
    for (auto& tween : tweens_)
        if (tween) tween->kill();
    if (listening_) platform::Runtime::current().stage().removeEventListener(MouseEvent::MOUSE_DOWN, this,
                                                                             &bonusPopupContent_415::revealTap);
}

void bonusPopupContent_415::frame1() {
    stop();
    // The idle frame has no chest to take down, so the logging placeholder comes back until
    // startChestScreenAnim() installs the real clean-up.
    cleanUpPopup = [] { MainTimeline::root().log("cleanUpFunction untouched"); };
}

void bonusPopupContent_415::frame2() { openOffer(); }

void bonusPopupContent_415::frame3() { openOffer(); }

// ---- the offer ----------------------------------------------------------------

void bonusPopupContent_415::openOffer() {
    stop();
    MainTimeline& root = MainTimeline::root();
    // Read once, so that handlers, draw and price come from the same chest kind.
    const bool full = fullChest();
    if (skip_btn)
        skip_btn->addEventListener(MouseEvent::CLICK, this,
                                   full ? &bonusPopupContent_415::closeChestDropScreen_2
                                        : &bonusPopupContent_415::closeChestDropScreen);
    if (buy_btn)
        buy_btn->addEventListener(MouseEvent::CLICK, this,
                                  full ? &bonusPopupContent_415::attemptPurchaseChest_full
                                       : &bonusPopupContent_415::attemptPurchaseChest);
    // Armed again on entry to a chest frame, since the last purchase or clean-up left it false.
    offerArmed_ = true;
    startChestScreenAnim();
    // The draw is stored in the record that buy() later charges for and showSummary() displays, so
    // the chest offered is the chest granted.
    drop() = full ? root.chestDrop_calculation(3, "full") : root.chestDrop_calculation(4, "parts");
    rewards::setText(price_txt.get(), std::to_string(full ? root.chestFullWeaponPrice : root.chestPartsPrice));
    for (platform::DisplayObject* still : std::initializer_list<platform::DisplayObject*>{
             price_txt.get(), skip_txt.get(), collect_txt.get(), ic_goldbar.get(), spinShine_mc.get()})
        chestTakesNoPresses(still);
    // These stay visible at alpha 0 because later tweens raise their alpha. The collect button and
    // its text are made invisible instead, until showSummary() turns them on.
    for (platform::DisplayObject* hidden : std::initializer_list<platform::DisplayObject*>{
             title_txt.get(), title_txt2.get(), ic_all.get(), ic_all2.get(), ic_all3.get()})
        setAlphaOf(hidden, 0);
    rewards::setVisible(collect_btn.get(), false);
    rewards::setVisible(collect_txt.get(), false);
    // The owned stamp and the burst are children of the icons, so they would appear along with an
    // icon as it fades in.
    for (platform::MovieClip* icon : {ic_all.get(), ic_all2.get(), ic_all3.get()}) {
        rewards::setVisible(rewards::childIn(icon, "ic_alreadyOwned"), false);
        rewards::setVisible(rewards::childIn(icon, "expl"), false);
    }
    if (full)
        for (platform::MovieClip* preview : {ic_rifleParts.get(), ic_chestBucks.get(), ic_chestPowerups.get()})
            rewards::gotoFrame(preview, 2, false);
}

void bonusPopupContent_415::startChestScreenAnim() {
    MainTimeline::root().setCrashTags("popup: startChestScreenAnim");
    schedule(&bonusPopupContent_415::chest_tweenSequence, kFirstStepMs);
    // The lambda captures this, so the stored function must not be called after the content is
    // destroyed.
    cleanUpPopup = [this] { cleanUpChest(); };
}

void bonusPopupContent_415::chest_tweenSequence() {
    MainTimeline::root().setCrashTags("popup: chest_tweenSequence");
    const TweenVars in = TweenVars().ease(platform::Power4::easeIn);
    if (title_txt) titleTxtTween = track(TweenMax::to(title_txt.get(), 0.5, TweenVars(in).alpha(1)));
    if (title_txt2) track(TweenMax::to(title_txt2.get(), 0.5, TweenVars(in).alpha(1)));
    if (chest_holder)
        chest_holderTween = track(TweenMax::to(chest_holder.get(), 0.5, TweenVars(in).scale(0.8)));
    // The next step waits on its own timer, set to the same half second as the tweens, and not on
    // a tween's end. The chain therefore goes on even when chest_holder is absent.
    schedule(&bonusPopupContent_415::chestTweenComplete, kSecondStepMs);
    if (spinShine_mc)
        chest_spinShineTween = track(TweenMax::to(spinShine_mc.get(), 0.5, TweenVars(in).scale(0.8)));
}

void bonusPopupContent_415::chestTweenComplete() {
    // Small settling move after the growth: the scale goes from 0.8 back to 0.75 in 0.2 s, and the
    // 200 ms timer below matches it.
    if (chest_holder)
        chest_holderTween =
            track(TweenMax::to(chest_holder.get(), 0.2, TweenVars().scale(0.75).ease(platform::Power0::easeNone)));
    schedule(&bonusPopupContent_415::containsRevealTween, 200);
    MainTimeline::root().playSound("Unlock_Level");
}

void bonusPopupContent_415::containsRevealTween() {
    const TweenVars slide = TweenVars().x(kSlideX).ease(platform::Power4::easeInOut);
    if (chest_holder) chest_holderTween = track(TweenMax::to(chest_holder.get(), 1, slide));
    if (spinShine_mc) chest_spinShineTween = track(TweenMax::to(spinShine_mc.get(), 1, slide));
    // The three previews start together but take 1, 1.2 and 1.5 seconds, so they become fully
    // visible one after another.
    if (ic_rifleParts) track(TweenMax::to(ic_rifleParts.get(), 1, TweenVars().alpha(1)));
    if (ic_chestBucks) track(TweenMax::to(ic_chestBucks.get(), 1.2, TweenVars().alpha(1)));
    if (ic_chestPowerups) track(TweenMax::to(ic_chestPowerups.get(), 1.5, TweenVars().alpha(1)));
    if (!fullChest()) rewards::gotoLabel(chest_holder.get(), "loop", true);
}

void bonusPopupContent_415::closeChestDropScreen(platform::Event&) { skip(); }

void bonusPopupContent_415::closeChestDropScreen_2(platform::Event&) { skip(); }

// A click that arrives after the purchase finds the offer disarmed and cannot close the popup over
// the reveal. With a bonusPopupHolder_414 as parent the closing is left to the holder; under
// another parent the content cleans itself up.
void bonusPopupContent_415::skip() {
    if (!offerArmed_) return;
    MainTimeline::root().setCrashTags("popup: startChestScreenAnim");
    if (auto* holder = dynamic_cast<bonusPopupHolder_414*>(parent())) holder->closeThisWindowFunction();
    else cleanUpChest();
}

void bonusPopupContent_415::attemptPurchaseChest(platform::Event&) { buy(); }

void bonusPopupContent_415::attemptPurchaseChest_full(platform::Event&) { buy(); }

void bonusPopupContent_415::buy() {
    // Paid and granted once: the offer is disarmed before anything is charged.
    if (!offerArmed_) return;
    MainTimeline& root = MainTimeline::root();
    const bool full = fullChest();
    const int price = full ? root.chestFullWeaponPrice : root.chestPartsPrice;
    // Gold equal to the price is enough: 50 gold buys a chest at 50, while 49 asks for the
    // "noGold" popup. The offer stays armed on that path, so the player can come back and try
    // again.
    if (root.gold < price) {
        if (root.player_bar) root.player_bar->setVisible(true);
        root.genericPopup("noGold", 0);
        return;
    }
    const ChestDrop& contents = drop();
    // A missing catalogue counts as zero rifles, so no id passes the range check. With 12 rifles
    // the accepted ids are 0 to 11, and an absent wpnID fails as well.
    const int rifles = root.wpnObjectArray ? int(root.wpnObjectArray->size()) : 0;
    const bool knownRifle = contents.wpnID && *contents.wpnID >= 0 && *contents.wpnID < rifles;
    if (!knownRifle || (contents.chestType != "parts" && contents.chestType != "full")) {
        platform::Log::warning("chest offer: the drawn chest names no rifle of the catalogue; nothing charged");
        return;
    }
    offerArmed_ = false;
    unwireOffer();
    root.playSound("purchaseUpgradeSound");
    // Charged and applied in one step with one save (givePart's).
    root.gold -= price;
    // A parts chest reports which bonus it came from: bonusPending 3 gives "bonus_bought_3".
    root.firebase_customEvent(full ? std::string("bonus_bought_chestFull")
                                   : "bonus_bought_" + std::to_string(root.bonusPending));
    // Has to follow the deduction: the save made here would otherwise store the granted chest
    // together with the unspent gold.
    root.givePart(contents);
    root.updatePlayerBar();
    openChest();
    for (platform::DisplayObject* gone : std::initializer_list<platform::DisplayObject*>{
             ic_goldbar.get(), skip_btn.get(), skip_txt.get(), buy_btn.get(), price_txt.get()})
        rewards::setVisible(gone, false);
}

// ---- the opening and the items ------------------------------------------------

void bonusPopupContent_415::openChest() {
    // The player may buy while the intro is still running. Bought at 300 ms, chestTweenComplete()
    // is still pending, and without this it would go on to containsRevealTween(), which pulls the
    // chest back to kSlideX during the opening.
    cancelSteps();
    if (chest_holderTween) chest_holderTween->kill();
    const TweenVars move = TweenVars().x(kOpenX).y(kOpenY).ease(platform::Power4::easeInOut);
    if (chest_holder) chest_holderTween = track(TweenMax::to(chest_holder.get(), 1.2, TweenVars(move).scale(0.75)));
    if (spinShine_mc) chest_spinShineTween = track(TweenMax::to(spinShine_mc.get(), 1.2, TweenVars(move).alpha(0)));
    if (ic_rifleParts) track(TweenMax::to(ic_rifleParts.get(), 0.5, TweenVars().alpha(0)));
    if (ic_chestBucks) track(TweenMax::to(ic_chestBucks.get(), 0.75, TweenVars().alpha(0)));
    if (ic_chestPowerups) track(TweenMax::to(ic_chestPowerups.get(), 1, TweenVars().alpha(0)));
    // The two openings play the same "open" label and differ in the item chain that follows:
    // itemSpawn() for parts, itemSpawn_2() for a full weapon.
    schedule(fullChest() ? &bonusPopupContent_415::chestOpenUpAnimation_full
                         : &bonusPopupContent_415::chestOpenUpAnimation,
             kOpenUpMs);
}

void bonusPopupContent_415::chestOpenUpAnimation() {
    rewards::gotoLabel(chest_holder.get(), "open", true);
    schedule(&bonusPopupContent_415::itemSpawn, kFirstItemMs);
}

void bonusPopupContent_415::chestOpenUpAnimation_full() {
    rewards::gotoLabel(chest_holder.get(), "open", true);
    schedule(&bonusPopupContent_415::itemSpawn_2, kFirstItemMs);
}

// First item of a parts chest. A part already owned gets the stamp and continues with
// itemBucks_dublett(), a new one with itemSpawn_bucks(); both paths meet again in
// itemSpawn_powerups().
void bonusPopupContent_415::itemSpawn() {
    beginItemStep("item_slam");
    platform::MovieClip* icon = ic_all.get();
    rewards::gotoLabel(icon, chestDrop.ic_id, false);
    // Without a part level the type clip goes to frame 1.
    rewards::gotoFrame(rewards::clipIn(icon, "type"), chestDrop.partLevel.value_or(1), false);
    if (chestDrop.alreadyOwn) {
        platform::MovieClip* stamp = rewards::clipIn(icon, "ic_alreadyOwned");
        rewards::setVisible(stamp, true);
        rewards::gotoFrame(stamp, 2, true);
    }
    if (icon) slam(icon, icon->y(), -80, 0.8);
    awaitTap(chestDrop.alreadyOwn ? &bonusPopupContent_415::itemBucks_dublett
                                  : &bonusPopupContent_415::itemSpawn_bucks);
}

// The duplicate turns into money on the same icon: the label changes to "money" while the burst
// plays over it and the stamp switches to "complete". The amount is the same chestDrop.money that
// the path for a new part shows.
void bonusPopupContent_415::itemBucks_dublett() {
    beginItemStep("item_slam");
    platform::MovieClip* icon = ic_all.get();
    showItem(icon, "money", chestDrop.money);
    platform::MovieClip* burst = rewards::clipIn(icon, "expl");
    rewards::setVisible(burst, true);
    rewards::gotoFrame(burst, 2, true);
    rewards::gotoLabel(rewards::clipIn(icon, "ic_alreadyOwned"), "complete", false);
    slam(icon, -50, -80, 0.5);
    awaitTap(&bonusPopupContent_415::itemSpawn_powerups);
}

void bonusPopupContent_415::itemSpawn_bucks() {
    beginItemStep("item_slam");
    showItem(ic_all.get(), "money", chestDrop.money);
    slam(ic_all.get(), -8, -80, 0.8);
    awaitTap(&bonusPopupContent_415::itemSpawn_powerups);
}

void bonusPopupContent_415::itemSpawn_powerups() {
    beginItemStep("item_slam");
    platform::MovieClip* icon = ic_all.get();
    // ic_all is reused for the three items, and the duplicate path leaves its stamp and burst
    // visible on it, so they are hidden before the power-up appears.
    rewards::setVisible(rewards::childIn(icon, "ic_alreadyOwned"), false);
    rewards::setVisible(rewards::childIn(icon, "expl"), false);
    // Label and amount come from optional fields: id 3 with amount 2 shows "powerup3" and 2, while
    // absent values fall back to "powerup1" and 0.
    showItem(icon, "powerup" + std::to_string(chestDrop.powerUpID.value_or(1)), chestDrop.powerUpAmount.value_or(0));
    slam(icon, -8, -80, 0.8);
    awaitTap(&bonusPopupContent_415::itemSpawn_finish);
}

void bonusPopupContent_415::itemSpawn_finish() {
    beginItemStep("Deep_Store_Item_Unlock_Open_1");
    showSummary();
}

// First item of a full-weapon chest, the rifle itself, picked by its name as the frame label. The
// money and the power-up that follow use ic_all2, not this icon.
void bonusPopupContent_415::itemSpawn_2() {
    beginItemStep("item_slam");
    platform::MovieClip* icon = ic_all.get();
    rewards::gotoLabel(icon, chestDrop_full.wpnName, false);
    if (icon) slam(icon, icon->y(), -70, 1);
    awaitTap(&bonusPopupContent_415::itemSpawn_bucks2);
}

void bonusPopupContent_415::itemSpawn_bucks2() {
    beginItemStep("item_slam");
    // The rifle's slam also raises alpha to 1. beginItemStep() has just stopped it, otherwise a
    // quick tap would let that tween fade the rifle in again behind the money.
    setAlphaOf(ic_all.get(), 0);
    platform::MovieClip* icon = ic_all2.get();
    showItem(icon, "money", chestDrop_full.money);
    if (icon) icon->setX(-15);
    slam(icon, -8, -80, 0.8);
    awaitTap(&bonusPopupContent_415::itemSpawn_powerups_2);
}

void bonusPopupContent_415::itemSpawn_powerups_2() {
    beginItemStep("item_slam");
    platform::MovieClip* icon = ic_all2.get();
    showItem(icon, "powerup" + std::to_string(chestDrop_full.powerUpID.value_or(1)),
             chestDrop_full.powerUpAmount.value_or(0));
    slam(icon, -8, -80, 0.8);
    awaitTap(&bonusPopupContent_415::itemSpawn_finish_2);
}

void bonusPopupContent_415::itemSpawn_finish_2() {
    beginItemStep(nullptr);
    showSummary();
}

// Fills the three icons anew from the drop record, because the reveal reused them for different
// items. They start transparent and a little above their final place, then fade in while moving
// down.
void bonusPopupContent_415::showSummary() {
    const bool full = fullChest();
    const ChestDrop& contents = drop();
    rewards::setVisible(collect_btn.get(), true);
    rewards::setVisible(collect_txt.get(), true);
    setAlphaOf(collect_btn.get(), 1);
    setAlphaOf(collect_txt.get(), 1);
    if (platform::MovieClip* item = ic_all.get()) {
        if (full) {
            rewards::gotoLabel(item, contents.wpnName, false);
        } else {
            rewards::gotoLabel(item, contents.ic_id, false);
            rewards::gotoFrame(rewards::clipIn(item, "type"), contents.partLevel.value_or(1), false);
        }
        rewards::setVisible(rewards::childIn(item, "ic_alreadyOwned"), false);
        rewards::setVisible(rewards::childIn(item, "expl"), false);
        item->setAlpha(0);
        // The final y differs by chest kind: from -98 a rifle moves to -68 and a part to -88,
        // while money and power-up move from 30 to 40.
        item->setX(full ? 6 : -36);
        item->setY(-98);
    }
    if (platform::MovieClip* bucks = ic_all2.get()) {
        showItem(bucks, "money", contents.money);
        bucks->setAlpha(0);
        bucks->setX(-126);
        bucks->setY(30);
    }
    if (platform::MovieClip* powerUp = ic_all3.get()) {
        showItem(powerUp, "powerup" + std::to_string(contents.powerUpID.value_or(1)), contents.powerUpAmount.value_or(0));
        powerUp->setAlpha(0);
        powerUp->setX(78);
        powerUp->setY(30);
    }
    const TweenVars out = TweenVars().alpha(1).ease(platform::Power4::easeOut);
    if (ic_all) track(TweenMax::to(ic_all.get(), 0.8, TweenVars(out).y(full ? -68 : -88)));
    if (ic_all2) track(TweenMax::to(ic_all2.get(), 0.8, TweenVars(out).y(40)));
    if (ic_all3) track(TweenMax::to(ic_all3.get(), 0.8, TweenVars(out).y(40)));
    const TweenVars fade = TweenVars().alpha(0).ease(platform::Power4::easeInOut);
    for (platform::MovieClip* gone : {chest_holder.get(), spinShine_mc.get()}) {
        if (!gone) continue;
        gone->setVisible(false);
        track(TweenMax::to(gone, 0.6, fade));
    }
    // Wired only now, so a click cannot collect before the last item has been shown.
    if (collect_btn) collect_btn->addEventListener(MouseEvent::CLICK, this, &bonusPopupContent_415::collect);
}

void bonusPopupContent_415::collect(platform::Event&) {
    MainTimeline::root().setCrashTags("popup: chest - collect");
    // Taken off before closing, so a second click while the popup closes does not ask the holder
    // to close again.
    if (collect_btn) collect_btn->removeEventListener(MouseEvent::CLICK, this, &bonusPopupContent_415::collect);
    if (auto* holder = dynamic_cast<bonusPopupHolder_414*>(parent())) holder->closeThisWindowFunction();
    else cleanUpChest();
}

// ---- steps, taps and tweens ------------------------------------------------------

void bonusPopupContent_415::schedule(Step step, int delayMs) {
    if (chest_tweenInterval != 0) platform::clearInterval(chest_tweenInterval);
    pendingStep_ = step;
    chest_tweenInterval = platform::setInterval(this, &bonusPopupContent_415::runTimedStep, delayMs);
}

void bonusPopupContent_415::runTimedStep() {
    // The interval would repeat, so it is cleared on its first tick. The step is copied and the
    // slot emptied before the call, because the step usually schedules its successor; clearing
    // afterwards would cancel that one and end the chain.
    const Step step = pendingStep_;
    if (chest_tweenInterval != 0) platform::clearInterval(chest_tweenInterval);
    chest_tweenInterval = 0;
    pendingStep_ = nullptr;
    if (step) (this->*step)();
}

void bonusPopupContent_415::cancelSteps() {
    if (chest_tweenInterval != 0) platform::clearInterval(chest_tweenInterval);
    chest_tweenInterval = 0;
    pendingStep_ = nullptr;
    // The tap has to go together with the timer, since awaitTap() gives both the same step and one
    // left behind would run it a second time.
    tapStep_ = nullptr;
    if (listening_) {
        platform::Runtime::current().stage().removeEventListener(MouseEvent::MOUSE_DOWN, this,
                                                                 &bonusPopupContent_415::revealTap);
        listening_ = false;
    }
}

void bonusPopupContent_415::beginItemStep(const char* sound) {
    if (chest_holderTween) chest_holderTween->kill();
    if (sound) MainTimeline::root().playSound(sound);
    // Whichever comes first, tap or timer, ends the other here: after a tap at one second the rest
    // of the three-second wait is dropped. It must come before the step's own awaitTap(), whose
    // new wait it would otherwise cancel.
    cancelSteps();
}

// Offers one step by two routes. The flag keeps the stage listener from being added twice, and
// cancelSteps() relies on it to know whether there is one to remove.
void bonusPopupContent_415::awaitTap(Step next) {
    tapStep_ = next;
    if (!listening_) {
        platform::Runtime::current().stage().addEventListener(MouseEvent::MOUSE_DOWN, this,
                                                              &bonusPopupContent_415::revealTap);
        listening_ = true;
    }
    schedule(next, kNextItemMs);
}

void bonusPopupContent_415::revealTap(platform::Event&) {
    // tapStep_ is not cleared here; the step itself does that through beginItemStep(). A step
    // passed to awaitTap() therefore has to begin with that call, or the next tap would repeat it.
    const Step step = tapStep_;
    if (step) (this->*step)();
}

void bonusPopupContent_415::showItem(platform::MovieClip* icon, const std::string& label, int amount) {
    rewards::gotoLabel(icon, label, false);
    rewards::setText(rewards::textIn(icon, "txt1"), std::to_string(amount));
    rewards::setText(rewards::textIn(icon, "txt2"), std::to_string(amount));
}

// Drops an icon from fromY to toY with an elastic bounce while its alpha goes to 1. The tween is
// kept in chest_holderTween, though it moves an icon, because that is the handle beginItemStep()
// stops when the next item comes.
void bonusPopupContent_415::slam(platform::MovieClip* icon, double fromY, double toY, double seconds) {
    if (!icon) return;
    icon->setY(fromY);
    chest_holderTween =
        track(TweenMax::to(icon, seconds, TweenVars().y(toY).alpha(1).ease(platform::Elastic::easeOut)));
}

// The named handles are overwritten from step to step, so this list is what still reaches the
// earlier tweens. Finished ones stay in it until killTweens() empties it.
std::shared_ptr<TweenMax> bonusPopupContent_415::track(std::shared_ptr<TweenMax> tween) {
    tweens_.push_back(tween);
    return tween;
}

void bonusPopupContent_415::killTweens() {
    for (auto& tween : tweens_)
        if (tween) tween->kill();
    tweens_.clear();
    titleTxtTween.reset();
    chest_holderTween.reset();
    chest_spinShineTween.reset();
}

// Removes both handlers of each button without asking which chest kind was wired, so the result
// does not depend on the current frame label.
void bonusPopupContent_415::unwireOffer() {
    if (skip_btn) {
        skip_btn->removeEventListener(MouseEvent::CLICK, this, &bonusPopupContent_415::closeChestDropScreen);
        skip_btn->removeEventListener(MouseEvent::CLICK, this, &bonusPopupContent_415::closeChestDropScreen_2);
    }
    if (buy_btn) {
        buy_btn->removeEventListener(MouseEvent::CLICK, this, &bonusPopupContent_415::attemptPurchaseChest);
        buy_btn->removeEventListener(MouseEvent::CLICK, this, &bonusPopupContent_415::attemptPurchaseChest_full);
    }
}

// Serves a skipped offer as well as a collected chest, so it removes the listeners of both stages.
// Disarming comes first and makes buy() and skip() do nothing from then on.
void bonusPopupContent_415::cleanUpChest() {
    offerArmed_ = false;
    unwireOffer();
    cancelSteps();
    killTweens();
    if (collect_btn) collect_btn->removeEventListener(MouseEvent::CLICK, this, &bonusPopupContent_415::collect);
}

}  // namespace longshot
