#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/NaN.h"
#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/display/TextField.h"
#include "platform/events/Event.h"
#include "mission/MissionGroup.h"
#include "platform/value/Value.h"
#include "popups/genericPopupHolder_4.h"
#include "services/LaunchLinkReader.h"
#include "weapons/PendingPurchase.h"
#include "rewards/ChestDrop.h"

namespace platform {
class FeedbackGenerator;
class InvokeEvent;
class Loader;
struct Purchase;
class TextField;
class Timer;
class TweenMax;
namespace fl {
class Tween;
}  // namespace fl
class TimerEvent;
class UncaughtErrorEvent;
class URLLoader;
}  // namespace platform

namespace longshot {

using platform::Value;

class DealerHandler;
class IronSourceHandler;
class Mission;
class PerformanceHub;
class SoundPlayers;
class Weapon;
class WeaponHandler;
class screen_weapons_193;

using WeaponList = std::vector<std::shared_ptr<Weapon>>;

// The document class of the movie. It owns the whole game state as its own
// fields; every other class reaches it as the root of the display list.
// The member functions are defined per area (core/MainTimeline_*.cpp,
// weapons/, store/, services/, ...).
class MainTimeline : public platform::MovieClip {
public:
    MainTimeline();
    ~MainTimeline() override;

    // The main timeline of the running movie (throws when there is none).
    static MainTimeline& root();

    Value stateSnapshot() const override;

    // ---- frame scripts -------------------------------------------------
    void frame21();
    void frame31();
    void frame32();
    void frame42();
    void frame43();
    void frame44();
    void frame45();
    void frame46();
    void frame47();
    void frame48();
    void frame50();
    void frame51();
    void frame52();
    void frame53();
    void frame54();
    void frame55();
    void frame56();

    // ---- start-up and lifecycle ----------------------------------------
    void ActivateApp(platform::Event& event);
    void DeactivateApp(platform::Event& event);
    void log(const std::string& message);
    void checkUUID();
    void generateUUID();

    // ---- set-up sections of frame 31 -----------------------------------
    void setupDefaults();
    void setupNotifications();
    void setupWantedScenes();
    void setupLooksTables();
    void createLooksArrayExc();
    void setupSounds();
    void setTutorialGuidesPlayed(bool played);

    // ---- saved game ----------------------------------------------------
    void saveGame();
    void saveWeapons();
    void loadLocal();
    // Saved dealer levels outside 1 to dealer_levels_cap take the nearest level, logged.
    void loadDealerLevels();
    void loadWeapons();
    void adjustSaveForAddedObjects();

    // ---- mission and dealer catalogue ----------------------------------
    void adjustDealerAttributes();

    // ---- server time, weekday, live values, version ---------------------
    void loadTimeStamp();
    void loadServerTimeStamp();
    void loadLocalTimeStamp();
    void onServerTimeStampLoaded(platform::Event& event);
    void serverTimeStamp_ErrorHandler(platform::Event& event);
    void timeStampTimedout();
    void checkWeekDay();
    void loadWeekDayServer();
    void onServerWeekDayLoaded(platform::Event& event);
    void serverWeekDay_ErrorHandler(platform::Event& event);
    void weekdayTimedout();
    void loadGameValues();
    bool isGamevaluesTimeToload();
    void myGameDataLoaded(platform::Event& event);
    void gameValuesLoad_errorHandler(platform::Event& event);
    void loadGameValuesTimedOut();
    int returnValueFromVersionString(const std::optional<std::string>& version);
    void updateCheck();

    // ---- one-second clock and time away ---------------------------------
    void startTimers();
    void TimeCounter(platform::Event& event);
    void energyTimeCount();
    void specialOfferTimeCount();
    void specialOffer2TimeCount();
    void spawnHostageMission();
    void hostageTimeCount();
    void iapCampaignTimeCount();
    void gameValuesTimeToLoadCount();
    void reportEnergyDepletion();
    void resetEnergyDepletion();
    void addHostage();
    void clearHostage();
    void allAwayCompensations();
    void calculateTimeAway();
    void energyComp();
    void specialOfferAwayComp();
    void specialOffer2AwayComp();
    void hostageMissionAwayComp();
    void gameValuesTimeToLoadAwayComp();

    // ---- equipped rifle -------------------------------------------------
    void calcWeaponStats();
    void calcWeaponStatsCity();
    void equipWeapon(int index);
    int getCurrentWeaponUpgradesNumber();
    std::string getCurrentWeaponString();

    // ---- rifle shop: the weapons frame, previews and pending purchases ----
    // The rifle shop while the weapons frame shows it (null elsewhere).
    screen_weapons_193* weaponsScreen() const;
    platform::NamedChild<platform::MovieClip> screens_weapons{this, "screens_weapons"};
    // The open purchase's success step (paid in bucks?, price); a no-op otherwise.
    std::function<void(bool, int)> purchaseSuccess = [](bool, int) {};
    // The purchase a bucks shortfall handed to "noBucks" (empty: none).
    std::optional<PendingPurchase> shortfallPurchase;
    int val_power_sim = 0;
    int val_power_Max = 0;
    int val_power_MaxText = 0;
    int val_recoil_sim = 0;
    int val_recoil_Max = 0;
    int val_recoil_MaxText = 0;
    int val_firerate_sim = 0;
    int val_firerate_Max = 0;
    int val_firerate_MaxText = 0;
    int val_stability_sim = 0;
    int val_stability_Max = 0;
    int val_stability_MaxText = 0;
    int val_maxZoom_sim = 0;
    int val_maxZoom_Max = 0;
    int val_maxZoom_MaxText = 0;
    int val_magSize_sim = 0;
    // Full-bar values of the equipped rifle, written by the stat panel.
    double wpn_powerMax = NaN;
    double wpn_recoilMax = NaN;
    double wpn_stabilityMax = NaN;
    double wpn_maxZoomMax = NaN;

