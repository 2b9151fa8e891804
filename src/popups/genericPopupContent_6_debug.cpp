// The developer panel ("debug", developer mode only): counters edited by
// holding their buttons, the game and rifle resets, and test actions.
#include <algorithm>
#include <memory>
#include <string>

#include "classes/DealerHandler.h"
#include "classes/WeaponHandler.h"
#include "core/MainTimeline.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/value/Convert.h"
#include "platform/value/NumberFormat.h"
#include "platform/value/ValueArray.h"
#include "popups/genericPopupContent_6.h"

namespace longshot {

using platform::MouseEvent;
using platform::Value;

namespace popup_debug {

// The change in bucks for each frame that a money button is held.
constexpr int kBucksStep = 100;
// The plus button takes another step only while the bucks are below this value.
constexpr int kBucksCap = 9999999;

// Used for the first filling of the text fields and for each later step, so a counter keeps one
// format while it changes.
std::string number(double value) { return platform::NumberFormat::toString(value); }

// The ten repeat steps, each ended by any release.
using Step = void (genericPopupContent_6::*)(platform::Event&);
// endRepeats walks this table instead of remembering which button was pressed. A new hold step
// must be added here too, or it would go on running after the release.
const Step kRepeatSteps[] = {
    &genericPopupContent_6::increase_mprogress_EnterFrame,  &genericPopupContent_6::decrease_mprogress_EnterFrame,
    &genericPopupContent_6::increase_mprogress2_EnterFrame, &genericPopupContent_6::decrease_mprogress2_EnterFrame,
    &genericPopupContent_6::increase_totalProgress_EnterFrame,
    &genericPopupContent_6::decrease_totalProgress_EnterFrame,
    &genericPopupContent_6::increase_money_EnterFrame,      &genericPopupContent_6::decrease_money_EnterFrame,
    &genericPopupContent_6::increase_energy_EnterFrame,     &genericPopupContent_6::decrease_energy_EnterFrame,
};

// A fresh rifle catalogue in place of the list in memory: every screen that
// reads the equipped rifle keeps working until the next start.
void freshRifles(MainTimeline& root) {
    // The handler must be made first because the list on the next line is taken from it.
    root.weaponHandlerObject = std::make_shared<WeaponHandler>();
    root.wpnObjectArray = root.weaponHandlerObject->wpnsArray;
    // The equipped index points into the list just replaced, so it goes back to the first rifle;
    // an old index might not fit the new list.
    root.wpnInArrayEquippedID = 0;
    // The saved rifle entries are emptied in memory only. Both callers follow up with saveGame.
    root.wpnSavesArray = Value::array();
}

}  // namespace popup_debug

// Fills the counters from the game state and wires two sorts of button: those on CLICK act once,
// while those on MOUSE_DOWN start a repeat that changes its counter on each frame until the
// release or the bound.
void genericPopupContent_6::frameDebug() {
    stop();
    MainTimeline& root = MainTimeline::root();
    // The early return comes before any wiring. The clean-up is still replaced, so that closing
    // the popup does not run the function of an earlier kind.
    if (!root.devMode) {
        // Nothing is wired, so nothing is left to clean up.
        cleanUpPopup = [] { MainTimeline::root().log("exit debug: no cleaning"); };
        root.log("debug: the developer panel needs developer mode");
        return;
    }
    // Entries 0 and 1 of the progress array are the two dealers with a text field here; entry 3 is
    // edited further down without one.
    mprogress1_txt->setText(popup_debug::number(root.dprogressArray.at(0).toNumber()));
    mprogress2_txt->setText(popup_debug::number(root.dprogressArray.at(1).toNumber()));
    money_txt->setText(popup_debug::number(root.money));
    energy_txt->setText(popup_debug::number(root.energy.toNumber()));
    totalProgress_txt->setText(popup_debug::number(root.totalProgress));

    resetGame_btn->addEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::resetGame);
    resetWeapons_btn->addEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::resetWeapons);
    plus_mprogress_btn->addEventListener(MouseEvent::MOUSE_DOWN, this, &genericPopupContent_6::increase_mprogress);
    minus_mprogress_btn->addEventListener(MouseEvent::MOUSE_DOWN, this, &genericPopupContent_6::decrease_mprogress);
    // The cap is read once for each opening of the panel. Without a dealers object it is 0, so a
    // progress of 0 fails the test 0 < 0 and the plus button changes nothing.
    totalMissionsCap = root.dealersObject ? root.dealersObject->getTotalMissions(Value(0)) : 0;
    plus_mprogress2_btn->addEventListener(MouseEvent::MOUSE_DOWN, this, &genericPopupContent_6::increase_mprogress2);
    minus_mprogress2_btn->addEventListener(MouseEvent::MOUSE_DOWN, this,
                                           &genericPopupContent_6::decrease_mprogress2);
    totalMissionsCap2 = root.dealersObject ? root.dealersObject->getTotalMissions(Value(1)) : 0;
    // This pair listens for CLICK, so one click makes one step and no repeat has to be ended.
    plus_mprogress3_btn->addEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::increase_mprogress3);
    minus_mprogress3_btn->addEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::decrease_mprogress3);
    plus_totalProgress_btn->addEventListener(MouseEvent::MOUSE_DOWN, this,
                                             &genericPopupContent_6::increase_totalProgress);
    minus_totalProgress_btn->addEventListener(MouseEvent::MOUSE_DOWN, this,
                                              &genericPopupContent_6::decrease_totalProgress);
    money_btn_plus->addEventListener(MouseEvent::MOUSE_DOWN, this, &genericPopupContent_6::increase_money);
    money_btn_minus->addEventListener(MouseEvent::MOUSE_DOWN, this, &genericPopupContent_6::decrease_money);
    energy_btn_plus->addEventListener(MouseEvent::MOUSE_DOWN, this, &genericPopupContent_6::increase_energy);
    energy_btn_minus->addEventListener(MouseEvent::MOUSE_DOWN, this, &genericPopupContent_6::decrease_energy);
    // The repeats hang on the stage rather than on this clip, so they have to be removed
    // explicitly when the popup closes during a hold.
    cleanUpPopup = [this] {
        MainTimeline::root().log("exit debug: no cleaning");
        // No repeat outlives the panel.
        endRepeats();
    };
    btn_setEnergyTime->addEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::setEnergyTimeTo30);
    btn_spawnHostage->addEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::spawnHostagebyButton);
    btn_forceCrash->addEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::forceCrashButton);
    btn_throwException->addEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::throwException_click);
    btn_addGold->addEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::addGold);
    btn_simulateDB->addEventListener(MouseEvent::CLICK, this, &genericPopupContent_6::simulateDailyBonus);
}

