/*
 * Drives the in-app store through InAppBilling and checks the exact events, return values and file
 * contents that result. A Shop starts a player, optionally swaps in a StoreDouble, and turns each
 * store event into a line of text. Commands queue their events and a later frame delivers them, so
 * the tests issue commands, advance frames and compare the lines taken since the last look.
 * Desktop tests keep owned transactions in a file and reuse the folder to simulate restarts, while
 * a double follows its script and records the calls made to it.
 */
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ext/store/DesktopStore.h"
#include "platform/ext/store/InAppBilling.h"
#include "platform/ext/store/InAppBillingEvent.h"
#include "platform/ext/store/PurchaseErrorCode.h"
#include "platform/ext/store/PurchaseEvent.h"
#include "platform/ext/store/PurchaseRequestEvent.h"
#include "platform/ext/store/StoreDouble.h"
#include "platform/ext/store/StoreServices.h"
#include "platform/ext/store/TransactionState.h"
#include "platform/player/Log.h"
#include "support/TempDir.h"
#include "support/LogCapture.h"
#include "support/TestPlayer.h"
#include "support/ReadFile.h"

using namespace platform;
using testing_support::TempDir;
using Lines = std::vector<std::string>;

namespace {

constexpr const char* kMovie = R"({"symbols":{"MainTimeline":{"frames":1}}})";
// Shop listens to exactly these types. An event of a type left out here would go unnoticed, and
// the comparisons of whole frames could not catch it.
const std::vector<const char*> kEventTypes = {
    InAppBillingEvent::SETUP_SUCCESS,   InAppBillingEvent::SETUP_FAILURE,
    InAppBillingEvent::PRODUCTS_LOADED, InAppBillingEvent::PRODUCTS_FAILED,
    InAppBillingEvent::INVALID_PRODUCT, InAppBillingEvent::CONSUME_SUCCESS,
    InAppBillingEvent::CONSUME_FAILED,  InAppBillingEvent::RESTORE_PURCHASES_SUCCESS,
    InAppBillingEvent::RESTORE_PURCHASES_FAILED,
    PurchaseEvent::PURCHASES_UPDATED,   PurchaseEvent::PURCHASE_FAILED,
    PurchaseEvent::GET_PURCHASES_COMPLETE, PurchaseEvent::GET_PURCHASES_FAILED,
    PurchaseRequestEvent::SHOULD_ADD_PURCHASE,
};

// The list under "products" becomes a JSON array because its elements are objects; the inner pairs
// that start with a string become the keys of those objects.
nlohmann::json catalogue() {
    return {{"store",
             {{"products",
               {{{"id", "gold"}, {"title", "Gold Bars"}, {"price", 0.99}, {"priceString", "$0.99"}},
                {{"id", "vault"}, {"title", "Vault of Gold"}, {"price", 49.99}, {"priceString", "$49.99"}}}}}}};
}

// The settings must be in place before setPolicy, which stores the policy in them; assigning them
// afterwards would drop it. The EXPECT catches a misspelt policy in a test.
Environment environment(const std::string& dataDir, const std::string& policy, nlohmann::json settings = catalogue()) {
    Environment env;
    env.dataDir = dataDir;
    env.settings = std::make_shared<Settings>(std::move(settings));
    EXPECT_TRUE(DesktopStore::setPolicy(env, policy));
    return env;
}

// One line per store event: its type, then purchases as product:state, the
// error code, or the listed product ids.
std::string describe(Event& e) {
    // A purchase gives, for example, "purchasesUpdated gold:transaction:purchased", and a failure
    // "purchaseFailed code=6". Events of other classes give just their type.
    std::string line = e.type();
    if (auto* p = dynamic_cast<PurchaseEvent*>(&e)) {
        for (const Purchase& x : p->data) line += " " + x.productId + ":" + x.transactionState;
        if (!p->errorCode.empty()) line += " code=" + p->errorCode;
    } else if (auto* b = dynamic_cast<InAppBillingEvent*>(&e)) {
        for (const Product& x : b->products) line += " " + x.id;
        for (const std::string& id : b->invalidIds) line += " " + id;
    } else if (auto* r = dynamic_cast<PurchaseRequestEvent*>(&e)) {
        line += " " + r->productId;
    }
    return line;
}

// A movie whose store events are written down as they arrive.
struct Shop {
    testing_support::TestPlayer player;
    // Lines not yet taken; take() and frame() hand them over and empty the list.
    Lines events;
    // Grows across frames, as frame() does not clear it. One approved purchase adds two entries,
    // first the purchasing one and then the purchased one.
    std::vector<Purchase> purchases;  // every purchase any event carried
    // Replaced by each PRODUCTS_LOADED event, so it holds the latest list.
    std::vector<Product> products;

