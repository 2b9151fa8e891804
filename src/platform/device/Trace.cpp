/*
 * Sends trace lines to a replaceable sink or to stdout.
 */
#include "platform/device/Trace.h"

#include <iostream>

#include "platform/value/Value.h"

namespace platform {

namespace {

// Built on first use, so a trace during static initialisation finds it ready.
Trace::Sink& sink() {
    static Trace::Sink s;
    return s;
}

}  // namespace

void Trace::write(const std::string& line) {
    if (sink()) {
        sink()(line);
        return;
    }
    std::cout << line << '\n' << std::flush;
}

void Trace::setSink(Sink s) {
    sink() = std::move(s);
}

std::string Trace::valueText(const Value& value) {
    return value.toString();
}

}  // namespace platform
