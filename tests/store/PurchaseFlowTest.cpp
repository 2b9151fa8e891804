/*
 * Follows purchases from the tap to the grant, against a scripted store and, in one test, the
 * sandbox store kept on disk. A verified purchase is granted, its transaction id goes into
 * grantedTransactionIDs, the game is saved, and only then is the transaction finished with the
 * store. That list is what stops a repeated, late or restored report from paying twice. A separate
 * lock, iAPPurchaseInProgress, admits one request at a time and is released by an outcome or a
 * time-out. Answers arrive over frames, so the helpers advance the game before results are read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "classes/Weapon.h"
#include "core/MainTimeline.h"
#include "platform/ext/store/PurchaseErrorCode.h"
#include "platform/ext/store/PurchaseEvent.h"
#include "platform/ext/store/StoreDouble.h"
#include "platform/ext/store/StoreServices.h"
#include "platform/ext/store/TransactionState.h"
#include "platform/value/ValueArray.h"
#include "popups/PopupQueue.h"
#include "support/GameTestPlayer.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"

namespace {

using longshot::MainTimeline;
using platform::Purchase;
using platform::Value;
using platform::PurchaseEvent;
using platform::StoreDouble;
using platform::TransactionState;
using testing_support::GameTestPlayer;

const std::string kGold1 = "com.vantrel.lgs.goldbars";

std::vector<platform::Product> storeList() {
    std::vector<platform::Product> list;
    const std::vector<std::pair<const char*, double>> rows = {
        {"goldbars", 0.99},     {"pileofbars", 4.99},   {"caseofgold1", 9.99},   {"bagofgold", 19.99},
        {"trunkofgold", 49.99}, {"vaultofgold", 99.99}, {"specialoffer", 3.99},  {"specialoffer2", 19.99},
        {"packages1", 9.99},    {"packages2", 49.99},   {"packages3", 19.99},    {"packages4", 19.99}};
    for (const auto& [suffix, price] : rows) {
        const std::string id = std::string("com.vantrel.lgs.") + suffix;
        // The price text is cut to five characters: 19.99 prints as "19.990000" and becomes
        // "$19.99", while 0.99 becomes "$0.990". The tests do not compare this text.
        list.push_back({id, id, price, std::string("$").append(std::to_string(price).substr(0, 5))});
    }
    return list;
}

// The game at its hub, its store a scripted double that lists all twelve products.
struct PurchaseGame {
    std::shared_ptr<StoreDouble> store = std::make_shared<StoreDouble>();
    GameTestPlayer player;

    // The products and the backend must be set before runToHub(), which first contacts the store.
    // The explicit loadInAppBilling() and three frames then let the product answer arrive before a
    // test buys anything.
    explicit PurchaseGame(GameTestPlayer::Options options = {}) : player(std::move(options)) {
        store->script.products = storeList();
        player.runtime().service<platform::StoreServices>().setBackend(store);
        player.runToHub();
        main().loadInAppBilling();
        player.advanceFrames(3);
    }
    MainTimeline& main() { return player.main(); }
    // Queues the store's scripted answer first, because the request made by buy_iAP() takes the
    // next one waiting. The frames afterwards deliver the steps.
    void buy(const std::string& id, std::vector<StoreDouble::Step> steps) {
        store->script.purchases.push_back(std::move(steps));
        main().buy_iAP(id);
        player.advanceFrames(3);
    }
    // Reports purchases without any request from the game, as a store does for repeated, late or
    // pending transactions.
    void emit(std::vector<Purchase> purchases) {
        store->emit(std::make_shared<PurchaseEvent>(PurchaseEvent::PURCHASES_UPDATED, std::move(purchases)));
        player.advanceFrames(2);
    }
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test: "finish" picks out the finishPurchase calls with their arguments.
    std::vector<std::string> storeCalls(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const std::string& c : store->calls())
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        return out;
    }
    // Read afresh on each call and in the order of granting, so tests can check sequence as well
    // as content.
    std::vector<std::string> ledger() {
        std::vector<std::string> ids;
        const Value& l = main().grantedTransactionIDs;
        for (std::size_t i = 0; i < l.asArray().size(); ++i) ids.push_back(l.at(i).toString());
        return ids;
    }
};

Purchase purchased(const std::string& id, const std::string& transaction) {
    return Purchase{id, TransactionState::PURCHASED, 1, transaction};
}

}  // namespace

TEST(PurchaseFlow, AnApprovedPurchaseIsGrantedSavedFinishedAndConsumedOnce) {
    PurchaseGame game;
    MainTimeline& m = game.main();
    const int gold = m.gold;
    game.buy(kGold1, StoreDouble::approved());

    EXPECT_EQ(m.gold, gold + 20);
    EXPECT_FALSE(m.iAPPurchaseInProgress);
    // The double numbers its own transactions, so the first approved purchase is "double-1". The
    // repeats below reuse that id on purpose.
    EXPECT_EQ(game.ledger(), (std::vector<std::string>{"double-1"}));
    EXPECT_EQ(m.popupContent, "bought_gold");
    EXPECT_EQ(game.storeCalls("finish"), (std::vector<std::string>{"finishPurchase(" + kGold1 + "#double-1)"}));
    EXPECT_EQ(game.storeCalls("consume"), (std::vector<std::string>{"consumePurchase(" + kGold1 + "#double-1)"}));

    // The store repeats itself: the same id twice in one update, then again.
    game.emit({purchased(kGold1, "double-1"), purchased(kGold1, "double-1")});
    game.emit({purchased(kGold1, "double-1")});
    EXPECT_EQ(m.gold, gold + 20) << "a transaction already granted grants nothing more";
    EXPECT_EQ(game.ledger().size(), 1u);
    // One from the purchase itself, two from the doubled update and one from the last update.
    // Finishing repeats matters because a store goes on reporting a transaction until it is
    // finished.
    EXPECT_EQ(game.storeCalls("finish").size(), 4u) << "a repeat is still finished";
}

TEST(PurchaseFlow, OutcomesThatGrantNothingReleaseTheLockAndSaySo) {
    struct Case {
        const char* name;
        std::vector<StoreDouble::Step> steps;
        bool verifies;
        const char* popup;
        bool finished;
        bool asksForHeldPurchases;
    };
    using Step = StoreDouble::Step;
    // A failure carries no transaction, so there is nothing to finish, whereas an update in a
    // final state is finished even though it grants nothing. An unverified purchase is left open.
    // Only a cancel reported as a failure makes the game ask for held purchases.
    const std::vector<Case> cases = {
        {"cancelled by the player", StoreDouble::cancelled(), true, "iAPCancelled", false, true},
        {"cancelled by the store", {Step::failure(platform::PurchaseErrorCode::RESPONSE_CANCELLED)}, true,
         "iAPCancelled", false, true},
        {"store error", {Step::failure(platform::PurchaseErrorCode::STORE_ERROR)}, true, "iAPfail", false, false},
        {"transaction cancelled", {Step::update(TransactionState::CANCELLED)}, true, "iAPCancelled", true, false},
        {"transaction failed", {Step::update(TransactionState::FAILED)}, true, "iAPfail", true, false},
        {"refunded", {Step::update(TransactionState::REFUNDED)}, true, "iAPfail", true, false},
        {"not allowed", {Step::update(TransactionState::NOT_ALLOWED)}, true, "iAPfail", true, false},
        {"unverified", StoreDouble::approved(), false, "iAPfail", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each case, since the call counts below are totals for the life of the
        // store double.
        PurchaseGame game;
        MainTimeline& m = game.main();
        const int gold = m.gold;
        // Must be set before buy(), which delivers the answer and with it the verification.
        game.store->script.verifies = c.verifies;
        game.buy(kGold1, c.steps);
        EXPECT_EQ(m.gold, gold);
        EXPECT_FALSE(m.iAPPurchaseInProgress);
        EXPECT_TRUE(game.ledger().empty());
        EXPECT_EQ(m.popupContent, c.popup);
        EXPECT_EQ(game.storeCalls("finish").size(), c.finished ? 1u : 0u);
        EXPECT_TRUE(game.storeCalls("consume").empty());
        EXPECT_EQ(game.storeCalls("getPurchases").size(), c.asksForHeldPurchases ? 1u : 0u);
    }
}

TEST(PurchaseFlow, ARefusedPurchaseAndASecondTapLeaveTheStoreUsable) {
    PurchaseGame game;
    MainTimeline& m = game.main();
    // Nothing scripted: the store refuses the request outright.
    m.buy_iAP(kGold1);
    // The lock is taken for the request, so a refusal has to release it again; otherwise no later
    // purchase could start.
    EXPECT_FALSE(m.iAPPurchaseInProgress);
    EXPECT_EQ(m.popupContent, "iAPfail");

    // A purchase the store has not answered yet holds the lock; a second tap is dropped.
    game.store->script.purchases.push_back({});
    m.buy_iAP(kGold1);
    m.buy_iAP(kGold1);
    // One call is the refused request and one the unanswered request. The second tap on the held
    // lock adds none.
    EXPECT_EQ(game.storeCalls("makePurchase").size(), 2u);
    EXPECT_TRUE(m.iAPPurchaseInProgress);
}

TEST(PurchaseFlow, APurchaseWithoutAnswerTimesOutAndALateAnswerIsGrantedOnce) {
    GameTestPlayer::Options options;
    // A short time-out, so the test need not advance through the game's own.
    options.settings = {{"store", {{"purchaseTimeoutSeconds", 5}}}};
    PurchaseGame game(options);
    MainTimeline& m = game.main();
    const int gold = m.gold;
    // A deferred purchase is not an outcome: nothing is granted and the wait goes on.
    game.buy(kGold1, {StoreDouble::Step::update(TransactionState::DEFERRED)});
    EXPECT_TRUE(m.iAPPurchaseInProgress) << "deferred keeps the lock";
    // Stops just short of the 5000 ms limit; the 200 ms that follow pass it.
    game.player.advanceMs(4900);
    EXPECT_TRUE(m.iAPPurchaseInProgress);
    game.player.advanceMs(200);
    EXPECT_FALSE(m.iAPPurchaseInProgress) << "released after the time-out";

    // The lock is already free, so the grant cannot depend on a purchase being in progress. The
    // second report then finds "late-1" in the ledger.
    game.emit({purchased(kGold1, "late-1")});
    game.emit({purchased(kGold1, "late-1")});
    EXPECT_EQ(m.gold, gold + 20);
    EXPECT_EQ(game.ledger(), (std::vector<std::string>{"late-1"}));
}

TEST(PurchaseFlow, HeldPurchasesAfterACancelAreGrantedOnlyWhenNotYetGranted) {
    PurchaseGame game;
    MainTimeline& m = game.main();
    // Marks the first held purchase as granted earlier, without giving its gold.
    m.grantedTransactionIDs.push("old-1");
    const int gold = m.gold;
    // What the store returns when asked for held purchases, which the game does after a cancel.
    // Both are gold products, so only the ledger can tell them apart.
    game.store->script.owned = {purchased(kGold1, "old-1"), purchased("com.vantrel.lgs.pileofbars", "held-2")};
    game.buy(kGold1, StoreDouble::cancelled());
    game.player.advanceFrames(3);
    EXPECT_EQ(m.gold, gold + 100) << "only the purchase not in the ledger is granted";
    EXPECT_EQ(game.ledger(), (std::vector<std::string>{"old-1", "held-2"}));
    // The purchase already in the ledger is finished as well, so the store stops holding it, and
    // the order follows the store's list.
    EXPECT_EQ(game.storeCalls("finish"),
              (std::vector<std::string>{"finishPurchase(" + kGold1 + "#old-1)",
                                        "finishPurchase(com.vantrel.lgs.pileofbars#held-2)"}));
}

TEST(PurchaseFlow, ARestoreGrantsOnlyTheSupporterPackage) {
    PurchaseGame game;
    MainTimeline& m = game.main();
    const int gold = m.gold;
    // The gold bars are consumable, so a restore must not pay them out again. The supporter
    // package is the one product that is not consumable, which is why it is granted and nothing is
    // consumed. Both transactions are finished all the same.
    game.store->script.restorable = {Purchase{kGold1, "", 1, "r-1"},
                                     Purchase{"com.vantrel.lgs.packages4", "", 1, "r-2"}};
    m.restorePurchases();
    game.player.advanceFrames(3);
    EXPECT_EQ(m.gold, gold);
    EXPECT_TRUE(m.supporter);
    EXPECT_EQ(m.popupContent, "bought_package4");
    EXPECT_EQ(game.storeCalls("finish").size(), 2u);
    EXPECT_TRUE(game.storeCalls("consume").empty());
}

TEST(PurchaseFlow, AProductAnswerArrivingTwiceListsEachProductOnce) {
    PurchaseGame game;
    MainTimeline& m = game.main();
    m.reloadiAPProducts();
    game.player.advanceFrames(2);
    // Calling the handler by hand stands for a store that reports its set-up a second time, which
    // makes the game ask for the products once more.
    m.inAppBilling_setupSuccessHandler(*std::make_shared<platform::Event>("setupSuccess"));
    game.player.advanceFrames(2);
    // Adding to the list without clearing or matching would leave more than 12 entries. The loop
    // below also checks that they are sorted by rising price; equal prices such as the two at 9.99
    // are allowed.
    EXPECT_EQ(m.iAPArray.asArray().size(), 12u);
    for (std::size_t i = 1; i < 12; ++i)
        EXPECT_LE(m.iAPArray.at(i - 1).get("price").toNumber(), m.iAPArray.at(i).get("price").toNumber());
}

// Every product, and an unknown id: what it grants and which celebration it opens.
TEST(ProductGrants, EachProductGrantsItsGoldRifleAndCelebration) {
    struct Row {
        const char* suffix;
        int gold;
        int rifle;
        const char* celebration;
        bool namesProduct;
    };
    // The rifle is an index into wpnObjectArray, with -1 for none. A special offer or package may
    // give gold and a rifle together, while the supporter package gives neither and sets a flag.
    // The unknown id must change nothing.
    const std::vector<Row> rows = {
        {"goldbars", 20, -1, "bought_gold", true},          {"pileofbars", 100, -1, "bought_gold", true},
        {"caseofgold1", 250, -1, "bought_gold", true},      {"bagofgold", 550, -1, "bought_gold", true},
        {"trunkofgold", 1400, -1, "bought_gold", true},     {"vaultofgold", 3000, -1, "bought_gold", true},
        {"specialoffer", 100, 2, "bought_special1", false}, {"specialoffer2", 100, 5, "bought_special2", false},
        {"packages1", 150, 2, "bought_package1", false},    {"packages2", 500, 5, "bought_package2", false},
        {"packages3", 100, 4, "bought_package3", false},    {"packages4", 0, -1, "bought_package4", false},
        {"unknown", 0, -1, "", false},
    };
    PurchaseGame game;
    MainTimeline& m = game.main();
    for (const Row& r : rows) {
        const std::string id = std::string("com.vantrel.lgs.") + r.suffix;
        SCOPED_TRACE(id);
        const int gold = m.gold;
        // Cleared for each row, because the unknown product opens nothing and would otherwise show
        // the celebration of the row before.
        m.popupContent.clear();
        // Any value above zero will do: buying a special offer sets its own countdown to 0 and
        // must leave the other at 500.
        m.specialOfferCurrentTime = 500;
        m.specialOffer2CurrentTime = 500;
        m.supporter = false;
        // Only the first rifle stays owned, so one granted by an earlier row does not count here.
        // The check below therefore starts at index 1.
        for (const auto& rifle : *m.wpnObjectArray) rifle->owned = rifle == m.wpnObjectArray->front();
        // Returns true for the unknown id as well, so the result does not tell whether anything
        // was granted.
        EXPECT_TRUE(m.giveItemPurchased(id));
        EXPECT_EQ(m.gold, gold + r.gold);
        EXPECT_EQ(m.popupContent, r.celebration);
        for (std::size_t i = 1; i < m.wpnObjectArray->size(); ++i)
            EXPECT_EQ((*m.wpnObjectArray)[i]->owned, static_cast<int>(i) == r.rifle) << "rifle " << i;
        EXPECT_EQ(m.supporter, std::string(r.suffix) == "packages4");
        EXPECT_EQ(m.specialOfferCurrentTime, std::string(r.suffix) == "specialoffer" ? 0 : 500);
        EXPECT_EQ(m.specialOffer2CurrentTime, std::string(r.suffix) == "specialoffer2" ? 0 : 500);
        game.player.advanceFrames(1);
    }
}

// The sandbox store on a data folder: a pre-written open transaction is
// reported again at set-up and granted only when the ledger does not hold it.
TEST(PurchaseFlow, AnOpenSandboxTransactionIsGrantedOnceAcrossRestarts) {
    // Measured from a new game, so the expected totals do not depend on a fixed starting amount.
    int newGameGold = 0;
    {
        GameTestPlayer fresh;
        fresh.runToHub();
        newGameGold = fresh.main().gold;
    }
    for (const bool alreadyGranted : {false, true}) {
        SCOPED_TRACE(alreadyGranted ? "in the ledger" : "not in the ledger");
        // A new folder for each pass, so neither the saved ledger nor the store's file carries
        // over.
        testing_support::TempDir dir;
        GameTestPlayer::Options options;
        options.dataDir = dir.str();
        // This game exists only to leave a save whose ledger already holds "sandbox-7". It is gone
        // before the store file is written, so it cannot touch that file.
        if (alreadyGranted) {
            GameTestPlayer earlier(options);
            earlier.runToHub();
            earlier.main().grantedTransactionIDs.push("sandbox-7");
            earlier.main().saveGame();
        }
        // The unnamed stream closes at the end of the statement, so the whole file is on disk
        // before the next game opens it. The next serial is 8, which keeps new transactions from
        // reusing the id "sandbox-7".
        std::ofstream(dir.path() / "store-transactions.json")
            << R"({"version":1,"nextSerial":8,"transactions":[{"transactionId":"sandbox-7","productId":")" << kGold1
            << R"(","quantity":1,"finished":false}]})";
        // The gold bars are worth 20, paid only when the ledger lacks the transaction.
        const int expected = newGameGold + (alreadyGranted ? 0 : 20);
        {
            GameTestPlayer first(options);
            first.runToHub();
            first.advanceFrames(4);
            EXPECT_EQ(first.main().gold, expected);
            // One entry in both passes: either the id just granted or the one saved earlier, not
            // listed twice.
            EXPECT_EQ(first.main().grantedTransactionIDs.asArray().size(), 1u);
        }
        // Read after the first game has gone out of scope.
        const std::string file = testing_support::readFile(dir.path() / "store-transactions.json");
        EXPECT_EQ(file.find("sandbox-7"), std::string::npos) << "finished and consumed: " << file;

        // Starts from the save and the store file the first game left, so it would show a grant
        // that was not saved or a transaction that was not closed.
        GameTestPlayer second(options);
        second.runToHub();
        second.advanceFrames(4);
        EXPECT_EQ(second.main().gold, expected) << "a restart grants nothing more";
    }
}

TEST(PurchaseFlow, AFailedSaveLeavesTheTransactionUnfinished) {
    testing_support::TempDir dir;
    GameTestPlayer::Options options;
    options.dataDir = dir.str();
    PurchaseGame game(options);
    // The failing saves raise errors that would otherwise count against the test.
    game.player.expectUncaughtErrors();
    MainTimeline& m = game.main();
    // A folder where the saved game's file should be: every save fails.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        if (entry.path().filename().string().rfind("LGS_1", 0) == 0) std::filesystem::remove_all(entry.path());
    // The inner folder keeps LGS_1.json from being empty, so it can be neither opened as a file
    // nor cleared away by a plain remove.
    std::filesystem::create_directories(dir.path() / "LGS_1.json" / "blocked");
    game.buy(kGold1, StoreDouble::approved());
    EXPECT_FALSE(m.lastSaveStored());
    // The grant and its ledger entry stand in memory although the save failed. Finishing waits for
    // a stored save: if the game closed now, the store would report the transaction again and the
    // player would still get the gold.
    EXPECT_EQ(game.ledger(), (std::vector<std::string>{"double-1"}));
    EXPECT_TRUE(game.storeCalls("finish").empty()) << "reported again later, the ledger then decides";
    EXPECT_TRUE(game.storeCalls("consume").empty());
    EXPECT_FALSE(m.iAPPurchaseInProgress);
}

TEST(PurchaseFlow, TwoPurchasesInOneUpdateAreCelebratedOneAfterTheOther) {
    PurchaseGame game;
    MainTimeline& m = game.main();
    const int gold = m.gold;
    // Both are granted at once, within the same update; only their celebrations have to wait for
    // each other.
    game.emit({purchased(kGold1, "double-7"), purchased("com.vantrel.lgs.packages4", "double-8")});
    EXPECT_EQ(m.gold, gold + 20);
    EXPECT_TRUE(m.supporter);
    EXPECT_EQ(game.ledger(), (std::vector<std::string>{"double-7", "double-8"}));
    auto& queue = game.player.runtime().service<longshot::PopupQueue>();
    ASSERT_TRUE(queue.shown());
    EXPECT_EQ(queue.shown()->kind, "bought_gold");
    // The second celebration waits in the queue and does not replace the first.
    ASSERT_EQ(queue.waiting().size(), 1u);
    EXPECT_EQ(queue.waiting().front().kind, "bought_package4");

    // Gives the first celebration time to come up before its button is tapped. Closing it is what
    // lets the waiting one show.
    game.player.advanceFrames(12);
    game.player.tap("root.genericPopup1.genericPopupContent.celebration.btn");
    game.player.advanceFrames(2);
    ASSERT_TRUE(queue.shown());
    EXPECT_EQ(queue.shown()->kind, "bought_package4");
}
