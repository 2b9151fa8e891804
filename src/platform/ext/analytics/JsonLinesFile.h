#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/value/Value.h"

namespace platform {

// An append-only log of JSON lines in the data folder (analytics, social
// events). Each line goes out in one write; a line torn by a crash is closed
// before the next append, and skipped when the log is read back. With no
// data folder nothing touches the disk; the lines of this run are kept in
// memory either way.
class JsonLinesFile {
public:
    static constexpr std::size_t kKeptInMemory = 1000;
    // A file that passes kMaxFileBytes is cut down to its newest whole lines
    // within kKeptAfterTrimBytes, so the log never grows without limit.
    static constexpr std::size_t kMaxFileBytes = std::size_t(1) << 20;
    static constexpr std::size_t kKeptAfterTrimBytes = kMaxFileBytes / 2;

    // `tag` starts the log lines about this file ("analytics").
    JsonLinesFile(const std::string& dataDir, const std::string& fileName, std::string tag);

    bool onDisk() const { return !path_.empty(); }
    const std::filesystem::path& path() const { return path_; }

    // Logs and returns false when the line cannot be written; it is still kept in memory.
    bool append(const nlohmann::json& line);
    // The last kKeptInMemory lines appended by this run, oldest first.
    const std::deque<nlohmann::json>& recent() const { return recent_; }
    // Every whole line in the file, oldest first.
    std::vector<nlohmann::json> readAll() const;

    // A parameter value as it is written: numbers as numbers (whole ones
    // without a fraction; NaN and the infinities as the strings "NaN",
    // "Infinity", "-Infinity"), strings as they are, anything else as its
    // string conversion.
    static nlohmann::json scalar(const Value& value);
    // Wall-clock milliseconds since 1970.
    static std::int64_t wallNowMs();

private:
    // The log open for appending; a named pipe, a link or anything else that
    // is not a regular file in its place is moved aside first. -1 (errno
    // set) when it cannot be opened.
    int openForAppend();
    // Keeps the newest part of the file open at `fd` once it is past
    // kMaxFileBytes (written whole, then renamed over it).
    void trimIfTooLarge(int fd);

    std::filesystem::path path_;
    std::string tag_;
    std::deque<nlohmann::json> recent_;
    bool checkedTail_ = false;
    bool failureLogged_ = false;
};

}  // namespace platform
