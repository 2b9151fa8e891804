// The city map: the dealers' buttons and their unlocks, the decorations, the
// one-second ticker, and the ways off the map.
#include <algorithm>
#include <cmath>

#include "classes/PerformanceHub.h"
#include "core/MainTimeline.h"
#include "core/StateTable.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"
#include "platform/player/Math.h"
#include "platform/time/TimerFunctions.h"
#include "platform/tween/ease/Bounce.h"
#include "platform/tween/ease/Linear.h"
#include "platform/tween/greensock/TimelineLite.h"
#include "platform/tween/greensock/TweenMax.h"

namespace longshot {

namespace {

using platform::MouseEvent;

// Gives null when the map has no clip of that name, so each caller tests the result before using
// it.
platform::MovieClip* mapButton(const MainTimeline& main, const std::string& name) {
    return main.childOrNull<platform::MovieClip>(name);
}

// A button's first appearance: it pops in, marked, and plays its attention
// animation.
void presentButton(MainTimeline& main, platform::MovieClip& button, const std::string& label) {
    // Reported here because callers reach this function only while the button's presentation flag
    // is still unset.
    main.GATracking_event("progress", "new_dealer_unlocked", label);
    button.setScaleX(0.5);
    button.setScaleY(0.5);
    // Both axes grow from 0.5 to 1 in half a second. The tweens are kept in presentationTweens so
    // that leaving the map early can stop them.
    const auto pop = platform::TweenVars().ease(platform::Bounce::easeOut);
    auto tweenX = platform::TweenMax::to(&button, 0.5, platform::TweenVars(pop).scaleX(1));
    auto tweenY = platform::TweenMax::to(&button, 0.5, platform::TweenVars(pop).scaleY(1));
    main.presentationTweens.push_back(tweenX);
    main.presentationTweens.push_back(tweenY);
    if (&button == mapButton(main, "dealer3_btn")) {
        main.dealer3_btnTween = tweenX;
        main.dealer3_btnTween2 = tweenY;
    }
    if (auto* marker = button.getChildByName("utrop_mc")) marker->setVisible(true);
    button.gotoAndPlay(2);
}

// One row of the unlock table: the button's name, the lowest totalProgress that shows it, the flag
// remembering that it was presented, and the label sent to the analytics event.
struct Unlock {
    const char* button;
    int threshold;
    // A pointer to a member, so the table can name a flag without an object; cityMapButtonTrigger
    // reads and sets it through this.
    bool MainTimeline::*flag;
    const char* label;
};

// Tested in this order; "MULTI!" comes last, in the entry's own step.
const Unlock kUnlocks[] = {
    {"wanted_btn", 3, &MainTimeline::wantedPresentation, "dealer_wanted"},
    {"dealer2_btn", 13, &MainTimeline::dealer2presentation, "dealer_shane"},
    {"specDealer_btn", 5, &MainTimeline::dealer4presentation, "dealer_specOps"},
};

// Kills every tween of these objects, and the endless timelines holding one.
void killMotionOf(const std::vector<platform::DisplayObject*>& objects) {
    // A timeline is not itself a tween and has no single target, so it fails this test and is
    // judged by its children in the loop below.
    const auto ours = [&objects](const platform::Animation& animation) {
        const auto* tween = dynamic_cast<const platform::TweenLite*>(&animation);
        return tween && std::find(objects.begin(), objects.end(), tween->target()) != objects.end();
    };
    // The argument asks for timelines as well as plain tweens; without it the loop would find none
    // to stop.
    for (const auto& animation : platform::TweenMax::getAllTweens(true)) {
        const auto* timeline = dynamic_cast<const platform::TimelineLite*>(animation.get());
        if (!timeline) continue;
        for (const auto& child : timeline->getChildren()) {
            if (child && ours(*child)) {
                // One matching child is enough: killing the timeline stops the rest of its
                // children, so the search in it ends.
                animation->kill();
                break;
            }
        }
    }
    for (platform::DisplayObject* object : objects) platform::TweenMax::killTweensOf(object);
}

void placeAt(platform::DisplayObject* object, double x) {
    if (object) object->setX(x);
}

}  // namespace

// Sets up the map each time its frame is entered. Each listener added here is taken off again in
// cleanUpCityView, so a new one needs its counterpart there. Captions and icons are set before the
// unlocks, so a button popping in for the first time already carries them.
void MainTimeline::frame44() {
    // The map's entry is measured under its own name, not its frame label.
    const std::string latencyId = "CITYMAP";
    if (performanceHub) performanceHub->startLatencyCheck(latencyId);
    stop();
    // Must be set before the direct map_ticker call further down, which returns at once while this
    // is false.
    cityMapShown = true;
    GATracking_screen("cityview");

    setBtn("dealer1_btn", "1", "JOHN TAYLOR");
    setBtn("dealer2_btn", "shane", "SHANE");
    setBtn("wanted_btn", "wanted", "WANTED!");
    setBtn("dealer3_btn", "multi", "MULTI!");
    setBtn("zombieMode_btn", "wanted", "ZOMBIE MODE!");
    setBtn("specDealer_btn", "special", "SPEC OPS");
    // Only the city dealers carry a level.
    for (const char* name : {"wanted_btn", "zombieMode_btn", "specDealer_btn", "shootingRange_btn"})
        if (auto* button = mapButton(*this, name))
            if (auto* badge = button->getChildByName("level_mc")) badge->setVisible(false);

    stadiumFlashes();
    goHeli();
    cityMapButtonTrigger();
    updateDealerLevelUI();

    if (btn_safehouse) btn_safehouse->addEventListener(MouseEvent::CLICK, this, &MainTimeline::goSafehouse);
    // These three react to the press and the spec ops dealer below to a full click, though all
    // share goDealer. For dealer2 this means the press selects the dealer before presentDealer2
    // gets its click.
    for (const char* name : {"dealer1_btn", "dealer2_btn", "dealer3_btn"})
        if (auto* button = mapButton(*this, name))
            button->addEventListener(MouseEvent::MOUSE_DOWN, this, &MainTimeline::goDealer);
    if (auto* button = mapButton(*this, "specDealer_btn"))
        button->addEventListener(MouseEvent::CLICK, this, &MainTimeline::goDealer);
    if (auto* button = mapButton(*this, "wanted_btn"))
        button->addEventListener(MouseEvent::CLICK, this, &MainTimeline::goWantedMission);
    if (missionInfo) {
        if (auto* left = missionInfo->getChildByName("switchLeft_btn"))
            left->addEventListener(MouseEvent::MOUSE_DOWN, this, &MainTimeline::switchMissionLeft);
        if (auto* right = missionInfo->getChildByName("switchRight_btn"))
            right->addEventListener(MouseEvent::MOUSE_DOWN, this, &MainTimeline::switchMissionRight);
        if (auto* start = missionInfo->getChildByName("startMission_btn"))
            start->addEventListener(MouseEvent::CLICK, this, &MainTimeline::startMission);
    }
    if (settings_btn) settings_btn->addEventListener(MouseEvent::CLICK, this, &MainTimeline::enterSettings);

    // From a progress of 15 the button is shown on every entry, but it pops in only on the first,
    // as dealer3presentation is set right after. It follows cityMapButtonTrigger to keep its place
    // behind the table's unlocks.
    if (totalProgress >= 15) {
        if (auto* button = mapButton(*this, "dealer3_btn")) {
            button->setVisible(true);
            if (!dealer3presentation) {
                presentButton(*this, *button, "dealer_multikill");
                dealer3presentation = true;
            }
        }
    }

    // Fixed positions for this phone's wider screen: the negative values put the controls left of
    // the usual edge, and the black side bars are hidden.
    if (device == "iPhoneX") {
        if (holder_bg_citymap) holder_bg_citymap->gotoAndStop("iPhoneX");
        placeAt(stadium_flashes.get(), 520);
        placeAt(settings_btn.get(), -68);
        placeAt(settingsWheel.get(), -87);
        placeAt(specialOffer_btn.get(), -18);
        placeAt(debug_btn.get(), -21);
        placeAt(btn_safehouse.get(), -22);
        for (auto* bar : {blackSquare_left.get(), blackSquare_right.get(), blackSquare_top.get(),
                          blackSquare_bottom.get()})
            if (bar) bar->setVisible(false);
    }
    // Here platform is a string member of the main timeline. Before a double colon the same name
    // still finds the namespace, because that lookup ignores variables.
    if (platform == "Android" && btn_leaderboard) btn_leaderboard->setVisible(false);
    if (debug_btn) {
        // The listener follows devMode too, so outside it the button is both hidden and without
        // effect.
        debug_btn->setVisible(devMode);
        if (devMode) debug_btn->addEventListener(MouseEvent::CLICK, this, &MainTimeline::debug_func);
    }

    // An earlier ticker is stopped first, so entering the frame twice cannot leave two running
    // with only one id to stop them by.
    platform::clearInterval(map_ticker_interval);
    map_ticker_interval = platform::setInterval(this, &MainTimeline::map_ticker, 1000);
    updateHostageUI();
    // The first tick is run by hand; the interval alone would leave the offers' time texts unset
    // for a second.
    map_ticker();

    for (const char* name : {"btn_opMission1", "btn_opMission2"})
        if (auto* offer = mapButton(*this, name)) offer->addEventListener(MouseEvent::CLICK, this, &MainTimeline::goHostageMission);
    if (auto* range = mapButton(*this, "shootingRange_btn"))
        range->addEventListener(MouseEvent::CLICK, this, &MainTimeline::goRange);
    setBtn("shootingRange_btn", "range", "RANGE");
    if (performanceHub) performanceHub->finishLatencyCheck(latencyId);
}

// The icon is a frame label inside the button's ic_holder. A missing button is skipped quietly,
// and a missing holder or text only skips that part: the button's animation still starts.
void MainTimeline::setBtn(const std::string& name, const std::string& icon, const std::string& caption) {
    setCrashTags("setBtn");
    platform::MovieClip* button = mapButton(*this, name);
    if (!button) return;
    if (auto* holder = button->getChildByName("ic_holder"); holder && holder->asMovieClip())
        holder->asMovieClip()->gotoAndStop(icon);
    if (auto* txt = dynamic_cast<platform::TextField*>(button->getChildByName("txt"))) txt->setText(caption);
    animateBtn(button);
}

// Collects the buttons that exist at the moment of the call. resetAllBtns and cleanUpCityView both
// rely on it, so a new map button left out here would neither lose its selection nor have its
// motion stopped.
std::vector<platform::MovieClip*> MainTimeline::cityMapButtons() const {
    std::vector<platform::MovieClip*> buttons;
    for (const char* name : {"dealer1_btn", "dealer2_btn", "dealer3_btn", "wanted_btn", "zombieMode_btn",
                             "specDealer_btn", "shootingRange_btn"})
        if (auto* button = mapButton(*this, name)) buttons.push_back(button);
    return buttons;
}

// Shows each button whose threshold is reached and presents it the first time. With a progress of
// 5 the wanted and spec ops buttons appear, while dealer2 waits for 13. This does not hide a
// button below its threshold.
void MainTimeline::cityMapButtonTrigger() {
    setCrashTags("cityMapButtonTrigger");
    for (const Unlock& unlock : kUnlocks) {
        platform::MovieClip* button = mapButton(*this, unlock.button);
        if (!button || totalProgress < unlock.threshold) continue;
        button->setVisible(true);
        if (std::string(unlock.button) == "dealer2_btn") {
            if (auto* icon = button->getChildByName("ic_holder"); icon && icon->asMovieClip())
                icon->asMovieClip()->gotoAndStop("shane");
        }
        // Already presented on an earlier visit: visible, but without the pop and the analytics
        // event.
        if (this->*unlock.flag) continue;
        presentButton(*this, *button, unlock.label);
        // Wired only on the visit that presents the dealer, so the tutorial is tied to that first
        // appearance.
        if (std::string(unlock.button) == "dealer2_btn")
            button->addEventListener(MouseEvent::CLICK, this, &MainTimeline::presentDealer2);
        this->*unlock.flag = true;
    }
}

// Removes itself after the first click, so further clicks on the dealer during this visit do not
// bring the tutorial back.
void MainTimeline::presentDealer2(platform::Event&) {
    setCrashTags("presentDealer2");
    if (screen_tutorial) screen_tutorial->gotoAndStop("dealer2Presentation");
    if (auto* button = mapButton(*this, "dealer2_btn"))
        button->removeEventListener(MouseEvent::CLICK, this, &MainTimeline::presentDealer2);
}

void MainTimeline::stadiumFlashes() {
    setCrashTags("stadiumFlashes");
    const int r = static_cast<int>(std::floor(platform::Math::random() * 100));
    // Rolls 0 to 30 pass, 31 of 100. The flag keeps a later entry from starting the animation
    // over.
    if (r <= 30 && !stadiumFlashesActive) {
        if (stadium_flashes) stadium_flashes->gotoAndPlay(2);
        stadiumFlashesActive = true;
    }
}

void MainTimeline::goHeli() {
    setCrashTags("goHeli");
    const int r = static_cast<int>(std::floor(platform::Math::random() * 100));
    // Rolls 0 to 50 let it fly, 51 of 100, and only one flight runs at a time.
    if (r > 50 || heliActive || !heli_mc) return;
    heliActive = true;
    // The height falls between 160 and 699.
    heli_mc->setY(std::floor(platform::Math::random() * 540) + 160);
    heli_mc->setX(-100);
    const double width = stage() ? stage()->stageWidth() : 1136;
    myHeliTween = platform::TweenMax::to(
        heli_mc.get(), 20,
        platform::TweenVars().x(heli_mc->x() + width + 250).ease(platform::Linear::easeNone).onComplete([this] {
            heliComplete();
        }));
    // Covers the clip leaving the stage in mid-flight, when the completion callback would not have
    // cleared heliActive yet.
    heli_mc->addEventListener(platform::Event::REMOVED_FROM_STAGE, this, &MainTimeline::heliRemoved);
}

// Frees the flag, so a later entry may roll for a new flight, and drops the removal listener that
// belonged to this one.
void MainTimeline::heliComplete() {
    setCrashTags("heliComplete");
    heliActive = false;
    if (heli_mc) heli_mc->removeEventListener(platform::Event::REMOVED_FROM_STAGE, this, &MainTimeline::heliRemoved);
}

void MainTimeline::heliRemoved(platform::Event& event) {
    setCrashTags("heliRemoved");
    heliActive = false;
    // Killed so that it stops moving a clip that has left, and so that heliComplete does not
    // follow.
    if (myHeliTween) myHeliTween->kill();
    myHeliTween.reset();
    // The clip is taken from the event, so unwiring does not depend on heli_mc still being found.
    if (auto* target = dynamic_cast<platform::EventDispatcher*>(event.currentTarget()))
        target->removeEventListener(platform::Event::REMOVED_FROM_STAGE, this, &MainTimeline::heliRemoved);
}

// Shared by four buttons and told apart by the name of the one clicked. The names map to 0, 1, 2
// and 4; a dealerID of 3 is not set here.
void MainTimeline::goDealer(platform::Event& event) {
    setCrashTags("goDealer");
    auto* button = dynamic_cast<platform::MovieClip*>(event.currentTarget());
    if (!button) return;
    const std::string name = button->name();
    if (name == "dealer1_btn") dealerID = 0;
    else if (name == "dealer2_btn") dealerID = 1;
    else if (name == "dealer3_btn") dealerID = 2;
    else if (name == "specDealer_btn") dealerID = 4;
    // The reset comes before the selection: it sends all map buttons to frame 1 and would
    // otherwise undo the "select" animation.
    resetAllBtns();
    button->gotoAndPlay("select");
    // dprogressArray needs an entry for the chosen id, so the spec ops dealer requires at least
    // five.
    goDealer_func(dealerID, wholeInt(dprogressArray.at(dealerID).toNumber()));
}

// Selects its button in the same order as goDealer but leaves dealerID alone: the range is no
// dealer, and the board goes straight to its own frame.
void MainTimeline::goRange(platform::Event& event) {
    setCrashTags("goRange");
    log("goRange pressed");
    playSound("generalButtonTap");
    resetAllBtns();
    if (auto* button = dynamic_cast<platform::MovieClip*>(event.currentTarget())) button->gotoAndPlay("select");
    animateInfoBoard();
    if (missionInfo) missionInfo->gotoAndStop("shootingRange");
}

void MainTimeline::goSafehouse(platform::Event&) {
    setCrashTags("goSafehouse");
    // Cleaned up before the frame changes, while the buttons can still be found by name.
    cleanUpCityView();
    playSound("generalButtonTap");
    gotoAndStop("safehouse");
}

void MainTimeline::resetAllBtns() {
    setCrashTags("resetAllBtns");
    for (platform::MovieClip* button : cityMapButtons()) button->gotoAndStop(1);
}

// Undoes the map's entry: listeners first, then the ticker, then all motion. Run it before leaving
// the frame, since it finds the buttons by name and skips those that are gone.
void MainTimeline::cleanUpCityView() {
    setCrashTags("cleanUpCityView");
    // Cleared first, so a tick that still arrives returns without touching the map.
    cityMapShown = false;
    // The dealers are wired to different events, so both are removed for each; taking off one that
    // was not added does nothing.
    for (const char* name : {"dealer1_btn", "dealer2_btn", "dealer3_btn", "specDealer_btn"}) {
        if (auto* button = mapButton(*this, name)) {
            button->removeEventListener(MouseEvent::MOUSE_DOWN, this, &MainTimeline::goDealer);
            button->removeEventListener(MouseEvent::CLICK, this, &MainTimeline::goDealer);
        }
    }
    if (auto* button = mapButton(*this, "dealer2_btn"))
        button->removeEventListener(MouseEvent::CLICK, this, &MainTimeline::presentDealer2);
    if (auto* button = mapButton(*this, "wanted_btn"))
        button->removeEventListener(MouseEvent::CLICK, this, &MainTimeline::goWantedMission);
    if (auto* button = mapButton(*this, "shootingRange_btn"))
        button->removeEventListener(MouseEvent::CLICK, this, &MainTimeline::goRange);
    for (const char* name : {"btn_opMission1", "btn_opMission2"})
        if (auto* offer = mapButton(*this, name))
            offer->removeEventListener(MouseEvent::CLICK, this, &MainTimeline::goHostageMission);
    if (missionInfo) {
        if (auto* left = missionInfo->getChildByName("switchLeft_btn"))
            left->removeEventListener(MouseEvent::MOUSE_DOWN, this, &MainTimeline::switchMissionLeft);
        if (auto* right = missionInfo->getChildByName("switchRight_btn"))
            right->removeEventListener(MouseEvent::MOUSE_DOWN, this, &MainTimeline::switchMissionRight);
        if (auto* start = missionInfo->getChildByName("startMission_btn"))
            start->removeEventListener(MouseEvent::CLICK, this, &MainTimeline::startMission);
    }
    if (settings_btn) settings_btn->removeEventListener(MouseEvent::CLICK, this, &MainTimeline::enterSettings);
    if (btn_safehouse) btn_safehouse->removeEventListener(MouseEvent::CLICK, this, &MainTimeline::goSafehouse);
    if (debug_btn) debug_btn->removeEventListener(MouseEvent::CLICK, this, &MainTimeline::debug_func);
    // This listener is not added by the map's entry; it is dropped here in case the info board is
    // still open when the player leaves.
    if (clickArea_mc) clickArea_mc->removeEventListener(MouseEvent::MOUSE_DOWN, this, &MainTimeline::closeInfoBoard);
    platform::clearInterval(map_ticker_interval);
    // Zero marks that no ticker is running.
    map_ticker_interval = 0;

    // The map's own motion ends with it: the button floats, the
    // presentation pops, the board's slide and the helicopter.
    const std::vector<platform::MovieClip*> buttons = cityMapButtons();
    // Collected as plain display objects so the board and the helicopter can join the buttons in
    // one pass of killMotionOf.
    std::vector<platform::DisplayObject*> moving(buttons.begin(), buttons.end());
    moving.push_back(missionInfo.get());
    moving.push_back(heli_mc.get());
    killMotionOf(moving);
    for (auto& tween : presentationTweens)
        if (tween) tween->kill();
    presentationTweens.clear();
    // Only released, not killed: these are the same tweens presentationTweens held, and the loop
    // above has stopped them.
    dealer3_btnTween.reset();
    dealer3_btnTween2.reset();
    if (boardTween) boardTween->kill();
    boardTween.reset();
    if (missionInfo) platform::TweenMax::killTweensOf(missionInfo.get());
    if (myHeliTween) myHeliTween->kill();
    myHeliTween.reset();
    // Taken off so that heliRemoved does not run for a flight already ended here.
    if (heli_mc) heli_mc->removeEventListener(platform::Event::REMOVED_FROM_STAGE, this, &MainTimeline::heliRemoved);
    heliActive = false;
}

// Runs once a second, and once directly on entry. Without an active hostage mission it leaves the
// whole display to updateHostageUI; with one it only rewrites the remaining time. It reads
// hostageCurrentTime but does not count it down.
void MainTimeline::map_ticker() {
    setCrashTags("map_ticker");
    if (!cityMapShown) return;
    if (!hostageMissionActive) {
        updateHostageUI();
        return;
    }
    for (const char* name : {"btn_opMission1", "btn_opMission2"}) {
        platform::MovieClip* button = mapButton(*this, name);
        // A hidden offer is passed over. Offers on show all get the same time, as there is one
        // shared clock.
        if (!button || !button->visible()) continue;
        if (auto* txt = dynamic_cast<platform::TextField*>(button->getChildByName("time_txt")))
            txt->setText(getTimeString(hostageCurrentTime));
    }
}

}  // namespace longshot