    // ---- store products, campaign, rewarded video -----------------------
    void setiAPProducts();
    void calcGPC_baseline();
    std::string iap_value_extra(const std::string& productId);
    std::string iap_value_saved(const Value& product);
    void iapCampaignCheck();
    void reloadiAPProducts();
    void loadInAppBilling();
    void ironSource_init();
    // store purchases: the store's answers, the purchase lock and the grants
    void inAppBilling_setupSuccessHandler(platform::Event& event);
    void inAppBilling_setupFailureHandler(platform::Event& event);
    void products_loadedHandler(platform::Event& event);
    void products_failedHandler(platform::Event& event);
    void products_invalidHandler(platform::Event& event);
    void purchases_updatedHandler(platform::Event& event);
    void purchase_failedHandler(platform::Event& event);
    void purchase_shouldAddHandler(platform::Event& event);
    void consume_successHandler(platform::Event& event);
    void consume_failedHandler(platform::Event& event);
    void restore_successHandler(platform::Event& event);
    void restore_failedHandler(platform::Event& event);
    void getPurchasesCompleteHandler(platform::Event& event);
    void getPurchasesFailedHandler(platform::Event& event);
    void buy_iAP(const std::string& productId);
    void purchaseTimedOut();
    void onPurchaseCancelUniversal();
    void onPurchaseFailedUniversal();
    // Grants a paid transaction once (the ledger decides), saves, then finishes
    // and consumes it; one the store reports as finished is only consumed.
    // `fromHeldList` leaves the purchase lock alone.
    void handlePurchasedTransaction(const platform::Purchase& purchase, bool fromHeldList);
    // True when the save that stores the grant succeeded.
    bool giveItemPurchased(const std::string& productId);
    void giveStoreRifle(int index);
    void consumeValidItems(const platform::Purchase& purchase);
    void giveRestoredProducts(const platform::Purchase& purchase);
    void restorePurchases();
    bool checkIfproductIsAvailable(const std::string& productId);
    void fbEvent_purchasediAP(const std::string& productId, const std::string& name, double price,
                              const std::string& currency);
    void resetStoreVisuals();
    // Transaction ids already granted, saved with the game.
    Value grantedTransactionIDs = Value::array();
    // The purchase's time-out (0 when none runs).
    unsigned purchaseTimeoutId = 0;
    // The last saveGame() wrote its record (it reaches the disk in the
    // background); lastSaveStored() waits until it is there.
    bool lastSaveFlushed = true;
    // The last saveGame() is on the disk: a purchase is finished only then.
    bool lastSaveStored();
    // After a save: when it could not be written, the player is told once
    // ("saveFailed", with the reason) until a save works again.
    void tellIfSaveFailed();
    bool saveFailureTold = false;

    // ---- crash breadcrumbs ----------------------------------------------
    void setCrashTags(const std::string& tag = "default");
    void updateStackTrace(const std::string& tag);
    void exceptionTracking_init();
    void firebase_crashEvent();
    void handleUncaughtErrors(platform::Event& event);
    void throwException();
    void forceCrash();
    void sendStackTraceCrash();
    void getLatencyLog();

    // ---- analytics -------------------------------------------------------
    void setup_firebase();
    void firebase_setUserID();
    void firebaseCrashlytics_init();
    void firebase_customEvent(const std::string& name, double value = NaN);
    void GATracking_screen(const std::string& name);
    void GATracking_event(const std::string& category, const std::string& action,
                          const std::string& label = "", double value = NaN);
    void GATracking_crashEvent(const std::string& category, const std::string& action,
                               const std::string& label = "", double value = NaN);
    void GAcommerceImpression(const std::string& text);
    void GAPurchaseAction(const std::string& text);
    void GACommerceActionClick(const std::string& first, const std::string& second);

    // ---- platform services (leaderboard, notifications, device, social,
    //      deep links) ---------------------------------------------------
    void createGameServices();
    void createLeaderBoardObject(const std::string& id, const std::string& gameCenterBoardID,
                                 const std::string& googleGamesBoardID);
    void getDeviceDetails();
    void fbEvent_application_activated();
    void fbEvent_application_deactivated();
    void sendNotifications();
    void cancelAllNotifications();
    void checkAndRegisterAuthorisation();
    void notifications_notificationHandler(platform::Event& event);
    void notifications_selectedHandler(platform::Event& event);
    void authorisationChangedHandler(platform::Event& event);
    void deepLinkHandler(platform::Event& event);
    // Leaderboard sign-in, score reports and the board view.
    void AuthSignInGameServices();
    void AuthSignInGameServices_button(platform::Event& event);
    void onAuthSucceeded(platform::Event& event);
    void onAuthFailed(platform::Event& event);
    void addLeaderBoardsEventListeners();
    std::string getBoardID(const std::string& name);
    void reportNewHighScore(const std::string& board, int score);
    void onScoreReported(platform::Event& event);
    void onScoreFailed(platform::Event& event);
    void openLeaderBoard(const std::string& board);
    // The social event of a won mission (every platform).
    void fbEvent_level_achieved();
    // Notched screens follow the device's two landscape orientations.
    void onOrientationChanging(platform::Event& event);
    // The reminders, one builder each.
    void sendNotification(int id, const std::string& alert, const std::string& title, const std::string& body,
                          const std::string& sound, double delay);
    void fullEnergyNotification();
    void oneDayNotification();
    void oneWeekNotification();
    void threeWeekNotification();
    void oneMinuteNotification();
    void spawnHostageNotification();
    void setBadgeNumber(int number);

    // ---- popups, progression, sounds, utilities --------------------------
    void promptTOFPP();
    void genericPopup(const std::string& kind, int value = 0, const std::string& text = "");
    void checkDailyBonus(int currentDay);
    void safeGuard();
    void giveDailyBonusPopup();
    void stopAllSounds();
    void clearAllIntervals();
    int getTotalProgress();
    int findObjectIndex(const Value& array, const std::string& id);
    int findObjectIndexInArray(const Value& array, const std::string& id);
    void updatePlayerBar();

