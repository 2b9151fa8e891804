/*
 * Keeps a log with one JSON document per line, in a bounded memory queue and, when a data folder
 * is set, in a file. append() opens the file for each line, closes off a torn end, writes, and
 * shortens the file if it has grown too large. readAll() goes back to the disk rather than to the
 * queue.
 */
#include "platform/ext/analytics/JsonLinesFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>
#include <string_view>
#include <system_error>

#include "platform/device/DeviceClock.h"
#include "platform/player/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFileReader.h"

namespace platform {

namespace {

// Repeats write() until the whole text is out, since one call may take only part of it. An
// interrupted call is retried; another error, or no progress, ends it with false.
bool writeWholeText(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    return true;
}

// True when the file is empty or its last byte ends a line.
bool endsWithNewline(int fd) {
    const off_t size = ::lseek(fd, 0, SEEK_END);
    if (size <= 0) return true;
    char last = '\n';
    return ::pread(fd, &last, 1, size - 1) != 1 || last == '\n';
}

}  // namespace

JsonLinesFile::JsonLinesFile(const std::string& dataDir, const std::string& fileName, std::string tag)
    : tag_(std::move(tag)) {
    // An empty path_ stands for memory only; append() and readAll() test it before touching the
    // disk.
    if (!dataDir.empty()) path_ = std::filesystem::path(dataDir) / fileName;
}

int JsonLinesFile::openForAppend() {
    // Never waits on a named pipe and never writes through a link: whatever
    // is not a regular file there is set aside, and a new log begins.
    const int flags = O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    int fd = ::open(path_.c_str(), flags, 0644);
    std::string problem;
    // O_NOFOLLOW turns a link into ELOOP, and a directory gives EISDIR. Other errors, such as a
    // denied permission, leave problem empty, so nothing is moved and the caller gets -1.
    if (fd < 0 && (errno == ELOOP || errno == EISDIR)) problem = DataFileReader::openProblem(errno);
    if (fd >= 0) {
        problem = DataFileReader::refusal(fd, std::numeric_limits<std::uintmax_t>::max());
        if (!problem.empty()) ::close(fd);
    }
    if (problem.empty()) return fd;
    try {
        const std::filesystem::path aside = AtomicFile::moveAside(path_);
        Log::error(tag_ + ": " + path_.string() + " is damaged (" + problem + "); moved to " + aside.string() +
                   ", starting a new log");
    } catch (const std::filesystem::filesystem_error& e) {
        Log::error(tag_ + ": " + path_.string() + " is damaged (" + problem + ") and cannot be moved aside (" +
                   e.code().message() + ")");
        // append() reports errno, so it is set after the logging above, which could change it.
        errno = e.code().value();
        return -1;
    }
    return ::open(path_.c_str(), flags, 0644);
}

bool JsonLinesFile::append(const nlohmann::json& line) {
    recent_.push_back(line);
    // The 1001st line pushes out the first.
    if (recent_.size() > kKeptInMemory) recent_.pop_front();
    if (path_.empty()) return true;

    // Invalid UTF-8 is replaced, where the default handler would throw. Without indentation the
    // dump has no raw newline, so one document stays one line.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::error_code error;
    std::filesystem::create_directories(path_.parent_path(), error);
    const int fd = openForAppend();
    bool ok = fd >= 0;
    // The tail is looked at once per object, at the first open that succeeds.
    if (ok && !checkedTail_) {
        if (!endsWithNewline(fd)) {
            Log::warning(tag_ + ": " + path_.string() + " ends in a torn line; continuing on a new line");
            // Going out ahead of the new line, the newline ends the torn one, so readAll() loses
            // only that fragment.
            text.insert(text.begin(), '\n');
        }
        checkedTail_ = true;
    }
    ok = ok && writeWholeText(fd, text);
    // Trimming and close() can change errno, so the value is kept for the message below.
    const int savedErrno = errno;
    if (ok) trimIfTooLarge(fd);
    if (fd >= 0) ::close(fd);
    if (!ok && !failureLogged_) {
        failureLogged_ = true;
        Log::error(tag_ + ": cannot append to " + path_.string() + " (" + std::strerror(savedErrno) + ")");
    }
    return ok;
}

void JsonLinesFile::trimIfTooLarge(int fd) {
    // Moving the offset does no harm: O_APPEND writes at the end and pread() takes its own
    // position.
    const off_t size = ::lseek(fd, 0, SEEK_END);
    if (size < 0 || std::uintmax_t(size) <= kMaxFileBytes) return;
    // Only the newest part is read, from one byte before it: the kept part
    // starts just after a line end.
    const off_t from = size - off_t(kKeptAfterTrimBytes) - 1;
    // For a file of 1048600 bytes, from is 524311 and 524289 bytes are read. If the extra first
    // byte is a newline, the line after it is kept whole; otherwise the line cut in two is
    // dropped.
    std::string tail(kKeptAfterTrimBytes + 1, '\0');
    std::size_t done = 0;
    while (done < tail.size()) {
        const ssize_t n = ::pread(fd, tail.data() + done, tail.size() - done, from + off_t(done));
        if (n < 0 && errno == EINTR) continue;
        // Giving up here leaves the file as it was.
        if (n <= 0) return;
        done += std::size_t(n);
    }
    const std::size_t lineEnd = tail.find('\n');
    // With no line end at all, the tail is part of one huge line and nothing of it is kept.
    const std::size_t start = lineEnd == std::string::npos ? tail.size() : lineEnd + 1;
    try {
        // After the replacement fd still refers to the old file, so it must not be written to
        // again; append() closes it next.
        AtomicFile(path_).write(std::string_view(tail).substr(start));
    } catch (const std::exception&) {
        Log::warning(tag_ + ": cannot shorten " + path_.string() + "; it keeps growing");
        return;
    }
    Log::info(tag_ + ": " + path_.string() + " passed " + std::to_string(kMaxFileBytes) +
              " bytes; kept its newest " + std::to_string(tail.size() - start) + " bytes");
}

std::vector<nlohmann::json> JsonLinesFile::readAll() const {
    std::vector<nlohmann::json> lines;
    if (path_.empty()) return lines;
    const DataFileReader::Result read = DataFileReader::read(path_);
    if (!read.text) {
        // A missing file is normal before the first append and gives an empty list without a
        // warning.
        if (!read.missing) Log::warning(tag_ + ": cannot read " + path_.string() + " (" + read.problem + ")");
        return lines;
    }
    std::istringstream in(*read.text);
    std::string text;
    while (std::getline(in, text)) {
        // With exceptions off, a line that does not parse comes back as a discarded value.
        nlohmann::json line = nlohmann::json::parse(text, nullptr, false);
        if (!line.is_discarded()) lines.push_back(std::move(line));
    }
    return lines;
}

nlohmann::json JsonLinesFile::scalar(const Value& value) {
    if (value.isString()) return value.asString();
    if (!value.isNumber()) return value.toString();
    const double n = value.asNumber();
    // JSON has no number for NaN or the infinities, so they become strings.
    if (std::isnan(n)) return "NaN";
    if (std::isinf(n)) return n > 0 ? "Infinity" : "-Infinity";
    // Whole numbers read better without a fraction.
    const bool negativeZero = n == 0 && std::signbit(n);
    // Below 2^53 a whole double converts to an integer exactly. 320.0 is written as 320 and 320.5
    // stays as it is; -0.0 stays a double, because an integer would lose its sign.
    if (std::trunc(n) == n && std::fabs(n) < 9007199254740992.0 && !negativeZero) return std::int64_t(n);
    return n;
}

std::int64_t JsonLinesFile::wallNowMs() {
    return std::int64_t(DeviceClock::systemNowMs());
}

}  // namespace platform
