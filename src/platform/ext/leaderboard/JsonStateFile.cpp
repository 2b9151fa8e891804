/*
 * Loads and saves one JSON object as a file, keeping damaged contents out of the way instead of
 * overwriting them. load returns nullopt for a missing, unreadable or malformed file; owners call
 * setAside themselves when valid JSON has the wrong shape. If moving the file fails, blocked_
 * turns off later saves. With no data folder the path stays empty and nothing touches the disk.
 */
#include "platform/ext/leaderboard/JsonStateFile.h"

#include <system_error>

#include "platform/player/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFileReader.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Whether the file at `path` holds exactly `text`: a state saved again
// unchanged (every start sets the same notification channels) then needs no
// new copy and no disk sync.
bool stateFileHolds(const fs::path& path, const std::string& text) {
    const DataFileReader::Result read = DataFileReader::read(path, text.size());
    return read.text && *read.text == text;
}

}  // namespace

JsonStateFile::JsonStateFile(const std::string& dataDir, const std::string& fileName, std::string tag)
    : tag_(std::move(tag)) {
    if (!dataDir.empty()) path_ = fs::path(dataDir) / fileName;
}

std::optional<nlohmann::json> JsonStateFile::load() {
    if (path_.empty()) return std::nullopt;
    AtomicFile::removeLeftovers(path_);
    const DataFileReader::Result read = DataFileReader::read(path_);
    if (read.missing) return std::nullopt;
    if (!read.text) {
        setAside("cannot be read: " + read.problem);
        return std::nullopt;
    }
    // With exceptions turned off, a syntax error gives a discarded value, which the next check
    // catches together with arrays and plain values.
    nlohmann::json contents = nlohmann::json::parse(*read.text, nullptr, false);
    if (contents.is_discarded() || !contents.is_object()) {
        setAside("not a JSON object");
        return std::nullopt;
    }
    return contents;
}

void JsonStateFile::setAside(const std::string& why) {
    try {
        const fs::path aside = AtomicFile::moveAside(path_);
        Log::error(tag_ + ": " + path_.string() + " is damaged (" + why + "); moved to " + aside.string() +
                   ", starting empty");
    } catch (const fs::filesystem_error& e) {
        // The damaged file is still at path_, so a later save would overwrite it.
        blocked_ = true;
        Log::error(tag_ + ": " + path_.string() + " is damaged (" + why + ") and cannot be moved aside (" +
                   e.code().message() + "); nothing will be saved this session");
    }
}

bool JsonStateFile::save(const nlohmann::json& contents) {
    // Running without a data folder is a normal mode, so this counts as success.
    if (path_.empty()) return true;
    if (blocked_) return false;
    try {
        fs::create_directories(path_.parent_path());
        // The replace handler substitutes invalid UTF-8 in strings, where the default would throw
        // and lose the whole save.
        const std::string text = contents.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
        if (!stateFileHolds(path_, text)) AtomicFile(path_).write(text);
        return true;
    } catch (const std::exception& e) {
        Log::error(tag_ + ": cannot save " + path_.string() + " (" + e.what() + ")");
        return false;
    }
}

}  // namespace platform