    // ---- the areas' own functions and fields, defined in each area's source
    // wanted scenes:
    // A layout's `bgBD` holds the name of its picture class; the Bitmap
    // itself is kept here (null for a name that is not a layout's).
    std::shared_ptr<platform::DisplayObject> wantedSceneBackground(const Value& layout) const;
    std::vector<std::pair<std::string, std::shared_ptr<platform::DisplayObject>>> wantedSceneBackgrounds;
    // time and clock:
    using FetchHandler = void (MainTimeline::*)(platform::Event&);
    // Shuts a fetch out: its guard stopped and dropped, both listeners
    // removed, and with `abandon` its transfer dropped as well.
    void endFetch(platform::URLLoader* loader, FetchHandler onComplete, FetchHandler onError,
                  std::shared_ptr<platform::Timer>& guard, bool abandon);
    // A started one-shot 3000 ms Timer that calls `onTimeout`.
    std::shared_ptr<platform::Timer> startFetchGuard(void (MainTimeline::*onTimeout)());
    // services:
    // Haptics of a shot and of the zoom wheel's ticks.
    void prepareImpactFeedback();
    void performImpactFeedback();
    void zoomClick();
    void prepareVibGenerator();
    void performVibFeedback();
    // setup() was asked of the store; a reload may query it again.
    bool iAPSetupRequested = false;
    // The value of one field of the current deep link ("scene=", ...).
    std::string checkDeepLink(const std::string& name);
    // Launch links: read, held until the hub first shows, acted on through an allow-list.
    LaunchLinkReader::Facts launchLinkFacts();
    void applyHeldLaunchLink();
    void actOnLaunchLink(const std::string& link);
    std::optional<std::string> heldLaunchLink;
    bool hubEnteredOnce = false;
    // hub and navigation:
    void goCity(platform::Event& event);
    void goWeapons(platform::Event& event);
    void enterSettings(platform::Event& event);
    void debug_func(platform::Event& event);
    void enteriAPShop(platform::Event& event);
    void enteriAPShopFunc();
    void goCredits(platform::Event& event);
    void feedbackFunc(platform::Event& event);
    void cleanUpSafehouse();
    void openLeaderBoard_topScore_mouse(platform::Event& event);
    void updatePlayerBar_goldAnim();
    bool missionCompletedBefore = false;
    platform::NamedChild<platform::MovieClip> holder_bg_safehouse{this, "holder_bg_safehouse"};
    platform::NamedChild<platform::MovieClip> btn_citymap{this, "btn_citymap"};
    platform::NamedChild<platform::MovieClip> btn_weapon{this, "btn_weapon"};
    platform::NamedChild<platform::MovieClip> btn_leaderboard{this, "btn_leaderboard"};
    platform::NamedChild<platform::MovieClip> settings_btn{this, "settings_btn"};
    platform::NamedChild<platform::MovieClip> settingsWheel{this, "settingsWheel"};
    platform::NamedChild<platform::MovieClip> debug_btn{this, "debug_btn"};
    platform::NamedChild<platform::MovieClip> specialOffer_btn{this, "specialOffer_btn"};
    platform::NamedChild<platform::MovieClip> specialOffer2_btn{this, "specialOffer2_btn"};
    platform::NamedChild<platform::MovieClip> screen_iAP{this, "screen_iAP"};
    platform::NamedChild<platform::MovieClip> screen_credits{this, "screen_credits"};
    // popups:
    void bonusPopup(const std::string& kind);
    // The energy refill's video: its reward, or its close without one.
    void rewardedVideoFinished_refillEnergy(platform::Event& event);
    void rewardedVideoClosed_refillEnergy(platform::Event& event);
    // Hands an https address to the browser (anything else is refused with a
    // log line) without waiting; `answer`, when given, learns in a later
    // frame whether the page reached a browser.
    void openSecurePage(const std::string& address, std::function<void(bool handedOver)> answer = {});
    // The maker's page at `path` ("/support", ...) from the settings; empty
    // (and a log line) when no maker address is set.
    std::string makerPageAddress(const std::string& path);
    // Opens makerPageAddress(path); a page that does not open is logged.
    void openMakerPage(const std::string& path);
    void askForNotificationPermission();
    platform::NamedChild<platform::MovieClip> bonusPopup_mc{this, "bonusPopup_mc"};
    // sounds:
    void createSoundObject(const std::string& fileName, const std::string& soundID, const std::string& dir = "");
    void playSound(const std::string& soundID);
    void playTargetSound(const std::string& soundID);
    void playMusic(const std::string& soundID, int loops);
    void stopTargetSound();
    void soundOnFunc(bool on);
    void musicOnFunc(bool on);
    void muteAllSound();
    void unMuteAllSound();
    void playThemeMusic();
    void playCitySounds();
    void playMaleDeathSound();
    void timeoutMaleDeathSound();
    void streamingSoundSetup(platform::MovieClip& clip);
    void removedFunc(platform::Event& event);
    // The registry: {fileName, soundID, dir} records in registration order.
    Value soundArray = Value::null();
    // The players' channels, the master transform and the start-up sound.
    std::shared_ptr<SoundPlayers> soundPlayers;
    // cutscenes:
    void checkAndPlayCutscenes();
    void initiateCutscene();
    void skipCutscene(platform::Event& event);
    // The action the clip runs on its last frame: stop, disarm, back to the hub.
    std::function<void()> onCutsceneFinish(const std::shared_ptr<platform::MovieClip>& clip);
    void cleanUpCutscenes();
    void setCutscenePlayed(bool played);
    platform::NamedChild<platform::MovieClip> cutscene{this, "cutscene"};
    platform::NamedChild<platform::DisplayObject> btn_skip{this, "btn_skip"};
    // tutorials:
    void checkTutorialGuides();
    void tutorialTrigger();
    void tutorialFirstMissionTrigger();
    void tutorialFirstDistanceTrigger();
    void tutorialFirstWindTrigger();
    void tutorialPowerupTrigger();
    // `owner` (a guide) takes the box away with it when it leaves the stage.
    void tutorialTextBox(const std::string& text, int finalY, int ignored,
                         const platform::Object* owner = nullptr);
    void loadRemovalOfClip(const std::shared_ptr<platform::DisplayObject>& clip);
    void removeTextBoxes();
    // Every tutorial text box still on show (the mission tear-down).
    void removeAllTextBoxes();
    // The text boxes made for `owner`.
    void removeTextBoxesOf(const platform::Object* owner);
    // The newest text box, the one removeTextBoxes() takes away (empty: none yet).
    std::vector<std::shared_ptr<platform::DisplayObject>> textBoxesMCArray;
    struct TutorialTextBoxEntry {
        std::shared_ptr<platform::DisplayObject> box;
        const platform::Object* owner;
        std::weak_ptr<const void> ownerLife;
    };
    // Every text box made and not yet removed, oldest first.
    std::vector<TutorialTextBoxEntry> tutorialTextBoxes;
    platform::NamedChild<platform::MovieClip> screen_tutorial{this, "screen_tutorial"};
    // The mission choice of the city map (the first mission is chosen here too).
    int dealerID = 0;
    int viewID = 0;
    int selectedProgress = 0;
    int totalMissions = 0;
    int missionID = 0;
    std::shared_ptr<Mission> missionObject;
    int missionDistance = 0;
    int missionWind = 0;
    // fly-ins and utilities:
    void icMoneySpawner(int amount);
    void icGoldSpawner(int amount);
    void icMoneyTweenSquence2();
    void icGoldTweenSquence2();
    void removeBuck(const std::shared_ptr<platform::MovieClip>& icon);
    void removeGold(const std::shared_ptr<platform::MovieClip>& icon);
    void cleanUpMoneyAnim();
    void cleanUpGoldAnim();
    void animateBtn_apartment(const std::string& name);
    void animateBtn(platform::MovieClip* btn);
    std::string getTimeString(int seconds);
    void showTotalMemory();
    std::string generateRandomNumberFromDate();
    // The icons of the latest coin / gold fly-in; empty optional: null.
    using FlyInIcons = std::vector<std::shared_ptr<platform::MovieClip>>;
    std::optional<FlyInIcons> buckContainer;
    std::optional<FlyInIcons> goldContainer;
    unsigned icMoneyTweenTimeout = 0;
    unsigned icGoldTweenTimeout = 0;
    // mission run and holder:
    // A result was found: the ending (fade, tear-down) is under way.
    bool missionEnding = false;
    // A one-shot time-out of the mission: it does nothing once the mission
    // has been torn down.
    unsigned setMissionTimeout(std::function<void()> action, double delayMs);
    // The mission holder in the scope view (null off the mission frame).
    platform::MovieClip* missionHolder() const;
    // The same, for code that cannot go on without it (a null-reference error).
    platform::MovieClip& requireMissionHolder() const;
    // The target list's names as they stand now (empty without a list): a
    // walk over them survives actors that register or leave meanwhile.
    std::vector<std::string> targetNames() const;
    void gotoMission();
    void missionDataAdjustments();
    void playTitleScreen();
    void missionStarter();
    void startResultCheck();
    void adjustResultsTime(int frames);
    void checkResults();
    void missionTerminator();
    void calcExtraScoreStats();
    void leaveMission();
    void cleanUpMission_total();
    void cleanUpControls();
    void cleanUpMain();
    void pushToTargetArray(const std::string& name);
    void loadTargets();
    bool targetSCheckExist(platform::MovieClip* actor);
    bool targetS2CheckExist(platform::MovieClip* actor);
    // Copies `missionObject` into the mission fields (the board's copy).
    void setupMissionData();
    // A random look for a generated person: {face, hat, gender}, with the
    // excluded face and hat pairs stepped over.
    Value getRandomLooks();
    // The look a drawn face and hat end up as.
    Value looksFor(int face, int hat) const;
    // target moves, HUD, power-ups and guards:
    void moveTarget(const std::string& name, int x, int y, const std::string& gait, const std::string& endIdle);
    std::function<void()> moveTarget_timeout(const std::string& name, int x, int y, const std::string& gait,
                                             const std::string& endIdle);
    std::function<void()> moveComplete(platform::MovieClip* actor, const std::string& endIdle);
    void killTarget(const std::string& name, platform::MovieClip* actor = nullptr);
    std::function<void()> killTween(platform::MovieClip* actor, double startX);
    void setUI();
    // The magazine beside the ammo count: `loaded` of the rifle's rounds.
    void magazine_ui_update(int loaded);
    void missionScene_iPhoneX_adjusment();
    void powerup_spotterMobile(platform::Event& event);
    void powerup_breathMobile(platform::Event& event);
    void powerup_powerMobile(platform::Event& event);
    void powerup_spotterDesktop(platform::Event& event);
    void powerup_breathDesktop(platform::Event& event);
    void powerup_powerDesktop(platform::Event& event);
    void powerup_spotterFunc();
    void powerup_breathFunc();
    void powerup_powerFunc();
    void powerup_ui_update();
    void guardHitAttempt();
    void playerHit();
    void hitTweenNext();
    void hitTweenFinal();
    void hitTweenFinished();
    // The current step of the hit shake.
    std::shared_ptr<platform::TweenMax> hitTween;
    // scope (aiming, sway, zoom, camera, markers):
    void calcWindDistanceZoom();
    void scopeBehaviorCalculation();
    void swayDown();
    void swayUp();
    void tweenComplete(platform::Event& event);
    void tweenUpComplete(platform::Event& event);
    void terminateStabilityTween();
    void resumeSwayTween();
    void setZoom();
    void zoomBGExecutor();
    void zoomBG(platform::Event& event);
    void zoomBG_startEnterFrame();
    void zoomBG_stopEnterFrame();
    void getVcamPos();
    void setMarkers();
    void setAimIndicators();
    void setBullseyeAssist();
    void fadeMarkers();
    void alphaOn();
    void alphaOff();
    void syncIndicatorsScale();
    void windIndicatorsScaleAdjustment();
    void syncIndicatorsPosition();
    void syncIndicatorsWhenMovingScope(platform::Event& event);
    void clearMarkerContainers();
    int placementXValue = 0;
    std::shared_ptr<platform::MovieClip> marker, marker_dist;
    // firing and reload:
    void fire_funcMobile(platform::Event& event);
    void fire_funcDesktop(platform::Event& event);
    void fire_func();
    void isFiringReset();
    void shootBullet();
    std::function<void()> destroyBullet(const std::string& bulletName);
    void hitTestBullet(platform::MovieClip* bullet);
    void reactionsOnShot();
    void hitPopup(const std::string& title, int value);
    void hitPopupAnim2(platform::MovieClip* popup);
    void removehitpopups();
    void hitTestForHaptic();
    void rifleRecoil();
    void reload_funcMobile(platform::Event& event);
    void reload_funcDesktop(platform::Event& event);
    void reload_func();
    void reloadAnimRotate();
    void reloadClick();
    void reloadAnimRotateBack();
    std::shared_ptr<platform::MovieClip> bullet;
    std::shared_ptr<platform::TweenMax> bulletTrajectoryTweenMax;
    std::shared_ptr<platform::TweenMax> hitpopupTween;
    std::shared_ptr<platform::TweenMax> containerTween;
    std::shared_ptr<platform::TweenMax> reloadTween_reticle;
    std::shared_ptr<platform::TweenMax> reloadTween_cont1, reloadTween_cont2, reloadTween_cont3, reloadTween_cont4;
    // The popups named in `hitpopupQueue`, oldest first.
    std::vector<std::shared_ptr<platform::MovieClip>> hitPopupsShown;

