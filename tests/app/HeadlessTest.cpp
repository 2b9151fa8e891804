/*
 * Runs the game without a window and checks what its user sees: exit code, messages, written files
 * and the order of events. The HeadlessRun tests stay in this process and use a small sample
 * movie, whose SampleRoot keeps a journal of clicks, invokes and activation. The HeadlessBinary
 * tests start the built program through a shell or as a child process, so there anything one run
 * leaves for the next must pass through the data folder. The HeadlessState test pins down how
 * values are written as JSON.
 */
#include <gtest/gtest.h>

#include <cairo.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameFactory.h"
#include "app/HeadlessHost.h"
#include "app/StateWriter.h"
#include "platform/player/Player.h"
#include "platform/player/Random.h"
#include "platform/value/ValueArray.h"
#include "platform/value/ValueObject.h"
#include "SampleRoot.h"
#include "support/TempDir.h"
#include "support/ProgramRun.h"
#include "support/ReadFile.h"

using namespace platform;
using app_test::SampleRoot;

namespace {

using Args = std::vector<std::string>;
using Lines = std::vector<std::string>;

struct HeadlessResult {
    int code;
    std::string err;
};

// A headless run of the sample movie with its data in `dataDir`.
HeadlessResult runSample(Args args, const std::string& dataDir) {
    // The list was passed by value, so the caller's own stays as written and can be printed in a
    // failure message.
    args.insert(args.begin(), "--headless");
    args.insert(args.end(), {"--data-dir", dataDir});
    std::ostringstream err;
    const int code = HeadlessHost::run(app_test::commandLine(args), app_test::sampleFactory(), err);
    return {code, err.str()};
}

// The same path appears in the expected errors, since messages name a script as it was given on
// the command line.
std::string script(const std::string& name) {
    return app_test::dataDir() + "/scripts/" + name;
}

// Cairo's stride is in bytes and may include padding, so the row is found on the byte pointer
// before the cast to 32-bit pixels. A pixel reads as 0xAARRGGBB. The caller must keep x and y
// inside the image.
uint32_t pngPixel(cairo_surface_t* png, int x, int y) {
    const unsigned char* row = cairo_image_surface_get_data(png) + y * cairo_image_surface_get_stride(png);
    return reinterpret_cast<const uint32_t*>(row)[x];
}

// Searches direct children, not deeper ones, and returns the first match, or null if there is
// none. The pointer leads into the node passed in, so the parsed tree must outlive it.
const nlohmann::json* childNamed(const nlohmann::json& node, const std::string& name) {
    auto children = node.find("children");
    if (children == node.end()) return nullptr;
    for (const nlohmann::json& child : *children)
        if (child.value("name", "") == name) return &child;
    return nullptr;
}

TEST(HeadlessRun, ScriptDrivesTheMovieAndWritesItsOutputs) {
    testing_support::TempDir dir;
    const std::string d = dir.str();
    const std::string scriptFile = d + "/run.txt";
    // The state is written after a wait of 100 ms and a drag of 60 ms; at 20 ms a frame that makes
    // 5 + 3 = 8 frames. The last wait comes after the file and is not counted in it. The tree is
    // written after the drag as well, so its label already shows the third click.
    std::ofstream(scriptFile) << "tap root.btn_fire\n"
                                 "wait 100\n"
                                 "touch 200 140\n"
                                 "drag 150 130 250 150 60\n"
                                 "tree " + d + "/tree.json\n"
                                 "state " + d + "/state.json\n"
                                 "screenshot " + d + "/shot.png\n"
                                 "invoke longshot://reward\n"
                                 "deactivate\n"
                                 "activate\n"
                                 "wait 20\n";
    const HeadlessResult run = runSample({"--script", scriptFile}, d);
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");

    // The invoke with nothing after the colon is the one a start without --invoke gets. The tap on
    // the script's first line lands ahead of it, because no time has passed yet.
    EXPECT_EQ(SampleRoot::journal(), (Lines{"click:btn_fire", "invoke:", "click:btn_fire", "click:btn_fire",
                                            "invoke:longshot://reward", "deactivate", "activate",
                                            "deactivate"}));  // the end of the run, as the window's close

    // Taps from the tap, the touch and the drag; eight frames from the waits and the drag.
    EXPECT_EQ(testing_support::readFile(d + "/state.json"), R"({
  "taps": 3,
  "frames": 8,
  "half": 0.5,
  "notANumber": "NaN",
  "up": "Infinity",
  "down": "-Infinity",
  "nothing": null,
  "negativeZero": 0,
  "list": [
    1,
    null,
    null,
    "x",
    true
  ]
}
)");

