// The one-second game clock and the time spent away from the foreground.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/MainTimeline.h"
#include "platform/device/Trace.h"
#include "platform/display/TextField.h"
#include "platform/events/ScriptError.h"
#include "platform/player/Math.h"
#include "platform/time/Timer.h"
#include "platform/value/Convert.h"

namespace longshot {

namespace {

using platform::Convert;

// int arithmetic as the game stores it: the result wraps to 32 bits.
int minus(int a, double b) {
    // The subtraction is done in double, which holds every int exactly, so no signed overflow can
    // happen before the wrap.
    return Convert::toInt32(double(a) - b);
}

// A countdown moved by the time away: saturates at the int range, as a long
// absence must not wrap a counter round to the other end.
int movedByTimeAway(int counter, double seconds) {
    const double moved = double(counter) - seconds;
    if (std::isnan(moved)) return counter;
    // Clamping comes before the cast because converting a double outside the int range is
    // undefined. A counter of 10 moved by 25 seconds gives -15, so callers must expect negative
    // results.
    return int(std::clamp(std::trunc(moved), double(std::numeric_limits<int>::min()),
                          double(std::numeric_limits<int>::max())));
}

struct Split {
    int hours, minutes, seconds;
};

// Hours, minutes and seconds of a countdown, each truncated toward zero.
Split split(int t) {
    // 3725 gives 1 hour, then 62.08 - 60 = 2 minutes, then 3725 - 3600 - 120 = 5 seconds. A
    // negative countdown gives parts that are zero or negative: -1 becomes 0, 0, -1.
    const int hours = Convert::toInt32(double(t) / 60 / 60);
    const int minutes = Convert::toInt32(double(t) / 60 - double(hours) * 60);
    const int seconds = Convert::toInt32(double(t) - double(hours) * 60 * 60 - double(minutes) * 60);
    return {hours, minutes, seconds};
}

}  // namespace

void MainTimeline::startTimers() {
    setCrashTags("startTimers");
    if (!myTimer) throw platform::ScriptError::nullReference("myTimer");
    myTimer->start();
}

// One call stands for one second, so every counter below moves by a single step. The spawn draw
// runs before the hostage countdown, which means a hostage added in this tick already loses its
// first second here.
void MainTimeline::TimeCounter(platform::Event& /*event*/) {
    serverTimeStamp += 1;
    energyTimeCount();
    specialOfferTimeCount();
    specialOffer2TimeCount();
    spawnHostageMission();
    hostageTimeCount();
    iapCampaignTimeCount();
    gameValuesTimeToLoadCount();
}

// ---- per-second rules ----------------------------------------------------

void MainTimeline::energyTimeCount() {
    // The countdown runs and restarts even when energy is full; only the gain is skipped then. A
    // unit spent from a full bar therefore comes back after what is left of the current period,
    // not after a whole one.
    energyCurrentTime = minus(energyCurrentTime, 1);
    if (supporter) energy = energyMax;
    if (energyCurrentTime <= 0) {
        energyCurrentTime = secondsPerEnergyBarToRefill;
        if (energy.toNumber() < energyMax.toNumber()) energy = energy.toNumber() + 1;
    }
    if (energy.toNumber() == 0) reportEnergyDepletion();
    if (energy.toNumber() > 0) resetEnergyDepletion();
}

void MainTimeline::reportEnergyDepletion() {
    // The flag limits the tracking event to one for each depletion, although energyTimeCount calls
    // this every second while energy is 0. It is cleared as soon as energy is above 0.
    if (runOutOfEnergy) return;
    runOutOfEnergy = true;
    GATracking_event("energy", "energy_empty", "", NaN);
}

void MainTimeline::resetEnergyDepletion() {
    runOutOfEnergy = false;
}

void MainTimeline::specialOfferTimeCount() {
    // Any negative value comes to rest at -1, including a large one left by specialOfferAwayComp,
    // and the displayed parts are no longer updated.
    if (specialOfferCurrentTime < 0) {
        specialOfferCurrentTime = -1;
        return;
    }
    specialOfferCurrentTime = minus(specialOfferCurrentTime, 1);
    const Split left = split(specialOfferCurrentTime);
    specialOffer_hoursLeft = left.hours;
    specialOffer_minLeft = left.minutes;
    specialOffer_secondsLeft = left.seconds;
}

void MainTimeline::specialOffer2TimeCount() {
    if (!specialOffer2Active) return;
    // The end is noticed one tick after the counter drops below zero. This also catches an offer
    // that ran out during an absence, since specialOffer2AwayComp only moves the counter and
    // leaves the flag to this branch.
    if (specialOffer2CurrentTime < 0) {
        specialOffer2CurrentTime = 0;
        specialOffer2Ended = true;
        return;
    }
    specialOffer2CurrentTime = minus(specialOffer2CurrentTime, 1);
    const Split left = split(specialOffer2CurrentTime);
    specialOffer2_hoursLeft = left.hours;
    specialOffer2_minLeft = left.minutes;
    specialOffer2_secondsLeft = left.seconds;
}

void MainTimeline::spawnHostageMission() {
    if (hostageMissionActive || totalProgress <= 3) return;
    // The draw is a whole number from 0 to 999. hostageSpawnChance is the one number that must be
    // hit, not a probability: raising it makes a spawn no likelier, and a value outside that range
    // rules spawning out.
    const int draw = Convert::toInt32(platform::Math::random() * 1000);
    if (draw == hostageSpawnChance) addHostage();
}

void MainTimeline::addHostage() {
    log("added hostage");
    hostageMissionActive = true;
    hostageCurrentTime = hostageTimeInterval;
    // The product plus one lies from 1 up to but not including 3, so truncation gives 1 or 2.
    hostageMissionID = Convert::toInt32(platform::Math::random() * 2 + 1);
}

void MainTimeline::clearHostage() {
    log("clearHostage");
    hostageMissionActive = false;
    hostageCurrentTime = 0;
}

void MainTimeline::hostageTimeCount() {
    // A counter of 2 goes to 1 and the mission stays active; the next tick finds 1, sets 0 and
    // ends it. An interval of 5 thus lasts five ticks. Zero and the negative values left by an
    // absence take the ending path too.
    if (hostageCurrentTime >= 2) {
        --hostageCurrentTime;
        return;
    }
    hostageCurrentTime = 0;
    hostageMissionActive = false;
}

void MainTimeline::iapCampaignTimeCount() {
    // The campaign ends on the tick after the counter reaches 0, not on the one that brings it
    // there.
    if (iap_campaign_currentTime > 0) --iap_campaign_currentTime;
    else iap_campaign_active = false;
}

void MainTimeline::gameValuesTimeToLoadCount() {
    // This counter runs upward, hence the -1: it holds the seconds since the last permitted
    // download, which isGamevaluesTimeToload compares with the interval.
    downloadGameValuesTime = minus(downloadGameValuesTime, -1);
}

// ---- time away -------------------------------------------------------------

void MainTimeline::allAwayCompensations() {
    setCrashTags("allAwayCompensations");
    log("allAwayCompensations fired...");
    if (!gameSaved) return;
    // Must come first, because each compensation below reads timeAway. Running the set twice for
    // one absence would subtract the time twice.
    calculateTimeAway();
    energyComp();
    specialOfferAwayComp();
    specialOffer2AwayComp();
    hostageMissionAwayComp();
    gameValuesTimeToLoadAwayComp();
    log("allAwayCompensations finished");
}

void MainTimeline::calculateTimeAway() {
    setCrashTags("calculateTimeAway");
    // As Numbers: a saved time far ahead of now must not wrap round into a long absence.
    const double away = serverTimeStamp - savedTimeStamp;
    if (away < 0) log("TimeAway: the saved time is later than the time now; no time away counted");
    // The negated test also sends NaN to zero, which a plain comparison with <= would let through
    // to the int cast.
    if (!(away > 0)) timeAway = 0;
    else if (away >= double(std::numeric_limits<int>::max())) timeAway = std::numeric_limits<int>::max();
    else timeAway = int(away);
    log("TimeAway: " + std::to_string(timeAway));
}

void MainTimeline::energyComp() {
    setCrashTags("energyComp");
    const double perUnit = secondsPerEnergyBarToRefill;
    energyCurrentTime = movedByTimeAway(energyCurrentTime, timeAway);
    // Exactly 0 is left alone here: the next energyTimeCount takes it to -1 and grants that unit.
    if (energyCurrentTime < 0) {
        // The unit due when the old countdown ran out, then one per whole
        // refill period after it; the countdown restarts from there.
        const double overdue = platform::Math::abs(double(energyCurrentTime));
        // With 300 seconds per unit, 100 left and 500 away, the countdown is at -400: floor(400 /
        // 300) + 1 = 2 units are gained.
        const double gained = platform::Math::floor(overdue / perUnit) + 1;
        // The bracket is the fraction of a period already used. In the same example it is 0.333,
        // or 100 seconds, which leaves 200 until the next unit.
        energyCurrentTime =
            Convert::toInt32(perUnit - platform::Math::round((overdue / perUnit - gained + 1) * perUnit));
        energy = energy.toNumber() + gained;
    }
    // A long absence can gain far more than the bar holds, so the cap has to follow the addition.
    if (energy.toNumber() >= energyMax.toNumber()) energy = energyMax;
    if (playerBarOnScreen) {
        auto& bar = player_bar->child<platform::MovieClip>("energy_bar");
        // Frames count from 1, so energy 0 shows frame 1.
        bar.gotoAndStop(energy.toNumber() + 1);
        bar.child<platform::TextField>("energy_txt").setText("");
    }
}

void MainTimeline::specialOfferAwayComp() {
    setCrashTags("specialOfferAwayComp");
    specialOfferCurrentTime = movedByTimeAway(specialOfferCurrentTime, timeAway);
}

void MainTimeline::specialOffer2AwayComp() {
    setCrashTags("specialOffer2AwayComp");
    specialOffer2CurrentTime = movedByTimeAway(specialOffer2CurrentTime, timeAway);
    platform::trace("specialOffer2CurrentTime timeaway: " + std::to_string(specialOffer2CurrentTime));
}

void MainTimeline::hostageMissionAwayComp() {
    setCrashTags("hostageMissionAwayComp");
    hostageCurrentTime = movedByTimeAway(hostageCurrentTime, timeAway);
    // At exactly 0 the mission stays active until the next hostageTimeCount ends it.
    if (hostageCurrentTime < 0) hostageMissionActive = false;
}

void MainTimeline::gameValuesTimeToLoadAwayComp() {
    setCrashTags("gameValuesTimeToLoadAwayComp");
    // The time is negated because this counter counts up; a very long absence stops at the largest
    // int instead of wrapping below the interval.
    downloadGameValuesTime = movedByTimeAway(downloadGameValuesTime, -double(timeAway));
}

}  // namespace longshot