    explicit Shop(Environment env, std::shared_ptr<StoreBackend> backend = nullptr)
        : player(kMovie, nullptr, "MainTimeline", 1, std::move(env)) {
        player.start();
        // The backend is swapped before the first billing() call, so no command or listener is set
        // up against the desktop store when a double is given.
        if (backend) player.runtime().service<StoreServices>().setBackend(std::move(backend));
        for (const char* type : kEventTypes)
            billing().addEventListener(type, Listener([this](Event& e) {
                // The listener keeps `this`, so a Shop must stay at the address where it was
                // built.
                events.push_back(describe(e));
                if (auto* p = dynamic_cast<PurchaseEvent*>(&e))
                    purchases.insert(purchases.end(), p->data.begin(), p->data.end());
                if (e.type() == InAppBillingEvent::PRODUCTS_LOADED)
                    products = dynamic_cast<InAppBillingEvent&>(e).products;
            }));
    }
    InAppBilling& billing() { return InAppBilling::service(); }
    // desktop() is null once a double has been installed, so call this only on a Shop built
    // without a backend.
    DesktopStore& desktop() { return *player.runtime().service<StoreServices>().desktop(); }
    Lines take() {
        Lines out = std::move(events);
        // A moved-from vector is valid but its contents are unspecified; clearing it guarantees
        // that the next frame starts from an empty list.
        events.clear();
        return out;
    }
    // Returns everything since the last take, including lines that arrived before the frames ran.
    // Tests that care about the timing therefore check that `events` is empty first.
    Lines frame(int count = 1) {
        player.advanceFrames(count);
        return take();
    }
};

using testing_support::LogCapture;

Lines fileNames(const std::filesystem::path& folder) {
    Lines names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    // Directory iteration has no defined order, so the names are sorted to make comparisons
    // stable.
    std::sort(names.begin(), names.end());
    return names;
}

const std::string kPurchasing = std::string("purchasesUpdated gold:") + TransactionState::PURCHASING;
const std::string kPurchased = std::string("purchasesUpdated gold:") + TransactionState::PURCHASED;

// Each policy is played through frame by frame: nothing on the call itself, "purchasing" in the
// first frame, the outcome in the next. Under "ask" the outcome waits for the answer instead.
TEST(StoreDesktopPurchase, DecisionArrivesAFrameAfterPurchasing) {
    struct Case {
        const char* policy;
        std::optional<bool> answer;  // the overlay's answer under "ask"
        std::string outcome;
        bool owned;
    };
    const std::vector<Case> cases = {
        {"approve", std::nullopt, kPurchased, true},
        {"cancel", std::nullopt, "purchaseFailed code=-1005", false},
        {"fail", std::nullopt, "purchaseFailed code=6", false},
        {"ask", true, kPurchased, true},
        {"ask", false, "purchaseFailed code=-1005", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.policy) + (c.answer ? (*c.answer ? " yes" : " no") : ""));
        TempDir dir;
        Shop shop(environment(dir.str(), c.policy));
        EXPECT_TRUE(shop.billing().makePurchase({"gold"}));
        EXPECT_TRUE(shop.events.empty());
        EXPECT_EQ(shop.frame(), Lines{kPurchasing});
        if (c.answer) {
            // An ASSERT, since the next line dereferences the pending confirmation.
            ASSERT_TRUE(shop.desktop().pendingConfirmation());
            EXPECT_EQ(shop.desktop().pendingConfirmation()->title, "Gold Bars");
            // An unanswered overlay neither times out nor reports anything, here for ten frames.
            EXPECT_EQ(shop.frame(10), Lines{});
            EXPECT_FALSE(shop.billing().makePurchase({"vault"})) << "one purchase waits at a time";
            EXPECT_TRUE(shop.desktop().confirm(*c.answer));
            // The answer is accepted at once, but its outcome is delivered with the next frame,
            // like the result of a fixed policy.
            EXPECT_TRUE(shop.events.empty());
        } else {
            EXPECT_FALSE(shop.desktop().pendingConfirmation()) << "no overlay under a fixed policy";
        }
        EXPECT_EQ(shop.frame(), Lines{c.outcome});
        EXPECT_FALSE(shop.desktop().pendingConfirmation());
        // With nothing left to answer, confirm is refused, so a late click cannot decide a
        // purchase twice.
        EXPECT_FALSE(shop.desktop().confirm(true));

        // Ownership is checked through a query: an approved purchase is listed, while a cancelled
        // or failed one leaves the list empty.
        shop.billing().getPurchases(true);
        EXPECT_EQ(shop.frame(),
                  Lines{c.owned ? "getPurchasesComplete gold:transaction:purchased" : "getPurchasesComplete"});
    }
    Environment env;
    // An unknown policy is refused and must leave the settings untouched.
    EXPECT_FALSE(DesktopStore::setPolicy(env, "maybe"));
    EXPECT_FALSE(env.settings->has("store.policy"));
}

