#pragma once

#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/events/Event.h"
#include "popups/PopupCleanUp.h"
#include "rewards/DailyBonusCalendar.h"

namespace longshot {

class genericPopupHolder_4;

// The generic popup's content: one frame per kind, labelled with the kind.
// Each kind frame stops, wires its buttons and stores in cleanUpPopup the
// function that unwires them. Kinds without content of their own yet show
// their title and an OK button that closes the popup.
class genericPopupContent_6 : public platform::MovieClip {
public:
    genericPopupContent_6();

    // Frame 1, idle: a clean-up that only logs.
    void frame1();
    // A notice: the title and confirm_btn closing the popup.
    void noticeFrame();
    void frameUpdate();
    void frameAcceptTOFPP();
    // Notices that mark themselves as shown.
    void frameSpecialOffer();
    void frameSpecialOffer2();
    void frameRateGame();
    void frameDailyBonus();
    // A power-up refill: btn buys the kind's stock to its maximum with gold.
    void frameRefillPowerUp();

    // Actions.
    void closeAction(platform::Event& event);
    void updateGame(platform::Event& event);
    void acceptTOFPP(platform::Event& event);
    void goLink(platform::Event& event);
    void buyPowerUp(platform::Event& event);

    // The holder this content sits in (null when it sits elsewhere).
    genericPopupHolder_4* holder() const;

    PopupCleanUp cleanUpPopup;

    platform::NamedChild<platform::MovieClip> confirm_btn{this, "confirm_btn"};
    platform::NamedChild<platform::MovieClip> btn{this, "btn"};
    platform::NamedChild<platform::MovieClip> tos_btn{this, "tos_btn"};
    platform::NamedChild<platform::MovieClip> pp_btn{this, "pp_btn"};
    // The "dailyBonus" frame's calendar.
    DailyBonusCalendar dailyBonus{*this};

private:
    std::string kindShown() const;
};

}  // namespace longshot
