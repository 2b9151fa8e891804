#pragma once

#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/display/TextField.h"
#include "platform/events/Event.h"
#include "platform/tween/greensock/TweenMax.h"

namespace longshot {

// The strip on top of the hub screens: bucks, gold, energy with the time to
// the next unit, the supporter mark, and the store campaign board. It only
// reads the game state; whoever changes a currency while it is on screen
// calls update().
class playerBar_117 : public platform::MovieClip {
public:
    playerBar_117();

    void frame1();
    void frame2();

    // Every display from the game state.
    void update();
    void updateWholeBar();
    void hideBoard();
    void addScore();
    void energyUIupdater();
    void goldAnim();
    void moneyAnim();
    void cleanUpPlayerBar();
    // The experience bar from the experience before the last reward to now.
    void animateExperience();
    void finishBarTweenMax();

    void removedPlayerBar(platform::Event& event);
    void goProfile(platform::Event& event);
    void goBuyEnergyPopup(platform::Event& event);

    // "m" + "m " + s + "s": the time to the next energy unit.
    static std::string energyTimeText(int seconds);

    int money = 0;
    int moneyBeforeMission = 0;
    int xp = 0;
    int xpBeforeMission = 0;
    int moneyToGive = 0;
    int moneyToShow = 0;
    int levelStart = 0;
    int levelEnd = 0;
    double tweenValueStart = 0;
    double tweenValueEnd = 0;
    uint32_t playerBarUpdateInterval = 0;
    unsigned addScoreTimeout = 0;
    unsigned moneyAnimTimeout = 0;
    unsigned goldAnimTimeout = 0;
    std::shared_ptr<platform::TweenMax> limitedOfferBoardTween;
    std::shared_ptr<platform::TweenMax> barTweenMax;
    std::shared_ptr<platform::TweenMax> buckTweenMax;
    std::shared_ptr<platform::TweenMax> goldTweenMax;

    platform::NamedChild<platform::TextField> money_txt{this, "money_txt"};
    platform::NamedChild<platform::TextField> gold_txt{this, "gold_txt"};
    platform::NamedChild<platform::TextField> level_txt{this, "level_txt"};
    platform::NamedChild<platform::MovieClip> level_bar{this, "level_bar"};
    platform::NamedChild<platform::MovieClip> energy_bar{this, "energy_bar"};
    platform::NamedChild<platform::MovieClip> ic_bucks{this, "ic_bucks"};
    platform::NamedChild<platform::MovieClip> ic_gold{this, "ic_gold"};
    platform::NamedChild<platform::MovieClip> iap_btn{this, "iap_btn"};
    platform::NamedChild<platform::MovieClip> profile_btn{this, "profile_btn"};
    platform::NamedChild<platform::MovieClip> buyEnergy_btn{this, "buyEnergy_btn"};
    platform::NamedChild<platform::MovieClip> board_limitedOffer{this, "board_limitedOffer"};
    platform::NamedChild<platform::MovieClip> utrop_mc{this, "utrop_mc"};

private:
    void goldBack();
    void moneyBack();
    double goldRestX_ = 0;
    double bucksRestX_ = 0;
};

}  // namespace longshot