// Three runs share one folder. The first buys gold and vault and finishes gold, the second
// finishes vault and consumes gold, and the third must see just vault and give a new gold purchase
// a fresh id.
TEST(StoreDesktopPersistence, OwnedTransactionsOutliveThePlayer) {
    TempDir dir;
    std::vector<std::string> firstIds;
    {
        Shop shop(environment(dir.str(), "approve"));
        shop.billing().makePurchase({"gold"});
        // Two frames take a purchase to its end, purchasing and then purchased. The next one has
        // to wait for that, as one purchase is handled at a time.
        shop.frame(2);
        shop.billing().makePurchase({"vault"});
        shop.frame(2);
        // Four entries, two for each product, so ids from both stages are collected for the
        // comparison in the third run.
        for (const Purchase& p : shop.purchases) firstIds.push_back(p.transactionId);
        EXPECT_TRUE(shop.billing().finishPurchase(Purchase{"gold", "", 1, ""}));
    }
    EXPECT_EQ(fileNames(dir.path()), Lines{DesktopStore::kFileName}) << "no temp file left behind";
    {
        Shop shop(environment(dir.str(), "approve"));
        shop.billing().getPurchases(true);
        // The query lists unfinished purchases as well, so vault appears here although the restore
        // below leaves it out.
        EXPECT_EQ(shop.frame(),
                  Lines{"getPurchasesComplete gold:transaction:purchased vault:transaction:purchased"});
        shop.billing().restorePurchases("");
        EXPECT_EQ(shop.frame(), (Lines{"purchasesUpdated gold:transaction:restored", "restorePurchasesSuccess"}))
            << "only finished purchases are restored";
        EXPECT_TRUE(shop.billing().finishPurchase(Purchase{"vault", "", 1, ""}));
        shop.billing().consumePurchase(Purchase{"gold", "", 1, ""});
        EXPECT_TRUE(shop.events.empty());
        EXPECT_EQ(shop.frame(), Lines{"consumeSuccess"});
        // Gold was removed by the first consume, so a second one has nothing to find and reports
        // failure.
        shop.billing().consumePurchase(Purchase{"gold", "", 1, ""});
        EXPECT_EQ(shop.frame(), Lines{"consumeFailed"});
    }
    {
        Shop shop(environment(dir.str(), "approve"));
        shop.billing().restorePurchases("");
        // Vault now counts as finished and gold is gone: both changes of the second run reached
        // the file.
        EXPECT_EQ(shop.frame(), (Lines{"purchasesUpdated vault:transaction:restored", "restorePurchasesSuccess"}));
        // The restore has just added vault to the list. Without this clear the count below would
        // be 3 instead of 2.
        shop.purchases.clear();
        shop.billing().makePurchase({"gold"});
        shop.frame(2);
        ASSERT_EQ(shop.purchases.size(), 2u);
        // The first gold was consumed, yet its id must not come back, nor may vault's.
        for (const std::string& id : firstIds) EXPECT_NE(shop.purchases.back().transactionId, id);
    }
}

// Counts the files renamed into a folder (each atomic write of a file ends
// so). The creations of the temp files are watched too: the system merges
// equal events that follow each other unread.
class RenamesInto {
public:
    // Non-blocking, so that reading an empty queue returns an error and ends the loop in onto()
    // instead of hanging the test.
    explicit RenamesInto(const std::filesystem::path& folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        EXPECT_GE(::inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO | IN_CREATE), 0);
    }
    ~RenamesInto() { ::close(fd_); }
    // The object owns the descriptor; a copy would close it a second time.
    RenamesInto(const RenamesInto&) = delete;
    RenamesInto& operator=(const RenamesInto&) = delete;
    // The renames onto `name` since the last call.
    int onto(const std::string& name) {
        int count = 0;
        // The buffer is read through inotify_event pointers, so it needs the alignment of that
        // type.
        alignas(inotify_event) char buffer[65536];
        // One read may return several events, and more may be waiting than fit in the buffer. The
        // loop goes on until read gives 0 or an error.
        for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if ((event->mask & IN_MOVED_TO) && event->len > 0 && name == event->name) ++count;
                // Records vary in length: `len` counts the name with its padding zeros, so the
                // next record starts after the header plus `len`. The comparison above stops at
                // the first zero and ignores the padding.
                at += sizeof(inotify_event) + event->len;
            }
        }
        return count;
    }

