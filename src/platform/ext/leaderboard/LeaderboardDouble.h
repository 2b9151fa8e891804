#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ext/leaderboard/LeaderboardBackend.h"

namespace platform {

// The leaderboard for tests: scripted answers, delivered like the real
// ones in a later frame, and a record of the calls.
class LeaderboardDouble : public LeaderboardBackend {
public:
    struct Report {
        double score;
        std::string category;
        std::uint64_t context;
    };

    // Script. An empty error means success.
    bool supported = true;
    bool available = true;
    std::string authError;
    std::string reportError;

    // Record: "authenticate", "authenticate deferred", "report", "show" in call order.
    std::vector<std::string> calls;
    std::vector<Report> reports;
    std::vector<std::string> shown;

    bool isSupported() override { return supported; }
    bool isAvailable() override { return available; }
    void authenticate(bool deferred) override;
    void reportScore(double score, const std::string& category, std::uint64_t context) override;
    void showBoard(const std::string& category) override;
};

}  // namespace platform
