#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/render/PictureWorkers.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShapeCache.h"
#include "platform/render/TextLayoutCache.h"
#include "support/Screenshot.h"
#include "support/TestPlayer.h"

using namespace platform;

namespace {

// A stage of discs with a radial gradient each (worth a picture).
struct AheadRig {
    testing_support::TestPlayer player{R"({"symbols": {
        "MainTimeline": {"frames": 1},
        "disc": {"kind": "shape", "art": [{"shapes": [
            {"type": "ellipse", "x": -100, "y": -100, "w": 200, "h": 200,
             "gradient": {"type": "radial", "stops": [[0, "#f0c040"], [1, "#402010"]]}}]}]}}})",
                                        nullptr, "MainTimeline", 1};

    AheadRig() { player.start(); }

    // A disc of `radius` centred at x, y.
    std::shared_ptr<DisplayObject> disc(double x, double y, double radius) {
        std::shared_ptr<DisplayObject> d = player.runtime().createSymbol("disc");
        d->setScaleX(radius / 100);
        d->setScaleY(radius / 100);
        d->setX(x);
        d->setY(y);
        player.root().addChild(d);
        return d;
    }
};

TEST(PicturesAhead, APictureWantedNextFrameIsMadeByAWorkerAndIsTheOneTheFrameWouldMake) {
    AheadRig rig;
    rig.disc(200.3, 150.6, 90);
    rig.disc(520.7, 300.2, 140);
    rig.disc(900.5, 420.9, 60);
    // Workers done before each frame: every picture comes from them.
    Renderer ahead;
    ahead.render(rig.player.stage());
    const ShapeCache& cache = ahead.shapeCache();
    EXPECT_EQ(cache.rasterized(), 0u) << "new objects are drawn straight";
    EXPECT_EQ(cache.ordered(), 3u) << "their pictures are ordered at once";
    cache.waitForOrders();
    EXPECT_EQ(cache.madeAhead(), 3u);
    EXPECT_GT(cache.pendingArea(), 0u);
    ahead.render(rig.player.stage());
    EXPECT_EQ(cache.rasterized(), 3u) << "the frame after takes them";
    EXPECT_EQ(cache.pendingArea(), 0u);

    // The next frame at once, whatever the workers have done by then: the
    // frame takes a finished picture, waits for one being made or makes it.
    Renderer racing;
    racing.render(rig.player.stage());
    const std::vector<uint32_t> first = testing_support::allPixels(racing);
    racing.render(rig.player.stage());
    EXPECT_EQ(racing.shapeCache().rasterized(), 3u);
    EXPECT_TRUE(testing_support::allPixels(racing) == testing_support::allPixels(ahead)) << "the same pictures, made anywhere";

    // Drawn straight, then copied from the pictures: a colour level apart at most.
    int worst = 0;
    const std::vector<uint32_t> second = testing_support::allPixels(racing);
    for (size_t i = 0; i < first.size(); ++i)
        for (int shift = 0; shift < 32; shift += 8)
            worst = std::max(worst, std::abs(int((first[i] >> shift) & 0xFF) - int((second[i] >> shift) & 0xFF)));
    EXPECT_LE(worst, 1);
}

TEST(PicturesAhead, AnObjectThatKeptChangingGetsItsPictureInTheFrameOrOnceAWorkerHasMadeIt) {
    for (const bool deferred : {false, true}) {
        SCOPED_TRACE(deferred ? "deferred" : "in the frame");
        AheadRig rig;
        auto d = rig.disc(300.25, 200.5, 80);
        Renderer renderer;
        renderer.setDeferredPictures(deferred);
        const ShapeCache& cache = renderer.shapeCache();
        renderer.render(rig.player.stage());  // new: ordered
        d->setScaleX(1.5);
        renderer.render(rig.player.stage());  // changed two frames running: not ordered
        EXPECT_EQ(cache.ordered(), 1u);
        renderer.render(rig.player.stage());  // still
        // Deferred, the frame has not made it: a worker has, at most (it
        // may finish between the order and the frame's look).
        if (deferred) {
            EXPECT_LE(cache.rasterized(), cache.madeAhead());
        } else {
            EXPECT_EQ(cache.rasterized(), 1u);
        }
        EXPECT_EQ(cache.ordered(), deferred ? 2u : 1u);
        const std::vector<uint32_t> still = testing_support::allPixels(renderer);
        // Deferred, a frame takes the picture once a worker has made it.
        cache.waitForOrders();
        renderer.render(rig.player.stage());
        EXPECT_EQ(cache.rasterized(), 1u);
        if (deferred) {
            // The picture's frame against the straight one before it.
            int worst = 0;
            const std::vector<uint32_t> pictured = testing_support::allPixels(renderer);
            for (size_t i = 0; i < still.size(); ++i)
                for (int shift = 0; shift < 32; shift += 8)
                    worst = std::max(worst,
                                     std::abs(int((still[i] >> shift) & 0xFF) - int((pictured[i] >> shift) & 0xFF)));
            EXPECT_LE(worst, 1);
        }
    }
}

TEST(PicturesAhead, PicturesOrderedAndNotTakenStayWithinTheirBound) {
    AheadRig rig;
    // Four discs of about 2.3 megapixels of picture each: three fit in the bound.
    for (int i = 0; i < 4; ++i) rig.disc(100.5 + 300 * i, 300.5, 760);
    Renderer renderer;
    const ShapeCache& cache = renderer.shapeCache();
    renderer.render(rig.player.stage());
    EXPECT_EQ(cache.ordered(), 3u);
    EXPECT_LE(double(cache.pendingArea()), ShapeCache::kMaxPendingArea);
    // About a megapixel of new pictures a frame: one a frame, the fourth
    // made in its frame.
    for (int frame = 0; frame < 4; ++frame) renderer.render(rig.player.stage());
    EXPECT_EQ(cache.rasterized(), 4u);
    EXPECT_EQ(cache.pendingArea(), 0u);
}