    // =====================================================================
    // Game state
    // =====================================================================

    // Build, version and platform
    std::string thisVersionNumber;
    std::optional<std::string> minimumVersionNumber;
    bool devMode = false;
    bool skipTutorialsAndCutscenes = false;
    std::string platform;
    bool gameSaved = false;
    bool appActive = false;
    bool localLoadComplete = false;
    int frameRateValue = 0;
    std::string errorTag;

    // Economy
    int money = 0;
    int gold = 0;
    int xp = 0;
    Value energy;
    Value energyMax;
    int bucksPerGoldRate = 0;
    double secondsWorthInGold = NaN;
    int energyRefillPrice = 0;
    int moneyBeforeMission = 0;
    int xpBeforeMission = 0;
    Value xpPerLevelArray = Value::null();

    // Progress and dealers
    Value dprogressArray = Value::null();
    int dprogressArrayLength = 0;
    Value dealer_levels = Value::null();
    int dealer_levelsLength = 0;
    int dealer_levels_cap = 0;
    int totalProgress = 0;
    bool dealer2presentation = false;
    bool dealer3presentation = false;
    bool dealer4presentation = false;
    bool wantedPresentation = false;
    std::shared_ptr<DealerHandler> dealersObject;

    // Story cutscenes and tutorial guides
    Value cutsceneObject1 = Value::null();
    Value cutsceneObject2 = Value::null();
    Value cutsceneObject3 = Value::null();
    Value cutscenes_mainStory = Value::null();
    Value tutorialGuides = Value::null();

