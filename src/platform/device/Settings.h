#pragma once

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// config/settings.json: every outside address, id and key, and the platform
// defaults. Values are read by dotted path ("store.products"); a missing or
// mistyped value gives the default and one log line naming the key.
class Settings {
public:
    Settings() = default;
    explicit Settings(nlohmann::json values) : values_(std::move(values)) {}

    // A file that cannot be read or parsed logs why and gives empty settings.
    static std::shared_ptr<Settings> load(const std::string& path);

    std::string getString(std::string_view path, const std::string& fallback) const;
    double getNumber(std::string_view path, double fallback) const;
    bool getBool(std::string_view path, bool fallback) const;
    // A number from min to max, its fraction dropped; anything else (out of
    // that range, not a number) gives the fallback and one warning naming the key.
    int getInt(std::string_view path, int fallback, int min, int max) const;
    // The raw JSON at a path, or null.
    const nlohmann::json* find(std::string_view path) const;
    bool has(std::string_view path) const { return find(path) != nullptr; }
    const nlohmann::json& values() const { return values_; }

private:
    void reportMissing(std::string_view path, const char* expected) const;

    nlohmann::json values_ = nlohmann::json::object();
    mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace platform
