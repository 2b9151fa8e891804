// The synthesized sound files: every name the game, its timelines and the
// infiltration mission ask for is made by the build, decodes, sits at a sane
// level and, where it loops, loops without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "core/MainTimeline.h"
#include "mission/fire/Bullet.h"
#include "platform/display/MovieClip.h"
#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/player/Create.h"
#include "platform/player/SourcePaths.h"
#include "platform/sound/SdlAudioBackend.h"
#include "platform/sound/SilentAudioBackend.h"
#include "platform/sound/SoundSystem.h"
#include "platform/value/ValueArray.h"
#include "support/GameTestPlayer.h"
#include "support/ListeningBackend.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Read from the source tree, while the sounds come from the build tree. If the file cannot be
// opened, parse throws and the calling test fails.
json soundTable() {
    std::ifstream in(platform::sourceAssetDir() + "/sound/sounds.json");
    return json::parse(in);
}

// Where the build put a row's file.
fs::path madeFile(const json& row) {
    // The table keeps the names the game uses and the build writes WAV files, so only the
    // extension changes: InfiltrationMusic.mp3 in specMission_inf becomes
    // sound/specMission_inf/InfiltrationMusic.wav under the build folder.
    fs::path file = fs::path(platform::buildAssetDir()) / "sound";
    if (!row.at("dir").get<std::string>().empty()) file /= row.at("dir").get<std::string>();
    return file / fs::path(row.at("file").get<std::string>()).replace_extension(".wav");
}

// An empty error means the whole file was understood; callers check it before they trust the other
// fields.
struct Pcm {
    int rate = 0;
    std::vector<double> samples;  // -1..1
    int clipped = 0;              // samples at full scale
    std::string error;
};

// A 16-bit mono PCM WAV, read strictly.
Pcm readWav(const fs::path& path) {
    Pcm pcm;
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty string, which the length check below turns into
    // an error.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reads n bytes, lowest first: 0x44 0xAC gives 0xAC44, or 44100. The step through uint8_t
    // stops a negative char from spreading its sign over the higher bits. The range is not checked
    // here, so callers must know the bytes exist.
    auto le = [&](size_t at, int n) {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i) v |= uint32_t(uint8_t(bytes[at + size_t(i)])) << (8 * i);
        return v;
    };
    // 44 bytes is the smallest usable header: 12 for RIFF, 24 for the format chunk and 8 for the
    // head of the data chunk. compare returns 0 on a match, so any other value is a mismatch.
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") || bytes.compare(8, 4, "WAVE")) {
        pcm.error = "not a WAV file";
        return pcm;
    }
    bool format = false;
    // Walks the chunks after the RIFF header, so unknown ones between format and data are stepped
    // over. The condition guarantees that the 8 bytes of a chunk's head can be read.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const size_t size = le(at + 4, 4), body = at + 8;
        // Checked before the body is touched, since the size comes from the file itself.
        if (body + size > bytes.size()) {
            pcm.error = "chunk " + id + " runs past the end";
            return pcm;
        }
        if (id == "fmt ") {
            if (le(body, 2) != 1 || le(body + 2, 2) != 1 || le(body + 14, 2) != 16) {
                pcm.error = "not 16-bit mono PCM";
                return pcm;
            }
            pcm.rate = int(le(body + 4, 4));
            format = true;
        } else if (id == "data" && format) {
            // A data chunk counts only once the format is known. An odd last byte is left out
            // because it makes no whole sample.
            for (size_t i = 0; i + 1 < size; i += 2) {
                // The narrowing restores the sign: 0xFFFF becomes -1.
                const auto v = int16_t(le(body + i, 2));
                if (v == 32767 || v == -32768) ++pcm.clipped;
                pcm.samples.push_back(v / 32767.0);
            }
            return pcm;
        }
        // Chunks are padded to an even length and the padding is not part of their size: a body of
        // 5 bytes at 20 puts the next chunk at 26.
        at = body + size + (size & 1);
    }
    pcm.error = "no data";
    return pcm;
}

double peakOf(const std::vector<double>& s) {
    double peak = 0;
    for (double x : s) peak = std::max(peak, std::fabs(x));
    return peak;
}

// The divisor is at least 1, so an empty sound gives 0 and not a division by zero.
double rmsOf(const std::vector<double>& s) {
    double sum = 0;
    for (double x : s) sum += x * x;
    return std::sqrt(sum / double(std::max<size_t>(1, s.size())));
}

// The floor keeps silence finite, at -180 dB. A level of 0.5 comes out near -6 dB.
double dbOf(double level) { return 20 * std::log10(std::max(level, 1e-9)); }

// The step between two neighbouring samples that only 1 % of steps exceed.
double typicalStep(const std::vector<double>& s) {
    std::vector<double> steps;
    for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::fabs(s[i] - s[i - 1]));
    // Puts the one wanted value in its sorted place without sorting the rest: of 1000 steps it is
    // the one at index 990, with nine after it. At least two samples are needed, which the caller
    // ensures by asserting the length first.
    std::nth_element(steps.begin(), steps.begin() + long(steps.size() * 99 / 100), steps.end());
    return steps[steps.size() * 99 / 100];
}

