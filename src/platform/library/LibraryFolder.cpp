/*
 * Lists the library files of a folder with the size and change time that tell whether one has
 * changed, in an order that does not depend on the file system.
 */
#include "platform/library/LibraryFolder.h"

#include <algorithm>
#include <filesystem>

#include <sys/stat.h>

#include "platform/library/LibraryError.h"

namespace platform {

namespace fs = std::filesystem;

std::vector<LibraryFile> listLibraryFolder(const std::string& folder) {
    std::error_code ec;
    if (!fs::exists(folder, ec)) throw LibraryError(folder, "no such folder");
    if (!fs::is_directory(folder, ec)) throw LibraryError(folder, "not a folder");
    std::vector<LibraryFile> files;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // The comparison is exact, so "A.JSON" is passed over.
        if (it->path().extension() != ".json") continue;
        LibraryFile file;
        file.path = it->path().string();
        struct stat st {};
        // A file that vanished since it was listed, or is no regular file, is skipped.
        if (::stat(file.path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        file.name = it->path().filename().string();
        file.size = uint64_t(st.st_size);
        file.modifiedNs = int64_t(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
        files.push_back(std::move(file));
    }
    // The loop also ends on an error, so a partial list must not be returned.
    if (ec) throw LibraryError(folder, "cannot list the folder: " + ec.message());
    if (files.empty()) throw LibraryError(folder, "no .json library files in the folder");
    std::sort(files.begin(), files.end(), [](const LibraryFile& a, const LibraryFile& b) { return a.name < b.name; });
    return files;
}

}  // namespace platform
