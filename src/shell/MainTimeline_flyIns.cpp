// The coin and gold icons that fly to the player bar, and the bobbing buttons.
#include "core/MainTimeline.h"

#include <algorithm>

#include "platform/player/Create.h"
#include "platform/player/Math.h"
#include "platform/time/TimerFunctions.h"
#include "platform/tween/ease/Power2.h"
#include "platform/tween/ease/Sine.h"
#include "platform/tween/fl/easing/Elastic.h"
#include "platform/tween/greensock/TimelineMax.h"
#include "platform/tween/greensock/TweenEngine.h"
#include "platform/tween/greensock/TweenMax.h"
#include "platform/value/Convert.h"
#include "shell/ic_currencies.h"
#include "shell/playerBar_117.h"

namespace longshot {

namespace {

using platform::Convert;
using platform::Math;

// The icons pop up in this square of the stage.
constexpr double kSpawnLeft = 568;
constexpr double kSpawnTop = 320;
constexpr double kSpawnSize = 50;
constexpr int kMaxIcons = 30;
constexpr const char* kUnlockSound = "Deep_Store_Item_Unlock_Open_1";

struct FlyInTarget {
    double x, y, notchedX;
};
constexpr FlyInTarget kBuckTarget{865, 37, 970};
constexpr FlyInTarget kGoldTarget{1000, 32, 1105};

int buckIconCount(int amount) {
    int n = amount / 100;
    if (n > kMaxIcons) n = kMaxIcons;
    if (n != 0 && n < 3) n = 3;
    return n;
}

int goldIconCount(int amount) { return std::min(amount / 10, kMaxIcons); }

// Where a swarm goes on the main timeline: over the screens and the player
// bar, under the popup holders, so a popup that opens while it flies (the next
// one in the queue) covers it.
int swarmIndex(MainTimeline& main) {
    int index = main.numChildren();
    for (const platform::DisplayObject* popup : {static_cast<platform::DisplayObject*>(main.bonusPopup_mc.get()),
                                                 static_cast<platform::DisplayObject*>(main.genericPopup1.get())})
        if (popup && popup->parent() == &main) index = std::min(index, main.getChildIndex(popup));
    return index;
}

// Makes the swarm of one fly-in: under the popups, in the spawn square,
// swelling from half size.
MainTimeline::FlyInIcons spawnIcons(MainTimeline& main, const std::string& kind, int count) {
    MainTimeline::FlyInIcons icons;
    const int index = swarmIndex(main);
    for (int i = 0; i < count; ++i) {
        auto icon = platform::create<ic_currencies>();
        icon->gotoAndStop(kind);
        icon->setName(kind + std::to_string(i));
        icon->randomTime = 1 + Math::random();
        main.addChildAt(icon, index + i);
        icons.push_back(icon);
        icon->setX(kSpawnLeft + Convert::toInt32(Math::random() * kSpawnSize));
        icon->setY(kSpawnTop + Convert::toInt32(Math::random() * kSpawnSize));
        icon->setScaleX(0.5);
        icon->setScaleY(0.5);
        platform::Ease elastic = static_cast<platform::Ease::Function>(&platform::fl::easing::Elastic::easeOut);
        platform::TweenMax::to(icon.get(), icon->randomTime, platform::TweenVars().scale(1.5).ease(elastic));
    }
    return icons;
}

double iconTime(const platform::MovieClip& icon) {
    const auto* currency = dynamic_cast<const ic_currencies*>(&icon);
    return currency ? currency->randomTime : 1;
}

// Second phase: every icon darts to the bar; returns the id of the last
// arrival time-out (or `lastTimeout` when there is no icon).
unsigned sendIcons(MainTimeline& main, const std::optional<MainTimeline::FlyInIcons>& icons,
                   const FlyInTarget& target, void (MainTimeline::*arrive)(const std::shared_ptr<platform::MovieClip>&),
                   unsigned lastTimeout) {
    if (!icons) return lastTimeout;
    const double x = main.device == "iPhoneX" ? target.notchedX : target.x;
    for (const auto& icon : *icons) {
        const double time = iconTime(*icon);
        platform::TweenMax::to(icon.get(), time,
                               platform::TweenVars().scale(1).x(x).y(target.y).ease(platform::Power2::easeIn));
        lastTimeout = platform::setTimeout(&main, arrive, time * 1000, icon);
    }
    return lastTimeout;
}

void removeIcons(MainTimeline& main, std::optional<MainTimeline::FlyInIcons>& icons) {
    if (icons)
        for (const auto& icon : *icons)
            if (icon->parent() == &main) main.removeChild(icon.get());
    icons.reset();
}

// An icon has arrived: the bar, when there is one, shows the new amounts.
void landed(MainTimeline& main) {
    platform::DisplayObject* bar = main.getChildByName("player_bar");
    if (!bar) return;
    if (auto* playerBar = dynamic_cast<playerBar_117*>(bar)) playerBar->update();
    main.playSound("slap_cloth_short");
}

// True while `btn` floats already (a tween of it runs in a repeating timeline).
bool floatsAlready(platform::DisplayObject& btn) {
    for (platform::TweenLite* tween : platform::TweenEngine::current().tweensOf(&btn))
        if (!tween->killed() && dynamic_cast<platform::TimelineMax*>(tween->timeline())) return true;
    return false;
}

// The button floats up and down for as long as it is on the stage: each
// entry of its screen asks again, so a button that floats already is left as
// it is, and the float of a button gone from the stage (or destroyed) stops.
void bob(platform::DisplayObject& btn) {
    if (floatsAlready(btn)) return;
    const std::weak_ptr<platform::Object> button = btn.weak_from_this();
    auto self = std::make_shared<std::weak_ptr<platform::TimelineMax>>();
    auto timeline = std::make_shared<platform::TimelineMax>(
        platform::TweenVars().repeat(-1).yoyo(true).delay(Math::random()).onUpdate([button, self] {
            const auto target = std::dynamic_pointer_cast<platform::DisplayObject>(button.lock());
            if (target && target->onStage()) return;
            if (auto running = self->lock()) running->kill();
        }));
    *self = timeline;
    const double y = btn.y();
    timeline->append(platform::TweenMax::fromTo(&btn, 1, platform::TweenVars().y(y),
                                                platform::TweenVars().y(y - 3).ease(platform::Sine::easeInOut)));
}

}  // namespace

void MainTimeline::icMoneySpawner(int amount) {
    setCrashTags("icMoneySpawner");
    buckContainer = spawnIcons(*this, "buck", buckIconCount(amount));
    platform::setTimeout(this, &MainTimeline::playSound, 100, std::string(kUnlockSound));
    icMoneyTweenTimeout = platform::setTimeout(this, &MainTimeline::icMoneyTweenSquence2, 1000);
}

void MainTimeline::icGoldSpawner(int amount) {
    setCrashTags("icGoldSpawner");
    goldContainer = spawnIcons(*this, "gold", goldIconCount(amount));
    platform::setTimeout(this, &MainTimeline::playSound, 100, std::string(kUnlockSound));
    icGoldTweenTimeout = platform::setTimeout(this, &MainTimeline::icGoldTweenSquence2, 1000);
}

void MainTimeline::icMoneyTweenSquence2() {
    setCrashTags("icMoneyTweenSquence2");
    icMoneyTweenTimeout = sendIcons(*this, buckContainer, kBuckTarget, &MainTimeline::removeBuck, icMoneyTweenTimeout);
}

void MainTimeline::icGoldTweenSquence2() {
    setCrashTags("icGoldTweenSquence2");
    icGoldTweenTimeout = sendIcons(*this, goldContainer, kGoldTarget, &MainTimeline::removeGold, icGoldTweenTimeout);
}

void MainTimeline::removeBuck(const std::shared_ptr<platform::MovieClip>& icon) {
    setCrashTags("removeBuck");
    icon->setVisible(false);
    landed(*this);
}

void MainTimeline::removeGold(const std::shared_ptr<platform::MovieClip>& icon) {
    setCrashTags("removeGold");
    icon->setVisible(false);
    landed(*this);
}

void MainTimeline::cleanUpMoneyAnim() {
    setCrashTags("cleanUpMoneyAnim");
    platform::clearTimeout(icMoneyTweenTimeout);
    removeIcons(*this, buckContainer);
}

void MainTimeline::cleanUpGoldAnim() {
    setCrashTags("cleanUpGoldAnim");
    platform::clearTimeout(icGoldTweenTimeout);
    removeIcons(*this, goldContainer);
}

void MainTimeline::animateBtn_apartment(const std::string& name) {
    setCrashTags("animateBtn_apartment");
    if (platform::DisplayObject* btn = getChildByName(name)) bob(*btn);
}

void MainTimeline::animateBtn(platform::MovieClip* btn) {
    setCrashTags("animateBtn");
    if (btn) bob(*btn);
}

}  // namespace longshot
