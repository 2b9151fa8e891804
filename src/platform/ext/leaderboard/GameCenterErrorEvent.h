#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"

namespace platform {

// A leaderboard request failed: `message` says why. Score reports carry the
// category and score.
class GameCenterErrorEvent : public Event {
public:
    static constexpr const char* AUTH_FAILED = "gameCenterAuthFailed";
    static constexpr const char* SCORE_REPORT_FAILED = "gameCenterScoreReportFailed";

    explicit GameCenterErrorEvent(std::string type, std::string message = "", std::string category = "",
                                  double score = 0);

    std::string message;
    std::string category;
    double score = 0;

    std::unique_ptr<Event> clone() const override;
    std::string className() const override { return "GameCenterErrorEvent"; }
};

}  // namespace platform
