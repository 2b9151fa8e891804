#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/MainTimeline.h"
#include "platform/tween/ease/Power1.h"
#include "platform/tween/greensock/TweenMax.h"
#include "platform/tween/greensock/TweenVars.h"
#include "scenes/SceneTable.h"

namespace longshot::hover {

// One 3-second leg of a hover chain, easing in and out: `actor` moves to x
// and/or y, then `next` runs (unless the actor is gone by then). The mission's
// tear-down stops the leg.
inline std::shared_ptr<platform::TweenMax> leg(platform::DisplayObject& actor, std::optional<double> x,
                                               std::optional<double> y, std::function<void()> next) {
    platform::TweenVars vars;
    if (x) vars.x(*x);
    if (y) vars.y(*y);
    vars.ease(platform::Power1::easeInOut).onComplete([life = actor.lifeToken(), next = std::move(next)] {
        if (!life.expired()) next();
    });
    auto tween = platform::TweenMax::to(&actor, 3, vars);
    MainTimeline::root().missionGroup.add(tween);
    return tween;
}

// What both spy scenes decide: the spy (T1) down wins; the spy escaped or
// the sunbather (T2) dead loses. Either way the spy's hover stops where it is.
inline std::vector<RuleTest> spyRule() {
    const auto stopHover = [](MainTimeline& main) {
        if (platform::MovieClip* holder = main.missionHolder())
            if (platform::DisplayObject* spy = holder->getChildByName("T1")) platform::TweenMax::killTweensOf(spy);
    };
    return {{.all = {{"T1", "isDead"}}, .result = "success", .then = stopHover},
            {.all = {{"T1", "isEscaped"}}, .result = "fail", .then = stopHover},
            {.all = {{"T2", "isDead"}}, .result = "fail", .then = stopHover}};
}

}  // namespace longshot::hover
