/*
 * Plain records describing a scene: its name, its length in frames and its labelled frames.
 */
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

    // Linear search for an exact, case-sensitive match.
    bool hasLabel(const std::string& label) const {
        for (const FrameLabel& l : labels)
            if (l.name == label) return true;
        return false;
    }
};

}  // namespace platform
