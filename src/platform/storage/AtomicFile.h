#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Replaces a file so that a crash leaves either the old or the new content:
// the bytes go to "<target>.tmp-<pid>" in the same folder, which is synced,
// renamed over the target, and then the folder is synced.
class AtomicFile {
public:
    explicit AtomicFile(std::filesystem::path target);

    const std::filesystem::path& target() const { return target_; }
    std::filesystem::path tempPath() const;

    // The two halves of a write, so the slow second one can run off the frame.
    // After `stage` the bytes are in the temp file (not yet synced); `commit`
    // syncs it, renames it over the target and syncs the folder. A staged
    // write dropped without its commit removes its temp file.
    class Staged {
    public:
        Staged(Staged&& other) noexcept;
        Staged& operator=(Staged&&) = delete;
        ~Staged();
        void commit();

    private:
        friend class AtomicFile;
        Staged(int fd, std::filesystem::path temp, std::filesystem::path target, bool stopBeforeRename);
        int fd_;
        std::filesystem::path temp_;
        std::filesystem::path target_;
        bool stopBeforeRename_;
    };

    // Both throw std::system_error naming the failing step and path; a temp
    // file left by a failed write is removed.
    Staged stage(std::string_view contents) const;
    void write(std::string_view contents) const { stage(contents).commit(); }

    // Tests: writes stop once the temp file is synced, as if the process died
    // before the rename.
    void stopBeforeRename(bool stop) { stopBeforeRename_ = stop; }

    // Removes temp files a crashed write left next to `target`.
    static void removeLeftovers(const std::filesystem::path& target);

    // Keeps a damaged `target` for inspection: renames it in its folder to
    // "<name>.damaged-<yyyymmdd-hhmmss>" (local time; "-2", "-3", ... added
    // when that name is taken) and returns the new path. Throws
    // std::filesystem::filesystem_error when the rename fails.
    static std::filesystem::path moveAside(const std::filesystem::path& target);

private:
    std::filesystem::path target_;
    bool stopBeforeRename_ = false;
};

}  // namespace platform
