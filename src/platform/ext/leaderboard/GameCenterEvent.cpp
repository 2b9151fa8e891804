/*
 * Carries a successful request's category and score; clone passes both on, as it must any field
 * added later.
 */
#include "platform/ext/leaderboard/GameCenterEvent.h"

namespace platform {

GameCenterEvent::GameCenterEvent(std::string type, std::string category_, double score_)
    : Event(std::move(type)), category(std::move(category_)), score(score_) {}

std::unique_ptr<Event> GameCenterEvent::clone() const {
    return std::make_unique<GameCenterEvent>(type(), category, score);
}

}  // namespace platform
