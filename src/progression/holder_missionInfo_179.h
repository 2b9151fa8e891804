#pragma once

#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/display/TextField.h"
#include "platform/events/Event.h"

namespace longshot {

class MainTimeline;

// The mission board over the city map: 1 a dealer's mission card,
// "wanted_board", "opportunity_board" (the hostage offer), "levelUp" (the
// next dealer level) and "shootingRange". The arrows and the start button are
// the same instances on every frame; each card shows the ones that belong to it.
class holder_missionInfo_179 : public platform::MovieClip {
public:
    holder_missionInfo_179();

    void frame1();
    void frame2();
    void frame3();
    void frame5();
    void frame6();
    void frame7();
    void frame8();

    void goNextDealerLevel(platform::Event& event);
    void goShootingRange(platform::Event& event);
    void cancelCode();

    // Stops on a card and shows the controls that belong to it.
    void showCard(const platform::FrameRef& frame);
    // The card's portrait for a dealer.
    void showPortrait(int dealer);
    // The distance and wind lines and the hard badge of a mission.
    void showMissionFacts(int distance, int wind, bool hard);
    // The number line over the card, then the title, description, rewards,
    // energy cost and facts of the mission the main timeline set up last.
    void showMission(const std::string& number, const MainTimeline& main);
    // The description right under the title, however many lines it takes.
    void layoutTexts();
    bool startShown() const;

    int i = 0;
    int i2 = 0;

    platform::NamedChild<platform::TextField> mNumber_txt{this, "mNumber_txt"};
    platform::NamedChild<platform::TextField> mshort_txt{this, "mshort_txt"};
    platform::NamedChild<platform::TextField> mdescription_txt{this, "mdescription_txt"};
    platform::NamedChild<platform::TextField> xp_txt{this, "xp_txt"};
    platform::NamedChild<platform::TextField> coins_txt{this, "coins_txt"};
    platform::NamedChild<platform::TextField> mEnergyCost_txt{this, "mEnergyCost_txt"};
    platform::NamedChild<platform::TextField> distance_txt{this, "distance_txt"};
    platform::NamedChild<platform::TextField> wind_txt{this, "wind_txt"};
    platform::NamedChild<platform::MovieClip> hardMission_mc{this, "hardMission_mc"};
    platform::NamedChild<platform::MovieClip> ic_dealer_level{this, "ic_dealer_level"};
    platform::NamedChild<platform::MovieClip> portrait{this, "portrait"};
    platform::NamedChild<platform::MovieClip> hat{this, "hat"};
    platform::NamedChild<platform::MovieClip> face{this, "face"};
    platform::NamedChild<platform::DisplayObject> go_btn{this, "go_btn"};
    platform::NamedChild<platform::DisplayObject> switchLeft_btn{this, "switchLeft_btn"};
    platform::NamedChild<platform::DisplayObject> switchRight_btn{this, "switchRight_btn"};
    platform::NamedChild<platform::DisplayObject> startMission_btn{this, "startMission_btn"};

private:
    void showControls(bool arrows, bool start);
};

}  // namespace longshot
