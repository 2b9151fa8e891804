// The live game values file and the version check it feeds.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/FetchRig.h"
#include "core/LiveGameValues.h"
#include "platform/events/ScriptError.h"

namespace {

using fetch_rig::FetchRig;
using longshot::LiveGameValues;
using Flags = std::array<bool, 6>;

// Parsing never needs the current minimum: minimumVersionOver() takes it as an argument and gives
// it back when the file holds no key that applies to the platform. Where both apply, the
// platform's own key wins over the common one.
TEST(LiveGameValues, ReadsTheFileForEachPlatform) {
    struct Case {
        std::string body;
        std::string platform;
        std::string minimum;  // over a current "1.2.8"
        Flags campaigns;
        int start, end;
    };
    const Flags none{};
    const std::string all = "minimumVersionNumber=1.3.0&minimumVersionNumber_ios=1.4.0&"
                            "minimumVersionNumber_android=1.5.0";
    const std::vector<Case> cases = {
        {"", "iOS", "1.2.8", none, 0, 0},
        {"minimumVersionNumber=1.3.0", "iOS", "1.3.0", none, 0, 0},
        {"minimumVersionNumber=1%2E3%2E5", "Android", "1.3.5", none, 0, 0},
        {all, "iOS", "1.4.0", none, 0, 0},
        {all, "Android", "1.5.0", none, 0, 0},
        {all, "Adobe Windows", "1.3.0", none, 0, 0},
        // The other platform's key is ignored; a missing common key keeps the current minimum, an empty one
        // sets it empty.
        {"minimumVersionNumber_ios=1.4.0", "Android", "1.2.8", none, 0, 0},
        {"minimumVersionNumber=", "iOS", "", none, 0, 0},
        {"minimumVersionNumber=&minimumVersionNumber_android=1.5.0", "Android", "1.5.0", none, 0, 0},
        // A platform key given empty still counts.
        {"minimumVersionNumber=1.3.0&minimumVersionNumber_ios=", "iOS", "", none, 0, 0},
        // Any non-empty flag switches its campaign on, "0" and "false" included.
        {"iap1_campaign=1&iap2_campaign=0&iap3_campaign=false&iap4_campaign=&iap6_campaign=true", "iOS", "1.2.8",
         {true, true, true, false, false, true}, 0, 0},
        {"iap_campaign_startTime=1700000000&iap_campaign_endTime=abc", "iOS", "1.2.8", none, 1700000000, 0},
        {"iap_campaign_startTime=12.9&iap_campaign_endTime=-5", "iOS", "1.2.8", none, 12, -5},
        {"iap_campaign_startTime=+1700000000+&iap_campaign_endTime=", "iOS", "1.2.8", none, 1700000000, 0},
        // A repeated name counts with its last value.
        {"minimumVersionNumber=1.3.0&minimumVersionNumber=1.4.0&iap1_campaign=1&iap1_campaign=", "iOS", "1.4.0",
         none, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body + " on " + c.platform);
        const LiveGameValues values = LiveGameValues::parse(c.body, c.platform);
        EXPECT_EQ(values.minimumVersionOver("1.2.8"), c.minimum);
        // Campaigns are numbered from 1, the expected flags from 0.
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(values.campaign(i), c.campaigns[std::size_t(i - 1)]) << i;
        EXPECT_EQ(values.campaignStartTime(), c.start);
        EXPECT_EQ(values.campaignEndTime(), c.end);
    }
    // A piece without "=" makes the whole text invalid, even though the piece before it is well
    // formed. The download treats this as a failure and keeps its old values.
    EXPECT_THROW(LiveGameValues::parse("minimumVersionNumber=1.3.0&oops", "iOS"), platform::ScriptError);
}

// The parts after the first are filled up to three digits and joined: 1.3.12 becomes 1, 003 and
// 012, so 1003012. A missing part counts as 000, and text without numbers gives 0.
TEST(Version, PartsArePaddedToThreeDigits) {
    struct Case {
        const char* version;
        int value;
    };
    const std::vector<Case> cases = {
        {"1.3.12", 1003012}, {"1.2.8", 1002008}, {"1.3.9", 1003009},   {"1.10.0", 1010000},
        {"1.9.99", 1009099}, {"2.0.0", 2000000}, {"1.0.0", 1000000},   {"1.3", 1003000},
        {"", 0},             {"x.y.z", 0},       {"1.2.3.4", 10020034},
    };
    for (const Case& c : cases) EXPECT_EQ(LiveGameValues::versionValue(c.version), c.value) << c.version;
    // Compared as plain text these two pairs would come out the other way round, as "9" sorts
    // after "1".
    EXPECT_LT(LiveGameValues::versionValue("1.3.9"), LiveGameValues::versionValue("1.3.12"));
    EXPECT_GT(LiveGameValues::versionValue("1.10.0"), LiveGameValues::versionValue("1.9.99"));
}

// Only a minimum above the game's own version blocks: an equal one passes, and so does having no
// minimum at all. Blocking means that the main timeline stops and the popup content becomes
// "update".
TEST(Version, TooOldVersionStopsTheGameOnTheUpdatePopup) {
    FetchRig rig({});
    auto& m = rig.main();
    struct Case {
        std::optional<std::string> minimum;
        std::string version;
        bool blocked;
    };
    const std::vector<Case> cases = {
        {"1.3.13", "1.3.12", true}, {"1.3.12", "1.3.12", false}, {"1.2.8", "1.3.12", false},
        {"1.10.0", "1.9.99", true}, {"2.0.0", "1.3.12", true},   {std::nullopt, "1.3.12", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minimum.value_or("null") + " against " + c.version);
        m.minimumVersionNumber = c.minimum;
        m.thisVersionNumber = c.version;
        // A blocked case leaves the popup content set and the timeline stopped, so both are put
        // back before each check.
        m.popupContent = "";
        m.play();
        m.updateCheck();
        EXPECT_EQ(m.isPlaying(), !c.blocked);
        EXPECT_EQ(m.popupContent, c.blocked ? "update" : "");
        m.stop();
    }
    // The main timeline's own conversion agrees with LiveGameValues::versionValue().
    EXPECT_EQ(m.returnValueFromVersionString("1.3.12"), 1003012);
}

// ---- download -------------------------------------------------------------------

const char* kFile = "minimumVersionNumber=1.3.0&minimumVersionNumber_ios=1.4.0&iap2_campaign=0&"
                    "iap_campaign_startTime=1700000100&iap_campaign_endTime=1700003600";

TEST(LiveValues, DownloadedOnlyOnceADayHasBeenCounted) {
    FetchRig rig({kFile}, "iOS");
    auto& m = rig.main();
    m.gameDataUrl = rig.body(0);
    m.minimumVersionNumber = "1.2.8";
    // The file says nothing of this campaign, so its change to false shows that a download sets
    // all six flags and not just the ones it names.
    m.iap1_campaign = true;

    // One second short of a day (86400 s): the call creates no loader and leaves the counter as it
    // is.
    m.downloadGameValuesTime = 86399;
    // Cleared so that a loader left from the run to the hub cannot be mistaken for one made by
    // this call.
    m.myGameDataLoader.reset();
    m.loadGameValues();
    EXPECT_EQ(m.myGameDataLoader, nullptr);
    EXPECT_EQ(m.downloadGameValuesTime, 86399);
    EXPECT_FALSE(m.gamevaluesTimeToload);

    m.downloadGameValuesTime = 86400;
    m.loadGameValues();
    // The counter restarts when the download begins, not when it succeeds. That is why a failed
    // one is not tried again until another day has been counted.
    EXPECT_EQ(m.downloadGameValuesTime, 0);
    // Set while the download is under way and cleared only when its values have been applied;
    // after a failure it stays set.
    EXPECT_TRUE(m.gamevaluesTimeToload);
    EXPECT_EQ(m.minimumVersionNumber, "1.2.8") << "applied inside the call";
    ASSERT_TRUE(rig.settle());

    EXPECT_EQ(m.minimumVersionNumber, "1.4.0");
    EXPECT_EQ((Flags{m.iap1_campaign, m.iap2_campaign, m.iap3_campaign, m.iap4_campaign, m.iap5_campaign,
                     m.iap6_campaign}),
              (Flags{false, true, false, false, false, false}));
    EXPECT_EQ(m.iap_campaign_startTime, 1700000100);
    EXPECT_EQ(m.iap_campaign_endTime, 1700003600);
    EXPECT_FALSE(m.gamevaluesTimeToload);
    // The answer also removes the guard that would have given up on the download.
    EXPECT_EQ(m.loadGameValues_interval_timeout, nullptr);
}

TEST(LiveValues, AnEmptyMinimumInTheFileAllowsEveryVersion) {
    FetchRig rig({"minimumVersionNumber=&iap1_campaign=1"}, "Adobe Windows");
    auto& m = rig.main();
    m.gameDataUrl = rig.body(0);
    // This minimum would block version 1.3.12. The empty one from the file replaces it and counts
    // as 0, so no version is below it.
    m.minimumVersionNumber = "9.9.9";
    m.thisVersionNumber = "1.3.12";
    m.downloadGameValuesTime = 86400;
    m.loadGameValues();
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(m.minimumVersionNumber, "");
    EXPECT_TRUE(m.iap1_campaign);

    m.popupContent = "";
    m.play();
    m.updateCheck();
    EXPECT_TRUE(m.isPlaying());
    EXPECT_EQ(m.popupContent, "");
    m.stop();
}

TEST(LiveValues, FailedDownloadKeepsEveryValueUntilAnotherDay) {
    // The first two bodies are broken in different ways, one by a piece without "=" and one by a
    // byte that is not valid UTF-8. The third is good and serves the case where the answer is held
    // back.
    FetchRig rig({"minimumVersionNumber=1.3.0&oops", "minimumVersionNumber=1.3.\xFF", kFile}, "iOS");
    struct Case {
        const char* what;
        std::string url;
        bool silent;
    };
    const std::vector<Case> cases = {
        {"status 404", rig.status(404), false},
        {"nothing listens", rig.closedPort(), false},
        {"no host", "", false},
        {"no query string", rig.body(0), false},
        {"not UTF-8", rig.body(1), false},
        {"silent for three seconds", rig.held(2), true},
    };
    auto& m = rig.main();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from the same known values. The counter at 90000 is past the 86400
        // needed, so the download does start.
        m.minimumVersionNumber = "1.2.8";
        m.iap1_campaign = true;
        m.iap_campaign_startTime = 5;
        m.downloadGameValuesTime = 90000;
        m.gameDataUrl = c.url;

        m.loadGameValues();
        m.clearAllIntervals();
        if (c.silent) {
            // The order matters: the guard's three seconds run out first and the good answer is
            // released afterwards. Arriving that late, it must not change any value.
            rig.player.advanceMs(3020);
            rig.server.release();
        }
        ASSERT_TRUE(rig.settle());
        // Gives a late effect of the answer time to show before the values are checked.
        rig.player.advanceMs(100);

        EXPECT_EQ(m.minimumVersionNumber, "1.2.8");
        EXPECT_TRUE(m.iap1_campaign);
        EXPECT_EQ(m.iap_campaign_startTime, 5);
        EXPECT_TRUE(m.gamevaluesTimeToload);
        EXPECT_EQ(m.downloadGameValuesTime, 0);
        EXPECT_EQ(m.loadGameValues_interval_timeout, nullptr);
    }
}

}  // namespace
