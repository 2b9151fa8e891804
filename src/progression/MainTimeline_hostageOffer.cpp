// The timed hostage offer on the city map: its buttons and countdown, and the
// mission it puts on the board.
#include <algorithm>
#include <cmath>

#include "core/MainTimeline.h"
#include "platform/value/Convert.h"
#include "progression/holder_missionInfo_179.h"

namespace longshot {

namespace {

// Offers one timed mission outside the dealers' own lists. While hostageMissionActive is set,
// updateHostageUI shows the button that matches hostageMissionID, and otherwise it hides both. The
// handler goHostageMission fills the shared mission fields from totalProgress and a random factor,
// then slides the board in with them. The fields have to be filled first, because the warnings are
// worked out from missionDistance.
platform::MovieClip* offerButton(const MainTimeline& main, const char* name) {
    return main.childOrNull<platform::MovieClip>(name);
}

}  // namespace

// The factor acts twice on the rewards, once through the distance and once directly, before the
// clamps. With r = 1 and progress 20 the distance is 50, the wind 8, the coins 3000 and the xp
// 300. With r = 0.5 the distance is 25, so 750 coins and 75 xp are lifted to the floors of 850 and
// 100.
MainTimeline::MissionTerms MainTimeline::hostageTerms(double r, int progress) {
    using platform::Convert;
    MissionTerms terms{};
    terms.distance = Convert::toInt32(r * (progress * 2.5));
    terms.wind = Convert::toInt32(r * (progress * 0.4));
    terms.coins = std::clamp(Convert::toInt32(r * (terms.distance * 60)), 850, 7000);
    terms.xp = std::clamp(Convert::toInt32(r * (terms.distance * 6)), 100, 400);
    return terms;
}

void MainTimeline::updateHostageUI() {
    setCrashTags("updateHostageUI");
    platform::MovieClip* offer1 = offerButton(*this, "btn_opMission1");
    platform::MovieClip* offer2 = offerButton(*this, "btn_opMission2");
    if (hostageMissionActive) {
        // Both offers test for the first button, as the map always has both.
        platform::MovieClip* shown = hostageMissionID == 1 ? offer1 : hostageMissionID == 2 ? offer2 : nullptr;
        if (offer1 && shown) {
            shown->setVisible(true);
            shown->gotoAndPlay(2);
        }
        return;
    }
    for (platform::MovieClip* offer : {offer1, offer2}) {
        if (!offer) continue;
        offer->setVisible(false);
        offer->gotoAndStop(1);
    }
}

void MainTimeline::goHostageMission(platform::Event&) {
    setCrashTags("goHostageMission");
    if (!cityMapShown) return;
    resetAllBtns();
    playSound("generalButtonTap");
    setupHostageMissionData();
    updateHostageMissionUI();
    animateInfoBoard();
    calcAndShowWarnings();
}

void MainTimeline::setupHostageMissionData() {
    setCrashTags("setupHostageMissionData");
    double r = randomPercentageCut;
    if (std::isnan(r)) {
        // No wanted mission has drawn the factor in this run yet.
        log("randomPercentageCut not drawn yet: using 1");
        r = 1;
    }
    missionLabel = "hostage_mission" + std::to_string(hostageMissionID);
    missionTitle = "HOSTAGE SITUATION";
    missionDescription = "A hostage has been taken by a mad man. Help out quick and be rewarded!";
    missionEnergy = 2;
    // Dealer 5 stands for the hostage mission in other steps too: startMission clears the offer
    // for it, and addRetryButton keeps the replay button hidden.
    dealerID = 5;
    missionID = hostageMissionID;
    const MissionTerms terms = hostageTerms(r, totalProgress);
    missionDistance = terms.distance;
    missionWind = terms.wind;
    hardMission = false;
    coinsReward = terms.coins;
    XPReward = terms.xp;
}

void MainTimeline::updateHostageMissionUI() {
    setCrashTags("updateHostageMissionUI");
    auto* card = dynamic_cast<holder_missionInfo_179*>(missionInfo.get());
    if (!card) return;
    card->showCard("opportunity_board");
    card->showPortrait(5);
    card->showMission("URGENT", *this);
}

}  // namespace longshot
