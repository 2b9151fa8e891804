// Free gold for a visit to the game's social pages: each pays once ever.
#include <string>

#include "core/MainTimeline.h"
#include "platform/player/Runtime.h"
#include "platform/time/TimerFunctions.h"

namespace longshot {

namespace rewards {

// One social page: what it pays, the flag that marks it taken, its events
// and the popup that thanks the player a second after the visit.
struct SocialPage {
    const char* action;
    int MainTimeline::*reward;
    bool MainTimeline::*taken;
    const char* startEvent;
    const char* setting;
    void (MainTimeline::*rewardStep)();
};

constexpr int kRewardStepDelayMs = 1000;

void visitSocialPage(MainTimeline& root, const SocialPage& page) {
    root.setCrashTags(page.action);
    // Paid once ever: a second press, a second entry point or a press during
    // the store page's processing pause pays nothing more.
    if (root.*page.taken) {
        root.log(std::string(page.action) + ": already taken, nothing paid");
        return;
    }
    root.GATracking_event("free_gold", page.startEvent);
    root.firebase_customEvent(page.startEvent);
    root.gold += root.*page.reward;
    root.*page.taken = true;
    // Saved before the browser opens, so an end of the process there keeps
    // the gold and the flag together.
    root.saveGame();
    root.giveRewardTimeout = platform::setTimeout(&root, page.rewardStep, kRewardStepDelayMs);
    // The gold is the tap's, not the visit's: a page that does not open
    // keeps it, and the log says so.
    root.sendToUrl(platform::Runtime::current().settings().getString(page.setting, ""),
                   [action = std::string(page.action)](bool handedOver) {
                       if (!handedOver)
                           MainTimeline::root().log(action + ": the page did not open; the gold stays paid");
                   });
}

void thankForVisit(MainTimeline& root, const char* step, const char* successEvent, const std::string& kind,
                   int value) {
    root.setCrashTags(step);
    root.GATracking_event("free_gold", successEvent);
    root.firebase_customEvent(successEvent);
    root.genericPopup(kind, value, "");
    root.updatePlayerBar_goldAnim();
}

}  // namespace rewards

void MainTimeline::getFreeGold_facebook() {
    rewards::visitSocialPage(*this, {"getFreeGold_facebook", &MainTimeline::faceBookLikeReward,
                                     &MainTimeline::facebookLiked, "like_facebook_start", "links.freeGold_facebook",
                                     &MainTimeline::fb_popup_reward});
}

void MainTimeline::getFreeGold_instagram() {
    rewards::visitSocialPage(*this, {"getFreeGold_instagram", &MainTimeline::instagramLikeReward,
                                     &MainTimeline::instagramLiked, "like_instagram_start",
                                     "links.freeGold_instagram", &MainTimeline::insta_popup_reward});
}

void MainTimeline::getFreeGold_twitter() {
    rewards::visitSocialPage(*this, {"getFreeGold_twitter", &MainTimeline::twitterLikeReward,
                                     &MainTimeline::twitterLiked, "like_twitter_start", "links.freeGold_twitter",
                                     &MainTimeline::twitter_popup_reward});
}

void MainTimeline::fb_popup_reward() {
    rewards::thankForVisit(*this, "fb_popup_reward", "like_facebook_success", "fb_reward", 0);
}

void MainTimeline::insta_popup_reward() {
    rewards::thankForVisit(*this, "insta_popup_reward", "like_insta_success", "goldReward", instagramLikeReward);
}

void MainTimeline::twitter_popup_reward() {
    rewards::thankForVisit(*this, "twitter_popup_reward", "like_twitter_success", "goldReward", twitterLikeReward);
}

// Opens a page of ours in the browser; only https addresses leave the game.
void MainTimeline::sendToUrl(const std::string& url, std::function<void(bool handedOver)> answer) {
    openSecurePage(url, std::move(answer));
}

}  // namespace longshot
