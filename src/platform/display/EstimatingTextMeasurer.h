#pragma once

#include "platform/display/TextMeasurer.h"

namespace platform {

// Text size estimated from the font size, used when no font backend is installed.
class EstimatingTextMeasurer : public TextMeasurer {
public:
    TextSize measure(const std::string& text, const TextStyle& style, double wrapWidth) const override;
};

}  // namespace platform
