#include "mission/hud/holder_preloaderScreen_391.h"

#include "core/MainTimeline.h"
#include "core/RandomDraw.h"
#include "platform/display/TextField.h"

namespace longshot {

holder_preloaderScreen_391::holder_preloaderScreen_391() {
    addFrameScript(0, &holder_preloaderScreen_391::frame1, 1, &holder_preloaderScreen_391::frame2, 117,
                   &holder_preloaderScreen_391::frame118);
}

void holder_preloaderScreen_391::drawBackground() {
    randomFrameNr = RandomDraw::oneTo(preloader_bg_holder->totalFrames());
    preloader_bg_holder->gotoAndStop(static_cast<int>(randomFrameNr));
}

void holder_preloaderScreen_391::frame1() {
    stop();
    drawBackground();
}

void holder_preloaderScreen_391::frame2() {
    // Sent on to the title before its frame 1 ran: the picture is drawn here.
    if (randomFrameNr == 0) drawBackground();
    const std::string& title = MainTimeline::root().missionTitle;
    title_mc->child<platform::TextField>("title_txt").setText(title);
    title_mc->child<platform::TextField>("title_txt2").setText(title);
}

void holder_preloaderScreen_391::frame118() {
    stop();
    setVisible(false);
    // A mission without a staged scene ends here, with no result.
    MainTimeline& main = MainTimeline::root();
    if (main.missionUnstaged) main.missionTerminator();
}

}  // namespace longshot
