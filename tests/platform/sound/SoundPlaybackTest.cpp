/*
 * Checks playback against the player's simulated clock and a silent output that records voices, so
 * that times and gains can be compared exactly. A sound loaded by the rig takes one frame of 20
 * ms, which is why playback in most tests starts at 20 ms. The tests follow channels through
 * loops, stopping, waiting for data and the limit on their number, and then check how the mixer's
 * master volume and stopAll() act on them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sound/SoundMixer.h"
#include "SoundRig.h"

using namespace platform;
using sound_test::SoundRig;

namespace {

using Log = std::vector<std::string>;

TEST(SoundPlayback, PlaysEveryLoopThenCompletesOnce) {
    struct Case {
        double ms;
        double startTime;
        int loops;
        Log expected;  // played at 20 ms
    };
    // The end is 20 + loops * (length - start), moved up to the next 20 ms step: 20 + 2 * (100 -
    // 40) = 140, and 20 + 90 = 110 is seen at 120. Loop counts below 1 play once.
    const std::vector<Case> cases = {
        {100, 0, 0, {"complete@120"}},
        {100, 0, 1, {"complete@120"}},
        {100, 0, -3, {"complete@120"}},
        {100, 0, 3, {"complete@320"}},
        {100, 40, 2, {"complete@140"}},   // each loop restarts at the start offset
        {90, 0, 1, {"complete@120"}},     // noticed in the first idle step after the end
        {100, 150, 1, {"complete@40"}},   // starting past the end plays nothing
    };
    for (const Case& c : cases) {
        SoundRig rig;
        auto sound = rig.loadedSound(c.ms);
        ASSERT_EQ(rig.player.nowMs(), 20);
        Log log;
        {
            auto channel = sound->play(c.startTime, c.loops);
            ASSERT_TRUE(channel);
            rig.watch(channel, log);
        }  // nobody holds the channel: it plays on
        rig.player.advanceMs(400);
        EXPECT_EQ(log, c.expected) << c.ms << " ms from " << c.startTime << " × " << c.loops;
        EXPECT_EQ(rig.sounds().activeChannels(), 0);
        EXPECT_TRUE(rig.silent->voices().empty());
    }
}

TEST(SoundPlayback, PositionRunsWithinTheCurrentLoop) {
    SoundRig rig;
    auto sound = rig.loadedSound(100);
    auto channel = sound->play(20, 3);  // 80 ms loops, played at 20 ms
    struct Step {
        int frames;
        double position;
    };
    // Frames add up from step to step. After 5 frames 100 ms have passed, which is 20 ms into the
    // second 80 ms loop, so the position is 20 + 20 = 40. After 9 frames it is 180 - 160 = 20 into
    // the third, again 40. Once ended, it stays at the sound's length, 100.
    const std::vector<Step> steps = {{0, 20}, {2, 60}, {3, 40}, {4, 40}, {2, 80}, {10, 100}};
    for (const Step& s : steps) {
        rig.player.advanceFrames(s.frames);
        EXPECT_DOUBLE_EQ(channel->position(), s.position) << "at " << rig.player.nowMs() << " ms";
    }
    EXPECT_FALSE(channel->isPlaying());
}

TEST(SoundPlayback, StopSilencesTheChannelWithoutComplete) {
    SoundRig rig;
    auto sound = rig.loadedSound(100);
    Log log;
    auto channel = sound->play();
    auto other = sound->play();
    rig.watch(channel, log);
    rig.player.advanceFrames(2);
    channel->stop();
    EXPECT_FALSE(channel->isPlaying());
    // Two frames of 20 ms. The same value is expected again after 300 ms more, so stopping freezes
    // the position.
    EXPECT_DOUBLE_EQ(channel->position(), 40);
    ASSERT_EQ(rig.silent->voices().size(), 1u);  // the other one plays on
    // A second stop() must do no harm.
    channel->stop();
    rig.player.advanceMs(300);
    EXPECT_TRUE(log.empty());
    EXPECT_DOUBLE_EQ(channel->position(), 40);
    EXPECT_FALSE(other->isPlaying());
}

TEST(SoundPlayback, RefusesAChannelWhenEveryOneIsBusy) {
    // Only two channels here. Loading two sounds takes two frames, so both start at 40 ms.
    SoundRig rig(2);
    auto shortSound = rig.loadedSound(40, "short.wav");
    auto longSound = rig.loadedSound(1000, "long.wav");
    auto a = longSound->play();
    auto b = shortSound->play();  // ends at 80 ms
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(longSound->play());
    // stop() frees the place at once, without waiting for a frame, whereas a sound that runs out
    // frees it only when its end is noticed.
    a->stop();
    auto c = longSound->play();
    ASSERT_TRUE(c);
    EXPECT_FALSE(shortSound->play());
    rig.player.advanceFrames(2);  // b has completed
    EXPECT_FALSE(b->isPlaying());
    EXPECT_TRUE(shortSound->play());
    EXPECT_FALSE(shortSound->play());

    // A channel waiting for its data holds a place too.
    SoundRig waiting(2);
    auto loaded = waiting.loadedSound(1000);
    auto pending = std::make_shared<Sound>();
    pending->load(waiting.addWav("pending.wav", 100));
    ASSERT_TRUE(loaded->play());
    ASSERT_TRUE(pending->play());
    EXPECT_FALSE(loaded->play());
}

// The channel counts as playing while it waits, but has no voice yet. Its time runs from the
// arrival of the data, so two loops of 100 ms end at 20 + 200 = 220.
TEST(SoundPlayback, PlayBeforeTheDataArrivedStartsWhenItDoes) {
    SoundRig rig;
    auto sound = std::make_shared<Sound>();
    sound->load(rig.addWav("late.wav", 100));
    Log log;
    auto channel = sound->play(0, 2);
    ASSERT_TRUE(channel);
    rig.watch(channel, log);
    EXPECT_TRUE(channel->isPlaying());
    EXPECT_TRUE(rig.silent->voices().empty());
    rig.player.advanceFrames(1);
    ASSERT_EQ(rig.silent->voices().size(), 1u);
    EXPECT_EQ(rig.silent->voices()[0].startedAtMs, 20);
    rig.player.advanceMs(300);
    EXPECT_EQ(log, Log{"complete@220"});
    EXPECT_FALSE(std::make_shared<Sound>()->play()) << "a sound never loaded has nothing to play";
}

TEST(SoundMixer, MasterTransformScalesEveryChannel) {
    struct Case {
        SoundTransform channel;
        SoundTransform master;
        double left, right;
    };
    // Pan lowers only the far side: 0.8 at pan -0.5 gives 0.8 left and 0.4 right, and a master of
    // 0.5 halves both. Opposite pans multiply side by side: (0.5, 1) times (1, 0.5) is 0.5 on
    // both. A negative volume counts as 0.
    const std::vector<Case> cases = {
        {SoundTransform(), SoundTransform(), 1, 1},
        {SoundTransform(0.5), SoundTransform(0.5), 0.25, 0.25},
        {SoundTransform(1, 1), SoundTransform(), 0, 1},
        {SoundTransform(0.8, -0.5), SoundTransform(0.5), 0.4, 0.2},
        {SoundTransform(1, 0.5), SoundTransform(1, -0.5), 0.5, 0.5},
        {SoundTransform(0.5), SoundTransform(0), 0, 0},
        {SoundTransform(-1, 3), SoundTransform(), 0, 0},
    };
    for (const Case& c : cases) {
        SoundRig rig;
        auto sound = rig.loadedSound(1000);
        // One channel starts before the master changes and one after it, and both must end with
        // the same gains.
        auto before = sound->play(0, 1, c.channel);
        SoundMixer::setSoundTransform(c.master);
        auto after = sound->play(0, 1, c.channel);
        const auto voices = rig.silent->voices();
        ASSERT_EQ(voices.size(), 2u);
        for (const auto& v : voices) {
            EXPECT_DOUBLE_EQ(v.gains.left, c.left) << c.channel.volume << "/" << c.channel.pan;
            EXPECT_DOUBLE_EQ(v.gains.right, c.right) << c.channel.volume << "/" << c.channel.pan;
        }
        EXPECT_DOUBLE_EQ(SoundMixer::soundTransform().volume, c.master.volume);
    }

    SoundRig rig;
    auto channel = rig.loadedSound(1000)->play();
    SoundMixer::setSoundTransform(SoundTransform(0.5));
    channel->setSoundTransform(SoundTransform(0.5, -1));
    // The channel reports its own transform; the master shows up only in the gains of the voice.
    EXPECT_DOUBLE_EQ(channel->soundTransform().pan, -1);
    EXPECT_DOUBLE_EQ(rig.silent->voices()[0].gains.left, 0.25);
    EXPECT_DOUBLE_EQ(rig.silent->voices()[0].gains.right, 0);
}

TEST(SoundMixer, StopAllStopsEveryChannelWithoutComplete) {
    SoundRig rig;
    auto sound = rig.loadedSound(100);
    auto pending = std::make_shared<Sound>();
    pending->load(rig.addWav("pending.wav", 100));
    // A plain channel, a looping one and one still waiting for its data.
    std::vector<std::shared_ptr<SoundChannel>> channels = {sound->play(), sound->play(0, 5), pending->play()};
    Log log;
    for (const auto& c : channels) rig.watch(c, log);
    SoundMixer::stopAll();
    for (const auto& c : channels) EXPECT_FALSE(c->isPlaying());
    // Longer than the 500 ms of the five loops, and long enough for the pending data to arrive,
    // which must not start the stopped channel.
    rig.player.advanceMs(600);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(rig.silent->voices().empty());
    EXPECT_EQ(rig.sounds().activeChannels(), 0);
    EXPECT_TRUE(sound->play()) << "sounds play again after stopAll";
}

}  // namespace
