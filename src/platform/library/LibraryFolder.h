#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// One library file of a folder as it stands on the disk.
struct LibraryFile {
    std::string path;       // folder/name.json, as the library names it in messages
    std::string name;       // name.json
    uint64_t size = 0;
    int64_t modifiedNs = 0; // last change, in nanoseconds since the epoch
};

// The *.json files of a movie library folder, sorted by file name. Throws
// LibraryError when the folder is missing, is no folder or holds none.
std::vector<LibraryFile> listLibraryFolder(const std::string& folder);

}  // namespace platform