// ---- press and hold ------------------------------------------------------------

void genericPopupContent_6::holdRepeat(platform::Event& event, void (genericPopupContent_6::*step)(platform::Event&)) {
    // Without a stage there is no frame event to repeat on, so the press is dropped.
    platform::Stage* stage = this->stage();
    if (!stage) return;
    // The press itself changes nothing: the first step comes with the next frame event, and then
    // one follows per frame. How fast a counter runs therefore depends on the frame rate.
    stage->addEventListener(platform::Event::ENTER_FRAME, this, step);
    // currentTarget is the object the listener was added to, thus the hold button, even when the
    // press landed on something inside it.
    if (auto* button = dynamic_cast<platform::EventDispatcher*>(event.currentTarget()))
        button->addEventListener(MouseEvent::MOUSE_UP, this, &genericPopupContent_6::removeAllEnterFrames);
    // A release anywhere ends the repeats, not only one over a hold button.
    stage->addEventListener(MouseEvent::MOUSE_UP, this, &genericPopupContent_6::removeAllEnterFrames);
    // Kept so that counterStep and endRepeats remove the listeners from the very stage they were
    // added to. It also tells endRepeats that a hold has taken place.
    repeatStage_ = stage;
}

// This press handler and the nine after it differ only in the step they pass on. That step must
// also be the one that names itself to counterStep and stands in kRepeatSteps, or the repeat could
// not be removed.
void genericPopupContent_6::increase_mprogress(platform::Event& e) {
    holdRepeat(e, &genericPopupContent_6::increase_mprogress_EnterFrame);
}
void genericPopupContent_6::decrease_mprogress(platform::Event& e) {
    holdRepeat(e, &genericPopupContent_6::decrease_mprogress_EnterFrame);
}
void genericPopupContent_6::increase_mprogress2(platform::Event& e) {
    holdRepeat(e, &genericPopupContent_6::increase_mprogress2_EnterFrame);
}
void genericPopupContent_6::decrease_mprogress2(platform::Event& e) {
    holdRepeat(e, &genericPopupContent_6::decrease_mprogress2_EnterFrame);
}
void genericPopupContent_6::increase_totalProgress(platform::Event& e) {
    holdRepeat(e, &genericPopupContent_6::increase_totalProgress_EnterFrame);
}
void genericPopupContent_6::decrease_totalProgress(platform::Event& e) {
    holdRepeat(e, &genericPopupContent_6::decrease_totalProgress_EnterFrame);
}
void genericPopupContent_6::increase_money(platform::Event& e) {
    holdRepeat(e, &genericPopupContent_6::increase_money_EnterFrame);
}
void genericPopupContent_6::decrease_money(platform::Event& e) {
    holdRepeat(e, &genericPopupContent_6::decrease_money_EnterFrame);
}
void genericPopupContent_6::increase_energy(platform::Event& e) {
    holdRepeat(e, &genericPopupContent_6::increase_energy_EnterFrame);
}
void genericPopupContent_6::decrease_energy(platform::Event& e) {
    holdRepeat(e, &genericPopupContent_6::decrease_energy_EnterFrame);
}

