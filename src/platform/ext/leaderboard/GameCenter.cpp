/*
 * Fronts the leaderboard backend for the movie and acts as the dispatcher on which results arrive.
 * Static methods resolve the service or settings through the current Runtime, while instance
 * methods use the LeaderboardService given at construction, which must outlive this object.
 * Requests return nothing, so listeners should be added before calling them.
 */
#include "platform/ext/leaderboard/GameCenter.h"

#include "platform/ext/leaderboard/LeaderboardBackend.h"
#include "platform/ext/leaderboard/LeaderboardService.h"
#include "platform/player/Runtime.h"

namespace platform {

GameCenter::GameCenter(LeaderboardService& services) : services_(services) {}

GameCenter::~GameCenter() = default;

bool GameCenter::isSupported() {
    return Runtime::current().service<LeaderboardService>().backend().isSupported();
}

GameCenter& GameCenter::create(Stage*) {
    // Creates nothing: repeated calls return the same object that the current movie's service
    // holds.
    return gameCenter();
}

GameCenter& GameCenter::gameCenter() {
    return Runtime::current().service<LeaderboardService>().gameCenter();
}

std::string GameCenter::topscoreId() {
    return Runtime::current().settings().getString("leaderboard.topscoreId", "topscore");
}

bool GameCenter::isGameCenterAvailable() {
    return services_.backend().isAvailable();
}

void GameCenter::authenticateLocalUser(bool useDeferredAuth) {
    services_.backend().authenticate(useDeferredAuth);
}

void GameCenter::reportScoreForCategory(double score, const std::string& category, std::uint64_t context) {
    services_.backend().reportScore(score, category, context);
}

void GameCenter::showLeaderboardForCategory(const std::string& category) {
    services_.backend().showBoard(category);
}

}  // namespace platform
