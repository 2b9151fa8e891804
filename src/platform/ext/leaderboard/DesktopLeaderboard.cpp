/*
 * Keeps local scores per category in memory and mirrors them to a JSON file. The constructor loads
 * the file; after that, a report must pass the availability, sign-in, category and number checks
 * before it updates the best and recent entries, is saved and is answered with an event. Sign-in
 * is not stored, so authenticate has to succeed in each run before reportScore accepts anything.
 * shownBoard builds its list afresh from the stored scores whenever it is asked.
 */
#include "platform/ext/leaderboard/DesktopLeaderboard.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/device/DeviceClock.h"
#include "platform/ext/leaderboard/GameCenterErrorEvent.h"
#include "platform/ext/leaderboard/GameCenterEvent.h"

namespace platform {

namespace {

constexpr int kLeaderboardFileVersion = 1;

nlohmann::json entryJson(const DesktopLeaderboard::Entry& entry) {
    return {{"score", entry.score}, {"time", entry.timeMs}};
}

DesktopLeaderboard::Entry parseEntry(const nlohmann::json& json) {
    if (!json.is_object()) throw std::runtime_error("a score is not an object");
    const auto score = json.find("score");
    const auto time = json.find("time");
    // A whole number is accepted as a score and converted to double, but the time must be an
    // integer, since it counts milliseconds.
    if (score == json.end() || !score->is_number() || !std::isfinite(score->get<double>()) || time == json.end() ||
        !time->is_number_integer())
        throw std::runtime_error("a score lacks a finite score or an integer time");
    return {score->get<double>(), time->get<std::int64_t>()};
}

}  // namespace

DesktopLeaderboard::DesktopLeaderboard(const Environment& environment)
    : supported_(environment.settings->getBool("leaderboard.supported", true)),
      restricted_(environment.settings->getBool("leaderboard.restricted", false)),
      file_(environment.dataDir, "leaderboard.json", "leaderboard") {
    load();
}

void DesktopLeaderboard::load() {
    std::optional<nlohmann::json> root = file_.load();
    if (!root) return;
    try {
        const auto version = root->find("version");
        if (version == root->end() || *version != kLeaderboardFileVersion) throw std::runtime_error("unknown version");
        const auto list = root->find("categories");
        if (list == root->end() || !list->is_object()) throw std::runtime_error("no categories");
        // Filled apart from categories_, so an exception halfway through leaves no partly loaded
        // scores behind.
        std::map<std::string, Category, std::less<>> loaded;
        for (const auto& [name, json] : list->items()) {
            if (!json.is_object() || !json.contains("best") || !json.contains("recent") || !json["recent"].is_array())
                throw std::runtime_error("category \"" + name + "\" lacks best or recent");
            Category category{parseEntry(json["best"]), {}};
            for (const auto& entry : json["recent"]) category.recent.push_back(parseEntry(entry));
            // Entries are stored oldest first, so the surplus is cut from the front: of 25 entries
            // the first 5 go and the last 20 stay.
            if (category.recent.size() > kRecent)
                category.recent.erase(category.recent.begin(), category.recent.end() - kRecent);
            loaded.emplace(name, std::move(category));
        }
        categories_ = std::move(loaded);
    } catch (const std::exception& e) {
        // Damage in a single category gives up the whole file: it is set aside and the session
        // starts with no scores.
        file_.setAside(e.what());
    }
}

void DesktopLeaderboard::save() {
    nlohmann::json list = nlohmann::json::object();
    for (const auto& [name, category] : categories_) {
        nlohmann::json recentList = nlohmann::json::array();
        for (const Entry& entry : category.recent) recentList.push_back(entryJson(entry));
        list[name] = {{"best", entryJson(category.best)}, {"recent", std::move(recentList)}};
    }
    file_.save({{"version", kLeaderboardFileVersion}, {"categories", std::move(list)}});
}

// The deferred flag is ignored. Both outcomes are reported through deliver, not by a return value.
void DesktopLeaderboard::authenticate(bool) {
    if (!isAvailable()) {
        deliver(std::make_shared<GameCenterErrorEvent>(GameCenterErrorEvent::AUTH_FAILED,
                                                       "the leaderboard service is not available"));
        return;
    }
    authenticated_ = true;
    deliver(std::make_shared<GameCenterEvent>(GameCenterEvent::AUTH_SUCCEEDED));
}

void DesktopLeaderboard::fail(const std::string& message, const std::string& category, double score) {
    deliver(std::make_shared<GameCenterErrorEvent>(GameCenterErrorEvent::SCORE_REPORT_FAILED, message, category,
                                                   score));
}

void DesktopLeaderboard::reportScore(double score, const std::string& category, std::uint64_t) {
    if (!isAvailable()) return fail("the leaderboard service is not available", category, score);
    if (!authenticated_) return fail("the local player is not signed in", category, score);
    if (category.empty()) return fail("no category", category, score);
    // The JSON library writes NaN and infinity as null, which parseEntry rejects, so one such
    // score would cost the whole file at the next load.
    if (!std::isfinite(score)) return fail("the score is not a finite number", category, score);

    const Entry entry{score, std::int64_t(DeviceClock::systemNowMs())};
    auto found = categories_.find(category);
    if (found == categories_.end()) {
        // A category's first score is both its best and its only recent entry, so a stored
        // category always has a best.
        categories_.emplace(category, Category{entry, {entry}});
    } else {
        Category& board = found->second;
        // Strictly greater, so a tie keeps the earlier record: with 500 as best, another 500 joins
        // only the recent list.
        if (score > board.best.score) board.best = entry;
        board.recent.push_back(entry);
        // One entry is added per report, so dropping one is enough: the 21st score pushes out the
        // oldest.
        if (board.recent.size() > kRecent) board.recent.erase(board.recent.begin());
    }
    save();
    deliver(std::make_shared<GameCenterEvent>(GameCenterEvent::SCORE_REPORT_SUCCEEDED, category, score));
}

void DesktopLeaderboard::showBoard(const std::string& category) {
    // When the service is unavailable, a board already shown stays as it was.
    if (isAvailable()) shown_ = category;
}

std::optional<DesktopLeaderboard::Entry> DesktopLeaderboard::best(const std::string& category) const {
    const auto found = categories_.find(category);
    if (found == categories_.end()) return std::nullopt;
    return found->second.best;
}

std::vector<DesktopLeaderboard::Entry> DesktopLeaderboard::recent(const std::string& category) const {
    const auto found = categories_.find(category);
    return found == categories_.end() ? std::vector<Entry>{} : found->second.recent;
}

std::optional<DesktopLeaderboard::Board> DesktopLeaderboard::shownBoard() const {
    if (!shown_) return std::nullopt;
    Board board{*shown_, recent(*shown_)};
    // The best score may have dropped out of the recent list long ago, and is then added, giving
    // up to 21 entries. The comparison covers score and time, so an equal score from another
    // moment does not count as the same entry.
    if (const auto top = best(*shown_); top && std::find(board.entries.begin(), board.entries.end(), *top) ==
                                                   board.entries.end())
        board.entries.push_back(*top);
    std::stable_sort(board.entries.begin(), board.entries.end(), [](const Entry& a, const Entry& b) {
        // For example, 300 at time 5, 500 at time 9 and 500 at time 2 come out as 500 at 2, 500 at
        // 9, 300 at 5.
        return a.score != b.score ? a.score > b.score : a.timeMs < b.timeMs;
    });
    return board;
}

}  // namespace platform
