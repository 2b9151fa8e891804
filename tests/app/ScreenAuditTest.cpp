// Every screen of the README's screenshot series, looked at as a player looks
// at it: no text cut by its box or the stage's edge, none covered by what is
// drawn above it. Each series runs in-process as its header's command runs
// it (a new data folder, a prepared save where it copies one), and every
// `screenshot` line is a screen to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameFactory.h"
#include "app/HostError.h"
#include "app/ScriptRunner.h"
#include "platform/player/Player.h"
#include "platform/player/SourcePaths.h"
#include "platform/render/Renderer.h"
#include "platform/sound/SilentAudioBackend.h"
#include "platform/sound/SoundSystem.h"
#include "SampleRoot.h"
#include "support/ReadFile.h"
#include "support/ScreenAudit.h"
#include "support/TempDir.h"

using namespace platform;
using testing_support::ScreenFinding;

namespace {

namespace fs = std::filesystem;

fs::path repositoryDir() {
    return fs::path(sourceAssetDir()).parent_path();
}

// A series: the script and the command line its header gives.
struct Series {
    fs::path script;
    std::vector<std::string> args;       // without --script and --data-dir
    std::vector<fs::path> preparedSaves;  // copied into the data folder as it is made
};

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

std::optional<Series> seriesOf(const fs::path& script) {
    std::ifstream in(script);
    Series series{script, {}, {}};
    bool found = false;
    const std::regex copy(R"(^#\s+cp\s+(\S+)\s+\S+/LGS_1\.json\s*$)");
    for (std::string line; std::getline(in, line) && line.starts_with("#");) {
        std::smatch m;
        if (std::regex_match(line, m, copy)) series.preparedSaves.push_back(repositoryDir() / m[1].str());
        const size_t at = line.find("./build/longshot --headless");
        if (at == std::string::npos) continue;
        const std::vector<std::string> all = words(line.substr(at));
        for (size_t i = 1; i < all.size(); ++i) {
            if ((all[i] == "--script" || all[i] == "--data-dir") && i + 1 < all.size()) {
                ++i;
                continue;
            }
            series.args.push_back(all[i]);
        }
        found = true;
    }
    if (!found) return std::nullopt;
    return series;
}

std::vector<Series> everySeries() {
    std::vector<Series> out;
    for (const auto& entry : fs::directory_iterator(repositoryDir() / "docs"))
        if (entry.path().extension() == ".txt")
            if (auto s = seriesOf(entry.path())) out.push_back(*s);
    std::sort(out.begin(), out.end(), [](const Series& a, const Series& b) { return a.script < b.script; });
    return out;
}

// Plays the series; at each screenshot, the findings not on purpose.
std::vector<std::string> auditSeries(const Series& series) {
    testing_support::TempDir folder;
    for (const fs::path& save : series.preparedSaves) fs::copy_file(save, fs::path(folder.str()) / "LGS_1.json");
    std::vector<std::string> args = series.args;
    args.insert(args.end(), {"--data-dir", folder.str()});
    const CommandLine commandLine = app_test::commandLine(args);
    const std::vector<ScriptRunner::Command> commands = ScriptRunner::load(series.script.string());

    std::unique_ptr<Player> player = GameFactory().makePlayer(commandLine, 1);
    player->runtime().service<SoundSystem>().useBackend(std::make_unique<SilentAudioBackend>());
    ScriptRunner runner(*player, commandLine.platform != CommandLine::Platform::Desktop, commandLine.strict,
                        series.script.filename().string());
    GameFactory::launch(*player, commandLine);
    Renderer renderer;

    std::vector<std::string> unexplained;
    using Op = ScriptRunner::Command::Op;
    for (const ScriptRunner::Command& command : commands) {
        if (command.op == Op::Screenshot) {
            for (const ScreenFinding& f : testing_support::screenFaults(player->stage(), renderer))
                unexplained.push_back(fs::path(command.text).filename().string() + ": " + f.describe());
            continue;
        }
        if (command.op == Op::Tree || command.op == Op::State) continue;
        if (runner.run({command}) != ScriptRunner::End::Finished) break;
    }
    return unexplained;
}

}  // namespace

TEST(ScreenAudit, NoTextOfTheScreenshotSeriesIsCutOrCovered) {
    const std::vector<Series> all = everySeries();
    ASSERT_GE(all.size(), 8u) << "the docs folder lost its series";
    for (const Series& series : all) {
        SCOPED_TRACE(series.script.filename().string());
        std::vector<std::string> findings;
        ASSERT_NO_THROW(findings = auditSeries(series));
        std::string listed;
        for (const std::string& f : findings) listed += "\n  " + f;
        EXPECT_TRUE(findings.empty()) << findings.size() << " texts cut or covered:" << listed;
    }
}
