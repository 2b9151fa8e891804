#include "platform/ext/store/StoreTransactionFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/player/Log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr int kVersion = 1;

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

void syncTransactionFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

StoreTransactionFile::StoreTransactionFile(std::string path) : path_(std::move(path)) {}

StoreTransactionFile::Contents StoreTransactionFile::parse(const std::string& text) {
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) throw std::runtime_error("not a JSON object");
    const auto version = root.find("version");
    if (version == root.end() || *version != kVersion) throw std::runtime_error("unknown version");
    const auto serial = root.find("nextSerial");
    const auto list = root.find("transactions");
    if (serial == root.end() || !serial->is_number_unsigned() || list == root.end() || !list->is_array())
        throw std::runtime_error("nextSerial or transactions missing");
    Contents contents;
    contents.nextSerial = serial->get<uint64_t>();
    for (const auto& entry : *list) {
        const bool ok = entry.is_object() && entry.value("transactionId", nlohmann::json()).is_string() &&
                        entry.value("productId", nlohmann::json()).is_string() &&
                        entry.value("quantity", nlohmann::json()).is_number_integer() &&
                        entry.value("finished", nlohmann::json()).is_boolean();
        if (!ok) throw std::runtime_error("a transaction lacks transactionId, productId, quantity or finished");
        contents.transactions.push_back({entry["transactionId"].get<std::string>(),
                                         entry["productId"].get<std::string>(), entry["quantity"].get<int>(),
                                         entry["finished"].get<bool>()});
    }
    return contents;
}

StoreTransactionFile::Contents StoreTransactionFile::load() {
    if (path_.empty()) return {};
    std::error_code error;
    if (!fs::exists(path_, error)) return {};
    std::ifstream in(path_, std::ios::binary);
    if (!in) {
        moveAside("cannot be read");
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        return parse(text.str());
    } catch (const std::exception& e) {
        moveAside(e.what());
        return {};
    }
}

void StoreTransactionFile::moveAside(const std::string& why) {
    const std::string base = path_ + ".damaged-" + timestamp();
    std::string aside = base;
    std::error_code error;
    for (int n = 2; fs::exists(aside, error); ++n) aside = base + "-" + std::to_string(n);
    fs::rename(path_, aside, error);
    if (error) {
        blocked_ = true;
        Log::error("store: " + path_ + " is damaged (" + why + ") and cannot be moved aside (" + error.message() +
                   "); purchases of this session will not be saved");
        return;
    }
    Log::error("store: " + path_ + " is damaged (" + why + "); moved to " + aside + ", starting with no purchases");
}

bool StoreTransactionFile::save(const Contents& contents) {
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

    const fs::path target(path_);
    std::error_code error;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), error);
    const std::string temp = path_ + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0 && writeAll(fd, text) && ::fsync(fd) == 0;
    std::string why = ok ? "" : std::strerror(errno);
    if (fd >= 0 && ::close(fd) != 0 && ok) {
        ok = false;
        why = std::strerror(errno);
    }
    if (ok) fs::rename(temp, target, error);
    if (!ok || error) {
        Log::error("store: cannot write " + path_ + " (" + (error ? error.message() : why) + ")");
        fs::remove(temp, error);
        return false;
    }
    syncTransactionFolder(target.has_parent_path() ? target.parent_path() : fs::path("."));
    return true;
}

}  // namespace platform
