/*
 * Builds a player from JSON text: the library is loaded and validated, a missing registry is
 * replaced by an empty one, sound is silenced, and unexpected script errors are turned into test
 * failures.
 */
#include "support/TestPlayer.h"

#include <gtest/gtest.h>

namespace testing_support {

namespace {

// Tests always hear the silent sound backend, which keeps time on the virtual clock.
platform::Environment silenced(platform::Environment environment) {
    // A backend the caller chose is kept. Otherwise a changed copy replaces the settings, so
    // others sharing the old object see no difference.
    if (!environment.settings->has("sound.backend")) {
        nlohmann::json values = environment.settings->values();
        values["sound"]["backend"] = "silent";
        environment.settings = std::make_shared<platform::Settings>(std::move(values));
    }
    return environment;
}

}  // namespace

std::shared_ptr<platform::SymbolLibrary> TestPlayer::library(const std::string& json) {
    auto lib = std::make_shared<platform::SymbolLibrary>();
    lib->loadString(json, "test.json");
    lib->validate();
    return lib;
}

TestPlayer::TestPlayer(const std::string& libraryJson, std::shared_ptr<platform::SymbolRegistry> registry,
                       const std::string& documentClass, uint64_t seed, platform::Environment environment)
    : Player(library(libraryJson), registry ? registry : std::make_shared<platform::SymbolRegistry>(),
             Options{documentClass, seed, true, silenced(std::move(environment))}) {
    runtime().strictFailure = [this](const std::string& line) {
        // The flag is read at each error, so expectUncaughtErrors() works at any point of a test.
        if (!expectErrors_) ADD_FAILURE() << "uncaught error in the movie: " << line;
    };
}

TestPlayer::~TestPlayer() = default;

}  // namespace testing_support
