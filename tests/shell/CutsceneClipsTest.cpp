#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/MainTimeline.h"
#include "platform/display/TextField.h"
#include "shell/CutsceneSupport.h"
#include "shell/cutscenes/cutscene3_boatExplosion_461.h"
#include "shell/cutscenes/cutscene_1_intro_mc_430.h"
#include "shell/cutscenes/cutscene_2_stalking_mc_448.h"
#include "shell/cutscenes/subtitle_holder_434.h"
#include "support/GameTestPlayer.h"

namespace longshot {
namespace {

using testing_support::GameTestPlayer;

constexpr int kHub = 43;

// A game on the hub that has just jumped to the cutscene due at `progress`
// (0 intro, 20 second, 30 third).
std::unique_ptr<GameTestPlayer> gameOnCutscene(int progress) {
    auto p = std::make_unique<GameTestPlayer>();
    p->launch();
    for (int i = 0; i < 300 && p->root().currentFrameInTimeline() != kHub; ++i) {
        const int frame = p->root().currentFrameInTimeline();
        // The first-mission tutorial counts as played: the hub entry shows cutscenes.
        if (frame >= 31 && frame < 42) p->main().setTutorialGuidesPlayed(true);
        if (frame == 32 && !p->main().termsAndppAccepted) p->acceptTerms();
        if (frame >= 54) p->tap("root.btn_skip");
        p->advanceFrames(1);
    }
    cutscene_tests::playDueCutscene(*p, progress);
    return p;
}

platform::MovieClip& clipNamed(const platform::MovieClip& cutscene, const std::string& name) {
    return cutscene.child<platform::MovieClip>(name);
}

void playTo(GameTestPlayer& p, const platform::MovieClip& clip, int frame) {
    while (clip.currentFrame() < frame && clip.isPlaying()) p.advanceFrames(1);
    ASSERT_EQ(clip.currentFrame(), frame);
}

std::string shownText(const subtitle_holder_434& holder) {
    return holder.sub_holder->child<platform::TextField>("txt").text();
}

struct Cue {
    int frame;
    std::string text;
    int durationMs;
};

// Each cue shows its text from the holder's frame 3, holds on frame 20 and
// starts the fade when its duration has passed, unless the next cue comes first.
template <class Clip>
void expectCues(GameTestPlayer& p, Clip& clip, const std::vector<Cue>& cues) {
    subtitle_holder_434& holder = *clip.subtitle_holder;
    for (std::size_t i = 0; i < cues.size(); ++i) {
        const Cue& cue = cues[i];
        SCOPED_TRACE(cue.frame);
        playTo(p, clip, cue.frame);
        EXPECT_EQ(holder.sub_txt, cue.text);
        EXPECT_EQ(holder.currentFrame(), 2);
        p.advanceFrames(1);
        EXPECT_EQ(shownText(holder), cue.text);
        const int fadeFrame = cue.frame + (cue.durationMs + 19) / 20;
        if (i + 1 < cues.size() && cues[i + 1].frame <= fadeFrame + 1) continue;
        playTo(p, clip, fadeFrame - 1);
        EXPECT_EQ(holder.currentFrame(), 20) << "holds";
        EXPECT_FALSE(holder.isPlaying());
        playTo(p, clip, fadeFrame + 1);
        EXPECT_EQ(holder.currentLabel().value_or(""), "fadeOut");
        EXPECT_TRUE(holder.isPlaying());
    }
}

TEST(CutsceneClips, TheIntroShowsItsSubtitlesAndItsPropsHoldTheirPoses) {
    auto p = gameOnCutscene(0);
    auto& clip = dynamic_cast<cutscene_1_intro_mc_430&>(*p->main().cutscene);
    subtitle_holder_434& holder = *clip.subtitle_holder;
    EXPECT_EQ(holder.currentFrame(), 1);
    EXPECT_FALSE(holder.isPlaying()) << "idle until the first cue";

    playTo(*p, clip, 300);
    EXPECT_EQ(clipNamed(clip, "phone_quiet").currentFrame(), 1);
    EXPECT_FALSE(clipNamed(clip, "phone_quiet").isPlaying());

    expectCues(*p, clip,
               {{465, "*phone ringing*", 900},
                {561, "*phone ringing*", 900},
                {656, "*phone ringing*", 900}});
    playTo(*p, clip, 820);
    for (const auto& [name, frame] : std::vector<std::pair<std::string, int>>{{"head", 234}, {"phone_ringing", 40}}) {
        EXPECT_EQ(clipNamed(clip, name).currentFrame(), frame) << name;
        EXPECT_FALSE(clipNamed(clip, name).isPlaying()) << name;
    }
    // The idle holder emptied its text when the fade wrapped round.
    EXPECT_EQ(holder.currentFrame(), 1);
    EXPECT_EQ(holder.sub_txt, "");

    expectCues(*p, clip,
               {{826, " Radiv. ", 1100},
                {912, "Hey!", 700},
                {950, "Radiv!", 800},
                {1000, "I have a...", 1200},
                {1146, "There's a guy down at the bar right now", 2000},
                {1272, "Some important people wanna get rid of him.", 2000},
                {1376, "-It'll pay well!-", 1200}});
    EXPECT_EQ(clipNamed(clip, "newspaper").currentFrame(), 1);
    EXPECT_FALSE(clipNamed(clip, "newspaper").isPlaying());

    // The timer of "I'll handle it." fades "-Great!-" early.
    playTo(*p, clip, 1460);
    EXPECT_EQ(holder.sub_txt, "I'll handle it.");
    playTo(*p, clip, 1507);
    EXPECT_EQ(holder.sub_txt, "-Great!-");
    playTo(*p, clip, 1460 + 55 + 1);
    EXPECT_EQ(holder.currentLabel().value_or(""), "fadeOut");
    EXPECT_EQ(shownText(holder), "-Great!-");

    expectCues(*p, clip, {{1554, "-Meet me at the-", 1000}});
    playTo(*p, clip, 1649);
    EXPECT_EQ(clipNamed(clip, "phone_hangup").currentFrame(), 40);
    EXPECT_FALSE(clipNamed(clip, "phone_hangup").isPlaying());
}

TEST(CutsceneClips, TheSecondCutsceneDressesTheKidsAndShowsItsSubtitles) {
    auto p = gameOnCutscene(20);
    auto& clip = dynamic_cast<cutscene_2_stalking_mc_448&>(*p->main().cutscene);
    EXPECT_TRUE(clip.vcam);
    struct Step {
        int frame;
        int kid1, kid2, kid3;
    };
    for (const Step& s : std::vector<Step>{{177, 1, 1, 1}, {178, 2, 1, 1}, {214, 2, 1, 3}, {263, 2, 4, 3}, {441, 2, 3, 3}}) {
        SCOPED_TRACE(s.frame);
        playTo(*p, clip, s.frame);
        EXPECT_EQ(clip.kid1->child<platform::MovieClip>("hat").currentFrame(), s.kid1);
        EXPECT_EQ(clip.kid2->child<platform::MovieClip>("hat").currentFrame(), s.kid2);
        EXPECT_EQ(clip.kid3->child<platform::MovieClip>("hat").currentFrame(), s.kid3);
    }
    playTo(*p, clip, 500);
    EXPECT_EQ(clipNamed(clip, "car").currentFrame(), 1);
    EXPECT_FALSE(clipNamed(clip, "car").isPlaying());
    expectCues(*p, clip, {{962, "Hey Mom!", 1100}, {1043, "I'm home!", 1100}});
}

TEST(CutsceneClips, TheThirdCutsceneShowsItsSubtitles) {
    auto p = gameOnCutscene(30);
    auto& clip = dynamic_cast<cutscene3_boatExplosion_461&>(*p->main().cutscene);
    EXPECT_TRUE(clip.vcam);
    expectCues(*p, clip,
               {{380, "Coming honey?", 1100},
                {484, "Go ahead, I'll catch up", 1250},
                {595, "Ok see you soon!", 1500},
                {1059, "Are you coming now Daddy?", 1500},
                {1176, "Right behind you.", 1500},
                {1282, "Ok!", 1000},
                {2124, "DAD!!", 1500}});
}

TEST(CutsceneClips, SkippingWithASubtitlePendingLeavesQuietly) {
    auto p = gameOnCutscene(0);
    auto& clip = *p->main().cutscene;
    playTo(*p, clip, 466);
    p->tap("root.btn_skip");
    p->advanceFrames(100);
    EXPECT_EQ(p->root().currentFrameInTimeline(), kHub);
}

}  // namespace
}  // namespace longshot
