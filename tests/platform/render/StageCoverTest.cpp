/*
 * Checks how the renderer treats things that lie under an opaque cover: which display object
 * counts as one, what is left undrawn below it, and which pictures are prepared before it goes.
 * CoverRig starts a player with a few symbols, and its helpers append them to the root, so the
 * order of the calls is the drawing order. The first test asks the cover search alone. The other
 * two render with a curtain up, wait for the workers, remove the curtain, render again and compare
 * the pixels with those of a fresh renderer that never had one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/LibraryPicture.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShapeCache.h"
#include "platform/render/StageCover.h"
#include "support/Screenshot.h"
#include "support/TestPlayer.h"

using namespace platform;

namespace {

// Discs (worth a picture each) and curtains over the whole stage, opaque or
// not, whole or in bands.
struct CoverRig {
    // The curtain's half-clear ellipse lies on top of its opaque rectangle, so it does not stop
    // the curtain from covering. The rectangles of bands overlap, 0 to 400 and 380 to 640, while
    // those of bandsApart leave the row from 400 to 401 open and end at 401 + 239 = 640. In
    // seeThroughCurtain a single stop with alpha 0.5 is enough to rule the shape out.
    testing_support::TestPlayer player{R"({"symbols": {
        "MainTimeline": {"frames": 1},
        "disc": {"kind": "shape", "art": [{"shapes": [
            {"type": "ellipse", "x": -100, "y": -100, "w": 200, "h": 200,
             "gradient": {"type": "radial", "stops": [[0, "#f0c040"], [1, "#402010"]]}}]}]},
        "curtain": {"kind": "shape", "art": [{"shapes": [
            {"type": "rect", "x": 0, "y": 0, "w": 1136, "h": 640,
             "gradient": {"type": "linear", "angle": 90, "stops": [[0, "#0e141c"], [1, "#2a3440"]]}},
            {"type": "ellipse", "x": 500, "y": 200, "w": 80, "h": 80, "fill": "#e8d9a8", "alpha": 0.5}]}]},
        "seeThroughCurtain": {"kind": "shape", "art": [{"shapes": [
            {"type": "rect", "x": 0, "y": 0, "w": 1136, "h": 640,
             "gradient": {"type": "linear", "stops": [[0, "#0e141c"], [1, "#2a3440", 0.5]]}}]}]},
        "bands": {"kind": "shape", "art": [{"shapes": [
            {"type": "ellipse", "x": 0, "y": 0, "w": 20, "h": 20, "fill": "#ffffff"},
            {"type": "rect", "x": 0, "y": 0, "w": 1136, "h": 400, "fill": "#101822"},
            {"type": "rect", "x": 0, "y": 380, "w": 1136, "h": 260, "fill": "#1d3142"}]}]},
        "backdrop": {"kind": "bitmap", "bitmap": {"width": 400, "height": 300, "color": "#203040"},
                     "art": [{"shapes": [{"type": "ellipse", "x": 20, "y": 20, "w": 300, "h": 200, "fill": "#e0a030",
                                          "alpha": 0.5}]}]},
        "bandsApart": {"kind": "shape", "art": [{"shapes": [
            {"type": "rect", "x": 0, "y": 0, "w": 1136, "h": 400, "fill": "#101822"},
            {"type": "rect", "x": 0, "y": 401, "w": 1136, "h": 239, "fill": "#1d3142"}]}]}}})",
                                        nullptr, "MainTimeline", 1};

    CoverRig() { player.start(); }

    // Appends to the root, so a later call lands above the earlier ones. The object is returned so
    // that a test can change it, remove it or compare its address with cover().
    std::shared_ptr<DisplayObject> add(const std::string& symbol, double x = 0, double y = 0) {
        std::shared_ptr<DisplayObject> o = player.runtime().createSymbol(symbol);
        o->setX(x);
        o->setY(y);
        player.root().addChild(o);
        return o;
    }
    // Returns the pixel data and not the Bitmap, because the test asks the data whether its pixels
    // are ready; the root's child list keeps the Bitmap. The 400 by 300 size matches the backdrop
    // symbol.
    std::shared_ptr<BitmapData> addPicture(const std::string& symbol, double x, double y) {
        auto data = std::make_shared<BitmapData>(400, 300);
        LibraryPicture::paint(*data, symbol);
        auto bitmap = std::make_shared<Bitmap>(data);
        bitmap->setX(x);
        bitmap->setY(y);
        player.root().addChild(bitmap);
        return data;
    }
    // Gives the covering object, or null when nothing covers. The tests compare addresses, so the
    // path that the search also takes is dropped.
    const DisplayObject* cover() {
        std::vector<const DisplayObject*> path;
        return StageCover::find(player.stage(), Stage::kWidth, Stage::kHeight, path);
    }
};

TEST(StageCover, OnlyOpaqueRectanglesOverTheWholeStageMakeACover) {
    struct Case {
        const char* what;
        std::function<void(DisplayObject&)> change;
        bool covers;
    };
    // Each change starts from a curtain that fits the stage exactly. Enlarged by 1.1 and moved to
    // -20 it still reaches 1136 * 1.1 - 20 = 1229.6 across and 704 down, whereas a shift of one
    // pixel, an alpha of 0.99 or a turn of one degree already ends the cover.
    const std::vector<Case> cases = {
        {"opaque, over the whole stage", [](DisplayObject&) {}, true},
        {"larger than the stage", [](DisplayObject& c) { c.setX(-20), c.setScaleX(1.1), c.setScaleY(1.1); }, true},
        {"a pixel short of the right edge", [](DisplayObject& c) { c.setX(-1); }, false},
        {"faded", [](DisplayObject& c) { c.setAlpha(0.99); }, false},
        {"faded by its colour", [](DisplayObject& c) {
             ColorTransform ct;
             ct.alphaMultiplier = 0.5;
             c.setColorTransform(ct);
         }, false},
        {"turned", [](DisplayObject& c) { c.setRotation(1); }, false},
        {"hidden", [](DisplayObject& c) { c.setVisible(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh rig for each case, since the change stays on the curtain and an older curtain
        // could still cover.
        CoverRig rig;
        rig.add("disc", 300, 300);
        auto curtain = rig.add("curtain");
        c.change(*curtain);
        EXPECT_EQ(rig.cover(), c.covers ? curtain.get() : nullptr);
    }
    // From here the objects pile up in one rig. The order matters: the two that must not cover
    // come first, as anything added after bands would be asked with a valid cover already below
    // it.
    CoverRig rig;
    rig.add("seeThroughCurtain");
    EXPECT_EQ(rig.cover(), nullptr) << "a gradient with a see-through stop";
    rig.add("bandsApart");
    EXPECT_EQ(rig.cover(), nullptr) << "a pixel row between two bands";
    auto bands = rig.add("bands");
    EXPECT_EQ(rig.cover(), bands.get()) << "bands that join from top to bottom";
    auto inner = rig.add("curtain");
    auto top = rig.add("curtain");
    EXPECT_EQ(rig.cover(), top.get()) << "the last one drawn";
}

TEST(StageCover, WhatACoverHidesIsNotDrawnAndItsPicturesAreReadyWhenTheCoverGoes) {
    // Both modes must end with the same pixels; they differ in whether a picture may be drawn
    // within the frame itself, so some counters are checked in one mode only.
    for (const bool deferred : {false, true}) {
        SCOPED_TRACE(deferred ? "deferred" : "in the frame");
        CoverRig rig;
        rig.add("disc", 300.5, 250.25);
        rig.add("disc", 700.25, 400.5);
        auto curtain = rig.add("curtain");
        Renderer renderer;
        renderer.setDeferredPictures(deferred);
        const ShapeCache& cache = renderer.shapeCache();
        renderer.renderChanges(rig.player.stage());
        // The discs are ordered although they are hidden, which is what lets them appear without
        // delay later.
        EXPECT_EQ(cache.ordered(), 3u) << "the discs' pictures and the curtain's";
        const std::vector<uint32_t> covered = testing_support::allPixels(renderer);
        // The curtain alone shows the same.
        {
            CoverRig alone;
            alone.add("curtain");
            Renderer reference;
            reference.render(alone.player.stage());
            EXPECT_TRUE(testing_support::allPixels(reference) == covered);
        }
        // Without this wait the counts below would depend on how far the workers had got.
        cache.waitForOrders();
        renderer.renderChanges(rig.player.stage());
        if (!deferred) {
            // The count spans both frames so far, and the one drawing in it is the curtain's, made
            // in the first frame before its picture was ready.
            EXPECT_EQ(cache.rasterized(), 1u) << "under the curtain the discs are not drawn, not even from a picture";
        }
        rig.player.root().removeChild(curtain.get());
        renderer.renderChanges(rig.player.stage());
        // Three again, the same number as was ordered: removing the curtain leads to no further
        // picture made by a worker.
        EXPECT_EQ(cache.madeAhead(), 3u) << "every picture made by a worker while the curtain was up";
        if (deferred) {
            EXPECT_GE(cache.reused(), 2u) << "the discs shown from them at once";
        }
        // The same picture as a renderer that drew the discs all along.
        CoverRig plain;
        plain.add("disc", 300.5, 250.25);
        plain.add("disc", 700.25, 400.5);
        Renderer reference;
        // Rendered twice with a wait between, so that the second pass can draw from finished
        // pictures, as the tested renderer does.
        reference.render(plain.player.stage());
        reference.shapeCache().waitForOrders();
        reference.render(plain.player.stage());
        EXPECT_TRUE(testing_support::allPixels(reference) == testing_support::allPixels(renderer));
    }
}

// A picture drawn from art that lies under the cover is drawn on a worker
// (with the copy the renderer draws from) and shown from it when the cover
// goes, the same as a picture drawn when first shown.
TEST(StageCover, APictureUnderTheCoverIsDrawnAheadAndShowsTheSame) {
    CoverRig rig;
    // The half pixel in x makes the final comparison cover a picture placed between pixels too.
    const std::shared_ptr<BitmapData> backdrop = rig.addPicture("backdrop", 100.5, 80);
    auto curtain = rig.add("curtain");
    Renderer renderer;
    renderer.setDeferredPictures(true);
    renderer.renderChanges(rig.player.stage());
    // The worker has to be finished before the curtain goes, or pixelsReady() could still be false
    // here.
    renderer.shapeCache().waitForOrders();
    EXPECT_TRUE(backdrop->pixelsReady()) << "drawn while the curtain was up";
    rig.player.root().removeChild(curtain.get());
    renderer.renderChanges(rig.player.stage());
    EXPECT_NE(backdrop->premultipliedPixels(), nullptr) << "shown from the copy made with it";

    CoverRig plain;
    plain.addPicture("backdrop", 100.5, 80);
    Renderer reference;
    // No cover here, so this picture is drawn when it is first shown.
    reference.render(plain.player.stage());
    EXPECT_TRUE(testing_support::allPixels(reference) == testing_support::allPixels(renderer));
}

}  // namespace
