/*
 * Turns the command line into a player that is ready to start. Settings come first, the
 * environment is derived from them, and the symbol library and class registry are loaded and
 * matched before all of it moves into the Player. A host that must hold the data folder calls
 * environment, holdDataFolder, makePlayer with that environment, and then launch. makePlayer turns
 * a library failure into HostError, so the host has a message and an exit code for it.
 */
#include "app/GameFactory.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/GameClasses.h"
#include "app/HostError.h"
#include "platform/device/NativeApplication.h"
#include "platform/device/Settings.h"
#include "platform/ext/store/DesktopStore.h"
#include "platform/library/LibraryError.h"
#include "platform/library/RegistryCheck.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/library/SymbolRegistry.h"
#include "platform/player/Log.h"
#include "platform/player/Player.h"
#include "platform/player/SourcePaths.h"

namespace platform {

namespace {

// The file as a JSON object; throws HostError naming the file otherwise.
nlohmann::json readConfig(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw HostError(HostError::kUsage, "longshot: cannot read the config file " + path);
    std::stringstream text;
    text << in.rdbuf();
    try {
        nlohmann::json values = nlohmann::json::parse(text.str());
        // This HostError, thrown for valid JSON such as [1, 2], passes the handler below, which
        // catches parse errors only.
        if (!values.is_object())
            throw HostError(HostError::kUsage, "longshot: the config file " + path + " is not a JSON object");
        return values;
    } catch (const nlohmann::json::parse_error& e) {
        throw HostError(HostError::kUsage, "longshot: the config file " + path + " is not JSON: " + e.what());
    }
}

// The fallback when the settings have no manufacturer for the platform. The desktop text differs
// from the "desktop" used in the settings key.
std::string defaultManufacturer(CommandLine::Platform platform) {
    switch (platform) {
    case CommandLine::Platform::iOS: return "iOS";
    case CommandLine::Platform::Android: return "Android";
    case CommandLine::Platform::Desktop: return "Adobe Windows";
    }
    // Reached only with a value outside the enum, since the switch covers each platform.
    return "iOS";
}

}  // namespace

// Without a build folder the index path stays empty, which means no index, instead of becoming
// "/movie.index".
GameFactory::GameFactory()
    : libraryDir(platform::sourceAssetDir() + "/movie"),
      libraryIndex(platform::buildAssetDir().empty() ? std::string() : platform::buildAssetDir() + "/movie.index"),
      registerClasses(longshot::registerGameClasses),
      configCandidates(defaultConfigCandidates(executableDir())) {}

std::vector<std::string> GameFactory::defaultConfigCandidates(const std::string& exeDir) {
    std::vector<std::string> out;
    // With an empty folder these paths would start at the file system root, so only the source
    // tree's file is left to try.
    if (!exeDir.empty()) {
        out.push_back(exeDir + "/../config/settings.json");
        out.push_back(exeDir + "/config/settings.json");
    }
    out.push_back(platform::sourceConfigDir() + "/settings.json");
    return out;
}

std::string GameFactory::executableDir() {
    // The link names the binary itself, whatever the working directory is. The error code form
    // gives an empty string instead of an exception where the link cannot be read.
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

std::shared_ptr<const Settings> GameFactory::settings(const CommandLine& commandLine) const {
    nlohmann::json values = nlohmann::json::object();
    // A file named with --config is the only one tried: if it cannot be read, the run stops and
    // the candidates are not consulted.
    if (commandLine.configFile) {
        values = readConfig(*commandLine.configFile);
    } else {
        bool found = false;
        for (const std::string& candidate : configCandidates) {
            // With the error code form, a candidate that cannot be examined counts as absent and
            // the search goes on.
            std::error_code ec;
            if (!std::filesystem::is_regular_file(candidate, ec)) continue;
            // The first regular file settles the search. If it is broken, readConfig throws and
            // later candidates are not tried.
            values = readConfig(candidate);
            found = true;
            break;
        }
        if (!found) Log::warning("settings: no config/settings.json found; using built-in defaults");
    }
    return std::make_shared<const Settings>(std::move(values));
}

Environment GameFactory::environment(const CommandLine& commandLine) const {
    Environment env;
    // The settings must be in place before the manufacturer lookup below reads them.
    env.settings = settings(commandLine);
    env.dataDir = commandLine.dataDir ? *commandLine.dataDir : Environment::defaultDataDir();
    const std::string manufacturerKey = "device.manufacturer." + commandLine.platformName();
    env.manufacturer = env.settings->has(manufacturerKey)
                           ? env.settings->getString(manufacturerKey, defaultManufacturer(commandLine.platform))
                           : defaultManufacturer(commandLine.platform);
    if (commandLine.device) env.device = *commandLine.device;
    env.developerMode = commandLine.developerMode;
    if (commandLine.storePolicy) DesktopStore::setPolicy(env, *commandLine.storePolicy);
    return env;
}

// The environment is made inside this call, so a caller that has to hold the data folder first
// uses the overload that takes one.
std::unique_ptr<Player> GameFactory::makePlayer(const CommandLine& commandLine, uint64_t defaultSeed) const {
    return makePlayer(commandLine, defaultSeed, environment(commandLine));
}

// The caller keeps the returned lock for as long as the player lives; HeadlessHost does so by
// declaring the lock before the player, which is then destroyed first.
DataFolderLock GameFactory::holdDataFolder(const std::string& dataDir) {
    if (dataDir.empty()) return {};
    DataFolderLock lock = DataFolderLock::take(dataDir);
    if (lock.state() == DataFolderLock::State::InUse)
        throw HostError(HostError::kFolderInUse, "longshot: the data folder " + dataDir +
                                                     " is in use by another running game; close that game first, "
                                                     "or start this one with another --data-dir");
    if (lock.state() == DataFolderLock::State::Failed)
        Log::warning("the data folder " + dataDir + " cannot be held for this game (" + lock.problem() +
                     "); a second game on it would not be stopped");
    return lock;
}

std::unique_ptr<Player> GameFactory::makePlayer(const CommandLine& commandLine, uint64_t defaultSeed,
                                                Environment environment) const {
    Player::Options options;
    // A seed of 0 given on the command line is kept, because value_or looks at presence and not at
    // the value.
    options.seed = commandLine.seed.value_or(defaultSeed);
    options.strict = commandLine.strict;
    options.environment = std::move(environment);

    std::shared_ptr<SymbolLibrary> movie;
    try {
        // A strict run checks the whole library before it starts.
        movie = library(commandLine.strict);
    } catch (const LibraryError& e) {
        throw HostError(HostError::kFailed, std::string("longshot: the movie could not be loaded: ") + e.what());
    }
    // The classes and plain-clip rows against the loaded symbols: each mismatch
    // is logged; with --strict the run stops before the movie starts.
    // The build checked them against these very files when it wrote the index
    // (unless the classes differ from the ones it checked).
    std::shared_ptr<SymbolRegistry> classes = registry();
    // A zero from checkedClasses does not count as a match, and a strict run repeats the
    // comparison whatever the build recorded.
    const bool checkedAtBuild =
        !commandLine.strict && movie->checkedClasses() != 0 && movie->checkedClasses() == classes->fingerprint();
    // The order of the conditions matters: logProblems must also run without --strict, for its log
    // lines, and only then does strict decide whether a mismatch stops the run.
    if (!checkedAtBuild && !RegistryCheck::logProblems(movie, classes) && commandLine.strict)
        throw HostError(HostError::kFailed, "longshot: the symbol classes do not match the movie (see the log)");
    return std::make_unique<Player>(std::move(movie), std::move(classes), std::move(options));
}

std::shared_ptr<SymbolLibrary> GameFactory::library(bool checked) const {
    auto movie = std::make_shared<SymbolLibrary>();
    movie->loadDirectory(libraryDir, libraryIndex);
    if (checked) movie->validate();
    return movie;
}

std::shared_ptr<SymbolRegistry> GameFactory::registry() const {
    auto classes = std::make_shared<SymbolRegistry>();
    // Calling an empty std::function would throw, so a factory without a registration gives an
    // empty registry.
    if (registerClasses) registerClasses(*classes);
    return classes;
}

void GameFactory::launch(Player& player, const CommandLine& commandLine) {
    NativeApplication& application = player.runtime().service<NativeApplication>();
    application.activate();
    // A launch without a link is delivered as an invoke too, with an empty list.
    if (commandLine.invokeLink) application.invoke({*commandLine.invokeLink});
    else application.invoke({});
    player.start();
}

}  // namespace platform
