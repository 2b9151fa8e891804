/*
 * Writes a file in two halves: staging fills a temp file and hands over its open descriptor, and
 * committing syncs, closes and renames it, then syncs the folder. A descriptor of 0 or more in a
 * Staged means that it still owns both the descriptor and the temp file; -1 means that a move or a
 * commit has taken them over. Failures become system_error with the errno of the failing step. Two
 * static helpers clear old temp files and set damaged targets aside.
 */
#include "platform/storage/AtomicFile.h"

#include <cerrno>
#include <ctime>
#include <string>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

std::string localTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// tempPath and removeLeftovers share this prefix and must keep doing so, or leftovers would not be
// found. For "save.json" and process 412 the temp file is "save.json.tmp-412".
std::string tempPrefix(const std::filesystem::path& target) {
    return target.filename().string() + ".tmp-";
}

[[noreturn]] void raise(int error, const std::string& step, const std::filesystem::path& path) {
    throw std::system_error(error, std::generic_category(), step + " " + path.string());
}

// Closes on scope exit unless released.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// A signal can interrupt fsync, which is then simply repeated; on any other failure errno is left
// for the caller to read.
int syncRetrying(int fd) {
    int rc;
    do rc = ::fsync(fd);
    while (rc != 0 && errno == EINTR);
    return rc;
}

// Creates `temp` and writes all of `contents`; the open descriptor is returned
// for the sync that commits it.
int writeTemp(const std::filesystem::path& temp, std::string_view contents) {
    // O_TRUNC empties a leftover of the same name. If a write throws, Fd closes the descriptor and
    // stage removes the file.
    Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.get() < 0) raise(errno, "cannot create", temp);
    while (!contents.empty()) {
        const ssize_t n = ::write(fd.get(), contents.data(), contents.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            raise(errno, "cannot write", temp);
        }
        // write may take fewer bytes than offered: of 10 bytes it may take 6, and the next round
        // offers the last 4.
        contents.remove_prefix(std::size_t(n));
    }
    return fd.release();
}

void syncFolder(const std::filesystem::path& folder) {
    Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) raise(errno, "cannot open folder", folder);
    // Some file systems cannot sync a folder; the rename itself is done.
    if (syncRetrying(fd.get()) != 0 && errno != EINVAL && errno != ENOTSUP) raise(errno, "cannot sync folder", folder);
}

}  // namespace

AtomicFile::AtomicFile(std::filesystem::path target) : target_(std::move(target)) {}

std::filesystem::path AtomicFile::tempPath() const {
    return target_.parent_path() / (tempPrefix(target_) + std::to_string(::getpid()));
}

AtomicFile::Staged AtomicFile::stage(std::string_view contents) const {
    const std::filesystem::path temp = tempPath();
    try {
        return Staged(writeTemp(temp, contents), temp, target_, stopBeforeRename_);
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
}

AtomicFile::Staged::Staged(int fd, std::filesystem::path temp, std::filesystem::path target, bool stopBeforeRename)
    : fd_(fd), temp_(std::move(temp)), target_(std::move(target)), stopBeforeRename_(stopBeforeRename) {}

// The source is left with -1, so its destructor does not delete the temp file that the new owner
// still has to rename.
AtomicFile::Staged::Staged(Staged&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      temp_(std::move(other.temp_)),
      target_(std::move(other.target_)),
      stopBeforeRename_(other.stopBeforeRename_) {}

AtomicFile::Staged::~Staged() {
    if (fd_ < 0) return;
    ::close(fd_);
    ::unlink(temp_.c_str());
}

void AtomicFile::Staged::commit() {
    // Taking the descriptor out disarms the destructor, so from here on each failure path must
    // unlink the temp file itself. A second commit would sync descriptor -1 and throw.
    Fd fd(std::exchange(fd_, -1));
    try {
        // The sync must come before the rename; otherwise a crash could leave the target's name on
        // bytes that never reached the disk.
        if (syncRetrying(fd.get()) != 0) raise(errno, "cannot sync", temp_);
        // Released before the call, so that Fd does not close the same number again when close
        // reports an error.
        if (::close(fd.release()) != 0) raise(errno, "cannot close", temp_);
    } catch (...) {
        ::unlink(temp_.c_str());
        throw;
    }
    if (stopBeforeRename_) return;
    if (::rename(temp_.c_str(), target_.c_str()) != 0) {
        // Saved first because unlink may overwrite errno.
        const int error = errno;
        ::unlink(temp_.c_str());
        raise(error, "cannot rename over", target_);
    }
    const std::filesystem::path folder = target_.parent_path();
    // A bare file name has an empty parent, which stands for the current folder. If this sync
    // throws, the target already has the new content.
    syncFolder(folder.empty() ? std::filesystem::path(".") : folder);
}

void AtomicFile::removeLeftovers(const std::filesystem::path& target) {
    const std::string prefix = tempPrefix(target);
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        // Matches the temp files of every process id, including one still being written, so no
        // write to this target may be under way.
        if (it->path().filename().string().starts_with(prefix)) {
            std::error_code ignored;
            std::filesystem::remove(it->path(), ignored);
        }
    }
}

std::filesystem::path AtomicFile::moveAside(const std::filesystem::path& target) {
    const std::string base = target.string() + ".damaged-" + localTimestamp();
    std::filesystem::path aside = base;
    // symlink_status does not follow links, so even a dangling link counts as a taken name; rename
    // would replace it.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(aside)); ++n)
        aside = base + "-" + std::to_string(n);
    std::filesystem::rename(target, aside);
    return aside;
}

}  // namespace platform
