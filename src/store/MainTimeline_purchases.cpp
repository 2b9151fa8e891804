// Buying through the store: its answers, the purchase lock and its time-out,
// and the grants. Each paid transaction is granted exactly once: its id goes
// into the saved ledger together with the grant, and the store is told the
// purchase is finished only after that save reached the disk.
#include "core/MainTimeline.h"

#include <algorithm>
#include <array>

#include "classes/Weapon.h"
#include "platform/events/Event.h"
#include "platform/ext/social/FacebookAPI.h"
#include "platform/ext/social/FacebookAppEvent.h"
#include "platform/ext/social/FacebookAppEvents.h"
#include "platform/ext/store/InAppBilling.h"
#include "platform/ext/store/InAppBillingEvent.h"
#include "platform/ext/store/PurchaseErrorCode.h"
#include "platform/ext/store/PurchaseEvent.h"
#include "platform/ext/store/PurchaseRequest.h"
#include "platform/ext/store/PurchaseRequestEvent.h"
#include "platform/ext/store/TransactionState.h"
#include "platform/player/Runtime.h"
#include "platform/time/TimerFunctions.h"
#include "platform/value/ValueArray.h"
#include "store/screen_iAP_136.h"

namespace longshot {

namespace {

using platform::InAppBillingEvent;
using platform::PurchaseEvent;
using platform::TransactionState;

// How long the purchase lock may wait for an answer when the setting store.purchaseTimeoutSeconds
// gives no other number.
constexpr double kDefaultPurchaseTimeoutSeconds = 120;

// What a product grants beyond its gold, and the celebration it opens.
struct StoreGrant {
    // Points to the field, not to a record, so the grant reads whatever setiAPProducts() stored
    // there last.
    Value MainTimeline::*record;
    int rifle;             // the rifle it makes owned, or -1
    bool refreshPackages;  // the packages page shows the new ownership first
    const char* celebration;
    bool celebrationNamesProduct;  // the celebration's text is the product id
};

// In the order the records are matched: gold 1-6, special 1-2, packages 1-4.
const std::array<StoreGrant, 12> kStoreGrants{{
    {&MainTimeline::iAPProduct1, -1, false, "bought_gold", true},
    {&MainTimeline::iAPProduct2, -1, false, "bought_gold", true},
    {&MainTimeline::iAPProduct3, -1, false, "bought_gold", true},
    {&MainTimeline::iAPProduct4, -1, false, "bought_gold", true},
    {&MainTimeline::iAPProduct5, -1, false, "bought_gold", true},
    {&MainTimeline::iAPProduct6, -1, false, "bought_gold", true},
    {&MainTimeline::iAPSpecial1, 2, false, "bought_special1", false},
    {&MainTimeline::iAPSpecial2, 5, false, "bought_special2", false},
    {&MainTimeline::iAPPackage1, 2, true, "bought_package1", false},
    {&MainTimeline::iAPPackage2, 5, true, "bought_package2", false},
    {&MainTimeline::iAPPackage3, 4, true, "bought_package3", false},
    {&MainTimeline::iAPPackage4, -1, true, "bought_package4", false},
}};

// A ledger that is not an array yet, as before the first grant, holds nothing.
bool storeLedgerHolds(const Value& ledger, const std::string& transactionId) {
    if (!ledger.isArray()) return false;
    const platform::ValueArray& ids = ledger.asArray();
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i].toString() == transactionId) return true;
    return false;
}

// Text for the log only. The size passes 1 once an entry follows the opening bracket, so commas
// stand only between entries and an empty list gives "[]".
std::string describePurchases(const std::vector<platform::Purchase>& list) {
    std::string out = "[";
    for (const platform::Purchase& p : list) {
        if (out.size() > 1) out += ",";
        out += "{" + p.productId + " " + p.transactionState + " " + p.transactionId + "}";
    }
    return out + "]";
}

}  // namespace

