#pragma once

#include <memory>
#include <vector>

namespace platform {

class DisplayObject;

// The tree walks of one frame, over the stage and over clips off the display
// list (which keep playing while they exist).
class FrameLoop {
public:
    using Roots = std::vector<std::shared_ptr<DisplayObject>>;

    // Enter: playing clips move one frame on, children before their
    // container, topmost child first.
    static void enter(const Roots& roots);
    // Construct: children placed by the frames just entered are built,
    // parent first, bottom child first.
    static void construct(const Roots& roots);
    // Frame scripts: pending scripts run, parent first, bottom child first,
    // until a clip's deferred goto owes a mini-frame.
    static void runScripts(const Roots& roots);
};

}  // namespace platform
