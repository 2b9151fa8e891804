// The README's examples, run as a reader runs them: its example scripts are
// written out, then each headless command it shows runs in a fresh folder.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/player/SourcePaths.h"
#include "support/TempDir.h"
#include "support/ReadFile.h"

namespace {

namespace fs = std::filesystem;

fs::path repositoryDir() {
    return fs::path(platform::sourceAssetDir()).parent_path();
}

struct Example {
    std::vector<std::pair<std::string, std::string>> scripts;  // file name, text
    std::vector<std::string> commands;                         // as the README shows them
};

// Script blocks start with "# NAME.txt: what it does"; commands are the
// inline spans that make a folder or run the game headless.
Example examplesOf(const std::string& readme) {
    Example out;
    const std::regex block(R"(```sh\n# ([\w.-]+\.txt):[^\n]*\n([\s\S]*?)```)");
    for (auto it = std::sregex_iterator(readme.begin(), readme.end(), block); it != std::sregex_iterator(); ++it)
        out.scripts.emplace_back((*it)[1], (*it)[2]);
    const std::regex span(R"(`((?:mkdir -p |\./build/longshot --headless)[^`]*)`)");
    for (auto it = std::sregex_iterator(readme.begin(), readme.end(), span); it != std::sregex_iterator(); ++it) {
        const std::string command = (*it)[1];
        if (command.find('[') == std::string::npos) out.commands.push_back(command);  // not a synopsis
    }
    return out;
}

int runShell(const std::string& command, const fs::path& dir, std::string& err) {
    const std::string errFile = (dir / "stderr.txt").string();
    // A command without --data-dir keeps its saves under XDG_DATA_HOME: here, not in the user's home.
    const std::string line = "cd '" + dir.string() + "' && export XDG_DATA_HOME='" + (dir / "xdg").string() +
                             "' && " + command + " >/dev/null 2>'" + errFile + "'";
    const int status = std::system(line.c_str());
    err = testing_support::readFile(errFile);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ReadmeExamples, EveryHeadlessExampleRunsAsWritten) {
    const Example examples = examplesOf(testing_support::readFile(repositoryDir() / "README.md"));
    ASSERT_FALSE(examples.scripts.empty()) << "the README shows no example script";
    ASSERT_GE(examples.commands.size(), 3u);

    testing_support::TempDir dir;
    const fs::path work = dir.path();
    fs::create_directories(work / "build");
    fs::create_symlink(LONGSHOT_BINARY, work / "build" / "longshot");
    fs::create_symlink(repositoryDir() / "docs", work / "docs");
    for (const auto& [name, text] : examples.scripts) std::ofstream(work / name) << text;

    int dataFolders = 0;
    for (std::string command : examples.commands) {
        SCOPED_TRACE(command);
        // Each example starts a new game, as the README says, in a folder of its own.
        const std::regex dataDir(R"(--data-dir \S+)");
        command = std::regex_replace(command, dataDir, "--data-dir data" + std::to_string(++dataFolders));
        std::string err;
        EXPECT_EQ(runShell(command, work, err), 0) << err;
        EXPECT_EQ(err, "");
    }
    // The scripts' screenshots were written.
    EXPECT_TRUE(fs::exists(work / "out" / "screens" / "06-zoom.png"));
}

// The shop road plays a new player; its commands, run as the README gives
// them, play it again on the same folder as they did the first time.
TEST(ReadmeExamples, TheShopRoadPlaysAgainAsWritten) {
    const std::string readme = testing_support::readFile(repositoryDir() / "README.md");
    const std::size_t paragraph = readme.rfind("\n\n", readme.find("--script docs/shop-road.txt"));
    const std::string text = readme.substr(paragraph, readme.find("\n\n", paragraph + 2) - paragraph);
    std::vector<std::string> commands;
    const std::regex span(R"(`((?:rm -rf |mkdir -p |\./build/longshot --headless)[^`]*)`)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), span); it != std::sregex_iterator(); ++it)
        commands.push_back((*it)[1]);
    ASSERT_FALSE(commands.empty());

    testing_support::TempDir dir;
    const fs::path work = dir.path();
    fs::create_directories(work / "build");
    fs::create_symlink(LONGSHOT_BINARY, work / "build" / "longshot");
    fs::create_symlink(repositoryDir() / "docs", work / "docs");
    for (const int run : {1, 2}) {
        SCOPED_TRACE("run " + std::to_string(run));
        for (std::string command : commands) {
            // The README's folder, here under the test's own.
            command = std::regex_replace(command, std::regex(R"(/tmp/shop-road)"), (work / "shop-road").string());
            if (command.starts_with("rm ")) {
                ASSERT_EQ(command, "rm -rf " + (work / "shop-road").string());
            }
            std::string err;
            ASSERT_EQ(runShell(command, work, err), 0) << command << "\n" << err;
        }
        const nlohmann::json hub = nlohmann::json::parse(testing_support::readFile(work / "out/shop/road-hub.json"));
        EXPECT_EQ(hub.value("gold", -1), 923);
        EXPECT_EQ(hub.value("money", -1), 0);
        EXPECT_EQ(hub.value("scopeID", ""), "The Professional");
    }
}

// The scripts under docs/ write their pictures and files into out/ (not
// tracked): running one never changes the README's own pictures, which are
// copied into docs/ on purpose.
TEST(ReadmeExamples, DocsScriptsWriteOnlyIntoOut) {
    int scripts = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(repositoryDir() / "docs")) {
        if (entry.path().extension() != ".txt") continue;
        ++scripts;
        std::istringstream lines(testing_support::readFile(entry.path()));
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number) {
            std::istringstream words(line);
            std::string command, file;
            words >> command >> file;
            if (command != "screenshot" && command != "state" && command != "tree") continue;
            EXPECT_EQ(file.rfind("out/", 0), 0u) << entry.path().filename().string() << ":" << number << ": " << line;
        }
    }
    EXPECT_GE(scripts, 5);
}

}  // namespace
