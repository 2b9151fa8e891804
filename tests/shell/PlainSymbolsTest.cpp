/*
 * Runs single symbols of the game's library on an otherwise empty stage and checks where their
 * timelines stop and loop, what they draw at random, how they answer the mouse and what colours
 * they paint. SymbolRig owns a player with the real library and class registry; a test builds a
 * clip through its runtime, puts it under the root and advances frames. A clip's frame 1 script
 * runs only with the frame after it was added, so state is read before or after that step on
 * purpose. Random draws come from the player's one seeded generator, which makes the order in
 * which clips are shown part of the expected result.
 */
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/library/SymbolRegistry.h"
#include "platform/player/Player.h"
#include "platform/player/Random.h"
#include "platform/player/Runtime.h"
#include "platform/render/Renderer.h"
#include "shell/symbols/anim_btnshine_9.h"
#include "shell/symbols/anim_policeLights_344.h"
#include "shell/symbols/btn_citymap_169.h"
#include "shell/symbols/btn_standard_8.h"
#include "shell/symbols/citymap_antennablink_162.h"
#include "support/GameTestPlayer.h"

namespace {

using platform::MovieClip;

std::shared_ptr<const platform::SymbolLibrary> movieLibrary() {
    return testing_support::GameTestPlayer::gameLibrary();
}

std::shared_ptr<const platform::SymbolRegistry> gameRegistry() {
    return testing_support::GameTestPlayer::gameRegistry();
}

// The game's real library and classes under an empty root, so a symbol runs
// on its own without the rest of the game.
class SymbolRig {
public:
    // The seed feeds the player's random generator. Its fixed default makes each run repeat the
    // same draws, and a test that predicts draws passes its own.
    explicit SymbolRig(uint64_t seed = 1)
        : player_(movieLibrary(), gameRegistry(),
                  platform::Player::Options{"plain_holder", seed, true, platform::Environment{}}) {
        // Turns an uncaught script error into a test failure. It is set before start() so that
        // errors raised during the start count as well.
        player_.runtime().strictFailure = [](const std::string& line) { ADD_FAILURE() << "uncaught: " << line; };
        player_.start();
    }

