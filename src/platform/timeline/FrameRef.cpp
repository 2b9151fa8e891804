/*
 * Decides whether a goto argument is held as a frame number or as a label.
 */
#include "platform/timeline/FrameRef.h"

#include <cmath>

#include "platform/value/Convert.h"
#include "platform/value/NumberFormat.h"

namespace platform {

FrameRef::FrameRef(std::string label) : ref_(0.0) {
    const double n = Convert::stringToNumber(label);
    // "12" becomes the number 12, while "intro" converts to NaN and stays a label. An empty string
    // stays a label too.
    if (!label.empty() && !std::isnan(n)) ref_ = n;
    else ref_ = std::move(label);
}

FrameRef::FrameRef(const Value& v) : ref_(0.0) {
    if (v.isString()) *this = FrameRef(v.asString());
    else ref_ = v.toNumber();
}

std::string FrameRef::describe() const {
    return isLabel() ? "\"" + label() + "\"" : NumberFormat::toString(number());
}

}  // namespace platform
