/*
 * Checks how a timeline places, plays, repeats, jumps and drops its children. The placement test
 * only reads start times; the others advance a Movie by whole frames and compare sprite values and
 * Journal lines with numbers worked out by hand. A frame lasts 20 ms, so a 0.1 s tween covers five
 * of them. Tweens take raw sprite pointers, so a test holds the shared_ptr for as long as the
 * tween is meant to run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "platform/tween/ease/Linear.h"
#include "platform/tween/greensock/TimelineLite.h"
#include "platform/tween/greensock/TimelineMax.h"
#include "platform/tween/greensock/TweenMax.h"

using namespace platform;
using tween_test::Journal;
using tween_test::Movie;

namespace {

// A straight line keeps the expected values simple: a 0.1 s tween covers 20 % of its way in each
// frame.
TweenVars linear() {
    return TweenVars().ease(Linear::easeNone);
}

// Relative positions count from the end of the timeline at the moment of the call, so moving or
// removing a step shifts the numbers of later ones.
TEST(GreenSockTimelinePositions, AppendInsertAddAndLabels) {
    Movie m;
    std::vector<std::shared_ptr<Sprite>> sprites;
    auto tween = [&](double delay = 0) {
        // The tween gets only a raw pointer; this vector is what keeps its target alive.
        sprites.push_back(m.sprite());
        return TweenMax::to(sprites.back().get(), 0.1, TweenVars().x(1).delay(delay));
    };
    auto tl = std::make_shared<TimelineMax>(TweenVars().paused(true));
    struct Step {
        const char* name;
        std::shared_ptr<Animation> child;
        double start;
    };
    std::vector<Step> steps;
    auto place = [&](const char* name, std::shared_ptr<Animation> child, double start) {
        steps.push_back({name, child, start});
    };
    auto a = tween();
    tl->append(a);
    place("append", a, 0);
    auto b = tween();
    // a ends at 0.1, so the offset gives 0.14 and the timeline now ends at 0.24.
    tl->append(b, 0.04);
    place("append with offset", b, 0.14);
    auto c = tween();
    tl->insert(c, 0.05);
    place("insert at a time", c, 0.05);
    auto d = tween();
    // c ended at 0.15 and did not move the end, so this is 0.24 + 0.02 = 0.26.
    tl->add(d, "+=0.02");
    place("add after the end", d, 0.26);
    tl->addLabel("mid", 0.1);
    auto e = tween();
    tl->add(e, "mid");
    place("add at a label", e, 0.1);
    auto f = tween();
    tl->add(f, "mid+=0.02");
    place("add after a label", f, 0.12);
    auto g = tween();
    // An unknown label is created at the current end, which d set to 0.26 + 0.1 = 0.36.
    tl->add(g, "later");
    place("add at a new label (made at the end)", g, 0.36);
    auto h = tween(0.05);
    tl->insert(h, 0);
    place("the delay adds to the position", h, 0.05);
    auto i = tween();
    // g ends at 0.46, so i starts at 0.46 - 0.06 = 0.4 and, ending at 0.5, sets the final
    // duration.
    tl->add(i, "-=0.06");
    place("add before the end", i, 0.4);
    auto k = tween();
    tl->add(k, 0.3);
    place("add at a number", k, 0.3);

    for (const Step& s : steps) EXPECT_NEAR(s.child->startTime(), s.start, 1e-12) << s.name;
    EXPECT_NEAR(tl->getLabelTime("later"), 0.36, 1e-12);
    EXPECT_EQ(tl->getLabelTime("missing"), -1);
    EXPECT_NEAR(tl->duration(), 0.5, 1e-12);
    // c and h both start at 0.05; the one inserted first stays first.
    const std::vector<std::shared_ptr<Animation>> order = {a, c, h, e, f, b, d, k, g, i};
    EXPECT_EQ(tl->getChildren(), order) << "children in start order";

    auto outer = std::make_shared<TimelineLite>();
    outer->append(TweenMax::to(m.sprite().get(), 0.1, TweenVars().x(1)));
    // 0.1 of tween plus the gap of 0.05 puts tl at 0.15, and its own 0.5 brings outer to 0.65.
    outer->append(tl, 0.05);
    EXPECT_NEAR(tl->startTime(), 0.15, 1e-12);
    EXPECT_NEAR(outer->duration(), 0.65, 1e-12) << "a nested timeline counts with its whole length";
}

TEST(GreenSockTimelinePlay, SequenceCallbacksAndLabels) {
    Movie m;
    Journal j{{}, &m};
    auto s = m.sprite();
    std::weak_ptr<TimelineLite> watch;
    {
        auto tl = std::make_shared<TimelineLite>(TweenVars().onStart(j.note("tl start")).onComplete(j.note("tl done")));
        tl->to(s.get(), 0.1, linear().x(100))
            .addLabel("second")
            .to(s.get(), 0.1, linear().y(100).onStart(j.note("y start")))
            .call(j.note("call"));
        // A weak_ptr watches the timeline without owning it; the only shared_ptr in the test ends
        // with this block.
        watch = tl;
    }
    m.frames(3);
    EXPECT_NEAR(s->x(), 60, 1e-9);
    EXPECT_EQ(s->y(), 0);
    m.frames(4);
    EXPECT_EQ(s->x(), 100);
    EXPECT_NEAR(s->y(), 40, 1e-9);
    ASSERT_FALSE(watch.expired()) << "the engine keeps the timeline";
    EXPECT_EQ(watch.lock()->currentLabel(), "second");
    m.frames(5);
    EXPECT_EQ(s->y(), 100);
    // The second tween begins at 0.1, which is frame 5, but its onStart comes on frame 6, the
    // first tick past that point. The call sits at the very end and still runs before the
    // timeline's own onComplete.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"tl start@1", "y start@6", "call@10", "tl done@10"}));
    EXPECT_TRUE(watch.expired()) << "released when done";
}

TEST(GreenSockTimelineRepeat, ForeverYoyoWithADelay) {
    Movie m;
    Journal j{{}, &m};
    auto obj = m.sprite(0, 10);
    {
        auto tl = std::make_shared<TimelineMax>(
            TweenVars().repeat(-1).yoyo(true).delay(0.04).onRepeat(j.note("repeat")).onComplete(j.note("done")));
        tl->append(TweenMax::fromTo(obj.get(), 0.1, TweenVars().y(10), TweenVars().y(7).ease(Linear::easeNone)));
    }
    EXPECT_EQ(obj->y(), 10) << "fromTo applies its start at once";
    // The delay takes two frames, so frame 3 is the first to move: 10 - 3 × 0.2 = 9.4. Frame 7
    // shows the turning point 7, and the way back starts on frame 8.
    const std::vector<double> expected = {10, 10, 9.4, 8.8, 8.2, 7.6, 7, 7.6, 8.2, 8.8, 9.4, 10, 9.4, 8.8};
    for (size_t i = 0; i < expected.size(); ++i) {
        m.frames();
        EXPECT_NEAR(obj->y(), expected[i], 1e-9) << "frame " << i + 1;
    }
    EXPECT_EQ(j.lines, (std::vector<std::string>{"repeat@8", "repeat@13"}));
    m.frames(1000);
    // Repeats fall on frames 8, 13, 18 and so on. After 14 + 1000 frames that makes (1014 - 8) / 5
    // = 201 whole steps plus the first, 202.
    EXPECT_EQ(j.count("repeat"), 202);
    EXPECT_EQ(j.count("done"), 0);
}

TEST(GreenSockTimelineRepeat, RepeatWithoutYoyoRestartsTheChildren) {
    Movie m;
    Journal j{{}, &m};
    auto s = m.sprite();
    auto tl = std::make_shared<TimelineMax>(TweenVars().repeat(1).onComplete(j.note("done")));
    tl->to(s.get(), 0.04, linear().x(100).onStart(j.note("child start")).onComplete(j.note("child")));
    const std::vector<double> expected = {50, 100, 50, 100, 100};
    for (size_t i = 0; i < expected.size(); ++i) {
        m.frames();
        EXPECT_NEAR(s->x(), expected[i], 1e-9) << "frame " << i + 1;
    }
    // Each cycle lasts two frames and fires the child's callbacks afresh, while the timeline's
    // onComplete waits for the end of the last cycle.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"child start@1", "child@2", "child start@3", "child@4", "done@4"}));
}

TEST(GreenSockTimelineGoto, GotoAndStopAndGotoAndPlaySkipCallbacks) {
    Movie m;
    Journal j{{}, &m};
    auto s = m.sprite();
    auto tl = std::make_shared<TimelineMax>();
    tl->to(s.get(), 0.1, linear().x(100)).addLabel("b").call(j.note("call")).to(s.get(), 0.1, linear().y(100));
    // The jump renders at once, with no tick between: the first tween stands at its end and the
    // second at its start.
    tl->gotoAndStop("b");
    EXPECT_EQ(s->x(), 100);
    EXPECT_EQ(s->y(), 0);
    m.frames(5);
    EXPECT_EQ(s->y(), 0) << "stopped";
    tl->gotoAndPlay("b");
    m.frames();
    EXPECT_NEAR(s->y(), 20, 1e-9);
    EXPECT_TRUE(j.lines.empty()) << "the call at the label was jumped to, silently";
    tl->gotoAndPlay(0);
    EXPECT_EQ(s->x(), 0);
    EXPECT_EQ(s->y(), 0);
    m.frames(5);
    // Playing from 0 on frame 6 reaches the label at 0.1 five frames later, and this time the call
    // is passed in normal play, so it fires.
    EXPECT_EQ(j.lines, std::vector<std::string>{"call@11"});
    EXPECT_EQ(tl->currentLabel(), "b");
}

TEST(GreenSockTimelineKill, KillingSilencesTheTimelineAndKillTweensOfReachesInside) {
    Movie m;
    Journal j{{}, &m};
    auto a = m.sprite();
    auto b = m.sprite();
    auto tl = std::make_shared<TimelineLite>(TweenVars().onComplete(j.note("tl")));
    tl->to(a.get(), 0.1, linear().x(100).onComplete(j.note("a")));
    // The last argument places this tween at 0, beside the first one instead of after it, so both
    // would end on frame 5.
    tl->to(b.get(), 0.1, linear().x(100).onComplete(j.note("b")), 0);
    m.frames();
    TweenMax::killTweensOf(a.get());
    m.frames(5);
    EXPECT_NEAR(a->x(), 20, 1e-9);
    EXPECT_EQ(b->x(), 100);
    // The timeline still completes after losing a child, and the killed tween's onComplete is not
    // called.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"b@5", "tl@5"}));

    auto other = std::make_shared<TimelineLite>(TweenVars().onComplete(j.note("other")));
    other->to(a.get(), 0.1, linear().x(0));
    m.frames();
    other->kill();
    m.frames(10);
    // One frame took a from 20 towards 0 by a fifth, to 16, where the kill froze it.
    EXPECT_NEAR(a->x(), 16, 1e-9);
    EXPECT_EQ(j.count("other"), 0);
}

}  // namespace
