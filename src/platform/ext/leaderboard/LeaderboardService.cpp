/*
 * Ties one backend to the movie's runtime and dispatcher. The desktop board is made on the first
 * backend() call, and every change of backend goes through setBackend(), which disconnects the old
 * one before connecting the new.
 */
#include "platform/ext/leaderboard/LeaderboardService.h"

#include "platform/ext/leaderboard/DesktopLeaderboard.h"
#include "platform/ext/leaderboard/GameCenter.h"
#include "platform/player/Runtime.h"

namespace platform {

LeaderboardService::LeaderboardService(Runtime& runtime)
    : runtime_(runtime), gameCenter_(std::make_shared<GameCenter>(*this)) {}

LeaderboardService::~LeaderboardService() {
    // Another shared_ptr may keep the backend alive, so its raw runtime pointer is cleared here.
    if (backend_) backend_->connect(nullptr, {});
}

LeaderboardBackend& LeaderboardService::backend() {
    if (!backend_) setBackend(std::make_shared<DesktopLeaderboard>(runtime_.environment()));
    return *backend_;
}

void LeaderboardService::setBackend(std::shared_ptr<LeaderboardBackend> backend) {
    if (backend_) backend_->connect(nullptr, {});
    backend_ = std::move(backend);
    if (backend_) backend_->connect(&runtime_, gameCenter_);
}

DesktopLeaderboard* LeaderboardService::desktop() {
    return dynamic_cast<DesktopLeaderboard*>(&backend());
}

}  // namespace platform