TEST(PicturesAhead, DeferredAFrameNeverMakesAPictureEvenWithTheOrdersAtTheirBound) {
    AheadRig rig;
    std::vector<std::shared_ptr<DisplayObject>> discs;
    for (int i = 0; i < 4; ++i) discs.push_back(rig.disc(100.5 + 300 * i, 300.5, 760));
    Renderer renderer;
    renderer.setDeferredPictures(true);
    const ShapeCache& cache = renderer.shapeCache();
    renderer.render(rig.player.stage());
    ASSERT_EQ(cache.ordered(), 3u) << "the fourth is over the bound";
    // The fourth, drawn first now, finds the orders still full: drawn straight, not made here.
    rig.player.root().setChildIndex(discs[3].get(), 0);
    for (int frame = 0; frame < 6 && cache.rasterized() < 4; ++frame) {
        renderer.render(rig.player.stage());
        cache.waitForOrders();
    }
    EXPECT_EQ(cache.rasterized(), 4u);
    EXPECT_EQ(cache.madeAhead(), 4u) << "every picture made by a worker";
    EXPECT_EQ(cache.pendingArea(), 0u);
}

// A faded object of overlapping shapes of its own fades as one picture (the
// lower shape does not show through the upper) straight from the picture it
// has: the same pixels as fading a group it is drawn into, with no group.
TEST(PicturesAhead, AFadedObjectOfItsOwnShapesIsItsPictureFaded) {
    const char* movie = R"({"symbols": {
        "MainTimeline": {"frames": 1},
        "pair": {"frames": 1, "art": [{"shapes": [
            {"type": "ellipse", "x": 0, "y": 0, "w": 200, "h": 160,
             "gradient": {"type": "radial", "stops": [[0, "#ff4020"], [1, "#801008"]]}},
            {"type": "ellipse", "x": 100, "y": 0, "w": 200, "h": 160,
             "gradient": {"type": "radial", "stops": [[0, "#2040ff"], [1, "#081080"]]}}]}]},
        "empty": {"kind": "shape", "art": []}}})";
    // withChild: an empty child makes it a container drawn into a group.
    auto faded = [movie](bool withChild, size_t& reusedWhileFaded) {
        testing_support::TestPlayer player{movie, nullptr, "MainTimeline", 1};
        player.start();
        auto pair = std::dynamic_pointer_cast<MovieClip>(player.runtime().createSymbol("pair"));
        EXPECT_TRUE(pair);
        if (!pair) return std::vector<uint32_t>{};
        pair->setX(300.25);
        pair->setY(200.5);
        if (withChild) pair->addChild(player.runtime().createSymbol("empty"));
        player.root().addChild(pair);
        Renderer renderer;
        renderer.render(player.stage());
        renderer.shapeCache().waitForOrders();
        renderer.render(player.stage());  // from its picture
        const size_t reused = renderer.shapeCache().reused();
        pair->setAlpha(0.5);
        renderer.render(player.stage());
        reusedWhileFaded = renderer.shapeCache().reused() - reused;
        return testing_support::allPixels(renderer);
    };
    size_t leafReused = 0, groupReused = 0;
    const std::vector<uint32_t> leaf = faded(false, leafReused);
    const std::vector<uint32_t> group = faded(true, groupReused);
    EXPECT_EQ(leafReused, 1u);
    EXPECT_EQ(groupReused, 1u);
    EXPECT_TRUE(leaf == group);
    // Where the blue disc lies over the red one, no red shows through.
    const uint32_t overlap = leaf[size_t(280) * Stage::kWidth + 450];
    EXPECT_LT((overlap >> 16) & 0xFF, 0x30u);
    EXPECT_GT(overlap & 0xFF, 0x40u);
}

// Records the thread a picture is freed on.
struct FreedOn {
    std::thread::id thread;
    bool freed = false;
    static void watch(cairo_surface_t* picture, FreedOn& record) {
        static const cairo_user_data_key_t key{};
        cairo_surface_set_user_data(picture, &key, &record, [](void* data) {
            auto* r = static_cast<FreedOn*>(data);
            r->thread = std::this_thread::get_id();
            r->freed = true;
        });
    }
};

TEST(PicturesAhead, PicturesNoLongerWantedAreFreedOnAWorkerAndNoneIsLeftWhenTheyStop) {
    TextLayoutCache text;
    FreedOn dropped, leftOver;
    {
        PictureWorkers workers(text, 1);
        // Dropped by the frame: freed on a worker once handed over.
        cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64);
        FreedOn::watch(picture, dropped);
        workers.discard(picture);
        EXPECT_FALSE(dropped.freed) << "kept until the frame hands its discards over";
        // A picture a worker made and nobody took, dropped in turn.
        PictureWorkers::Order order;
        order.shapes = std::make_shared<const std::vector<ArtShape>>(std::vector<ArtShape>{ArtShape{}});
        order.count = 1;
        order.width = order.height = 32;
        const std::shared_ptr<PictureWorkers::Job> job = workers.order(order);
        workers.waitIdle();
        EXPECT_TRUE(dropped.freed);
        EXPECT_NE(dropped.thread, std::this_thread::get_id());
        workers.cancel(*job);
        EXPECT_EQ(workers.pendingArea(), 0u);
        workers.waitIdle();
        // Discarded and never handed over: freed when the workers stop.
        cairo_surface_t* last = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16);
        FreedOn::watch(last, leftOver);
        workers.discard(last);
    }
    EXPECT_TRUE(leftOver.freed);
}

}  // namespace
