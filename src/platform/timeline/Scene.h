#pragma once

#include <string>
#include <vector>

namespace platform {

struct FrameLabel {
    std::string name;
    int frame = 1;  // relative to its scene
};

struct Scene {
    std::string name;
    int numFrames = 1;
    std::vector<FrameLabel> labels;
};

}  // namespace platform
