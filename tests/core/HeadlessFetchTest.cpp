// The headless runner against a loopback time and content server: however
// fast the virtual clock runs, every answer arrives before its guard fires.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/GameFactory.h"
#include "app/HeadlessHost.h"
#include "platform/player/SourcePaths.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"
#include "support/TraceCapture.h"
#include "support/ReadFile.h"

namespace {

void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// One headless run of the game; its state at the end of `script`.
nlohmann::json runHeadless(const std::string& folder, const std::string& config, const std::string& dataDir,
                           const std::string& script) {
    const std::string scriptFile = folder + "/script.txt";
    const std::string stateFile = folder + "/state.json";
    std::filesystem::remove(stateFile);
    writeText(scriptFile, script + "\nstate " + stateFile + "\n");
    std::string error;
    const auto commandLine = platform::CommandLine::parse(
        {"--headless", "--dev", "--script", scriptFile, "--config", config, "--data-dir", dataDir}, error);
    EXPECT_TRUE(commandLine) << error;
    if (!commandLine) return {};
    std::ostringstream err;
    EXPECT_EQ(platform::HeadlessHost::run(*commandLine, platform::GameFactory(), err), 0) << err.str();
    return nlohmann::json::parse(testing_support::readFile(stateFile), nullptr, false);
}

TEST(HeadlessFetch, LoopbackAnswersArriveEveryTime) {
    std::atomic<long> serverTime{1600000000};
    testing_support::LoopbackServer server;
    server.get("/time", [&serverTime](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::to_string(serverTime.load()), "text/plain");
    });
    server.get("/weekDay", [](const httplib::Request&, httplib::Response& res) { res.set_content("3", "text/plain"); });
    server.get("/liveData/gameData.txt", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("minimumVersionNumber=1.0.0&iap2_campaign=1", "text/plain");
    });
    server.start();

    testing_support::TempDir folder;
    nlohmann::json settings = nlohmann::json::parse(testing_support::readFile(platform::sourceConfigDir() + "/settings.json"));
    settings["server"]["timeHost"] = server.url("");
    settings["server"]["contentHost"] = server.url("");
    const std::string config = folder.str() + "/settings.json";
    writeText(config, settings.dump());

    // A game saved on the server's time two days before the runs below, so
    // that the live values are due when it comes back.
    const std::string saved = folder.str() + "/saved";
    const nlohmann::json first = runHeadless(folder.str(), config, saved,
                                             "wait 700\ntap root.genericPopup1.genericPopupContent.confirm_btn\n"
                                             "wait 1000\ndeactivate");
    ASSERT_GE(first["serverTimeStamp"].get<double>(), 1600000000);
    ASSERT_LE(first["serverTimeStamp"].get<double>(), 1600000010);
    serverTime = 1600172800;

    for (int run = 0; run < 20; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const std::string dataDir = folder.str() + "/data" + std::to_string(run);
        std::filesystem::copy(saved, dataDir, std::filesystem::copy_options::recursive);
        testing_support::TraceCapture trace;
        // Coming back to the game fetches the time, the weekday and (a day
        // having passed) the live values again.
        const nlohmann::json state = runHeadless(folder.str(), config, dataDir, "wait 1000\ndeactivate\nactivate\nwait 1000");
        // The clock ticks on from the answer; the device clock would be years later.
        EXPECT_GE(state["serverTimeStamp"].get<double>(), 1600172800) << "the answer came too late";
        EXPECT_LE(state["serverTimeStamp"].get<double>(), 1600172810) << "the device clock's fallback was used";
        EXPECT_EQ(state["serverTimeObtained"], true);
        EXPECT_EQ(state["iap2_campaign"], true);
        EXPECT_TRUE(trace.has("weekday loaded: 3"));
        EXPECT_TRUE(trace.has("GAME VALUES: LOADED"));
        EXPECT_FALSE(trace.has("GAME VALUES: ERROR LOADING"));
    }
}

}  // namespace
