/*
 * Carries a failed request's message, category and score. clone rebuilds the event from its
 * constructor arguments, so a field added later must be passed there too.
 */
#include "platform/ext/leaderboard/GameCenterErrorEvent.h"

namespace platform {

GameCenterErrorEvent::GameCenterErrorEvent(std::string type, std::string message_, std::string category_,
                                           double score_)
    : Event(std::move(type)), message(std::move(message_)), category(std::move(category_)), score(score_) {}

std::unique_ptr<Event> GameCenterErrorEvent::clone() const {
    return std::make_unique<GameCenterErrorEvent>(type(), message, category, score);
}

}  // namespace platform
