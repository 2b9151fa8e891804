#pragma once

#include <string>

#include "platform/display/DisplayObjectContainer.h"

namespace platform {

class InteractiveObject;

// The top of the display list. The design size is 1136 × 640.
class Stage : public DisplayObjectContainer {
public:
    static constexpr int kWidth = 1136;
    static constexpr int kHeight = 640;

    Stage();

    int stageWidth() const { return stageWidth_; }
    int stageHeight() const { return stageHeight_; }
    void setStageSize(int width, int height);

    std::string quality = "HIGH";
    std::string orientation = "default";
    std::string deviceOrientation = "default";
    double frameRate() const { return 50; }
    InteractiveObject* focus = nullptr;

    // Requests a RENDER broadcast before the next drawing.
    void invalidate() { invalidated_ = true; }
    bool takeInvalidation();

protected:
    std::string runtimeClassName() const override { return "Stage"; }

private:
    int stageWidth_ = kWidth, stageHeight_ = kHeight;
    bool invalidated_ = false;
};

}  // namespace platform
