#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The options of the longshot command. parse() reads the arguments after
// the program name; `--name value` and `--name=value` are both accepted,
// and a repeated option keeps its last value.
class CommandLine {
public:
    enum class Platform { iOS, Android, Desktop };

    bool headless = false;
    std::optional<std::string> scriptFile;
    std::optional<double> runMs;
    std::optional<std::string> dataDir;
    std::optional<std::string> configFile;
    std::optional<uint64_t> seed;
    Platform platform = Platform::iOS;
    std::optional<std::string> device;
    bool developerMode = false;
    std::optional<std::string> invokeLink;
    std::optional<std::string> storePolicy;  // approve | cancel | fail | ask
    bool strict = false;
    bool frameStats = false;  // window: print frame work and interval figures at exit
    std::optional<std::string> frameLog;  // window: each frame's figures, a line each, to this file
    bool help = false;
    bool version = false;

    // Empty when the arguments are bad, with `error` saying why.
    static std::optional<CommandLine> parse(const std::vector<std::string>& args, std::string& error);

    static std::string usage();

    // Virtual time the headless runner plays after the script: --run-ms, or
    // 0 with a script and 1000 without.
    double headlessRunMs() const;
    // The settings key under device.manufacturer for the platform: "iOS", "Android", "desktop".
    std::string platformName() const;
};

}  // namespace platform
