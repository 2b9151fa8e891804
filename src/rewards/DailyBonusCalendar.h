#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/events/Event.h"
#include "platform/tween/greensock/TweenMax.h"
#include "platform/value/Value.h"

namespace longshot {

class genericPopupContent_6;

// The daily-bonus calendar shown by the generic popup's "dailyBonus" frame:
// five day slots, the progress line drawn on to today's mark, today's slot
// animated, and the day's reward paid once when the popup closes.
class DailyBonusCalendar {
public:
    explicit DailyBonusCalendar(genericPopupContent_6& content) : content_(content) {}
    ~DailyBonusCalendar();
    DailyBonusCalendar(const DailyBonusCalendar&) = delete;
    DailyBonusCalendar& operator=(const DailyBonusCalendar&) = delete;

    // The frame script: fills the slots, stops the line, starts the chain.
    void open();
    void setDBButtons(const std::string& name, int day, const std::string& type);
    void setLine();
    void startDBAnimation();
    void dbAnimSequence2();
    void dbAnimSequence3();
    void collect(platform::Event& event);
    // The clean-up the holder runs on closing: stops the animation and pays
    // the day's reward while it is due.
    void cleanIt();

    int consecutiveDaysPlaying = 0;
    platform::Value dailyBonusMoneyRewardArray;
    platform::Value dailyBonusGoldRewardArray;
    platform::MovieClip* db_btn = nullptr;
    std::shared_ptr<platform::TweenMax> dailyBonusTween;
    unsigned dailyBonusTweenTimeout = 0;

private:
    // The chain's step may act: this opening is live and the content still
    // shows the calendar.
    bool showing() const;
    void stopAnimation();
    platform::DisplayObjectContainer* holder() const;
    platform::MovieClip* slot(const std::string& name) const;

    genericPopupContent_6& content_;
    std::vector<std::shared_ptr<platform::TweenMax>> tweens_;
    bool live_ = false;
};

}  // namespace longshot
