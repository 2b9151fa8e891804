// Purchases on the sandbox store as a player makes them: the real program,
// headless, a new game in a data folder of its own per case. Every result is
// read from what the runner leaves behind: its state and tree dumps, the save
// file and the store's transaction file.
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/player/SourcePaths.h"
#include "support/ProgramRun.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"

namespace store_runs {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kGoldBars = "com.vantrel.lgs.goldbars";
const std::string kCard = "root.screen_iAP.holder_menu.iap_gold1";

using Exit = testing_support::ProgramRun::Exit;

// The program with these arguments, run in `dir`; its output goes to files there.
Exit runLongshot(const std::vector<std::string>& arguments, const fs::path& dir) {
    return testing_support::ProgramRun::run(LONGSHOT_BINARY, arguments, dir);
}

json readJson(const fs::path& file) {
    return json::parse(testing_support::readFile(file), nullptr, false);
}

// The node of a tree dump at a path such as "root.screen_iAP.btn", or null.
const json* nodeAt(const json& tree, const std::string& path) {
    const json* node = &tree;
    size_t start = path.find('.');
    while (start != std::string::npos && node) {
        const size_t end = path.find('.', start + 1);
        const std::string name = path.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
        const json* next = nullptr;
        if (node->contains("children"))
            for (const json& child : (*node)["children"])
                if (child.value("name", "") == name) next = &child;
        node = next;
        start = end;
    }
    return node;
}

// The popup kind on screen in a tree dump, or "" when none shows.
std::string popupOnScreen(const json& tree) {
    const json* holder = nodeAt(tree, "root.genericPopup1");
    const json* content = nodeAt(tree, "root.genericPopup1.genericPopupContent");
    if (!holder || holder->value("frame", 0) == 1 || !content || !content->value("visible", false)) return "";
    const json& label = (*content)["label"];
    return label.is_string() ? label.get<std::string>() : "";
}

int frameOf(const json& tree, const std::string& path) {
    const json* node = nodeAt(tree, path);
    return node ? node->value("frame", 0) : 0;
}

std::vector<std::string> ledgerOf(const json& record) {
    std::vector<std::string> ids;
    if (record.contains("grantedTransactionIDs") && record["grantedTransactionIDs"].is_array())
        for (const json& id : record["grantedTransactionIDs"]) ids.push_back(id.is_string() ? id.get<std::string>() : "?");
    return ids;
}

// The sandbox's id of its `serial`-th purchase: the serial, then sixteen
// random hex digits.
bool isSandboxId(const std::string& id, int serial) {
    return std::regex_match(id, std::regex("sandbox-" + std::to_string(serial) + "-[0-9a-f]{16}"));
}

// Transactions of the store's file that were never finished.
int openTransactions(const fs::path& file) {
    if (!fs::exists(file)) return 0;
    const json store = readJson(file);
    if (!store.contains("transactions")) return -1;
    int open = 0;
    for (const json& t : store["transactions"])
        if (!t.value("finished", false)) ++open;
    return open;
}

// Accepts the terms and skips the intro as a new player does, opens the store
// from the player bar, taps the first gold card, closes what shows with
// `closeButton` and taps the card again.
std::string purchaseScript(const fs::path& out, const std::string& closeButton) {
    const auto file = [&](const char* name) { return (out / name).string(); };
    return "wait 700\n"
           "tap root.genericPopup1.genericPopupContent.confirm_btn\n"
           "wait 400\n"
           "tap root.btn_skip\n"
           "wait 1000\n"
           "state " + file("before.json") + "\n"
           "tap root.player_bar.iap_btn\n"
           "wait 600\n"
           "tap " + kCard + "\n"
           "wait 1500\n"
           "state " + file("first.json") + "\n"
           "tree " + file("first-tree.json") + "\n"
           "tap root.genericPopup1.genericPopupContent." + closeButton + "\n"
           "wait 1000\n"
           "state " + file("closed.json") + "\n"
           "tree " + file("closed-tree.json") + "\n"
           "tap " + kCard + "\n"
           "wait 1500\n"
           "state " + file("second.json") + "\n"
           "tree " + file("second-tree.json") + "\n";
}

std::string hubScript(const fs::path& out) {
    return "wait 3000\n"
           "state " + (out / "hub.json").string() + "\n"
           "tree " + (out / "hub-tree.json").string() + "\n";
}

TEST(StoreRuns, PurchasesOnTheSandboxStoreAreGrantedOnceOrRefusedWithANotice) {
    struct Case {
        std::string policy;
        std::string popup;        // the kind a tap on the card leads to
        std::string closeButton;  // its button, under the popup content
        int goldPerTap;
        std::size_t grantsAfterFirst, grantsAfterSecond;
    };
    const std::vector<Case> cases = {
        {"approve", "bought_gold", "celebration.btn", 20, 1, 2},
        {"cancel", "iAPCancelled", "confirm_btn", 0, 0, 0},
        {"fail", "iAPfail", "confirm_btn", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("--store " + c.policy);
        testing_support::TempDir dir;
        const fs::path data = dir.path() / "data", out = dir.path() / "out";
        fs::create_directories(data);
        fs::create_directories(out);
        std::ofstream(dir.path() / "purchase.txt") << purchaseScript(out, c.closeButton);
        std::ofstream(dir.path() / "hub.txt") << hubScript(out);
        const std::vector<std::string> common = {"--headless", "--dev", "--store", c.policy, "--data-dir", data.string()};
        auto withScript = [&](const char* script) {
            std::vector<std::string> arguments = common;
            arguments.insert(arguments.end(), {"--script", (dir.path() / script).string()});
            return arguments;
        };

        const Exit purchase = runLongshot(withScript("purchase.txt"), dir.path());
        ASSERT_EQ(purchase.code, 0) << purchase.err;
        EXPECT_EQ(purchase.err, "");

        const int gold = readJson(out / "before.json").value("gold", -1);
        ASSERT_GE(gold, 0);
        const json first = readJson(out / "first.json"), firstTree = readJson(out / "first-tree.json");
        EXPECT_EQ(popupOnScreen(firstTree), c.popup);
        EXPECT_EQ(first.value("gold", -1), gold + c.goldPerTap);
        const std::vector<std::string> ledgerAfterFirst = ledgerOf(first);
        EXPECT_EQ(ledgerAfterFirst.size(), c.grantsAfterFirst);
        EXPECT_FALSE(first.value("iAPPurchaseInProgress", true)) << "the purchase lock is released";
        if (c.goldPerTap > 0) {
            const json* picture =
                nodeAt(firstTree, "root.genericPopup1.genericPopupContent.celebration.image_holder");
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->value("label", json()).dump(), json(kGoldBars).dump()) << "the text names the product";
        }

        // Closed: the card waits on its first frame and nothing more was granted.
        const json closed = readJson(out / "closed.json"), closedTree = readJson(out / "closed-tree.json");
        EXPECT_EQ(popupOnScreen(closedTree), "");
        EXPECT_EQ(frameOf(closedTree, kCard), 1);
        EXPECT_EQ(closed.value("gold", -1), gold + c.goldPerTap);

        // A second tap reaches the store again.
        const json second = readJson(out / "second.json");
        EXPECT_EQ(popupOnScreen(readJson(out / "second-tree.json")), c.popup);
        EXPECT_EQ(second.value("gold", -1), gold + 2 * c.goldPerTap);
        const std::vector<std::string> ledgerAfterSecond = ledgerOf(second);
        ASSERT_EQ(ledgerAfterSecond.size(), c.grantsAfterSecond);
        for (std::size_t i = 0; i < ledgerAfterFirst.size(); ++i) EXPECT_EQ(ledgerAfterSecond[i], ledgerAfterFirst[i]);
        if (ledgerAfterSecond.size() == 2) {
            EXPECT_NE(ledgerAfterSecond[0], ledgerAfterSecond[1]);
        }
        for (std::size_t i = 0; i < ledgerAfterSecond.size(); ++i) {
            EXPECT_TRUE(isSandboxId(ledgerAfterSecond[i], int(i) + 1)) << ledgerAfterSecond[i];
        }

        const json saved = readJson(data / "LGS_1.json");
        EXPECT_EQ(ledgerOf(saved), ledgerAfterSecond) << "the ledger is saved with the grants";
        EXPECT_EQ(openTransactions(data / "store-transactions.json"), 0);

        // A later run on the same folder grants nothing again and celebrates nothing.
        const Exit hub = runLongshot(withScript("hub.txt"), dir.path());
        ASSERT_EQ(hub.code, 0) << hub.err;
        const json again = readJson(out / "hub.json");
        EXPECT_EQ(again.value("currentFrame", 0), 43) << "the run reached the hub";
        EXPECT_EQ(again.value("gold", -1), gold + 2 * c.goldPerTap);
        EXPECT_EQ(ledgerOf(again), ledgerAfterSecond);
        EXPECT_EQ(popupOnScreen(readJson(out / "hub-tree.json")), "");
        EXPECT_EQ(openTransactions(data / "store-transactions.json"), 0);
    }
}

// Every file of a folder by name, with its bytes.
std::map<std::string, std::string> folderContents(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = testing_support::readFile(entry.path());
    return files;
}

bool holdsTempFiles(const fs::path& folder) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".tmp-") != std::string::npos) return true;
    return false;
}

