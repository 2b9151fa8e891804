#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class MovieClip;
class Runtime;
class Sound;
class SoundChannel;
class SoundSystem;
struct TimelineSoundDef;

// Sounds placed on clip timelines ("sounds" of a symbol). A frame's sounds
// start in the idle step of the frame it was entered, after its scripts, so a
// stop() in the script of that very frame does not cut them. stop() on the
// clip later, the clip leaving the stage or going away, and stopAll stop them.
class TimelineSounds {
public:
    explicit TimelineSounds(SoundSystem& system);
    ~TimelineSounds();
    TimelineSounds(const TimelineSounds&) = delete;
    TimelineSounds& operator=(const TimelineSounds&) = delete;

    // Hooks the movie's timelines up to its sound system (made on first use
    // otherwise, which would miss the frames before it).
    static void install(Runtime& runtime);

    void frameEntered(MovieClip& clip);
    void clipStopped(MovieClip& clip);
    void stopAll();
    // Idle step: starts the sounds of frames entered since the last one and
    // stops those of clips that left the stage.
    void update();
    bool busy() const { return !starts_.empty() || !playing_.empty(); }
    // Timeline channels of a clip that are still playing.
    std::vector<std::shared_ptr<SoundChannel>> channelsOf(const MovieClip& clip) const;

private:
    struct Start {
        std::weak_ptr<const void> life;
        MovieClip* clip;
        const TimelineSoundDef* def;
    };
    struct Playing {
        std::weak_ptr<const void> life;
        MovieClip* clip;
        std::shared_ptr<SoundChannel> channel;
        bool wasOnStage;
    };

    Sound& soundFor(const std::string& file);

    SoundSystem& system_;
    std::map<std::string, std::shared_ptr<Sound>> sounds_;
    std::vector<Start> starts_;
    std::vector<Playing> playing_;
};

}  // namespace platform
