/*
 * Simulates a store whose products come from settings and whose owned transactions are held in
 * memory and saved to a file. Results go to deliver() as events. makePurchase fills the single
 * pending slot, confirm or the posted decideByPolicy decides it, and resolve empties the slot and,
 * on success, adds a transaction. finishPurchase then marks that transaction and consumePurchase
 * removes it. Both go through ownedChanged, which puts off the file write while listeners are
 * running.
 */
#include "platform/ext/store/DesktopStore.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>

#include <nlohmann/json.hpp>

#include "platform/ext/store/InAppBillingEvent.h"
#include "platform/ext/store/PurchaseErrorCode.h"
#include "platform/ext/store/PurchaseEvent.h"
#include "platform/ext/store/TransactionState.h"
#include "platform/player/Log.h"
#include "platform/player/Runtime.h"
#include "platform/value/NumberFormat.h"

namespace platform {

namespace {

constexpr const char* kPolicyKey = "store.policy";
constexpr const char* kProductsKey = "store.products";

// The state is passed in because a transaction stores none: the same finished transaction is
// PURCHASED in getPurchases and RESTORED in restorePurchases.
Purchase asPurchase(const StoreTransactionFile::Transaction& t, const char* state) {
    return Purchase{t.productId, state, t.quantity, t.transactionId, t.finished};
}

}  // namespace

// The file name is joined on only when there is a data folder; otherwise the path would point at
// the root of the file system. An unknown policy word leaves policy_ at Ask.
DesktopStore::DesktopStore(const Environment& environment)
    : file_(environment.dataDir.empty() ? "" : environment.dataDir + "/" + kFileName) {
    const Settings& settings = *environment.settings;
    const std::string word = settings.getString(kPolicyKey, "ask");
    if (auto policy = parsePolicy(word)) policy_ = *policy;
    else Log::warning("store: unknown store.policy \"" + word + "\"; asking for each purchase");
    loadCatalogue(settings);
    owned_ = file_.load();
}

std::optional<DesktopStore::Policy> DesktopStore::parsePolicy(std::string_view word) {
    if (word == "ask") return Policy::Ask;
    if (word == "approve") return Policy::Approve;
    if (word == "cancel") return Policy::Cancel;
    if (word == "fail") return Policy::Fail;
    return std::nullopt;
}

// Swaps in a changed copy of the settings. A store reads its policy only in its constructor, so
// this must run before the store is made.
bool DesktopStore::setPolicy(Environment& environment, std::string_view policy) {
    if (!parsePolicy(policy)) return false;
    nlohmann::json values = environment.settings->values();
    // Indexing adds a null member when "store" is absent, so this one test covers a missing and a
    // mistyped value. An existing object keeps its other keys, such as the products.
    if (!values["store"].is_object()) values["store"] = nlohmann::json::object();
    values["store"]["policy"] = std::string(policy);
    environment.settings = std::make_shared<Settings>(std::move(values));
    return true;
}

void DesktopStore::loadCatalogue(const Settings& settings) {
    const nlohmann::json* list = settings.find(kProductsKey);
    if (!list || !list->is_array()) {
        Log::warning("store: settings \"store.products\" is missing or not a list; product queries will fail");
        return;
    }
    // Set even for an empty list, which differs from having no list: getProducts then reports each
    // id as invalid instead of failing the whole query.
    catalogue_.emplace();
    for (const nlohmann::json& entry : *list) {
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string()) {
            Log::warning("store: a product in \"store.products\" has no id; skipped");
            continue;
        }
        Product p;
        p.id = entry["id"].get<std::string>();
        // A missing field takes its default, while one of the wrong type makes value() throw and
        // drops only this product. An entry with just the id "gems" gets the title "gems" and the
        // price 0. The price must be read before priceString, whose default is made from it.
        try {
            p.title = entry.value("title", p.id);
            p.price = entry.value("price", 0.0);
            p.priceString = entry.value("priceString", NumberFormat::toString(p.price));
        } catch (const nlohmann::json::exception&) {
            Log::warning("store: product " + p.id + " in \"store.products\" has a mistyped field; skipped");
            continue;
        }
        catalogue_->push_back(std::move(p));
    }
}

// The pointer leads into catalogue_, which is filled only during construction and so does not move
// later. If an id is listed twice, the first entry wins.
const Product* DesktopStore::findProduct(std::string_view id) const {
    if (!catalogue_) return nullptr;
    for (const Product& p : *catalogue_)
        if (p.id == id) return &p;
    return nullptr;
}

// New transactions are appended, so the first match is the oldest. Say a product has A (finished)
// and B (unfinished): a purchase without a transaction id finds B if unfinished ones are
// preferred, else A. If all are finished, the second search still returns A. Erasing or adding a
// transaction invalidates the iterator.
std::vector<StoreTransactionFile::Transaction>::iterator DesktopStore::findTransaction(const Purchase& purchase,
                                                                                       bool preferUnfinished) {
    auto& list = owned_.transactions;
    auto matches = [&](const Transaction& t) {
        return purchase.transactionId.empty() ? t.productId == purchase.productId
                                              : t.transactionId == purchase.transactionId;
    };
    if (preferUnfinished) {
        auto it = std::find_if(list.begin(), list.end(),
                               [&](const Transaction& t) { return matches(t) && !t.finished; });
        if (it != list.end()) return it;
    }
    return std::find_if(list.begin(), list.end(), matches);
}

