#include "app/HeadlessHost.h"

#include <memory>
#include <ostream>

#include "app/CommandLine.h"
#include "app/GameFactory.h"
#include "app/HostError.h"
#include "app/ScriptRunner.h"
#include "platform/device/NativeApplication.h"
#include "platform/player/Player.h"
#include "platform/sound/SilentAudioBackend.h"
#include "platform/sound/SoundSystem.h"

namespace platform {

int HeadlessHost::run(const CommandLine& commandLine, const GameFactory& factory, std::ostream& err) {
    try {
        // A bad script stops the run before the movie starts.
        std::vector<ScriptRunner::Command> commands;
        if (commandLine.scriptFile) commands = ScriptRunner::load(*commandLine.scriptFile);

        // The data folder is held before the movie reads any of it, until the player is gone.
        Environment environment = factory.environment(commandLine);
        const DataFolderLock dataFolder = GameFactory::holdDataFolder(environment.dataDir);
        std::unique_ptr<Player> player = factory.makePlayer(commandLine, 1, std::move(environment));
        player->runtime().service<SoundSystem>().useBackend(std::make_unique<SilentAudioBackend>());
        ScriptRunner runner(*player, commandLine.platform != CommandLine::Platform::Desktop, commandLine.strict,
                            commandLine.scriptFile.value_or("script"));
        GameFactory::launch(*player, commandLine);
        runner.checkErrors("start");

        ScriptRunner::End end = runner.run(commands);
        if (end == ScriptRunner::End::Finished) end = runner.play(commandLine.headlessRunMs());
        if (end == ScriptRunner::End::ExitRequested) return runner.exitCode();
        // The run ends as closing the window does: the application loses the
        // focus (the game saves), then exits.
        player->runtime().service<NativeApplication>().deactivate();
        runner.checkErrors("closing");
        return 0;
    } catch (const HostError& e) {
        err << e.what() << '\n';
        return e.exitCode();
    } catch (const std::exception& e) {
        err << "longshot: " << e.what() << '\n';
        return HostError::kFailed;
    }
}

}  // namespace platform
