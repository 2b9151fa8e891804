#pragma once

#include <string>
#include <variant>

#include "platform/value/Value.h"

namespace platform {

// The frame argument of a goto: a number, or a label (a string that reads as
// a number means that frame number). Booleans count as 1 and 0.
class FrameRef {
public:
    FrameRef(int frame) : ref_(double(frame)) {}                 // NOLINT: implicit by design
    FrameRef(double frame) : ref_(frame) {}                      // NOLINT
    FrameRef(bool flag) : ref_(flag ? 1.0 : 0.0) {}              // NOLINT
    FrameRef(const char* label) : FrameRef(std::string(label)) {}  // NOLINT
    FrameRef(std::string label);                                    // NOLINT
    FrameRef(const Value& v);                                    // NOLINT

    bool isLabel() const { return std::holds_alternative<std::string>(ref_); }
    double number() const { return std::get<double>(ref_); }
    const std::string& label() const { return std::get<std::string>(ref_); }
    std::string describe() const;

private:
    std::variant<double, std::string> ref_;
};

}  // namespace platform
