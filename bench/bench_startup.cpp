// Start-up to the hub: loading the movie's library, building the player and
// running frames 1 to 43 (set-up, start-up sequence, hub entry).
//
// BM_StartupNewGame: no saved game (the terms are accepted on frame 32).
// BM_StartupFullSave: a saved game from a long play (every rifle owned and
// upgraded, a long score list) is loaded and migrated.
// BM_LibraryLoad: opening the library as the game does, through the index the
// build writes (symbols are read on first use); we aim for at most 3 ms.
// BM_LibraryLoadTripled: the same for a library three times the size (each
// file with two more copies of its symbols under new names, as the remaining
// scenes, casts and screens will add); we aim for at most 8 ms.
// BM_LibraryLoadChecked, BM_LibraryLoadTripledChecked: reading and checking
// every symbol, as the tests and a --strict run do.
// BM_WholeProcessToHub: the game's binary started as a player starts it,
// `longshot --headless --run-ms 900` on a saved game, until it has
// exited: exec, the dynamic loader and the system libraries it maps, the
// start-up to the hub, the closing save and the exit. Wall time; the
// counter child_cpu_ms is the process's own user + system time. We aim for
// at most 40 ms.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "GameBench.h"
#include "classes/Weapon.h"
#include "platform/library/LibraryIndex.h"

namespace {

void BM_LibraryLoad(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(game_bench::loadLibrary());
}
BENCHMARK(BM_LibraryLoad)->Unit(benchmark::kMillisecond);

void BM_LibraryLoadChecked(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(platform::GameFactory().library(true));
}
BENCHMARK(BM_LibraryLoadChecked)->Unit(benchmark::kMillisecond);

// Writes the movie's library into `folder` with every symbol three times: as
// it is and as NAME_copy1 and NAME_copy2 (in files of their own), whose
// children name the copies.
void writeTripledLibrary(const std::string& folder) {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(platform::sourceAssetDir() + "/movie")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const nlohmann::json original = nlohmann::json::parse(in);
        fs::copy_file(entry.path(), fs::path(folder) / entry.path().filename());
        for (int copy = 1; copy <= 2; ++copy) {
            const std::string suffix = "_copy" + std::to_string(copy);
            nlohmann::json symbols = nlohmann::json::object();
            for (const auto& [name, def] : original["symbols"].items()) {
                nlohmann::json renamed = def;
                if (renamed.contains("children"))
                    for (auto& child : renamed["children"]) child["symbol"] = child["symbol"].get<std::string>() + suffix;
                symbols[name + suffix] = std::move(renamed);
            }
            std::ofstream(fs::path(folder) / (entry.path().stem().string() + suffix + ".json"))
                << nlohmann::json{{"symbols", symbols}}.dump(1);  // laid out as the library files are
        }
    }
}

// The tripled library in a folder of its own, with its index beside it.
struct TripledLibrary {
    game_bench::TempFolder root;
    std::string folder = root.str() + "/movie";
    std::string index = root.str() + "/movie.index";
    TripledLibrary() {
        std::filesystem::create_directories(folder);
        writeTripledLibrary(folder);
        platform::LibraryIndex::write(folder, index);
    }
};

void loadTripled(benchmark::State& state, bool checked) {
    const TripledLibrary tripled;
    size_t symbols = 0;
    for (auto _ : state) {
        platform::SymbolLibrary library;
        library.loadDirectory(tripled.folder, checked ? std::string() : tripled.index);
        symbols = library.size();
        benchmark::DoNotOptimize(symbols);
    }
    state.counters["symbols"] = double(symbols);
}

void BM_LibraryLoadTripled(benchmark::State& state) { loadTripled(state, false); }
BENCHMARK(BM_LibraryLoadTripled)->Unit(benchmark::kMillisecond);

void BM_LibraryLoadTripledChecked(benchmark::State& state) { loadTripled(state, true); }
BENCHMARK(BM_LibraryLoadTripledChecked)->Unit(benchmark::kMillisecond);

void BM_StartupNewGame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = std::make_unique<game_bench::TempFolder>();
        state.ResumeTiming();
        auto player = game_bench::makePlayer(game_bench::loadLibrary(), game_bench::gameRegistry(), folder->str());
        game_bench::runToHub(*player);
        benchmark::DoNotOptimize(player.get());
        state.PauseTiming();
        player.reset();
        folder.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupNewGame)->Unit(benchmark::kMillisecond);

// Plays a new game to the hub, makes it look like a long play and saves it.
void writeFullSave(const std::string& dataDir) {
    auto player = game_bench::makePlayer(game_bench::loadLibrary(), game_bench::gameRegistry(), dataDir);
    game_bench::runToHub(*player);
    auto& main = player->rootAs<longshot::MainTimeline>();
    for (auto& weapon : *main.wpnObjectArray) {
        weapon->owned = true;
        weapon->stock_lvl = weapon->frame_lvl = weapon->scope_lvl = weapon->mag_lvl = 3;
    }
    for (int i = 0; i < 60; ++i)
        main.missionsScoreArray.push(platform::Value::object(
            {{"missionLabel", "mission_" + std::to_string(i)}, {"score", 1000 + i}}));
    main.money = 987654;
    main.saveGame();
}

void BM_StartupFullSave(benchmark::State& state) {
    game_bench::TempFolder folder;
    writeFullSave(folder.str());
    for (auto _ : state) {
        auto player = game_bench::makePlayer(game_bench::loadLibrary(), game_bench::gameRegistry(), folder.str());
        game_bench::runToHub(*player);
        benchmark::DoNotOptimize(player.get());
        state.PauseTiming();
        player.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupFullSave)->Unit(benchmark::kMillisecond);

// Runs the game's binary with `args` (its output thrown away); its exit
// status, and its user + system time added to `cpuMs`.
int runGameBinary(std::vector<std::string> args, double& cpuMs) {
    args.insert(args.begin(), LONGSHOT_BINARY);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const bool started = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&quiet);
    if (!started) return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status)) return -1;
    cpuMs += double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
             double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    return WEXITSTATUS(status);
}

void BM_WholeProcessToHub(benchmark::State& state) {
    // A saved game that starts at the hub: the terms accepted and the intro
    // skipped once, in developer mode (every tutorial counted as played).
    game_bench::TempFolder folder;
    const std::string script = folder.str() + "/to-hub.txt";
    std::ofstream(script) << "wait 700\ntap root.genericPopup1.genericPopupContent.confirm_btn\n"
                             "wait 3400\ntap root.btn_skip\nwait 1000\n";
    const std::string data = folder.str() + "/data";
    double cpuMs = 0;
    if (runGameBinary({"--headless", "--dev", "--seed", "7", "--data-dir", data, "--script", script}, cpuMs) != 0) {
        state.SkipWithError("the saved game could not be made");
        return;
    }
    cpuMs = 0;
    for (auto _ : state) {
        if (runGameBinary({"--headless", "--run-ms", "900", "--data-dir", data}, cpuMs) != 0) {
            state.SkipWithError("the game's binary failed");
            break;
        }
    }
    state.counters["child_cpu_ms"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeProcessToHub)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
