#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// Reads a file of the data folder so that nothing put in its place can stall
// or swamp the game: the file is opened without waiting (a named pipe opens
// at once) and without following a link, and its bytes are read only when it
// is a regular file of at most kMaxBytes. Whatever else stands there is a
// problem, which the caller treats as a damaged file.
class DataFileReader {
public:
    // A real data file stays far below this: the saved game is about 20 KB
    // and grows by some 40 bytes per purchase in its ledger, the store keeps
    // only purchases not yet consumed, the event logs are cut at 1 MB. A
    // file of 16 MiB is read and parsed in well under a second.
    static constexpr std::uintmax_t kMaxBytes = std::uintmax_t(16) << 20;

    struct Result {
        std::optional<std::string> text;  // the whole file, when it could be read
        bool missing = false;             // there is no file of that name
        std::string problem;              // why it was not read, when neither of those
    };

    // At most `maxBytes` (kMaxBytes unless a caller knows a smaller size).
    static Result read(const std::filesystem::path& path, std::uintmax_t maxBytes = kMaxBytes);

    // Why the file behind `fd` is not one to read, or empty: not a regular
    // file, or larger than `maxBytes`.
    static std::string refusal(int fd, std::uintmax_t maxBytes = kMaxBytes);
    // Why opening a data file without following a link failed with `error`.
    static std::string openProblem(int error);
};

}  // namespace platform