TEST(SoundFiles, EveryRowIsMadeDecodesAndSitsAtItsLevel) {
    const json table = soundTable();
    ASSERT_GT(table.at("sounds").size(), 0u);
    std::ifstream readmeFile(platform::sourceAssetDir() + "/sound/README.md");
    const std::string readme((std::istreambuf_iterator<char>(readmeFile)), std::istreambuf_iterator<char>());
    for (const json& row : table.at("sounds")) {
        const std::string dir = row.at("dir").get<std::string>();
        // Looks for a complete table cell, so a name that is only mentioned in the text, or is
        // part of a longer one, does not count.
        EXPECT_NE(readme.find("| `" + (dir.empty() ? "" : dir + "/") + row.at("file").get<std::string>() + "` |"),
                  std::string::npos)
            << "the README's table lists " << row.at("file");
        // The kind holds what its rows share: rate, level and whether it loops. A row naming an
        // unknown kind throws here.
        const json& kind = table.at("kinds").at(row.at("kind").get<std::string>());
        const fs::path file = madeFile(row);
        SCOPED_TRACE(file.string());
        ASSERT_TRUE(fs::is_regular_file(file)) << "the build makes every file of the table";
        const Pcm pcm = readWav(file);
        ASSERT_EQ(pcm.error, "");
        EXPECT_EQ(pcm.rate, kind.at("rate").get<int>());
        // One twentieth of the rate is 50 ms, or 2205 samples at 44100. It also guarantees the
        // samples that front(), back() and typicalStep() need.
        ASSERT_GT(pcm.samples.size(), size_t(pcm.rate) / 20) << "at least 50 ms";

        // Levelled, with headroom, never clipped.
        const double peakDb = dbOf(peakOf(pcm.samples));
        EXPECT_EQ(pcm.clipped, 0);
        EXPECT_LE(peakDb, -0.9);
        // Kinds with an rms_db are judged by their average level, the others by their peak.
        if (kind.contains("rms_db")) {
            EXPECT_NEAR(dbOf(rmsOf(pcm.samples)), kind.at("rms_db").get<double>(), 0.5);
        } else {
            // A row may override the peak of its kind. The default is looked up in either case, so
            // a kind without rms_db must have a peak_db even if its rows set their own.
            const double wanted = row.at("args").value("peak_db", kind.at("peak_db").get<double>());
            EXPECT_NEAR(peakDb, wanted, 0.2);
        }

        const double first = pcm.samples.front(), last = pcm.samples.back();
        if (kind.value("loop", false)) {
            // The seam is no bigger a step than the sound takes anyway, and
            // played once the loop starts and ends near silence.
            const double tolerance = std::max(0.02, typicalStep(pcm.samples));
            // The tolerance has a floor of 0.02: a smooth sound with a typical step of 0.005 is
            // allowed 0.02, a noisy one with 0.08 gets 0.08.
            EXPECT_LE(std::fabs(last - first), tolerance) << "the last sample runs into the first";
            EXPECT_LE(std::fabs(first), tolerance);
            EXPECT_LE(std::fabs(last), tolerance);
        } else {
            EXPECT_LE(std::fabs(first), 0.002) << "faded in";
            EXPECT_LE(std::fabs(last), 0.002) << "faded out";
        }
    }
}

// The names the game asks for: the registry the game builds at start-up, the
// timeline sounds of the symbol library, the reminders' sound, and the
// infiltration set (registered by its holder under "specMission_inf").
TEST(SoundFiles, EveryNameTheGameUsesIsInTheTableAndResolvesToAMadeFile) {
    const json table = soundTable();
    std::set<std::string> tabled;
    for (const json& row : table.at("sounds")) {
        const std::string dir = row.at("dir").get<std::string>();
        const std::string name = (dir.empty() ? "" : dir + "/") + row.at("file").get<std::string>();
        // insert reports false for a name already present, which would mean two rows writing the
        // same file.
        EXPECT_TRUE(tabled.insert(name).second) << "one row per file: " << name;
    }

    testing_support::GameTestPlayer player;
    player.runToHub();
    std::set<std::string> asked;
    const platform::ValueArray& records = player.main().soundArray.asArray();
    // An exact count, so registering or removing a sound in the game means changing this number
    // too.
    ASSERT_EQ(records.size(), 62u);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::string dir = records[i].get("dir").toString();
        // Built in the same form as the table's names, with no slash when the folder is empty, or
        // the lookup below would miss.
        asked.insert((dir.empty() ? "" : dir + "/") + records[i].get("fileName").toString());
    }
    const platform::SymbolLibrary& library = *player.runtime().library();
    for (const std::string& symbol : library.symbolNames())
        for (const auto& sound : library.get(symbol).sounds) asked.insert(sound.file);
    asked.insert("Bullet_Ricochet.mp3");
    size_t infiltration = 0;
    // These names come from the table itself, so for them the recipe check below cannot fail; the
    // count and the resolving are what test them.
    for (const std::string& name : tabled)
        if (name.rfind("specMission_inf/", 0) == 0) ++infiltration, asked.insert(name);
    EXPECT_EQ(infiltration, 114u) << "the music and 113 effects";
    EXPECT_TRUE(tabled.count("specMission_inf/InfiltrationMusic.mp3"));

    platform::SoundSystem& sounds = player.runtime().service<platform::SoundSystem>();
    for (const std::string& name : asked) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(tabled.count(name)) << "every name the game asks for has a recipe";
        const auto file = sounds.resolve("assets/sound/" + name);
        // Has to be an ASSERT, because the lines after it read the value.
        ASSERT_TRUE(file.has_value());
        EXPECT_TRUE(fs::is_regular_file(*file)) << *file;
        // Two steps up from the file lead to the build folder, or to its sound folder for a name
        // with a directory; both begin with the build path.
        EXPECT_EQ(fs::path(*file).parent_path().parent_path().string().rfind(platform::buildAssetDir(), 0), 0u)
            << "found among the generated files: " << *file;
    }
}

