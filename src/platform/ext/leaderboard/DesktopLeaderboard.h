#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/Environment.h"
#include "platform/ext/leaderboard/JsonStateFile.h"
#include "platform/ext/leaderboard/LeaderboardBackend.h"

namespace platform {

// The leaderboard on the desktop: the local player always signs in, and the
// scores of each category are kept in <dataDir>/leaderboard.json (the best
// one and the last kRecent, with wall-clock times). Showing a board records
// the request; the window host may draw shownBoard() until dismiss().
//
// Settings: "leaderboard.supported" (default true); "leaderboard.restricted"
// (default false) makes the service unavailable, as under parental controls:
// sign-in and reports then fail.
class DesktopLeaderboard : public LeaderboardBackend {
public:
    static constexpr std::size_t kRecent = 20;

    struct Entry {
        double score = 0;
        std::int64_t timeMs = 0;  // since 1970
        bool operator==(const Entry&) const = default;
    };
    struct Board {
        std::string category;
        std::vector<Entry> entries;  // best first; equal scores, earlier first
    };

    explicit DesktopLeaderboard(const Environment& environment);

    bool isSupported() override { return supported_; }
    bool isAvailable() override { return supported_ && !restricted_; }
    void authenticate(bool deferred) override;
    void reportScore(double score, const std::string& category, std::uint64_t context) override;
    void showBoard(const std::string& category) override;

    bool authenticated() const { return authenticated_; }
    std::optional<Entry> best(const std::string& category) const;
    // Oldest first.
    std::vector<Entry> recent(const std::string& category) const;
    // The board asked for last, with its best score and recent scores; null
    // when none is shown.
    std::optional<Board> shownBoard() const;
    void dismiss() { shown_.reset(); }

    const JsonStateFile& file() const { return file_; }

private:
    struct Category {
        Entry best;
        std::vector<Entry> recent;
    };

    void load();
    void save();
    void fail(const std::string& message, const std::string& category, double score);

    bool supported_;
    bool restricted_;
    bool authenticated_ = false;
    JsonStateFile file_;
    std::map<std::string, Category, std::less<>> categories_;
    std::optional<std::string> shown_;
};

}  // namespace platform
