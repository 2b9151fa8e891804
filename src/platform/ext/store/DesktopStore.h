#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/Environment.h"
#include "platform/ext/store/Product.h"
#include "platform/ext/store/StoreBackend.h"
#include "platform/ext/store/StoreTransactionFile.h"

namespace platform {

// The sandbox store of the desktop: products from settings ("store.products"),
// owned transactions in <dataDir>/store-transactions.json. A purchase waits
// for a decision: the host's confirmation overlay, or the fixed policy in
// "store.policy" (--store=approve|cancel|fail; "ask" shows the overlay).
class DesktopStore : public StoreBackend {
public:
    enum class Policy { Ask, Approve, Cancel, Fail };
    static constexpr const char* kFileName = "store-transactions.json";

    explicit DesktopStore(const Environment& environment);

    // For the host's --store option: puts the policy into the environment's
    // settings as "store.policy". False (nothing changed) for an unknown word.
    static bool setPolicy(Environment& environment, std::string_view policy);
    Policy policy() const { return policy_; }

    // The product whose purchase waits for the player's answer (policy "ask" only).
    std::optional<Product> pendingConfirmation() const;
    // The player's answer: buy, or cancel. False when nothing waits.
    bool confirm(bool approve);

    bool isSupported() override { return true; }
    void setup(const BillingService& service) override;
    void getProducts(const std::vector<std::string>& productIds,
                     const std::vector<std::string>& subscriptionIds) override;
    // False while another purchase waits for its decision.
    bool makePurchase(const PurchaseRequest& request) override;
    bool finishPurchase(const Purchase& purchase) override;
    void consumePurchase(const Purchase& purchase) override;
    bool isGetPurchasesSupported() override { return true; }
    bool getPurchases(bool refresh) override;
    void restorePurchases(const std::string& applicationUsername) override;
    // Only a transaction of the sandbox's own file is genuine.
    bool verifyPurchase(const Purchase& purchase) override;

private:
    enum class Outcome { Purchased, Cancelled, Failed };
    struct Pending {
        Product product;
        int quantity;
        std::string transactionId;
    };
    using Transaction = StoreTransactionFile::Transaction;

    static std::optional<Policy> parsePolicy(std::string_view word);
    void loadCatalogue(const Settings& settings);
    const Product* findProduct(std::string_view id) const;
    // By transaction id when the purchase has one, else the oldest of its
    // product (the oldest unfinished one first, if asked).
    std::vector<Transaction>::iterator findTransaction(const Purchase& purchase, bool preferUnfinished);
    // "sandbox-<serial>-<16 hex digits>": never the same twice in a data
    // folder, whatever became of the transactions file.
    std::string newTransactionId();
    void decideByPolicy();
    void resolve(Outcome outcome);
    // While the listeners of a delivered event run, the finishes and
    // consumes they make are gathered and written once after them (a start
    // that reports thousands of held purchases writes the file once).
    void handleDelivery(const std::function<void()>& dispatch) override;
    // A finish or consume changed the owned transactions: written now, or
    // after the delivery being handled.
    void ownedChanged();
    void writeOwned();

    std::optional<std::vector<Product>> catalogue_;
    Policy policy_ = Policy::Ask;
    StoreTransactionFile file_;
    StoreTransactionFile::Contents owned_;
    std::optional<Pending> pending_;
    bool handlingDelivery_ = false;
    bool unwritten_ = false;  // owned_ changed since the file was written
};

}  // namespace platform