void DesktopStore::setup(const BillingService&) {
    deliver(std::make_shared<InAppBillingEvent>(InAppBillingEvent::SETUP_SUCCESS));
    // As a real store does: every transaction still owned is reported again,
    // so that a grant is never lost (not finished) and a consumable whose
    // consume was cut off is consumed at last (finished).
    std::vector<Purchase> open;
    for (const Transaction& t : owned_.transactions) open.push_back(asPurchase(t, TransactionState::PURCHASED));
    // Finished and unfinished transactions share one event, and the finished flag in each purchase
    // tells them apart. Nothing is sent when nothing is owned.
    if (!open.empty())
        deliver(std::make_shared<PurchaseEvent>(PurchaseEvent::PURCHASES_UPDATED, std::move(open)));
}

void DesktopStore::getProducts(const std::vector<std::string>& productIds,
                               const std::vector<std::string>& subscriptionIds) {
    if (!catalogue_) {
        deliver(std::make_shared<InAppBillingEvent>(InAppBillingEvent::PRODUCTS_FAILED,
                                                    "the sandbox store has no product list"));
        return;
    }
    auto loaded = std::make_shared<InAppBillingEvent>(InAppBillingEvent::PRODUCTS_LOADED);
    auto invalid = std::make_shared<InAppBillingEvent>(InAppBillingEvent::INVALID_PRODUCT);
    // Subscriptions are looked up in the same catalogue as products.
    for (const auto* ids : {&productIds, &subscriptionIds})
        for (const std::string& id : *ids) {
            if (const Product* p = findProduct(id)) loaded->products.push_back(*p);
            else invalid->invalidIds.push_back(id);
        }
    // Sent even when no id was known. A query for a known "a" and an unknown "b" gives two events:
    // first the loaded one with a, then the invalid one with b.
    deliver(loaded);
    if (!invalid->invalidIds.empty()) deliver(invalid);
}

std::string DesktopStore::newTransactionId() {
    // The serial alone lives only in the transactions file: one lost or moved
    // aside would start it again at 1, on ids the game has granted already.
    // The random part keeps every id of a data folder new without that file.
    std::random_device entropy;
    const uint64_t unique = (uint64_t(entropy()) << 32) ^ uint64_t(entropy()) ^
                            uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
    // Room for 16 digits and the closing null; the zero padding keeps the width fixed for small
    // values.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(unique));
    // The serial is used up even if the purchase is then cancelled.
    return "sandbox-" + std::to_string(owned_.nextSerial++) + "-" + hex;
}

bool DesktopStore::makePurchase(const PurchaseRequest& request) {
    if (pending_) {
        Log::warning("store: purchase of " + request.productId + " refused, " + pending_->product.id +
                     " still waits for a decision");
        return false;
    }
    const Product* product = findProduct(request.productId);
    if (!product) {
        // Returns true although nothing can be bought, because the failure event is the answer.
        // False is kept for a refused request, which gets no event.
        deliver(PurchaseEvent::failure(PurchaseEvent::PURCHASE_FAILED, PurchaseErrorCode::ITEM_UNAVAILABLE,
                                       "unknown product " + request.productId));
        return true;
    }
    // The product is copied into the slot, and a quantity of 0 or -2 becomes 1.
    pending_ = Pending{*product, std::max(1, request.quantity), newTransactionId()};
    const Purchase purchasing{product->id, TransactionState::PURCHASING, pending_->quantity, pending_->transactionId};
    deliver(std::make_shared<PurchaseEvent>(PurchaseEvent::PURCHASES_UPDATED, std::vector<Purchase>{purchasing}));
    // Posted rather than called, so that the decision does not fall inside makePurchase. Without a
    // runtime nothing is posted, and the purchase waits for confirm.
    if (policy_ != Policy::Ask && runtime()) runtime()->post(Callback::member(this, &DesktopStore::decideByPolicy));
    return true;
}

std::optional<Product> DesktopStore::pendingConfirmation() const {
    if (!pending_ || policy_ != Policy::Ask) return std::nullopt;
    return pending_->product;
}

bool DesktopStore::confirm(bool approve) {
    if (!pending_) return false;
    resolve(approve ? Outcome::Purchased : Outcome::Cancelled);
    return true;
}

void DesktopStore::decideByPolicy() {
    // confirm works under every policy, so the purchase may be decided before this posted call
    // runs.
    if (!pending_) return;
    switch (policy_) {
    case Policy::Approve: resolve(Outcome::Purchased); break;
    case Policy::Cancel: resolve(Outcome::Cancelled); break;
    case Policy::Fail: resolve(Outcome::Failed); break;
    case Policy::Ask: break;
    }
}

