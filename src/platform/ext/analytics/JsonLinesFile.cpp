#include "platform/ext/analytics/JsonLinesFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>

#include "platform/device/DeviceClock.h"
#include "platform/player/Log.h"
#include "platform/storage/AtomicFile.h"

namespace platform {

namespace {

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
    if (!dataDir.empty()) path_ = std::filesystem::path(dataDir) / fileName;
}

bool JsonLinesFile::append(const nlohmann::json& line) {
    recent_.push_back(line);
    if (recent_.size() > kKeptInMemory) recent_.pop_front();
    if (path_.empty()) return true;

    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::error_code error;
    std::filesystem::create_directories(path_.parent_path(), error);
    const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    bool ok = fd >= 0;
    if (ok && !checkedTail_) {
        if (!endsWithNewline(fd)) {
            Log::warning(tag_ + ": " + path_.string() + " ends in a torn line; continuing on a new line");
            text.insert(text.begin(), '\n');
        }
        checkedTail_ = true;
    }
    ok = ok && writeWholeText(fd, text);
    const int savedErrno = errno;
    if (fd >= 0) ::close(fd);
    if (!ok && !failureLogged_) {
        failureLogged_ = true;
        Log::error(tag_ + ": cannot append to " + path_.string() + " (" + std::strerror(savedErrno) + ")");
    }
    if (ok) trimIfTooLarge();
    return ok;
}

void JsonLinesFile::trimIfTooLarge() {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path_, error);
    if (error || size <= kMaxFileBytes) return;
    std::string text;
    {
        std::ifstream in(path_, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (!in && !in.eof()) return;
    }
    // The newest whole lines that fit: start just after a line end.
    std::size_t start = text.size() > kKeptAfterTrimBytes ? text.size() - kKeptAfterTrimBytes : 0;
    if (start > 0) {
        const std::size_t lineEnd = text.find('\n', start - 1);
        start = lineEnd == std::string::npos ? text.size() : lineEnd + 1;
    }
    try {
        AtomicFile(path_).write(std::string_view(text).substr(start));
    } catch (const std::exception&) {
        Log::warning(tag_ + ": cannot shorten " + path_.string() + "; it keeps growing");
        return;
    }
    Log::info(tag_ + ": " + path_.string() + " passed " + std::to_string(kMaxFileBytes) +
              " bytes; kept its newest " + std::to_string(text.size() - start) + " bytes");
}

std::vector<nlohmann::json> JsonLinesFile::readAll() const {
    std::vector<nlohmann::json> lines;
    if (path_.empty()) return lines;
    std::ifstream in(path_, std::ios::binary);
    std::string text;
    while (std::getline(in, text)) {
        nlohmann::json line = nlohmann::json::parse(text, nullptr, false);
        if (!line.is_discarded()) lines.push_back(std::move(line));
    }
    return lines;
}

nlohmann::json JsonLinesFile::scalar(const Value& value) {
    if (value.isString()) return value.asString();
    if (!value.isNumber()) return value.toString();
    const double n = value.asNumber();
    if (std::isnan(n)) return "NaN";
    if (std::isinf(n)) return n > 0 ? "Infinity" : "-Infinity";
    // Whole numbers read better without a fraction.
    const bool negativeZero = n == 0 && std::signbit(n);
    if (std::trunc(n) == n && std::fabs(n) < 9007199254740992.0 && !negativeZero) return std::int64_t(n);
    return n;
}

std::int64_t JsonLinesFile::wallNowMs() {
    return std::int64_t(DeviceClock::systemNowMs());
}

}  // namespace platform
