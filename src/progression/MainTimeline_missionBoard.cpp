// The mission board that slides in over the city map: a dealer's missions,
// the next dealer level, and the start of a mission.
#include <cmath>

#include "classes/DealerHandler.h"
#include "classes/Mission.h"
#include "core/MainTimeline.h"
#include "core/StateTable.h"
#include "platform/value/ValueArray.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"
#include "platform/player/Math.h"
#include "platform/tween/ease/Power2.h"
#include "platform/tween/greensock/TweenMax.h"
#include "platform/value/Convert.h"
#include "progression/holder_missionInfo_179.h"

namespace longshot {

namespace {

using platform::MouseEvent;

// Lets the player page through a dealer's missions on a sliding board and start one of them.
// goDealer_func and the two arrow handlers all end in viewMission, which limits the index, loads
// missionObject and either fills the card or offers the next dealer level. viewID is the mission
// on show and selectedProgress the furthest one the right arrow may reach. startMission then
// spends the energy and jumps to the mission scene, using the fields that the last view left
// behind.
constexpr double kBoardHiddenX = 1667;

// Null when there is no board or it is of another class, so callers test the result before use.
holder_missionInfo_179* board(const MainTimeline& main) {
    return dynamic_cast<holder_missionInfo_179*>(main.missionInfo.get());
}

void setBoardText(const MainTimeline& main, const char* name, const std::string& text) {
    if (!main.missionInfo) return;
    if (auto* field = dynamic_cast<platform::TextField*>(main.missionInfo->getChildByName(name)))
        field->setText(text);
}

int dealerLevel(const MainTimeline& main, int dealer) {
    return wholeInt(main.dealer_levels.at(dealer).toNumber());
}

// A city dealer (0 to 2) or the special dealer: the boards the arrows page.
bool pagedDealer(int dealer) { return (dealer >= 0 && dealer <= 2) || dealer == 4; }

}  // namespace

// Pads to three digits for the analytics label: 7 gives "007_", 42 gives "042_" and 120 gives
// "120_". setupMissionData passes the zero-based viewID, so a dealer's first mission is "000_".
std::string MainTimeline::numberXXX(int n) {
    if (n <= 9) return "00" + std::to_string(n) + "_";
    if (n <= 99) return "0" + std::to_string(n) + "_";
    return std::to_string(n) + "_";
}

// NaN has to be caught first, since it fails both comparisons and would come out as "easy". The
// empty string tells calcAndShowWarnings to leave the icon on its present frame.
std::string MainTimeline::warningFrame(double percent) {
    if (std::isnan(percent)) return "";
    if (percent >= 80) return "hard";
    if (percent >= 50) return "medium";
    return "easy";
}

void MainTimeline::goDealer_func(int dealer, int progress) {
    setCrashTags("goDealer_func");
    playSound("generalButtonTap");
    animateInfoBoard();
    dealerID = dealer;
    viewID = progress;
    selectedProgress = progress;
    viewMission(dealerID, viewID);
}

// The index may come in too low or too high and is corrected here. Below the level cap, an index
// at or past the last mission brings up the level offer instead of a mission; dealer 4 has no such
// offer and falls back to its last mission.
void MainTimeline::viewMission(int dealer, int index) {
    setCrashTags("viewMission");
    viewID = index;
    totalMissions = dealersObject->getTotalMissions(Value(dealer));
    if (viewID < 1) {
        log("TO LOW VIEW ID: " + std::to_string(viewID));
        viewID = 0;
    }
    if (viewID >= totalMissions && dealerLevel(*this, dealer) < dealer_levels_cap && dealer != 4) {
        // The offer sits one past the count: with 10 missions and progress 10, viewID becomes 11.
        // switchMissionLeft brings it back to 10 before stepping down, so the left arrow lands on
        // index 9, the last mission.
        viewID += 1;
        if (auto* card = board(*this)) card->showCard("levelUp");
        setBoardText(*this, "mNumber_txt", "COMPLETED");
        setBoardText(*this, "mshort_txt", "NEXT LEVEL!");
        setBoardText(*this, "mdescription_txt", "Replay these missions with double rewards and harder difficulty!");
        if (auto* card = board(*this)) card->layoutTexts();
        return;
    }
    // A progress beyond the last mission (a damaged save) shows the last one.
    if (viewID >= totalMissions) viewID = totalMissions - 1;
    // A dealer without missions gets here with -1 from the line above; the board then keeps what
    // it showed before.
    if (viewID < 0) return;
    missionID = viewID;
    missionObject = dealersObject->getMission(Value(dealer), Value(viewID));
    if (!missionObject) return;
    setupMissionData();
    updateMissionUI(viewID, totalMissions);
}

void MainTimeline::switchMissionRight(platform::Event&) {
    setCrashTags("switchMissionRight");
    if (!pagedDealer(dealerID)) return;
    playSound("generalButtonTap");
    // Paging stops at the player's own progress, so a mission that is not yet unlocked can't be
    // reached with the arrow.
    if (viewID < selectedProgress) {
        viewID += 1;
        viewMission(dealerID, viewID);
    } else {
        log("STOP GOING RIGHT");
    }
}

void MainTimeline::switchMissionLeft(platform::Event&) {
    setCrashTags("switchMissionLeft");
    if (!pagedDealer(dealerID)) return;
    playSound("generalButtonTap");
    totalMissions = dealersObject->getTotalMissions(Value(dealerID));
    if (viewID >= totalMissions) viewID = totalMissions;
    if (viewID > 0) {
        viewID -= 1;
        viewMission(dealerID, viewID);
    } else {
        log("STOP GOING LEFT");
    }
}

void MainTimeline::updateMissionUI(int index, int count) {
    setCrashTags("updateMissionUI");
    auto* card = board(*this);
    if (!card) return;
    card->showCard(1);
    card->showPortrait(dealerID);
    card->showMission(std::to_string(index + 1) + "/" + std::to_string(count), *this);
    if (card->ic_dealer_level) card->ic_dealer_level->gotoAndStop(dealerLevel(*this, dealerID));
    calcAndShowWarnings();
}

// A distance equal to a weapon value gives 50 percent, the start of "medium", and 1.6 times that
// value gives 80, the start of "hard". A distance of 600 against a power of 1000 gives 30, which
// is "easy". The three percentages are updated even when there is no board to show them on.
void MainTimeline::calcAndShowWarnings() {
    setCrashTags("calcAndShowWarnings");
    // Held as a double so that the divisions keep their fraction, and a zero weapon value gives
    // infinity or NaN rather than an integer division by zero.
    const double d = missionDistance;
    powerDifficultyPercent = d / wpn_power * 0.5 * 100;
    zoomDifficultyPercent = d / wpn_maxZoom * 0.5 * 100;
    stabilityDifficultyPercent = d / wpn_stability * 0.5 * 100;
    if (!missionInfo) return;
    const std::pair<const char*, double> warnings[] = {{"ic_warning_distance", powerDifficultyPercent},
                                                       {"ic_warning_zoom", zoomDifficultyPercent},
                                                       {"ic_warning_stability", stabilityDifficultyPercent}};
    for (const auto& [name, percent] : warnings) {
        const std::string frame = warningFrame(percent);
        auto* icon = missionInfo->getChildByName(name);
        if (!frame.empty() && icon && icon->asMovieClip()) icon->asMovieClip()->gotoAndStop(frame);
    }
}

void MainTimeline::updateDealerLevelUI() {
    setCrashTags("updateDealerLevelUI");
    const char* buttons[] = {"dealer1_btn", "dealer2_btn", "dealer3_btn"};
    for (int dealer = 0; dealer < 3; ++dealer) {
        auto* button = getChildByName(buttons[dealer]);
        auto* clip = button ? button->asMovieClip() : nullptr;
        auto* badge = clip ? clip->getChildByName("level_mc") : nullptr;
        if (badge && badge->asMovieClip()) badge->asMovieClip()->gotoAndStop(dealerLevel(*this, dealer));
    }
}

void MainTimeline::nextDealerLevel(int dealer) {
    setCrashTags("nextDealerLevel");
    // Only the offer on the board of a city dealer below the cap raises a level.
    if (dealer < 0 || dealer > 2 || dealer != dealerID) return;
    if (!missionInfo || missionInfo->currentFrameLabel().value_or("") != "levelUp") return;
    if (dealerLevel(*this, dealer) >= dealer_levels_cap) return;
    // The stored progress and selectedProgress both go back to zero, so after the level rises the
    // player starts at the first mission and the right arrow stays blocked until new progress is
    // made.
    dprogressArray.set(dealer, Value(0));
    dealer_levels.set(dealer, Value(dealerLevel(*this, dealer) + 1));
    selectedProgress = 0;
    for (const char* name : {"dealer1_btn", "dealer2_btn", "dealer3_btn"}) {
        if (auto* button = getChildByName(name)) {
            // Taking the listener off before adding it leaves a single registration, whether or
            // not the button had one already.
            button->removeEventListener(MouseEvent::MOUSE_DOWN, this, &MainTimeline::goDealer);
            button->addEventListener(MouseEvent::MOUSE_DOWN, this, &MainTimeline::goDealer);
        }
    }
    dealersObject->updateMissionAttributes(dealer);
    viewMission(dealer, 0);
    updateDealerLevelUI();
}

void MainTimeline::startMission(platform::Event&) {
    setCrashTags("startMission");
    // One start per board: a second click, in the same frame or after the
    // map was left, finds the map gone.
    if (!cityMapShown) return;
    auto* card = board(*this);
    if (card && !card->startShown()) return;
    playSound("generalButtonTap");
    randomNrForWindDirection = std::ceil(platform::Math::random() * 100);
    // With 5 energy and a cost of 2, the player keeps 3 and missionEnergySpent holds 2, the amount
    // giveNoResult hands back if the mission could not be played. With too little energy nothing
    // is spent and the map stays up behind the refill popup.
    if (energy.toNumber() >= missionEnergy) {
        energy = Value(energy.toNumber() - missionEnergy);
        missionEnergySpent = missionEnergy;
        cleanUpCityView();
        GATracking_event("mission", missionCompletedBefore ? "start_again" : "start", missionNumberForGA + missionLabel);
        if (dealerID == 4)
            gotoAndStop(1, "SpecMissions");
        else
            gotoAndStop("loadMission", "Missions");
        // The hostage offer is used up by starting it, not by winning it; a start refused for lack
        // of energy leaves it in place.
        if (dealerID == 5) clearHostage();
        cleanUpMoneyAnim();
        cleanUpGoldAnim();
    } else {
        genericPopup("refillEnergy", 1, "");
    }
}

void MainTimeline::animateInfoBoard() {
    setCrashTags("animateInfoBoard");
    if (!missionInfo) return;
    // 1136 stands in for the stage width while there is no stage. The two iPhoneX orientations
    // replace either value with a fixed position of their own.
    double target = stage() ? stage()->stageWidth() : 1136;
    if (device == "iPhoneX" && stageOrientation == "flipped") target = 1208;
    else if (device == "iPhoneX" && stageOrientation == "default") target = 1252;
    boardTween = platform::TweenMax::to(missionInfo.get(), 0.5,
                                        platform::TweenVars().x(target).ease(platform::Power2::easeOut));
    // This listener lives only as long as the board is open; closeInfoBoard_func takes it off
    // again while the board slides out.
    if (clickArea_mc) clickArea_mc->addEventListener(MouseEvent::MOUSE_DOWN, this, &MainTimeline::closeInfoBoard);
}

void MainTimeline::closeInfoBoard(platform::Event&) {
    setCrashTags("closeInfoBoard");
    closeInfoBoard_func();
}

void MainTimeline::closeInfoBoard_func() {
    setCrashTags("closeInfoBoard_func");
    playSound("generalBackButton");
    resetAllBtns();
    if (missionInfo)
        boardTween = platform::TweenMax::to(missionInfo.get(), 0.5,
                                            platform::TweenVars().x(kBoardHiddenX).ease(platform::Power2::easeOut));
    if (clickArea_mc) clickArea_mc->removeEventListener(MouseEvent::MOUSE_DOWN, this, &MainTimeline::closeInfoBoard);
}

}  // namespace longshot