void DesktopStore::resolve(Outcome outcome) {
    // Needs a filled slot, which both callers check. The slot is emptied before the result is
    // delivered, so that a listener reacting to it can start the next purchase.
    const Pending done = std::move(*pending_);
    pending_.reset();
    switch (outcome) {
    case Outcome::Purchased: {
        const Transaction t{done.transactionId, done.product.id, done.quantity, false};
        owned_.transactions.push_back(t);
        // Bypasses ownedChanged, which would put the write off during a delivery.
        writeOwned();  // a paid purchase is stored before it is reported
        deliver(std::make_shared<PurchaseEvent>(PurchaseEvent::PURCHASES_UPDATED,
                                                std::vector<Purchase>{asPurchase(t, TransactionState::PURCHASED)}));
        break;
    }
    case Outcome::Cancelled:
        deliver(PurchaseEvent::failure(PurchaseEvent::PURCHASE_FAILED, PurchaseErrorCode::USER_CANCELLED,
                                       "the purchase was cancelled"));
        break;
    case Outcome::Failed:
        deliver(PurchaseEvent::failure(PurchaseEvent::PURCHASE_FAILED, PurchaseErrorCode::STORE_ERROR,
                                       "the sandbox store failed the purchase"));
        break;
    }
}

bool DesktopStore::finishPurchase(const Purchase& purchase) {
    // Without a transaction id, repeated calls finish a product's transactions one by one, oldest
    // first.
    auto it = findTransaction(purchase, true);
    if (it == owned_.transactions.end()) {
        Log::warning("store: finishPurchase of " + purchase.productId + ": no such transaction");
        return false;
    }
    // Finishing again succeeds but causes no further write.
    if (!it->finished) {
        it->finished = true;
        ownedChanged();
    }
    return true;
}

void DesktopStore::consumePurchase(const Purchase& purchase) {
    auto it = findTransaction(purchase, false);
    if (it == owned_.transactions.end()) {
        deliver(std::make_shared<InAppBillingEvent>(InAppBillingEvent::CONSUME_FAILED,
                                                    purchase.productId + " is not owned"));
        return;
    }
    // One consume removes the whole transaction, whatever its quantity and whether or not it was
    // finished.
    owned_.transactions.erase(it);
    ownedChanged();
    deliver(std::make_shared<InAppBillingEvent>(InAppBillingEvent::CONSUME_SUCCESS));
}

// The closing work sits in a destructor, so the guard must exist before dispatch() runs. If
// listeners finish three purchases, unwritten_ is set three times but the file is saved once.
void DesktopStore::handleDelivery(const std::function<void()>& dispatch) {
    // Written when the listeners are done, also when one of them threw.
    struct Gathering {
        DesktopStore& store;
        ~Gathering() {
            store.handlingDelivery_ = false;
            if (store.unwritten_) store.writeOwned();
        }
    } gathering{*this};
    handlingDelivery_ = true;
    dispatch();
}

void DesktopStore::ownedChanged() {
    if (handlingDelivery_) unwritten_ = true;
    else writeOwned();
}

void DesktopStore::writeOwned() {
    // Each save covers all of owned_, so a direct write during a delivery also settles the changes
    // gathered so far, and the guard need not write again.
    unwritten_ = false;
    file_.save(owned_);
}

// Answers from memory whatever the flag says, and sends the event even with an empty list.
bool DesktopStore::getPurchases(bool) {
    std::vector<Purchase> list;
    for (const Transaction& t : owned_.transactions) list.push_back(asPurchase(t, TransactionState::PURCHASED));
    deliver(std::make_shared<PurchaseEvent>(PurchaseEvent::GET_PURCHASES_COMPLETE, std::move(list)));
    return true;
}

void DesktopStore::restorePurchases(const std::string&) {
    std::vector<Purchase> list;
    // Unfinished transactions are left out here; setup and getPurchases report them.
    for (const Transaction& t : owned_.transactions)
        if (t.finished) list.push_back(asPurchase(t, TransactionState::RESTORED));
    if (!list.empty()) deliver(std::make_shared<PurchaseEvent>(PurchaseEvent::PURCHASES_UPDATED, std::move(list)));
    // Follows the restored purchases and is sent even when there were none.
    deliver(std::make_shared<InAppBillingEvent>(InAppBillingEvent::RESTORE_PURCHASES_SUCCESS));
}

// Both ids must match the same transaction. A consumed purchase no longer passes, since its
// transaction is gone, nor does one still waiting for a decision.
bool DesktopStore::verifyPurchase(const Purchase& purchase) {
    if (purchase.transactionId.empty()) return false;
    return std::any_of(owned_.transactions.begin(), owned_.transactions.end(), [&](const Transaction& t) {
        return t.transactionId == purchase.transactionId && t.productId == purchase.productId;
    });
}

}  // namespace platform
