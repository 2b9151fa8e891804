// The saved game's file in a data folder of a test's own: written before a
// game starts, read back once the game's saves are on the disk.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/storage/SharedObject.h"
#include "platform/storage/ValueJson.h"
#include "platform/value/Value.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"

namespace save_files {

inline std::filesystem::path saveFile(const testing_support::TempDir& dir) { return dir.path() / "LGS_1.json"; }

inline void writeSave(const testing_support::TempDir& dir, const std::string& bytes) {
    std::ofstream(saveFile(dir), std::ios::binary) << bytes;
}

// The stored record as the file holds it (an empty record when there is no file).
inline platform::Value storedSave(const testing_support::TempDir& dir) {
    platform::SharedObject::waitForSaves();
    if (!std::filesystem::exists(saveFile(dir))) return platform::Value::object();
    platform::ValueJson::ParseResult parsed = platform::ValueJson::parse(testing_support::readFile(saveFile(dir)));
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    return parsed.value;
}

// The files beside the save that hold an earlier copy of it.
inline std::vector<std::filesystem::path> keptAside(const testing_support::TempDir& dir) {
    platform::SharedObject::waitForSaves();
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("LGS_1.", 0) == 0 && name != "LGS_1.json") files.push_back(entry.path());
    }
    return files;
}

}  // namespace save_files
