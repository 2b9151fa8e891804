/*
 * Checks the windowed host at four levels: start-up refusals that never open a window, the panels
 * laid over the movie, the arithmetic of frame pacing, and a real window on a virtual display. The
 * WindowOnDisplay tests skip themselves unless LONGSHOT_WINDOW_CHILD is set. The WindowUnderXvfb
 * tests start this same executable again under xvfb-run with that variable and a filter naming one
 * such test, then judge it by exit code and captured output, so the filter strings must follow the
 * test names. The overlay tests need no display: they advance a TestPlayer by hand and call
 * update() before they read or press a panel.
 */
#include <gtest/gtest.h>

#include <cairo.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/FramePacer.h"
#include "app/GameFactory.h"
#include "app/HostOverlay.h"
#include "app/Launcher.h"
#include "app/WindowHost.h"
#include "platform/device/Settings.h"
#include "platform/geom/Point.h"
#include "platform/ext/store/DesktopStore.h"
#include "platform/ext/store/InAppBilling.h"
#include "platform/ext/store/PurchaseEvent.h"
#include "platform/ext/store/StoreServices.h"
#include "platform/ext/video/DesktopRewardedVideo.h"
#include "platform/ext/video/IronSource.h"
#include "platform/ext/video/VideoServices.h"
#include "platform/storage/DataFolderLock.h"
#include "SampleRoot.h"
#include "support/TempDir.h"
#include "support/TestPlayer.h"
#include "support/ReadFile.h"

using namespace platform;
using app_test::SampleRoot;