    const std::string treeText = testing_support::readFile(d + "/tree.json");
    EXPECT_NE(treeText.find("\n  \"children\": ["), std::string::npos) << "two-space indent";
    const nlohmann::json tree = nlohmann::json::parse(treeText);
    const nlohmann::json* label = childNamed(tree, "label");
    ASSERT_NE(label, nullptr) << treeText;
    EXPECT_EQ(label->value("text", ""), "fired 3");
    // Stops the test here if the child is missing, since the next line dereferences the result.
    ASSERT_NE(childNamed(tree, "btn_fire"), nullptr);
    EXPECT_EQ((*childNamed(tree, "btn_fire"))["x"], 100);

    // For an unreadable file cairo returns a surface in an error state, not null, so the status
    // has to be checked before the size and the pixels.
    cairo_surface_t* png = cairo_image_surface_create_from_png((d + "/shot.png").c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png), 1136);
    EXPECT_EQ(cairo_image_surface_get_height(png), 640);
    EXPECT_EQ(pngPixel(png, 20, 20), 0xff203040u) << "background";
    EXPECT_EQ(pngPixel(png, 200, 170), 0xffc04030u) << "btn_fire";
    cairo_surface_destroy(png);
}

TEST(HeadlessRun, ExitCodesAndMessages) {
    struct Case {
        Args args;
        int code;
        std::string errorPart;  // empty: nothing on stderr
        Lines journal;
    };
    const std::vector<Case> cases = {
        // A run that ends normally closes as the window does: the application deactivates.
        {{"--script", script("play.txt")}, 0, "", {"click:btn_fire", "invoke:", "click:btn_fire", "deactivate"}},
        {{"--script", script("missing_instance.txt")},
         3,
         script("missing_instance.txt") + ":3: no display object at root.no_such_button",
         {"invoke:", "click:btn_fire"}},
        {{"--script", script("bad_line.txt")}, 2, script("bad_line.txt") + ":3: unknown command 'jump'", {}},
        {{"--script", script("missing_folder.txt")},
         2,
         script("missing_folder.txt") +
             ":2: cannot write the screenshot no-such-folder-for-longshot-tests/frame.png: the folder "
             "no-such-folder-for-longshot-tests does not exist",
         {"click:btn_fire"}},
        {{"--script", script("boom.txt"), "--strict"},
         4,
         "longshot: uncaught error (" + script("boom.txt") + ":2): Error: boom",
         {"invoke:", "click:btn_boom"}},
        {{"--script", script("boom.txt")}, 0, "", {"invoke:", "click:btn_boom", "deactivate"}},
        {{"--script", script("exit.txt")}, 7, "", {"click:btn_exit"}},
        {{"--script", script("absent.txt")}, 2, "longshot: cannot read the script " + script("absent.txt"), {}},
        {{"--invoke", "longshot://mission/2", "--run-ms", "40"}, 0, "", {"invoke:longshot://mission/2", "deactivate"}},
    };
    for (const Case& c : cases) {
        testing_support::TempDir dir;
        const HeadlessResult run = runSample(c.args, dir.str());
        const std::string what = testing::PrintToString(c.args);
        EXPECT_EQ(run.code, c.code) << what << "\n" << run.err;
        if (c.errorPart.empty()) {
            EXPECT_EQ(run.err, "") << what;
        } else {
            EXPECT_NE(run.err.find(c.errorPart), std::string::npos) << what << "\n" << run.err;
            // A single newline means one line of output, so a second message or a trace after the
            // expected one fails the case.
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << "one message: " << run.err;
        }
        // The journal is compared whole, and cases with an empty list follow cases with clicks, so
        // entries must not carry over from one run to the next.
        EXPECT_EQ(SampleRoot::journal(), c.journal) << what;
    }
}

TEST(HeadlessRun, SeedOptionSeedsMathRandom) {
    GameFactory factory = app_test::sampleFactory();
    testing_support::TempDir dir;
    for (uint64_t seed : {1u, 5u, 123456789u}) {
        const CommandLine cl =
            app_test::commandLine({"--headless", "--seed", std::to_string(seed), "--data-dir", dir.str()});
        // The 99 differs from the three seeds, so a match with Random(seed) shows that --seed
        // decides. The first draws are compared, which also means that building the player must
        // not take a number from this generator.
        std::unique_ptr<Player> player = factory.makePlayer(cl, 99);
        Random expected(seed);
        EXPECT_EQ(player->runtime().random().next(), expected.next()) << seed;
    }
}

