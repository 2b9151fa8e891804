#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ext/store/Purchase.h"

namespace platform {

// The sandbox store's record of owned transactions, one JSON file written
// atomically. A damaged file is logged and moved aside with a timestamp;
// the store then starts empty.
class StoreTransactionFile {
public:
    struct Transaction {
        std::string transactionId;
        std::string productId;
        int quantity = 1;
        bool finished = false;
    };
    struct Contents {
        std::vector<Transaction> transactions;
        uint64_t nextSerial = 1;
    };

    // An empty path stores nothing.
    explicit StoreTransactionFile(std::string path);

    // A missing file gives empty contents.
    Contents load();
    // Replaced through AtomicFile. Logs and returns false on failure.
    bool save(const Contents& contents);

    const std::string& path() const { return path_; }

private:
    static Contents parse(const std::string& text);
    void moveAside(const std::string& why);

    std::string path_;
    // Set when a damaged file could not be moved aside: writing would lose it.
    bool blocked_ = false;
};

}  // namespace platform