private:
    int fd_;
};

// Thousands of purchases left finished or unfinished by earlier runs are all
// reported at the start; what the game finishes and consumes while it handles
// that report is written once, after it.
TEST(StoreDesktopPersistence, FinishingAndConsumingTheStartReportWritesTheFileOnce) {
    TempDir dir;
    constexpr int kHeld = 300;
    nlohmann::json list = nlohmann::json::array();
    // Odd numbers are gold and even ones vault, so entry 1 is gold with the id
    // "sandbox-1-00000000000000a1". Entry 300 alone is unfinished, so the report mixes both kinds.
    for (int i = 1; i <= kHeld; ++i)
        list.push_back({{"transactionId", "sandbox-" + std::to_string(i) + "-00000000000000a" + std::to_string(i % 10)},
                        {"productId", i % 2 ? "gold" : "vault"},
                        {"quantity", 1},
                        {"finished", i != kHeld}});
    // The stream is a temporary, flushed and closed at the end of this statement, so the file is
    // complete before the Shop reads it.
    std::ofstream(dir.path() / DesktopStore::kFileName)
        << nlohmann::json{{"version", 1}, {"nextSerial", kHeld + 1}, {"transactions", list}}.dump();

    Shop shop(environment(dir.str(), "approve"));
    std::size_t handled = 0;
    // Switched off later, to make changes outside a report without this listener consuming the
    // purchase first.
    bool handleReports = true;
    shop.billing().addEventListener(PurchaseEvent::PURCHASES_UPDATED, Listener([&](Event& e) {
        if (!handleReports) return;
        for (const Purchase& p : dynamic_cast<PurchaseEvent&>(e).data) {
            // The purchasing stage arrives with the same event type; it must be skipped, as
            // nothing is owned yet.
            if (p.transactionState != TransactionState::PURCHASED) continue;
            if (!p.finished) shop.billing().finishPurchase(p);
            shop.billing().consumePurchase(p);
            ++handled;
        }
    }));
    // Watching starts after the file was put in place, so just the store's own writes are counted.
    RenamesInto renames(dir.path());
    shop.billing().setup(BillingService(""));
    shop.frame();
    EXPECT_EQ(handled, std::size_t(kHeld));
    // One finish and 300 consumes are 301 changes, yet they make a single write.
    EXPECT_EQ(renames.onto(DesktopStore::kFileName), 1);
    const nlohmann::json left = nlohmann::json::parse(testing_support::readFile(dir.path() / DesktopStore::kFileName));
    EXPECT_EQ(left["transactions"], nlohmann::json::array());
    // Consuming does not turn the counter back: it stays at 301, which keeps old ids from being
    // given out again.
    EXPECT_EQ(left["nextSerial"], kHeld + 1);

    // A new purchase is stored once paid, before it is reported; its finish
    // and consume while the report is handled are stored once more.
    shop.billing().makePurchase({"gold"});
    // The paid purchase arrives in the second of these frames, which brings `handled` from 300 to
    // 301.
    shop.frame(2);
    EXPECT_EQ(handled, std::size_t(kHeld) + 1);
    EXPECT_EQ(renames.onto(DesktopStore::kFileName), 2);

    // Outside a report each change is stored at once.
    handleReports = false;
    shop.billing().makePurchase({"vault"});
    shop.frame(2);
    // The listener now returns early, so the one write is the storing of the paid purchase.
    EXPECT_EQ(renames.onto(DesktopStore::kFileName), 1);
    ASSERT_FALSE(shop.purchases.empty());
    // The last entry is the vault purchase in its purchased stage, with the transaction id that
    // the two calls below refer to.
    EXPECT_TRUE(shop.billing().finishPurchase(shop.purchases.back()));
    EXPECT_EQ(renames.onto(DesktopStore::kFileName), 1);
    shop.billing().consumePurchase(shop.purchases.back());
    EXPECT_EQ(renames.onto(DesktopStore::kFileName), 1);
}

