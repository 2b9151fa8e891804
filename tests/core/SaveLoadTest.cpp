/*
 * Runs the game against a temporary data folder and checks what SaveLoad writes, what it reads
 * back, and what it makes of missing, mistyped, oversized or damaged data. Most tests bring a game
 * to its start-up frame, change the MainTimeline fields or the record, then call SaveLoad directly
 * and compare. The save is seen in two places: record() is the shared object in memory, while
 * storedSave() waits for pending writes and parses the file. A second run is played by starting
 * another game on the same folder. The field tables and fill() must be kept in step by hand, since
 * a saved field left out of them goes unchecked here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/MainTimeline.h"
#include "core/SaveFileSupport.h"
#include "core/SaveLoad.h"
#include "platform/storage/SharedObject.h"
#include "platform/storage/ValueJson.h"
#include "platform/value/ValueArray.h"
#include "platform/value/ValueObject.h"
#include "support/GameTestPlayer.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/TraceCapture.h"
#include "support/ReadFile.h"

namespace longshot {
namespace {

using platform::Value;
using platform::ValueJson;
using testing_support::GameTestPlayer;
using testing_support::LogCapture;
using testing_support::TempDir;
using Kind = Value::Kind;
using save_files::keptAside;
using save_files::storedSave;
using save_files::writeSave;

// Returns a game stopped at the start-up frame, short of the hub, so a test sees the fields just
// as the load and the update after it left them.
std::unique_ptr<GameTestPlayer> startGame(const std::string& dataDir) {
    GameTestPlayer::Options options;
    options.dataDir = dataDir;
    auto game = std::make_unique<GameTestPlayer>(options);
    // Up to the start-up frame, which loads the save and brings it up to date.
    game->launch();
    // Steps one frame at a time so as not to run past frame 32, and gives up after 100 steps so
    // that a stalled start-up ends in a failure instead of a hang.
    for (int i = 0; i < 100 && game->root().currentFrameInTimeline() < 32; ++i) game->advanceFrames(1);
    // A non-fatal failure, because gtest's fatal assertions can only be used in functions that
    // return void; the caller still gets the game.
    if (game->root().currentFrameInTimeline() < 32) ADD_FAILURE() << "the start-up frame was not reached";
    return game;
}

// Binary mode keeps the bytes as given, with no newline translation. The temporary stream closes
// at the end of the statement, so the file is complete on return.
void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The in-memory record of the running game.
Value record() { return platform::SharedObject::getLocal(SaveLoad::NAME)->data(); }

// Bad text in a test table is reported together with the text itself, but does not stop the test:
// the value in the parse result is returned all the same.
Value json(const std::string& text) {
    ValueJson::ParseResult parsed = ValueJson::parse(text);
    EXPECT_TRUE(parsed.ok()) << text << ": " << parsed.error;
    return parsed.value;
}

// Comparing stored text lets one check serve numbers, flags, arrays and objects. It also makes NaN
// comparable, which as a double is not equal even to itself.
std::string text(const Value& v) { return ValueJson::stringify(v); }

// An optional without a value becomes JSON null, so it cannot be mixed up with an empty string.
Value nullable(const std::optional<std::string>& s) { return s ? Value(*s) : Value::null(); }

// Every field of the save, in the order a save writes them, with the kind it is stored as.
const std::vector<std::pair<std::string, Kind>> kSavedFields = {
    {"minimumVersionNumber", Kind::String},
    {"UUID", Kind::String},
    {"_lastDayPlaying", Kind::Number},
    {"_consecutiveDaysPlaying", Kind::Number},
    {"supporter", Kind::Boolean},
    {"ownSafehouse", Kind::Boolean},
    {"missionData", Kind::Undefined},
    {"weaponData", Kind::Undefined},
    {"gameData", Kind::Undefined},
    {"downloadGameValuesTime", Kind::Number},
    {"gamevaluesTimeToload", Kind::Boolean},
    {"iap_campaign_startTime", Kind::Number},
    {"iap_campaign_endTime", Kind::Number},
    {"iap_campaign_active", Kind::Boolean},
    {"savedTimeStamp", Kind::Number},
    {"energyCurrentTime", Kind::Number},
    {"specialOfferCurrentTime", Kind::Number},
    {"specialOffer2CurrentTime", Kind::Number},
    {"hostageCurrentTime", Kind::Number},
    {"specialOffer2Active", Kind::Boolean},
    {"specialOffer2Ended", Kind::Boolean},
    {"hostageMissionActive", Kind::Boolean},
    {"hostageMissionID", Kind::Number},
    {"wpnInArrayEquippedID", Kind::Number},
    {"wpnSavesArray", Kind::Array},
    {"scopeID", Kind::String},
    {"money", Kind::Number},
    {"gold", Kind::Number},
    {"xp", Kind::Number},
    {"energy", Kind::Number},
    {"spotter_ammo", Kind::Number},
    {"breath_ammo", Kind::Number},
    {"power_ammo", Kind::Number},
    {"termsAndppAccepted", Kind::Boolean},
    {"ratingAsked1", Kind::Boolean},
    {"ratingAsked2", Kind::Boolean},
    {"ratingAskLater", Kind::Boolean},
    {"facebookLiked", Kind::Boolean},
    {"instagramLiked", Kind::Boolean},
    {"twitterLiked", Kind::Boolean},
    {"notificationAsked", Kind::Boolean},
    {"friendsTold", Kind::Number},
    {"moneyBeforeMission", Kind::Number},
    {"currentWantedEarnings_bucks", Kind::Number},
    {"currentWantedEarnings_xp", Kind::Number},
    {"currentWantedDistance", Kind::Number},
    {"currentWantedWind", Kind::Number},
    {"dprogressArray", Kind::Array},
    {"dealer_levels", Kind::Array},
    {"totalProgress", Kind::Number},
    {"cutscenes_mainStory", Kind::Array},
    {"tutorialGuides", Kind::Object},
    {"dealer2presentation", Kind::Boolean},
    {"dealer3presentation", Kind::Boolean},
    {"wantedPresentation", Kind::Boolean},
    {"dealer4presentation", Kind::Boolean},
    {"presentLevelUpPending", Kind::Boolean},
    {"musicOn", Kind::Boolean},
    {"soundOn", Kind::Boolean},
    {"notificationsOn", Kind::Boolean},
    {"vibrationOn", Kind::Boolean},
    {"totalShotsFired", Kind::Number},
    {"totalShotsHit", Kind::Number},
    {"totalMissionsCompleted", Kind::Number},
    {"totalScore", Kind::Number},
    {"missionsScoreArray", Kind::Array},
    {"xpLevelChecked", Kind::Number},
    {"var_consecutiveHits", Kind::Number},
    {"iap1_campaign", Kind::Boolean},
    {"iap2_campaign", Kind::Boolean},
    {"iap3_campaign", Kind::Boolean},
    {"iap4_campaign", Kind::Boolean},
    {"iap5_campaign", Kind::Boolean},
    {"iap6_campaign", Kind::Boolean},
    {"saved", Kind::Boolean},
};

// The game-state fields a load writes, each as stored text.
std::vector<std::pair<std::string, std::string>> loadedFields(const MainTimeline& m) {
    // Two of these lists are compared index by index, so the order must not depend on the state.
    // Fields that are stored but not loaded, such as ownSafehouse and missionData, are left out.
    // So is vibrationOn, which is stored as the reverse of a game field and has its own test.
    return {
        {"minimumVersionNumber", text(nullable(m.minimumVersionNumber))},
        {"UUID", text(nullable(m.UUID))},
        {"_lastDayPlaying", text(m._lastDayPlaying)},
        {"_consecutiveDaysPlaying", text(m._consecutiveDaysPlaying)},
        {"supporter", text(m.supporter)},
        {"downloadGameValuesTime", text(m.downloadGameValuesTime)},
        {"gamevaluesTimeToload", text(m.gamevaluesTimeToload)},
        {"iap_campaign_startTime", text(m.iap_campaign_startTime)},
        {"iap_campaign_endTime", text(m.iap_campaign_endTime)},
        {"iap_campaign_active", text(m.iap_campaign_active)},
        {"savedTimeStamp", text(m.savedTimeStamp)},
        {"energyCurrentTime", text(m.energyCurrentTime)},
        {"specialOfferCurrentTime", text(m.specialOfferCurrentTime)},
        {"specialOffer2CurrentTime", text(m.specialOffer2CurrentTime)},
        {"hostageCurrentTime", text(m.hostageCurrentTime)},
        {"specialOffer2Active", text(m.specialOffer2Active)},
        {"specialOffer2Ended", text(m.specialOffer2Ended)},
        {"hostageMissionActive", text(m.hostageMissionActive)},
        {"hostageMissionID", text(m.hostageMissionID)},
        {"wpnInArrayEquippedID", text(m.wpnInArrayEquippedID)},
        {"wpnSavesArray", text(m.wpnSavesArray)},
        {"scopeID", text(nullable(m.scopeID))},
        {"money", text(m.money)},
        {"gold", text(m.gold)},
        {"xp", text(m.xp)},
        {"energy", text(m.energy)},
        {"spotter_ammo", text(m.spotter_ammo)},
        {"breath_ammo", text(m.breath_ammo)},
        {"power_ammo", text(m.power_ammo)},
        {"termsAndppAccepted", text(m.termsAndppAccepted)},
        {"ratingAsked1", text(m.ratingAsked1)},
        {"ratingAsked2", text(m.ratingAsked2)},
        {"ratingAskLater", text(m.ratingAskLater)},
        {"facebookLiked", text(m.facebookLiked)},
        {"instagramLiked", text(m.instagramLiked)},
        {"twitterLiked", text(m.twitterLiked)},
        {"notificationAsked", text(m.notificationAsked)},
        {"friendsTold", text(m.friendsTold)},
        {"moneyBeforeMission", text(m.moneyBeforeMission)},
        {"currentWantedEarnings_bucks", text(m.currentWantedEarnings_bucks)},
        {"currentWantedEarnings_xp", text(m.currentWantedEarnings_xp)},
        {"currentWantedDistance", text(m.currentWantedDistance)},
        {"currentWantedWind", text(m.currentWantedWind)},
        {"dprogressArray", text(m.dprogressArray)},
        {"dealer_levels", text(m.dealer_levels)},
        {"totalProgress", text(m.totalProgress)},
        {"cutscenes_mainStory", text(m.cutscenes_mainStory)},
        {"tutorialGuides", text(m.tutorialGuides)},
        {"dealer2presentation", text(m.dealer2presentation)},
        {"dealer3presentation", text(m.dealer3presentation)},
        {"wantedPresentation", text(m.wantedPresentation)},
        {"dealer4presentation", text(m.dealer4presentation)},
        {"presentLevelUpPending", text(m.presentLevelUpPending)},
        {"musicOn", text(m.musicOn)},
        {"soundOn", text(m.soundOn)},
        {"notificationsOn", text(m.notificationsOn)},
        {"totalShotsFired", text(m.totalShotsFired)},
        {"totalShotsHit", text(m.totalShotsHit)},
        {"totalMissionsCompleted", text(m.totalMissionsCompleted)},
        {"totalScore", text(m.totalScore)},
        {"missionsScoreArray", text(m.missionsScoreArray)},
        {"xpLevelChecked", text(m.xpLevelChecked)},
        {"var_consecutiveHits", text(m.var_consecutiveHits)},
        {"iap1_campaign", text(m.iap1_campaign)},
        {"iap2_campaign", text(m.iap2_campaign)},
        {"iap3_campaign", text(m.iap3_campaign)},
        {"iap4_campaign", text(m.iap4_campaign)},
        {"iap5_campaign", text(m.iap5_campaign)},
        {"iap6_campaign", text(m.iap6_campaign)},
    };
}

// Two states that differ in every saved field.
void fill(MainTimeline& m, bool first) {
    // Added to or subtracted from the numbers so that the two states cannot agree: _lastDayPlaying
    // becomes 3 in the first state and 4 in the second.
    const int k = first ? 1 : 2;
    // The second state has no value at all, so a load that skipped this field would leave null
    // where the text is expected.
    m.minimumVersionNumber = first ? std::optional<std::string>("1.1.0") : std::nullopt;
    m.UUID = first ? std::optional<std::string>("42.5") : std::nullopt;
    m._lastDayPlaying = 2 + k;
    m._consecutiveDaysPlaying = 3 + k;
    m.supporter = first;
    m.downloadGameValuesTime = 1000 + k;
    m.gamevaluesTimeToload = first;
    m.iap_campaign_startTime = 1700000000 + k;
    m.iap_campaign_endTime = 1700100000 + k;
    m.iap_campaign_active = first;
    m.savedTimeStamp = 1600000000 + k;
    m.energyCurrentTime = 500 + k;
    m.specialOfferCurrentTime = 600 + k;
    m.specialOffer2CurrentTime = 700 + k;
    m.hostageCurrentTime = 800 + k;
    m.specialOffer2Active = first;
    m.specialOffer2Ended = first;
    m.hostageMissionActive = first;
    m.hostageMissionID = k;
    m.wpnInArrayEquippedID = first ? 1 : 0;
    // The second state is empty, so rows found after the load can only have come from the record.
    m.wpnSavesArray = first ? json("[[true,false,3,2,4,1],[true,true,2,4,2,3]]") : Value::array();
    m.scopeID = first ? std::optional<std::string>("The Professional") : std::nullopt;
    // A negative amount has to survive the round trip too, and must not be raised to zero.
    m.money = first ? -250 : 1200;
    m.gold = 90 + k;
    // 2147483001 and 2147483002 lie just under the int limit of 2147483647, so a large amount is
    // shown to come back without being cut.
    m.xp = 2147483000 + k;
    // The first state has a fraction, which would be lost if energy were handled as an int.
    m.energy = first ? 7.5 : 3;
    m.spotter_ammo = k;
    m.breath_ammo = 10 + k;
    m.power_ammo = 20 + k;
    m.termsAndppAccepted = first;
    m.ratingAsked1 = first;
    m.ratingAsked2 = first;
    m.ratingAskLater = first;
    m.facebookLiked = first;
    m.instagramLiked = first;
    m.twitterLiked = first;
    m.notificationAsked = first;
    m.friendsTold = k;
    m.moneyBeforeMission = 300 + k;
    m.currentWantedEarnings_bucks = 400 + k;
    m.currentWantedEarnings_xp = 40 + k;
    m.currentWantedDistance = 250 + k;
    // Gives -4 and -5, so the sign is checked along with the amount.
    m.currentWantedWind = -3 - k;
    m.dprogressArray = first ? json("[5,6,7,2,1,0]") : json("[0,0,0,1,0,0]");
    m.dealer_levels = first ? json("[2,3,1,1,2]") : json("[1,1,1,1,1]");
    m.totalProgress = 18 - k;
    // The first state mixes played and unplayed records, so the flags inside the list are compared
    // as well as its length.
    m.cutscenes_mainStory =
        first ? json(R"([{"CutsceneID":"cutscene_intro","triggerNr":0,"alreadyPlayed":true},)"
                     R"({"CutsceneID":"cutscene_2","triggerNr":20,"alreadyPlayed":true},)"
                     R"({"CutsceneID":"cutscene_3","triggerNr":30,"alreadyPlayed":false}])")
              : Value::array();
    // One of the members is null, so the object holds more than plain flags.
    m.tutorialGuides = first ? json(R"({"firstMission":true,"firstCityMapVisit":true,"powerUps":null})")
                             : Value::object();
    m.dealer2presentation = first;
    m.dealer3presentation = first;
    m.wantedPresentation = first;
    m.dealer4presentation = first;
    m.presentLevelUpPending = first;
    m.musicOn = first;
    m.soundOn = first;
    m.notificationsOn = first;
    m.totalShotsFired = 120 + k;
    m.totalShotsHit = 80 + k;
    m.totalMissionsCompleted = 30 + k;
    m.totalScore = 99000 + k;
    m.missionsScoreArray = first ? json(R"([{"missionLabel":"d1_m1","score":1234}])") : Value::array();
    m.xpLevelChecked = first ? 4321 : 0;
    m.var_consecutiveHits = k;
    m.iap1_campaign = first;
    m.iap2_campaign = first;
    m.iap3_campaign = first;
    m.iap4_campaign = first;
    m.iap5_campaign = first;
    m.iap6_campaign = first;
}

// The first run fills and saves one state; the second overwrites its fields with the other state
// and loads. Every field in the list must then be back at its first value.
TEST(SaveLoad, EverySavedFieldComesBackInTheNextRun) {
    TempDir dir;
    std::vector<std::pair<std::string, std::string>> expected;
    {
        // The inner block destroys the first game before the second one starts on the same folder.
        auto game = startGame(dir.str());
        MainTimeline& m = game->main();
        fill(m, true);
        // With a server time obtained, the save writes that time, so the stored value is known
        // beforehand. The .25 shows that fractions of a second are kept.
        m.serverTimeObtained = true;
        m.serverTimeStamp = 1712345678.25;
        SaveLoad::save(m);
        // Taken while the first game still exists, since the list is read from its timeline.
        expected = loadedFields(m);
    }
    // fill() set this field to 1600000001, but the record holds the server time, so the expected
    // text is replaced for this one field.
    for (auto& [name, value] : expected)
        if (name == "savedTimeStamp") value = text(1712345678.25);

    auto game = startGame(dir.str());
    MainTimeline& m = game->main();
    EXPECT_TRUE(m.gameSaved);
    // Start-up has already loaded the save once. Without this overwrite the fields would match
    // even if the explicit load below did nothing.
    fill(m, false);
    // Cleared so that the true checked at the end must have been set by this load.
    m.localLoadComplete = false;
    // The unused fields are not read back.
    record().set("ownSafehouse", false);
    // Carries a money amount of 1; the loaded money must still be -250, the value of the top-level
    // field.
    record().set("missionData", json(R"({"money":1})"));

    std::vector<std::string> traced;
    {
        // The capture covers just the load, so start-up traces stay out of the comparison; the
        // lines are copied out before the capture ends.
        testing_support::TraceCapture trace;
        EXPECT_TRUE(SaveLoad::load(m));
        traced = trace.lines;
    }

    const auto loaded = loadedFields(m);
    // Must stop the test if it fails, because the loop below indexes both lists with the same
    // counter.
    ASSERT_EQ(loaded.size(), expected.size());
    for (std::size_t i = 0; i < loaded.size(); ++i) EXPECT_EQ(loaded[i], expected[i]);
    EXPECT_TRUE(m.localLoadComplete);
    // The whole list is compared, so a second trace line during the load would fail as well.
    EXPECT_EQ(traced, std::vector<std::string>{"Game is loaded!" + std::string(57, '_')});
}

TEST(SaveLoad, StoresTheFieldsInOrderWithTheirKinds) {
    TempDir dir;
    auto game = startGame(dir.str());
    SaveLoad::save(game->main());

    // Read from the file rather than from record(), so this checks the order and kinds that
    // survive being written and parsed.
    const Value file = storedSave(dir);
    ASSERT_TRUE(file.isObject());
    std::vector<std::string> expectedOrder;
    for (const auto& [name, kind] : kSavedFields) expectedOrder.push_back(name);
    std::vector<std::string> order;
    // Keys outside the table are skipped, so additional entries do not fail the test. A listed key
    // that is missing or out of place does.
    for (const std::string& key : file.asObject().keys())
        if (std::find(expectedOrder.begin(), expectedOrder.end(), key) != expectedOrder.end()) order.push_back(key);
    EXPECT_EQ(order, expectedOrder);

    for (const auto& [name, kind] : kSavedFields) {
        SCOPED_TRACE(name);
        // Presence is checked before the kind: three fields are stored as undefined, and for those
        // the kind alone may not tell a stored field from a lost one.
        ASSERT_TRUE(file.asObject().has(name));
        EXPECT_EQ(file.get(name).kind(), kind) << text(file.get(name));
    }
    // These two are checked by value as well as by kind, and must be true even for a game that has
    // just started.
    EXPECT_TRUE(file.get("ownSafehouse").asBool());
    EXPECT_TRUE(file.get("saved").asBool());
}

TEST(SaveLoad, SaveTimeIsTheServerTimeOnceThisRunHasOne) {
    // serverTime is set in every case but must count only where obtained is true; written is what
    // the file should hold.
    struct Case {
        const char* name;
        bool obtained;
        double serverTime;
        double savedTime;
        double written;
    };
    // 3.5 is a server time that must not reach the file. In the second case neither time is known,
    // and NaN is stored instead of 0, which would read as a real moment.
    const std::vector<Case> cases = {
        {"no time yet: the loaded save time stands", false, 3.5, 1700000000, 1700000000},
        {"no time yet, no save time", false, 3.5, NaN, NaN},
        {"a time was obtained", true, 1712345678, 1700000000, 1712345678},
    };
    TempDir dir;
    auto game = startGame(dir.str());
    MainTimeline& m = game->main();
    // One game serves all the cases, so each sets all three inputs and leaves nothing over from
    // the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m.serverTimeObtained = c.obtained;
        m.serverTimeStamp = c.serverTime;
        m.savedTimeStamp = c.savedTime;
        SaveLoad::save(m);
        // Compared as text because the second case expects NaN, for which a comparison of doubles
        // would fail.
        EXPECT_EQ(text(storedSave(dir).get("savedTimeStamp")), text(c.written));
    }
}

TEST(SaveLoad, SaveStatusIsTheStoredFlagAsABoolean) {
    struct Case {
        const char* stored;  // null: absent
        bool status;
    };
    // Absent, null, false, 0 and empty text count as no save. Any other number or text here counts
    // as one, including the text "no".
    const std::vector<Case> cases = {
        {nullptr, false}, {"true", true}, {"false", false}, {"null", false},
        {"1", true},      {"0", false},   {R"("")", false}, {R"("no")", true},
    };
    TempDir dir;
    auto game = startGame(dir.str());
    MainTimeline& m = game->main();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "absent");
        // Removing the entry first makes the null case truly absent instead of leaving the value
        // of an earlier case.
        record().asObject().remove("saved");
        if (c.stored) record().set("saved", json(c.stored));
        EXPECT_EQ(SaveLoad::getSaveStatus(m), c.status);
    }
    // Checks the flag that a real save sets, after the hand-made values above.
    SaveLoad::save(m);
    EXPECT_TRUE(SaveLoad::getSaveStatus(m));
}

// Covers the move from no file to a first file: a missing save still completes the load, with
// starting values, and only the next run reports a saved game.
TEST(SaveLoad, NewGameHasNoSaveUntilTheFirstSave) {
    TempDir dir;
    {
        auto game = startGame(dir.str());
        EXPECT_FALSE(game->main().gameSaved);
        // Loading counts as complete even though there was nothing to load.
        EXPECT_TRUE(game->main().localLoadComplete);
        EXPECT_EQ(game->main().money, 1200);
        game->main().saveGame();
        // storedSave waits for the write, so the file is on the disk before the next game looks
        // for it.
        EXPECT_TRUE(storedSave(dir).get("saved").asBool());
    }
    auto game = startGame(dir.str());
    EXPECT_TRUE(game->main().gameSaved);
}

TEST(SaveLoad, TimesAndCampaignOfAnEmptySavedObject) {
    TempDir dir;
    auto game = startGame(dir.str());
    MainTimeline& m = game->main();
    // Emptied after start-up, so the reads below find a record without a single entry.
    record().asObject().clear();
    // The fields first get values other than the defaults, so that the results must have been
    // written by the two reads.
    m.savedTimeStamp = 1700000000;
    m._lastDayPlaying = 4;
    m.downloadGameValuesTime = 300;
    m.iap_campaign_startTime = 10;
    m.iap_campaign_endTime = 20;
    m.iap1_campaign = m.iap2_campaign = m.iap3_campaign = true;
    m.iap4_campaign = m.iap5_campaign = m.iap6_campaign = true;

    SaveLoad::getSavedTime(m);
    SaveLoad::loadCampaignData(m);

    // A missing save time becomes NaN, while the other missing times become 0. NaN needs isnan,
    // since it does not compare equal to itself.
    EXPECT_TRUE(std::isnan(m.savedTimeStamp));
    EXPECT_EQ(m._lastDayPlaying, 0);
    EXPECT_EQ(m.downloadGameValuesTime, 0);
    EXPECT_EQ(m.iap_campaign_startTime, 0);
    EXPECT_EQ(m.iap_campaign_endTime, 0);
    for (bool flag : {m.iap1_campaign, m.iap2_campaign, m.iap3_campaign, m.iap4_campaign, m.iap5_campaign,
                      m.iap6_campaign})
        EXPECT_FALSE(flag);
}

// Saves known times and campaign values, spoils them in memory, then restores them with the two
// partial reads instead of a full load.
TEST(SaveLoad, TimesAndCampaignComeFromTheLastSave) {
    TempDir dir;
    auto game = startGame(dir.str());
    MainTimeline& m = game->main();
    // Needed for the save to store 1712000000; without an obtained time it would write
    // savedTimeStamp as it stands.
    m.serverTimeObtained = true;
    m.serverTimeStamp = 1712000000;
    m._lastDayPlaying = 5;
    m.downloadGameValuesTime = 777;
    m.iap_campaign_startTime = 1711000000;
    m.iap_campaign_endTime = 1713000000;
    m.iap3_campaign = true;
    SaveLoad::save(m);

    // Each value here differs from the saved one, so a read that left a field alone would show.
    m.savedTimeStamp = 0;
    m._lastDayPlaying = 100;
    m.downloadGameValuesTime = 0;
    m.iap_campaign_startTime = m.iap_campaign_endTime = 0;
    m.iap3_campaign = false;
    m.money = 1;  // not part of either read
    SaveLoad::getSavedTime(m);
    SaveLoad::loadCampaignData(m);

    EXPECT_EQ(m.savedTimeStamp, 1712000000);
    EXPECT_EQ(m._lastDayPlaying, 5);
    EXPECT_EQ(m.downloadGameValuesTime, 777);
    EXPECT_EQ(m.iap_campaign_startTime, 1711000000);
    EXPECT_EQ(m.iap_campaign_endTime, 1713000000);
    EXPECT_TRUE(m.iap3_campaign);
    // Stays at 1: these reads must not bring back money as a full load does.
    EXPECT_EQ(m.money, 1);
}

// Crash tags take two steps to reach the disk: saveCrashTags puts them in the record, and the next
// full save writes the record out.
TEST(SaveLoad, CrashTagsAreKeptInMemoryAndStoredByTheNextSave) {
    TempDir dir;
    auto game = startGame(dir.str());
    MainTimeline& m = game->main();
    m.lastScene = "Game";
    m.lastFrame = "32";
    m.lastFuncTag = "setZoom";
    m.lastStackTrace = "not set | setZoom";
    SaveLoad::saveCrashTags(m);

    EXPECT_EQ(record().get("lastFuncTag").toString(), "setZoom");
    // When no file exists yet, storedSave returns an empty record, so this check holds in that
    // case too.
    EXPECT_NE(storedSave(dir).get("lastFuncTag").toString(), "setZoom") << "written without a flush";

    // Overwritten so that the values checked below must have come from the record, which has not
    // been flushed yet.
    m.lastScene = m.lastFrame = m.lastFuncTag = m.lastStackTrace = "other";
    std::vector<std::string> traced;
    {
        testing_support::TraceCapture trace;
        SaveLoad::loadCrashTags(m);
        traced = trace.lines;
    }
    EXPECT_EQ(m.lastScene, "Game");
    EXPECT_EQ(m.lastFrame, "32");
    EXPECT_EQ(m.lastFuncTag, "setZoom");
    EXPECT_EQ(m.lastStackTrace, "not set | setZoom");
    EXPECT_EQ(traced, std::vector<std::string>{"loadCrashTags!" + std::string(57, '_')});

    // The tags are not set again before this save; they reach the file because they are still in
    // the record.
    SaveLoad::save(m);
    const Value file = storedSave(dir);
    // Stored text includes the quotes, so the frame "32" must be a string in the file and not the
    // number 32.
    EXPECT_EQ(text(file.get("lastScene")), text(Value("Game")));
    EXPECT_EQ(text(file.get("lastFrame")), text(Value("32")));
    EXPECT_EQ(text(file.get("lastFuncTag")), text(Value("setZoom")));
    EXPECT_EQ(text(file.get("lastStackTrace")), text(Value("not set | setZoom")));
}

TEST(SaveLoad, MissingCrashTagsLoadAsNull) {
    TempDir dir;
    auto game = startGame(dir.str());
    MainTimeline& m = game->main();
    record().asObject().clear();
    // Given a value first, so that nullopt shows the load clears a tag that has no entry instead
    // of keeping the old one.
    m.lastScene = m.lastFrame = m.lastFuncTag = m.lastStackTrace = "x";
    SaveLoad::loadCrashTags(m);
    EXPECT_EQ(m.lastScene, std::nullopt);
    EXPECT_EQ(m.lastFrame, std::nullopt);
    EXPECT_EQ(m.lastFuncTag, std::nullopt);
    EXPECT_EQ(m.lastStackTrace, std::nullopt);
}

TEST(SaveLoad, StoredValuesTakeTheFieldType) {
    using Read = Value (*)(const MainTimeline&);
    // loaded is the expected value as JSON text, so text appears with its quotes and a missing
    // string as null.
    struct Case {
        const char* field;
        const char* stored;  // null: absent
        const char* loaded;  // as stored text
        Read read;
    };
    // The readers capture nothing and so convert to the plain function pointer Read, which lets
    // one table cover fields of different C++ types.
    const Read money = [](const MainTimeline& m) { return Value(m.money); };
    const Read gold = [](const MainTimeline& m) { return Value(m.gold); };
    const Read xp = [](const MainTimeline& m) { return Value(m.xp); };
    const Read savedTime = [](const MainTimeline& m) { return Value(m.savedTimeStamp); };
    const Read music = [](const MainTimeline& m) { return Value(m.musicOn); };
    const Read sound = [](const MainTimeline& m) { return Value(m.soundOn); };
    const Read scope = [](const MainTimeline& m) { return nullable(m.scopeID); };
    const Read uuid = [](const MainTimeline& m) { return nullable(m.UUID); };
    const Read version = [](const MainTimeline& m) { return nullable(m.minimumVersionNumber); };
    // Energy is already a Value, so it is returned as it is, with any fraction.
    const Read energy = [](const MainTimeline& m) { return m.energy; };
    // Int fields drop the fraction towards zero, so 12.9 gives 12 and -3.7 gives -3, and stop at
    // the int limit. Numeric text is read as a number. A flag is true for any text that is not
    // empty, so the text "false" loads as true.
    const std::vector<Case> cases = {
        {"money", R"("5000")", "5000", money},
        {"money", "12.9", "12", money},
        {"money", "-3.7", "-3", money},
        {"money", nullptr, "0", money},
        {"gold", "4294967297", "2147483647", gold},
        {"xp", "1e300", "2147483647", xp},
        {"savedTimeStamp", nullptr, R"({"$number":"NaN"})", savedTime},
        {"savedTimeStamp", "1712345678.5", "1712345678.5", savedTime},
        {"musicOn", nullptr, "false", music},
        {"soundOn", nullptr, "false", sound},
        {"musicOn", R"("")", "false", music},
        {"musicOn", R"("false")", "true", music},
        {"musicOn", "0", "false", music},
        {"musicOn", "2", "true", music},
        {"scopeID", "42", R"("42")", scope},
        {"scopeID", "null", "null", scope},
        {"scopeID", nullptr, "null", scope},
        {"UUID", R"("77.1")", R"("77.1")", uuid},
        {"minimumVersionNumber", nullptr, "null", version},
        {"energy", "7.5", "7.5", energy},
        {"energy", R"("10")", "10", energy},
    };
    TempDir dir;
    auto game = startGame(dir.str());
    MainTimeline& m = game->main();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " stored as " + (c.stored ? c.stored : "nothing"));
        // Each case loads a record with at most one entry, so nothing stored by start-up or an
        // earlier case can supply the value.
        record().asObject().clear();
        if (c.stored) record().set(c.field, json(c.stored));
        SaveLoad::load(m);
        EXPECT_EQ(text(c.read(m)), c.loaded);
    }
}

// A hand-edited amount beyond the int range loads as the nearest end of the
// range, with a warning naming the field; it never wraps round to another value.
TEST(SaveLoad, AmountsBeyondTheIntRangeSaturate) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        // A pointer to member lets each row name the int field it checks, next to the name the
        // field is stored under.
        int MainTimeline::*field;
        const char* name;
        const char* stored;
        int loaded;
        bool warned;
    };
    // The rows sit on both sides of the limits. 2147483648 is the first whole number too large,
    // and 4294967297 would wrap round to 1. 2147483647.9 loses its fraction and is then in range,
    // so it gives no warning.
    const std::vector<Case> cases = {
        {&MainTimeline::money, "money", "2147483648", kMax, true},
        {&MainTimeline::money, "money", "3000000000", kMax, true},
        {&MainTimeline::gold, "gold", "4294967297", kMax, true},
        {&MainTimeline::gold, "gold", "1e300", kMax, true},
        {&MainTimeline::xp, "xp", R"("99999999999")", kMax, true},
        {&MainTimeline::money, "money", "-2147483649", kMin, true},
        {&MainTimeline::totalScore, "totalScore", "1e12", kMax, true},
        {&MainTimeline::money, "money", "2147483647", kMax, false},
        {&MainTimeline::gold, "gold", "-2147483648", kMin, false},
        {&MainTimeline::xp, "xp", "2147483647.9", kMax, false},
    };
    TempDir dir;
    auto game = startGame(dir.str());
    MainTimeline& m = game->main();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " stored as " + c.stored);
        record().asObject().clear();
        record().set(c.name, json(c.stored));
        // A new capture for each case, so a warning from an earlier one cannot be counted again.
        LogCapture log;
        SaveLoad::load(m);
        EXPECT_EQ(m.*c.field, c.loaded);
        // The space after the name matters: without it, a search for money would also match a
        // warning about moneyBeforeMission.
        EXPECT_EQ(log.mentions("saved game: " + std::string(c.name) + " "), c.warned) << log.text();
    }
}

TEST(SaveLoad, StructuredFieldsOfTheWrongKindKeepTheirDefaults) {
    using Field = Value& (*)(MainTimeline&);
    // field gives access to the live Value in the timeline; bad lists the stored forms that must
    // be refused for it.
    struct Target {
        const char* name;
        Field field;
        std::vector<const char*> bad;  // null: absent
    };
    // The last entry is an object with the key "0", which looks like an array by its key but must
    // not be taken for one.
    const std::vector<const char*> notArrays = {nullptr, "null", R"("text")", "5", R"({"0":1})"};
    // What counts as wrong depends on the target: tutorialGuides needs an object, so an array is
    // bad there. Energy needs a number or numeric text, so "ten" is refused although "10" is
    // accepted in the test of field types.
    const std::vector<Target> targets = {
        {"cutscenes_mainStory", [](MainTimeline& m) -> Value& { return m.cutscenes_mainStory; }, notArrays},
        {"dprogressArray", [](MainTimeline& m) -> Value& { return m.dprogressArray; }, notArrays},
        {"dealer_levels", [](MainTimeline& m) -> Value& { return m.dealer_levels; }, notArrays},
        {"wpnSavesArray", [](MainTimeline& m) -> Value& { return m.wpnSavesArray; }, notArrays},
        {"missionsScoreArray", [](MainTimeline& m) -> Value& { return m.missionsScoreArray; }, notArrays},
        {"tutorialGuides", [](MainTimeline& m) -> Value& { return m.tutorialGuides; },
         {nullptr, "null", "[true]", "true", R"("firstMission")"}},
        {"energy", [](MainTimeline& m) -> Value& { return m.energy; },
         {nullptr, "null", R"("ten")", "[3]", "true", R"({"energy":3})"}},
    };
    TempDir dir;
    auto game = startGame(dir.str());
    MainTimeline& m = game->main();
    for (const Target& target : targets) {
        for (const char* bad : target.bad) {
            SCOPED_TRACE(std::string(target.name) + " stored as " + (bad ? bad : "nothing"));
            // Taken before the load, because the field must keep this very value and not merely
            // one of the right kind.
            const Value before = target.field(m);
            record().asObject().clear();
            // Two good entries beside the bad one show that a refused field does not stop the rest
            // of the load.
            record().set("money", 4321);
            record().set("musicOn", true);
            if (bad) record().set(target.name, json(bad));
            // Reset so that 4321 and true below can only come from this load.
            m.money = 0;
            m.musicOn = false;

            LogCapture log;
            SaveLoad::load(m);

            const Value after = target.field(m);
            EXPECT_EQ(after.kind(), before.kind());
            if (before.isArray()) {
                // Pointers are compared, not contents: the timeline must still hold the same
                // array, and an equal copy in its place would fail.
                EXPECT_EQ(after.arrayPtr(), before.arrayPtr());
            } else if (before.isObject()) {
                // The same identity check for an object.
                EXPECT_EQ(after.objectPtr(), before.objectPtr());
            } else {
                EXPECT_EQ(text(after), text(before));
            }
            // A missing entry must be logged just like one of the wrong kind, since the lists of
            // bad values include the absent case.
            EXPECT_TRUE(log.mentions(target.name)) << log.text();
            EXPECT_EQ(m.money, 4321);
            EXPECT_TRUE(m.musicOn);
        }
    }
}

TEST(SaveLoad, AFailedWriteLeavesTheGameRunning) {
    TempDir dir;
    // An ordinary file takes the place of the data folder, so no save file can be created beneath
    // this path.
    const std::filesystem::path notAFolder = dir.path() / "data";
    writeBytes(notAFolder, "a file where the data folder should be");
    auto game = startGame(notAFolder.string());
    MainTimeline& m = game->main();
    m.money = 9876;
    LogCapture log;
    // A failed write is reported in the log and not by an exception, so play can go on.
    EXPECT_NO_THROW(m.saveGame());
    EXPECT_TRUE(log.mentions("LGS_1 was not stored")) << log.text();
    EXPECT_EQ(m.money, 9876);
    // The save puts its values in the record even though the disk write fails, so the status is
    // true for the rest of this run.
    EXPECT_TRUE(SaveLoad::getSaveStatus(m)) << "the record in memory still holds the save";
}

// A file that cannot be read as a record is kept aside and the game starts new.
TEST(SaveLoadDamaged, UnreadableFilesAreKeptAsideAndTheGameStartsNew) {
    // Well-formed JSON apart from its depth of 600 nested arrays. The money of 99999 would give
    // away a load that used part of a rejected file.
    std::string deep = R"({"saved":true,"money":99999,"x":)";
    for (int i = 0; i < 600; ++i) deep += "[";
    for (int i = 0; i < 600; ++i) deep += "]";
    deep += "}";
    // The binary case passes its length of 11 because it begins with a zero byte, where a plain C
    // string would end. The last case is valid JSON but uses a number tag whose text is not a
    // known one.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"binary", std::string("\x00\xff\xfe{\"saved\"", 11)},
        {"empty", ""},
        {"truncated", R"({"saved":true,"money":99999,"gold":)"},
        {"not a record", R"([{"saved":true}])"},
        {"nested too deep", deep},
        {"unknown tag", R"({"saved":true,"money":{"$number":"lots"}})"},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // Each case has its own folder, as the count of files kept aside would otherwise include
        // those of earlier cases.
        TempDir dir;
        writeSave(dir, bytes);
        // Must exist before the game starts, because the damaged file is read during start-up.
        LogCapture log;
        auto game = startGame(dir.str());
        MainTimeline& m = game->main();
        EXPECT_FALSE(m.gameSaved);
        // The starting amount of a new game, and not the 99999 that several of the files carry.
        EXPECT_EQ(m.money, 1200);
        EXPECT_TRUE(log.mentions("LGS_1")) << log.text();

        // The new save must be written as usual and must not replace the copy kept aside.
        m.saveGame();
        EXPECT_TRUE(storedSave(dir).get("saved").asBool());
        const std::vector<std::filesystem::path> aside = keptAside(dir);
        // Stops the test when the count is wrong, since aside[0] is read next.
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(testing_support::readFile(aside[0]), bytes) << "the damaged file is kept as it was";
    }
}

// The file is valid JSON and so counts as a save; only values inside it are out of range, of the
// wrong kind or incomplete. Start-up must get through both the load and the update that follows.
TEST(SaveLoadDamaged, HugeAndStrangeValuesStartTheGame) {
    TempDir dir;
    writeSave(dir, R"({"saved":true,"money":1e300,"gold":-1e300,"xp":"99999999999999",)"
                   R"("energy":{"$number":"NaN"},"wpnInArrayEquippedID":99,)"
                   R"("wpnSavesArray":[[true,true,1e9,-5,"x",null],"junk",null],)"
                   R"("dprogressArray":[1e308,1e308,1e308],"totalProgress":0,)"
                   R"("cutscenes_mainStory":[],"tutorialGuides":{"firstMission":[1,[2,[3]]]},)"
                   R"("missionsScoreArray":[null,7,{"missionLabel":5}],"scopeID":{"a":1}})");
    // Placed ahead of the start so that it catches the warnings given while the save is loaded.
    LogCapture log;
    auto game = startGame(dir.str());
    MainTimeline& m = game->main();
    EXPECT_TRUE(m.gameSaved);
    // The stored index of 99 names no rifle, so the first one is equipped and the change is
    // logged.
    EXPECT_EQ(m.wpnInArrayEquippedID, 0);
    EXPECT_TRUE(log.mentions("wpnInArrayEquippedID")) << log.text();
    // Entries are counted from 0, so entry 1 is the text "junk" between the list and the null.
    EXPECT_TRUE(log.mentions("wpnSavesArray entry 1")) << log.text();
    // The file holds three entries; after start-up there are six.
    EXPECT_EQ(m.dprogressArray.asArray().size(), 6u);
    EXPECT_EQ(m.cutscenes_mainStory.asArray().size(), 1u) << "one record appended";
    // The repaired state must also be fit to be written out again.
    m.saveGame();
    EXPECT_TRUE(storedSave(dir).get("saved").asBool());
}

// The saved game says whether vibration is on; only the Boolean false
// turns it off, whatever else is stored.
TEST(SaveLoad, VibrationIsSavedAsOnAndOnlyFalseTurnsItOff) {
    // off is the expected vibrationOff after a load, which is the reverse of the stored
    // vibrationOn.
    struct Case {
        const char* stored;  // JSON, "" for no entry
        bool off;
    };
    // Unlike the other flags, a missing, null or 0 entry leaves vibration on.
    const std::vector<Case> cases = {
        {"true", false}, {"false", true}, {"", false}, {"\"false\"", false}, {"0", false}, {"null", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        TempDir dir;
        {
            auto game = startGame(dir.str());
            // Checks the writing side: with off false, vibrationOff is set to true and the record
            // must hold vibrationOn as false, which equals off.
            game->main().vibrationOff = !c.off;
            SaveLoad::save(game->main());
            EXPECT_EQ(record().get("vibrationOn").asBool(), c.off);
        }
        auto game = startGame(dir.str());
        // An empty text is not valid JSON, so the case without an entry puts in a default Value
        // instead of parsing.
        record().set("vibrationOn", std::string(c.stored).empty() ? Value() : json(c.stored));
        // Set to the opposite of the expected result, so the load has to change it in every case.
        game->main().vibrationOff = !c.off;
        EXPECT_TRUE(SaveLoad::load(game->main()));
        EXPECT_EQ(game->main().vibrationOff, c.off);
    }
}

}  // namespace
}  // namespace longshot
