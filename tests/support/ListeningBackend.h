#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sound/SilentAudioBackend.h"

namespace testing_support {

// Plays nothing but remembers which file each voice plays.
class ListeningBackend : public platform::SilentAudioBackend {
public:
    std::future<Decoded> decode(const std::string& file) override {
        Decoded decoded = SilentAudioBackend::decode(file).get();
        if (decoded.clip) files_[decoded.clip.get()] = std::filesystem::path(file).filename().string();
        std::promise<Decoded> ready;
        ready.set_value(decoded);
        return ready.get_future();
    }
    int start(std::shared_ptr<const Clip> clip, double offsetMs, int plays, Gains gains, double nowMs) override {
        heard.push_back(files_[clip.get()]);
        return SilentAudioBackend::start(std::move(clip), offsetMs, plays, gains, nowMs);
    }
    std::vector<std::string> heard;

private:
    std::map<const Clip*, std::string> files_;
};

}  // namespace testing_support
