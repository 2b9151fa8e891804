/*
 * Loads and saves the owned transactions as JSON. load() reads the text and hands it to parse(),
 * which accepts the whole file or throws; a throw leads to moveAside() and empty contents. If the
 * move fails too, blocked_ makes later calls of save() refuse, so load() has to run before the
 * first save() for that protection to work.
 */
#include "platform/ext/store/StoreTransactionFile.h"

#include <filesystem>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/player/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFileReader.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Written by save() and required by parse(), so changing it makes existing files count as damaged
// unless parse() learns to read them.
constexpr int kVersion = 1;

}  // namespace

StoreTransactionFile::StoreTransactionFile(std::string path) : path_(std::move(path)) {}

StoreTransactionFile::Contents StoreTransactionFile::parse(const std::string& text) {
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // line turns into the same kind of error as the other checks.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) throw std::runtime_error("not a JSON object");
    const auto version = root.find("version");
    if (version == root.end() || *version != kVersion) throw std::runtime_error("unknown version");
    const auto serial = root.find("nextSerial");
    const auto list = root.find("transactions");
    // The serial must be a non-negative integer: 7 passes, while -1, 1.5 and "7" are rejected.
    if (serial == root.end() || !serial->is_number_unsigned() || list == root.end() || !list->is_array())
        throw std::runtime_error("nextSerial or transactions missing");
    Contents contents;
    contents.nextSerial = serial->get<uint64_t>();
    for (const auto& entry : *list) {
        // is_object() comes first because value() throws on other types. The null default makes a
        // missing key fail its type check just like a wrong type.
        const bool ok = entry.is_object() && entry.value("transactionId", nlohmann::json()).is_string() &&
                        entry.value("productId", nlohmann::json()).is_string() &&
                        entry.value("quantity", nlohmann::json()).is_number_integer() &&
                        entry.value("finished", nlohmann::json()).is_boolean();
        // One bad entry rejects the whole file rather than being skipped, so a transaction is not
        // lost silently.
        if (!ok) throw std::runtime_error("a transaction lacks transactionId, productId, quantity or finished");
        contents.transactions.push_back({entry["transactionId"].get<std::string>(),
                                         entry["productId"].get<std::string>(), entry["quantity"].get<int>(),
                                         entry["finished"].get<bool>()});
    }
    return contents;
}

StoreTransactionFile::Contents StoreTransactionFile::load() {
    if (path_.empty()) return {};
    AtomicFile::removeLeftovers(path_);
    const DataFileReader::Result read = DataFileReader::read(path_);
    // No file is the normal state before the first save, so it is not treated as damage.
    if (read.missing) return {};
    if (!read.text) {
        moveAside("cannot be read: " + read.problem);
        return {};
    }
    try {
        return parse(*read.text);
    } catch (const std::exception& e) {
        moveAside(e.what());
        return {};
    }
}

void StoreTransactionFile::moveAside(const std::string& why) {
    try {
        const fs::path aside = AtomicFile::moveAside(path_);
        Log::error("store: " + path_ + " is damaged (" + why + "); moved to " + aside.string() +
                   ", starting with no purchases");
    } catch (const fs::filesystem_error& e) {
        // Only this failure blocks saving. After a successful move the path is free, and save()
        // may write a new file there.
        blocked_ = true;
        Log::error("store: " + path_ + " is damaged (" + why + ") and cannot be moved aside (" +
                   e.code().message() + "); purchases of this session will not be saved");
    }
}

bool StoreTransactionFile::save(const Contents& contents) {
    // Counts as success, so a store without a path does not look like one that failed to save.
    if (path_.empty()) return true;
    if (blocked_) {
        Log::error("store: not saving over the damaged " + path_);
        return false;
    }
    nlohmann::json list = nlohmann::json::array();
    for (const Transaction& t : contents.transactions)
        list.push_back({{"transactionId", t.transactionId},
                        {"productId", t.productId},
                        {"quantity", t.quantity},
                        {"finished", t.finished}});
    const nlohmann::json root = {{"version", kVersion}, {"nextSerial", contents.nextSerial}, {"transactions", list}};
    const std::string text = root.dump(2) + "\n";

    try {
        const fs::path target(path_);
        // The folder must exist before the write. A bare file name such as "store.json" has no
        // parent, so nothing is created for it.
        if (target.has_parent_path()) fs::create_directories(target.parent_path());
        AtomicFile(target).write(text);
        return true;
    } catch (const std::exception& e) {
        Log::error("store: cannot write " + path_ + " (" + e.what() + ")");
        return false;
    }
}

}  // namespace platform
