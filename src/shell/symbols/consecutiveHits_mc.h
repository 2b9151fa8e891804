/*
 * Declares a plain clip with one text field, reached by its instance name "txt", for callers to
 * fill.
 */
#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/NamedChild.h"
#include "platform/display/TextField.h"

namespace longshot {

// The consecutive-hits counter.
class consecutiveHits_mc : public platform::MovieClip {
public:
    consecutiveHits_mc();

    platform::NamedChild<platform::TextField> txt{this, "txt"};
};

}  // namespace longshot
