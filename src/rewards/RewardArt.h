#pragma once

#include <string>
#include <string_view>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace longshot::rewards {

// Lookups into the reward popups' artwork that never stop a step: a missing
// child, label or frame is logged and the caller carries on without it, so
// a modal reward popup always reaches its close button.

// The named child of `parent` as a clip, or null (logged).
platform::MovieClip* clipIn(const platform::DisplayObjectContainer* parent, std::string_view name);
// The named child of `parent` as a text field, or null (logged).
platform::TextField* textIn(const platform::DisplayObjectContainer* parent, std::string_view name);
// Any named child, or null (logged).
platform::DisplayObject* childIn(const platform::DisplayObjectContainer* parent, std::string_view name);
// True when `clip` carries the frame label.
bool hasLabel(const platform::MovieClip& clip, const std::string& label);
// gotoAndStop / gotoAndPlay to a label when the clip has it; false (logged) otherwise.
bool gotoLabel(platform::MovieClip* clip, const std::string& label, bool play);
// gotoAndStop / gotoAndPlay to a frame number, kept within the clip's frames.
void gotoFrame(platform::MovieClip* clip, int frame, bool play);
void setText(platform::TextField* field, const std::string& text);
void setVisible(platform::DisplayObject* object, bool visible);

}  // namespace longshot::rewards
