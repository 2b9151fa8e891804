/*
 * Runs the daily-bonus calendar inside a popup. Opening it copies the streak and reward tables
 * from the main timeline, fills the five day slots and starts a chain of timed steps: the line
 * moves, today's slot is ticked, its picture grows. One timeout id serves the whole chain, since
 * each step schedules the next, and the tweens are kept in a list so they can be stopped together.
 * The collect button just closes the popup; the payment happens in the clean-up hook, which needs
 * a live opening and a reward still due on the main timeline.
 */
#include "rewards/DailyBonusCalendar.h"

#include "core/MainTimeline.h"
#include "platform/events/MouseEvent.h"
#include "platform/time/TimerFunctions.h"
#include "platform/tween/ease/Elastic.h"
#include "platform/tween/ease/Power4.h"
#include "platform/value/Convert.h"
#include "popups/genericPopupContent_6.h"
#include "popups/genericPopupHolder_4.h"
#include "rewards/RewardArt.h"

namespace longshot {

namespace {

constexpr const char* kCalendarKind = "dailyBonus";
// Counted from opening, the line moves after 800 ms, today's slot after 1300 ms and its picture
// after 1800 ms.
constexpr int kLineDelayMs = 800;
constexpr int kStepDelayMs = 500;
constexpr int kLastDay = 5;

// Day 3 gives "db_03"; the fixed zero suits the single-digit days used here.
std::string slotName(int day) { return "db_0" + std::to_string(day); }

}  // namespace

// Pays nothing: the reward depends on cleanIt having run.
DailyBonusCalendar::~DailyBonusCalendar() {
    // The content is going: its step and tweens go with it.
    if (dailyBonusTweenTimeout != 0) platform::clearTimeout(dailyBonusTweenTimeout);
    for (auto& tween : tweens_)
        if (tween) tween->kill();
}

platform::DisplayObjectContainer* DailyBonusCalendar::holder() const {
    return rewards::clipIn(&content_, "holder_dailyBonus");
}

platform::MovieClip* DailyBonusCalendar::slot(const std::string& name) const {
    return rewards::clipIn(holder(), name);
}

// Both tests matter, because a timed step can fire after the clean-up or after the content has
// moved to another frame.
bool DailyBonusCalendar::showing() const { return live_ && content_.currentFrameLabel() == kCalendarKind; }

// Can be called with nothing running. It leaves live_ and db_btn alone, so open and cleanIt set
// those themselves.
void DailyBonusCalendar::stopAnimation() {
    if (dailyBonusTweenTimeout != 0) platform::clearTimeout(dailyBonusTweenTimeout);
    dailyBonusTweenTimeout = 0;
    // Only the calendar's own tweens: the player bar's keep running.
    for (auto& tween : tweens_)
        if (tween) tween->kill();
    tweens_.clear();
    dailyBonusTween.reset();
    if (auto* button = rewards::clipIn(&content_, "collect_btn"))
        button->removeEventListener(platform::MouseEvent::CLICK, this, &DailyBonusCalendar::collect);
}

void DailyBonusCalendar::open() {
    MainTimeline& root = MainTimeline::root();
    content_.stop();
    // Shown again while open: the earlier opening's chain and listener go first.
    stopAnimation();
    // Arms cleanIt for one run; the steps of the chain check it through showing().
    live_ = true;
    // Copies for drawing the calendar; the payment reads the main timeline again.
    consecutiveDaysPlaying = root._consecutiveDaysPlaying;
    dailyBonusMoneyRewardArray = root.dailyBonusMoneyRewardArray;
    dailyBonusGoldRewardArray = root.dailyBonusGoldRewardArray;
    // Days 1 to 4 show a money amount and day 5 a gold amount. This must follow the copies above,
    // which setDBButtons reads.
    for (int day = 1; day <= kLastDay; ++day) setDBButtons(slotName(day), day, day == kLastDay ? "gold" : "money");
    setLine();
    dailyBonusTweenTimeout = platform::setTimeout(this, &DailyBonusCalendar::startDBAnimation, kLineDelayMs);
    // The bonus now counts as shown, while _dailyBonusRewardDue stays set until cleanIt pays it.
    root._giveDailyBonus = false;
    if (auto* button = rewards::clipIn(&content_, "collect_btn"))
        button->addEventListener(platform::MouseEvent::CLICK, this, &DailyBonusCalendar::collect);
    // The hook captures this calendar, so it may run only while the calendar exists.
    content_.cleanUpPopup = [this] { cleanIt(); };
}

void DailyBonusCalendar::setDBButtons(const std::string& name, int day, const std::string& type) {
    MainTimeline::root().setCrashTags("popup: dailyBonus - setDBButtons");
    platform::MovieClip* button = slot(name);
    if (!button) return;
    rewards::gotoFrame(rewards::clipIn(button, "ic"), day, false);
    if (auto* highlight = rewards::clipIn(button, "anim_highlight")) {
        // Held still and transparent until dbAnimSequence2 plays it and fades it in on today's
        // slot.
        highlight->stop();
        highlight->setAlpha(0);
    }
    const bool gold = type == "gold";
    const platform::Value& table = gold ? dailyBonusGoldRewardArray : dailyBonusMoneyRewardArray;
    // The tables are indexed by the day itself, so day 1 reads index 1 and index 0 goes unused.
    rewards::setText(rewards::textIn(button, "money_txt"), table.at(day).toString());
    if (gold) rewards::gotoLabel(rewards::clipIn(button, "ic_curr"), "gold", false);
    platform::MovieClip* marker = rewards::clipIn(button, "ic_daycount");
    // Days already reached lose their number, the others lose their tick: on a streak of 3, slots
    // 4 and 5 still show numbers.
    if (consecutiveDaysPlaying >= day) {
        rewards::setVisible(rewards::childIn(marker, "txt"), false);
    } else {
        rewards::setVisible(rewards::childIn(marker, "bock"), false);
        rewards::setText(rewards::textIn(marker, "txt"), std::to_string(day));
    }
}

void DailyBonusCalendar::setLine() {
    MainTimeline::root().setCrashTags("popup: dailyBonus - setLine");
    platform::MovieClip* line = rewards::clipIn(holder(), "anim_line");
    if (!line) return;
    // Days outside the cycle show the empty line (below day 1) or the full one.
    if (consecutiveDaysPlaying < 1) rewards::gotoFrame(line, 1, false);
    else if (consecutiveDaysPlaying > kLastDay) rewards::gotoFrame(line, line->totalFrames(), false);
    else rewards::gotoLabel(line, "day" + std::to_string(consecutiveDaysPlaying), false);
}

void DailyBonusCalendar::startDBAnimation() {
    // This timer has fired, so its id is dropped before anything else; stopAnimation would
    // otherwise clear a spent one.
    dailyBonusTweenTimeout = 0;
    if (!showing()) return;
    MainTimeline::root().setCrashTags("popup: dailyBonus - startDBAnimation");
    // A streak outside the five days has no slot to animate, so the chain ends here and setLine's
    // picture stays.
    if (consecutiveDaysPlaying < 1 || consecutiveDaysPlaying > kLastDay) return;
    // Remembered for the two later steps, which give up when it is null.
    db_btn = slot(slotName(consecutiveDaysPlaying));
    rewards::gotoLabel(rewards::clipIn(holder(), "anim_line"), "day" + std::to_string(consecutiveDaysPlaying), true);
    dailyBonusTweenTimeout = platform::setTimeout(this, &DailyBonusCalendar::dbAnimSequence2, kStepDelayMs);
}

void DailyBonusCalendar::dbAnimSequence2() {
    dailyBonusTweenTimeout = 0;
    if (!showing() || !db_btn) return;
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("popup: dailyBonus - dbAnimSequence2");
    platform::MovieClip* marker = rewards::clipIn(db_btn, "ic_daycount");
    rewards::setVisible(rewards::childIn(marker, "txt"), false);
    platform::DisplayObject* tick = rewards::childIn(marker, "bock");
    platform::MovieClip* highlight = rewards::clipIn(db_btn, "anim_highlight");
    if (tick) {
        // Starts oversized and springs down to 0.9, so the tick seems to be stamped on.
        tick->setScaleX(1.4);
        tick->setScaleY(1.4);
        tick->setVisible(true);
        tweens_.push_back(platform::TweenMax::to(tick, 1, platform::TweenVars().scale(0.9).ease(platform::Elastic::easeOut)));
    }
    if (highlight) highlight->play();
    if (marker)
        tweens_.push_back(platform::TweenMax::to(marker, 1, platform::TweenVars().scale(1.2).ease(platform::Elastic::easeOut)));
    if (highlight)
        tweens_.push_back(
            platform::TweenMax::to(highlight, 1, platform::TweenVars().alpha(1).ease(platform::Power4::easeInOut)));
    // Holds just the latest tween; the list is what stopAnimation uses to kill them all.
    if (!tweens_.empty()) dailyBonusTween = tweens_.back();
    root.playSound("Positive_Reward");
    dailyBonusTweenTimeout = platform::setTimeout(this, &DailyBonusCalendar::dbAnimSequence3, kStepDelayMs);
}

void DailyBonusCalendar::dbAnimSequence3() {
    dailyBonusTweenTimeout = 0;
    if (!showing() || !db_btn) return;
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("popup: dailyBonus - dbAnimSequence3");
    root.playSound("Unlock_Level");
    if (auto* picture = rewards::childIn(db_btn, "ic")) {
        dailyBonusTween =
            platform::TweenMax::to(picture, 1, platform::TweenVars().scale(1.2).ease(platform::Elastic::easeOut));
        tweens_.push_back(dailyBonusTween);
    }
}

// Closing leads to cleanIt through the clean-up hook, so the reward is paid the same way when the
// popup is closed by other means.
void DailyBonusCalendar::collect(platform::Event&) {
    MainTimeline::root().setCrashTags("popup: dailyBonus - collect");
    if (auto* h = content_.holder()) h->closeThisWindowFunction();
}

void DailyBonusCalendar::cleanIt() {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("popup: dailyBonus - cleanUpPopup");
    // Read before live_ is cleared, as it tells a first clean-up from a repeated one.
    const bool firstCleanUp = live_;
    live_ = false;
    stopAnimation();
    db_btn = nullptr;
    // Paid once per grant: a calendar shown without one, or cleaned up a
    // second time, pays nothing.
    if (!firstCleanUp || !root._dailyBonusRewardDue) return;
    // Taken from the main timeline because giveDailyReward uses the same field, so the spawned
    // amounts and the paid ones refer to the same day.
    const int day = root._consecutiveDaysPlaying;
    const bool inCycle = day >= 1 && day <= kLastDay;
    // Money and gold are both looked up for the day, though its slot displays one of them; outside
    // days 1 to 5 both are 0.
    root.icMoneySpawner(inCycle ? platform::Convert::toInt32(root.dailyBonusMoneyRewardArray.at(day).toNumber()) : 0);
    root.icGoldSpawner(inCycle ? platform::Convert::toInt32(root.dailyBonusGoldRewardArray.at(day).toNumber()) : 0);
    root.giveDailyReward();
    // Cleared after the payment and before the save, so the saved state holds both.
    root._dailyBonusRewardDue = false;
    // Saved at once with the cleared grant, so the reward is neither lost nor paid again.
    root.saveGame();
}

}  // namespace longshot