    // Store
    Value iAP_goldArray = Value::null();
    Value iAPProduct1 = Value::null();
    Value iAPProduct2 = Value::null();
    Value iAPProduct3 = Value::null();
    Value iAPProduct4 = Value::null();
    Value iAPProduct5 = Value::null();
    Value iAPProduct6 = Value::null();
    Value iAPSpecial1 = Value::null();
    Value iAPSpecial2 = Value::null();
    Value iAPPackage1 = Value::null();
    Value iAPPackage2 = Value::null();
    Value iAPPackage3 = Value::null();
    Value iAPPackage4 = Value::null();
    int goldPerDollar_baseline = 0;
    double goldPerCurrency_baseline = NaN;
    bool iAPon = false;
    Value iAPArray = Value::null();
    Value iAPObjectsArray = Value::null();
    Value productIDsArray = Value::null();
    bool productsLoaded = false;
    bool iAPPurchaseInProgress = false;
    bool iap1_campaign = false;
    bool iap2_campaign = false;
    bool iap3_campaign = false;
    bool iap4_campaign = false;
    bool iap5_campaign = false;
    bool iap6_campaign = false;
    bool iap_campaign_active = false;
    int iap_campaign_startTime = 0;
    int iap_campaign_endTime = 0;
    int iap_campaign_currentTime = 0;
    bool supporter = false;
    double supporter_bonus_xp = NaN;
    double supporter_bonus_money = NaN;
    std::shared_ptr<IronSourceHandler> ironSource;

    // Energy, offers, clock and times
    int secondsPerEnergyBarToRefill = 0;
    int energyCurrentTime = 0;
    bool runOutOfEnergy = false;
    int specialOfferCurrentTime = 0;
    int specialOffer_hoursLeft = 0;
    int specialOffer_minLeft = 0;
    int specialOffer_secondsLeft = 0;
    int specialOffer2CurrentTime = 0;
    int specialOffer2_hoursLeft = 0;
    int specialOffer2_minLeft = 0;
    int specialOffer2_secondsLeft = 0;
    bool specialOffer2Active = false;
    bool specialOffer2Ended = false;
    int timeAway = 0;
    double serverTimeStamp = NaN;
    double savedTimeStamp = NaN;
    int downloadGameValuesInterval = 0;
    int downloadGameValuesTime = 0;
    bool gamevaluesTimeToload = false;
    int _lastDayPlaying = 0;
    int _consecutiveDaysPlaying = 0;
    bool _giveDailyBonus = false;
    std::shared_ptr<platform::Timer> myTimer;
    // The clock was stopped by leaving the foreground.
    bool clockSuspended = false;

    // Hostage mission
    int hostageCurrentTime = 0;
    int hostageTimeInterval = 0;
    int hostageSpawnChance = 0;
    bool hostageMissionActive = false;
    int hostageMissionID = 0;

    // Daily bonus, chests and free gold
    Value dailyBonusMoneyRewardArray = Value::null();
    Value dailyBonusGoldRewardArray = Value::null();
    int chestPartsPrice = 0;
    int chestFullWeaponPrice = 0;
    int faceBookLikeReward = 0;
    int instagramLikeReward = 0;
    int twitterLikeReward = 0;
    int tellAFriendReward = 0;
    int friendsTold = 0;
    int friendsToldMax = 0;
    bool facebookLiked = false;
    bool instagramLiked = false;
    bool twitterLiked = false;

    // Prompts, popups and settings
    bool termsAndppAccepted = false;
    int ratingAsk1 = 0;
    bool ratingAskLater = false;
    bool ratingAsked1 = false;
    bool ratingAsked2 = false;
    bool notificationAsked = false;
    bool notificationsOn = false;
    bool notificationsAuthorised = false;
    bool vibrationOff = false;
    bool soundOn = false;
    bool musicOn = false;
    bool presentLevelUpPending = false;
    std::string popupContent;
    int genericPopupValue = 0;
    bool playerBarOnScreen = false;
    bool cityMusicLoopPlaying = false;
    bool cityMapAmbiencePlaying = false;
    std::optional<std::string> UUID;

    // Current mission, scoring and power-ups
    Value targetArray = Value::null();
    double randomPercentageCut = NaN;
    double randomNrForWindDirection = NaN;
    double MNR = NaN;
    bool wantedSceneLoadedUp = false;
    std::string wantedDescription;
    Value posArray = Value::null();
    Value allObjectsSceneArray = Value::null();
    int currentWantedEarnings_bucks = 0;
    int currentWantedEarnings_xp = 0;
    int currentWantedDistance = 0;
    int currentWantedWind = 0;
    int targetsKilled = 0;
    int witnessesKilled = 0;
    int accidentsCaused = 0;
    int shotsFired = 0;
    int shotsHit = 0;
    double accuracy = NaN;
    int runningKillBonus = 0;
    int movingKillBonus = 0;
    int hardMissionBonus = 0;
    int targetsKilled_multiplier = 0;
    int witnessesKilled_multiplier = 0;
    int accidentsCaused_multiplier = 0;
    int accuracy_multiplier = 0;
    int runningKillBonus_multiplier = 0;
    int movingKillBonus_multiplier = 0;
    int hardMissionBonus_multiplier = 0;
    int healthLeftBonus_multiplier = 0;
    int targetsKilled_score = 0;
    int witnessesKilled_score = 0;
    int accidentsCaused_score = 0;
    int accuracy_score = 0;
    int runningKillBonus_score = 0;
    int movingKillBonus_score = 0;
    int hardMissionBonus_score = 0;
    int healthLeftBonus_score = 0;
    int missionScore = 0;
    int var_consecutiveHits = 0;
    bool heliActive = false;
    bool stadiumFlashesActive = false;
    bool infiltration_mission_loaded = false;
    // The infiltration movie once loaded, kept for the rest of the run (not saved).
    std::shared_ptr<platform::MovieClip> infiltration_movie;
    // Its load when the mission was left before the load completed; it still fills the two fields above.
    std::shared_ptr<platform::Loader> infiltration_pendingLoad;
    int spotter_ammo = 0;
    int spotter_ammo_max = 0;
    int breath_ammo = 0;
    int breath_ammo_max = 0;
    int power_ammo = 0;
    int power_ammo_max = 0;
    bool breath_powerup_active = false;
    bool power_powerup_active = false;
    int powerup_spotter_price = 0;
    int powerup_breath_price = 0;
    int powerup_power_price = 0;
    bool powerUpsON = false;

