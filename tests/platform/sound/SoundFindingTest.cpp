// Where a game path finds its file: the generated sounds of the build tree,
// the source assets, the game's name or the same name as another format;
// and what a missing one leaves behind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SoundRig.h"

namespace {

using sound_test::SoundRig;
using sound_test::WarningCapture;

TEST(SoundFinding, AGamePathFindsItsFileInOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> generated, assets;  // files present under each root's sound/
        std::string found;                          // "generated/x" or "assets/x"
    };
    const std::vector<Case> cases = {
        {"only generated, as a wav", {"shot.wav"}, {}, "generated/shot.wav"},
        {"a recording in the assets beats a generated wav", {"shot.wav"}, {"shot.mp3"}, "assets/shot.mp3"},
        {"the name as given, generated first", {"shot.mp3"}, {"shot.mp3"}, "generated/shot.mp3"},
        {"wav before ogg", {"shot.ogg"}, {"shot.wav"}, "assets/shot.wav"},
        {"an ogg stands in", {}, {"shot.ogg"}, "assets/shot.ogg"},
        {"nothing: the asset root's file", {}, {}, "assets/shot.mp3"},
        {"another stem does not count", {"shots.wav", "shot.mp3.wav"}, {}, "assets/shot.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoundRig rig;
        const auto generated = rig.assets.path() / "generated", assets = rig.assets.path() / "assets";
        for (const std::string& f : c.generated) sound_test::writeFile(generated / "sound" / f, "x");
        for (const std::string& f : c.assets) sound_test::writeFile(assets / "sound" / f, "x");
        rig.sounds().setAssetRoot(assets.string());
        rig.sounds().setGeneratedRoot(generated.string());
        const auto file = rig.sounds().resolve("assets/sound/shot.mp3");
        ASSERT_TRUE(file.has_value());
        EXPECT_EQ(*file, (rig.assets.path() / c.found.substr(0, c.found.find('/')) / "sound" /
                          c.found.substr(c.found.find('/') + 1))
                             .string());
    }
}

TEST(SoundFinding, SettingTheAssetRootLeavesTheGeneratedSoundsOut) {
    SoundRig rig;
    EXPECT_EQ(rig.sounds().generatedRoot(), "") << "a test's folder is the only place";
    rig.sounds().setGeneratedRoot(rig.assets.str() + "/gen/");
    EXPECT_EQ(rig.sounds().generatedRoot(), rig.assets.str() + "/gen");
    EXPECT_FALSE(rig.sounds().resolve("assets/../../etc/passwd").has_value());
}

// The game plays a file and lets its Sound go at once; when the file is
// missing nobody hears the error event, so the sound system says it, once.
TEST(SoundFinding, AMissingFileWhoseSoundIsGoneIsOneWarning) {
    WarningCapture warnings;
    SoundRig rig;
    for (int round = 0; round < 3; ++round) {
        auto sound = std::make_shared<platform::Sound>();
        sound->load("assets/sound/gone.mp3");
        auto channel = sound->play();
        sound.reset();
        rig.player.advanceFrames(2);
        ASSERT_TRUE(channel);
        EXPECT_FALSE(channel->isPlaying());
    }
    EXPECT_TRUE(rig.player.runtime().uncaughtErrors().empty());
    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_NE(warnings.lines[0].find("assets/sound/gone.mp3"), std::string::npos) << warnings.lines[0];
}

}  // namespace
