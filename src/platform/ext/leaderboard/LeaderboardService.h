#pragma once

#include <memory>

namespace platform {

class DesktopLeaderboard;
class GameCenter;
class LeaderboardBackend;
class Runtime;

// Per-movie state of the leaderboard: the GameCenter dispatcher and the
// backend doing the work, the desktop board unless a test puts a double in.
class LeaderboardService {
public:
    explicit LeaderboardService(Runtime& runtime);
    ~LeaderboardService();
    LeaderboardService(const LeaderboardService&) = delete;
    LeaderboardService& operator=(const LeaderboardService&) = delete;

    GameCenter& gameCenter() { return *gameCenter_; }
    // Made on first use from the movie's environment.
    LeaderboardBackend& backend();
    void setBackend(std::shared_ptr<LeaderboardBackend> backend);
    // The desktop board for the window host; null when another backend is in place.
    DesktopLeaderboard* desktop();

private:
    Runtime& runtime_;
    std::shared_ptr<GameCenter> gameCenter_;
    std::shared_ptr<LeaderboardBackend> backend_;
};

}  // namespace platform