namespace {

using Lines = std::vector<std::string>;

// Sets (or, with nullopt, removes) environment variables for one scope.
class EnvOverride {
public:
    // Saves the old value of each variable before changing it, so the destructor can put back
    // exactly what was there, including a variable that did not exist.
    explicit EnvOverride(std::map<std::string, std::optional<std::string>> values) {
        for (const auto& [name, value] : values) {
            const char* old = std::getenv(name.c_str());
            // The text is copied at once because the pointer from getenv may be invalidated by the
            // setenv or unsetenv that follows.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
    }
    // Runs on an early return from a failed ASSERT or a skip too, so later tests in the process
    // see the environment they would have seen without this one.
    ~EnvOverride() {
        for (const auto& [name, value] : saved_) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
    }

private:
    // nullopt means the variable was absent, which is kept apart from one that was set to an empty
    // string.
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST(WindowHostDisplay, WithoutADisplayItNamesTheWaysOut) {
    // SDL_VIDEODRIVER goes as well as the two display variables: a driver such as dummy would let
    // SDL start with no display at all.
    EnvOverride env({{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}});
    testing_support::TempDir dir;
    std::ostringstream out, err;
    const int code = Launcher::run({"--data-dir", dir.str()}, app_test::sampleFactory(), out, err);
    const std::string message = err.str();
    EXPECT_EQ(code, 2);
    EXPECT_NE(message.find("--headless"), std::string::npos) << message;
    EXPECT_NE(message.find("xvfb-run"), std::string::npos) << message;
    // Exactly one newline means the whole advice fits on a single line of the terminal.
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_TRUE(SampleRoot::journal().empty()) << "the movie never started";
}

// Started from the desktop, the game has no terminal: a data folder held by
// another running game is said in a message as well, before any window opens
// or any file of the folder is touched.
TEST(WindowHostDisplay, AFolderInUseIsSaidInAMessageAndNothingStarts) {
    // With the dummy driver a missing display cannot be what stops the run, so the exit code
    // expected below belongs to the folder lock.
    EnvOverride env({{"SDL_VIDEODRIVER", std::string("dummy")}});
    testing_support::TempDir dir;
    // Held until the end of the test, so run() meets a taken lock although both sides live in the
    // same process.
    const DataFolderLock otherGame = DataFolderLock::take(dir.path());
    ASSERT_EQ(otherGame.state(), DataFolderLock::State::Held);
    std::vector<std::string> messages;
    WindowHost::Hooks hooks;
    hooks.showMessage = [&](const std::string& text) { messages.push_back(text); };
    std::ostringstream err;
    const int code = WindowHost::run(app_test::commandLine({"--data-dir", dir.str(), "--run-ms", "100"}),
                                     app_test::sampleFactory(), err, hooks);
    EXPECT_EQ(code, 5);
    // The first letter is left out because the sentence appears twice: in lower case after the
    // program name on the error stream, and with a capital at the start of the message.
    const std::string why = "he data folder " + dir.str() + " is in use by another running game";
    EXPECT_NE(err.str().find("longshot: t" + why), std::string::npos) << err.str();
    ASSERT_EQ(messages.size(), 1u);
    // rfind with position 0 tries only the start of the text, so this demands that the message
    // begins with the sentence.
    EXPECT_EQ(messages[0].rfind("T" + why, 0), 0u) << messages[0];
    EXPECT_TRUE(SampleRoot::journal().empty()) << "the movie never started";
    // The one entry allowed is the lock file, which the other holder accounts for; anything else
    // would show that the refused run had written to the folder.
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) files.push_back(entry.path().filename());
    EXPECT_EQ(files, std::vector<std::string>{DataFolderLock::kFileName});
}

// The smallest movie that will do: one symbol with a single frame, as the overlay tests look at
// the services and panels and not at the stage.
const char* kStoreMovie = R"({"symbols":{"MainTimeline":{"frames":1}}})";

// The ask policy is what makes a purchase wait for the panel. Title and priceString supply its
// wording: Gold Pack and $0.99 become "Buy Gold Pack for $0.99?".
Environment storeEnvironment() {
    Environment env;
    env.settings = std::make_shared<Settings>(nlohmann::json::parse(R"({
      "store": {"policy": "ask", "products": [
        {"id": "gold", "title": "Gold Pack", "price": 0.99, "priceString": "$0.99"}]},
      "video": {"available": true}})"));
    return env;
}

// Gives a point certain to hit the button, in the coordinates press() takes: x 100 with width 80
// gives 140.
Point centre(const HostOverlay::Button& b) {
    return {b.bounds.x + b.bounds.width / 2, b.bounds.y + b.bounds.height / 2};
}

TEST(WindowOverlay, PurchaseConfirmationAnswersTheStore) {
    testing_support::TestPlayer player(kStoreMovie, nullptr, "MainTimeline", 1, storeEnvironment());
    player.start();
    // One player, store and overlay serve both cases below, so the second also proves that a
    // closed panel can come up again.
    InAppBilling& billing = player.runtime().service<StoreServices>().billing();
    Lines outcomes;
    // Both event types write to the same list, so the comparison covers their order as well as
    // their content.
    for (const char* type : {PurchaseEvent::PURCHASES_UPDATED, PurchaseEvent::PURCHASE_FAILED})
        billing.addEventListener(type, Listener([&outcomes](Event& e) {
            // A cast to a reference throws if the event is of another type, which fails the test
            // instead of recording nonsense.
            const auto& p = dynamic_cast<PurchaseEvent&>(e);
            // An event without transactions is recorded by its error code, as in
            // "purchaseFailed:-1005"; otherwise the state of the first transaction is used.
            outcomes.push_back(e.type() + ":" + (p.data.empty() ? p.errorCode : p.data.front().transactionState));
        }));

    HostOverlay overlay(player);
    EXPECT_FALSE(overlay.update());
    EXPECT_FALSE(overlay.press(568, 320)) << "no panel, the press is the game's";

    struct Case {
        std::string button;
        Lines outcomes;
    };
    // Both answers are preceded by the purchasing update; only the second line depends on the
    // button.
    const std::vector<Case> cases = {
        {"Approve", {"purchasesUpdated:transaction:purchasing", "purchasesUpdated:transaction:purchased"}},
        {"Cancel", {"purchasesUpdated:transaction:purchasing", "purchaseFailed:-1005"}},
    };
    for (const Case& c : cases) {
        outcomes.clear();
        ASSERT_TRUE(billing.makePurchase({"gold", 1}));
        player.advanceFrames(1);
        ASSERT_TRUE(overlay.update()) << c.button;
        EXPECT_EQ(overlay.message(), "Buy Gold Pack for $0.99?");
        ASSERT_EQ(overlay.buttons().size(), 2u);
        EXPECT_EQ(overlay.buttons()[0].label, "Approve");
        EXPECT_EQ(overlay.buttons()[1].label, "Cancel");

        // The panel is modal: the press counts as handled, so the game must not get it, yet the
        // question stays open.
        EXPECT_TRUE(overlay.press(5, 5)) << "a press beside the buttons is swallowed";
        EXPECT_TRUE(overlay.active());
        const HostOverlay::Button& button = overlay.buttons()[c.button == "Approve" ? 0 : 1];
        // Worked out before the press, since an accepted press closes the panel and the reference
        // to its button should not be relied on after that.
        const Point at = centre(button);
        EXPECT_TRUE(overlay.press(at.x, at.y));
        EXPECT_FALSE(overlay.active()) << c.button;
        // The outcome is compared only after another frame, which gives the store the chance to
        // deliver its event.
        player.advanceFrames(1);
        EXPECT_EQ(outcomes, c.outcomes) << c.button;
    }
}

TEST(WindowOverlay, VideoPanelCountsDownAndCloses) {
    testing_support::TestPlayer player(kStoreMovie, nullptr, "MainTimeline", 1, storeEnvironment());
    player.start();
    IronSource& ironSource = player.runtime().service<VideoServices>().ironSource();
    ironSource.init("key", {IronSource::REWARDED_VIDEO});
    player.advanceFrames(1);
    ironSource.showRewardedVideo();

    HostOverlay overlay(player);
    ASSERT_TRUE(overlay.update());
    EXPECT_EQ(overlay.message(), "Video 5");
    // The countdown follows the player's clock, not wall time: 5 at the start, 4 after 1000 ms, 1
    // after 4000 ms in all. Each advance is followed by update() before the text is read.
    player.advanceMs(1000);
    overlay.update();
    EXPECT_EQ(overlay.message(), "Video 4");
    player.advanceMs(3000);
    overlay.update();
    EXPECT_EQ(overlay.message(), "Video 1");
    ASSERT_EQ(overlay.buttons().size(), 1u);
    // Pressed with a second still to go, so it is the button that ends the video and not the
    // countdown.
    const Point at = centre(overlay.buttons()[0]);
    EXPECT_TRUE(overlay.press(at.x, at.y));
    EXPECT_FALSE(overlay.active());
    EXPECT_FALSE(player.runtime().service<VideoServices>().desktop()->playing());
}

TEST(WindowOverlay, DrawsOnlyWhileAPanelIsUp) {
    testing_support::TestPlayer player(kStoreMovie, nullptr, "MainTimeline", 1, storeEnvironment());
    player.start();
    // The size matches the stage, so pixel positions here are the same numbers as the overlay's
    // own coordinates.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1136, 640);
    cairo_t* cr = cairo_create(surface);
    // Cairo may hold back drawing, hence the flush before memory is read. The stride is in bytes,
    // so the row is found on a byte pointer and only then indexed as 32-bit pixels. The format is
    // a native-endian word with alpha on top, which makes opaque white 0xffffffff on any machine.
    auto pixel = [&](int x, int y) {
        cairo_surface_flush(surface);
        const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        return reinterpret_cast<const uint32_t*>(row)[x];
    };
    // Starting from opaque white makes any dimming or panel visible as a changed value.
    auto clear = [&] {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
    };

    HostOverlay overlay(player);
    clear();
    overlay.update();
    overlay.draw(cr);
    EXPECT_EQ(pixel(5, 5), 0xffffffffu);
    EXPECT_EQ(pixel(568, 250), 0xffffffffu);

    player.runtime().service<StoreServices>().billing().makePurchase({"gold", 1});
    // No frame is advanced after makePurchase here: update() alone has to find the pending
    // question.
    ASSERT_TRUE(overlay.update());
    clear();
    overlay.draw(cr);
    EXPECT_NE(pixel(5, 5), 0xffffffffu) << "the stage is dimmed";
    EXPECT_NE(pixel(5, 5), pixel(300, 220)) << "the panel stands out";
    const Point approve = centre(overlay.buttons()[0]);
    const Point cancel = centre(overlay.buttons()[1]);
    // Both buttons are sampled at the same offset from their centres, so a difference means they
    // are painted differently at matching spots.
    EXPECT_NE(pixel(int(approve.x) - 60, int(approve.y)), pixel(int(cancel.x) - 60, int(cancel.y)));

    // The context goes first, then the surface it draws on; cairo objects are counted by hand and
    // are not freed by scope.
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

TEST(WindowPacing, FiftyFramesASecondAtMostFiveAtOnce) {
    struct Case {
        std::vector<double> elapsed;  // wall time between passes
        std::vector<int> frames;      // frames run in each pass
        double untilNext;             // after the last pass
    };
    // A frame is due every 20 ms and the remainder carries over: 45 ms runs 2 frames and keeps 5,
    // so 15 more make the next. A pass runs at most 5: of 130 ms the sixth frame is dropped but
    // the odd 10 ms stay, so 10 more complete a frame. A negative time counts as nothing: after -5
    // and 5 there are 15 ms to go, not 20.
    const std::vector<Case> cases = {
        {{10, 10}, {0, 1}, 20},
        {{19.5, 0.5}, {0, 1}, 20},
        {{45, 15}, {2, 1}, 20},
        {{16.7, 16.7, 16.7, 16.7, 16.7, 16.7}, {0, 1, 1, 1, 1, 1}, 19.8},
        {{100}, {5}, 20},
        {{130, 10}, {5, 1}, 20},
        {{1000, 5, 15}, {5, 0, 1}, 20},
        {{-5, 5}, {0, 0}, 15},
    };
    for (const Case& c : cases) {
        FramePacer pacer;
        std::vector<int> frames;
        for (double ms : c.elapsed) frames.push_back(pacer.advance(ms));
        EXPECT_EQ(frames, c.frames) << testing::PrintToString(c.elapsed);
        // A tolerance is needed because sums of 16.7 are not exact in binary: six of them give
        // 100.2, five frames and 0.2 left, hence 19.8.
        EXPECT_NEAR(pacer.msUntilNextFrame(), c.untilNext, 1e-9) << testing::PrintToString(c.elapsed);
    }
}

// Runs in a child process under a display (see WindowUnderXvfb).
TEST(WindowOnDisplay, ShowsTheFirstFrameAndClosesAfterDeactivate) {
    // Keeps an ordinary run of the test binary from opening a window; only the parent test sets
    // the variable.
    if (!std::getenv("LONGSHOT_WINDOW_CHILD")) GTEST_SKIP() << "runs inside WindowUnderXvfb";
    testing_support::TempDir dir;
    const CommandLine cl = app_test::commandLine({"--data-dir", dir.str()});
    uint32_t shown = 0, stage = 0, corner = 0;
    int drawn = 0;
    WindowHost::Hooks hooks;
    hooks.frameDrawn = [&](WindowHost& host) {
        // Only the first frame is sampled, while the counter goes on for any drawn before the
        // window has closed.
        if (drawn++ > 0) return;
        int w = 0, h = 0;
        host.outputSize(w, h);
        // The middle of the output is compared with the middle of the 1136 by 640 stage, a point
        // that stays the middle when a centred stage is scaled to the window.
        shown = host.windowPixel(w / 2, h / 2);
        stage = host.stagePixel(568, 320);
        corner = host.stagePixel(20, 20);
        // No --run-ms is given, so this request is what brings run() to its end.
        host.requestClose();
    };
    std::ostringstream err;
    const int code = WindowHost::run(cl, app_test::sampleFactory(), err, hooks);
    EXPECT_EQ(code, 0) << err.str();
    // Needed beside the pixel checks: had the hook never run, shown and stage would both still be
    // 0 and compare equal.
    EXPECT_GE(drawn, 1);
    EXPECT_EQ(corner, 0xff203040u) << "the sample's background";
    EXPECT_EQ(shown, stage) << "the window shows the stage";
    ASSERT_FALSE(SampleRoot::journal().empty());
    EXPECT_EQ(SampleRoot::journal().back(), "deactivate");
}

// Runs in a child process under a display (see WindowUnderXvfb).
TEST(WindowOnDisplay, ScriptPlaysBeforeTheFirstFrame) {
    if (!std::getenv("LONGSHOT_WINDOW_CHILD")) GTEST_SKIP() << "runs inside WindowUnderXvfb";
    testing_support::TempDir dir;
    const std::string script = dir.str() + "/prelude.txt";
    // The temporary stream is destroyed at the end of the statement, so the script is flushed and
    // closed before run() reads it.
    std::ofstream(script) << "wait 200\n";
    const CommandLine cl = app_test::commandLine({"--data-dir", dir.str(), "--script", script, "--run-ms", "100"});
    std::vector<double> shownAt;
    WindowHost::Hooks hooks;
    // Times are taken from the player's clock, so a slow machine does not change them.
    hooks.frameDrawn = [&](WindowHost& host) { shownAt.push_back(host.player().nowMs()); };
    std::ostringstream err;
    const int code = WindowHost::run(cl, app_test::sampleFactory(), err, hooks);
    EXPECT_EQ(code, 0) << err.str();
    ASSERT_FALSE(shownAt.empty());
    EXPECT_GE(shownAt.front(), 200) << "the script played before the window showed a frame";
    ASSERT_FALSE(SampleRoot::journal().empty());
    EXPECT_EQ(SampleRoot::journal().back(), "deactivate");
}

// Runs in a child process under a display (see WindowUnderXvfb).
TEST(WindowOnDisplay, ScriptPastShowPlaysInTheWindow) {
    if (!std::getenv("LONGSHOT_WINDOW_CHILD")) GTEST_SKIP() << "runs inside WindowUnderXvfb";
    testing_support::TempDir dir;
    const std::string script = dir.str() + "/shown.txt";
    // The wait before show passes without a drawn frame. The first tap then comes at about 100 ms
    // and the second at about 200, and the last wait leaves frames to run after the second tap's
    // has been drawn.
    std::ofstream(script) << "wait 100\nshow\ntap root.btn_fire\nwait 100\ntap root.btn_fire\nwait 100\n";
    const std::string log = dir.str() + "/frames.log";
    const CommandLine cl = app_test::commandLine(
        {"--data-dir", dir.str(), "--script", script, "--run-ms", "40", "--frame-stats", "--frame-log", log});
    std::vector<double> shownAt;
    size_t counted = 0;
    WindowHost::Hooks hooks;
    hooks.frameDrawn = [&](WindowHost& host) {
        shownAt.push_back(host.player().nowMs());
        // Overwritten at each drawn frame, so it ends up as the count at the last draw and not at
        // the end of the run.
        counted = host.frameStats().count();
    };
    std::ostringstream err;
    const int code = WindowHost::run(cl, app_test::sampleFactory(), err, hooks);
    EXPECT_EQ(code, 0) << err.str();
    // Each tap changes the label: the frame after it is shown while the
    // script plays on, and every frame of the script is counted.
    ASSERT_GE(shownAt.size(), 2u);
    // The window of 40 ms is two frames at 20 ms each, so the change must appear right after the
    // tap and not when the script ends.
    EXPECT_GT(shownAt[0], 100);
    EXPECT_LE(shownAt[0], 140) << "shown in the frame after the first tap";
    EXPECT_GT(shownAt[1], 200);
    EXPECT_LE(shownAt[1], 240) << "shown in the frame after the second tap";
    // The taps lie 100 ms apart, which is five frames of 20 ms.
    EXPECT_EQ(counted, 5u) << "the five frames of the script before the second tap's are counted";
    // The log has a line for every frame counted: film, film frame, CPU ms, work ms.
    std::ifstream in(log);
    std::string line;
    size_t logged = 0;
    while (std::getline(in, line)) {
        ++logged;
        // The whole line has to match. The film frame may be negative and both times have two
        // decimals, as in "Main 12 0.31 1.04".
        EXPECT_TRUE(std::regex_match(line, std::regex(R"(\S+ -?\d+ \d+\.\d\d \d+\.\d\d)"))) << line;
    }
    // More lines than counted, because frames go on being logged after the last draw took its
    // count.
    EXPECT_GT(logged, counted);
}

// The shell's own lookup answers through its exit status; if no shell can be started the result is
// not 0 either, and the tests skip.
bool haveXvfb() {
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

struct WindowProcess {
    // The exit status, or -1 when the shell did not end by exiting.
    int code;
    std::string output;
};

// Parallel test processes start their search for a free display apart. In a
// sanitizer build the child skips the leak check: SDL unloads the X11
// libraries it opened, so what they keep until exit has no name to suppress.
// The child gets a session-bus address that answers nothing: without one,
// SDL's D-Bus library forks a bus launcher, and a fork under the sanitizer's
// allocator can deadlock the child.
WindowProcess underXvfb(const std::string& command, const std::string& dir) {
    const std::string log = dir + "/output.txt";
    // Gives 100 to 899: process 12345 starts at 445. From there the -a option moves on to a free
    // number.
    const std::string firstDisplay = std::to_string(100 + getpid() % 800);
    // The :+ form adds the existing options and a colon only if there are some, so an unset
    // variable yields just detect_leaks=0. The command and the log path enter the shell line as
    // they stand, so callers must quote whatever needs it.
    const std::string line = "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" "
                             "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/longshot-test-bus LONGSHOT_AUDIO=silent xvfb-run -a -n " + firstDisplay +
                             " -s '-screen 0 1280x800x24' " + command + " >" + log + " 2>&1";
    // Blocks until the child has finished, so the log is complete when it is read.
    const int status = std::system(line.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, testing_support::readFile(log)};
}

TEST(WindowUnderXvfb, WindowShowsTheMovieAndClosesCleanly) {
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    testing_support::TempDir dir;
    // The parent's process number is spelled out because /proc/self would mean whichever program
    // resolves it, here env. The parent is waiting in underXvfb, so the entry stays valid.
    const WindowProcess child = underXvfb(
        "env LONGSHOT_WINDOW_CHILD=1 /proc/" + std::to_string(getpid()) +
            "/exe --gtest_filter=WindowOnDisplay.ShowsTheFirstFrameAndClosesAfterDeactivate",
        dir.str());
    EXPECT_EQ(child.code, 0) << child.output;
    // Exit code 0 is not enough: a skipped test, or a filter that matches nothing, also ends with
    // 0. This line proves that one test ran.
    EXPECT_NE(child.output.find("[  PASSED  ] 1 test"), std::string::npos) << child.output;
    EXPECT_EQ(child.output.find("SKIPPED"), std::string::npos) << child.output;
}

TEST(WindowUnderXvfb, ScriptPlaysBeforeTheWindow) {
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    testing_support::TempDir dir;
    const WindowProcess child = underXvfb(
        "env LONGSHOT_WINDOW_CHILD=1 /proc/" + std::to_string(getpid()) +
            "/exe --gtest_filter=WindowOnDisplay.ScriptPlaysBeforeTheFirstFrame",
        dir.str());
    EXPECT_EQ(child.code, 0) << child.output;
    // Also catches a child that skipped, since a skipped test is not counted as passed.
    EXPECT_NE(child.output.find("[  PASSED  ] 1 test"), std::string::npos) << child.output;
}

TEST(WindowUnderXvfb, ScriptPastShowPlaysInTheWindow) {
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    testing_support::TempDir dir;
    const WindowProcess child = underXvfb(
        "env LONGSHOT_WINDOW_CHILD=1 /proc/" + std::to_string(getpid()) +
            "/exe --gtest_filter=WindowOnDisplay.ScriptPastShowPlaysInTheWindow",
        dir.str());
    EXPECT_EQ(child.code, 0) << child.output;
    EXPECT_NE(child.output.find("[  PASSED  ] 1 test"), std::string::npos) << child.output;
}

TEST(WindowUnderXvfb, BinaryClosesAfterRunMs) {
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    testing_support::TempDir dir;
    // The path is in single quotes because it passes through a shell. This starts the game itself
    // and not the test binary, so neither the child variable nor a filter is given.
    const std::string command = std::string("'") + LONGSHOT_BINARY + "' --run-ms 200 --data-dir " + dir.str();
    const WindowProcess p = underXvfb(command, dir.str());
    EXPECT_EQ(p.code, 0) << p.output;
}

}  // namespace
