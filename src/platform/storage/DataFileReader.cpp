/*
 * Opens a path, inspects the open descriptor and then reads it in blocks up to a size limit. The
 * result is the text, the missing flag or a problem text.
 */
#include "platform/storage/DataFileReader.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "something else";
}

}  // namespace

// Asks the descriptor rather than the path, so the answer holds for the very file being read even
// if the name is replaced meanwhile. A file of exactly maxBytes passes.
std::string DataFileReader::refusal(int fd, std::uintmax_t maxBytes) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return std::strerror(errno);
    if (!S_ISREG(info.st_mode)) return kindOf(info.st_mode) + ", not a regular file";
    if (std::uintmax_t(info.st_size) > maxBytes)
        return std::to_string(info.st_size) + " bytes, more than a data file ever holds (" +
               std::to_string(maxBytes) + ")";
    return "";
}

std::string DataFileReader::openProblem(int error) {
    // O_NOFOLLOW makes open fail with ELOOP when the last part of the path is a link.
    if (error == ELOOP) return "a symbolic link, not a regular file";
    if (error == EISDIR) return "a folder, not a regular file";
    return std::strerror(error);
}

DataFileReader::Result DataFileReader::read(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    Result result;
    // A folder opens successfully with these flags, so it is refusal that turns it down.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT) result.missing = true;
        else result.problem = openProblem(error);
        return result;
    }
    result.problem = refusal(fd, maxBytes);
    if (!result.problem.empty()) {
        ::close(fd);
        return result;
    }
    // Read to the end, but never past the bound: a file that grows while it
    // is read is refused all the same.
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            result.problem = std::strerror(errno);
            break;
        }
        // Tested before appending, so text never exceeds the limit. With a limit of 100000, a
        // first block of 65536 fits, but a second of 40000 would make 105536 and is refused.
        if (text.size() + std::size_t(n) > maxBytes) {
            result.problem = "grew past " + std::to_string(maxBytes) + " bytes while it was read";
            break;
        }
        text.append(buffer, std::size_t(n));
    }
    ::close(fd);
    // A partly read text is dropped. An empty file gives an engaged, empty text, which differs
    // from a missing file.
    if (result.problem.empty()) result.text = std::move(text);
    return result;
}

}  // namespace platform