    // Mission play: the fields the mission set-up gives their start values
    std::string missionLabel;
    std::string missionTitle;
    std::string missionDescription;
    std::string missionNumberForGA;
    bool hardMission = false;
    int coinsReward = 0;
    int XPReward = 0;
    int missionEnergy = 0;
    std::optional<std::string> missionResult;
    // True from the mission set-up until the tear-down: a late time-out,
    // bullet or tween end of a finished mission does nothing.
    bool missionLive = false;
    std::string missionObjectiveInfoID;
    Value target_looksIDObject = Value::null();
    int walkSpeed = 0;
    int runSpeed = 0;
    Value ObjectTargets = Value::null();
    std::string deathLabel;
    std::string reactLabel;
    int checkResultsTime = 0;
    int windValue = 0;
    double distance = NaN;
    bool negativeWind = false;
    bool windMarkersOn = false;
    bool distanceMarkersOn = false;
    std::string targetID;
    int health = 0;
    int guardAccuracy = 0;
    Value container1WindPlacementXArray = Value::null();
    Value container2WindPlacementXArray = Value::null();
    Value container3WindPlacementXArray = Value::null();
    Value container1DistPlacementXArray = Value::null();
    Value container2DistPlacementXArray = Value::null();
    Value container3DistPlacementXArray = Value::null();
    Value container1Array = Value::null();
    Value container2Array = Value::null();
    Value container3Array = Value::null();
    Value hitpopupQueue = Value::null();
    // aiming model tunables and outputs
    int maxWindMech = 0;
    int maxDistanceMech = 0;
    double minZoomIn = NaN;
    double minZoomMech = NaN;
    double maxZoomMech = NaN;
    double recoilMechanicsMin = NaN;
    double recoilMechanicsMax = NaN;
    double recoilYPushMin = NaN;
    double recoilYPushMax = NaN;
    double fireRateMechanismMin = NaN;
    double fireRateMechanismMax = NaN;
    double bulletTravelTimeRangeValue = NaN;
    double bulletTravelTimeMin = NaN;
    double bulletTravelTimeMax = NaN;
    double stabilitySwayTime = NaN;
    double stabilityMechMin = NaN;
    double stabilityMechMax = NaN;
    int windScopeNumber = 0;
    int windCompXValue = 0;
    int distanceCompYValue = 0;
    int distanceNumberForScope = 0;
    double calcStartZoom = NaN;
    double calcwpn_maxZoom = NaN;
    double zoomValueRange = NaN;
    double recoilStrengthValue = NaN;
    uint32_t recoilYPush = 0;
    double fireRateValue = NaN;
    double bulletTravelTime = NaN;
    double swayValue = NaN;
    // sway, camera, markers
    bool swayActive = false;
    bool swayUsingMissionsHolder = false;
    std::shared_ptr<platform::fl::Tween> stabilitySwayTween;
    double scaleValue = NaN;
    Value vcamPos = Value::null();
    int containerNumber = 0;
    double containerTweenTime = NaN;
    // firing, recoil, reload, guards
    bool isFiring = false;
    bool isReloading = false;
    bool hitShakeActive = false;
    int currentAmmo = 0;
    uint32_t bID = 0;
    std::shared_ptr<platform::fl::Tween> reticleTweener;
    std::shared_ptr<platform::TweenMax> reticleTween;
    std::shared_ptr<platform::TweenMax> targetTween;
    // Timer ids of a mission (0: none)
    unsigned checkResultsInterval = 0;
    unsigned missionCleanUpInterval = 0;
    unsigned goSpecMissTimeout = 0;
    unsigned firingTimeout = 0;
    unsigned destroyBulletTimeout = 0;
    unsigned resumeSwayTweenTimeout = 0;
    unsigned killTweenOnShotTimeout = 0;
    unsigned killTweenTimeout = 0;
    unsigned setBullseyeAssistTimeout = 0;
    unsigned hitpopupTimeout = 0;
    unsigned myTimeout1 = 0, myTimeout2 = 0, myTimeout3 = 0, myTimeout4 = 0, myTimeout5 = 0, myTimeout6 = 0,
             myTimeout7 = 0, myTimeout8 = 0, myTimeout9 = 0, myTimeout10 = 0, myTimeout11 = 0, myTimeout12 = 0,
             myTimeout13 = 0, myTimeout14 = 0;
    // Every time-out id and scene tween of the running mission; the tear-down clears it.
    MissionGroup missionGroup;
    // The mission frame's instances
    platform::NamedChild<platform::MovieClip> scene_holder{this, "scene_holder"};
    platform::NamedChild<platform::MovieClip> fire_btn{this, "fire_btn"};
    platform::NamedChild<platform::MovieClip> reload_btn{this, "reload_btn"};
    platform::NamedChild<platform::MovieClip> btn_powerup_spotter{this, "btn_powerup_spotter"};
    platform::NamedChild<platform::MovieClip> btn_powerup_breath{this, "btn_powerup_breath"};
    platform::NamedChild<platform::MovieClip> btn_powerup_power{this, "btn_powerup_power"};
    platform::NamedChild<platform::MovieClip> screen_preloader{this, "screen_preloader"};
    platform::NamedChild<platform::MovieClip> fadeout_mc{this, "fadeout_mc"};
    platform::NamedChild<platform::TextField> ammo_txt{this, "ammo_txt"};
    platform::NamedChild<platform::MovieClip> reticle_holder{this, "reticle_holder"};
    platform::NamedChild<platform::MovieClip> healthbar_mc{this, "healthbar_mc"};
    platform::NamedChild<platform::MovieClip> ui_missionObjective{this, "ui_missionObjective"};
    platform::NamedChild<platform::MovieClip> zoom_holder{this, "zoom_holder"};
    platform::NamedChild<platform::MovieClip> playerHit_mc{this, "playerHit_mc"};
    platform::NamedChild<platform::MovieClip> anim_spotter_calc{this, "anim_spotter_calc"};
    platform::NamedChild<platform::MovieClip> tutorial_guide_mission{this, "tutorial_guide_mission"};

    // Lifetime statistics
    int totalShotsFired = 0;
    int totalShotsHit = 0;
    int totalMissionsCompleted = 0;
    double totalAccuracy = NaN;
    int totalScore = 0;
    Value missionsScoreArray = Value::null();

    // Equipped rifle
    std::shared_ptr<WeaponHandler> weaponHandlerObject;
    std::shared_ptr<WeaponList> wpnObjectArray;
    int wpnInArrayEquippedID = 0;
    Value wpnSavesArray = Value::null();
    std::optional<std::string> scopeID;
    int wpn_power = 0;
    int wpn_stability = 0;
    double wpn_minZoom = NaN;
    double wpn_maxZoom = NaN;
    int wpn_recoil = 0;
    double wpn_firerate = NaN;
    double wpn_magSize = NaN;
    double wpn_firerateMax = NaN;
    bool aimIndicators = false;
    bool aimBullseyeAssist = false;
    bool silencerEquipped = false;

    // Zombie mode
    int zombiesKilled = 0;
    int zombieMode_difficulty = 0;
    int scorePerZombie = 0;
    int XPPerZombieKilled = 0;
    int killScore = 0;
    int zombieModeScore = 0;
    int maxScore = 0;
    int halloweenCoins = 0;
    int halloweenCoinsReward = 0;
    Value halloweenCoinsThresholds = Value::null();

    // Wanted-scene layouts and looks tables
    Value wantedScene2;
    Value wantedScene3;
    Value wantedScene5;
    Value wantedScenesArray = Value::null();
    Value faceArrayExc = Value::null();
    Value hatArrayExc = Value::null();
    Value looksArrayExc = Value::null();
    Value femaleAttributesArray = Value::null();