    // Builds the symbol as a holder's frame does: constructed and put on the
    // display list; the next frame runs its frame 1 script before it moves on.
    template <class T = MovieClip>
    std::shared_ptr<T> show(const std::string& symbol) {
        auto clip = build<T>(symbol);
        enter({clip});
        return clip;
    }
    // Only constructs the clip: it is not on the display list and its frame 1 script has not run.
    // Use it to look at the untouched state or to show several clips in the same frame. If the
    // class does not match, the failure is recorded and a null pointer comes back, so the test
    // goes on.
    template <class T = MovieClip>
    std::shared_ptr<T> build(const std::string& symbol) {
        auto typed = std::dynamic_pointer_cast<T>(player_.runtime().createSymbol(symbol, symbol));
        EXPECT_TRUE(typed) << symbol << " has another class";
        return typed;
    }
    // Adds all objects before the single frame runs, so their first scripts run in that same
    // frame, in the order of the list.
    void enter(std::initializer_list<std::shared_ptr<platform::DisplayObject>> objects) {
        for (const auto& object : objects) player_.root().addChild(object);
        player_.advanceFrames(1);
    }
    void run(int frames) { player_.advanceFrames(frames); }
    platform::Runtime& runtime() { return player_.runtime(); }
    platform::Stage& stage() { return player_.stage(); }

private:
    platform::Player player_;
};

// A missing child and a child of another class both give a null cast. The exception then names the
// child, and GoogleTest reports it as a failure of the running test.
MovieClip& childClip(MovieClip& parent, const std::string& name) {
    auto* clip = dynamic_cast<MovieClip*>(parent.getChildByName(name));
    if (!clip) throw std::runtime_error("no clip " + name);
    return *clip;
}

// One row describes how a symbol behaves when shown, when played and at its jump. For
// btn_opportunityMission_178 the row says: 40 frames, scripts on 1 and 40, at rest on 1, and a
// jump from 40 back to 2.
struct TimelineCase {
    const char* symbol;
    int frames;
    // Counted from 1 like the playhead. A listed script need not do anything: the last frames of
    // fadeoutBlack_394 and anim_spotter_calculating_390 carry scripts that let the playhead run
    // on.
    std::vector<int> scripts;  // frames carrying a script
    int restsAt;               // frame it holds on once shown; 0: it keeps playing
    int stopsAfterPlay;        // played from 2 at rest, the frame it holds on; 0: none
    int loopFrame;             // a frame that jumps back, 0: none
    int loopTarget;
};

const std::vector<TimelineCase> kTimelines = {
    // buttons
    {"btn_category_wpnsdesk_140", 1, {1}, 1, 0, 0, 0},
    {"btn_citymap_169", 2, {1, 2}, 1, 2, 0, 0},
    {"btn_doubleReward_412", 2, {1}, 1, 0, 0, 0},
    {"btn_equip_202", 1, {1}, 1, 0, 0, 0},
    {"btn_opportunityMission_178", 40, {1, 40}, 1, 0, 40, 2},
    {"btn_pressAnim_11", 5, {1, 5}, 1, 5, 0, 0},
    {"btn_purchase_89", 3, {1, 2, 3}, 1, 0, 0, 0},
    {"btn_standard_8", 3, {1, 2, 3}, 1, 0, 0, 0},
    {"btn_toggle_18", 15, {1, 15}, 1, 15, 0, 0},
    {"anim_btnshine_9", 627, {1, 627}, 0, 0, 627, 2},
    // icons, badges, bars
    {"bar_energy_120", 12, {1}, 1, 0, 0, 0},
    {"bar_health_373", 1, {1}, 1, 0, 0, 0},
    {"bar_preloader_3", 1, {1}, 1, 0, 0, 0},
    {"consecutiveHits_mc", 1, {}, 0, 0, 0, 0},
    {"hardMission_mc_182", 2, {1}, 1, 0, 0, 0},
    {"hats_all_601", 3, {1}, 1, 0, 0, 0},
    {"ic_alreadyOwed_424", 51, {1, 50}, 1, 50, 0, 0},
    {"ic_chestBucks_421", 2, {1}, 1, 0, 0, 0},
    {"ic_chestPowerups_422", 2, {1}, 1, 0, 0, 0},
    {"ic_coins_67", 1, {1}, 1, 0, 0, 0},
    {"ic_dealer_level_177", 3, {1}, 1, 0, 0, 0},
    {"ic_energy_12", 1, {1}, 1, 0, 0, 0},
    {"ic_hand_pointing_103", 1, {1}, 0, 0, 0, 0},
    {"ic_noInternet_73", 1, {1}, 1, 0, 0, 0},
    {"ic_purchaseBlock_151", 1, {1}, 1, 0, 0, 0},
    {"ic_rifleParts_420", 2, {1}, 1, 0, 0, 0},
    {"ic_radivProfileHolder_122", 1, {1}, 1, 0, 0, 0},
    {"ic_warningTriangle_87", 1, {1}, 1, 0, 0, 0},
    {"ic_warning_distance_180", 3, {1, 2, 3}, 1, 0, 0, 0},
    {"line_mc_527", 4, {1, 4}, 1, 4, 0, 0},
    {"loading_anim_62", 1, {1}, 0, 0, 0, 0},
    {"utropstecken_mc_115", 100, {1, 100}, 1, 0, 100, 2},
    // backgrounds, holders, fades
    {"holder_bg_citymap_161", 2, {1}, 1, 0, 0, 0},
    {"holder_bg_safehouse_112", 2, {1}, 1, 0, 0, 0},
    {"citymap_antennablink_162", 30, {1}, 0, 0, 0, 0},
    {"citymap_stadiumflashes_166", 147, {1, 147}, 1, 0, 147, 2},
    {"holder_anim_noInternet_94", 3, {1, 2, 3}, 1, 2, 0, 0},
    {"preloader_bg_holder_392", 4, {1}, 1, 0, 0, 0},
    {"blackSquare_mc_96", 1, {1}, 0, 0, 0, 0},
    {"FG_line_212", 1, {1}, 0, 0, 0, 0},
    {"fadeoutBlack_394", 30, {1, 30}, 1, 0, 0, 0},
    {"screen_blackFadeOut_160", 31, {1, 31}, 1, 31, 0, 0},
    {"LGS_title_test_1", 1, {1}, 1, 0, 0, 0},
    // animations and effects
    {"anim_MissionFail01_406", 152, {152}, 152, 0, 0, 0},
    {"anim_MissionSuccess01_404", 139, {139}, 139, 0, 0, 0},
    {"anim_SuccessTextfx_405", 67, {67}, 67, 0, 0, 0},
    {"anim_carnivalRifleDrop_322", 63, {63}, 63, 0, 0, 0},
    {"anim_dealer1_99", 360, {1, 360}, 1, 0, 360, 2},
    {"anim_dealer2Presentation_110", 369, {369}, 369, 0, 0, 0},
    {"anim_dealer2_106", 1215, {209, 711, 1215}, 209, 0, 711, 210},
    {"anim_dealer3_111", 280, {280}, 280, 0, 0, 0},
    {"anim_flash_360", 1, {1}, 1, 0, 0, 0},
    {"anim_flashfx_409", 1, {1}, 1, 0, 0, 0},
    {"anim_golfball_334", 80, {1, 80}, 1, 80, 0, 0},
    {"anim_metalsheet_drop_648", 67, {67}, 67, 0, 0, 0},
    {"anim_playerHit_374", 15, {1}, 1, 0, 0, 0},
    {"anim_policeLights_344", 18, {1, 18}, 0, 0, 18, 2},
    {"anim_shine_14", 1, {1}, 1, 0, 0, 0},
    {"anim_spotter_calculating_390", 36, {1, 36}, 1, 0, 0, 0},
    {"anim_targetIndicator_107", 70, {70}, 0, 0, 70, 1},
    {"anim_wpnholder_drop_515", 74, {74}, 74, 0, 0, 0},
    {"bock_anim_181", 9, {9}, 9, 0, 0, 0},
    {"fx_blood_headshot01_343", 69, {69}, 69, 0, 0, 0},
    {"fx_impact_metal01_72", 51, {51}, 51, 0, 0, 0},
    {"fx_lasersight_front_507", 33, {33}, 33, 0, 0, 0},
    {"fx_playerHit_375", 1, {1}, 0, 0, 0, 0},
    {"fx_spark001_551", 72, {72}, 72, 0, 0, 0},
    {"fx_spark001_clean_407", 72, {72}, 72, 0, 0, 0},
    {"head_shot002_537", 1, {1}, 1, 0, 0, 0},
};

// One rig serves the whole table. Each clip is taken off the root at the end of its turn, so it
// does not run along with the symbols that follow.
TEST(PlainSymbolsTest, TimelinesStopAndLoopOnTheirScriptedFrames) {
    SymbolRig rig;
    for (const TimelineCase& c : kTimelines) {
        SCOPED_TRACE(c.symbol);
        ASSERT_TRUE(rig.runtime().registry().has(c.symbol));
        auto clip = rig.show(c.symbol);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->totalFrames(), c.frames);
        const std::set<int> scripted(c.scripts.begin(), c.scripts.end());
        // Frames count from 1 in the table and from 0 in hasFrameScript. Unlisted frames are
        // checked too, so a script added to a symbol without a change to its row fails here.
        for (int frame = 1; frame <= c.frames; ++frame)
            EXPECT_EQ(clip->hasFrameScript(frame - 1), scripted.count(frame) == 1) << "frame " << frame;

        // Two frames more than the timeline has, so a clip that stops on its last frame has surely
        // arrived there and has had time to show that it stays.
        rig.run(c.frames + 2);
        if (c.restsAt) {
            EXPECT_EQ(clip->currentFrame(), c.restsAt);
            EXPECT_FALSE(clip->isPlaying());
        } else {
            // No frame is compared here, since some of these clips start on a random frame. It is
            // enough that nothing has stopped them.
            EXPECT_TRUE(clip->isPlaying());
        }
        if (c.stopsAfterPlay) {
            // Starts from 2 because the script on frame 1 would stop the clip again.
            // btn_pressAnim_11 needs three frames from 2 to 5, and the other two of the five run
            // here show that it holds.
            clip->gotoAndPlay(2);
            rig.run(c.frames);
            EXPECT_EQ(clip->currentFrame(), c.stopsAfterPlay);
            EXPECT_FALSE(clip->isPlaying());
        }
        if (c.loopFrame) {
            // Standing one frame before the jump, a single step enters the jump frame and runs its
            // script at once. For btn_opportunityMission_178 the playhead goes from 39 to 40 and
            // is read as 2, so 40 itself is not seen.
            clip->gotoAndStop(c.loopFrame - 1);
            clip->play();
            rig.run(1);
            EXPECT_EQ(clip->currentFrame(), c.loopTarget);
            EXPECT_TRUE(clip->isPlaying());
            // Clips that rest on 1 jump back to 2, past the stop on frame 1. That is why they keep
            // playing until someone sends them to 1.
            if (c.restsAt == 1) {
                // A loop never comes back to rest; gotoAndStop(1) does.
                rig.run(c.frames * 2);
                EXPECT_TRUE(clip->isPlaying());
                clip->gotoAndStop(1);
                rig.run(3);
                EXPECT_EQ(clip->currentFrame(), 1);
                EXPECT_FALSE(clip->isPlaying());
            }
        }
        clip->parent()->removeChild(clip.get());
    }
}