void MainTimeline::loadInAppBilling() {
    // Products that are already loaded end the call too, so setup does not run again once the list
    // is in.
    if (!platform::InAppBilling::isSupported() || productsLoaded) {
        log("InAppBilling not supported");
        return;
    }
    log("InAppBilling isSupported");
    platform::InAppBilling& billing = platform::InAppBilling::service();
    // Registering the same handler again is a no-op, so a second call adds none.
    billing.addEventListener(PurchaseEvent::PURCHASES_UPDATED, this, &MainTimeline::purchases_updatedHandler);
    // All handlers are added before setup() is called, so its answer finds a listener. A
    // successful setup requests the products, and their arrival fills iAPArray.
    billing.addEventListener(InAppBillingEvent::SETUP_SUCCESS, this, &MainTimeline::inAppBilling_setupSuccessHandler);
    billing.addEventListener(InAppBillingEvent::SETUP_FAILURE, this, &MainTimeline::inAppBilling_setupFailureHandler);
    billing.addEventListener(PurchaseEvent::PURCHASE_FAILED, this, &MainTimeline::purchase_failedHandler);
    billing.addEventListener(platform::PurchaseRequestEvent::SHOULD_ADD_PURCHASE, this,
                             &MainTimeline::purchase_shouldAddHandler);
    billing.addEventListener(InAppBillingEvent::PRODUCTS_LOADED, this, &MainTimeline::products_loadedHandler);
    billing.addEventListener(InAppBillingEvent::PRODUCTS_FAILED, this, &MainTimeline::products_failedHandler);
    billing.addEventListener(InAppBillingEvent::INVALID_PRODUCT, this, &MainTimeline::products_invalidHandler);
    billing.addEventListener(InAppBillingEvent::CONSUME_SUCCESS, this, &MainTimeline::consume_successHandler);
    billing.addEventListener(InAppBillingEvent::CONSUME_FAILED, this, &MainTimeline::consume_failedHandler);
    billing.addEventListener(InAppBillingEvent::RESTORE_PURCHASES_SUCCESS, this, &MainTimeline::restore_successHandler);
    billing.addEventListener(InAppBillingEvent::RESTORE_PURCHASES_FAILED, this, &MainTimeline::restore_failedHandler);

    platform::BillingService service("");
    // The store's public key is a build setting; the repository may hold none.
    const auto& settings = platform::Runtime::current().settings();
    // A missing setting, or one that is not text, leaves the key unset and setup goes ahead.
    if (const auto* key = settings.find("store.googlePlayPublicKey"); key && key->is_string())
        service.setGooglePlayPublicKey(key->get<std::string>());
    billing.setup(service);
    // Records that setup was asked for, not that it succeeded. From here on reloadiAPProducts()
    // may query the store.
    iAPSetupRequested = true;
}

void MainTimeline::inAppBilling_setupSuccessHandler(platform::Event&) {
    log("InAppBilling setup successfull");
    // The ids come from setiAPProducts(), which has to run before setup succeeds; otherwise the
    // request carries an empty list.
    std::vector<std::string> ids;
    if (productIDsArray.isArray())
        for (std::size_t i = 0; i < productIDsArray.asArray().size(); ++i) ids.push_back(productIDsArray.at(i).toString());
    platform::InAppBilling::service().getProducts(ids);
}

void MainTimeline::inAppBilling_setupFailureHandler(platform::Event& event) {
    log("InAppBilling setup failed: " + static_cast<InAppBillingEvent&>(event).message);
}

// Merges the store's answer into iAPArray: a known id is replaced in place and a new one appended,
// so repeated answers leave no duplicates. The list is then sorted by price, so its positions
// differ from catalogue positions and entries have to be found by id.
void MainTimeline::products_loadedHandler(platform::Event& event) {
    log("InAppBilling products loaded");
    productsLoaded = true;
    if (!iAPArray.isArray()) iAPArray = Value::array();
    // Refers to the same array that findObjectIndex() searches below, so an id that comes twice in
    // one answer is also replaced, not added twice.
    platform::ValueArray& entries = iAPArray.asArray();
    for (const platform::Product& product : static_cast<InAppBillingEvent&>(event).products) {
        log("product:" + product.id);
        const Value entry = Value::object({{"id", product.id},
                                           {"title", product.title},
                                           {"price", product.price},
                                           {"priceString", product.priceString}});
        const int at = findObjectIndex(iAPArray, product.id);
        if (at >= 0) entries.set(static_cast<std::size_t>(at), entry);
        else entries.push(entry);
    }
    // Sorted in a copy and written back slot by slot. The stable sort keeps products of equal
    // price in their previous order.
    std::vector<Value> sorted;
    for (std::size_t i = 0; i < entries.size(); ++i) sorted.push_back(entries.get(i));
    std::stable_sort(sorted.begin(), sorted.end(), [](const Value& a, const Value& b) {
        return a.get("price").toNumber() < b.get("price").toNumber();
    });
    for (std::size_t i = 0; i < sorted.size(); ++i) entries.set(i, sorted[i]);
}