// Three commands are issued before any frame runs; their events must then arrive together, in the
// order of the calls.
TEST(StoreDesktopProducts, ListsKnownProductsAndNamesUnknownIds) {
    TempDir dir;
    LogCapture log;
    Shop shop(environment(dir.str(), "approve"));
    EXPECT_TRUE(InAppBilling::isSupported());
    shop.billing().setup(BillingService("").setGooglePlayPublicKey("MIIBkeyNotForLogs"));
    shop.billing().getProducts({"vault", "nope", "gold"}, {}, false);
    shop.billing().makePurchase({"nope"});
    EXPECT_TRUE(shop.events.empty());
    // Products follow the order of the request, vault before gold, not that of the catalogue.
    // Unknown ids come in an event of their own, and buying one fails without a purchasing stage.
    EXPECT_EQ(shop.frame(),
              (Lines{"setupSuccess", "productsLoaded vault gold", "invalidProduct nope", "purchaseFailed code=4"}));
    ASSERT_EQ(shop.products.size(), 2u);
    EXPECT_EQ(shop.products[0], (Product{"vault", "Vault of Gold", 49.99, "$49.99"}));
    EXPECT_FALSE(log.mentions("MIIBkeyNotForLogs"));
}

// Without a catalogue the query fails as a whole, which differs from answering that "gold" is an
// invalid product.
TEST(StoreDesktopProducts, NoCatalogueFailsTheQuery) {
    TempDir dir;
    Shop shop(environment(dir.str(), "approve", nlohmann::json::object()));
    shop.billing().getProducts({"gold"});
    EXPECT_EQ(shop.frame(), Lines{"productsFailed"});
}

TEST(StoreDesktopDamagedFile, MovedAsideAndTheStoreStartsEmpty) {
    // Four kinds of damage: text that does not parse, a root that is not an object, a transaction
    // with no id, and a version other than the 1 used in the other fixtures.
    const Lines damaged = {
        "{ not json",
        "[]",
        R"({"version":1,"nextSerial":3,"transactions":[{"productId":"gold"}]})",
        R"({"version":7,"nextSerial":3,"transactions":[]})",
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        TempDir dir;
        const auto file = dir.path() / DesktopStore::kFileName;
        std::ofstream(file) << text;
        {
            // Capturing begins before the Shop is built, so a message logged while the store loads
            // is not missed.
            LogCapture log;
            Shop shop(environment(dir.str(), "approve"));
            shop.billing().getPurchases(true);
            EXPECT_EQ(shop.frame(), Lines{"getPurchasesComplete"});
            EXPECT_TRUE(log.mentions("damaged"));
            // This purchase makes the store write a new file, so that both the new and the damaged
            // one can be checked.
            shop.billing().makePurchase({"vault"});
            shop.frame(2);
        }
        const Lines names = fileNames(dir.path());
        ASSERT_EQ(names.size(), 2u);
        // The plain name is a prefix of the damaged one, so it sorts first.
        EXPECT_EQ(names[0], DesktopStore::kFileName);
        // rfind with position 0 can match at the start only, which makes this a test for the
        // prefix; the rest of the name is left open.
        EXPECT_EQ(names[1].rfind(std::string(DesktopStore::kFileName) + ".damaged-", 0), 0u) << names[1];
        EXPECT_EQ(testing_support::readFile(dir.path() / names[1]), text) << "the damaged file is kept as it was";

        Shop again(environment(dir.str(), "approve"));
        again.billing().getPurchases(true);
        EXPECT_EQ(again.frame(), Lines{"getPurchasesComplete vault:transaction:purchased"});
    }
}

