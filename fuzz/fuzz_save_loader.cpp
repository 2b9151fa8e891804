// Feeds arbitrary bytes to the game as its saved file, then runs what the
// start-up does with it: the save flag, the load, the rifles and the
// migration, and packs the rifles again. It must never crash or hang, and
// the migrated state must have the shape the rest of the game relies on.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "classes/WeaponHandler.h"
#include "core/MainTimeline.h"
#include "core/SaveLoad.h"
#include "platform/device/Trace.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/library/SymbolRegistry.h"
#include "platform/player/Log.h"
#include "platform/player/Player.h"
#include "platform/storage/SharedObject.h"
#include "platform/storage/ValueJson.h"
#include "platform/value/ValueArray.h"

namespace {

using longshot::MainTimeline;

std::filesystem::path g_dataDir;

void removeDataDir() {
    std::error_code ignored;
    std::filesystem::remove_all(g_dataDir, ignored);
}

// A folder in memory where there is one, so that the stores stay cheap;
// removed at exit.
const std::filesystem::path& dataDir() {
    if (g_dataDir.empty()) {
        const std::filesystem::path shm = "/dev/shm";
        const std::filesystem::path base =
            std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
        std::string pattern = (base / "longshot-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        g_dataDir = pattern;
        std::atexit(removeDataDir);
    }
    return g_dataDir;
}

std::shared_ptr<const platform::SymbolLibrary> library() {
    static const std::shared_ptr<const platform::SymbolLibrary> lib = [] {
        auto made = std::make_shared<platform::SymbolLibrary>();
        made->loadString(R"({"symbols":{"MainTimeline":{"frames":1}}})", "fuzz_save_loader.json");
        made->validate();
        return made;
    }();
    return lib;
}

std::shared_ptr<const platform::SymbolRegistry> registry() {
    static const std::shared_ptr<const platform::SymbolRegistry> reg = [] {
        auto made = std::make_shared<platform::SymbolRegistry>();
        made->add<MainTimeline>("MainTimeline");
        return made;
    }();
    return reg;
}

void check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::setSink([](platform::Log::Level, const std::string&) {});
    platform::Trace::setSink([](const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::filesystem::path& dir = dataDir();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        std::ofstream out(dir / "LGS_1.json", std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }

    platform::Player::Options options;
    options.environment.dataDir = dir.string();
    platform::Player player(library(), registry(), options);
    player.start();
    auto& m = player.rootAs<MainTimeline>();

    // The parts of the set-up the saved game works on.
    m.setupDefaults();
    m.wpnObjectArray = std::make_shared<longshot::WeaponHandler>()->wpnsArray;
    const std::size_t rifles = m.wpnObjectArray->size();

    m.gameSaved = longshot::SaveLoad::getSaveStatus(m);
    longshot::SaveLoad::getSavedTime(m);
    longshot::SaveLoad::loadCampaignData(m);
    longshot::SaveLoad::loadCrashTags(m);
    m.gameSaved = true;  // load whatever the bytes hold
    m.loadLocal();
    m.adjustSaveForAddedObjects();

    check(m.localLoadComplete);
    check(m.minimumVersionNumber.has_value());
    check(m.missionsScoreArray.isArray());
    check(m.tutorialGuides.isObject());
    check(m.energy.isNumber());
    check(m.cutscenes_mainStory.isArray() && !m.cutscenes_mainStory.asArray().empty());
    check(m.dealer_levels.isArray() && m.dealer_levels.asArray().size() >= std::size_t(m.dealer_levelsLength));
    check(m.dprogressArray.isArray() && m.dprogressArray.asArray().size() >= std::size_t(m.dprogressArrayLength));
    check(m.wpnInArrayEquippedID >= 0 && std::size_t(m.wpnInArrayEquippedID) < rifles);

    m.saveWeapons();
    check(m.wpnSavesArray.asArray().size() == rifles);
    // What the next save stores must be storable.
    longshot::SaveLoad::save(m);
    const auto parsed = platform::ValueJson::parse(
        platform::ValueJson::stringify(platform::SharedObject::getLocal(longshot::SaveLoad::NAME)->data()));
    check(parsed.ok());
    return 0;
}