void MainTimeline::products_failedHandler(platform::Event& event) {
    log("InAppBilling products failed: " + static_cast<InAppBillingEvent&>(event).message);
    // Cleared so that loadInAppBilling() can run its setup again.
    productsLoaded = false;
}

void MainTimeline::products_invalidHandler(platform::Event& event) {
    for (const std::string& id : static_cast<InAppBillingEvent&>(event).invalidIds)
        log("InAppBilling invalid product: " + id);
}

void MainTimeline::purchase_shouldAddHandler(platform::Event& event) {
    log("InAppBilling should add purchase: " + static_cast<platform::PurchaseRequestEvent&>(event).productId);
}

void MainTimeline::consume_successHandler(platform::Event&) { log("InAppBilling consume success"); }

void MainTimeline::consume_failedHandler(platform::Event& event) {
    log("InAppBilling consume failed: " + static_cast<InAppBillingEvent&>(event).message);
}

void MainTimeline::restore_successHandler(platform::Event&) { log("InAppBilling restore success"); }

void MainTimeline::restore_failedHandler(platform::Event& event) {
    log("InAppBilling restore failed: " + static_cast<InAppBillingEvent&>(event).message);
}

// ---- buying ------------------------------------------------------------------

void MainTimeline::buy_iAP(const std::string& productId) {
    setCrashTags("buy_iAP");
    // The purchase lock: while one purchase waits for its answer, another request is dropped
    // without a popup. The answer handlers and purchaseTimedOut() release it.
    if (iAPPurchaseInProgress) return;
    // Taken before the store is asked, so a repeated press finds it set; a refusal below gives it
    // back at once.
    iAPPurchaseInProgress = true;
    log("buy_iAP fired");
    if (!platform::InAppBilling::service().makePurchase(platform::PurchaseRequest{productId, 1})) {
        log("buy_iAP: the store refused the purchase of " + productId);
        iAPPurchaseInProgress = false;
        genericPopup("iAPfail", 0);
        return;
    }
    // A timer left from an earlier purchase would release this purchase's lock too soon.
    platform::clearTimeout(purchaseTimeoutId);
    const double seconds = platform::Runtime::current().settings().getNumber("store.purchaseTimeoutSeconds",
                                                                             kDefaultPurchaseTimeoutSeconds);
    // The setting is in seconds and the timer takes milliseconds: 120 becomes 120000.
    purchaseTimeoutId = platform::setTimeout(this, &MainTimeline::purchaseTimedOut, seconds * 1000);
}

// Releases the lock and nothing more: the purchase is not cancelled and no popup opens. If the
// store reports it as purchased later, purchases_updatedHandler() still grants it.
void MainTimeline::purchaseTimedOut() {
    purchaseTimeoutId = 0;
    log("purchase timed out");
    iAPPurchaseInProgress = false;
}

