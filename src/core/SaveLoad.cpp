#include "core/SaveLoad.h"

#include <optional>
#include <string_view>

#include "core/MainTimeline.h"
#include "platform/device/Trace.h"
#include "platform/events/ScriptError.h"
#include "platform/player/Log.h"
#include "platform/storage/SharedObject.h"
#include "platform/value/Convert.h"

namespace longshot {

namespace {

using platform::Convert;

MainTimeline& mainOf(platform::MovieClip& clip) {
    if (auto* main = clip.rootAs<MainTimeline>()) return *main;
    if (auto* main = dynamic_cast<MainTimeline*>(&clip)) return *main;
    return MainTimeline::root();
}

std::shared_ptr<platform::SharedObject> savedObject() { return platform::SharedObject::getLocal(SaveLoad::NAME); }

Value text(const std::optional<std::string>& s) { return s ? Value(*s) : Value::null(); }

// A structured field that the rest of the game cannot do without: a stored
// value of another kind (or none) leaves the field as it is, with a warning.
void keepUnless(bool fits, const Value& stored, std::string_view name, const char* wanted, Value& field) {
    if (fits) {
        field = stored;
        return;
    }
    const std::string found = stored.isUndefined() ? "is missing"
                                                   : std::string("holds ") + Value::kindName(stored.kind()) +
                                                         ", not " + wanted;
    platform::Log::warning("saved game: " + std::string(name) + " " + found + "; keeping the default");
}

void readArray(const Value& data, std::string_view name, Value& field) {
    const Value stored = data.get(name);
    keepUnless(stored.isArray(), stored, name, "an Array", field);
}

void readObject(const Value& data, std::string_view name, Value& field) {
    const Value stored = data.get(name);
    keepUnless(stored.isObject(), stored, name, "an Object", field);
}

void readNumber(const Value& data, std::string_view name, Value& field) {
    const Value stored = data.get(name);
    keepUnless(stored.isNumber(), stored, name, "a Number", field);
}

const std::string kUnderline(57, '_');

}  // namespace

void SaveLoad::save(platform::MovieClip& clip) {
    MainTimeline& root = mainOf(clip);
    const auto so = savedObject();
    const Value data = so->data();
    // Until this run has a time, the loaded save time stands.
    const double savedTime = root.serverTimeObtained ? root.serverTimeStamp : root.savedTimeStamp;

    data.set("minimumVersionNumber", text(root.minimumVersionNumber));
    data.set("UUID", text(root.UUID));
    data.set("_lastDayPlaying", root._lastDayPlaying);
    data.set("_consecutiveDaysPlaying", root._consecutiveDaysPlaying);
    data.set("supporter", root.supporter);
    data.set("ownSafehouse", true);
    data.set("missionData", Value());
    data.set("weaponData", Value());
    data.set("gameData", Value());
    data.set("downloadGameValuesTime", root.downloadGameValuesTime);
    data.set("gamevaluesTimeToload", root.gamevaluesTimeToload);
    data.set("iap_campaign_startTime", root.iap_campaign_startTime);
    data.set("iap_campaign_endTime", root.iap_campaign_endTime);
    data.set("iap_campaign_active", root.iap_campaign_active);
    data.set("savedTimeStamp", savedTime);
    data.set("energyCurrentTime", root.energyCurrentTime);
    data.set("specialOfferCurrentTime", root.specialOfferCurrentTime);
    data.set("specialOffer2CurrentTime", root.specialOffer2CurrentTime);
    data.set("hostageCurrentTime", root.hostageCurrentTime);
    data.set("specialOffer2Active", root.specialOffer2Active);
    data.set("specialOffer2Ended", root.specialOffer2Ended);
    data.set("hostageMissionActive", root.hostageMissionActive);
    data.set("hostageMissionID", root.hostageMissionID);
    data.set("wpnInArrayEquippedID", root.wpnInArrayEquippedID);
    data.set("wpnSavesArray", root.wpnSavesArray);
    data.set("scopeID", text(root.scopeID));
    data.set("money", root.money);
    data.set("gold", root.gold);
    data.set("xp", root.xp);
    data.set("energy", root.energy);
    data.set("spotter_ammo", root.spotter_ammo);
    data.set("breath_ammo", root.breath_ammo);
    data.set("power_ammo", root.power_ammo);
    data.set("termsAndppAccepted", root.termsAndppAccepted);
    data.set("ratingAsked1", root.ratingAsked1);
    data.set("ratingAsked2", root.ratingAsked2);
    data.set("ratingAskLater", root.ratingAskLater);
    data.set("facebookLiked", root.facebookLiked);
    data.set("instagramLiked", root.instagramLiked);
    data.set("twitterLiked", root.twitterLiked);
    data.set("notificationAsked", root.notificationAsked);
    data.set("friendsTold", root.friendsTold);
    data.set("moneyBeforeMission", root.moneyBeforeMission);
    data.set("currentWantedEarnings_bucks", root.currentWantedEarnings_bucks);
    data.set("currentWantedEarnings_xp", root.currentWantedEarnings_xp);
    data.set("currentWantedDistance", root.currentWantedDistance);
    data.set("currentWantedWind", root.currentWantedWind);
    data.set("dprogressArray", root.dprogressArray);
    data.set("dealer_levels", root.dealer_levels);
    data.set("totalProgress", root.totalProgress);
    data.set("cutscenes_mainStory", root.cutscenes_mainStory);
    data.set("tutorialGuides", root.tutorialGuides);
    data.set("dealer2presentation", root.dealer2presentation);
    data.set("dealer3presentation", root.dealer3presentation);
    data.set("wantedPresentation", root.wantedPresentation);
    data.set("dealer4presentation", root.dealer4presentation);
    data.set("presentLevelUpPending", root.presentLevelUpPending);
    data.set("musicOn", root.musicOn);
    data.set("soundOn", root.soundOn);
    data.set("notificationsOn", root.notificationsOn);
    data.set("vibrationOn", Value());
    data.set("totalShotsFired", root.totalShotsFired);
    data.set("totalShotsHit", root.totalShotsHit);
    data.set("totalMissionsCompleted", root.totalMissionsCompleted);
    data.set("totalScore", root.totalScore);
    data.set("missionsScoreArray", root.missionsScoreArray);
    data.set("var_consecutiveHits", root.var_consecutiveHits);
    data.set("iap1_campaign", root.iap1_campaign);
    data.set("iap2_campaign", root.iap2_campaign);
    data.set("iap3_campaign", root.iap3_campaign);
    data.set("iap4_campaign", root.iap4_campaign);
    data.set("iap5_campaign", root.iap5_campaign);
    data.set("iap6_campaign", root.iap6_campaign);
    data.set("saved", true);

    try {
        so->flush();
    } catch (const platform::ScriptError&) {
        // The flush logged why; the state stays in memory until the next save.
    }
}

bool SaveLoad::load(platform::MovieClip& clip) {
    MainTimeline& root = mainOf(clip);
    const Value data = savedObject()->data();

    root.minimumVersionNumber = Convert::coerceToString(data.get("minimumVersionNumber"));
    root.UUID = Convert::coerceToString(data.get("UUID"));
    root._lastDayPlaying = Convert::coerceToInt(data.get("_lastDayPlaying"));
    root._consecutiveDaysPlaying = Convert::coerceToInt(data.get("_consecutiveDaysPlaying"));
    root.supporter = Convert::coerceToBoolean(data.get("supporter"));
    root.downloadGameValuesTime = Convert::coerceToInt(data.get("downloadGameValuesTime"));
    root.gamevaluesTimeToload = Convert::coerceToBoolean(data.get("gamevaluesTimeToload"));
    root.iap_campaign_startTime = Convert::coerceToInt(data.get("iap_campaign_startTime"));
    root.iap_campaign_endTime = Convert::coerceToInt(data.get("iap_campaign_endTime"));
    root.iap_campaign_active = Convert::coerceToBoolean(data.get("iap_campaign_active"));
    root.savedTimeStamp = Convert::coerceToNumber(data.get("savedTimeStamp"));
    root.energyCurrentTime = Convert::coerceToInt(data.get("energyCurrentTime"));
    root.specialOfferCurrentTime = Convert::coerceToInt(data.get("specialOfferCurrentTime"));
    root.specialOffer2CurrentTime = Convert::coerceToInt(data.get("specialOffer2CurrentTime"));
    root.hostageCurrentTime = Convert::coerceToInt(data.get("hostageCurrentTime"));
    root.specialOffer2Active = Convert::coerceToBoolean(data.get("specialOffer2Active"));
    root.specialOffer2Ended = Convert::coerceToBoolean(data.get("specialOffer2Ended"));
    root.hostageMissionActive = Convert::coerceToBoolean(data.get("hostageMissionActive"));
    root.hostageMissionID = Convert::coerceToInt(data.get("hostageMissionID"));
    root.wpnInArrayEquippedID = Convert::coerceToInt(data.get("wpnInArrayEquippedID"));
    readArray(data, "wpnSavesArray", root.wpnSavesArray);
    root.scopeID = Convert::coerceToString(data.get("scopeID"));
    root.money = Convert::coerceToInt(data.get("money"));
    root.gold = Convert::coerceToInt(data.get("gold"));
    root.xp = Convert::coerceToInt(data.get("xp"));
    readNumber(data, "energy", root.energy);
    root.spotter_ammo = Convert::coerceToInt(data.get("spotter_ammo"));
    root.breath_ammo = Convert::coerceToInt(data.get("breath_ammo"));
    root.power_ammo = Convert::coerceToInt(data.get("power_ammo"));
    root.termsAndppAccepted = Convert::coerceToBoolean(data.get("termsAndppAccepted"));
    root.ratingAsked1 = Convert::coerceToBoolean(data.get("ratingAsked1"));
    root.ratingAsked2 = Convert::coerceToBoolean(data.get("ratingAsked2"));
    root.ratingAskLater = Convert::coerceToBoolean(data.get("ratingAskLater"));
    root.facebookLiked = Convert::coerceToBoolean(data.get("facebookLiked"));
    root.instagramLiked = Convert::coerceToBoolean(data.get("instagramLiked"));
    root.twitterLiked = Convert::coerceToBoolean(data.get("twitterLiked"));
    root.notificationAsked = Convert::coerceToBoolean(data.get("notificationAsked"));
    root.friendsTold = Convert::coerceToInt(data.get("friendsTold"));
    root.moneyBeforeMission = Convert::coerceToInt(data.get("moneyBeforeMission"));
    root.currentWantedEarnings_bucks = Convert::coerceToInt(data.get("currentWantedEarnings_bucks"));
    root.currentWantedEarnings_xp = Convert::coerceToInt(data.get("currentWantedEarnings_xp"));
    root.currentWantedDistance = Convert::coerceToInt(data.get("currentWantedDistance"));
    root.currentWantedWind = Convert::coerceToInt(data.get("currentWantedWind"));
    readArray(data, "dprogressArray", root.dprogressArray);
    readArray(data, "dealer_levels", root.dealer_levels);
    root.totalProgress = Convert::coerceToInt(data.get("totalProgress"));
    readArray(data, "cutscenes_mainStory", root.cutscenes_mainStory);
    readObject(data, "tutorialGuides", root.tutorialGuides);
    root.dealer2presentation = Convert::coerceToBoolean(data.get("dealer2presentation"));
    root.dealer3presentation = Convert::coerceToBoolean(data.get("dealer3presentation"));
    root.wantedPresentation = Convert::coerceToBoolean(data.get("wantedPresentation"));
    root.dealer4presentation = Convert::coerceToBoolean(data.get("dealer4presentation"));
    root.presentLevelUpPending = Convert::coerceToBoolean(data.get("presentLevelUpPending"));
    root.musicOn = Convert::coerceToBoolean(data.get("musicOn"));
    root.soundOn = Convert::coerceToBoolean(data.get("soundOn"));
    root.notificationsOn = Convert::coerceToBoolean(data.get("notificationsOn"));
    root.totalShotsFired = Convert::coerceToInt(data.get("totalShotsFired"));
    root.totalShotsHit = Convert::coerceToInt(data.get("totalShotsHit"));
    root.totalMissionsCompleted = Convert::coerceToInt(data.get("totalMissionsCompleted"));
    root.totalScore = Convert::coerceToInt(data.get("totalScore"));
    readArray(data, "missionsScoreArray", root.missionsScoreArray);
    root.var_consecutiveHits = Convert::coerceToInt(data.get("var_consecutiveHits"));
    root.iap1_campaign = Convert::coerceToBoolean(data.get("iap1_campaign"));
    root.iap2_campaign = Convert::coerceToBoolean(data.get("iap2_campaign"));
    root.iap3_campaign = Convert::coerceToBoolean(data.get("iap3_campaign"));
    root.iap4_campaign = Convert::coerceToBoolean(data.get("iap4_campaign"));
    root.iap5_campaign = Convert::coerceToBoolean(data.get("iap5_campaign"));
    root.iap6_campaign = Convert::coerceToBoolean(data.get("iap6_campaign"));

    root.localLoadComplete = true;
    platform::trace("Game is loaded!" + kUnderline);
    return true;
}

bool SaveLoad::getSaveStatus(platform::MovieClip& /*clip*/) {
    return Convert::coerceToBoolean(savedObject()->data().get("saved"));
}

void SaveLoad::getSavedTime(platform::MovieClip& clip) {
    MainTimeline& root = mainOf(clip);
    const Value data = savedObject()->data();
    root.savedTimeStamp = Convert::coerceToNumber(data.get("savedTimeStamp"));
    root._lastDayPlaying = Convert::coerceToInt(data.get("_lastDayPlaying"));
    root.downloadGameValuesTime = Convert::coerceToInt(data.get("downloadGameValuesTime"));
}

void SaveLoad::loadCampaignData(platform::MovieClip& clip) {
    MainTimeline& root = mainOf(clip);
    const Value data = savedObject()->data();
    root.iap_campaign_startTime = Convert::coerceToInt(data.get("iap_campaign_startTime"));
    root.iap_campaign_endTime = Convert::coerceToInt(data.get("iap_campaign_endTime"));
    root.iap1_campaign = Convert::coerceToBoolean(data.get("iap1_campaign"));
    root.iap2_campaign = Convert::coerceToBoolean(data.get("iap2_campaign"));
    root.iap3_campaign = Convert::coerceToBoolean(data.get("iap3_campaign"));
    root.iap4_campaign = Convert::coerceToBoolean(data.get("iap4_campaign"));
    root.iap5_campaign = Convert::coerceToBoolean(data.get("iap5_campaign"));
    root.iap6_campaign = Convert::coerceToBoolean(data.get("iap6_campaign"));
}

void SaveLoad::saveCrashTags(platform::MovieClip& clip) {
    MainTimeline& root = mainOf(clip);
    const Value data = savedObject()->data();
    data.set("lastScene", text(root.lastScene));
    data.set("lastFrame", text(root.lastFrame));
    data.set("lastFuncTag", text(root.lastFuncTag));
    data.set("lastStackTrace", text(root.lastStackTrace));
}

void SaveLoad::loadCrashTags(platform::MovieClip& clip) {
    MainTimeline& root = mainOf(clip);
    const Value data = savedObject()->data();
    root.lastScene = Convert::coerceToString(data.get("lastScene"));
    root.lastFrame = Convert::coerceToString(data.get("lastFrame"));
    root.lastFuncTag = Convert::coerceToString(data.get("lastFuncTag"));
    root.lastStackTrace = Convert::coerceToString(data.get("lastStackTrace"));
    platform::trace("loadCrashTags!" + kUnderline);
}

}  // namespace longshot
