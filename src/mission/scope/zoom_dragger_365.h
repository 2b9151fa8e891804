/*
 * Declares the zoom dragger clip with typed access to its ridges, `zoomLine4` to `zoomLine9`.
 */
#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"

namespace longshot {

// The zoom wheel's dragger; its ridges tick past the wheel's mark.
class zoom_dragger_365 : public platform::MovieClip {
public:
    zoom_dragger_365();

    // The numbering starts at 4, and the strings are the children's lookup names, so they must
    // match the timeline's instance names.
    platform::NamedChild<platform::MovieClip> zoomLine4{this, "zoomLine4"};
    platform::NamedChild<platform::MovieClip> zoomLine5{this, "zoomLine5"};
    platform::NamedChild<platform::MovieClip> zoomLine6{this, "zoomLine6"};
    platform::NamedChild<platform::MovieClip> zoomLine7{this, "zoomLine7"};
    platform::NamedChild<platform::MovieClip> zoomLine8{this, "zoomLine8"};
    platform::NamedChild<platform::MovieClip> zoomLine9{this, "zoomLine9"};
};

}  // namespace longshot
