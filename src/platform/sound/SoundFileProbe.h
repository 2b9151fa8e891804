#pragma once

#include <string>
#include <string_view>

namespace platform {

// Finds how long a sound file plays without decoding it: WAV from its
// header, MP3 by walking the frame headers, Ogg (Vorbis, Opus) from the last
// page's granule position. The silent backend times its voices with this.
class SoundFileProbe {
public:
    struct Result {
        double durationMs = 0;
        std::string error;  // empty when the duration is known
        bool ok() const { return error.empty(); }
    };

    static Result probeFile(const std::string& path);
    // `head` is the start of the file (all of it for MP3), `tail` its end
    // (Ogg only), `fileSize` the whole size.
    static Result probe(std::string_view head, std::string_view tail, size_t fileSize);
};

}  // namespace platform
