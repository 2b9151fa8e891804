// Cost of saving game data.
//
// BM_SharedObjectFlush: flush() of a saved object of about 20 KB (200 level
// records) into a temp folder, back to back: each flush first waits for the
// previous one's syncs and rename in the background, so this is the whole
// cost of a save, fsync of the file and the folder included.
// BM_ValueJsonStringify / BM_ValueJsonParse: the encoding alone, no disk.

#include <benchmark/benchmark.h>

#include "BenchTempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/library/SymbolLibrary.h"
#include "platform/library/SymbolRegistry.h"
#include "platform/player/Player.h"
#include "platform/storage/SharedObject.h"
#include "platform/storage/ValueJson.h"
#include "platform/value/ValueArray.h"
#include "platform/value/ValueObject.h"

namespace {

// With 200 levels, the i < 150 test below leaves 150 unlocked and 50 locked. Changing this count
// changes the payload of all three benchmarks, so their times and byte counters no longer compare
// with earlier runs.
constexpr int kLevels = 200;

// Progress of kLevels levels, about 20 KB stored.
void fillProgress(const platform::Value& data) {
    const platform::Value levels = platform::Value::object();
    for (int i = 0; i < kLevels; ++i) {
        const platform::Value times = platform::Value::array();
        // Level 10 gets 15.95, 16.95, 17.95 and 18.95, so the encoder has to deal with fractions
        // as well as whole numbers.
        for (int t = 0; t < 4; ++t) times.push(12.25 + i * 0.37 + t);
        levels.set("level_" + std::to_string(i), platform::Value::object({
                                                     {"score", i * 1375.5},
                                                     {"stars", i % 4},
                                                     {"unlocked", i < 150},
                                                     {"best", times},
                                                     {"weapon", "rifle_" + std::to_string(i % 7)},
                                                 }));
    }
    data.set("levels", levels);
    // The name holds a two-byte UTF-8 letter, and lastLevel a default-constructed Value, so both
    // cases pass through the encoder.
    data.set("player", platform::Value::object(
                           {{"name", "J\xC3\xA4ger"}, {"coins", 98765}, {"lastLevel", platform::Value()}}));
}

using bench_support::TempFolder;

// Starts a player on a one-frame movie, just enough to set the data folder. getLocal() is given no
// folder, so call this first.
std::unique_ptr<platform::Player> makePlayer(const std::string& dataDir) {
    auto library = std::make_shared<platform::SymbolLibrary>();
    library->loadString(R"({"symbols":{"MainTimeline":{"frames":1}}})", "bench_storage.json");
    library->validate();
    platform::Player::Options options;
    options.environment.dataDir = dataDir;
    auto player = std::make_unique<platform::Player>(library, std::make_shared<platform::SymbolRegistry>(), options);
    player->start();
    return player;
}

void BM_SharedObjectFlush(benchmark::State& state) {
    // Declared before the player and the saved object, so it is destroyed after both.
    TempFolder folder;
    auto player = makePlayer(folder.str());
    auto so = platform::SharedObject::getLocal("progress");
    fillProgress(so->data());
    int64_t n = 0;
    for (auto _ : state) {
        // Changes the data before each flush, so no save repeats the one before.
        so->data().set("saves", double(++n));
        benchmark::DoNotOptimize(so->flush());
    }
    state.counters["bytes"] = double(so->size());
    // Counts every save at the final size: 100 iterations at 20,000 bytes give 2,000,000 bytes
    // processed.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(so->size()));
}
BENCHMARK(BM_SharedObjectFlush)->Unit(benchmark::kMicrosecond);

void BM_ValueJsonStringify(benchmark::State& state) {
    const platform::Value data = platform::Value::object();
    fillProgress(data);
    std::size_t bytes = 0;
    for (auto _ : state) {
        // The string is built and freed inside the loop, so its allocation is part of the time.
        const std::string text = platform::ValueJson::stringify(data);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_ValueJsonStringify)->Unit(benchmark::kMicrosecond);

void BM_ValueJsonParse(benchmark::State& state) {
    const platform::Value data = platform::Value::object();
    fillProgress(data);
    // Encoded once before the loop, so only parsing is timed.
    const std::string text = platform::ValueJson::stringify(data);
    for (auto _ : state) {
        platform::ValueJson::ParseResult r = platform::ValueJson::parse(text);
        if (!r.ok()) state.SkipWithError(r.error.c_str());
        benchmark::DoNotOptimize(r.value);
    }
    state.counters["bytes"] = double(text.size());
}
BENCHMARK(BM_ValueJsonParse)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
