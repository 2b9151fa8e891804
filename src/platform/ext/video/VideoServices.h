#pragma once

#include <memory>

namespace platform {

class DesktopRewardedVideo;
class IronSource;
class RewardedVideoBackend;
class Runtime;

// Per-movie state of rewarded video: the IronSource dispatcher and the
// backend doing the work, the desktop simulation unless a test puts a double in.
class VideoServices {
public:
    explicit VideoServices(Runtime& runtime);
    ~VideoServices();
    VideoServices(const VideoServices&) = delete;
    VideoServices& operator=(const VideoServices&) = delete;

    IronSource& ironSource() { return *ironSource_; }
    // Made on first use from the movie's environment.
    RewardedVideoBackend& backend();
    void setBackend(std::shared_ptr<RewardedVideoBackend> backend);
    // The simulation for the host's video overlay; null when another backend is in place.
    DesktopRewardedVideo* desktop();

private:
    Runtime& runtime_;
    std::shared_ptr<IronSource> ironSource_;
    std::shared_ptr<RewardedVideoBackend> backend_;
};

}  // namespace platform
