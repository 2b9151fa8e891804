// The rifles as the player sees them, drawn by the game's renderer: each of
// the ten looks like itself, and each level of each part shows. With
// LONGSHOT_SCREENSHOTS=<folder> the four galleries (every rifle with all its
// parts at one level) are also written there.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/MouseEvent.h"
#include "platform/render/Renderer.h"
#include "support/Screenshot.h"
#include "weapons/RifleShopSupport.h"
#include "weapons/btn_arsenalWpn.h"

namespace {

using testing_support::GameTestPlayer;

const char* const kParts[] = {"stock", "frame", "scope", "mag"};

struct Box {
    int x, y, w, h;
};

// Fewer changed pixels than this would not be seen at a glance.
constexpr int kVisiblyDifferent = 400;

int differingPixels(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    int count = 0;
    for (std::size_t k = 0; k < a.size() && k < b.size(); ++k) count += a[k] != b[k] ? 1 : 0;
    return count;
}

// Every picture of the list differs from every other one by at least `atLeast` pixels.
void expectAllDiffer(const std::vector<std::vector<uint32_t>>& pictures, int atLeast,
                     const std::function<std::string(std::size_t)>& nameOf) {
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (std::size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_GT(differingPixels(pictures[i], pictures[j]), atLeast) << nameOf(i) << " looks like " << nameOf(j);
}

struct PictureRig {
    // Made before the movie starts: text measures with the renderer's fonts.
    std::unique_ptr<platform::Renderer> renderer = std::make_unique<platform::Renderer>();
    GameTestPlayer p;

    PictureRig() { p.runToHub(); }

    std::vector<uint32_t> pixels(const Box& box) {
        renderer->render(p.stage());
        std::vector<uint32_t> out;
        out.reserve(static_cast<std::size_t>(box.w) * box.h);
        for (int y = box.y; y < box.y + box.h; ++y)
            for (int x = box.x; x < box.x + box.w; ++x) out.push_back(renderer->pixel(x, y));
        return out;
    }

    // A rifle picture of its own on the stage, over the hidden game.
    std::shared_ptr<platform::MovieClip> holderAlone(const std::string& symbol) {
        p.main().setVisible(false);
        auto holder = std::dynamic_pointer_cast<platform::MovieClip>(p.runtime().createSymbol(symbol));
        if (!holder) throw std::runtime_error("no " + symbol);
        p.stage().addChild(holder);
        return holder;
    }
};

void showRifle(platform::MovieClip& holder, const std::string& name, int level) {
    holder.gotoAndStop(name);
    for (const char* part : kParts) holder.child<platform::MovieClip>(part).gotoAndStop(level);
}

// Pressing each rifle of the arsenal shows a picture unlike every other one,
// and each rifle button carries its own rifle's picture.
TEST(RiflePicture, TheArsenalShowsTenDifferentRifles) {
    PictureRig rig;
    longshot::screen_weapons_193& shop = shop_tests::enterArsenal(rig.p);
    const Box rifleArea{20, 150, 700, 240};
    std::vector<std::vector<uint32_t>> shown;
    for (int i = 0; i < 10; ++i) {
        auto& button = shop.holder_menu->child<longshot::btn_arsenalWpn>(std::to_string(i));
        EXPECT_EQ(button.wpn_picture->currentFrameLabel().value_or(""), shop_tests::rifle(rig.p, i).name);
        platform::MouseEvent click(platform::MouseEvent::CLICK);  // the strip holds more than the screen shows
        button.dispatchEvent(click);
        rig.p.advanceMs(800);
        EXPECT_EQ(shop.wpn_holder->currentFrameLabel().value_or(""), shop_tests::rifle(rig.p, i).name);
        shown.push_back(rig.pixels(rifleArea));
    }
    expectAllDiffer(shown, kVisiblyDifferent, [&](std::size_t i) { return shop_tests::rifle(rig.p, int(i)).name; });
}

// The small picture of the arsenal's buttons and the store has a frame per
// rifle, each unlike the others.
TEST(RiflePicture, TheSmallPicturesDiffer) {
    PictureRig rig;
    auto picture = rig.holderAlone("wpn_picture_holder");
    picture->setX(568);
    picture->setY(320);
    const Box area{418, 270, 300, 100};
    std::vector<std::vector<uint32_t>> shown;
    for (int i = 0; i < 10; ++i) {
        picture->gotoAndStop(shop_tests::rifle(rig.p, i).name);
        shown.push_back(rig.pixels(area));
    }
    expectAllDiffer(shown, kVisiblyDifferent / 4,
                    [&](std::size_t i) { return shop_tests::rifle(rig.p, int(i)).name; });
}

// Every part of every rifle looks different at each of its four levels, the
// other parts held at level 1.
TEST(RiflePicture, EachPartLevelShows) {
    PictureRig rig;
    auto holder = rig.holderAlone("wpn_holder_21");
    holder->setX(568);
    holder->setY(320);
    const Box area{208, 210, 720, 220};
    for (int i = 0; i < 10; ++i) {
        const std::string name = shop_tests::rifle(rig.p, i).name;
        for (const char* part : kParts) {
            SCOPED_TRACE(name + " " + part);
            std::vector<std::vector<uint32_t>> levels;
            for (int level = 1; level <= 4; ++level) {
                showRifle(*holder, name, 1);
                holder->child<platform::MovieClip>(part).gotoAndStop(level);
                levels.push_back(rig.pixels(area));
            }
            expectAllDiffer(levels, kVisiblyDifferent / 2,
                            [](std::size_t level) { return "level " + std::to_string(level + 1); });
        }
    }
}

// The galleries: the ten rifles in two columns, all parts at one level.
TEST(RiflePicture, Galleries) {
    const std::string folder = testing_support::screenshotFolder();
    if (folder.empty()) GTEST_SKIP() << "LONGSHOT_SCREENSHOTS is not set";
    PictureRig rig;
    std::vector<std::shared_ptr<platform::MovieClip>> holders;
    for (int i = 0; i < 10; ++i) {
        auto holder = rig.holderAlone("wpn_holder_21");
        holder->setScaleX(0.8);
        holder->setScaleY(0.8);
        holder->setX(284 + (i % 2) * 568);
        holder->setY(64 + (i / 2) * 128);
        holders.push_back(holder);
    }
    for (int level = 1; level <= 4; ++level) {
        for (int i = 0; i < 10; ++i) showRifle(*holders[i], shop_tests::rifle(rig.p, i).name, level);
        rig.renderer->render(rig.p.stage());
        EXPECT_TRUE(rig.renderer->writePng(folder + "/rifles-level" + std::to_string(level) + ".png"));
    }
}

}  // namespace