    // Device, haptics and services
    std::string device;
    int iPhoneX_backBtn_x = 0;
    std::string stageOrientation;
    std::shared_ptr<platform::FeedbackGenerator> vib_generator;
    std::shared_ptr<platform::FeedbackGenerator> vib_generator_impact;
    bool clicked = false;
    bool manualLoggingAndroid = false;
    Value deepLinkArray = Value::null();
    std::string GameServicesAvailable;
    Value leaderBoardsIDObjectArray = Value::null();
    std::shared_ptr<PerformanceHub> performanceHub;
    Value maleDeathSoundsArray = Value::null();

    // Addresses and links
    std::string serverDirectoryUrl;
    std::string gameDataUrl;
    std::string serverTimeUrl;
    std::string serverWeekDayURL;
    std::string appStoreLink;
    Value googlePlayStoreLink;
    Value googlePlayReviewLink;
    Value appStoreReviewLink;

    // Server fetches: the loader and guard of the latest fetch of each kind
    std::shared_ptr<platform::URLLoader> serverTimeStampLoader;
    std::shared_ptr<platform::URLLoader> serverWeekDayLoader;
    std::shared_ptr<platform::URLLoader> myGameDataLoader;
    std::shared_ptr<platform::Timer> timeStampTimeout;
    std::shared_ptr<platform::Timer> weekdayTimeout;
    std::shared_ptr<platform::Timer> loadGameValues_interval_timeout;
    // True once this run has a time (an answer or the device clock).
    bool serverTimeObtained = false;

    // Crash breadcrumbs
    std::optional<std::string> lastScene;
    std::optional<std::string> lastFrame;
    std::optional<std::string> lastFuncTag;
    std::optional<std::string> lastStackTrace;
    int stackTraceCap = 0;
    bool unsentCrash = false;
    std::optional<std::string> crashedScene;
    std::optional<std::string> crashedFrame;
    std::optional<std::string> crashedFuncTag;
    std::optional<std::string> crashedStackTrace;

    // ---- campaign: city map, mission board, result screen, score, levels, bonus
    // city map:
    void setBtn(const std::string& name, const std::string& icon, const std::string& caption);
    void cityMapButtonTrigger();
    void presentDealer2(platform::Event& event);
    void stadiumFlashes();
    void goHeli();
    void heliComplete();
    void heliRemoved(platform::Event& event);
    void goDealer(platform::Event& event);
    void goRange(platform::Event& event);
    void goSafehouse(platform::Event& event);
    void resetAllBtns();
    void cleanUpCityView();
    void map_ticker();
    void updateHostageUI();
    // hostage offer:
    void goHostageMission(platform::Event& event);
    void setupHostageMissionData();
    void updateHostageMissionUI();
    // The distance, wind and rewards of an offered mission (hostage or wanted).
    struct MissionTerms {
        int distance, wind, coins, xp;
    };
    // The offer's mission for a random factor r at a total progress p.
    static MissionTerms hostageTerms(double r, int progress);
    // wanted mission:
    void prepareWantedMission();
    void setupWantedTargets();
    void generateLooksWantedMissions();
    void generateWantedDescription();
    void getCrimes();
    void randomizeRewards();
    std::string randomFromArray(const Value& list);
    void goWantedMission(platform::Event& event);
    void setupWantedMissionData();
    void updateWantedMissionUI();
    // The wanted mission after n caught, for a random factor r, within the reward bounds.
    MissionTerms wantedTerms(int n, double r) const;
    // How many of a layout's people a draw (0 to 1) keeps: half of them up to all but one, at least one.
    static std::size_t wantedRowsKept(std::size_t rows, double draw);
    // Puts the rows in a random order, every order equally likely.
    static void shuffleRows(std::vector<Value>& rows);
    Value wantedDescrArray_lastSeenAt = Value::null();
    Value wantedDescrArray_crimes = Value::null();
    std::string crime1;
    std::string crime2;
    int coins_cap_min = 0;
    int coins_cap_max = 0;
    int XP_cap_min = 0;
    int XP_cap_max = 0;
    int randomizerForRewardsCoins = 0;
    int randomizerForRewardsXP = 0;
    // The map's buttons, in the order the presses reset them.
    std::vector<platform::MovieClip*> cityMapButtons() const;
    std::shared_ptr<platform::TweenMax> myHeliTween;
    std::shared_ptr<platform::TweenMax> dealer3_btnTween;
    std::shared_ptr<platform::TweenMax> dealer3_btnTween2;
    std::vector<std::shared_ptr<platform::TweenMax>> presentationTweens;
    unsigned map_ticker_interval = 0;
    // True from the map's entry until its clean-up.
    bool cityMapShown = false;
    platform::NamedChild<platform::MovieClip> holder_bg_citymap{this, "holder_bg_citymap"};
    platform::NamedChild<platform::MovieClip> stadium_flashes{this, "stadium_flashes"};
    platform::NamedChild<platform::MovieClip> heli_mc{this, "heli_mc"};
    platform::NamedChild<platform::MovieClip> clickArea_mc{this, "clickArea_mc"};
    platform::NamedChild<platform::MovieClip> missionInfo{this, "missionInfo"};
    platform::NamedChild<platform::DisplayObject> btn_safehouse{this, "btn_safehouse"};
    // mission board:
    void goDealer_func(int dealer, int progress);
    void viewMission(int dealer, int index);
    void switchMissionRight(platform::Event& event);
    void switchMissionLeft(platform::Event& event);
    void updateMissionUI(int index, int count);
    void calcAndShowWarnings();
    void updateDealerLevelUI();
    void nextDealerLevel(int dealer);
    void startMission(platform::Event& event);
    void animateInfoBoard();
    void closeInfoBoard(platform::Event& event);
    void closeInfoBoard_func();
    // "000_" for the first mission of a dealer: the prefix of analytics labels.
    static std::string numberXXX(int n);
    // "hard" at 80 and above, "medium" at 50, else "easy"; empty for NaN.
    static std::string warningFrame(double percent);
    double powerDifficultyPercent = NaN;
    double zoomDifficultyPercent = NaN;
    double stabilityDifficultyPercent = NaN;
    std::shared_ptr<platform::TweenMax> boardTween;
    // The energy the latest start spent (given back when the mission has no result).
    int missionEnergySpent = 0;
    // levels:
    int getLevelfromXP(const Value& amount) const;
    double getXPBarValue(const Value& amount) const;
    void checkIfLevelUp();
    // The experience the latest level check saw (saved): a level crossed by a
    // bonus after that check is paid at the next one.
    int xpLevelChecked = 0;
    void giveLevelUpRewards();
    void presentLevelUpScreen();
    // result screen:
    // The one way into the result screen: the result (none for a mission
    // that could not be played), marked due, then "Results".
    void handOverResult(const std::optional<std::string>& result);
    void setUI_resultscreen();
    void giveWinnings();
    void givePenalties();
    void giveNoResult();
    // The end of a count without the level-up popup: hint and skip gone, home shown.
    void addHomeButtonOnly();
    void startWinScoreCount();
    void addMoney();
    void addXP();
    void startLoseScoreCount();
    void removeMoney();
    void removeXP();
    void skipCounting(platform::Event& event);
    void skipCountingSuccess();
    void skipCountingFail();
    void showTapToSkip();
    void removeTapToSkip();
    void addRetryButton();
    void addHomeButton();
    void replayMission(platform::Event& event);
    void goHome(platform::Event& event);
    void cleanUpResultScreen();
    // A one-shot time-out of the result screen: it does nothing once the
    // screen has been left.
    unsigned setResultTimeout(void (MainTimeline::*action)(), double delayMs);
    bool resultDue = false;
    // The mission holder found no scene for the mission's label.
    bool missionUnstaged = false;
    bool resultScreenShown = false;
    int moneyToGive = 0;
    int xpToGive = 0;
    int moneyToShow = 0;
    int xpToShow = 0;
    int score_ui = 0;
    int tripleReward_goldCost = 0;
    unsigned countTimeoutMoney = 0;
    unsigned countTimeoutXP = 0;
    unsigned uiTimeout = 0;
    unsigned tapToSkipTimeout = 0;
    unsigned playThemeMucisTimeout = 0;
    std::shared_ptr<platform::TweenMax> tl;
    std::shared_ptr<platform::TweenMax> rewardTween;
    std::shared_ptr<platform::TweenMax> btnTween;
    std::shared_ptr<platform::TweenMax> scoreTypeTween;
    std::vector<std::shared_ptr<platform::MovieClip>> scoreUI_mc_array;
    platform::NamedChild<platform::MovieClip> missionResult_mc{this, "missionResult_mc"};
    platform::NamedChild<platform::MovieClip> ic_coins{this, "ic_coins"};
    platform::NamedChild<platform::MovieClip> ic_xp{this, "ic_xp"};
    platform::NamedChild<platform::DisplayObject> goHome_btn{this, "goHome_btn"};
    platform::NamedChild<platform::DisplayObject> replay_btn{this, "replay_btn"};
    platform::NamedChild<platform::MovieClip> doubleReward_btn{this, "doubleReward_btn"};
    platform::NamedChild<platform::MovieClip> tripleReward_btn{this, "tripleReward_btn"};
    platform::NamedChild<platform::MovieClip> flash_fx{this, "flash_fx"};
    platform::NamedChild<platform::MovieClip> anim_taptoskip{this, "anim_taptoskip"};
    platform::NamedChild<platform::MovieClip> expl{this, "expl"};
    platform::NamedChild<platform::TextField> supporter_txt{this, "supporter_txt"};
    platform::NamedChild<platform::MovieClip> supporter_shine{this, "supporter_shine"};
    platform::NamedChild<platform::MovieClip> ic_supporter{this, "ic_supporter"};
    platform::NamedChild<platform::TextField> score_txt{this, "score_txt"};
    platform::NamedChild<platform::MovieClip> scoreTypes_holder{this, "scoreTypes_holder"};
    // score:
    void calcMissionScore();
    void placeScoreType(const std::string& label, double count, int score, int row, bool isPercent);
    void scoreCounter_ui();
    void saveMissionScore(const std::string& label, int score);
    void calculateTotalScore();
    // bonus:
    void supporter_bonus();
    void bonusChanceCalculation();
    void showBonusPopup();
    // The bonus kind of a draw r (0 to 99).
    static int bonusKindFor(int r, bool videoAvailable, bool tenthRifleOwned);
    void addDoubleRewardButton();
    void addTripleRewardButton();
    void removeRewardMultiplierButtons();
    void doubleRewardVideoGo(platform::Event& event);
    void rewardedVideoFinished_doubleMissionRewards(platform::Event& event);
    void doubleRewards();
    void tripleRewardAttempt(platform::Event& event);
    void tripleRewards();
    void supporter_anim_explosion();
    // The result screen asked for a double-rewards video and waits for its reward.
    bool doubleRewardVideoPending = false;
    // The bonus draw's outcome (also the event name sent with a parts chest's purchase).
    int bonusPending = 0;