// These symbols carry a script on their last frame that neither stops nor jumps. fadeoutBlack_394
// goes from 29 to 30, is still playing there, and wraps to 1, where the first script stops it.
TEST(PlainSymbolsTest, EmptyScriptsLetThePlayheadRunThrough) {
    SymbolRig rig;
    for (const char* symbol : {"fadeoutBlack_394", "anim_spotter_calculating_390"}) {
        SCOPED_TRACE(symbol);
        auto clip = rig.show(symbol);
        const int last = clip->totalFrames();
        clip->gotoAndStop(last - 1);
        clip->play();
        rig.run(1);
        EXPECT_EQ(clip->currentFrame(), last);
        EXPECT_TRUE(clip->isPlaying());
        rig.run(1);  // wraps to the resting frame
        EXPECT_EQ(clip->currentFrame(), 1);
        EXPECT_FALSE(clip->isPlaying());
    }
}

// Code that shows these symbols picks their states by label. Tying each label to its frame number
// reveals a label that has moved to another drawing.
TEST(PlainSymbolsTest, LabelsTheScreensUse) {
    struct Case {
        const char* symbol;
        const char* label;
        int frame;
    };
    const std::vector<Case> cases = {
        {"holder_bg_safehouse_112", "iPhoneX", 2}, {"holder_bg_citymap_161", "iPhoneX", 2},
        {"bar_energy_120", "supporter", 12},      {"btn_citymap_169", "select", 2},
        {"ic_warning_distance_180", "easy", 1},   {"ic_warning_distance_180", "medium", 2},
        {"ic_warning_distance_180", "hard", 3},   {"anim_policeLights_344", "loop", 2},
        {"anim_dealer2_106", "eyeloop", 210},     {"anim_dealer2_106", "eyeloop2", 712},
        {"ic_dealer_level_177", "level3", 3},
    };
    SymbolRig rig;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.symbol) + " " + c.label);
        auto clip = rig.show(c.symbol);
        clip->gotoAndStop(c.label);
        EXPECT_EQ(clip->currentFrame(), c.frame);
        clip->parent()->removeChild(clip.get());
    }
}