// The mixer itself opens every file (SDL on its dummy driver, no device).
TEST(SoundFiles, TheMixerOpensEveryFile) {
    // Must come before the backend opens, as SDL picks its driver when audio is initialised. It
    // stays set for the rest of the process.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto backend = platform::SdlAudioBackend::open(4);
    if (!backend) GTEST_SKIP() << "SDL audio does not open here";
    const json table = soundTable();
    for (const json& row : table.at("sounds")) {
        const fs::path file = madeFile(row);
        SCOPED_TRACE(file.string());
        // get() waits for the result, so the files are decoded one after another.
        const platform::AudioBackend::Decoded decoded = backend->decode(file.string()).get();
        ASSERT_TRUE(decoded.clip) << decoded.error;
        const Pcm pcm = readWav(file);
        // Compares the mixer's length with the one counted from the file: 22050 samples at 44100
        // are 500 ms, give or take 5.
        EXPECT_NEAR(decoded.clip->durationMs(), 1000.0 * double(pcm.samples.size()) / pcm.rate, 5);
    }
}

TEST(SoundFiles, TheFirstMissionIsAudible) {
    testing_support::GameTestPlayer player;
    auto listening = std::make_unique<testing_support::ListeningBackend>();
    // Taken before ownership moves to the sound system; the object stays where it is, so the
    // reference holds as long as the system keeps this backend.
    testing_support::ListeningBackend& ears = *listening;
    platform::SoundSystem& sounds = player.runtime().service<platform::SoundSystem>();
    // Installed before the run to the hub, so that nothing played from there on is missed.
    sounds.useBackend(std::move(listening));
    player.runToHub();
    player.startMission();  // the bar
    player.advanceFrames(2);
    longshot::MainTimeline& m = player.main();
    m.missionLive = true;
    m.fire_func();
    player.advanceFrames(2);

    // A bullet arriving on the drinker's body.
    auto& holder = m.scene_holder->child<platform::MovieClip>("mission_holder");
    const platform::DisplayObject& body = holder.child<platform::MovieClip>("T1").child<platform::MovieClip>("s").child("h");
    auto shot = platform::create<longshot::Bullet>();
    holder.addChild(shot);
    const platform::Rectangle box = body.getBounds(nullptr);
    // The bounds are in global coordinates, but the bullet is a child of the holder and is placed
    // in the holder's own. Without the conversion it would land off the body wherever the two
    // differ.
    const platform::Point at = holder.globalToLocal({box.x + box.width / 2, box.y + box.height / 2});
    shot->setX(at.x);
    shot->setY(at.y);
    shot->setScaleX(0.1);
    shot->setScaleY(0.1);
    // Called directly once the bullet is in place, so the test does not depend on aim or flight;
    // the frames after it give the impact and the death cry time to start.
    m.hitTestBullet(shot.get());
    player.advanceFrames(10);

    // Matches the bare name of the generated file, with .wav and no folder, at any point in the
    // recording, so the order of the sounds is not tested.
    auto heard = [&](const std::string& file) {
        return std::find(ears.heard.begin(), ears.heard.end(), file) != ears.heard.end();
    };
    EXPECT_TRUE(heard("Amb_MainStreets.wav")) << "the street ambience";
    EXPECT_TRUE(heard("Lee_Enfield.wav")) << "the first rifle's shot";
    EXPECT_TRUE(heard("PunchHit_Body3.wav")) << "the bullet's impact";
    EXPECT_TRUE(heard("BarGuy_Death.wav")) << "the drinker's death cry";
}

}  // namespace