TEST(HeadlessState, SnapshotJsonConventions) {
    const double inf = std::numeric_limits<double>::infinity();
    Value self = Value::object({{"name", "loop"}});
    // Makes the record contain itself. The writer must notice this and put "[circular]" there
    // instead of descending for ever.
    self.set("self", self);
    Value shared = Value::array({1});
    struct Case {
        Value value;
        std::string json;
    };
    // A default Value becomes null alone or in an array, where dropping it would shift the later
    // elements, but as an object field it is left out; a nullptr field stays. Keys keep their
    // insertion order, z before y. An array that appears twice side by side is written twice, as
    // only a value inside itself is circular. The large number rounds to 2^53 before the
    // multiplication, giving 2^55, which is written with an exponent, unlike 42.
    const std::vector<Case> cases = {
        {Value(), "null"},
        {nullptr, "null"},
        {std::nan(""), "\"NaN\""},
        {inf, "\"Infinity\""},
        {-inf, "\"-Infinity\""},
        {-0.0, "0"},
        {42.0, "42"},
        {-3.0, "-3"},
        {0.1, "0.1"},
        {1e300, "1e+300"},
        {9007199254740993.0 * 4, "3.602879701896397e+16"},
        {"é\"\n", "\"é\\\"\\n\""},
        {Value::array({Value(), nullptr, std::nan("")}), "[null,null,\"NaN\"]"},
        {Value::object({{"b", 1}, {"a", Value()}, {"c", nullptr}}), "{\"b\":1,\"c\":null}"},
        {Value::object({{"z", 1}, {"y", 2}}), "{\"z\":1,\"y\":2}"},
        {self, "{\"name\":\"loop\",\"self\":\"[circular]\"}"},
        {Value::array({shared, shared}), "[[1],[1]]"},
    };
    for (const Case& c : cases) EXPECT_EQ(StateWriter::toJson(c.value).dump(), c.json) << c.json;
    self.asObject().remove("self");  // let the record go
    // toText() is the form for files: two-space indent and a newline at the end, where dump()
    // above gives a single line.
    EXPECT_EQ(StateWriter::toText(Value::object({{"a", Value::array({1})}})), "{\n  \"a\": [\n    1\n  ]\n}\n");
}

// The built binary, as a user runs it.
struct Process {
    int code;
    std::string out, err;
};

// Runs the program through the shell with both streams sent to files in dir, which must exist and
// are overwritten by each call. The arguments are not quoted: the shell splits them into words, so
// paths in them must have no spaces. A code of -1 means that the command did not end by a normal
// exit.
Process runBinary(const std::string& arguments, const std::string& dir) {
    const std::string out = dir + "/stdout.txt", err = dir + "/stderr.txt";
    const std::string command = std::string("'") + LONGSHOT_BINARY + "' " + arguments + " >" + out + " 2>" + err;
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, testing_support::readFile(out), testing_support::readFile(err)};
}

TEST(HeadlessBinary, ExitCodesOfTheCommand) {
    testing_support::TempDir dir;
    const std::string d = dir.str();
    std::ofstream(d + "/broken.json") << "{";
    std::ofstream(d + "/bad.txt") << "wait 20\nwait twenty\n";
    struct Case {
        std::string arguments;
        int code;
        std::string outPart, errPart;
    };
    // An empty outPart or errPart checks nothing here, because find("") succeeds on any text. This
    // differs from errorPart above, where empty demands silence.
    const std::vector<Case> cases = {
        {"--headless --run-ms 100 --data-dir " + d, 0, "", ""},
        {"--help", 0, "usage: longshot", ""},
        {"--version", 0, "longshot ", ""},
        {"--headless --fast", 2, "", "unknown option '--fast'"},
        {"--headless --config " + d + "/broken.json", 2, "", d + "/broken.json is not JSON"},
        {"--headless --data-dir " + d + " --script " + d + "/bad.txt", 2, "",
         d + "/bad.txt:2: 'twenty' is not a number"},
        {"--headless --data-dir " + d + " --script " + d, 2, "", "the script " + d + " is a folder"},
        {"--headless --data-dir --dev", 2, "", "--data-dir needs a value, but the next word is the option '--dev'"},
    };
    for (const Case& c : cases) {
        const Process p = runBinary(c.arguments, d);
        EXPECT_EQ(p.code, c.code) << c.arguments << "\n" << p.err;
        EXPECT_NE(p.out.find(c.outPart), std::string::npos) << c.arguments << "\n" << p.out;
        EXPECT_NE(p.err.find(c.errPart), std::string::npos) << c.arguments << "\n" << p.err;
    }
}