// This portrait has two loops, while a row of kTimelines has room for one. Frames 210 to 711 form
// the first and 712 to 1215 the second.
TEST(PlainSymbolsTest, LoopsOfTheSecondDealerPortrait) {
    SymbolRig rig;
    auto clip = rig.show("anim_dealer2_106");
    rig.run(300);
    EXPECT_EQ(clip->currentFrame(), 209);
    clip->play();
    // The difference is 502 frames. The last of them enters 711, whose script jumps at once, so
    // the playhead reads 210.
    rig.run(711 - 209);  // 210 .. 711, which jumps back to "eyeloop"
    EXPECT_EQ(clip->currentFrame(), 210);
    clip->gotoAndPlay("eyeloop2");
    // After 503 frames the playhead enters 1215 and jumps back to 712 and not to 210, so the
    // second loop stays separate from the first.
    rig.run(1215 - 712);
    EXPECT_EQ(clip->currentFrame(), 712);
    EXPECT_TRUE(clip->isPlaying());
}

// Covers the three symbols that pick their starting frame by chance, each with several seeds so
// that the checks do not hang on one lucky draw.
TEST(PlainSymbolsTest, RandomStartsDrawFromTheSeededPlayer) {
    for (uint64_t seed : {1u, 7u, 42u, 1234u}) {
        SCOPED_TRACE(seed);
        // A second generator with the same seed yields the same sequence as the player's. This
        // works only as long as nothing else draws from the player before the three clips do.
        platform::Random expected(seed);
        SymbolRig rig(seed);
        // Shown in the same frame, so none has moved on when the others start.
        auto shine = rig.build<longshot::anim_btnshine_9>("anim_btnshine_9");
        auto blink = rig.build<longshot::citymap_antennablink_162>("citymap_antennablink_162");
        auto lights = rig.build<longshot::anim_policeLights_344>("anim_policeLights_344");
        // The order matters: shine draws first, then blink, then lights, and the expected values
        // below are taken in the same order.
        rig.enter({shine, blink, lights});

        EXPECT_EQ(shine->randomNumber, std::floor(expected.next() * 100));
        EXPECT_EQ(blink->randomNumber, std::floor(expected.next() * 30));
        // The cast cuts off the fraction, which for draws that are not negative is the same as
        // floor. The result lies between 0 and 4.
        EXPECT_EQ(lights->randomNr, static_cast<int>(expected.next() * 5));
        EXPECT_GE(shine->randomNumber, 0);
        EXPECT_LE(shine->randomNumber, 99);
        EXPECT_LE(lights->randomNr, 4);
        // Each starts where it drew (a draw of 0 starts at frame 1).
        EXPECT_EQ(shine->currentFrame(), std::max(1, int(shine->randomNumber)));
        EXPECT_EQ(blink->currentFrame(), std::max(1, int(blink->randomNumber)));
        EXPECT_EQ(lights->currentFrame(), std::max(1, lights->randomNr));
        EXPECT_TRUE(shine->isPlaying());

        // The shine draws once per appearance; the antenna draws on every pass.
        const double shineDraw = shine->randomNumber;
        const int blinkFrame = blink->currentFrame();
        // The fourth draw of the sequence belongs to the antenna alone. The shine does not draw
        // again, and the lights jump from 18 to 2, which skips the script on frame 1 where their
        // draw was made.
        const double secondBlink = std::floor(expected.next() * 30);
        // From frame 12, for example, it takes 18 frames to reach 30 and one more to wrap to 1, so
        // 19 in all. On that frame the script draws and moves the playhead on at once.
        rig.run(30 - blinkFrame + 1);  // wraps to its frame 1
        EXPECT_EQ(blink->randomNumber, secondBlink);
        EXPECT_EQ(blink->currentFrame(), std::max(1, int(secondBlink)));
        // More than the 627 frames of the shine, so it passes its jump from 627 to 2 at least
        // once. As it does not come back to frame 1, its draw must stay the same.
        rig.run(700);
        EXPECT_EQ(shine->randomNumber, shineDraw);
    }
}

