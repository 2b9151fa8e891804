/*
 * Checks the program's command line in three stages: turning words into options, running the
 * launcher on them, and merging them with a JSON settings file into an environment. Parsing is
 * tested directly, through the returned optional and its error text. The launcher runs inside the
 * test process with string streams, so exit codes and printed text can be compared. Tests that
 * need settings write them into their own temporary folder first and hand the path over with
 * --config or through the factory's candidate list, so no state passes from one test to another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameFactory.h"
#include "app/Launcher.h"
#include "platform/device/Settings.h"
#include "SampleRoot.h"
#include "support/TempDir.h"

using namespace platform;

namespace {

using Args = std::vector<std::string>;

// The stream is a temporary, so it is flushed and closed at the end of the statement and the text
// can be read back at once. An existing file is replaced; a missing folder is not created, so
// callers make it first.
void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}

// Gives each option here a value that can be told apart from the others, so a value stored in the
// wrong field fails its own check.
TEST(CommandLineParse, AcceptsEveryOption) {
    const Args args = {"--headless", "--script", "a.txt", "--run-ms", "250", "--data-dir", "/tmp/d",
                       "--config", "c.json", "--seed", "42", "--platform", "Android", "--device", "iPhoneX",
                       "--dev", "--invoke", "longshot://mission/3", "--store", "cancel", "--strict"};
    std::string error;
    const std::optional<CommandLine> parsed = CommandLine::parse(args, error);
    // Must be the stopping form of the check: the next lines dereference the optional, which is
    // undefined when parsing failed.
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(error, "");
    const CommandLine& c = *parsed;
    EXPECT_TRUE(c.headless);
    EXPECT_EQ(c.scriptFile, "a.txt");
    EXPECT_EQ(c.runMs, 250.0);
    EXPECT_EQ(c.dataDir, "/tmp/d");
    EXPECT_EQ(c.configFile, "c.json");
    EXPECT_EQ(c.seed, 42u);
    EXPECT_EQ(c.platform, CommandLine::Platform::Android);
    EXPECT_EQ(c.device, "iPhoneX");
    EXPECT_TRUE(c.developerMode);
    EXPECT_EQ(c.invokeLink, "longshot://mission/3");
    EXPECT_EQ(c.storePolicy, "cancel");
    EXPECT_TRUE(c.strict);
    EXPECT_FALSE(c.help);
    EXPECT_FALSE(c.version);
}

TEST(CommandLineParse, DefaultsAndValueForms) {
    struct Case {
        Args args;
        CommandLine::Platform platform;
        // Compared with the result of headlessRunMs(), not with the raw --run-ms option, so the
        // defaults are covered too.
        double headlessRunMs;
        std::optional<std::string> store;
    };
    // The run time has three sources. An explicit --run-ms wins, even when it is 0 or a script is
    // given: s.txt with 40 yields 40. Otherwise a script yields 0, and with neither the answer is
    // 1000. A repeated option keeps its last value, so iOS followed by desktop ends as Desktop.
    const std::vector<Case> cases = {
        {{}, CommandLine::Platform::iOS, 1000, std::nullopt},
        {{"--headless", "--script", "s.txt"}, CommandLine::Platform::iOS, 0, std::nullopt},
        // The window plays a script first, then the window takes over.
        {{"--script", "s.txt", "--frame-stats"}, CommandLine::Platform::iOS, 0, std::nullopt},
        {{"--headless", "--script=s.txt", "--run-ms=40"}, CommandLine::Platform::iOS, 40, std::nullopt},
        {{"--platform=desktop", "--store=approve"}, CommandLine::Platform::Desktop, 1000, "approve"},
        {{"--platform", "iOS", "--platform", "desktop"}, CommandLine::Platform::Desktop, 1000, std::nullopt},
        {{"--store", "ask", "--run-ms", "0"}, CommandLine::Platform::iOS, 0, "ask"},
        {{"--run-ms", "12.5"}, CommandLine::Platform::iOS, 12.5, std::nullopt},
    };
    for (const Case& c : cases) {
        std::string error;
        const std::optional<CommandLine> parsed = CommandLine::parse(c.args, error);
        ASSERT_TRUE(parsed) << testing::PrintToString(c.args) << ": " << error;
        EXPECT_EQ(parsed->platform, c.platform) << testing::PrintToString(c.args);
        EXPECT_EQ(parsed->headlessRunMs(), c.headlessRunMs) << testing::PrintToString(c.args);
        EXPECT_EQ(parsed->storePolicy, c.store) << testing::PrintToString(c.args);
    }
    std::string error;
    EXPECT_EQ(CommandLine::parse({"--frame-stats", "--frame-log=frames.log"}, error)->frameLog, "frames.log") << error;
}

TEST(CommandLineParse, RefusesBadOptionsAndValues) {
    struct Case {
        Args args;
        std::string errorPart;
    };
    // Each text is a fragment that must occur somewhere in the message. Only a double dash marks
    // the next word as an option: "-5" is taken as the value of --run-ms and refused by the number
    // check, while "--strict" after --seed counts as a missing value. The whole word must be a
    // number, so "10ms" is refused, and platform names are case-sensitive.
    const std::vector<Case> cases = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"-h"}, "unknown option '-h'"},
        {{"game.swf"}, "unknown option 'game.swf'"},
        {{"--run-ms"}, "--run-ms needs a value"},
        {{"--run-ms", "soon"}, "--run-ms needs a number"},
        {{"--run-ms", "-5"}, "--run-ms needs a number"},
        {{"--run-ms", "10ms"}, "--run-ms needs a number"},
        {{"--run-ms", "inf"}, "--run-ms needs a number"},
        {{"--seed", "1.5"}, "--seed needs a whole number"},
        {{"--seed", "-1"}, "--seed needs a whole number"},
        {{"--platform", "ios"}, "--platform must be iOS, Android or desktop"},
        {{"--platform", "Windows"}, "--platform must be"},
        {{"--store", "buy"}, "--store must be approve, cancel, fail or ask"},
        {{"--device="}, "--device needs a value"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--headless", "--script"}, "--script needs a value"},
        // A forgotten value is never taken from the next option.
        {{"--data-dir", "--dev"}, "--data-dir needs a value, but the next word is the option '--dev'"},
        {{"--headless", "--script", "--run-ms", "5"}, "--script needs a value"},
        {{"--config=--help"}, "--config needs a value"},
        {{"--seed", "--strict"}, "--seed needs a value"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(CommandLine::parse(c.args, error)) << testing::PrintToString(c.args);
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << testing::PrintToString(c.args) << " gave: " << error;
    }
}

struct LaunchResult {
    int code;
    std::string out, err;
};

// Runs the launcher in this process with its two output streams captured separately, so a test can
// tell which of them a message went to.
LaunchResult launch(const Args& args, const GameFactory& factory) {
    std::ostringstream out, err;
    const int code = Launcher::run(args, factory, out, err);
    return {code, out.str(), err.str()};
}

TEST(CommandLineLaunch, HelpVersionAndBadOptions) {
    testing_support::TempDir dir;
    const std::string config = dir.str() + "/settings.json";
    writeText(config, R"({"app": {"versionNumber": "9.8.7"}})");
    GameFactory factory = app_test::sampleFactory();

    LaunchResult help = launch({"--help"}, factory);
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("usage: longshot"), std::string::npos);
    EXPECT_EQ(help.err, "");

    // The printed number comes from the file named by --config, which shows that the settings are
    // read even when only the version is asked for.
    LaunchResult version = launch({"--version", "--config", config}, factory);
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, "longshot 9.8.7\n");

    // A bad option gives code 2, leaves standard output empty and puts both the complaint and the
    // usage text on the error stream, whereas requested help goes to standard output with code 0.
    LaunchResult bad = launch({"--headless", "--frobnicate"}, factory);
    EXPECT_EQ(bad.code, 2);
    EXPECT_EQ(bad.out, "");
    EXPECT_NE(bad.err.find("unknown option '--frobnicate'"), std::string::npos) << bad.err;
    EXPECT_NE(bad.err.find("usage: longshot"), std::string::npos) << bad.err;
}

TEST(CommandLineLaunch, BadConfigFileStopsWithCode2) {
    testing_support::TempDir dir;
    // One file is cut off in the middle, so it cannot be parsed; the other is valid JSON but has
    // an array at the top. The two must give different messages.
    writeText(dir.str() + "/broken.json", R"({"app": {"versionNumber": )");
    writeText(dir.str() + "/list.json", "[1, 2]");
    struct Case {
        std::string config;
        std::string errorPart;
    };
    const std::vector<Case> cases = {
        {dir.str() + "/missing.json", "cannot read the config file " + dir.str() + "/missing.json"},
        {dir.str() + "/broken.json", "the config file " + dir.str() + "/broken.json is not JSON"},
        {dir.str() + "/list.json", "is not a JSON object"},
    };
    const GameFactory factory = app_test::sampleFactory();
    for (const Case& c : cases) {
        // Each bad file is tried with a normal start and with --version, because both read the
        // settings and must stop in the same way.
        for (const Args& args : {Args{"--headless", "--config", c.config, "--data-dir", dir.str()},
                                 Args{"--version", "--config", c.config}}) {
            LaunchResult r = launch(args, factory);
            EXPECT_EQ(r.code, 2) << c.config;
            EXPECT_NE(r.err.find(c.errorPart), std::string::npos) << r.err;
            // Exactly one line break means one message and no usage text after it, unlike the
            // answer to an unknown option.
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << "one message: " << r.err;
        }
    }
}

TEST(CommandLineEnvironment, MergesTheConfigWithTheOptions) {
    testing_support::TempDir dir;
    const std::string config = dir.str() + "/settings.json";
    writeText(config, R"({"device": {"manufacturer": {"iOS": "Apple iOS", "Android": "Android Linux"}},
                          "store": {"policy": "fail", "products": []}, "extra": {"kept": true}})");
    struct Case {
        Args args;
        std::string manufacturer;
        std::string device;
        bool developerMode;
        std::string storePolicy;
    };
    // For the store policy the option beats the file: "approve" replaces "fail" in the second row
    // only. The file has no manufacturer entry for desktop, so the third row expects a name that
    // is not in the file. Without --device the device is "*".
    const std::vector<Case> cases = {
        {{}, "Apple iOS", "*", false, "fail"},
        {{"--platform", "Android", "--store", "approve"}, "Android Linux", "*", false, "approve"},
        {{"--platform", "desktop", "--device", "iPhoneX", "--dev"}, "Adobe Windows", "iPhoneX", true, "fail"},
    };
    GameFactory factory = app_test::sampleFactory();
    for (const Case& c : cases) {
        Args args = c.args;
        // Appended to every case, so the table lists only what differs, and the data folder stays
        // inside the temporary one.
        args.insert(args.end(), {"--config", config, "--data-dir", dir.str() + "/data"});
        const CommandLine cl = app_test::commandLine(args);
        const Environment env = factory.environment(cl);
        EXPECT_EQ(env.manufacturer, c.manufacturer) << testing::PrintToString(c.args);
        EXPECT_EQ(env.device, c.device);
        EXPECT_EQ(env.developerMode, c.developerMode);
        EXPECT_EQ(env.dataDir, dir.str() + "/data");
        EXPECT_EQ(env.settings->getString("store.policy", ""), c.storePolicy);
        // A key that none of the options touch must survive the merge, also when --store overrides
        // a neighbouring value.
        EXPECT_TRUE(env.settings->getBool("extra.kept", false));
    }

    // Without a settings file the platforms keep their own names.
    factory.configCandidates = {dir.str() + "/absent.json"};
    // With no --config the candidate list is searched. Its single entry does not exist, and that
    // is no error here, whereas a missing file named by --config stops the launch with code 2.
    const CommandLine plain = app_test::commandLine({});
    const Environment env = factory.environment(plain);
    EXPECT_EQ(env.manufacturer, "iOS");
    EXPECT_EQ(env.dataDir, Environment::defaultDataDir());
}

TEST(CommandLineEnvironment, ConfigIsFoundNextToTheBinaryFirst) {
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir.path() / "build");
    std::filesystem::create_directories(dir.path() / "config");
    writeText((dir.path() / "config/settings.json").string(), R"({"app": {"versionNumber": "2.0.0"}})");
    const std::vector<std::string> candidates = GameFactory::defaultConfigCandidates((dir.path() / "build").string());
    // Guards the two index accesses below; a shorter list would be read past its end.
    ASSERT_GE(candidates.size(), 2u);
    // The weak form resolves ".." and also accepts a path that does not exist, which the second
    // candidate needs: nothing is written under build/config.
    EXPECT_EQ(std::filesystem::weakly_canonical(candidates[0]), dir.path() / "config/settings.json");
    EXPECT_EQ(std::filesystem::weakly_canonical(candidates[1]), dir.path() / "build/config/settings.json");

    GameFactory factory = app_test::sampleFactory();
    factory.configCandidates = candidates;
    // Confirms the list is really used: only the first candidate exists, and its 2.0.0 must reach
    // the output.
    EXPECT_EQ(launch({"--version"}, factory).out, "longshot 2.0.0\n");
}

}  // namespace
