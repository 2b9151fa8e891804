#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/NaN.h"

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/display/TextField.h"
#include "platform/events/Event.h"
#include "popups/PopupCleanUp.h"
#include "rewards/DailyBonusCalendar.h"

namespace platform {
class TweenMax;
}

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
    // Prompts (genericPopupContent_6_prompts.cpp).
    void frameUpdate();
    void frameAcceptTOFPP();
    void frameRateGame();
    void frameNotificationPerm();
    // Notices that mark themselves as shown.
    void frameDailyBonus();
    // Messages and shortfalls (genericPopupContent_6_messages.cpp).
    void frameNoGoldMessage();
    void frameNoGold();
    void frameNoBucks();
    void frameEnergyRecieved();
    void frameNoEnergy();
    void frameIAPfail();
    // "saveFailed": the game could not be saved; the popup's text says why.
    void frameSaveFailed();
    void frameIAPCancelled();
    void frameNoEnergyMessage();
    void frameMessage(const std::string& crumb, const std::string& logLine);
    // Energy and power-up refills (genericPopupContent_6_refills.cpp).
    void frameRefillEnergy();
    void GARefillEnergyTrackingHandler();
    void frameConfirmEnergyBuy();
    // A power-up refill: buy_btn buys the kind's stock to its cap with gold.
    void frameRefillPowerUp();
    void frameAlreadyFullEnergy();
    // Settings (genericPopupContent_6_settings.cpp).
    void frameSettings();
    void muteSoundFunc();
    void muteMusicFunc();
    void toggleNotificationsFunc();
    void toggleVibrationFunc();
    // Reward notices, the two-step level-up and the connection time-out
    // (genericPopupContent_6_rewards.cpp).
    void frameTellAFriendReward();
    void frameGoldReward();
    void frameLevelUp();
    void goLevelUpRewardScreen();
    void frameLevelUpRewardScreen();
    void closeLevelUpRewardScreen(platform::Event& event);
    void frameConnectionTimeout();
    void leaveMission(platform::Event& event);
    void tryagainFunc(platform::Event& event);

    // Developer panel (genericPopupContent_6_debug.cpp).
    void frameDebug();
    void resetGame(platform::Event& event);
    void resetWeapons(platform::Event& event);
    void increase_mprogress(platform::Event& event);
    void decrease_mprogress(platform::Event& event);
    void increase_mprogress2(platform::Event& event);
    void decrease_mprogress2(platform::Event& event);
    void increase_totalProgress(platform::Event& event);
    void decrease_totalProgress(platform::Event& event);
    void increase_money(platform::Event& event);
    void decrease_money(platform::Event& event);
    void increase_energy(platform::Event& event);
    void decrease_energy(platform::Event& event);
    void increase_mprogress_EnterFrame(platform::Event& event);
    void decrease_mprogress_EnterFrame(platform::Event& event);
    void increase_mprogress2_EnterFrame(platform::Event& event);
    void decrease_mprogress2_EnterFrame(platform::Event& event);
    void increase_totalProgress_EnterFrame(platform::Event& event);
    void decrease_totalProgress_EnterFrame(platform::Event& event);
    void increase_money_EnterFrame(platform::Event& event);
    void decrease_money_EnterFrame(platform::Event& event);
    void increase_energy_EnterFrame(platform::Event& event);
    void decrease_energy_EnterFrame(platform::Event& event);
    void increase_mprogress3(platform::Event& event);
    void decrease_mprogress3(platform::Event& event);
    // Ends every repeat and shows the new counters on the player bar.
    void removeAllEnterFrames(platform::Event& event);
    void setEnergyTimeTo30(platform::Event& event);
    void spawnHostagebyButton(platform::Event& event);
    void forceCrashButton(platform::Event& event);
    void throwException_click(platform::Event& event);
    void addGold(platform::Event& event);
    void simulateDailyBonus(platform::Event& event);

    // Actions.
    void closeAction(platform::Event& event);
    void updateGame(platform::Event& event);
    void acceptTOFPP(platform::Event& event);
    void goLink(platform::Event& event);
    void goRate(platform::Event& event);
    void noRate(platform::Event& event);
    void goNotificationPopup(platform::Event& event);
    void watchVideo(platform::Event& event);
    void buyEnergyAttempt(platform::Event& event);
    void buyEnergy(platform::Event& event);
    void buyPowerup(platform::Event& event);
    // Pays `price` gold, grants (`grant`), saves and closes; short of gold, says so instead.
    void payGoldThenClose(int price, const std::function<void()>& grant);
    void closeByHolder(platform::Event& event);
    void toggleSound(platform::Event& event);
    void toggleMusic(platform::Event& event);
    void toggleNotifications(platform::Event& event);
    void toggleVibration(platform::Event& event);
    void goSupport(platform::Event& event);
    void goPP(platform::Event& event);
    void goRestorePurchases(platform::Event& event);
    void buyWithGold(platform::Event& event);
    void enterShop(platform::Event& event);

    // The holder this content sits in (null when it sits elsewhere).
    genericPopupHolder_4* holder() const;

    PopupCleanUp cleanUpPopup;
    // "noBucks": the bucks missing and the gold asked for them.
    std::optional<std::string> firstText;
    std::optional<std::string> secondText;
    double missingBucks = NaN;
    double goldPrice = NaN;
    // "rateGame": the review page the answer "yes" opens.
    std::string rateUrl;
    // "acceptTOFPP": the number of the latest page handed to the browser
    // (an answer about an earlier one changes no notice) and the time-out
    // that shows the page's address while the browser is slow to answer.
    unsigned termsPageOpening = 0;
    unsigned termsPageSlowTimeout = 0;
    // The developer panel's bounds of the first two dealers' progress.
    int totalMissionsCap = 0;
    int totalMissionsCap2 = 0;
    // "refillEnergy": the value it was opened with and where that was.
    int refillLocationID = 0;
    std::optional<std::string> refillLocationString;

    platform::NamedChild<platform::MovieClip> confirm_btn{this, "confirm_btn"};
    platform::NamedChild<platform::MovieClip> btn{this, "btn"};
    platform::NamedChild<platform::MovieClip> tos_btn{this, "tos_btn"};
    platform::NamedChild<platform::MovieClip> pp_btn{this, "pp_btn"};
    platform::NamedChild<platform::TextField> txt{this, "txt"};
    platform::NamedChild<platform::MovieClip> watchAd_btn{this, "watchAd_btn"};
    platform::NamedChild<platform::TextField> videoAdbtn_txt{this, "videoAdbtn_txt"};
    platform::NamedChild<platform::MovieClip> buy_btn{this, "buy_btn"};
    platform::NamedChild<platform::MovieClip> no_btn{this, "no_btn"};
    platform::NamedChild<platform::MovieClip> yes_btn{this, "yes_btn"};
    platform::NamedChild<platform::MovieClip> later_btn{this, "later_btn"};
    platform::NamedChild<platform::TextField> versionNumber_txt{this, "versionNumber_txt"};
    platform::NamedChild<platform::TextField> uuid_txt{this, "uuid_txt"};
    platform::NamedChild<platform::MovieClip> btn_sound{this, "btn_sound"};
    platform::NamedChild<platform::MovieClip> btn_music{this, "btn_music"};
    platform::NamedChild<platform::MovieClip> btn_notifications{this, "btn_notifications"};
    platform::NamedChild<platform::MovieClip> btn_vibration{this, "btn_vibration"};
    platform::NamedChild<platform::MovieClip> credits_btn{this, "credits_btn"};
    platform::NamedChild<platform::MovieClip> support_btn{this, "support_btn"};
    platform::NamedChild<platform::MovieClip> restore_btn{this, "restore_btn"};
    platform::NamedChild<platform::TextField> price_txt{this, "price_txt"};
    // The level-up's fades (the latest in txtTween) and its one 2500 ms step.
    std::shared_ptr<platform::TweenMax> txtTween;
    std::shared_ptr<platform::TweenMax> titleTween;
    unsigned levelupInterval = 0;
    platform::NamedChild<platform::TextField> txt1{this, "txt1"};
    platform::NamedChild<platform::TextField> txt2{this, "txt2"};
    platform::NamedChild<platform::TextField> levelUpTitle_txt{this, "levelUpTitle_txt"};
    platform::NamedChild<platform::TextField> levelUpsubtitle_txt{this, "levelUpsubtitle_txt"};
    platform::NamedChild<platform::MovieClip> tryagain_btn{this, "tryagain_btn"};
    platform::NamedChild<platform::MovieClip> leave_btn{this, "leave_btn"};
    platform::NamedChild<platform::TextField> mprogress1_txt{this, "mprogress1_txt", 46};
    platform::NamedChild<platform::TextField> mprogress2_txt{this, "mprogress2_txt", 46};
    platform::NamedChild<platform::TextField> money_txt{this, "money_txt", 46};
    platform::NamedChild<platform::TextField> energy_txt{this, "energy_txt", 46};
    platform::NamedChild<platform::TextField> totalProgress_txt{this, "totalProgress_txt", 46};
    platform::NamedChild<platform::TextField> reset_txt{this, "reset_txt", 46};
    platform::NamedChild<platform::MovieClip> resetGame_btn{this, "resetGame_btn", 46};
    platform::NamedChild<platform::MovieClip> resetWeapons_btn{this, "resetWeapons_btn", 46};
    platform::NamedChild<platform::MovieClip> plus_mprogress_btn{this, "plus_mprogress_btn", 46};
    platform::NamedChild<platform::MovieClip> minus_mprogress_btn{this, "minus_mprogress_btn", 46};
    platform::NamedChild<platform::MovieClip> plus_mprogress2_btn{this, "plus_mprogress2_btn", 46};
    platform::NamedChild<platform::MovieClip> minus_mprogress2_btn{this, "minus_mprogress2_btn", 46};
    platform::NamedChild<platform::MovieClip> plus_mprogress3_btn{this, "plus_mprogress3_btn", 46};
    platform::NamedChild<platform::MovieClip> minus_mprogress3_btn{this, "minus_mprogress3_btn", 46};
    platform::NamedChild<platform::MovieClip> plus_totalProgress_btn{this, "plus_totalProgress_btn", 46};
    platform::NamedChild<platform::MovieClip> minus_totalProgress_btn{this, "minus_totalProgress_btn", 46};
    platform::NamedChild<platform::MovieClip> money_btn_plus{this, "money_btn_plus", 46};
    platform::NamedChild<platform::MovieClip> money_btn_minus{this, "money_btn_minus", 46};
    platform::NamedChild<platform::MovieClip> energy_btn_plus{this, "energy_btn_plus", 46};
    platform::NamedChild<platform::MovieClip> energy_btn_minus{this, "energy_btn_minus", 46};
    platform::NamedChild<platform::MovieClip> btn_setEnergyTime{this, "btn_setEnergyTime", 46};
    platform::NamedChild<platform::MovieClip> btn_spawnHostage{this, "btn_spawnHostage", 46};
    platform::NamedChild<platform::MovieClip> btn_forceCrash{this, "btn_forceCrash", 46};
    platform::NamedChild<platform::MovieClip> btn_throwException{this, "btn_throwException", 46};
    platform::NamedChild<platform::MovieClip> btn_addGold{this, "btn_addGold", 46};
    platform::NamedChild<platform::MovieClip> btn_simulateDB{this, "btn_simulateDB", 46};
    // The "dailyBonus" frame's calendar.
    DailyBonusCalendar dailyBonus{*this};

private:
    std::string kindShown() const;
    // The terms popup's notice line, while the terms popup shows.
    void showTermsNotice(const std::string& text);
    // Shows `text` in the terms popup's notice if `opening` is the latest page.
    void termsPageNotice(unsigned opening, std::string text);
    // The developer panel's repeats: one starts with a press, each step
    // tests its bound first.
    void holdRepeat(platform::Event& event, void (genericPopupContent_6::*step)(platform::Event&));
    void counterStep(bool canStep, const std::function<double()>& step, platform::TextField* text,
                     void (genericPopupContent_6::*self)(platform::Event&));
    void endRepeats();
    platform::Stage* repeatStage_ = nullptr;
};

}  // namespace longshot