// Rows that expect neither effect are there for contrast. With anim_flash_360 the child flash_mc
// is cached and the clip around it is not, so both are checked.
TEST(PlainSymbolsTest, BitmapCacheAndInputTransparency) {
    struct Case {
        const char* symbol;
        const char* child;  // nullptr: the symbol itself
        bool cached;
        bool transparent;
    };
    const std::vector<Case> cases = {
        {"blackSquare_mc_96", nullptr, true, false},   {"FG_line_212", nullptr, true, false},
        {"fx_playerHit_375", nullptr, true, false},    {"head_shot002_537", nullptr, true, false},
        {"anim_flash_360", "flash_mc", true, false},   {"anim_flash_360", nullptr, false, false},
        {"anim_playerHit_374", nullptr, false, true},  {"ic_hand_pointing_103", nullptr, false, true},
        {"anim_shine_14", nullptr, false, false},
    };
    SymbolRig rig;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.symbol) + (c.child ? std::string(".") + c.child : ""));
        // Built but not yet shown, so the defaults can be read first. The change seen after
        // enter() must then come from showing the clip.
        auto clip = rig.build(c.symbol);
        platform::DisplayObjectContainer& target = c.child ? childClip(*clip, c.child) : *clip;
        EXPECT_FALSE(target.cacheAsBitmap);
        EXPECT_TRUE(target.mouseEnabled);
        rig.enter({clip});
        EXPECT_EQ(target.cacheAsBitmap, c.cached);
        if (c.cached) {
            EXPECT_TRUE(target.cacheAsBitmapMatrix.isIdentity());
        }
        // An input-transparent clip has to switch off both itself and its children. With
        // mouseEnabled alone turned off, its children could still receive the mouse.
        EXPECT_EQ(target.mouseEnabled, !c.transparent);
        EXPECT_EQ(target.mouseChildren, !c.transparent);
    }
}