void MainTimeline::purchases_updatedHandler(platform::Event& event) {
    const auto& update = static_cast<PurchaseEvent&>(event);
    log("InAppBilling purchases_updatedHandler");
    log("## PURCHASE UPDATE HANDLER: " + describePurchases(update.data));
    platform::InAppBilling& billing = platform::InAppBilling::service();
    // One update can carry several transactions in different states, so each is handled on its
    // own.
    for (const platform::Purchase& purchase : update.data) {
        const std::string& state = purchase.transactionState;
        if (state == TransactionState::CANCELLED) {
            log("transaction:cancelled");
            platform::clearTimeout(purchaseTimeoutId);
            billing.finishPurchase(purchase);
            onPurchaseCancelUniversal();
        } else if (state == TransactionState::FAILED || state == TransactionState::REFUNDED ||
                   state == TransactionState::REMOVED || state == TransactionState::NOT_ALLOWED) {
            // These four states end alike: the lock is released, the failure popup opens and the
            // transaction is finished. Nothing is granted or taken back.
            log("transaction:failed");
            platform::clearTimeout(purchaseTimeoutId);
            onPurchaseFailedUniversal();
            billing.finishPurchase(purchase);
        } else if (state == TransactionState::PURCHASING || state == TransactionState::DEFERRED) {
            // Not a final answer, so the lock and its timer stay as they are.
            log("transaction:purchasing");
        } else if (state == TransactionState::PURCHASED) {
            log("transaction:purchased");
            handlePurchasedTransaction(purchase, false);
        } else if (state == TransactionState::RESTORED) {
            log("transaction:restored");
            // Restored transactions skip the ledger and have their own, narrower grant.
            giveRestoredProducts(purchase);
        } else {
            log("InAppBilling: unknown transaction state \"" + state + "\" for " + purchase.productId + "; ignored");
        }
    }
}

// The one path for paid transactions, live or held by the store. In order: finished ones are only
// consumed, unverified ones are refused, ones without an id are granted without the ledger, ones
// in the ledger are only finished, and the rest are entered, granted, saved, finished and
// consumed. Changing that order can grant twice or lose a purchase.
void MainTimeline::handlePurchasedTransaction(const platform::Purchase& purchase, bool fromHeldList) {
    if (purchase.finished) {
        // Granted and finished before; a run that ended before its consume
        // left only that step to do (nothing is granted again).
        log("purchase " + purchase.productId + " " + purchase.transactionId +
            " was finished before; consuming it only");
        consumeValidItems(purchase);
        return;
    }
    // Only a live answer ends the current purchase. A held one may be older, and must not release
    // the lock or timer of a purchase still waiting.
    if (!fromHeldList) {
        platform::clearTimeout(purchaseTimeoutId);
        purchaseTimeoutId = 0;
        iAPPurchaseInProgress = false;
    }
    platform::InAppBilling& billing = platform::InAppBilling::service();
    // Checked before the ledger is touched, so a refused purchase leaves no id behind and can
    // still be granted if a later report passes.
    if (!billing.verifyPurchase(purchase)) {
        log("purchase " + purchase.productId + " " + purchase.transactionId +
            " not verified by the store: nothing granted");
        genericPopup("iAPfail", 0);
        return;
    }
    if (purchase.transactionId.empty()) {
        // Nothing to key the ledger with: granted as the store reports it.
        log("purchase without transaction id");
        if (!giveItemPurchased(purchase.productId)) {
            log("purchase " + purchase.productId + " granted, not finished: the game could not be saved");
            return;
        }
        billing.finishPurchase(purchase);
        consumeValidItems(purchase);
        return;
    }
    // Reached, for example, when an earlier run saved the grant but ended before finishing it: the
    // store reports the purchase again, and no second amount of gold is added.
    if (storeLedgerHolds(grantedTransactionIDs, purchase.transactionId)) {
        log("purchase " + purchase.transactionId + " was granted before; finishing it only");
        billing.finishPurchase(purchase);
        consumeValidItems(purchase);
        return;
    }
    if (!grantedTransactionIDs.isArray()) grantedTransactionIDs = Value::array();
    // Entered before the grant because giveItemPurchased() saves the game, which puts the id and
    // the gold into the same save. Entered afterwards, the id could be missing from that save, and
    // the next report would grant the purchase again.
    grantedTransactionIDs.push(purchase.transactionId);
    if (!giveItemPurchased(purchase.productId)) {
        // Unfinished, the store reports it again; the ledger then only finishes it.
        log("purchase " + purchase.transactionId + " granted, not finished: the game could not be saved");
        return;
    }
    // Finishing comes before consuming. If the run ends between the two, the purchase comes back
    // marked as finished and the first branch consumes it.
    billing.finishPurchase(purchase);
    consumeValidItems(purchase);
}

