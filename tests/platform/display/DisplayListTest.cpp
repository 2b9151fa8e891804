/*
 * Checks the display list: the order of events, child lists, coordinates and hit tests, matrices,
 * text boxes and library symbols. Most tests start a player on an empty movie, build objects in
 * code with create, and attach them to the root only where the stage matters. The last test
 * describes its objects in the movie's JSON instead and finds them by path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/player/Create.h"
#include "support/TestPlayer.h"

using namespace platform;

namespace {

const char* kEmptyMovie = R"({"symbols": {"MainTimeline": {"frames": 1}}})";

// The rectangle is drawn from the sprite's own origin and then placed with x and y, so scaling
// keeps its top left corner where it is.
std::shared_ptr<Sprite> box(double x, double y, double w, double h) {
    auto s = create<Sprite>();
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawRect(0, 0, w, h);
    s->setX(x);
    s->setY(y);
    return s;
}

}  // namespace

TEST(DisplayList, AddAndRemoveEventsReachTheWholeSubtreeInOrder) {
    testing_support::TestPlayer p(kEmptyMovie);
    p.start();
    std::vector<std::string> seen;
    auto parent = create<Sprite>();
    parent->setName("parent");
    auto child = create<Sprite>();
    child->setName("child");
    // The child goes in before the listeners are added, so this step leaves no trace in the log.
    parent->addChild(child);
    for (auto* o : {static_cast<DisplayObject*>(parent.get()), static_cast<DisplayObject*>(child.get())})
        for (const char* type : {Event::ADDED, Event::ADDED_TO_STAGE, Event::REMOVED, Event::REMOVED_FROM_STAGE})
            o->addEventListener(type, Listener([&seen, o, type](Event& e) {
                seen.push_back(o->name() + ":" + type + (e.target() == o ? "" : "(bubbled)"));
            }));
    p.root().addChild(parent);
    // ADDED goes to the object that was added, while ADDED_TO_STAGE also reaches what is inside
    // it, parent first. Removal follows the same pattern.
    EXPECT_EQ(seen, (std::vector<std::string>{"parent:added", "parent:addedToStage", "child:addedToStage"}));
    seen.clear();
    bool stillAttached = false;
    parent->addEventListener(Event::REMOVED, Listener([&](Event&) { stillAttached = parent->parent() != nullptr; }));
    p.root().removeChild(parent.get());
    EXPECT_TRUE(stillAttached) << "REMOVED fires while the child is still attached";
    EXPECT_EQ(seen, (std::vector<std::string>{"parent:removed", "parent:removedFromStage", "child:removedFromStage"}));
    EXPECT_EQ(parent->stage(), nullptr);
}

TEST(DisplayList, ChildOrderLookupAndErrors) {
    testing_support::TestPlayer p(kEmptyMovie);
    p.start();
    auto holder = create<Sprite>();
    auto a = create<Sprite>(), b = create<Sprite>(), c = create<Sprite>();
    a->setName("same");
    b->setName("same");
    holder->addChild(a);
    holder->addChild(b);
    // The order is now c, a, b. Adding a again makes it c, b, a, and moving it to index 0 makes it
    // a, c, b. Once b is taken away, a and c remain.
    holder->addChildAt(c, 0);
    EXPECT_EQ(holder->getChildIndex(c.get()), 0);
    EXPECT_EQ(holder->getChildByName("same"), a.get()) << "first in index order";
    EXPECT_EQ(holder->getChildByName("nobody"), nullptr);
    holder->addChild(a);  // re-adding moves it on top
    EXPECT_EQ(holder->getChildAt(2), a.get());
    holder->setChildIndex(a.get(), 0);
    EXPECT_EQ(holder->getChildAt(0), a.get());
    auto other = create<Sprite>();
    other->addChild(b);  // taken from its old parent
    EXPECT_EQ(holder->numChildren(), 2);
    // A child that has moved to another parent is an error here, not a silent no-op.
    EXPECT_THROW(holder->removeChild(b.get()), ScriptError);
    EXPECT_THROW(holder->getChildAt(5), ScriptError);
    EXPECT_THROW(a->addChild(holder), ScriptError);
    holder->addChild(a);
    EXPECT_THROW(a->addChild(holder), ScriptError) << "a container cannot go inside its own child";
    EXPECT_TRUE(holder->contains(a.get()));
    // Unlike getChildByName, which returns null for an unknown name, child throws, so it can
    // return a reference.
    EXPECT_THROW(holder->child<Sprite>("nobody"), ScriptError);
    EXPECT_EQ(&holder->child<Sprite>("same"), a.get());
}

TEST(DisplayList, BoundsCoordinatesAndHitTests) {
    testing_support::TestPlayer p(kEmptyMovie);
    p.start();
    auto outer = create<Sprite>();
    outer->setX(100);
    outer->setY(50);
    outer->setScaleX(2);
    p.root().addChild(outer);
    auto inner = box(10, 10, 20, 10);
    outer->addChild(inner);

    // With null the bounds are in stage space: x is 100 + 2 * 10 = 120 and the width 2 * 20 = 40,
    // while y is 50 + 10 = 60 because only x is scaled.
    const Rectangle onStage = inner->getBounds(nullptr);
    EXPECT_DOUBLE_EQ(onStage.x, 120);
    EXPECT_DOUBLE_EQ(onStage.y, 60);
    EXPECT_DOUBLE_EQ(onStage.width, 40);
    EXPECT_DOUBLE_EQ(onStage.height, 10);
    EXPECT_DOUBLE_EQ(outer->width(), 40) << "width is the bounds in the parent's space";
    EXPECT_DOUBLE_EQ(inner->width(), 20);

    // The point goes through both objects: 100 + 2 * (10 + 5) = 130 and 50 + 10 + 5 = 65.
    // globalToLocal must undo exactly that.
    const Point g = inner->localToGlobal({5, 5});
    EXPECT_DOUBLE_EQ(g.x, 130);
    EXPECT_DOUBLE_EQ(g.y, 65);
    const Point l = inner->globalToLocal(g);
    EXPECT_DOUBLE_EQ(l.x, 5);
    EXPECT_DOUBLE_EQ(l.y, 5);

    // On the stage inner covers 120 to 160 across and 60 to 70 down. The probe starts at 155 and
    // overlaps it; moved to 161, it no longer does.
    auto probe = box(155, 65, 10, 10);
    p.root().addChild(probe);
    EXPECT_TRUE(inner->hitTestObject(*probe));
    probe->setVisible(false);
    EXPECT_TRUE(inner->hitTestObject(*probe)) << "visibility is ignored";
    probe->setX(161);
    EXPECT_FALSE(inner->hitTestObject(*probe));

    EXPECT_TRUE(inner->hitTestPoint(121, 61));
    EXPECT_FALSE(inner->hitTestPoint(119, 61));

    // Width is measured in the parent's space, so the parent's scale of 2 plays no part: 30 / 20 =
    // 1.5.
    inner->setWidth(30);
    EXPECT_DOUBLE_EQ(inner->scaleX(), 1.5);
}

TEST(DisplayList, NegativeScaleMirrorsAndMatrixRoundTrips) {
    testing_support::TestPlayer p(kEmptyMovie);
    p.start();
    auto s = box(0, 0, 10, 10);
    // Mirroring puts the box from -10 to 0, so x becomes negative while the width stays positive.
    s->setScaleX(-1);
    const Rectangle r = s->getBounds(nullptr);
    EXPECT_DOUBLE_EQ(r.x, -10);
    EXPECT_DOUBLE_EQ(r.width, 10);
    EXPECT_DOUBLE_EQ(s->scaleX(), -1);

    Matrix m = s->matrix();
    m.invert();
    // The shift comes after the inversion and is not mirrored itself, so x ends up at 568 and not
    // -568.
    m.translate(568, 320);
    auto t = create<Sprite>();
    t->setMatrix(m);
    EXPECT_DOUBLE_EQ(t->x(), 568);
    // Only the size of the scale is checked, since a mirrored matrix can also be read as a half
    // turn with the other axis flipped.
    EXPECT_NEAR(std::abs(t->scaleX()), 1, 1e-12);

    s->setRotation(270);
    // Angles are reported from -180 to 180, so 270 reads back as 270 - 360 = -90.
    EXPECT_DOUBLE_EQ(s->rotation(), -90);
}

TEST(DisplayList, ColorTransformColourMakesASolidTint) {
    ColorTransform ct;
    ct.alphaMultiplier = 0.5;
    // Setting a colour zeroes the red multiplier, so the object's own red no longer shows through.
    ct.setColor(0xFF8000);
    EXPECT_EQ(ct.color(), 0xFF8000u);
    EXPECT_EQ(ct.redMultiplier, 0);
    EXPECT_EQ(ct.alphaMultiplier, 0.5) << "alpha is untouched";
    EXPECT_TRUE(ColorTransform{}.isIdentity());
}

TEST(DisplayList, AutoSizedTextFollowsItsText) {
    testing_support::TestPlayer p(kEmptyMovie);
    p.start();
    auto t = create<TextField>();
    // From x 100 and width 200 the middle is at 200. When the box shrinks to its text, x has to
    // move right to keep it there.
    t->setWidth(200);
    t->setX(100);
    t->setAutoSize("center");
    t->setText("Hi");
    const double narrow = t->width();
    EXPECT_LT(narrow, 200);
    EXPECT_DOUBLE_EQ(t->x() + narrow / 2, 200) << "a centred box keeps its middle";
    t->setText("A much longer line of text");
    EXPECT_GT(t->width(), narrow);
    const double oneLine = t->height();
    t->setText("two\nlines");
    EXPECT_GT(t->height(), oneLine);
    TextFormat orange;
    orange.color = 0xFF9900;
    // The end index is not included, so 0 to 3 colours "two". The line break counts as a
    // character, which makes the length 3 + 1 + 5 = 9.
    t->setTextFormat(orange, 0, 3);
    ASSERT_EQ(t->colorRuns().size(), 1u);
    EXPECT_EQ(t->colorRuns()[0].end, 3);
    EXPECT_EQ(t->length(), 9);
}

TEST(DisplayList, LibrarySymbolsBuildTheirKinds) {
    // The button's art for frames 1 to 3 is 50 by 20, and frame 4, its hit area, is 80 by 40.
    testing_support::TestPlayer p(R"({"symbols": {
        "MainTimeline": {"frames": 1, "children": [
            {"depth": 1, "symbol": "label", "name": "title_txt"},
            {"depth": 2, "symbol": "pic", "name": "pic"},
            {"depth": 3, "symbol": "btn", "name": "back_btn", "x": 10, "y": 10}]},
        "label": {"kind": "text", "text": {"text": "Hello", "size": 20, "width": 300, "height": 30}},
        "pic": {"kind": "bitmap", "bitmap": {"width": 64, "height": 32}},
        "btn": {"kind": "button", "art": [
            {"from": 1, "to": 3, "shapes": [{"type": "rect", "x": 0, "y": 0, "w": 50, "h": 20}]},
            {"from": 4, "to": 4, "shapes": [{"type": "rect", "x": 0, "y": 0, "w": 80, "h": 40}]}]}
    }})");
    p.start();
    EXPECT_EQ(p.get<TextField>("root.title_txt").text(), "Hello");
    EXPECT_DOUBLE_EQ(p.get("root.pic").width(), 64);
    auto& button = p.get<SimpleButton>("root.back_btn");
    EXPECT_DOUBLE_EQ(button.width(), 50) << "bounds come from the shown state";
    // The button sits at 10, 10, so its shown art ends at 60, 30 and its hit area at 90, 50. The
    // point 85, 45 lies in the hit area alone.
    EXPECT_EQ(p.runtime().input().pick(85, 45), &button) << "presses use the hit state";
}
