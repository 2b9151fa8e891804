/*
 * Checks the application object that each movie owns: activation, invocations, exit requests and
 * the version number. The tests reach it through Movie, which starts a player, and record turns
 * its events into lines of a log. An invocation is delivered inside invoke when a listener is
 * present and nothing is waiting. Otherwise it is queued and goes out, in order, on the next frame
 * that has a listener.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/device/InvokeEvent.h"
#include "platform/device/NativeApplication.h"
#include "platform/device/Settings.h"
#include "platform/player/Log.h"
#include "support/TestPlayer.h"

using namespace platform;

namespace {

using Lines = std::vector<std::string>;
constexpr const char* kMovie = R"({"symbols":{"MainTimeline":{"frames":1}}})";

struct Movie {
    testing_support::TestPlayer player;
    explicit Movie(Environment env = {}) : player(kMovie, nullptr, "MainTimeline", 1, std::move(env)) {
        player.start();
    }
    // This looks up the current movie's application, not the one of this player, so it must be
    // called while this Movie is the current one.
    NativeApplication& app() { return NativeApplication::nativeApplication(); }
};

// Logs every application event as "activate", "deactivate" or "invoke:a|b".
void record(NativeApplication& app, Lines& log) {
    // The listeners keep a reference to the log, so it must live for as long as events are sent.
    for (const char* type : {Event::ACTIVATE, Event::DEACTIVATE})
        app.addEventListener(type, Listener([&log](Event& e) { log.push_back(e.type()); }));
    app.addEventListener(InvokeEvent::INVOKE, Listener([&log](Event& e) {
        std::string line = "invoke:";
        // A bar follows each argument, so no arguments give "invoke:" and a single empty one would
        // give "invoke:|".
        for (const std::string& a : dynamic_cast<InvokeEvent&>(e).arguments) line += a + "|";
        log.push_back(line);
    }));
}

TEST(NativeApplicationActivation, DispatchesOnlyOnRealChanges) {
    struct Case {
        std::string calls;  // a = activate, d = deactivate
        Lines expected;
        bool activeAfter;
    };
    // The application starts inactive, so a first deactivate changes nothing. In "daad" the first
    // d and the second a are ignored, which leaves one activate and one deactivate.
    const std::vector<Case> cases = {
        {"", {}, false},
        {"d", {}, false},
        {"a", {"activate"}, true},
        {"aa", {"activate"}, true},
        {"ada", {"activate", "deactivate", "activate"}, true},
        {"addd", {"activate", "deactivate"}, false},
        {"daad", {"activate", "deactivate"}, false},
    };
    for (const Case& c : cases) {
        Movie m;
        Lines log;
        record(m.app(), log);
        for (char call : c.calls) call == 'a' ? m.app().activate() : m.app().deactivate();
        EXPECT_EQ(log, c.expected) << c.calls;
        EXPECT_EQ(m.app().active(), c.activeAfter) << c.calls;
    }
}

TEST(NativeApplicationActivation, TargetIsTheApplicationAndStateIsSetBeforeListenersRun) {
    Movie m;
    std::vector<bool> seenActive;
    EventDispatcher* target = nullptr;
    auto listener = Listener([&](Event& e) {
        // The state is read while the listener runs, so it has to be changed before the event is
        // dispatched.
        seenActive.push_back(m.app().active());
        target = e.target();
    });
    m.app().addEventListener(Event::ACTIVATE, listener);
    m.app().addEventListener(Event::DEACTIVATE, listener);
    m.app().activate();
    m.app().deactivate();
    EXPECT_EQ(seenActive, (std::vector<bool>{true, false}));
    EXPECT_EQ(target, &m.app());
}

TEST(NativeApplicationInvoke, ListenerPresentGetsArgumentsAtOnce) {
    Movie m;
    Lines log;
    record(m.app(), log);
    m.app().invoke({});
    m.app().invoke({"longshot://mission/7", "extra"});
    // No frame was played, so both events must have arrived inside invoke.
    EXPECT_EQ(log, (Lines{"invoke:", "invoke:longshot://mission/7|extra|"}));
}

TEST(NativeApplicationInvoke, EarlyInvocationsWaitForTheFirstListenerThenArriveInOrderNextFrame) {
    Movie m;
    // An invocation without arguments also takes a place in the queue, and later arrives as a bare
    // "invoke:".
    m.app().invoke({});
    m.app().invoke({"longshot://a"});
    m.player.advanceFrames(2);  // nobody listens: they keep waiting

    Lines log;
    record(m.app(), log);
    // A listener exists by now, but "b" must still queue: delivered at once, it would overtake the
    // two that are waiting.
    m.app().invoke({"longshot://b"});  // queued behind the earlier ones
    EXPECT_TRUE(log.empty()) << "delivered inside addEventListener";
    m.player.advanceFrames(1);
    EXPECT_EQ(log, (Lines{"invoke:", "invoke:longshot://a|", "invoke:longshot://b|"}));

    // The queue is empty again, so "c" arrives inside invoke. The extra frame shows that it isn't
    // sent twice: three lines from the queue and this one make four.
    m.app().invoke({"longshot://c"});
    EXPECT_EQ(log.back(), "invoke:longshot://c|");
    m.player.advanceFrames(1);
    EXPECT_EQ(log.size(), 4u);
}

TEST(NativeApplicationInvoke, ListenerRemovedBeforeDeliveryLeavesThemWaiting) {
    Movie m;
    m.app().invoke({"x"});
    Lines log;
    auto listener = Listener([&log](Event&) { log.push_back("first"); });
    m.app().addEventListener(InvokeEvent::INVOKE, listener);
    // A frame is now played with no listener left. The queue must look for listeners when it
    // delivers, not when one is added, or "x" would be lost here.
    m.app().removeEventListener(InvokeEvent::INVOKE, listener);
    m.player.advanceFrames(1);
    EXPECT_TRUE(log.empty());
    m.app().addEventListener(InvokeEvent::INVOKE, Listener([&log](Event&) { log.push_back("second"); }));
    m.player.advanceFrames(1);
    EXPECT_EQ(log, Lines{"second"});
}

TEST(NativeApplicationExit, RecordsTheRequestAndTheScriptRunsOn) {
    Movie m;
    EXPECT_FALSE(m.app().exitRequested());
    bool openedUrl = false;
    m.app().addEventListener(Event::DEACTIVATE, Listener([&](Event&) {
        // The first request wins: after exit(0) and exit(3) the code stays 0. The flag set
        // afterwards shows that exit returns to its caller.
        NativeApplication::nativeApplication().exit(0);
        NativeApplication::nativeApplication().exit(3);
        openedUrl = true;
    }));
    // Deactivating an inactive application dispatches nothing, so it has to be activated first for
    // the listener to run.
    m.app().activate();
    m.app().deactivate();
    EXPECT_TRUE(openedUrl);
    EXPECT_TRUE(m.app().exitRequested());
    EXPECT_EQ(m.app().exitCode(), 0);
    m.player.advanceFrames(2);  // the movie still runs until the host stops
    EXPECT_EQ(m.player.runtime().clock().frameIndex(), 2);
}

TEST(NativeApplicationDescriptor, VersionNumberFromSettingsElseDefault) {
    struct Case {
        nlohmann::json settings;
        std::string expected;
        bool logs;
    };
    // The number 4 is not turned into the text "4". It counts as missing, giving the default
    // version and a log line.
    const std::vector<Case> cases = {
        {{{"app", {{"versionNumber", "2.3.1"}}}}, "2.3.1", false},
        {nlohmann::json::object(), "1.0.0", true},
        {{{"app", {{"versionNumber", 4}}}}, "1.0.0", true},
    };
    for (const Case& c : cases) {
        Lines lines;
        // The sink is set before the movie is built, so a warning is caught whenever the setting
        // is read, and it is cleared before its vector goes away.
        platform::Log::setSink([&lines](platform::Log::Level, const std::string& line) { lines.push_back(line); });
        Environment env;
        env.settings = std::make_shared<Settings>(c.settings);
        Movie m(env);
        EXPECT_EQ(m.app().applicationDescriptor().versionNumber(), c.expected) << c.settings.dump();
        platform::Log::setSink({});
        EXPECT_EQ(!lines.empty(), c.logs) << c.settings.dump();
    }
}

TEST(NativeApplicationService, EachMovieHasItsOwn) {
    Movie first;
    NativeApplication& firstApp = first.app();
    // These values differ from the starting ones, so an object shared between movies would show
    // them in the second.
    firstApp.activate();
    firstApp.exit(1);
    {
        Movie second;
        EXPECT_NE(&second.app(), &firstApp);
        EXPECT_FALSE(second.app().active());
        EXPECT_FALSE(second.app().exitRequested());
    }
    // With the second movie gone, the lookup must find the first application again, with its state
    // kept.
    EXPECT_EQ(&first.app(), &firstApp);
    EXPECT_TRUE(first.app().active());
}

}  // namespace
