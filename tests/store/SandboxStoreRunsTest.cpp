// The sandbox store across runs of the game on one data folder: what becomes
// of purchases when its transactions file is lost or damaged, and when a run
// ended between finishing a purchase and consuming it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/MainTimeline.h"
#include "platform/value/ValueArray.h"
#include "support/GameTestPlayer.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"

namespace sandbox_store_runs {

using longshot::MainTimeline;
using testing_support::GameTestPlayer;

const std::string kGold1 = "com.vantrel.lgs.goldbars";
const std::string kSupporter = "com.vantrel.lgs.packages4";

GameTestPlayer::Options onFolder(const testing_support::TempDir& dir) {
    GameTestPlayer::Options options;
    options.dataDir = dir.str();
    options.settings = {{"store", {{"policy", "approve"}}}};
    return options;
}

std::vector<std::string> ledgerOf(MainTimeline& m) {
    std::vector<std::string> ids;
    if (!m.grantedTransactionIDs.isArray()) return ids;
    for (std::size_t i = 0; i < m.grantedTransactionIDs.asArray().size(); ++i)
        ids.push_back(m.grantedTransactionIDs.at(i).toString());
    return ids;
}

// One run: the hub, one approved purchase of the first gold product, then
// the game is closed. Returns the gold it gained.
int buyOnceInARun(const testing_support::TempDir& dir, std::vector<std::string>& ledger) {
    GameTestPlayer player(onFolder(dir));
    player.runToHub();
    player.advanceFrames(5);
    MainTimeline& m = player.main();
    const int gold = m.gold;
    m.buy_iAP(kGold1);
    player.advanceFrames(10);
    EXPECT_FALSE(m.iAPPurchaseInProgress);
    ledger = ledgerOf(m);
    const int gained = m.gold - gold;
    player.deactivate();
    return gained;
}


// The ids the sandbox gives never repeat in a data folder, so a purchase made
// after its transactions file was lost or damaged is new to the game's
// ledger and pays.
TEST(SandboxStoreRuns, APurchaseAfterTheTransactionsFileWasLostOrDamagedPays) {
    struct Step {
        const char* what;
        void (*before)(const std::filesystem::path& file);
    };
    const Step steps[] = {
        {"a first purchase", [](const std::filesystem::path&) {}},
        {"a second one", [](const std::filesystem::path&) {}},
        {"after the file was deleted", [](const std::filesystem::path& file) { std::filesystem::remove(file); }},
        {"after the file was damaged",
         [](const std::filesystem::path& file) { std::ofstream(file) << R"({"version":1,"nextSerial":)"; }},
        {"after it was replaced by an empty record",
         [](const std::filesystem::path& file) {
             std::ofstream(file) << R"({"version":1,"nextSerial":1,"transactions":[]})";
         }},
    };
    testing_support::TempDir dir;
    const std::filesystem::path file = dir.path() / "store-transactions.json";
    std::set<std::string> ids;
    std::size_t runs = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.before(file);
        std::vector<std::string> ledger;
        EXPECT_EQ(buyOnceInARun(dir, ledger), 20) << "the purchase pays its gold";
        ++runs;
        ASSERT_EQ(ledger.size(), runs);
        EXPECT_TRUE(ids.insert(ledger.back()).second) << "a new id: " << ledger.back();
        EXPECT_EQ(ledger.back().rfind("sandbox-", 0), 0u);
    }
}

// A run that ended after a purchase was finished and before it was consumed
// leaves the transaction in the file; the next start consumes it (granting
// nothing again), so the file does not grow. The supporter package is kept.
TEST(SandboxStoreRuns, AtStartUpAFinishedConsumableIsConsumedAndNothingIsGrantedAgain) {
    for (const bool ledgerKept : {true, false}) {
        SCOPED_TRACE(ledgerKept ? "the saved ledger holds the ids" : "the saved game was lost");
        testing_support::TempDir dir;
        const std::filesystem::path file = dir.path() / "store-transactions.json";
        if (ledgerKept) {
            GameTestPlayer earlier(onFolder(dir));
            earlier.runToHub();
            earlier.main().grantedTransactionIDs.push("sandbox-3-00000000000000a3");
            earlier.main().grantedTransactionIDs.push("sandbox-4-00000000000000b4");
            earlier.main().saveGame();
            EXPECT_TRUE(earlier.main().lastSaveStored());
        }
        std::ofstream(file) << R"({"version":1,"nextSerial":5,"transactions":[)"
                            << R"({"transactionId":"sandbox-3-00000000000000a3","productId":")" << kGold1
                            << R"(","quantity":1,"finished":true},)"
                            << R"({"transactionId":"sandbox-4-00000000000000b4","productId":")" << kSupporter
                            << R"(","quantity":1,"finished":true}]})";
        int newGameGold = 0;
        {
            GameTestPlayer fresh;
            fresh.runToHub();
            newGameGold = fresh.main().gold;
        }
        GameTestPlayer player(onFolder(dir));
        player.runToHub();
        player.advanceFrames(6);
        MainTimeline& m = player.main();
        EXPECT_EQ(m.gold, newGameGold) << "nothing is granted again";
        EXPECT_FALSE(m.supporter) << "a finished supporter package is not granted again either";
        const std::string left = testing_support::readFile(file);
        EXPECT_EQ(left.find("sandbox-3-"), std::string::npos) << "the consumable is consumed: " << left;
        EXPECT_NE(left.find("sandbox-4-"), std::string::npos) << "the supporter package stays owned: " << left;
    }
}

}  // namespace sandbox_store_runs