TEST(PlainSymbolsTest, StandardButtonPressFeedback) {
    // The first three steps are mouse events and do not advance time by themselves. Frame lets the
    // player run one frame.
    enum Step { Press, Out, Up, Frame };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int frame;  // in_btn's frame after the steps
        // Whether in_btn still listens for release and slide-off after the steps. It does so only
        // while a press is open, and either of the two events ends that for both.
        bool releaseListening;
    };
    // in_btn: pressed look 2..5, "up" on 6.
    const std::vector<Case> cases = {
        {"press", {Press}, 2, true},
        {"press, release inside", {Press, Frame, Up}, 6, false},
        {"press, slide off, release outside", {Press, Out, Frame, Up}, 7, false},
        {"second press plays again", {Press, Up, Frame, Frame, Press}, 2, true},
    };
    // Sliding off traces as follows: the press goes to 2, the slide to 6 and the frame to 7, and
    // the release outside changes nothing because its listener is gone. In the last case the
    // playhead goes 2, 6, 7, 8, and the new press returns it to 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each case, so that neither listeners nor the playhead carry over from the
        // steps before.
        SymbolRig rig;
        auto button = rig.show<longshot::btn_standard_8>("btn_standard_8");
        MovieClip& face = *button->in_btn;
        EXPECT_TRUE(face.hasEventListener(platform::MouseEvent::MOUSE_DOWN));
        for (Step step : c.steps) {
            if (step == Frame) {
                rig.run(1);
                continue;
            }
            const char* type = step == Press ? platform::MouseEvent::MOUSE_DOWN
                               : step == Out ? platform::MouseEvent::MOUSE_OUT
                                             : platform::MouseEvent::MOUSE_UP;
            platform::MouseEvent event(type);
            // Sent to in_btn itself, because the listeners sit on the inner clip and not on the
            // button around it. The handlers run during the dispatch, so the playhead has moved
            // when it returns.
            face.dispatchEvent(event);
        }
        EXPECT_EQ(face.currentFrame(), c.frame);
        EXPECT_TRUE(face.isPlaying());
        EXPECT_EQ(face.hasEventListener(platform::MouseEvent::MOUSE_UP), c.releaseListening);
        EXPECT_EQ(face.hasEventListener(platform::MouseEvent::MOUSE_OUT), c.releaseListening);
    }
}