// Returns once no save of a game that waits is still being finished in the
// background (its temp file renamed into place), woken by the folder's changes.
void waitForSavesInto(const fs::path& folder) {
    const int watch = ::inotify_init1(IN_CLOEXEC);
    ASSERT_GE(::inotify_add_watch(watch, folder.c_str(), IN_MOVED_FROM | IN_DELETE), 0);
    alignas(inotify_event) char events[4096];
    while (holdsTempFiles(folder))
        if (::read(watch, events, sizeof events) <= 0) break;
    ::close(watch);
}

// A double launch: a second game started on the folder of a game that is
// buying refuses to run and touches nothing, and every purchase of the first
// stays. The first game waits, its saves on the disk, at a named pipe while
// the second one starts.
TEST(StoreRuns, ASecondGameOnTheFolderRefusesAndTheFirstKeepsEveryPurchase) {
    testing_support::TempDir dir;
    const fs::path data = dir.path() / "data", out = dir.path() / "out";
    fs::create_directories(out);
    const fs::path paused = dir.path() / "paused", resumed = dir.path() / "resumed";
    ASSERT_EQ(::mkfifo(paused.c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo(resumed.c_str(), 0644), 0);
    const std::string buy = "tap " + kCard + "\nwait 1500\ntap root.genericPopup1.genericPopupContent.celebration.btn\n"
                            "wait 1000\n";
    std::ofstream(dir.path() / "first.txt") << "wait 700\n"
                                               "tap root.genericPopup1.genericPopupContent.confirm_btn\n"
                                               "wait 400\n"
                                               "tap root.btn_skip\n"
                                               "wait 1000\n"
                                               "state " << (out / "before.json").string() << "\n"
                                               "tap root.player_bar.iap_btn\n"
                                               "wait 600\n"
                                            << buy << buy
                                            << "deactivate\n"
                                               "tree " << paused.string() << "\n"
                                               "tree " << resumed.string() << "\n"
                                               "activate\n"
                                            << buy << buy << "state " << (out / "end.json").string() << "\n";
    std::ofstream(dir.path() / "second.txt") << "wait 1500\ntap root.player_bar.iap_btn\nwait 600\n" << buy;
    auto arguments = [&](const char* script) {
        return std::vector<std::string>{"--headless", "--dev",  "--store", "approve", "--data-dir", data.string(),
                                        "--script",   (dir.path() / script).string()};
    };

    const fs::path firstDir = dir.path() / "first", secondDir = dir.path() / "second";
    fs::create_directories(firstDir);
    fs::create_directories(secondDir);
    testing_support::ProgramRun first(LONGSHOT_BINARY, arguments("first.txt"), firstDir);
    ASSERT_TRUE(first.readPipe(paused)) << "the first game reached its pause: " << first.wait().err;

    waitForSavesInto(data);
    const std::map<std::string, std::string> before = folderContents(data);
    const Exit second = runLongshot(arguments("second.txt"), secondDir);
    EXPECT_EQ(second.code, 5);
    EXPECT_NE(second.err.find("the data folder " + data.string() + " is in use by another running game"),
              std::string::npos)
        << second.err;
    EXPECT_EQ(testing_support::readFile(secondDir / "stdout.txt"), "") << "the second game never started";
    EXPECT_EQ(folderContents(data), before) << "the second game touched no file";

    ASSERT_TRUE(first.readPipe(resumed));
    const Exit firstEnd = first.wait();
    ASSERT_EQ(firstEnd.code, 0) << firstEnd.err;
    EXPECT_EQ(firstEnd.err, "");
    const int gold = readJson(out / "before.json").value("gold", -1);
    const json end = readJson(out / "end.json");
    EXPECT_EQ(end.value("gold", -1), gold + 4 * 20);
    const std::vector<std::string> ledger = ledgerOf(end);
    EXPECT_EQ(ledger.size(), 4u);
    const json saved = readJson(data / "LGS_1.json");
    EXPECT_EQ(saved.value("gold", -1), gold + 4 * 20) << "every purchase is in the saved game";
    EXPECT_EQ(ledgerOf(saved), ledger);
    EXPECT_EQ(readJson(data / "store-transactions.json")["transactions"], json::array());
}

// The offer series of the docs as its head comment runs it: a saved game at
// mission 8 in a new data folder, approved purchases. A tree is dumped next to
// each of its screenshots, and the state at its end.
TEST(StoreRuns, TheOfferSeriesShowsTheLandingTheQuestionThenSellsTheOffer) {
    const fs::path checkout = fs::path(platform::sourceAssetDir()).parent_path();
    testing_support::TempDir dir;
    const fs::path data = dir.path() / "data";
    fs::create_directories(data);
    fs::create_directories(dir.path() / "out" / "store");
    fs::copy_file(checkout / "tests" / "data" / "store" / "offer-landing-LGS_1.json", data / "LGS_1.json");
    const int gold = readJson(data / "LGS_1.json").value("gold", -1);

    std::istringstream series(testing_support::readFile(checkout / "docs" / "store-offer.txt"));
    std::ofstream script(dir.path() / "offer.txt");
    std::vector<std::string> trees;
    for (std::string line; std::getline(series, line);) {
        script << line << "\n";
        if (line.rfind("screenshot ", 0) == 0) {
            trees.push_back(line.substr(11) + ".json");
            script << "tree " << trees.back() << "\n";
        }
    }
    script << "state out/end.json\n";
    script.close();

    const Exit run = runLongshot({"--headless", "--dev", "--store", "approve", "--data-dir", "data", "--script",
                                  "offer.txt"},
                                 dir.path());
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    std::vector<std::string> popups;
    for (const std::string& tree : trees) popups.push_back(popupOnScreen(readJson(dir.path() / tree)));
    EXPECT_EQ(popups, (std::vector<std::string>{"specialOffer", "confirm_declineoffer", "bought_special1"}));
    for (const std::string& tree : trees) EXPECT_TRUE(fs::exists(dir.path() / tree.substr(0, tree.size() - 5)));

    const json end = readJson(dir.path() / "out" / "end.json");
    EXPECT_EQ(end.value("gold", -1), gold + 100);
    const std::vector<std::string> ledger = ledgerOf(end);
    ASSERT_EQ(ledger.size(), 1u);
    EXPECT_TRUE(isSandboxId(ledger[0], 1)) << ledger[0];
    EXPECT_LE(end.value("specialOfferCurrentTime", 1), 0) << "the bought offer ends";
    ASSERT_TRUE(end["wpnObjectArray"].is_array());
    EXPECT_EQ(end["wpnObjectArray"][2].value("owned", false), true) << "The Hülk is the player's";
    EXPECT_EQ(ledgerOf(readJson(data / "LGS_1.json")), ledger);
    EXPECT_EQ(openTransactions(data / "store-transactions.json"), 0);
}

}  // namespace store_runs
