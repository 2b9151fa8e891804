// The whole game state as one record, field by field, for the headless
// runner's state dump.
#include "core/MainTimeline.h"

#include "classes/DealerHandler.h"
#include "classes/PerformanceHub.h"
#include "classes/Weapon.h"
#include "platform/time/Timer.h"
#include "platform/value/ValueObject.h"

namespace longshot {

namespace {

void put(Value& state, const char* name, const Value& value) { state.set(name, value); }
void put(Value& state, const char* name, int value) { state.set(name, value); }
void put(Value& state, const char* name, double value) { state.set(name, value); }
void put(Value& state, const char* name, bool value) { state.set(name, value); }
void put(Value& state, const char* name, const std::string& value) { state.set(name, value); }
void put(Value& state, const char* name, const std::optional<std::string>& value) {
    state.set(name, value ? Value(*value) : Value::null());
}

}  // namespace

Value MainTimeline::stateSnapshot() const {
    Value state = Value::object();
    put(state, "thisVersionNumber", thisVersionNumber);
    put(state, "minimumVersionNumber", minimumVersionNumber);
    put(state, "devMode", devMode);
    put(state, "skipTutorialsAndCutscenes", skipTutorialsAndCutscenes);
    put(state, "platform", platform);
    put(state, "gameSaved", gameSaved);
    put(state, "appActive", appActive);
    put(state, "localLoadComplete", localLoadComplete);
    put(state, "frameRateValue", frameRateValue);
    put(state, "errorTag", errorTag);
    put(state, "money", money);
    put(state, "gold", gold);
    put(state, "xp", xp);
    put(state, "energy", energy);
    put(state, "energyMax", energyMax);
    put(state, "bucksPerGoldRate", bucksPerGoldRate);
    put(state, "secondsWorthInGold", secondsWorthInGold);
    put(state, "energyRefillPrice", energyRefillPrice);
    put(state, "moneyBeforeMission", moneyBeforeMission);
    put(state, "xpBeforeMission", xpBeforeMission);
    put(state, "xpPerLevelArray", xpPerLevelArray);
    put(state, "dprogressArray", dprogressArray);
    put(state, "dprogressArrayLength", dprogressArrayLength);
    put(state, "dealer_levels", dealer_levels);
    put(state, "dealer_levelsLength", dealer_levelsLength);
    put(state, "dealer_levels_cap", dealer_levels_cap);
    put(state, "totalProgress", totalProgress);
    put(state, "dealer2presentation", dealer2presentation);
    put(state, "dealer3presentation", dealer3presentation);
    put(state, "dealer4presentation", dealer4presentation);
    put(state, "wantedPresentation", wantedPresentation);
    put(state, "cutsceneObject1", cutsceneObject1);
    put(state, "cutsceneObject2", cutsceneObject2);
    put(state, "cutsceneObject3", cutsceneObject3);
    put(state, "cutscenes_mainStory", cutscenes_mainStory);
    put(state, "tutorialGuides", tutorialGuides);
    put(state, "iAP_goldArray", iAP_goldArray);
    put(state, "iAPProduct1", iAPProduct1);
    put(state, "iAPProduct2", iAPProduct2);
    put(state, "iAPProduct3", iAPProduct3);
    put(state, "iAPProduct4", iAPProduct4);
    put(state, "iAPProduct5", iAPProduct5);
    put(state, "iAPProduct6", iAPProduct6);
    put(state, "iAPSpecial1", iAPSpecial1);
    put(state, "iAPSpecial2", iAPSpecial2);
    put(state, "iAPPackage1", iAPPackage1);
    put(state, "iAPPackage2", iAPPackage2);
    put(state, "iAPPackage3", iAPPackage3);
    put(state, "iAPPackage4", iAPPackage4);
    put(state, "goldPerDollar_baseline", goldPerDollar_baseline);
    put(state, "goldPerCurrency_baseline", goldPerCurrency_baseline);
    put(state, "iAPon", iAPon);
    put(state, "iAPArray", iAPArray);
    put(state, "iAPObjectsArray", iAPObjectsArray);
    put(state, "productIDsArray", productIDsArray);
    put(state, "productsLoaded", productsLoaded);
    put(state, "iAPPurchaseInProgress", iAPPurchaseInProgress);
    put(state, "iap1_campaign", iap1_campaign);
    put(state, "iap2_campaign", iap2_campaign);
    put(state, "iap3_campaign", iap3_campaign);
    put(state, "iap4_campaign", iap4_campaign);
    put(state, "iap5_campaign", iap5_campaign);
    put(state, "iap6_campaign", iap6_campaign);
    put(state, "iap_campaign_active", iap_campaign_active);
    put(state, "iap_campaign_startTime", iap_campaign_startTime);
    put(state, "iap_campaign_endTime", iap_campaign_endTime);
    put(state, "iap_campaign_currentTime", iap_campaign_currentTime);
    put(state, "supporter", supporter);
    put(state, "supporter_bonus_xp", supporter_bonus_xp);
    put(state, "supporter_bonus_money", supporter_bonus_money);
    put(state, "secondsPerEnergyBarToRefill", secondsPerEnergyBarToRefill);
    put(state, "energyCurrentTime", energyCurrentTime);
    put(state, "runOutOfEnergy", runOutOfEnergy);
    put(state, "specialOfferCurrentTime", specialOfferCurrentTime);
    put(state, "specialOffer_hoursLeft", specialOffer_hoursLeft);
    put(state, "specialOffer_minLeft", specialOffer_minLeft);
    put(state, "specialOffer_secondsLeft", specialOffer_secondsLeft);
    put(state, "specialOffer2CurrentTime", specialOffer2CurrentTime);
    put(state, "specialOffer2_hoursLeft", specialOffer2_hoursLeft);
    put(state, "specialOffer2_minLeft", specialOffer2_minLeft);
    put(state, "specialOffer2_secondsLeft", specialOffer2_secondsLeft);
    put(state, "specialOffer2Active", specialOffer2Active);
    put(state, "specialOffer2Ended", specialOffer2Ended);
    put(state, "timeAway", timeAway);
    put(state, "serverTimeStamp", serverTimeStamp);
    put(state, "savedTimeStamp", savedTimeStamp);
    put(state, "downloadGameValuesInterval", downloadGameValuesInterval);
    put(state, "downloadGameValuesTime", downloadGameValuesTime);
    put(state, "gamevaluesTimeToload", gamevaluesTimeToload);
    put(state, "_lastDayPlaying", _lastDayPlaying);
    put(state, "_consecutiveDaysPlaying", _consecutiveDaysPlaying);
    put(state, "_giveDailyBonus", _giveDailyBonus);
    put(state, "clockSuspended", clockSuspended);
    put(state, "hostageCurrentTime", hostageCurrentTime);
    put(state, "hostageTimeInterval", hostageTimeInterval);
    put(state, "hostageSpawnChance", hostageSpawnChance);
    put(state, "hostageMissionActive", hostageMissionActive);
    put(state, "hostageMissionID", hostageMissionID);
    put(state, "dailyBonusMoneyRewardArray", dailyBonusMoneyRewardArray);
    put(state, "dailyBonusGoldRewardArray", dailyBonusGoldRewardArray);
    put(state, "chestPartsPrice", chestPartsPrice);
    put(state, "chestFullWeaponPrice", chestFullWeaponPrice);
    put(state, "faceBookLikeReward", faceBookLikeReward);
    put(state, "instagramLikeReward", instagramLikeReward);
    put(state, "twitterLikeReward", twitterLikeReward);
    put(state, "tellAFriendReward", tellAFriendReward);
    put(state, "friendsTold", friendsTold);
    put(state, "friendsToldMax", friendsToldMax);
    put(state, "facebookLiked", facebookLiked);
    put(state, "instagramLiked", instagramLiked);
    put(state, "twitterLiked", twitterLiked);
    put(state, "termsAndppAccepted", termsAndppAccepted);
    put(state, "ratingAsk1", ratingAsk1);
    put(state, "ratingAskLater", ratingAskLater);
    put(state, "ratingAsked1", ratingAsked1);
    put(state, "ratingAsked2", ratingAsked2);
    put(state, "notificationAsked", notificationAsked);
    put(state, "notificationsOn", notificationsOn);
    put(state, "notificationsAuthorised", notificationsAuthorised);
    put(state, "vibrationOff", vibrationOff);
    put(state, "soundOn", soundOn);
    put(state, "musicOn", musicOn);
    put(state, "presentLevelUpPending", presentLevelUpPending);
    put(state, "popupContent", popupContent);
    put(state, "genericPopupValue", genericPopupValue);
    put(state, "playerBarOnScreen", playerBarOnScreen);
    put(state, "cityMusicLoopPlaying", cityMusicLoopPlaying);
    put(state, "cityMapAmbiencePlaying", cityMapAmbiencePlaying);
    put(state, "UUID", UUID);
    put(state, "targetArray", targetArray);
    put(state, "randomPercentageCut", randomPercentageCut);
    put(state, "randomNrForWindDirection", randomNrForWindDirection);
    put(state, "MNR", MNR);
    put(state, "wantedSceneLoadedUp", wantedSceneLoadedUp);
    put(state, "wantedDescription", wantedDescription);
    put(state, "posArray", posArray);
    put(state, "allObjectsSceneArray", allObjectsSceneArray);
    put(state, "currentWantedEarnings_bucks", currentWantedEarnings_bucks);
    put(state, "currentWantedEarnings_xp", currentWantedEarnings_xp);
    put(state, "currentWantedDistance", currentWantedDistance);
    put(state, "currentWantedWind", currentWantedWind);
    put(state, "targetsKilled", targetsKilled);
    put(state, "witnessesKilled", witnessesKilled);
    put(state, "accidentsCaused", accidentsCaused);
    put(state, "shotsFired", shotsFired);
    put(state, "shotsHit", shotsHit);
    put(state, "accuracy", accuracy);
    put(state, "runningKillBonus", runningKillBonus);
    put(state, "movingKillBonus", movingKillBonus);
    put(state, "hardMissionBonus", hardMissionBonus);
    put(state, "targetsKilled_multiplier", targetsKilled_multiplier);
    put(state, "witnessesKilled_multiplier", witnessesKilled_multiplier);
    put(state, "accidentsCaused_multiplier", accidentsCaused_multiplier);
    put(state, "accuracy_multiplier", accuracy_multiplier);
    put(state, "runningKillBonus_multiplier", runningKillBonus_multiplier);
    put(state, "movingKillBonus_multiplier", movingKillBonus_multiplier);
    put(state, "hardMissionBonus_multiplier", hardMissionBonus_multiplier);
    put(state, "healthLeftBonus_multiplier", healthLeftBonus_multiplier);
    put(state, "targetsKilled_score", targetsKilled_score);
    put(state, "witnessesKilled_score", witnessesKilled_score);
    put(state, "accidentsCaused_score", accidentsCaused_score);
    put(state, "accuracy_score", accuracy_score);
    put(state, "runningKillBonus_score", runningKillBonus_score);
    put(state, "movingKillBonus_score", movingKillBonus_score);
    put(state, "hardMissionBonus_score", hardMissionBonus_score);
    put(state, "healthLeftBonus_score", healthLeftBonus_score);
    put(state, "missionScore", missionScore);
    put(state, "var_consecutiveHits", var_consecutiveHits);
    put(state, "heliActive", heliActive);
    put(state, "stadiumFlashesActive", stadiumFlashesActive);
    put(state, "infiltration_mission_loaded", infiltration_mission_loaded);
    put(state, "spotter_ammo", spotter_ammo);
    put(state, "spotter_ammo_max", spotter_ammo_max);
    put(state, "breath_ammo", breath_ammo);
    put(state, "breath_ammo_max", breath_ammo_max);
    put(state, "power_ammo", power_ammo);
    put(state, "power_ammo_max", power_ammo_max);
    put(state, "breath_powerup_active", breath_powerup_active);
    put(state, "power_powerup_active", power_powerup_active);
    put(state, "powerup_spotter_price", powerup_spotter_price);
    put(state, "powerup_breath_price", powerup_breath_price);
    put(state, "powerup_power_price", powerup_power_price);
    put(state, "powerUpsON", powerUpsON);
    put(state, "totalShotsFired", totalShotsFired);
    put(state, "totalShotsHit", totalShotsHit);
    put(state, "totalMissionsCompleted", totalMissionsCompleted);
    put(state, "totalAccuracy", totalAccuracy);
    put(state, "totalScore", totalScore);
    put(state, "missionsScoreArray", missionsScoreArray);
    put(state, "wpnInArrayEquippedID", wpnInArrayEquippedID);
    put(state, "wpnSavesArray", wpnSavesArray);
    put(state, "scopeID", scopeID);
    put(state, "wpn_power", wpn_power);
    put(state, "wpn_stability", wpn_stability);
    put(state, "wpn_minZoom", wpn_minZoom);
    put(state, "wpn_maxZoom", wpn_maxZoom);
    put(state, "wpn_recoil", wpn_recoil);
    put(state, "wpn_firerate", wpn_firerate);
    put(state, "wpn_magSize", wpn_magSize);
    put(state, "wpn_firerateMax", wpn_firerateMax);
    put(state, "aimIndicators", aimIndicators);
    put(state, "aimBullseyeAssist", aimBullseyeAssist);
    put(state, "silencerEquipped", silencerEquipped);
    put(state, "zombiesKilled", zombiesKilled);
    put(state, "zombieMode_difficulty", zombieMode_difficulty);
    put(state, "scorePerZombie", scorePerZombie);
    put(state, "XPPerZombieKilled", XPPerZombieKilled);
    put(state, "halloweenCoins", halloweenCoins);
    put(state, "halloweenCoinsReward", halloweenCoinsReward);
    put(state, "halloweenCoinsThresholds", halloweenCoinsThresholds);
    put(state, "wantedScene2", wantedScene2);
    put(state, "wantedScene3", wantedScene3);
    put(state, "wantedScene5", wantedScene5);
    put(state, "wantedScenesArray", wantedScenesArray);
    put(state, "faceArrayExc", faceArrayExc);
    put(state, "hatArrayExc", hatArrayExc);
    put(state, "looksArrayExc", looksArrayExc);
    put(state, "femaleAttributesArray", femaleAttributesArray);
    put(state, "device", device);
    put(state, "iPhoneX_backBtn_x", iPhoneX_backBtn_x);
    put(state, "stageOrientation", stageOrientation);
    put(state, "clicked", clicked);
    put(state, "manualLoggingAndroid", manualLoggingAndroid);
    put(state, "deepLinkArray", deepLinkArray);
    put(state, "GameServicesAvailable", GameServicesAvailable);
    put(state, "leaderBoardsIDObjectArray", leaderBoardsIDObjectArray);
    put(state, "maleDeathSoundsArray", maleDeathSoundsArray);
    put(state, "serverDirectoryUrl", serverDirectoryUrl);
    put(state, "gameDataUrl", gameDataUrl);
    put(state, "serverTimeUrl", serverTimeUrl);
    put(state, "serverWeekDayURL", serverWeekDayURL);
    put(state, "appStoreLink", appStoreLink);
    put(state, "googlePlayStoreLink", googlePlayStoreLink);
    put(state, "googlePlayReviewLink", googlePlayReviewLink);
    put(state, "serverTimeObtained", serverTimeObtained);
    put(state, "lastScene", lastScene);
    put(state, "lastFrame", lastFrame);
    put(state, "lastFuncTag", lastFuncTag);
    put(state, "lastStackTrace", lastStackTrace);
    put(state, "stackTraceCap", stackTraceCap);
    put(state, "unsentCrash", unsentCrash);
    put(state, "crashedScene", crashedScene);
    put(state, "crashedFrame", crashedFrame);
    put(state, "crashedFuncTag", crashedFuncTag);
    put(state, "crashedStackTrace", crashedStackTrace);

    // The mission board and the sound registry.
    put(state, "missionCompletedBefore", missionCompletedBefore);
    put(state, "dealerID", dealerID);
    put(state, "viewID", viewID);
    put(state, "selectedProgress", selectedProgress);
    put(state, "totalMissions", totalMissions);
    put(state, "missionID", missionID);
    put(state, "missionDistance", missionDistance);
    put(state, "missionWind", missionWind);
    put(state, "soundArray", soundArray);

    // The mission being played.
    put(state, "missionLabel", missionLabel);
    put(state, "missionTitle", missionTitle);
    put(state, "missionDescription", missionDescription);
    put(state, "missionNumberForGA", missionNumberForGA);
    put(state, "hardMission", hardMission);
    put(state, "coinsReward", coinsReward);
    put(state, "XPReward", XPReward);
    put(state, "missionEnergy", missionEnergy);
    put(state, "missionResult", missionResult);
    put(state, "missionLive", missionLive);
    put(state, "missionObjectiveInfoID", missionObjectiveInfoID);
    put(state, "target_looksIDObject", target_looksIDObject);
    put(state, "walkSpeed", walkSpeed);
    put(state, "runSpeed", runSpeed);
    put(state, "ObjectTargets", ObjectTargets);
    put(state, "deathLabel", deathLabel);
    put(state, "reactLabel", reactLabel);
    put(state, "checkResultsTime", checkResultsTime);
    put(state, "windValue", windValue);
    put(state, "distance", distance);
    put(state, "negativeWind", negativeWind);
    put(state, "windMarkersOn", windMarkersOn);
    put(state, "distanceMarkersOn", distanceMarkersOn);
    put(state, "targetID", targetID);
    put(state, "health", health);
    put(state, "guardAccuracy", guardAccuracy);
    put(state, "container1WindPlacementXArray", container1WindPlacementXArray);
    put(state, "container2WindPlacementXArray", container2WindPlacementXArray);
    put(state, "container3WindPlacementXArray", container3WindPlacementXArray);
    put(state, "container1DistPlacementXArray", container1DistPlacementXArray);
    put(state, "container2DistPlacementXArray", container2DistPlacementXArray);
    put(state, "container3DistPlacementXArray", container3DistPlacementXArray);
    put(state, "container1Array", container1Array);
    put(state, "container2Array", container2Array);
    put(state, "container3Array", container3Array);
    put(state, "hitpopupQueue", hitpopupQueue);
    put(state, "maxWindMech", maxWindMech);
    put(state, "maxDistanceMech", maxDistanceMech);
    put(state, "minZoomIn", minZoomIn);
    put(state, "minZoomMech", minZoomMech);
    put(state, "maxZoomMech", maxZoomMech);
    put(state, "recoilMechanicsMin", recoilMechanicsMin);
    put(state, "recoilMechanicsMax", recoilMechanicsMax);
    put(state, "recoilYPushMin", recoilYPushMin);
    put(state, "recoilYPushMax", recoilYPushMax);
    put(state, "fireRateMechanismMin", fireRateMechanismMin);
    put(state, "fireRateMechanismMax", fireRateMechanismMax);
    put(state, "bulletTravelTimeRangeValue", bulletTravelTimeRangeValue);
    put(state, "bulletTravelTimeMin", bulletTravelTimeMin);
    put(state, "bulletTravelTimeMax", bulletTravelTimeMax);
    put(state, "stabilitySwayTime", stabilitySwayTime);
    put(state, "stabilityMechMin", stabilityMechMin);
    put(state, "stabilityMechMax", stabilityMechMax);
    put(state, "windScopeNumber", windScopeNumber);
    put(state, "windCompXValue", windCompXValue);
    put(state, "distanceCompYValue", distanceCompYValue);
    put(state, "distanceNumberForScope", distanceNumberForScope);
    put(state, "calcStartZoom", calcStartZoom);
    put(state, "calcwpn_maxZoom", calcwpn_maxZoom);
    put(state, "zoomValueRange", zoomValueRange);
    put(state, "recoilStrengthValue", recoilStrengthValue);
    put(state, "recoilYPush", static_cast<double>(recoilYPush));
    put(state, "fireRateValue", fireRateValue);
    put(state, "bulletTravelTime", bulletTravelTime);
    put(state, "swayValue", swayValue);
    put(state, "swayActive", swayActive);
    put(state, "swayUsingMissionsHolder", swayUsingMissionsHolder);
    put(state, "scaleValue", scaleValue);
    put(state, "vcamPos", vcamPos);
    put(state, "containerNumber", containerNumber);
    put(state, "containerTweenTime", containerTweenTime);
    put(state, "isFiring", isFiring);
    put(state, "isReloading", isReloading);
    put(state, "hitShakeActive", hitShakeActive);
    put(state, "currentAmmo", currentAmmo);
    put(state, "bID", static_cast<double>(bID));

    // Objects of the game's own classes, as plain records.
    put(state, "dealersObject", dealersObject ? dealersObject->toValue() : Value::null());
    Value weapons = Value::null();
    if (wpnObjectArray) {
        weapons = Value::array();
        for (const auto& weapon : *wpnObjectArray) weapons.push(weapon ? weapon->toValue() : Value::null());
    }
    put(state, "wpnObjectArray", weapons);
    put(state, "myTimer", myTimer ? Value::object({{"delay", myTimer->delay()}, {"running", myTimer->running()},
                                                   {"currentCount", myTimer->currentCount()}})
                                  : Value::null());
    put(state, "currentFrame", currentFrameInTimeline());
    put(state, "currentScene", currentScene().name);
    return state;
}

}  // namespace longshot
