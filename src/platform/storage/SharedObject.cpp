/*
 * Keeps a named record in memory and stores it as JSON in the data folder. A flush serializes and
 * stages the text on the calling thread, then leaves the commit to BackgroundSync, so a failed
 * commit is noticed only when the pending ticket is settled. That happens before the next flush or
 * clear, and on destruction. The baseline text is the form believed to be on disk, against which
 * changes are detected. A file that could not be loaded is moved aside before anything is written
 * in its place.
 */
#include "platform/storage/SharedObject.h"

#include <chrono>
#include <ctime>
#include <stdexcept>
#include <system_error>

#include "platform/events/ScriptError.h"
#include "platform/player/Log.h"
#include "platform/player/Runtime.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFileReader.h"
#include "platform/storage/SharedObjectStore.h"
#include "platform/storage/ValueJson.h"
#include "platform/value/ValueObject.h"

namespace platform {

namespace {

constexpr std::size_t kMaxNameLength = 100;

std::string utcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

// The reason at the end of a failure text ("cannot create <path>: No space
// left on device" gives "No space left on device").
std::string reasonOf(const std::string& failure) {
    const std::size_t colon = failure.rfind(": ");
    return colon == std::string::npos ? failure : failure.substr(colon + 2);
}

const std::string& emptyStoredForm() {
    static const std::string text = ValueJson::stringify(Value::object());
    return text;
}

}  // namespace

std::shared_ptr<SharedObject> SharedObject::getLocal(const std::string& name) {
    return Runtime::current().service<SharedObjectStore>().getLocal(name);
}

// Names become file names; with only these characters allowed, a name cannot hold a slash or a dot
// and so cannot lead out of the data folder.
bool SharedObject::isValidName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength) return false;
    for (const char c : name) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

// The baseline starts as the stored form of an empty record, so an object nobody touched is not
// written by flushIfChanged.
SharedObject::SharedObject(std::string name, std::string dataDir, SharedObjectStore* store)
    : name_(std::move(name)), dataDir_(std::move(dataDir)), store_(store), data_(Value::object()),
      baseline_(emptyStoredForm()) {}

SharedObject::~SharedObject() {
    settlePendingSave();
}

void SharedObject::waitForSaves() {
    BackgroundSync::instance().waitIdle();
}

bool SharedObject::settlePendingSave() {
    // The ticket is taken out, so a failure is reported once; with no save pending, wait returns
    // an empty text immediately.
    const std::string failure = std::exchange(pendingSave_, {}).wait();
    if (failure.empty()) return true;
    lastSaveFailed_ = true;
    failure_ = reasonOf(failure);
    baseline_.clear();  // what is on disk is not known: the next flushIfChanged writes
    Log::error("saved object " + name_ + " was not stored: " + failure + "; the previous copy is kept");
    return false;
}

bool SharedObject::waitUntilStored() {
    // The return value is not enough here: a failure settled by an earlier call is remembered only
    // in lastSaveFailed_.
    settlePendingSave();
    return !lastSaveFailed_;
}

std::filesystem::path SharedObject::filePath() const {
    if (dataDir_.empty()) return {};
    return std::filesystem::path(dataDir_) / (name_ + ".json");
}

void SharedObject::load() {
    if (dataDir_.empty()) return;
    const std::filesystem::path path = filePath();
    waitForSaves();  // another movie of this process may be storing this name
    // Has to follow the wait, since a staged save of this process uses the same prefix and its
    // rename would fail without its temp file.
    AtomicFile::removeLeftovers(path);

    const DataFileReader::Result read = DataFileReader::read(path);
    if (!read.text) {
        if (!read.missing) {
            blocked_ = Blocked::Unreadable;
            Log::warning("saved object " + name_ + ": cannot read " + path.string() + " (" + read.problem +
                         "); starting empty, the file is kept aside at the next save");
        }
        return;
    }

    ValueJson::ParseResult parsed = ValueJson::parse(*read.text);
    if (parsed.ok() && parsed.value.isObject()) {
        data_ = std::move(parsed.value);
        // Serialized again instead of keeping the text read, so a file with other spacing does not
        // count as changed.
        baseline_ = ValueJson::stringify(data_);
        return;
    }
    const std::string why = parsed.ok() ? "the top level is not a record"
                                        : parsed.error + " at byte " + std::to_string(parsed.offset);
    try {
        const std::filesystem::path aside = moveAside("corrupt");
        Log::warning("saved object " + name_ + ": " + path.string() + " is damaged (" + why + "); moved to " +
                     aside.filename().string() + ", starting empty");
    } catch (const std::exception& e) {
        // The damaged file is still in place; this makes the next flush or clear try the move
        // again.
        blocked_ = Blocked::Corrupt;
        Log::warning("saved object " + name_ + ": " + path.string() + " is damaged (" + why +
                     ") and could not be moved aside (" + e.what() + "); starting empty");
    }
}

std::filesystem::path SharedObject::asidePath(const std::string& why) const {
    const std::filesystem::path folder(dataDir_);
    const std::string stem = name_ + "." + why + "-" + utcStamp();
    std::filesystem::path aside = folder / (stem + ".json");
    // For "save" and "corrupt" the names tried are save.corrupt-<stamp>.json, then the same with
    // -2, -3 and so on before the extension.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(aside)); ++n)
        aside = folder / (stem + "-" + std::to_string(n) + ".json");
    return aside;
}

