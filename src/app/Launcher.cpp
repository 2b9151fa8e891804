#include "app/Launcher.h"

#include <optional>
#include <ostream>

#include "app/CommandLine.h"
#include "app/GameFactory.h"
#include "app/HeadlessHost.h"
#include "app/HostError.h"
#include "app/WindowHost.h"
#include "platform/device/ApplicationDescriptor.h"

namespace platform {

int Launcher::run(const std::vector<std::string>& args, const GameFactory& factory, std::ostream& out,
                  std::ostream& err) {
    std::string error;
    const std::optional<CommandLine> parsed = CommandLine::parse(args, error);
    if (!parsed) {
        err << "longshot: " << error << "\n\n" << CommandLine::usage();
        return HostError::kUsage;
    }
    const CommandLine& commandLine = *parsed;
    if (commandLine.help) {
        out << CommandLine::usage();
        return 0;
    }
    if (commandLine.version) {
        try {
            out << "longshot " << ApplicationDescriptor(factory.settings(commandLine)).versionNumber() << '\n';
            return 0;
        } catch (const HostError& e) {
            err << e.what() << '\n';
            return e.exitCode();
        }
    }
    if (commandLine.headless) return HeadlessHost::run(commandLine, factory, err);
    return WindowHost::run(commandLine, factory, err);
}

}  // namespace platform
