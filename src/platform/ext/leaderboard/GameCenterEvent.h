#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"

namespace platform {

// A leaderboard request succeeded. Score reports carry the category and score.
class GameCenterEvent : public Event {
public:
    static constexpr const char* AUTH_SUCCEEDED = "gameCenterAuthSucceeded";
    static constexpr const char* SCORE_REPORT_SUCCEEDED = "gameCenterScoreReportSucceeded";

    explicit GameCenterEvent(std::string type, std::string category = "", double score = 0);

    std::string category;
    double score = 0;

    std::unique_ptr<Event> clone() const override;
    std::string className() const override { return "GameCenterEvent"; }
};

}  // namespace platform