// One step of a held counter: the bound is tested first; at the bound the
// value stays and the repeat ends.
void genericPopupContent_6::counterStep(bool canStep, const std::function<double()>& step, platform::TextField* text,
                                        void (genericPopupContent_6::*self)(platform::Event&)) {
    // The caller works out canStep before the call, and the change itself waits inside the step
    // function, so nothing is written once the bound is reached.
    if (!canStep) {
        // Only this step's frame listener goes. The release listeners stay, so letting go of the
        // button still refreshes the player bar.
        if (repeatStage_) repeatStage_->removeEventListener(platform::Event::ENTER_FRAME, this, self);
        return;
    }
    // The step both changes the game state and returns the new value, so the text shows what was
    // stored.
    const double value = step();
    if (text) text->setText(popup_debug::number(value));
}

namespace popup_debug {

// Adds `by` to one dealer's progress and returns the result, for example 3 and -1 give 2. It tests
// no bound itself; a caller that needs one must test it first.
double stepDealer(MainTimeline& root, std::size_t dealer, int by) {
    const double value = root.dprogressArray.at(dealer).toNumber() + by;
    // The entry is replaced with a new Value, as at() is used here only to read the number.
    root.dprogressArray.set(dealer, Value(value));
    return value;
}

}  // namespace popup_debug

