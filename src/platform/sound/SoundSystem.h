#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sound/AudioBackend.h"
#include "platform/sound/SoundTransform.h"

namespace platform {

class Runtime;
class SoundChannel;
class TimelineSounds;

// The sound of one movie (`Runtime::service<SoundSystem>()`): the backend,
// file loading, the playing channels, the master transform and the timeline
// sounds of clips. Loads finish and channels complete in the idle step.
class SoundSystem {
public:
    using Delivery = std::function<void(const AudioBackend::Decoded&)>;

    explicit SoundSystem(Runtime& runtime);
    ~SoundSystem();
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;

    // Chosen on first use: the device through SDL_mixer when one opens,
    // else silent. LONGSHOT_AUDIO=silent or the setting sound.backend
    // "silent" force the silent one; sound.channels sets the voice count.
    AudioBackend& backend();
    // Replaces the backend (tests force a silent one); playing channels stop.
    void useBackend(std::unique_ptr<AudioBackend> backend);

    // Game paths resolve here: "assets/x" and "x" are <root>/x. Defaults to
    // the source tree's asset folder.
    const std::string& assetRoot() const { return assetRoot_; }
    // Makes `folder` the only place sounds are looked for.
    void setAssetRoot(std::string folder);
    // Generated assets looked at before the asset root (by default the build
    // tree's, where the synthesized sounds are); empty for none.
    const std::string& generatedRoot() const { return generatedRoot_; }
    void setGeneratedRoot(std::string folder);
    // The file a game path names, or nothing when it leaves the asset folder.
    // The name as given wins in either folder (a recording dropped into the
    // assets replaces a generated sound); then the same name as .wav, .ogg or
    // .mp3, which is how the generated sounds stand in for the game's names.
    // When nothing exists it is the asset root's file, so a failed load names
    // the file the game asked for.
    std::optional<std::string> resolve(std::string_view path) const;

    SoundTransform masterTransform() const { return master_; }
    void setMasterTransform(const SoundTransform& transform);
    // Stops every channel, timeline sounds included, with no SOUND_COMPLETE.
    void stopAll();
    // Channels playing or waiting for their data.
    int activeChannels() const { return int(channels_.size()); }

    double nowMs() const;
    TimelineSounds& timeline() { return *timeline_; }

private:
    friend class Sound;
    friend class SoundChannel;
    friend class TimelineSounds;

    struct Load;  // one file being read, for every Sound that asked for it meanwhile

    std::shared_ptr<Load> requestLoad(const std::string& path, Delivery done);
    // A load failed after its Sound went away, so no error event tells of
    // it: one warning per path.
    void reportUnheardFailure(const std::string& url, const std::string& why);
    std::shared_ptr<SoundChannel> play(const std::shared_ptr<const AudioBackend::Clip>& clip,
                                       const std::shared_ptr<Load>& waitFor, double startTime, int loops,
                                       const SoundTransform& transform);
    bool startChannel(SoundChannel& channel, const std::shared_ptr<const AudioBackend::Clip>& clip);
    void stopChannel(SoundChannel& channel);
    void applyGains(SoundChannel& channel);
    AudioBackend::Gains gainsOf(const SoundChannel& channel) const;
    void forget(SoundChannel& channel);
    void stopChannels();

    void ensureTick();
    void tick();
    void deliverLoads();
    void completeChannels();
    bool busy() const;

    Runtime& runtime_;
    std::unique_ptr<AudioBackend> backend_;
    std::string assetRoot_;
    std::string generatedRoot_;
    std::set<std::string, std::less<>> reportedMissing_;  // paths whose unheard failure was logged
    SoundTransform master_;
    std::vector<std::shared_ptr<SoundChannel>> channels_;  // in start order
    std::vector<std::shared_ptr<Load>> loads_;
    std::map<std::string, std::shared_ptr<const AudioBackend::Clip>, std::less<>> clips_;
    std::map<std::string, std::weak_ptr<const AudioBackend::Clip>, std::less<>> longClips_;
    std::unique_ptr<TimelineSounds> timeline_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
    bool tickPosted_ = false;
};

}  // namespace platform
