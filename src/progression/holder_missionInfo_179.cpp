/*
 * Runs the mission board, a clip whose frames are its different cards. showCard picks the frame,
 * the frame's script sets which buttons show, and showMission fills the texts from MainTimeline's
 * mission fields, which must be set before. Child clips and texts are checked for null before use,
 * so a card may lack some of them.
 */
#include "progression/holder_missionInfo_179.h"

#include "core/MainTimeline.h"
#include "platform/events/MouseEvent.h"

namespace longshot {

namespace {

// The dealers whose cards the arrows page: the city dealers and the special one.
bool missionInfoPagedDealer(int dealer) { return (dealer >= 0 && dealer <= 2) || dealer == 4; }

}  // namespace

holder_missionInfo_179::holder_missionInfo_179() {
    // Script indices count from zero, so index 4 belongs to frame 5. Frame 4 gets no script.
    addFrameScript(0, &holder_missionInfo_179::frame1, 1, &holder_missionInfo_179::frame2, 2,
                   &holder_missionInfo_179::frame3, 4, &holder_missionInfo_179::frame5, 5,
                   &holder_missionInfo_179::frame6, 6, &holder_missionInfo_179::frame7, 7,
                   &holder_missionInfo_179::frame8);
}

void holder_missionInfo_179::frame1() {
    stop();
    // Dealer 3, used for wanted missions, gets no arrows, and neither does dealer 5.
    showControls(missionInfoPagedDealer(MainTimeline::root().dealerID), true);
}

void holder_missionInfo_179::frame2() {
    // A look shown on the poster runs none of the looks clips' own code.
    for (platform::MovieClip* looks : {hat.get(), face.get()}) {
        if (!looks) continue;
        // The last index is totalFrames() - 1. The counter is a member, so nothing called inside
        // the loop may change it.
        for (i = 0; i < looks->totalFrames(); ++i) looks->addFrameScript(i, [this] { cancelCode(); });
    }
    showControls(false, true);
}

void holder_missionInfo_179::frame3() {
    stop();
    showControls(false, true);
}

void holder_missionInfo_179::frame5() {
    stop();
    // The arrows stay, but no mission can be started from this card; its button moves the dealer
    // on to the next level instead.
    showControls(true, false);
    if (go_btn)
        go_btn->addEventListener(platform::MouseEvent::CLICK, this, &holder_missionInfo_179::goNextDealerLevel);
}

void holder_missionInfo_179::frame6() { stop(); }

void holder_missionInfo_179::frame7() { stop(); }

void holder_missionInfo_179::frame8() {
    stop();
    showControls(false, false);
    if (go_btn)
        go_btn->addEventListener(platform::MouseEvent::CLICK, this, &holder_missionInfo_179::goShootingRange);
}

void holder_missionInfo_179::goNextDealerLevel(platform::Event&) {
    MainTimeline& main = MainTimeline::root();
    main.nextDealerLevel(main.dealerID);
}

void holder_missionInfo_179::goShootingRange(platform::Event&) {}

// The empty body is what silences the hat and face scripts, so code added here would run on their
// frames.
void holder_missionInfo_179::cancelCode() {}

void holder_missionInfo_179::showCard(const platform::FrameRef& frame) { gotoAndStop(frame); }

// Frames do not follow dealer numbers evenly: dealer 1 shows frame 2, but dealer 4 shows frame 4.
// Dealers 0 and 3, like any unlisted number, show frame 1.
void holder_missionInfo_179::showPortrait(int dealer) {
    if (!portrait) return;
    int frame = 1;
    if (dealer == 1) frame = 2;
    else if (dealer == 2) frame = 3;
    else if (dealer == 4) frame = 4;
    else if (dealer == 5) frame = 5;
    portrait->gotoAndStop(frame);
}

void holder_missionInfo_179::showMissionFacts(int distance, int wind, bool hard) {
    if (distance_txt) distance_txt->setText("DISTANCE " + std::to_string(distance) + " m");
    if (wind_txt) wind_txt->setText("WIND " + std::to_string(wind));
    // Frame 1 is the hard badge, frame 2 the blank one.
    if (hardMission_mc) hardMission_mc->gotoAndStop(hard ? 1 : 2);
}

void holder_missionInfo_179::showMission(const std::string& number, const MainTimeline& main) {
    if (mNumber_txt) mNumber_txt->setText(number);
    if (mshort_txt) mshort_txt->setText(main.missionTitle);
    if (mdescription_txt) mdescription_txt->setText(main.missionDescription);
    if (xp_txt) xp_txt->setText(std::to_string(main.XPReward) + " XP");
    if (coins_txt) coins_txt->setText(std::to_string(main.coinsReward));
    if (mEnergyCost_txt) mEnergyCost_txt->setText(std::to_string(main.missionEnergy));
    showMissionFacts(main.missionDistance, main.missionWind, main.hardMission);
    // Comes after the texts are set, because the title's height can depend on its text.
    layoutTexts();
}

void holder_missionInfo_179::layoutTexts() {
    // Puts the description right below the title: a title at 40 with a height of 30 places it at
    // 70.
    if (mshort_txt && mdescription_txt) mdescription_txt->setY(mshort_txt->y() + mshort_txt->height());
}

// Also false when the current card has no start button.
bool holder_missionInfo_179::startShown() const { return startMission_btn && startMission_btn->visible(); }

void holder_missionInfo_179::showControls(bool arrows, bool start) {
    if (switchLeft_btn) switchLeft_btn->setVisible(arrows);
    if (switchRight_btn) switchRight_btn->setVisible(arrows);
    if (startMission_btn) startMission_btn->setVisible(start);
}

}  // namespace longshot