// With a cap of 5 and a progress of 4, the first frame stores 5; on the next frame 5 < 5 is false
// and the repeat ends.
void genericPopupContent_6::increase_mprogress_EnterFrame(platform::Event&) {
    MainTimeline& root = MainTimeline::root();
    counterStep(root.dprogressArray.at(0).toNumber() < totalMissionsCap,
                [&] { return popup_debug::stepDealer(root, 0, 1); }, mprogress1_txt.get(),
                &genericPopupContent_6::increase_mprogress_EnterFrame);
}
// The test asks for at least 1, so the last step goes from 1 to 0 and the frame after it ends the
// repeat.
void genericPopupContent_6::decrease_mprogress_EnterFrame(platform::Event&) {
    MainTimeline& root = MainTimeline::root();
    counterStep(root.dprogressArray.at(0).toNumber() >= 1, [&] { return popup_debug::stepDealer(root, 0, -1); },
                mprogress1_txt.get(), &genericPopupContent_6::decrease_mprogress_EnterFrame);
}
// The second dealer has a cap of its own, because the number of missions is read for each dealer
// separately.
void genericPopupContent_6::increase_mprogress2_EnterFrame(platform::Event&) {
    MainTimeline& root = MainTimeline::root();
    counterStep(root.dprogressArray.at(1).toNumber() < totalMissionsCap2,
                [&] { return popup_debug::stepDealer(root, 1, 1); }, mprogress2_txt.get(),
                &genericPopupContent_6::increase_mprogress2_EnterFrame);
}
void genericPopupContent_6::decrease_mprogress2_EnterFrame(platform::Event&) {
    MainTimeline& root = MainTimeline::root();
    counterStep(root.dprogressArray.at(1).toNumber() >= 1, [&] { return popup_debug::stepDealer(root, 1, -1); },
                mprogress2_txt.get(), &genericPopupContent_6::decrease_mprogress2_EnterFrame);
}
// This counter has no upper bound, so the repeat runs until the release or until the panel is
// cleaned up.
void genericPopupContent_6::increase_totalProgress_EnterFrame(platform::Event&) {
    MainTimeline& root = MainTimeline::root();
    // The prefix form matters: it returns the total after the step, which is the number to show.
    counterStep(true, [&] { return double(++root.totalProgress); }, totalProgress_txt.get(),
                &genericPopupContent_6::increase_totalProgress_EnterFrame);
}
void genericPopupContent_6::decrease_totalProgress_EnterFrame(platform::Event&) {
    MainTimeline& root = MainTimeline::root();
    // A total of 1 may still drop to 0; at 0 the test fails and the repeat ends.
    counterStep(root.totalProgress >= 1, [&] { return double(--root.totalProgress); }, totalProgress_txt.get(),
                &genericPopupContent_6::decrease_totalProgress_EnterFrame);
}
void genericPopupContent_6::increase_money_EnterFrame(platform::Event&) {
    MainTimeline& root = MainTimeline::root();
    // The compound assignment returns the new amount, which is converted to double for the text
    // field.
    counterStep(root.money < popup_debug::kBucksCap, [&] { return double(root.money += popup_debug::kBucksStep); },
                money_txt.get(), &genericPopupContent_6::increase_money_EnterFrame);
}
// Holding the button at 250 bucks gives 150, then 50, then 0: the last step takes only the 50 that
// are left, and the frame after that ends the repeat.
void genericPopupContent_6::decrease_money_EnterFrame(platform::Event&) {
    MainTimeline& root = MainTimeline::root();
    // Bucks never go below 0.
    counterStep(root.money > 0, [&] { return double(root.money -= std::min(popup_debug::kBucksStep, root.money)); },
                money_txt.get(), &genericPopupContent_6::decrease_money_EnterFrame);
}
void genericPopupContent_6::increase_energy_EnterFrame(platform::Event&) {
    MainTimeline& root = MainTimeline::root();
    // The maximum is read again on each frame, so a change to it during the hold counts at once.
    // With a maximum of 10, an energy of 9 becomes 10 and the next frame stops.
    counterStep(root.energy.toNumber() < root.energyMax.toNumber(), [&] {
        // Energy is held as a Value, so it is turned into a number for the sum and wrapped again.
        root.energy = Value(root.energy.toNumber() + 1);
        return root.energy.toNumber();
    }, energy_txt.get(), &genericPopupContent_6::increase_energy_EnterFrame);
}
void genericPopupContent_6::decrease_energy_EnterFrame(platform::Event&) {
    MainTimeline& root = MainTimeline::root();
    // An energy of 1 still passes and becomes 0, which then fails the test.
    counterStep(root.energy.toNumber() > 0, [&] {
        root.energy = Value(root.energy.toNumber() - 1);
        return root.energy.toNumber();
    }, energy_txt.get(), &genericPopupContent_6::decrease_energy_EnterFrame);
}

// Entry 3 goes up by one per click, with no cap and no text field to update, so the panel does not
// show the change.
void genericPopupContent_6::increase_mprogress3(platform::Event&) {
    popup_debug::stepDealer(MainTimeline::root(), 3, 1);
}
void genericPopupContent_6::decrease_mprogress3(platform::Event&) {
    MainTimeline& root = MainTimeline::root();
    // The bound is tested here because stepDealer has none; at 0 the click does nothing.
    if (root.dprogressArray.at(3).toNumber() > 0) popup_debug::stepDealer(root, 3, -1);
}

// Shared by the release and by the panel's clean-up, so it must work whichever steps are running,
// and also when none is.
void genericPopupContent_6::endRepeats() {
    // No stage has been stored until the first hold, so closing an unused panel ends here.
    if (!repeatStage_) return;
    // All ten steps are removed without asking which one was started; a step that already ended at
    // its bound is simply covered again.
    for (auto step : popup_debug::kRepeatSteps) repeatStage_->removeEventListener(platform::Event::ENTER_FRAME, this, step);
    repeatStage_->removeEventListener(MouseEvent::MOUSE_UP, this, &genericPopupContent_6::removeAllEnterFrames);
}

