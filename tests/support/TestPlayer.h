#pragma once

#include <memory>
#include <string>

#include "platform/library/SymbolLibrary.h"
#include "platform/library/SymbolRegistry.h"
#include "platform/player/Player.h"

namespace testing_support {

// A strict player over a small library given as JSON text: every uncaught
// error fails the running test with its message and where it was caught.
class TestPlayer : public platform::Player {
public:
    explicit TestPlayer(const std::string& libraryJson,
                        std::shared_ptr<platform::SymbolRegistry> registry = nullptr,
                        const std::string& documentClass = "MainTimeline", uint64_t seed = 1,
                        platform::Environment environment = {});
    ~TestPlayer();

    // Uncaught errors are expected from here on (they are recorded, not failures).
    void expectUncaughtErrors() { expectErrors_ = true; }

    static std::shared_ptr<platform::SymbolLibrary> library(const std::string& json);

private:
    bool expectErrors_ = false;
};

}  // namespace testing_support
