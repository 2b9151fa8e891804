/*
 * Shows the gold pack that was just bought and animates it in. start() finds the pack through the
 * id carried by the popup's holder, fills in name, picture and amount, and hides the texts and the
 * gold icon. It then polls goldTweenSequence(), which waits for the app to be active before it
 * plays the fades and the picture's bounce. cleanIt() unhooks the close button and ends the
 * polling, so it also fits a popup closed before the animation began.
 */
#include "store/store_celebration_gold.h"

#include <algorithm>

#include "core/MainTimeline.h"
#include "platform/events/MouseEvent.h"
#include "platform/tween/ease/Power0.h"
#include "platform/tween/ease/Power4.h"
#include "platform/tween/greensock/TweenMax.h"
#include "popups/genericPopupContent_6.h"
#include "popups/genericPopupHolder_4.h"

namespace longshot {

using platform::TweenVars;

void store_celebration_gold::start(genericPopupContent_6& content) {
    MainTimeline& root = MainTimeline::root();
    const std::string id = content.holder() ? content.holder()->string2 : "";
    // A negative index is raised to 0, so an id that gives one shows the array's first entry, and
    // the cast to size_t cannot wrap to a huge number.
    const int indexNr = std::max(root.findObjectIndexInArray(root.iAPObjectsArray, id), 0);
    const Value iAPObject = root.iAPObjectsArray.at(static_cast<std::size_t>(indexNr));
    if (title_txt) title_txt->setText(iAPObject.get("name").toString());
    if (image_holder) image_holder->gotoAndStop(iAPObject.get("id").toString());
    const std::string amount = iAPObject.get("amount").toString();
    if (txt1) txt1->setText(amount);
    if (txt2) txt2->setText(amount);
    root.setCrashTags("popup: bought_gold - startGoldCelebrationAnim");
    // The casts give the list one element type, which a loop over a braced list needs. Picture and
    // shine are left out, so their alpha is not touched here.
    for (platform::DisplayObject* faded :
         {static_cast<platform::DisplayObject*>(title_txt.get()), ic_gold.get(),
          static_cast<platform::DisplayObject*>(txt1.get()), static_cast<platform::DisplayObject*>(txt2.get())})
        if (faded) faded->setAlpha(0);
    startPoll(static_cast<void (StoreCelebration::*)()>(&store_celebration_gold::goldTweenSequence));
    wireClose(btn.get(), true);
}

void store_celebration_gold::goldTweenSequence() {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("popup: bought_gold - goldTweenSequence");
    // The poll goes on until the app is active; stopping it right after this test lets the
    // sequence play once.
    if (!root.appActive) return;
    stopPoll();
    root.playSound("missionSuccessSound");
    const auto in = platform::Power4::easeIn;
    titleTxtTween = tween(title_txt.get(), 0.5, TweenVars().alpha(1).ease(in));
    ic_goldTween = tween(ic_gold.get(), 0.5, TweenVars().alpha(1).ease(in));
    amountTxtTween = tween(txt1.get(), 0.5, TweenVars().alpha(1).ease(in));
    amountTxtTween = tween(txt2.get(), 0.5, TweenVars().alpha(1).ease(in));
    spinShineTween = tween(spinShine_mc.get(), 0.5, TweenVars().alpha(0.5).scale(0.8).ease(in));
    // The picture grows to 1.1 in 0.5 s, then the callback settles it to 1 in 0.2 s, 0.7 s in all.
    goldTween = tween(image_holder.get(), 0.5,
                      TweenVars().scale(1.1).ease(in).onComplete(platform::Callback::member(
                          this, &store_celebration_gold::goldIAPImageTweenComplete)));
}

void store_celebration_gold::goldIAPImageTweenComplete() {
    MainTimeline& root = MainTimeline::root();
    root.setCrashTags("popup: bought_gold - goldIAPImageTweenComplete");
    goldTween = tween(image_holder.get(), 0.2, TweenVars().scale(1).ease(platform::Power0::easeOut));
    root.playSound("purchaseUpgradeSound");
}

void store_celebration_gold::cleanIt() {
    MainTimeline::root().setCrashTags("popup: bought_gold - cleanUpPopup");
    wireClose(btn.get(), false);
    stopPoll();
    kill(ic_goldTween);
    kill(amountTxtTween);
    kill(titleTxtTween);
    kill(spinShineTween);
    kill(goldTween);
}

}  // namespace longshot