std::filesystem::path SharedObject::moveAside(const char* why) const {
    const std::filesystem::path aside = asidePath(why);
    std::filesystem::rename(filePath(), aside);
    return aside;
}

// Only notes the reason, which becomes part of the copy's name; the copy is made by the next
// flush, and a later call replaces the reason.
void SharedObject::keepStoredCopyBeforeNextFlush(const std::string& why) {
    if (!dataDir_.empty()) keepCopyAs_ = why;
}

void SharedObject::copyAsideKept() {
    if (keepCopyAs_.empty()) return;
    const DataFileReader::Result read = DataFileReader::read(filePath());
    if (!read.text) {
        if (read.missing) {
            keepCopyAs_.clear();  // gone meanwhile: nothing left to keep
            return;
        }
        // Throwing ends the flush before the stored file is replaced, and keepCopyAs_ stays set,
        // so the next flush tries again.
        throw std::runtime_error("cannot read " + filePath().string() + ": " + read.problem);
    }
    const std::filesystem::path aside = asidePath(keepCopyAs_);
    // Written and synced at once on this thread: the copy must be on disk before the new save may
    // replace the original.
    AtomicFile(aside).write(*read.text);
    keepCopyAs_.clear();
    Log::warning("saved object " + name_ + ": the file as it was before its repair is kept as " +
                 aside.filename().string());
}

void SharedObject::moveAsideBlocked() {
    if (blocked_ == Blocked::No) return;
    if (!std::filesystem::exists(std::filesystem::symlink_status(filePath()))) {
        blocked_ = Blocked::No;  // gone meanwhile: nothing left to keep
        return;
    }
    const std::filesystem::path aside = moveAside(blocked_ == Blocked::Corrupt ? "corrupt" : "unreadable");
    // Reached only when the rename worked; if it throws, the block stays and the flush fails
    // without touching the file.
    blocked_ = Blocked::No;
    Log::warning("saved object " + name_ + ": the file that could not be loaded was moved to " +
                 aside.filename().string());
}

// Does not return, so after a failure flush neither updates the baseline nor reports success. The
// reason is passed separately where an error code exists, because the text of such an exception
// need not end with it.
void SharedObject::failFlush(const std::string& why, const std::string& reason) {
    failure_ = reason.empty() ? reasonOf(why) : reason;
    Log::error("saved object " + name_ + " was not stored: " + why);
    throw ScriptError("Error", 2130, "Error #2130: Unable to flush SharedObject.");
}

std::string SharedObject::flush() {
    if (dataDir_.empty()) {
        if (store_) store_->noteSavingOff();
        return "flushed";
    }
    // Besides reporting the last outcome, this keeps two saves apart: the temp name depends only
    // on target and process, so staging now would truncate a file still waiting for its commit.
    if (settlePendingSave()) failure_.clear();
    std::string text;
    try {
        // Serialized before any file is touched, so a value that cannot be stored leaves the disk
        // as it was.
        text = ValueJson::stringify(data_);
    } catch (const std::invalid_argument& e) {
        failFlush(e.what());
    }
    try {
        std::filesystem::create_directories(dataDir_);
        // The blocked file goes first; when it has been moved, copyAsideKept finds no file and
        // drops its request.
        moveAsideBlocked();
        copyAsideKept();
        // std::function needs a copyable callable and Staged can only be moved, so the job shares
        // it through a pointer.
        auto staged = std::make_shared<AtomicFile::Staged>(AtomicFile(filePath()).stage(text));
        pendingSave_ = BackgroundSync::instance().submit([staged] { staged->commit(); });
        lastSaveFailed_ = false;
    } catch (const std::system_error& e) {
        failFlush(e.what(), e.code().message());
    } catch (const std::exception& e) {
        failFlush(e.what());
    }
    // Set when the save is handed over, not when it is committed; settlePendingSave clears it
    // again if the commit failed.
    baseline_ = std::move(text);
    return "flushed";
}

void SharedObject::clear() {
    // A commit still running could otherwise rename its file into place after the removal and
    // bring the cleared data back.
    settlePendingSave();
    data_ = Value::object();
    baseline_ = emptyStoredForm();
    if (dataDir_.empty()) return;
    try {
        // A file that could not be loaded is kept under another name even here, not deleted.
        if (blocked_ != Blocked::No) moveAsideBlocked();
        else std::filesystem::remove(filePath());
    } catch (const std::exception& e) {
        Log::warning("saved object " + name_ + ": cannot delete the stored copy (" + e.what() + ")");
    }
}

std::size_t SharedObject::size() const {
    try {
        return ValueJson::stringify(data_).size();
    } catch (const std::invalid_argument&) {
        return 0;
    }
}

void SharedObject::flushIfChanged() {
    if (dataDir_.empty()) return;
    // Comes before the comparison because a failed save empties the baseline, which makes the
    // texts differ and the data be written again.
    settlePendingSave();
    try {
        if (ValueJson::stringify(data_) == baseline_) return;
        flush();
    } catch (const ScriptError&) {
        // flush logged why
    } catch (const std::exception& e) {
        Log::error("saved object " + name_ + " was not stored: " + e.what());
    }
}

}  // namespace platform
