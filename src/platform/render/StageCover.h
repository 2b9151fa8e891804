#pragma once

#include <vector>

namespace platform {

class DisplayObject;
class Stage;

// The last thing drawn that hides everything drawn before it: an object whose
// own opaque rectangles lie over the whole surface (a loading screen's sky,
// water and street, a film's black frame), reached through plain, unfaded
// containers.
// What lies under it cannot show, so the renderer need not paint it.
class StageCover {
public:
    // The cover of a width × height surface, or null; `path` gets its
    // containers from the stage down (the cover not included).
    static const DisplayObject* find(const Stage& stage, int width, int height,
                                     std::vector<const DisplayObject*>& path);
};

}  // namespace platform