TEST(HeadlessBinary, ANormalRunPrintsNothingAndDevSaysItIsOffline) {
    testing_support::TempDir dir;
    const std::string d = dir.str();
    // The two runs get separate folders, so the second also starts without saves from the first.
    const Process quiet = runBinary("--headless --run-ms 3000 --data-dir " + d + "/quiet", d);
    EXPECT_EQ(quiet.code, 0) << quiet.err;
    EXPECT_EQ(quiet.out, "");
    EXPECT_EQ(quiet.err, "");

    const Process dev = runBinary("--headless --dev --run-ms 3000 --data-dir " + d + "/dev", d);
    EXPECT_EQ(dev.code, 0) << dev.err;
    EXPECT_NE(dev.out.find("the game runs offline"), std::string::npos) << dev.out;
    EXPECT_EQ(dev.err.find("URLLoader"), std::string::npos) << dev.err;
}

// A game holds its data folder while it runs: a second game on the folder
// stops with exit code 5 and says why; once the holder is killed (no chance
// to clean up), the folder is free for the next game.
TEST(HeadlessBinary, AKilledGameLeavesItsDataFolderFree) {
    testing_support::TempDir dir;
    const std::string d = dir.str();
    const std::string data = d + "/data";
    // Opening a pipe for writing blocks until somebody opens it for reading. The script uses this
    // twice: the first tree gets through once the test reads "started", which proves that the game
    // is up, and the second waits on a pipe nobody reads, which keeps the game alive and holding
    // its folder without any timing.
    ASSERT_EQ(::mkfifo((d + "/started").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo((d + "/never-read").c_str(), 0644), 0);
    std::ofstream(d + "/hold.txt") << "wait 100\ntree " << d << "/started\ntree " << d << "/never-read\n";
    std::filesystem::create_directories(d + "/holder");
    testing_support::ProgramRun holder(LONGSHOT_BINARY, {"--headless", "--data-dir", data, "--script", d + "/hold.txt"},
                                       d + "/holder");
    // Must come before the second game is started; otherwise that one could take the folder first.
    ASSERT_TRUE(holder.readPipe(d + "/started")) << holder.wait().err;

    const Process refused = runBinary("--headless --run-ms 100 --data-dir " + data, d);
    EXPECT_EQ(refused.code, 5);
    EXPECT_EQ(refused.err, "longshot: the data folder " + data +
                               " is in use by another running game; close that game first, or start this one with "
                               "another --data-dir\n");

    holder.kill();
    // Same folder as the holder's. Code 0 and an empty stderr show that whatever marks a folder as
    // in use went away with the killed process.
    const Process next = runBinary("--headless --run-ms 100 --data-dir " + data, d);
    EXPECT_EQ(next.code, 0) << next.err;
    EXPECT_EQ(next.err, "");
}

TEST(HeadlessBinary, TheEndOfARunSavesAsClosingTheWindowDoes) {
    testing_support::TempDir dir;
    const std::string d = dir.str();
    const std::string data = d + "/data";
    // The wait comes first because a tap on an instance that is not there ends a run with code 3.
    // The quit variant has no wait after the tap, so the accepted terms must be saved by the
    // ending itself.
    std::ofstream(d + "/accept.txt") << "wait 700\ntap root.genericPopup1.genericPopupContent.confirm_btn\nwait 100\n";
    std::ofstream(d + "/accept-quit.txt") << "wait 700\ntap root.genericPopup1.genericPopupContent.confirm_btn\nquit\n";
    std::ofstream(d + "/look.txt") << "wait 700\nstate " << d << "/state.json\n";
    // The end of the script, `quit`, and --run-ms elapsed after the script.
    for (const std::string& ending : {"--script " + d + "/accept.txt", "--script " + d + "/accept-quit.txt",
                                      "--run-ms 40 --script " + d + "/accept.txt"}) {
        SCOPED_TRACE(ending);
        // Without this, the save from the first ending would satisfy the check for the other two.
        std::filesystem::remove_all(data);
        const Process first = runBinary("--headless --data-dir " + data + " " + ending, d);
        ASSERT_EQ(first.code, 0) << first.err;
        // A new process on the same folder, so the flag it reports can come only from what the
        // first one saved.
        const Process next = runBinary("--headless --data-dir " + data + " --script " + d + "/look.txt", d);
        // Also guards the read below: state.json lies outside the data folder and survives from
        // the previous ending, so it counts only if this run succeeded.
        ASSERT_EQ(next.code, 0) << next.err;
        const nlohmann::json state = nlohmann::json::parse(testing_support::readFile(d + "/state.json"));
        EXPECT_EQ(state.at("termsAndppAccepted"), true);
    }
}

}  // namespace
