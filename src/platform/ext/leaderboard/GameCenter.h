#pragma once

#include <cstdint>
#include <string>

#include "platform/events/EventDispatcher.h"

namespace platform {

class LeaderboardService;
class Stage;

// The leaderboard service of the movie. Results arrive as GameCenterEvent
// and GameCenterErrorEvent on this dispatcher, always in a later frame.
class GameCenter : public EventDispatcher {
public:
    explicit GameCenter(LeaderboardService& services);
    ~GameCenter() override;

    static bool isSupported();
    // The stage is accepted and unused; gameCenter() works without create().
    static GameCenter& create(Stage* stage);
    static GameCenter& gameCenter();
    // The board of the game's top scores: settings "leaderboard.topscoreId", default "topscore".
    static std::string topscoreId();

    bool isGameCenterAvailable();
    void authenticateLocalUser(bool useDeferredAuth = false);
    void reportScoreForCategory(double score, const std::string& category, std::uint64_t context = 0);
    void showLeaderboardForCategory(const std::string& category);

private:
    LeaderboardService& services_;
};

}  // namespace platform
