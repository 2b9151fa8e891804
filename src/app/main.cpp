#include <iostream>
#include <string>
#include <vector>

#include "app/GameFactory.h"
#include "app/Launcher.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return platform::Launcher::run(args, platform::GameFactory(), std::cout, std::cerr);
}
