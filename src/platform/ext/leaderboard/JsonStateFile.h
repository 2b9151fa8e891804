#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// The state of a device service as one JSON object file in the data folder
// (leaderboard, notifications), replaced atomically on every save. A file
// that cannot be read or parsed, or that the service finds wrong, is logged
// and moved aside as "<name>.damaged-<yyyymmdd-hhmmss>"; the service then
// starts empty. With no data folder nothing touches the disk.
class JsonStateFile {
public:
    // `tag` starts the log lines about this file ("leaderboard").
    JsonStateFile(const std::string& dataDir, const std::string& fileName, std::string tag);

    bool onDisk() const { return !path_.empty(); }
    const std::filesystem::path& path() const { return path_; }

    // The stored object; nullopt when there is none or it was damaged.
    std::optional<nlohmann::json> load();
    // For an object that parsed but that the service cannot use.
    void setAside(const std::string& why);
    // Logs and returns false on failure (and after a damaged file could not
    // be moved aside: writing would lose it).
    bool save(const nlohmann::json& contents);

private:
    std::filesystem::path path_;
    std::string tag_;
    bool blocked_ = false;
};

}  // namespace platform
