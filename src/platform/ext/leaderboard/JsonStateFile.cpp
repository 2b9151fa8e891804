#include "platform/ext/leaderboard/JsonStateFile.h"

#include <ctime>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/player/Log.h"
#include "platform/storage/AtomicFile.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

std::string localTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

JsonStateFile::JsonStateFile(const std::string& dataDir, const std::string& fileName, std::string tag)
    : tag_(std::move(tag)) {
    if (!dataDir.empty()) path_ = fs::path(dataDir) / fileName;
}

std::optional<nlohmann::json> JsonStateFile::load() {
    if (path_.empty()) return std::nullopt;
    AtomicFile::removeLeftovers(path_);
    std::error_code error;
    if (!fs::exists(path_, error)) return std::nullopt;
    std::ifstream in(path_, std::ios::binary);
    std::stringstream text;
    if (in) text << in.rdbuf();
    if (!in) {
        setAside("cannot be read");
        return std::nullopt;
    }
    nlohmann::json contents = nlohmann::json::parse(text.str(), nullptr, false);
    if (contents.is_discarded() || !contents.is_object()) {
        setAside("not a JSON object");
        return std::nullopt;
    }
    return contents;
}

void JsonStateFile::setAside(const std::string& why) {
    const std::string base = path_.string() + ".damaged-" + localTimestamp();
    std::string aside = base;
    std::error_code error;
    for (int n = 2; fs::exists(fs::symlink_status(aside, error)); ++n) aside = base + "-" + std::to_string(n);
    fs::rename(path_, aside, error);
    if (error) {
        blocked_ = true;
        Log::error(tag_ + ": " + path_.string() + " is damaged (" + why + ") and cannot be moved aside (" +
                   error.message() + "); nothing will be saved this session");
        return;
    }
    Log::error(tag_ + ": " + path_.string() + " is damaged (" + why + "); moved to " + aside + ", starting empty");
}

bool JsonStateFile::save(const nlohmann::json& contents) {
    if (path_.empty()) return true;
    if (blocked_) return false;
    try {
        fs::create_directories(path_.parent_path());
        AtomicFile(path_).write(contents.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
        return true;
    } catch (const std::exception& e) {
        Log::error(tag_ + ": cannot save " + path_.string() + " (" + e.what() + ")");
        return false;
    }
}

}  // namespace platform
