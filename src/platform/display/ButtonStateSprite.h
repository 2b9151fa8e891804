#pragma once

#include "platform/display/Sprite.h"

namespace platform {

// One look of a library button: the art and children of one of its frames.
class ButtonStateSprite : public Sprite {
public:
    ButtonStateSprite(const SymbolDef* symbol, int frame) : frame_(frame) { setSymbol(symbol); }

protected:
    int artFrame() const override { return frame_; }
    std::string runtimeClassName() const override { return "Sprite"; }

private:
    int frame_;
};

}  // namespace platform
