/*
 * Checks local notifications through the Notifications service, with the desktop backend that
 * keeps its state in notifications.json and with a scripted double. Requests change the backend's
 * state inside the call, while events such as an authorisation change wait for the next frame.
 * Movie listens from its start and writes each event down as one line, so a test can compare a
 * whole frame at once. Starting a second Movie over the same folder shows what survives from one
 * launch to the next.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/events/Listener.h"
#include "platform/ext/notifications/AuthorisationEvent.h"
#include "platform/ext/notifications/AuthorisationStatus.h"
#include "platform/ext/notifications/ChannelBuilder.h"
#include "platform/ext/notifications/DesktopNotifications.h"
#include "platform/ext/notifications/NotificationBuilder.h"
#include "platform/ext/notifications/NotificationEvent.h"
#include "platform/ext/notifications/Notifications.h"
#include "platform/ext/notifications/NotificationsDouble.h"
#include "platform/ext/notifications/NotificationsService.h"
#include "platform/player/Log.h"
#include "support/TempDir.h"
#include "support/LogCapture.h"
#include "support/TestPlayer.h"
#include "support/ReadFile.h"

using namespace platform;
using testing_support::TempDir;
using testing_support::TestPlayer;
using Lines = std::vector<std::string>;

namespace {

constexpr const char* kMovie = R"({"symbols":{"MainTimeline":{"frames":1}}})";

std::int64_t wallNowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

Environment environment(const std::string& dataDir, nlohmann::json settings = nlohmann::json::object()) {
    Environment env;
    env.dataDir = dataDir;
    env.settings = std::make_shared<Settings>(std::move(settings));
    return env;
}

std::string describe(Event& e) {
    std::string line = e.type();
    // The space before the payload is written even when the payload is empty, so an arrival with
    // id 9 and no payload reads "notification 9 " with a trailing space.
    if (auto* n = dynamic_cast<NotificationEvent*>(&e)) line += " " + std::to_string(n->id) + " " + n->payload;
    if (auto* a = dynamic_cast<AuthorisationEvent*>(&e)) line += " " + a->status;
    return line;
}

// A movie whose notification events are written down as they arrive.
struct Movie {
    TestPlayer player;
    Lines events;
    // The listeners sit on the service and not on a backend, so they also hear the double after
    // setBackend. They hold this, so a Movie must not be copied or moved.
    explicit Movie(const Environment& env) : player(kMovie, nullptr, "MainTimeline", 1, env) {
        player.start();
        for (const char* type :
             {NotificationEvent::NOTIFICATION, NotificationEvent::NOTIFICATION_SELECTED, AuthorisationEvent::CHANGED})
            Notifications::service().addEventListener(type, Listener([this](Event& e) { events.push_back(describe(e)); }));
    }
    NotificationsService& service() { return player.runtime().service<NotificationsService>(); }
    Lines nextFrame() {
        // Lines from before this frame are dropped, so what is returned came from this frame
        // alone.
        events.clear();
        player.advanceFrames(1);
        return events;
    }
};

using testing_support::LogCapture;

// Reads the file as it stands on disk now. Text that is not JSON makes parse throw, which fails
// the test.
nlohmann::json savedFile(const TempDir& dir) {
    return nlohmann::json::parse(testing_support::readFile(dir.path() / "notifications.json"));
}

// Fills in every property that the tests read back after a restart. The payload follows from the
// id, so id 4 carries "mission=4".
Notification reminder(int id, int delaySeconds, const std::string& title) {
    return NotificationBuilder()
        .setId(id)
        .setAlert("Longshot")
        .setTitle(title)
        .setBody("Targets are waiting")
        .setSound("sounds/whistle.mp3")
        .enableVibration(true)
        .setDelay(delaySeconds)
        .setPayload("mission=" + std::to_string(id))
        .build();
}

}  // namespace

TEST(NotificationsDesktop, AuthorisationIsDecidedOnceKeptAndAnnouncedLater) {
    struct Case {
        const char* what;
        nlohmann::json settings;
        std::string status;
    };
    const std::vector<Case> cases = {
        {"default", nlohmann::json::object(), AuthorisationStatus::AUTHORISED},
        {"granted", {{"notifications", {{"grantOnRequest", true}}}}, AuthorisationStatus::AUTHORISED},
        {"refused", {{"notifications", {{"grantOnRequest", false}}}}, AuthorisationStatus::DENIED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        // The whole expected line, for example "authorisationChanged denied" for the refused case.
        const std::string changed = std::string(AuthorisationEvent::CHANGED) + " " + c.status;
        {
            Movie movie(environment(dir.str(), c.settings));
            ASSERT_TRUE(Notifications::isSupported());
            EXPECT_FALSE(Notifications::service().hasAuthorisation());
            EXPECT_EQ(Notifications::service().authorisationStatus(), AuthorisationStatus::NOT_DETERMINED);
            Notifications::service().requestAuthorisation();
            EXPECT_TRUE(movie.events.empty());
            EXPECT_EQ(movie.nextFrame(), Lines{changed});
            EXPECT_EQ(Notifications::service().hasAuthorisation(), c.status == AuthorisationStatus::AUTHORISED);
        }
        // The answer holds in the next run, whatever the settings say now.
        Movie movie(environment(dir.str(), {{"notifications", {{"grantOnRequest", c.status != AuthorisationStatus::AUTHORISED}}}}));
        // The settings now say the opposite of the first answer: the refused case runs with
        // grantOnRequest true. DENIED can therefore only come from the saved file.
        EXPECT_EQ(Notifications::service().authorisationStatus(), c.status);
        Notifications::service().requestAuthorisation();
        // Asking again is answered with an event even though the decision is not taken anew, so a
        // game waiting for the answer still gets one.
        EXPECT_EQ(movie.nextFrame(), Lines{changed});
        EXPECT_EQ(Notifications::service().authorisationStatus(), c.status);
    }
}

TEST(NotificationsDesktop, ScheduleChannelsAndBadgeAreKeptAcrossRuns) {
    TempDir dir;
    const std::int64_t before = wallNowMs();
    {
        Movie movie(environment(dir.str()));
        Notifications& n = Notifications::service();
        n.setup(Service{{ChannelBuilder().setId("lg4_channel").setName("LG4 Channel").build()}});
        n.requestAuthorisation();
        n.register_();
        // Three calls use two ids and leave two entries. The second use of id 1 replaces both its
        // title and its delay, 3600 seconds becoming 7200.
        n.notify(reminder(1, 3600, "first"));
        n.notify(reminder(2, 60, "second"));
        n.notify(reminder(1, 7200, "first again"));  // same id: replaces
        n.setBadgeNumber(3);
        // Zero has to overwrite the 3 saved just before; it does not mean that there is nothing to
        // store.
        n.setBadgeNumber(0);
        EXPECT_TRUE(movie.service().desktop()->registered());
        // No frame has run, so the authorisation event is never delivered in this run. The next
        // one still finds the authorisation, because it was saved inside the call.
        EXPECT_TRUE(movie.events.empty());
    }
    const std::int64_t after = wallNowMs();

    Movie movie(environment(dir.str()));
    const DesktopNotifications& desktop = *movie.service().desktop();
    EXPECT_TRUE(Notifications::service().hasAuthorisation());
    EXPECT_EQ(Notifications::service().badgeNumber(), 0);
    ASSERT_EQ(desktop.channels().size(), 1u);
    EXPECT_EQ(desktop.channels()[0].id, "lg4_channel");
    EXPECT_EQ(desktop.channels()[0].name, "LG4 Channel");

    ASSERT_EQ(desktop.scheduled().size(), 2u);
    // Id 2, due after 60 seconds, comes ahead of id 1, whose replacement is due after 7200.
    const auto& second = desktop.scheduled()[0];
    const auto& first = desktop.scheduled()[1];
    EXPECT_EQ(second.notification.id, 2);
    // The due time is a point on the wall clock, counted from the call to notify: 60 seconds are
    // 60'000 ms, added to both limits of the first run. Closing the game does not move it.
    EXPECT_GE(second.dueMs, before + 60'000);
    EXPECT_LE(second.dueMs, after + 60'000);
    EXPECT_EQ(first.notification.id, 1);
    EXPECT_EQ(first.notification.title, "first again");
    EXPECT_EQ(first.notification.alert, "Longshot");
    EXPECT_EQ(first.notification.body, "Targets are waiting");
    EXPECT_EQ(first.notification.sound, "sounds/whistle.mp3");
    EXPECT_TRUE(first.notification.vibrate);
    EXPECT_EQ(first.notification.payload, "mission=1");
    EXPECT_GE(first.dueMs, before + 7'200'000);
    EXPECT_LE(first.dueMs, after + 7'200'000);

    // Cancelling clears the schedule and nothing else. The file is updated at once and still holds
    // the authorisation and the channel.
    Notifications::service().cancelAll();
    EXPECT_TRUE(desktop.scheduled().empty());
    const nlohmann::json saved = savedFile(dir);
    EXPECT_TRUE(saved["notifications"].empty());
    EXPECT_EQ(saved["authorisation"], AuthorisationStatus::AUTHORISED);
    EXPECT_EQ(saved["channels"].size(), 1u);
}

TEST(NotificationsDesktop, NotificationsDueWhileTheGameWasClosedAreGoneAtStart) {
    TempDir dir;
    const std::int64_t now = wallNowMs();
    // All the fields are given because an entry that lacks some makes the whole file count as
    // damaged. The delay is 10 in each, so only the due time tells the entries apart.
    auto entry = [](int id, std::int64_t due) {
        return nlohmann::json{{"id", id},       {"alert", ""},      {"title", "t"},    {"body", "b"},
                              {"sound", ""},    {"vibrate", false}, {"delay", 10},     {"payload", ""},
                              {"due", due}};
    };
    // One entry was due five seconds ago, one is due in an hour and one was due a millisecond ago;
    // only the second may remain.
    std::ofstream(dir.path() / "notifications.json")
        << nlohmann::json{{"version", 1},
                          {"authorisation", "authorised"},
                          {"badge", 2},
                          {"channels", nlohmann::json::array()},
                          {"notifications", {entry(1, now - 5'000), entry(2, now + 3'600'000), entry(3, now - 1)}}}
               .dump();
    Movie movie(environment(dir.str()));
    ASSERT_EQ(movie.service().desktop()->scheduled().size(), 1u);
    EXPECT_EQ(movie.service().desktop()->scheduled()[0].notification.id, 2);
    // The badge stays at 2 although two notifications were dropped; it is stored by itself and not
    // counted from the schedule.
    EXPECT_EQ(Notifications::service().badgeNumber(), 2);
}

TEST(NotificationsDesktop, DamagedFileIsMovedAsideAndStartsEmpty) {
    // Besides broken JSON there are well-formed files with an unknown version or status, a channel
    // without a name, a notification with only an id, and no badge. One bad part is enough to
    // refuse the file.
    const std::vector<std::string> damaged = {
        "not json at all",
        R"({"version":1,"authorisation":"authorised")",
        R"("just a string")",
        R"({"version":7,"authorisation":"authorised","badge":0,"channels":[],"notifications":[]})",
        R"({"version":1,"authorisation":"maybe","badge":0,"channels":[],"notifications":[]})",
        R"({"version":1,"authorisation":"authorised","badge":0,"channels":[{"id":"a"}],"notifications":[]})",
        R"({"version":1,"authorisation":"authorised","badge":0,"channels":[],"notifications":[{"id":1}]})",
        R"({"version":1,"authorisation":"authorised","channels":[],"notifications":[]})",
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        TempDir dir;
        std::ofstream(dir.path() / "notifications.json", std::ios::binary) << text;
        LogCapture log;
        Movie movie(environment(dir.str()));
        // Several of the texts say "authorised", but nothing is taken over from a damaged file, so
        // the player has to be asked again.
        EXPECT_EQ(Notifications::service().authorisationStatus(), AuthorisationStatus::NOT_DETERMINED);
        EXPECT_NE(log.text().find("damaged"), std::string::npos);
        EXPECT_TRUE(movie.service().desktop()->scheduled().empty());

        std::vector<std::filesystem::path> aside;
        // The end of the new name is not known here, so the folder is searched for its fixed
        // start. Just one such file may exist.
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            if (e.path().filename().string().starts_with("notifications.json.damaged-")) aside.push_back(e.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(testing_support::readFile(aside[0]), text);

        // The authorisation is still undetermined at this point, and the notification is stored
        // all the same. The file is there as soon as the call returns.
        Notifications::service().notify(reminder(5, 30, "fresh"));
        EXPECT_EQ(savedFile(dir)["notifications"][0]["title"], "fresh");
    }
}

TEST(NotificationsDesktop, UnsupportedOrWithoutDataFolder) {
    {
        TempDir dir;
        // With support switched off each request is ignored without a sign: no event, no schedule
        // and no file, although a data folder is available.
        Movie movie(environment(dir.str(), {{"notifications", {{"supported", false}}}}));
        EXPECT_FALSE(Notifications::isSupported());
        Notifications::service().requestAuthorisation();
        Notifications::service().notify(reminder(1, 10, "x"));
        EXPECT_EQ(movie.nextFrame(), Lines{});
        EXPECT_FALSE(Notifications::service().hasAuthorisation());
        EXPECT_TRUE(movie.service().desktop()->scheduled().empty());
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "notifications.json"));
    }
    {
        // An empty data folder does not switch notifications off; authorisation and schedule work
        // as usual within the run.
        Movie movie(environment(""));
        Notifications::service().requestAuthorisation();
        Notifications::service().notify(reminder(1, 10, "x"));
        EXPECT_EQ(movie.nextFrame(), Lines{std::string(AuthorisationEvent::CHANGED) + " authorised"});
        EXPECT_EQ(movie.service().desktop()->scheduled().size(), 1u);
    }
}

TEST(NotificationsDouble, ScriptedAuthorisationArrivalsAndRecordedCalls) {
    Movie movie(environment(""));
    auto fake = std::make_shared<NotificationsDouble>();
    // The double starts out authorised and turns to statusOnRequest when asked, so a change from
    // granted to denied can be played.
    fake->status = AuthorisationStatus::AUTHORISED;
    fake->statusOnRequest = AuthorisationStatus::DENIED;
    movie.service().setBackend(fake);
    EXPECT_EQ(movie.service().desktop(), nullptr);
    Notifications& n = Notifications::service();

    EXPECT_TRUE(n.hasAuthorisation());
    n.setup(Service{{ChannelBuilder().setId("lg4_channel").setName("LG4 Channel").build()}});
    n.requestAuthorisation();
    EXPECT_TRUE(movie.events.empty());
    // The new status already holds when the call returns, a frame ahead of the event that
    // announces it.
    EXPECT_FALSE(n.hasAuthorisation());
    n.register_();
    n.notify(reminder(4, 100, "a"));
    // A negative delay is allowed: -5 reaches the backend as 0 and the notification is scheduled
    // like the other.
    n.notify(reminder(9, -5, "b"));
    EXPECT_EQ(fake->scheduled.size(), 2u);
    EXPECT_EQ(fake->scheduled[1].delaySeconds, 0);
    n.cancelAll();
    n.setBadgeNumber(0);

    // arrive does not look at the schedule: id 4 was cancelled just above and is still delivered.
    // The arrival waits for the next frame like the other events.
    fake->arrive(NotificationEvent::NOTIFICATION_SELECTED, 4, "mission=4");
    fake->arrive(NotificationEvent::NOTIFICATION, 9, "");
    EXPECT_EQ(movie.events, Lines{});
    // Events come in the order they were caused, with the authorisation change from the earlier
    // request first.
    EXPECT_EQ(movie.nextFrame(), (Lines{"authorisationChanged denied", "notificationSelected 4 mission=4",
                                        "notification 9 "}));
    // Questions such as hasAuthorisation are not recorded, nor are the arrivals, which come from
    // the test and not from the game.
    EXPECT_EQ(fake->calls, (Lines{"setup", "requestAuthorisation", "register", "notify", "notify", "cancelAll",
                                  "badge"}));
    EXPECT_TRUE(fake->scheduled.empty());
    ASSERT_EQ(fake->channels.size(), 1u);
    EXPECT_EQ(fake->channels[0].name, "LG4 Channel");
}
