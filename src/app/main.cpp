#include <iostream>
#include <memory>
#include <string>

#include "platform/library/LibraryError.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/library/SymbolRegistry.h"
#include "platform/player/Player.h"

// Until the window host exists, the game runs headless for the given virtual time.
int main(int argc, char** argv) {
    double runMs = 1000;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--run-ms" && i + 1 < argc) runMs = std::stod(argv[++i]);
        else if (arg == "--headless") continue;
        else {
            std::cerr << "usage: longshot [--headless] [--run-ms N]\n";
            return 2;
        }
    }
    try {
        auto library = std::make_shared<platform::SymbolLibrary>();
        library->loadDirectory(std::string(LONGSHOT_ASSET_DIR) + "/movie");
        platform::Player player(library, std::make_shared<platform::SymbolRegistry>(), {});
        player.start();
        player.advanceMs(runMs);
        std::cout << "longshot: ran " << player.nowMs() << " ms of the movie headless\n";
    } catch (const platform::LibraryError& e) {
        std::cerr << "longshot: the movie could not be loaded: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