void MainTimeline::giveStoreRifle(int index) {
    // The sign is tested before the cast, since -1 would turn into a huge index. That makes -1 a
    // valid "no rifle" for the grant table; an absent array or an empty slot is skipped as well.
    if (index < 0 || !wpnObjectArray || static_cast<std::size_t>(index) >= wpnObjectArray->size()) return;
    if (const auto& rifle = (*wpnObjectArray)[static_cast<std::size_t>(index)]) rifle->owned = true;
}

// Finds the row whose record has this id, applies its grant and saves. The result tells whether
// the save was stored, not whether a row matched: an unknown id grants nothing but still saves.
// Callers finish the purchase only on true.
bool MainTimeline::giveItemPurchased(const std::string& productId) {
    setCrashTags("giveItemPurchased");
    for (const StoreGrant& grant : kStoreGrants) {
        const Value& record = this->*grant.record;
        if (record.get("id").toString() != productId) continue;
        const std::string name = record.get("name").toString();
        const double price = record.get("price_in_dollars").toNumber();
        // The Supporter Package sets a flag in place of adding gold; its record has amount 0.
        if (grant.record == &MainTimeline::iAPPackage4) {
            supporter = true;
        } else {
            gold += record.get("amount").toInt();
        }
        const bool special = grant.record == &MainTimeline::iAPSpecial1 || grant.record == &MainTimeline::iAPSpecial2;
        if (grant.refreshPackages) {
            // Ownership is set before the page is drawn again, so the page shows it. The fourth
            // package has rifle -1 and only refreshes the page, and nothing is redrawn when
            // another screen is open.
            giveStoreRifle(grant.rifle);
            if (auto* screen = dynamic_cast<screen_iAP_136*>(screen_iAP.get())) screen->viewiAPPackages();
        }
        // Gold products pass their id along as the popup's text; the other rows pass none.
        genericPopup(grant.celebration, 0, grant.celebrationNamesProduct ? productId : "");
        GATracking_event("iap", "purchase", name, price);
        fbEvent_purchasediAP(productId, name, price, "USD");
        if (special) {
            // The special offers give their rifle here, as they skip the packages branch above.
            // Each also sets its own offer time to 0: iAPSpecial1 the first one, iAPSpecial2 the
            // second.
            giveStoreRifle(grant.rifle);
            if (grant.record == &MainTimeline::iAPSpecial1) specialOfferCurrentTime = 0;
            else specialOffer2CurrentTime = 0;
        }
        break;
    }
    // Saved once, after all changes, so gold, rifle and flags go in together with the ledger id
    // the caller has entered.
    saveGame();
    updatePlayerBar_goldAnim();
    resetStoreVisuals();
    return lastSaveStored();
}

// Consuming lets the store sell the same product again, which gold and bundles need. The Supporter
// Package is marked as not consumable and stays owned, so it can be restored. An id outside the
// catalogue is ignored.
void MainTimeline::consumeValidItems(const platform::Purchase& purchase) {
    setCrashTags("consumeValidItems");
    log("consumeValidItems: " + purchase.productId);
    const int k = findObjectIndexInArray(iAPObjectsArray, purchase.productId);
    if (k < 0) return;
    log("Found productID in array");
    if (!iAPObjectsArray.at(static_cast<std::size_t>(k)).get("consumable").toBoolean()) return;
    log("consumePurchase: " + purchase.productId);
    platform::InAppBilling::service().consumePurchase(purchase);
}

// Gives back the Supporter Package only; other restored products are finished without a grant.
// Setting the flag twice changes nothing, so no ledger entry is needed here.
void MainTimeline::giveRestoredProducts(const platform::Purchase& purchase) {
    log("giveRestoredProducts: " + purchase.productId);
    if (purchase.productId == iAPPackage4.get("id").toString()) {
        supporter = true;
        genericPopup("bought_package4", 0);
        saveGame();
        // Left unfinished when the save is not stored, so the store is not told that the purchase
        // is done.
        if (!lastSaveStored()) {
            log("purchase " + purchase.productId + " restored, not finished: the game could not be saved");
            return;
        }
    }
    platform::InAppBilling::service().finishPurchase(purchase);
}