    // Timeline instances
    platform::NamedChild<platform::MovieClip> blackSquare_left{this, "blackSquare_left"};
    platform::NamedChild<platform::MovieClip> blackSquare_right{this, "blackSquare_right"};
    platform::NamedChild<platform::MovieClip> blackSquare_top{this, "blackSquare_top"};
    platform::NamedChild<platform::MovieClip> blackSquare_bottom{this, "blackSquare_bottom"};
    platform::NamedChild<genericPopupHolder_4> genericPopup1{this, "genericPopup1"};
    platform::NamedChild<platform::MovieClip> player_bar{this, "player_bar"};

    // rewards: free gold for the social pages, the daily bonus's payment
    void getFreeGold_facebook();
    void getFreeGold_instagram();
    void getFreeGold_twitter();
    void fb_popup_reward();
    void insta_popup_reward();
    void twitter_popup_reward();
    // Opens a page of ours (see openSecurePage).
    void sendToUrl(const std::string& url, std::function<void(bool handedOver)> answer = {});
    unsigned giveRewardTimeout = 0;
    void giveDailyReward();
    void simulateDailyBonus();
    // The shown streak's reward is still to be paid (saved).
    bool _dailyBonusRewardDue = false;
    // rewards: the chests
    ChestDrop chestDrop_calculation(int partLevel, const std::string& chestType);
    void givePart(const ChestDrop& chestDrop);
    // rewards: the zombie-mode result (frame 51) and its Halloween-coin bar
    void giveZombieModeRewards();
    void UICode();
    int getHalloweenCoinsReward(int score) const;
    void setupRewardBar();
    void setScoreBar(platform::MovieClip* bar, int score, int max);
    void checkCurrentHalloweenCoinReward(platform::Event& event);
    void removeHalloweenCoinsCheck();
    void goHomeFromZombieResult(platform::Event& event);
    // Stops what frame 51 started: the readout, the count-up, the bar's tweens.
    void cleanUpZombieResult();
    void zombieResultLeft(platform::Event& event);
    unsigned zombieUITimeout = 0;
    // Frames a connection waited; the connection time-out's retry resets it.
    int timeOutFrames = 0;
    std::shared_ptr<platform::TweenMax> scoreBarTween;
    std::shared_ptr<platform::TweenMax> halloweenCoinTween;
    platform::NamedChild<platform::MovieClip> score_bar{this, "score_bar"};
    platform::NamedChild<platform::MovieClip> bar_score_bg{this, "bar_score_bg"};
};

}  // namespace longshot
