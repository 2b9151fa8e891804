/*
 * Takes the arguments through parsing, the options that only print, and then one of the two hosts,
 * whose exit code it passes on. Help and version return before the trace and log sinks are
 * installed. The sinks are global to the process, so an object on the stack holds them for exactly
 * the length of a host's run.
 */
#include "app/Launcher.h"

#include <optional>
#include <ostream>

#include "app/CommandLine.h"
#include "app/GameFactory.h"
#include "app/HeadlessHost.h"
#include "app/HostError.h"
#include "app/WindowHost.h"
#include "platform/device/ApplicationDescriptor.h"
#include "platform/device/Trace.h"
#include "platform/player/Log.h"

namespace platform {

namespace {

// Where a run's lines go while it lives. The game's trace (its log in
// developer mode) reaches `out` only with --dev; the runtime's warnings and
// errors always reach `err`, its notes only with --dev.
class ConsoleRoutes {
public:
    // The sinks keep references to both streams, so the streams must outlive this object. Each
    // line is flushed, so it is out even if the process dies soon after.
    ConsoleRoutes(bool developerMode, std::ostream& out, std::ostream& err) {
        Trace::setSink([developerMode, &out](const std::string& line) {
            if (developerMode) out << line << '\n' << std::flush;
        });
        Log::setSink([developerMode, &err](Log::Level level, const std::string& line) {
            if (!developerMode && (level == Log::Level::Debug || level == Log::Level::Info)) return;
            static constexpr const char* kLevelNames[] = {"debug", "info", "warning", "error"};  // Log::Level's order
            err << "longshot: " << kLevelNames[int(level)] << ": " << line << '\n' << std::flush;
        });
    }
    // Empty sinks replace the lambdas, so no later line can reach a stream through a stale
    // reference.
    ~ConsoleRoutes() {
        Trace::setSink({});
        Log::setSink({});
    }
    // A copy's destructor would clear the sinks while the first object still needs them.
    ConsoleRoutes(const ConsoleRoutes&) = delete;
    ConsoleRoutes& operator=(const ConsoleRoutes&) = delete;
};

}  // namespace

int Launcher::run(const std::vector<std::string>& args, const GameFactory& factory, std::ostream& out,
                  std::ostream& err) {
    std::string error;
    const std::optional<CommandLine> parsed = CommandLine::parse(args, error);
    if (!parsed) {
        err << "longshot: " << error << "\n\n" << CommandLine::usage();
        return HostError::kUsage;
    }
    const CommandLine& commandLine = *parsed;
    // Checked before the version, so with both options given only the usage is printed.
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
    // Must be a named object: an unnamed temporary would be destroyed at the end of this
    // statement, before the host starts.
    const ConsoleRoutes routes(commandLine.developerMode, out, err);
    if (commandLine.headless) return HeadlessHost::run(commandLine, factory, err);
    return WindowHost::run(commandLine, factory, err);
}

}  // namespace platform