TEST(PlainSymbolsTest, StatesThatDriveNamedChildren) {
    SymbolRig rig;

    auto purchase = rig.show("btn_purchase_89");
    EXPECT_EQ(purchase->currentFrame(), 1);
    EXPECT_EQ(childClip(*purchase, "btn").currentFrameLabel(), "green");
    for (const char* name : {"price_txt", "price2_txt", "ic"}) {
        auto* part = dynamic_cast<platform::InteractiveObject*>(purchase->getChildByName(name));
        ASSERT_TRUE(part) << name;
        // The price texts and the icon take no mouse input, so a click on them is not caught
        // before it gets to the button they lie on.
        EXPECT_FALSE(part->mouseEnabled) << name;
    }
    purchase->gotoAndStop(2);
    EXPECT_EQ(childClip(*purchase, "btn").currentFrame(), 1);
    rig.run(2);
    EXPECT_EQ(purchase->currentFrame(), 2);  // shown with gotoAndStop it holds
    // Frame 2 has a script but no stop, so it depends on the call whether the button stays:
    // gotoAndStop holds it there, while gotoAndPlay lets it go on to 3.
    purchase->gotoAndPlay(2);
    rig.run(1);
    EXPECT_EQ(purchase->currentFrame(), 3);  // entered by playing it runs on

    auto equip = rig.show("btn_equip_202");
    EXPECT_EQ(childClip(*equip, "btn").currentFrameLabel(), "green");

    auto distance = rig.show("ic_warning_distance_180");
    // Looked up once and used across all label changes, so the same child has to survive them. If
    // a label placed a new triangle, this reference would no longer point at the one on show.
    MovieClip& triangle = childClip(childClip(*distance, "anim_triangle"), "ic_triangle");
    // Going back to medium after hard shows that the triangle is set to 1 again and does not
    // merely keep the last state it was given.
    for (auto [label, triangleFrame] : std::vector<std::pair<const char*, int>>{{"medium", 1}, {"hard", 2}, {"medium", 1}}) {
        distance->gotoAndStop(label);
        rig.run(1);
        EXPECT_EQ(distance->currentFrameLabel(), label);
        EXPECT_EQ(triangle.currentFrame(), triangleFrame) << label;
    }

    auto loading = rig.show("loading_anim_62");
    int phase = 1;
    for (const char* block : {"b1", "b2", "b3", "b4"}) {
        EXPECT_EQ(childClip(*loading, block).currentFrame(), phase) << block;
        // The four blocks run the same animation out of step. The expected frames are 1, 5, 10 and
        // 15: the first step adds 4, the later ones 5.
        phase = phase == 1 ? 5 : phase + 5;
    }
}

TEST(PlainSymbolsTest, ClassesWithoutScriptsAndTheHubButton) {
    SymbolRig rig;
    // This symbol is a SimpleButton, not a MovieClip, so the class has to be given or the cast in
    // build() would fail.
    auto home = rig.show<platform::SimpleButton>("btn_goHome");
    EXPECT_TRUE(home);

    auto hits = rig.show("consecutiveHits_mc");
    EXPECT_TRUE(dynamic_cast<platform::TextField*>(hits->getChildByName("txt")));

    auto button = rig.show<longshot::btn_citymap_169>("btn_citymap_169");
    // The children are used directly below, so the test has to end here if one of them was not
    // bound.
    ASSERT_TRUE(button->ic_holder && button->level_mc && button->txt && button->utrop_mc);
    EXPECT_EQ(button->utrop_mc->totalFrames(), 100);
    // The badge starts out hidden although it has an animation of its own.
    EXPECT_FALSE(button->utrop_mc->visible());
    button->txt->setText("CITY VIEW");
    button->ic_holder->gotoAndStop("shane");
    button->level_mc->gotoAndStop(3);
    // Frame 2 is the select state and has its own stop. Entered by playing, the button must still
    // be there three frames later and not wrap to 1.
    button->gotoAndPlay(2);
    rig.run(3);
    EXPECT_EQ(button->currentFrame(), 2);
    EXPECT_FALSE(button->isPlaying());
}

// Shane wears one cap: the map button's icon of him and his portrait on the
// board draw it in the same colour (at the crown of his head in each drawing:
// 24, 13 of the icon, 100, 80 of the portrait).
TEST(PlainSymbolsTest, ShaneWearsOneCapOnTheMapButtonAndOnHisPortrait) {
    SymbolRig rig;
    auto icon = rig.show("plain_mapIcon");
    icon->gotoAndStop("shane");
    auto portrait = rig.show("anim_dealer2_106");
    // Both clips would otherwise start at the same place, and the portrait, added later, is drawn
    // on top. After the shift its point 100, 80 lies at x 200, clear of the icon's point at 24,
    // 13.
    portrait->setX(100);
    platform::Renderer renderer;
    renderer.render(rig.stage());
    // Takes a point in the clip's own coordinates, so the caller need not know where the clip
    // stands, and cuts the result down to whole pixels.
    const auto colourAt = [&](const MovieClip& clip, platform::Point local) {
        const platform::Point p = clip.localToGlobal(local);
        // Only the low 24 bits are compared, so a difference in the top byte of the pixel does not
        // count.
        return renderer.pixel(int(p.x), int(p.y)) & 0xffffff;
    };
    EXPECT_EQ(colourAt(*icon, {24, 13}), colourAt(*portrait, {100, 80}));
}

}  // namespace