// The steps write straight to the game state and the panel's own text. The player bar is brought
// up to date once, here at the release, and not on each frame.
void genericPopupContent_6::removeAllEnterFrames(platform::Event&) {
    endRepeats();
    MainTimeline& root = MainTimeline::root();
    root.updatePlayerBar();
    // The dealer buttons are handled only when the main timeline shows the world map; on other
    // frames the work ends with the player bar.
    if (root.currentFrameLabel() != "worldMap") return;
    for (const char* name : {"dealer1_btn", "dealer2_btn"}) {
        // A button missing from the current screen is skipped.
        if (auto* button = root.getChildByName(name)) {
            // Removing before adding leaves goDealer attached once, whether or not it was attached
            // before.
            button->removeEventListener(MouseEvent::MOUSE_DOWN, &root, &MainTimeline::goDealer);
            button->addEventListener(MouseEvent::MOUSE_DOWN, &root, &MainTimeline::goDealer);
        }
    }
}

// ---- resets ----------------------------------------------------------------------

void genericPopupContent_6::resetGame(platform::Event&) {
    MainTimeline& root = MainTimeline::root();
    reset_txt->setText("RESETTING");
    root.money = 1200;
    root.gold = 10;
    root.xp = 1;
    root.energy = Value(10);
    // Four entries are needed, as the panel also edits index 3. That last entry starts at 1, the
    // three before it at 0.
    root.dprogressArray = Value::array({Value(0), Value(0), Value(0), Value(1)});
    root.totalProgress = 0;
    // The scenes themselves are kept and only their played mark is cleared. When the field holds
    // no array there is nothing to clear.
    if (root.cutscenes_mainStory.isArray())
        for (std::size_t i = 0; i < root.cutscenes_mainStory.asArray().size(); ++i)
            root.cutscenes_mainStory.at(i).set("alreadyPlayed", Value(false));
    // The guide keys stay present with null as their value, so a lookup by key still finds an
    // entry after the reset.
    root.tutorialGuides = Value::object({{"firstMission", nullptr},
                                         {"firstCityMapVisit", nullptr},
                                         {"secondMissionCompleted", nullptr},
                                         {"secondCityMapVisit", nullptr},
                                         {"firstWind", nullptr}});
    root.moneyBeforeMission = 0;
    root.xpBeforeMission = 0;
    root.currentWantedEarnings_bucks = 100;
    root.currentWantedEarnings_xp = 10;
    // Rifles are replaced through the same helper as in resetWeapons, so both resets leave the
    // same rifle state.
    popup_debug::freshRifles(root);
    root.dealer2presentation = false;
    root.friendsTold = 0;
    root.termsAndppAccepted = false;
    // This flag starts as true, unlike the two asked flags after it.
    root.ratingAskLater = true;
    root.ratingAsked1 = false;
    root.ratingAsked2 = false;
    root.facebookLiked = false;
    root.notificationAsked = false;
    root.notificationsOn = false;
    root.totalShotsFired = 0;
    root.totalShotsHit = 0;
    root.totalMissionsCompleted = 0;
    root.totalAccuracy = 0;
    // Both supplies are filled to the maximum in force at this moment; the maximums themselves are
    // not reset.
    root.spotter_ammo = root.spotter_ammo_max;
    root.breath_ammo = root.breath_ammo_max;
    // Saving comes after all the assignments, so the stored game holds the whole reset and not a
    // mix of old and new values.
    root.saveGame();
    root.updatePlayerBar();
    reset_txt->setText("GAME RESET!");
}

// Resets the rifles alone and saves; money, progress and the other counters stay. The player bar
// is not refreshed here.
void genericPopupContent_6::resetWeapons(platform::Event&) {
    MainTimeline& root = MainTimeline::root();
    popup_debug::freshRifles(root);
    root.saveGame();
}

// ---- test actions -------------------------------------------------------------------

void genericPopupContent_6::setEnergyTimeTo30(platform::Event&) { MainTimeline::root().energyCurrentTime = 30; }

void genericPopupContent_6::spawnHostagebyButton(platform::Event&) { MainTimeline::root().addHostage(); }

void genericPopupContent_6::forceCrashButton(platform::Event&) { MainTimeline::root().forceCrash(); }

void genericPopupContent_6::throwException_click(platform::Event&) { MainTimeline::root().throwException(); }

// Unlike the held counters, this adds a fixed 1000 per click and refreshes the bar at once, since
// no release handler follows. It does not save the game itself.
void genericPopupContent_6::addGold(platform::Event&) {
    MainTimeline& root = MainTimeline::root();
    root.gold += 1000;
    root.updatePlayerBar();
}

// The call goes to the main timeline's method of the same name, not back to this handler.
void genericPopupContent_6::simulateDailyBonus(platform::Event&) { MainTimeline::root().simulateDailyBonus(); }

}  // namespace longshot