// Each entry in script.purchases is the list of steps for one makePurchase call. All its steps
// arrive in one frame, where the desktop store needs two.
TEST(StoreDouble, PurchaseScriptsPlayInOrderInTheNextFrame) {
    using Step = StoreDouble::Step;
    struct Case {
        std::vector<Step> script;
        Lines events;
    };
    const std::vector<Case> cases = {
        {StoreDouble::approved(), {kPurchasing, kPurchased}},
        {StoreDouble::cancelled(), {kPurchasing, "purchaseFailed code=-1005"}},
        {{Step::update(TransactionState::PURCHASING), Step::update(TransactionState::DEFERRED)},
         {kPurchasing, "purchasesUpdated gold:transaction:deferred"}},
        {{Step::failure(PurchaseErrorCode::RESPONSE_CANCELLED, "closed")}, {"purchaseFailed code=1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.events.back());
        auto store = std::make_shared<StoreDouble>();
        store->script.purchases.push_back(c.script);
        Shop shop({}, store);
        EXPECT_TRUE(shop.billing().makePurchase({"gold", 2}));
        EXPECT_TRUE(shop.events.empty());
        EXPECT_EQ(shop.frame(), c.events);
        // The single script was used up by the first call. The refusal queues no event, but the
        // call is still recorded below, with the default quantity 1.
        EXPECT_FALSE(shop.billing().makePurchase({"gold"})) << "nothing scripted: refused";
        EXPECT_EQ(shop.frame(), Lines{});
        EXPECT_EQ(store->calls(), (Lines{"makePurchase(gold,2)", "makePurchase(gold,1)"}));
    }
}

TEST(StoreDouble, AnswersFromItsScriptAndRecordsEveryCommand) {
    auto store = std::make_shared<StoreDouble>();
    store->script.products = {{"gold", "Gold", 1, "1 €"}};
    store->script.owned = {{"vault", TransactionState::PURCHASED, 1, "t9"}};
    // Stored as purchased but reported as restored: the double sets the state itself when it
    // answers restorePurchases.
    store->script.restorable = {{"gold", TransactionState::PURCHASED, 1, "t1"}};
    store->script.setupSucceeds = false;
    store->script.consumeSucceeds = false;
    Shop shop({}, store);
    shop.billing().setup(BillingService(""));
    shop.billing().getProducts({"gold", "nope"});
    EXPECT_TRUE(shop.billing().getPurchases(true));
    shop.billing().restorePurchases("");
    shop.billing().finishPurchase({"vault", TransactionState::PURCHASED, 1, "t9"});
    shop.billing().consumePurchase(Purchase{"gold", "", 1, ""});
    // Queues an event that no command causes. It takes its place behind the events already
    // waiting.
    store->emit(std::make_shared<PurchaseRequestEvent>(PurchaseRequestEvent::SHOULD_ADD_PURCHASE, "vault"));
    EXPECT_TRUE(shop.events.empty());
    // The events keep the order of the calls. finishPurchase adds none, so its place shows in the
    // recorded calls alone.
    EXPECT_EQ(shop.frame(), (Lines{"setupFailure", "productsLoaded gold", "invalidProduct nope",
                                   "getPurchasesComplete vault:transaction:purchased",
                                   "purchasesUpdated gold:transaction:restored", "restorePurchasesSuccess",
                                   "consumeFailed", "shouldAddPurchase vault"}));
    // Six commands were made; emit is driven by the test and is not recorded as one.
    EXPECT_EQ(store->calls(), (Lines{"setup()", "getProducts(gold,nope)", "getPurchases(true)", "restorePurchases()",
                                     "finishPurchase(vault#t9)", "consumePurchase(gold)"}));

    // The script is read when a command is called, so changing it now affects the calls that
    // follow in the same movie.
    store->script.productsFail = store->script.getPurchasesFails = store->script.restoreFails = true;
    shop.billing().getProducts({"gold"});
    shop.billing().getPurchases(true);
    shop.billing().restorePurchases("");
    EXPECT_EQ(shop.frame(), (Lines{"productsFailed", "getPurchasesFailed code=6", "restorePurchasesFailed"}));

    store->script.supported = store->script.getPurchasesSupported = false;
    EXPECT_FALSE(InAppBilling::isSupported());
    EXPECT_FALSE(shop.billing().isGetPurchasesSupported());
    // An unsupported query is refused through its return value, with no failure event in the next
    // frame.
    EXPECT_FALSE(shop.billing().getPurchases(true));
    EXPECT_EQ(shop.frame(), Lines{});
}

// A backend set on one player must not carry over to the next, or tests would influence each
// other.
TEST(StoreServices, TheDoubleServesOneMovieOnly) {
    TempDir dir;
    {
        auto store = std::make_shared<StoreDouble>();
        // Marks the double: the desktop store reports support in this setup, so a false answer
        // shows which backend replied.
        store->script.supported = false;
        Shop shop(environment(dir.str(), "approve"), store);
        EXPECT_FALSE(InAppBilling::isSupported());
        EXPECT_EQ(shop.player.runtime().service<StoreServices>().desktop(), nullptr);
    }
    Shop shop(environment(dir.str(), "approve"));
    EXPECT_TRUE(InAppBilling::isSupported());
    EXPECT_NE(shop.player.runtime().service<StoreServices>().desktop(), nullptr);
}

}  // namespace
