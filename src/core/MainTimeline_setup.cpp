// Frame 31: the defaults of the whole game state and the service set-up.
#include "core/MainTimeline.h"

#include "classes/DealerHandler.h"
#include "classes/IronSourceHandler.h"
#include "classes/PerformanceHub.h"
#include "classes/WeaponHandler.h"
#include "core/SaveLoad.h"
#include "platform/device/Capabilities.h"
#include "platform/device/NativeApplication.h"
#include "platform/display/Stage.h"
#include "platform/events/TimerEvent.h"
#include "platform/ext/haptics/Vibration.h"
#include "platform/ext/notifications/AuthorisationEvent.h"
#include "platform/ext/notifications/ChannelBuilder.h"
#include "platform/ext/notifications/NotificationEvent.h"
#include "platform/ext/notifications/Notifications.h"
#include "platform/ext/social/FacebookAPI.h"
#include "platform/player/Math.h"
#include "platform/player/Runtime.h"
#include "platform/time/Timer.h"
#include "platform/value/Convert.h"
#include "platform/value/ValueArray.h"

namespace longshot {

namespace {

// Puts the whole game state on its starting values and connects the device services, before any
// saved game is read in. frame31 drives it: version and platform first, then setupDefaults for the
// plain state, then scenes, looks and sounds, and last the services, shop, weapons and host
// addresses. Several steps build on earlier ones: later lines replace or read what setupDefaults
// wrote, and the gold rate needs the products. Settings that are not filled in stay empty strings,
// which the fetching code takes as "no host".
Value intArray(std::initializer_list<int> values) {
    Value array = Value::array();
    for (int v : values) array.push(v);
    return array;
}

// The second argument is the answer for a path that has no setting, so callers test for an empty
// string only.
std::string setting(const char* path) {
    return platform::Runtime::current().settings().getString(path, "");
}

}  // namespace

void MainTimeline::frame31() {
    log("1, SetupGame");
    performanceHub = std::make_shared<PerformanceHub>();

    log("2, Variables");
    thisVersionNumber = "1.3.12";
    // Nothing else in the set-up changes this minimum, which updateCheck compares with the version
    // of the running app.
    minimumVersionNumber = "1.2.8";
    devMode = platform::Runtime::current().environment().developerMode;
    skipTutorialsAndCutscenes = false;

    log("9, Variables");
    // Replaces the literal above with the version in the application descriptor, so the literal
    // does not decide the version check.
    thisVersionNumber = platform::NativeApplication::nativeApplication().applicationDescriptor().versionNumber();
    log("thisVersionNumber: " + thisVersionNumber);

    // The member and the namespace share the name: before "::" the compiler looks only for
    // namespaces and types, so the right side means the namespace and the left side the member.
    platform = platform::Capabilities::manufacturer();
    // Cut down to the bare name because other code compares for equality, as loadTimeStamp does
    // with "Android". A manufacturer text such as "Android Linux" becomes "Android"; one with
    // neither word, such as "Adobe Windows", stays whole.
    if (platform.find("iOS") != std::string::npos)
        platform = "iOS";
    else if (platform.find("Android") != std::string::npos)
        platform = "Android";

    log("26, Variables");
    platform::Runtime::current().stage().quality = "MEDIUM";
    // Read early and used further down to decide whether a local load has to be waited for.
    // setupDefaults leaves it alone.
    gameSaved = SaveLoad::getSaveStatus(*this);
    appActive = true;
    // Has to come before the weapon, energy and tutorial steps below, since it would overwrite
    // what they set.
    setupDefaults();

    setupWantedScenes();
    log("521, Variables");
    setupLooksTables();
    log("588, Variables");

    setupSounds();
    log("229, SoundNative");

    device = "";
    iPhoneX_backBtn_x = -590;
    stageOrientation = "default";
    log("50, CheckDevice");

    // Without support both generators keep the value they had, so code that uses them has to test
    // them first.
    if (platform::Vibration::isSupported()) {
        vib_generator = platform::Vibration::service().createFeedbackGenerator(platform::FeedbackGeneratorType::SELECTION);
        vib_generator_impact = platform::Vibration::service().createFeedbackGenerator(platform::FeedbackGeneratorType::IMPACT);
    }
    clicked = false;
    log("63, Haptic Feedback");

    setupNotifications();
    log("340, Core Ane");

    manualLoggingAndroid = true;
    // One id serves both calls, the static init before the support test and the service's own
    // initialisation after it.
    const std::string socialAppId = platform::FacebookAPI::configuredAppId();
    platform::FacebookAPI::init(socialAppId);
    if (platform::FacebookAPI::isSupported()) {
        log("Facebook is supported");
        platform::FacebookAPI::service().initialiseApp(socialAppId);
        log("Facebook initialised!");
    } else {
        log("Facebook not supported");
    }
    deepLinkArray = Value::array();
    log("199, GoViral");

    iAPon = true;
    iAPArray = Value::array();
    productsLoaded = false;
    iAPPurchaseInProgress = false;
    iAPObjectsArray = Value::array();
    productIDsArray = Value::array();
    iap1_campaign = iap2_campaign = iap3_campaign = false;
    iap4_campaign = iap5_campaign = iap6_campaign = false;
    // Fills iAPProduct1, which the division below reads, so the two cannot change places.
    setiAPProducts();
    // Gold per dollar of the first product, with the fraction dropped: an amount of 100 at a price
    // of 1.99 would give 50.25 and be stored as 50.
    goldPerDollar_baseline =
        platform::Convert::toInt32(iAPProduct1.get("amount").toNumber() / iAPProduct1.get("price_in_dollars").toNumber());
    log("191, iAP General COde");

    log("149, VideoRewards");
    ironSource = std::make_shared<IronSourceHandler>();

    GameServicesAvailable = "false";
    leaderBoardsIDObjectArray = Value::array();
    // The id comes from the settings; only the Android id is looked up here.
    createLeaderBoardObject("topscore", "topscore", setting("leaderboard.androidTopscoreId"));
    log("259, GameCenter/GoogleGames");
    log("252, Analytics");

    dealersObject = std::make_shared<DealerHandler>();
    weaponHandlerObject = std::make_shared<WeaponHandler>();
    if (wpnObjectArray) wpnObjectArray->clear();
    // From here the timeline and the weapon handler share one list, so a weapon changed through
    // one is changed for the other. The empty list made in setupDefaults is let go.
    wpnObjectArray = weaponHandlerObject->wpnsArray;
    log("32, wpn");

    const std::string timeHost = setting("server.timeHost");
    const std::string contentHost = setting("server.contentHost");
    // An empty host must give an empty address, not "/liveData/" alone. The host is joined as it
    // is, so its setting should not end in a slash: h gives h/liveData/, and gameDataUrl adds
    // gameData.txt to that.
    serverDirectoryUrl = contentHost.empty() ? "" : contentHost + "/liveData/";
    gameDataUrl = serverDirectoryUrl.empty() ? "" : serverDirectoryUrl + "gameData.txt";
    // loadServerTimeStamp and loadWeekDayServer take an empty address as the sign to use the
    // device clock.
    serverTimeUrl = timeHost.empty() ? "" : timeHost + "/time";
    serverWeekDayURL = timeHost.empty() ? "" : timeHost + "/weekDay";
    // Logged only if both hosts are missing. With one of them set, the parts that need the other
    // still do without it.
    if (timeHost.empty() && contentHost.empty())
        log("No time or content host is set: the game runs offline (device clock and weekday, saved live values)");
    appStoreLink = setting("links.appStore");
    googlePlayStoreLink = setting("links.googlePlayStore");
    googlePlayReviewLink = setting("links.googlePlayReview");
    appStoreReviewLink = setting("links.appStoreReview");
    log("118, NewloadExternal");

    localLoadComplete = false;
    // With no save there is nothing to wait for, so the load counts as complete at once.
    if (!gameSaved) localLoadComplete = true;
    log("66, LocalLoad");

    hostageCurrentTime = 15;
    hostageTimeInterval = 300;
    hostageSpawnChance = 1;
    hostageMissionActive = false;
    hostageMissionID = 1;
    // Ticks every 1000 ms; a repeat count of 0 means without end. It is created but not started
    // here.
    myTimer = std::make_shared<platform::Timer>(1000, 0);
    myTimer->addEventListener(platform::TimerEvent::TIMER, this, &MainTimeline::TimeCounter);
    log("136, Create Objects");
    log("63, lvlCalc");
    log("81, AwwayCompensation");

    // Weekdays run from 0 to 6, so 100 cannot equal today and checkWeekDay does not stop at its
    // same-day test.
    _lastDayPlaying = 100;
    _consecutiveDaysPlaying = 0;
    _giveDailyBonus = false;
    _dailyBonusRewardDue = false;
    // Read together with the gold list below: both have six entries, and the same index belongs to
    // the same reward. Index 1 holds 500 money and no gold, index 5 no money and 40 gold, index 0
    // nothing. A day added to one list needs an entry in the other.
    dailyBonusMoneyRewardArray = intArray({0, 500, 1000, 3000, 5000, 0});
    dailyBonusGoldRewardArray = intArray({0, 0, 0, 0, 0, 40});
    chestPartsPrice = 100;
    chestFullWeaponPrice = 1000;
    log("20, Bonus");

    supporter = false;
    supporter_bonus_xp = 1.2;
    supporter_bonus_money = 1.2;
    // Placed after setupDefaults, which sets the tutorial guides back to null.
    if (devMode) setTutorialGuidesPlayed(true);
    log("439, GenFunc");
}

// Steps 5 to 7 of the set-up: the plain defaults of the state tables.
void MainTimeline::setupDefaults() {
    // Build values and links are set above; economy.
    money = 1200;
    gold = 10;
    xp = 0;
    energy = 10;
    energyMax = 10;
    moneyBeforeMission = 0;
    xpBeforeMission = 0;

    // Progress and dealers.
    dprogressArray = intArray({0, 0, 0, 1, 0, 0});
    // A copy of the size, 6 here, which does not follow the array. Code that adds or removes
    // entries has to set it again; the same holds for dealer_levelsLength, 5 here.
    dprogressArrayLength = static_cast<int>(dprogressArray.asArray().size());
    dealer_levels = intArray({1, 1, 1, 1, 1});
    dealer_levelsLength = static_cast<int>(dealer_levels.asArray().size());
    dealer_levels_cap = 3;
    totalProgress = 0;

    // Story cutscenes and tutorial guides.
    cutsceneObject1 = Value::object({{"CutsceneID", "cutscene_intro"}, {"triggerNr", 0}, {"alreadyPlayed", false}});
    cutsceneObject2 = Value::object({{"CutsceneID", "cutscene_2"}, {"triggerNr", 20}, {"alreadyPlayed", false}});
    cutsceneObject3 = Value::object({{"CutsceneID", "cutscene_3"}, {"triggerNr", 30}, {"alreadyPlayed", false}});
    // The three cutscenes stand in rising order of triggerNr: 0, 20, 30.
    cutscenes_mainStory = Value::array({cutsceneObject1, cutsceneObject2, cutsceneObject3});
    // The guides start as null, not false, so a test has to treat null as not yet set.
    tutorialGuides = Value::object({{"firstMission", nullptr},
                                    {"firstCityMapVisit", nullptr},
                                    {"secondMissionCompleted", nullptr},
                                    {"secondCityMapVisit", nullptr},
                                    {"firstWind", nullptr},
                                    {"firstDistance", nullptr},
                                    {"powerUps", nullptr}});

    iAP_goldArray = intArray({20, 100, 250, 550, 1400, 3000, 100, 100, 150, 500, 100});
    // Running totals that do not fall from one entry to the next: 0, 150 and 350 are steps of 150
    // and 200. Two neighbours can be equal, as with 127500, so the distance between them may be
    // zero.
    xpPerLevelArray = intArray(
        {0,      150,    350,    600,    1000,   1500,   2100,   2800,   3600,   4500,   5500,   6600,   7800,
         9100,   10500,  12000,  13600,  15300,  17100,  19000,  21000,  23100,  25300,  27600,  30000,  32500,
         35000,  37800,  40600,  43500,  46500,  49600,  52800,  56100,  59500,  63000,  66600,  70300,  74100,
         78000,  82000,  86100,  90300,  94600,  99000,  103500, 108100, 112800, 117600, 122500, 127500, 127500,
         132600, 137800, 143100, 148500, 154000, 159600, 165300, 171100, 177000, 183000, 189100, 195300, 201600,
         208000, 214500, 221100, 227800, 234600, 241500, 248500, 255600, 262800, 270100, 277500, 285000, 292600,
         300300, 308100, 316000, 324000, 332100, 340300, 348600, 357000, 365500, 374100, 382800, 391600, 400500,
         409500, 418600, 427800, 437100, 446500, 456000, 465600, 475300, 485100, 495000, 505000});

    // Current mission and wanted missions.
    targetArray = Value::array();
    // random() gives 0 up to but not including 1, so the factor lies from 0.8 to just under 1.8; a
    // draw of 0.5 gives 1.3. It is drawn once per call of setupDefaults.
    randomPercentageCut = platform::Math::random() + 0.8;
    randomNrForWindDirection = 0;
    MNR = 0;
    wantedSceneLoadedUp = false;
    wantedDescription = "";
    posArray = Value::array();
    allObjectsSceneArray = Value::array();
    currentWantedEarnings_bucks = 100;
    currentWantedEarnings_xp = 10;
    currentWantedDistance = 0;
    currentWantedWind = 0;

    // Equipped rifle.
    wpnObjectArray = std::make_shared<WeaponList>();
    wpnInArrayEquippedID = 0;
    wpnSavesArray = Value::array();
    scopeID = "The Huntsman";
    wpn_power = 200;
    wpn_stability = 100;
    wpn_minZoom = 30;
    wpn_maxZoom = 100;
    wpn_recoil = 200;
    wpn_firerate = 20;
    wpn_magSize = 5;
    wpn_firerateMax = 100;
    aimIndicators = false;
    aimBullseyeAssist = false;
    silencerEquipped = false;

    log("166, Variables");
    dealer2presentation = dealer3presentation = dealer4presentation = wantedPresentation = false;
    timeAway = 0;
    serverTimeStamp = 0;
    savedTimeStamp = 0;
    downloadGameValuesInterval = 86400;
    downloadGameValuesTime = 0;
    gamevaluesTimeToload = false;
    secondsPerEnergyBarToRefill = 600;
    // The countdown starts at one full interval, so the interval has to be set on the line before.
    energyCurrentTime = secondsPerEnergyBarToRefill;
    runOutOfEnergy = true;
    specialOfferCurrentTime = 0;
    specialOffer2CurrentTime = 0;
    specialOffer2Active = false;
    specialOffer2Ended = false;
    iap_campaign_active = false;
    iap_campaign_startTime = 0;
    iap_campaign_endTime = 0;
    iap_campaign_currentTime = 0;
    faceBookLikeReward = 10;
    instagramLikeReward = 15;
    twitterLikeReward = 10;
    tellAFriendReward = 10;
    friendsTold = 0;
    friendsToldMax = 1;
    facebookLiked = instagramLiked = twitterLiked = false;
    bucksPerGoldRate = 100;
    secondsWorthInGold = 0.02;
    termsAndppAccepted = false;
    ratingAsk1 = 9;
    ratingAskLater = true;
    ratingAsked1 = ratingAsked2 = false;
    notificationAsked = false;
    presentLevelUpPending = false;
    popupContent = "noEnergy";
    genericPopupValue = 0;
    playerBarOnScreen = false;
    // Depends on two values set earlier in this method: 600 seconds times 0.02 gold per second
    // gives a price of 12. Moved above them, it would be worked out from whatever they held
    // before.
    energyRefillPrice = platform::Convert::toInt32(secondsPerEnergyBarToRefill * secondsWorthInGold);
    notificationsOn = false;
    vibrationOff = false;
    soundOn = true;
    musicOn = true;
    cityMusicLoopPlaying = false;
    cityMapAmbiencePlaying = false;
    errorTag = "start";
    heliActive = false;
    stadiumFlashesActive = false;
    infiltration_mission_loaded = false;
    totalShotsFired = 0;
    totalShotsHit = 0;
    totalMissionsCompleted = 0;
    totalAccuracy = 0;
    totalScore = 0;
    missionsScoreArray = Value::array();

    log("195, Variables");
    targetsKilled = witnessesKilled = accidentsCaused = shotsFired = shotsHit = 0;
    accuracy = 0;
    runningKillBonus = movingKillBonus = hardMissionBonus = 0;
    targetsKilled_multiplier = 1000;
    witnessesKilled_multiplier = 500;
    accidentsCaused_multiplier = 500;
    accuracy_multiplier = 1000;
    runningKillBonus_multiplier = 1000;
    movingKillBonus_multiplier = 500;
    hardMissionBonus_multiplier = 1000;
    healthLeftBonus_multiplier = 300;
    targetsKilled_score = witnessesKilled_score = accidentsCaused_score = accuracy_score = 0;
    runningKillBonus_score = movingKillBonus_score = hardMissionBonus_score = healthLeftBonus_score = 0;
    missionScore = 0;
    var_consecutiveHits = 0;
    // Each power-up starts full, its ammo equal to its maximum; change both numbers together.
    spotter_ammo = 3;
    spotter_ammo_max = 3;
    breath_ammo = 10;
    breath_ammo_max = 10;
    power_ammo = 5;
    power_ammo_max = 5;
    breath_powerup_active = false;
    power_powerup_active = false;
    powerup_spotter_price = 10;
    powerup_breath_price = 5;
    powerup_power_price = 5;
    powerUpsON = false;
    zombiesKilled = 0;
    zombieMode_difficulty = 1;
    scorePerZombie = 100;
    XPPerZombieKilled = 20;
    halloweenCoins = 0;
    halloweenCoinsReward = 0;
    // Strictly rising, from 100 to 2450, with steps that shrink from 250 at the widest to 50 at
    // the end. Keep new entries in order.
    halloweenCoinsThresholds = intArray(
        {100, 300, 550, 800, 1000, 1200, 1350, 1500, 1600, 1700, 1800, 1900, 2000, 2100, 2200, 2300, 2350, 2400, 2450});
    frameRateValue = 50;
}

// Step 12 of the set-up: the notification channel and its listeners.
void MainTimeline::setupNotifications() {
    // On a device without support no listener is attached and no authorisation is asked for; the
    // game goes on without notifications.
    if (!platform::Notifications::isSupported()) {
        log("Distriqt Notifications not supported!");
        return;
    }
    log("Distriqt Notifications is supported");
    auto& notifications = platform::Notifications::service();
    // The listeners are attached before setup and the authorisation check, so events raised by
    // either of them are heard.
    notifications.addEventListener(platform::NotificationEvent::NOTIFICATION, this,
                                   &MainTimeline::notifications_notificationHandler);
    notifications.addEventListener(platform::NotificationEvent::NOTIFICATION_SELECTED, this,
                                   &MainTimeline::notifications_selectedHandler);
    notifications.addEventListener(platform::AuthorisationEvent::CHANGED, this,
                                   &MainTimeline::authorisationChangedHandler);
    platform::Service service;
    // Recent Android releases show a notification only if it names a registered channel, so the id
    // used when sending has to match this one.
    service.channels.push_back(platform::ChannelBuilder().setId("lg4_channel").setName("LG4 Channel").build());
    notifications.setup(service);
    checkAndRegisterAuthorisation();
    log("Distriqt Notifications is setup!");
}

}  // namespace longshot
