// The kick of a shot: camera, scene and markers jump and ease back, the sway pauses, the muzzle flashes.
#include <memory>

#include "core/MainTimeline.h"
#include "platform/tween/ease/Linear.h"
#include "platform/tween/fl/Tween.h"
#include "platform/tween/fl/easing/Regular.h"
#include "platform/tween/greensock/TweenMax.h"

namespace longshot {

// Moves each part away at once and eases it back over fireRateValue seconds, the same span after
// which the sway resumes; 0.5 gives a time-out of 500 ms.
void MainTimeline::rifleRecoil() {
    setCrashTags("rifleRecoil");
    if (stabilitySwayTween) stabilitySwayTween->stop();
    resumeSwayTweenTimeout = setMissionTimeout([this] { resumeSwayTween(); }, fireRateValue * 1000);

    platform::DisplayObject& vcam = scene_holder->child("vcam");
    // The scale is read before the jump so the tween knows its way back: a strength of 1.2 on 0.5
    // sets 0.6 and returns to 0.5.
    const double camScale = vcam.scaleX();
    vcam.setScaleX(recoilStrengthValue * camScale);
    vcam.setScaleY(recoilStrengthValue * camScale);
    reticleTween = platform::TweenMax::to(
        &vcam, fireRateValue,
        platform::TweenVars().scaleX(camScale).scaleY(camScale).ease(platform::Linear::easeNone));

    // The sway tween drives this same y, so it has to be stopped, as above, before the holder is
    // offset by recoilYPush.
    platform::DisplayObject& holder = requireMissionHolder();
    reticleTweener = std::make_shared<platform::fl::Tween>(&holder, "y",
                                                           platform::Ease(&platform::fl::easing::Regular::easeIn),
                                                           holder.y() + recoilYPush, holder.y(), fireRateValue, true);

    // Both containers take the first one's scale, during the kick and after it, so they end at the
    // same size.
    const double markerScale = scene_holder->child("container1_markers").scaleX();
    const double kicked = recoilStrengthValue * markerScale;
    for (const char* name : {"container1_markers", "container3_markers"}) {
        platform::DisplayObject& container = scene_holder->child(name);
        container.setScaleX(kicked);
        container.setScaleY(kicked);
        containerTween = platform::TweenMax::to(
            &container, fireRateValue,
            platform::TweenVars().scaleX(markerScale).scaleY(markerScale).ease(platform::Linear::easeNone));
    }

    reticle_holder->child<platform::MovieClip>("flash_fx").gotoAndPlay(2);
}

}  // namespace longshot
