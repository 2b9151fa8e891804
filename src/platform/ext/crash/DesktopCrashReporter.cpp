/*
 * Turns the marker file left by a fatal signal into one pending crash report, and arms the handler
 * that writes the next marker. The constructor settles the marker path and, when supported, loads
 * the report through readMarker and parseMarker. From then on getPendingException answers from
 * memory, while the collecting methods and forceCrash hand the same path to CrashSignalHandler.
 */
#include "platform/ext/crash/DesktopCrashReporter.h"

#include <chrono>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "platform/ext/crash/CrashSignalHandler.h"
#include "platform/player/Log.h"
#include "platform/storage/DataFileReader.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// The value of a "key: value" line, or nullopt.
std::optional<std::string> lineValue(const std::string& text, const std::string& key) {
    std::istringstream lines(text);
    std::string line;
    // The colon and space belong to the prefix: for key "signal", the line "signal: SIGSEGV"
    // yields "SIGSEGV". The first matching line wins.
    const std::string prefix = key + ": ";
    while (std::getline(lines, line))
        if (line.starts_with(prefix)) return line.substr(prefix.size());
    return std::nullopt;
}

std::optional<std::int64_t> digits(const std::optional<std::string>& text) {
    // The 18-digit cap keeps the largest value, 999999999999999999, within int64, so the loop
    // cannot overflow.
    if (!text || text->empty() || text->size() > 18) return std::nullopt;
    std::int64_t value = 0;
    for (const char c : *text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

DesktopCrashReporter::DesktopCrashReporter(const Environment& environment)
    : supported_(environment.settings->getBool("crash.supported", true)) {
    if (!environment.dataDir.empty()) markerPath_ = (fs::path(environment.dataDir) / kMarkerName).string();
    if (supported_) readMarker();
}

void DesktopCrashReporter::readMarker() {
    if (markerPath_.empty()) return;
    const DataFileReader::Result read = DataFileReader::read(markerPath_);
    // No file means no crash to report, whereas a file that exists but cannot be read still
    // becomes a report below.
    if (read.missing) return;
    std::error_code error;
    const auto written = fs::last_write_time(markerPath_, error);
    // Stays 0 when the file's time cannot be read; parseMarker uses it only if the marker's own
    // fields are incomplete.
    std::int64_t fileTimeMs = 0;
    if (!error) {
        const auto system = std::chrono::file_clock::to_sys(written);
        fileTimeMs = std::chrono::duration_cast<std::chrono::milliseconds>(system.time_since_epoch()).count();
    }
    pending_ = parseMarker(read.text.value_or(""), fileTimeMs);
    if (pending_->name == "unknown") {
        const std::string why = read.problem.empty() ? "" : " (" + read.problem + ")";
        Log::warning("crash: " + markerPath_ + " cannot be read" + why + "; reporting an unknown crash");
    }
}

ExceptionReport DesktopCrashReporter::parseMarker(const std::string& text, std::int64_t fileTimeMs) {
    const std::optional<std::string> name = lineValue(text, "signal");
    const std::optional<std::int64_t> number = digits(lineValue(text, "number"));
    const std::optional<std::int64_t> time = digits(lineValue(text, "time"));
    // One bad field rejects all three, so a half-written marker never gives a partly filled
    // report; its raw text is still kept.
    if (!name || name->empty() || !number || !time)
        return {fileTimeMs, "unknown", "unreadable crash marker", text};
    return {*time, *name, "signal " + std::to_string(*number), text};
}

void DesktopCrashReporter::enableCollection() {
    if (!supported_) return;
    collecting_ = true;
    CrashSignalHandler::install(markerPath_);
}

void DesktopCrashReporter::forceCrash() {
    if (!supported_) {
        Log::warning("crash: forceCrash ignored, crash reporting is not supported");
        return;
    }
    Log::warning("crash: crashing on request");
    CrashSignalHandler::crash(markerPath_);
}

std::optional<ExceptionReport> DesktopCrashReporter::getPendingException(bool purge) {
    // Copied before the reset below, so a purging caller still receives the report.
    std::optional<ExceptionReport> report = pending_;
    if (purge && pending_) {
        pending_.reset();
        std::error_code error;
        fs::remove(markerPath_, error);
        if (error) Log::warning("crash: cannot delete " + markerPath_ + " (" + error.message() + ")");
    }
    return report;
}

void DesktopCrashReporter::setUncaughtExceptionHandler() {
    if (!supported_) return;
    collecting_ = true;
    CrashSignalHandler::install(markerPath_);
}

}  // namespace platform
