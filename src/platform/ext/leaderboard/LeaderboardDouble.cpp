/*
 * Answers leaderboard calls from scripted fields. Each call is recorded first; sign-in and score
 * reports then queue a success or failure event through deliver(), depending on whether the
 * matching error text is empty. Showing a board only leaves a record.
 */
#include "platform/ext/leaderboard/LeaderboardDouble.h"

#include "platform/ext/leaderboard/GameCenterErrorEvent.h"
#include "platform/ext/leaderboard/GameCenterEvent.h"

namespace platform {

void LeaderboardDouble::authenticate(bool deferred) {
    calls.push_back(deferred ? "authenticate deferred" : "authenticate");
    if (authError.empty())
        deliver(std::make_shared<GameCenterEvent>(GameCenterEvent::AUTH_SUCCEEDED));
    else
        deliver(std::make_shared<GameCenterErrorEvent>(GameCenterErrorEvent::AUTH_FAILED, authError));
}

void LeaderboardDouble::reportScore(double score, const std::string& category, std::uint64_t context) {
    calls.push_back("report");
    reports.push_back({score, category, context});
    // The report is already recorded here, so a scripted failure still adds to reports; its event
    // carries the category and score as well.
    if (reportError.empty())
        deliver(std::make_shared<GameCenterEvent>(GameCenterEvent::SCORE_REPORT_SUCCEEDED, category, score));
    else
        deliver(std::make_shared<GameCenterErrorEvent>(GameCenterErrorEvent::SCORE_REPORT_FAILED, reportError,
                                                       category, score));
}

void LeaderboardDouble::showBoard(const std::string& category) {
    calls.push_back("show");
    shown.push_back(category);
}

}  // namespace platform