void MainTimeline::restorePurchases() {
    setCrashTags("restorePurchases");
    // Only asks. Transactions that come back as restored go through purchases_updatedHandler() to
    // giveRestoredProducts(); the success handler just logs.
    platform::InAppBilling::service().restorePurchases("");
    log("restoring purchases...");
}

// Shared by cancelled transactions and by the cancel codes in purchase_failedHandler(). It
// releases the lock but not the timer, which callers clear first.
void MainTimeline::onPurchaseCancelUniversal() {
    setCrashTags("onPurchaseCancelUniversal");
    iAPPurchaseInProgress = false;
    genericPopup("iAPCancelled", 0);
    resetStoreVisuals();
}

// The counterpart for failures, with the same duty for callers to clear the timer.
void MainTimeline::onPurchaseFailedUniversal() {
    setCrashTags("onPurchaseFailedUniversal");
    log("Purchase failed");
    iAPPurchaseInProgress = false;
    genericPopup("iAPfail", 0);
}

void MainTimeline::purchase_failedHandler(platform::Event& event) {
    const auto& failure = static_cast<PurchaseEvent&>(event);
    log("InAppBilling purchase failed [" + failure.errorCode + "] :: " + failure.message);
    platform::clearTimeout(purchaseTimeoutId);
    purchaseTimeoutId = 0;
    // Either code counts as the player's cancel and gets the cancel popup; any other code ends as
    // a failure. After a cancel the store is also asked for purchases it still holds.
    if (failure.errorCode == platform::PurchaseErrorCode::RESPONSE_CANCELLED ||
        failure.errorCode == platform::PurchaseErrorCode::USER_CANCELLED) {
        log("InAppBilling user cancelled");
        onPurchaseCancelUniversal();
        platform::InAppBilling& billing = platform::InAppBilling::service();
        if (!billing.isGetPurchasesSupported()) {
            log("getPurchases not supported");
            return;
        }
        // Added before the request, so the answer finds a listener.
        billing.addEventListener(PurchaseEvent::GET_PURCHASES_COMPLETE, this,
                                 &MainTimeline::getPurchasesCompleteHandler);
        billing.addEventListener(PurchaseEvent::GET_PURCHASES_FAILED, this, &MainTimeline::getPurchasesFailedHandler);
        const bool asked = billing.getPurchases(true);
        log(std::string("getPurchases() = ") + (asked ? "true" : "false"));
        return;
    }
    onPurchaseFailedUniversal();
}

void MainTimeline::getPurchasesCompleteHandler(platform::Event& event) {
    // Paid purchases the store still holds: granted once, then finished.
    for (const platform::Purchase& purchase : static_cast<PurchaseEvent&>(event).data) {
        // Passing true leaves the lock and timer alone, as a new purchase may be waiting by the
        // time this list arrives.
        handlePurchasedTransaction(purchase, true);
        log(purchase.productId);
    }
}

void MainTimeline::getPurchasesFailedHandler(platform::Event& event) {
    log("getPurchases failed: " + static_cast<PurchaseEvent&>(event).message);
}

// True only while the store's own list has the product, so it is false before the first answer and
// after reloadiAPProducts() has emptied the list.
bool MainTimeline::checkIfproductIsAvailable(const std::string& productId) {
    setCrashTags("checkIfproductIsAvailable");
    return findObjectIndex(iAPArray, productId) >= 0;
}

void MainTimeline::fbEvent_purchasediAP(const std::string& productId, const std::string& name, double price,
                                        const std::string& currency) {
    setCrashTags("fbEvent_purchasediAP");
    // The event goes out only on Android with manual logging switched on. Its price is the
    // catalogue's dollar price that giveItemPurchased() passes with "USD", not the local price
    // from the store.
    if (!manualLoggingAndroid || platform != "Android") return;
    platform::FacebookAPI::service().appEvents().logEvent(
        platform::FacebookAppEvent(platform::FacebookAppEvent::PURCHASED)
            .setValueToSum(price)
            .setParameter(platform::FacebookAppEvent::CURRENCY, currency)
            .setParameter(platform::FacebookAppEvent::CONTENT_TYPE, name)
            .setParameter(platform::FacebookAppEvent::CONTENT_ID, productId));
}

void MainTimeline::resetStoreVisuals() {}

}  // namespace longshot
