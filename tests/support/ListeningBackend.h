/*
 * Sits on top of the silent backend and keeps a log of the sounds started. decode() notes the file
 * name under the address of the decoded clip, and start() looks the name up by that address and
 * records it with the time.
 */
#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sound/SilentAudioBackend.h"

namespace testing_support {

// Plays nothing but remembers which file each voice plays, and when.
class ListeningBackend : public platform::SilentAudioBackend {
public:
    struct Heard {
        std::string file;  // the decoded file's name ("Cool_App_Button2.wav")
        double atMs = 0;
    };

    std::future<Decoded> decode(const std::string& file) override {
        // get() uses up the base's future, so the result is handed on in a new one that is already
        // fulfilled.
        Decoded decoded = SilentAudioBackend::decode(file).get();
        if (decoded.clip) files_[decoded.clip.get()] = std::filesystem::path(file).filename().string();
        std::promise<Decoded> ready;
        ready.set_value(decoded);
        return ready.get_future();
    }
    int start(std::shared_ptr<const Clip> clip, double offsetMs, int plays, Gains gains, double nowMs) override {
        // The lookups come before the clip is moved away below. A clip that was not decoded here
        // is logged with an empty name, and both lists grow together, so equal indexes mean the
        // same start.
        heard.push_back(files_[clip.get()]);
        heardAt.push_back({files_[clip.get()], nowMs});
        return SilentAudioBackend::start(std::move(clip), offsetMs, plays, gains, nowMs);
    }
    std::vector<std::string> heard;
    std::vector<Heard> heardAt;

private:
    std::map<const Clip*, std::string> files_;
};

}  // namespace testing_support
