#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/Environment.h"
#include "platform/storage/DataFolderLock.h"

namespace platform {

class CommandLine;
class Player;
class Settings;
class SymbolLibrary;
class SymbolRegistry;

// Builds the movie a host plays: settings (the config file merged with the
// command line), the environment, the symbol library and the class registry.
// The defaults are the game's; tests point them at their own data.
class GameFactory {
public:
    using ClassRegistration = std::function<void(SymbolRegistry&)>;

    // The game: assets/movie, its classes, and settings.json next to the binary.
    GameFactory();

    // Folder of the symbol library (every *.json in it).
    std::string libraryDir;
    // The index the build writes of the game's library (empty: none); used
    // only while it matches the folder (see LibraryIndex).
    std::string libraryIndex;
    ClassRegistration registerClasses;
    // Settings files tried in order when there is no --config; none found
    // means built-in defaults.
    std::vector<std::string> configCandidates;

    // <exe>/../config, <exe>/config, then the source tree's config folder.
    static std::vector<std::string> defaultConfigCandidates(const std::string& exeDir);
    // The folder of the running binary (empty when it cannot be told).
    static std::string executableDir();

    // Throws HostError (exit 2) for a --config file that is missing or not a
    // JSON object, and for a found settings file that is not JSON.
    std::shared_ptr<const Settings> settings(const CommandLine& commandLine) const;
    // Also throws HostError: the settings as above.
    Environment environment(const CommandLine& commandLine) const;
    // The symbol library read from `libraryDir` (throws LibraryError) and a
    // registry filled by `registerClasses`. Through `libraryIndex`, symbols
    // are read on first use; `checked` reads and checks every one now.
    std::shared_ptr<SymbolLibrary> library(bool checked = false) const;
    std::shared_ptr<SymbolRegistry> registry() const;

    // Throws HostError (exit 1) when the library does not load.
    // `defaultSeed` is used without --seed.
    std::unique_ptr<Player> makePlayer(const CommandLine& commandLine, uint64_t defaultSeed) const;
    // The same in an environment made beforehand.
    std::unique_ptr<Player> makePlayer(const CommandLine& commandLine, uint64_t defaultSeed,
                                       Environment environment) const;

    // What a host does before its movie touches the data folder: holds the
    // folder for the run. Throws HostError (exit 5) when another running
    // game holds it; a lock that cannot be taken for another reason is
    // logged and the run goes on (its saves then report what fails). No data
    // folder: nothing to hold.
    static DataFolderLock holdDataFolder(const std::string& dataDir);

    // The start sequence of both hosts: the application becomes active, the
    // launch (or --invoke link) is delivered, and the root is built.
    static void launch(Player& player, const CommandLine& commandLine);
};

}  // namespace platform
