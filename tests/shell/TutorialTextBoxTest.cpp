// The tutorial text boxes: their layout, their slide-in and their removal,
// and the guides' hold on their listeners and boxes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/MainTimeline.h"
#include "platform/display/Stage.h"
#include "platform/player/Create.h"
#include "shell/tutorials/TextBox_Holder.h"
#include "shell/tutorials/TutorialGuide.h"
#include "support/GameTestPlayer.h"

namespace {

using longshot::TextBox_Holder;
using testing_support::GameTestPlayer;

// Works only straight after a box was added, while it is still the last child and so the topmost.
// The reference is borrowed from the display list, so use it before the box is removed. Anything
// else on top throws, which fails the test at once.
TextBox_Holder& topBox(longshot::MainTimeline& m) {
    auto* box = dynamic_cast<TextBox_Holder*>(m.getChildAt(m.numChildren() - 1));
    if (!box) throw std::runtime_error("no text box on top");
    return *box;
}

// Each box is measured before a frame is played, so the slide has not yet moved it and its
// starting height can be checked along with its layout.
TEST(TutorialTextBox, LayoutFollowsTheTextLength) {
    GameTestPlayer player;
    player.runToHub();
    auto& m = player.main();
    const double stageWidth = player.stage().stageWidth();
    struct Case {
        const char* what;
        std::string text;
        double bgWidth;
    };
    // Below the limit the background is ten wide per character: 27 characters give 270 and 75 give
    // 750. By that rule 85 would give 850, but the last two rows expect the stage width in its
    // place.
    const std::vector<Case> cases = {
        {"empty", "", 0},
        {"guide text", "ZOOM by dragging the wheel!", 270},
        {"75 characters: the holder still fits", std::string(75, 'a'), 750},
        // The holder spans the background and the field before it is sized
        // to its text, so it outgrows the stage before the background does.
        {"85 characters: the holder is wider than the stage", std::string(85, 'a'), stageWidth},
        {"longer than the stage", std::string(200, 'W'), stageWidth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m.tutorialTextBox(c.text, 100, 10);
        TextBox_Holder& box = topBox(m);
        EXPECT_EQ(box.name(), "testname");
        EXPECT_EQ(box.x(), stageWidth * 0.5);
        EXPECT_EQ(box.txt->text(), c.text);
        EXPECT_EQ(box.txt->autoSize(), "center");
        EXPECT_NEAR(box.bg->width(), c.bgWidth, 1e-6);
        EXPECT_NEAR(box.bg->height(), box.txt->height() + 20, 1e-6);
        // The field is centred on the box's own origin, which lies at half the stage width, so the
        // text stays in the middle whatever its length. A field 200 wide starts at x -100 and ends
        // at 100.
        EXPECT_NEAR(box.txt->x(), -0.5 * box.txt->width(), 1e-6);
        EXPECT_NEAR(box.txt->y(), -0.5 * box.txt->height(), 1e-6);
        // Starts above the top edge.
        EXPECT_NEAR(box.y(), -box.txt->height(), 1e-6);
        EXPECT_EQ(m.lastFuncTag, "loadRemovalOfClip");
        m.removeAllTextBoxes();
    }
}

TEST(TutorialTextBox, SlidesToItsRestingPlaceInOneSecond) {
    GameTestPlayer player;
    player.runToHub();
    auto& m = player.main();
    // The last argument must not change the slide: 10, 0 and 500 all have to give the same course
    // and the same resting place.
    for (int ignored : {10, 0, 500}) {
        SCOPED_TRACE(ignored);
        m.tutorialTextBox("Take this guy out!", 100, ignored);
        TextBox_Holder& box = topBox(m);
        const double start = box.y();
        player.advanceMs(500);
        EXPECT_GT(box.y(), start);
        EXPECT_LT(box.y(), 100);
        // Together with the 500 ms above this makes 1100 ms, just past the one-second slide. The
        // position is then compared as exactly 100, so the slide has to land on its target and not
        // merely come near it.
        player.advanceMs(600);
        EXPECT_DOUBLE_EQ(box.y(), 100);
        m.removeAllTextBoxes();
    }
}

// Two lists are at work. textBoxesMCArray holds just the newest box, which removeTextBoxes takes,
// while tutorialTextBoxes is the list that removeAllTextBoxes empties. A box that has been
// superseded can therefore be reached only by the full tear-down.
TEST(TutorialTextBox, RemovalTakesTheNewestOrAll) {
    GameTestPlayer player;
    player.runToHub();
    auto& m = player.main();
    const int before = m.numChildren();

    m.removeTextBoxes();  // none made yet
    EXPECT_EQ(m.numChildren(), before);

    m.tutorialTextBox("first", 100, 10);
    // Shared ownership keeps the box alive once it is off the display list, so its parent can
    // still be read after the removals below.
    auto first = m.sharedChild(m.getChildAt(m.numChildren() - 1));
    m.tutorialTextBox("second", 100, 10);
    auto second = m.sharedChild(m.getChildAt(m.numChildren() - 1));
    // The second box has replaced the first in this array and was not appended to it.
    ASSERT_EQ(m.textBoxesMCArray.size(), 1u);
    EXPECT_EQ(m.textBoxesMCArray[0], second);

    m.removeTextBoxes();
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_EQ(first->parent(), &m);
    m.removeTextBoxes();  // the newest is already gone: nothing changes
    EXPECT_EQ(first->parent(), &m);
    EXPECT_EQ(m.numChildren(), before + 1);

    // Other frames keep the box; the tear-down takes it.
    m.gotoAndStop("worldMap");
    player.advanceFrames(1);
    EXPECT_EQ(first->parent(), &m);
    m.removeAllTextBoxes();
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_TRUE(m.tutorialTextBoxes.empty());
    // A second tear-down finds the list empty and has to pass without an error.
    m.removeAllTextBoxes();
}

// A guide that counts its handler's calls.
class CountingGuide : public longshot::TutorialGuide {
public:
    void onPing(platform::Event&) { ++pings; }
    int pings = 0;
};

TEST(TutorialTextBox, GuideLeavingTheStageTakesItsBoxesAndListeners) {
    GameTestPlayer player;
    player.runToHub();
    auto& m = player.main();
    auto& stage = player.stage();
    auto guide = platform::create<CountingGuide>();
    m.addChild(guide);

    guide->listen(stage, "ping", &CountingGuide::onPing);
    // A repeated listen with the same target, event and handler adds nothing. Otherwise one ping
    // would count twice, and the single unlisten below might leave a listener on the stage.
    guide->listen(stage, "ping", &CountingGuide::onPing);  // once only
    platform::Event ping("ping");
    stage.dispatchEvent(ping);
    EXPECT_EQ(guide->pings, 1);
    guide->unlisten(stage, "ping", &CountingGuide::onPing);
    EXPECT_FALSE(stage.hasEventListener("ping"));

    guide->say("AIM");
    guide->say("ZOOM");
    auto zoom = m.textBoxesMCArray[0];
    // Takes only the guide's newest box, ZOOM. AIM stays on show, which is why two boxes, AIM and
    // FIRE, are still there to leave with the guide later.
    guide->dropBubbles();
    EXPECT_EQ(zoom->parent(), nullptr);
    guide->say("FIRE");
    m.tutorialTextBox("not the guide's", 100, 10);
    auto other = m.textBoxesMCArray[0];
    const int withBoxes = m.numChildren();

    guide->listen(stage, "ping", &CountingGuide::onPing);
    // The same event and handler on another target is a separate watch, so the count is two, and
    // leaving the stage has to clear the listeners from both targets.
    guide->listen(*m.screen_tutorial, "ping", &CountingGuide::onPing);
    EXPECT_EQ(guide->watchCount(), 2u);
    m.removeChild(guide.get());
    EXPECT_FALSE(guide->active());
    EXPECT_EQ(guide->watchCount(), 0u);
    EXPECT_FALSE(stage.hasEventListener("ping"));
    EXPECT_FALSE(m.screen_tutorial->hasEventListener("ping"));
    // The guide's two boxes on show went with it (and the guide itself); the other stays.
    EXPECT_EQ(m.numChildren(), withBoxes - 3);
    EXPECT_EQ(other->parent(), &m);
    // The remaining box was made directly on the main timeline, so it outlives the guide and needs
    // its own removal.
    m.removeAllTextBoxes();
}

// The local pointer keeps the guide alive after it leaves the stage, so its ping count can still
// be read. What is tested is a handler whose event was already being dispatched when its guide was
// removed.
TEST(TutorialTextBox, LateHandlerOfARemovedGuideDoesNothing) {
    GameTestPlayer player;
    player.runToHub();
    auto& m = player.main();
    auto& stage = player.stage();
    auto guide = platform::create<CountingGuide>();
    m.addChild(guide);
    // Registered first, so it runs first for the same event and takes the
    // guide off the stage before the guide's handler is reached.
    platform::Listener remover([&](platform::Event&) {
        if (guide->parent()) m.removeChild(guide.get());
    });
    stage.addEventListener("ping", remover);
    guide->listen(stage, "ping", &CountingGuide::onPing);
    platform::Event ping("ping");
    stage.dispatchEvent(ping);
    EXPECT_EQ(guide->pings, 0);
    // The remover holds references to this test's locals, and the guide is destroyed before the
    // player that owns the stage, so the listener must not stay behind.
    stage.removeEventListener("ping", remover);
}

// The lookup takes no argument and searches the running game. It is tried with no scene, with a
// scene and mission but no marker, and with the marker inside the mission; the first two must give
// null.
TEST(TutorialTextBox, TargetMarkerIsFoundOnlyInASceneThatHasIt) {
    GameTestPlayer player;
    player.runToHub();
    auto& m = player.main();
    EXPECT_EQ(longshot::TutorialGuide::targetIndicator(), nullptr);

    auto scenes = platform::create<platform::MovieClip>();
    scenes->setName("scene_holder");
    auto mission = platform::create<platform::MovieClip>();
    mission->setName("mission_holder");
    scenes->addChild(mission);
    m.addChild(scenes);
    EXPECT_EQ(longshot::TutorialGuide::targetIndicator(), nullptr);

    auto marker = platform::create<platform::MovieClip>();
    marker->setName("anim_targetIndicator1");
    mission->addChild(marker);
    EXPECT_EQ(longshot::TutorialGuide::targetIndicator(), marker.get());
    // Taking off the outer clip takes the mission and its marker along with it.
    m.removeChild(scenes.get());
}

}  // namespace
