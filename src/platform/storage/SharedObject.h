#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/storage/BackgroundSync.h"
#include "platform/value/Value.h"

namespace platform {

class SharedObjectStore;

// A saved object: a record of game data kept under a name in
// "<dataDir>/<name>.json" (see ValueJson for the encoding). One instance per
// name for the whole run of a movie; every getLocal of that name shares its
// record, so a read always gives the latest value.
class SharedObject {
public:
    // Loads the stored data the first time a name is asked for. Names are
    // 1 to 100 characters of [A-Za-z0-9_]; others raise ArgumentError #2134.
    static std::shared_ptr<SharedObject> getLocal(const std::string& name);
    static bool isValidName(std::string_view name);

    const std::string& name() const { return name_; }
    // A Value holding the record; writes through it stay for the run and
    // are stored by the next flush.
    Value data() const { return data_; }

    // Writes the data now and returns "flushed". A failed write logs why and
    // raises Error #2130. Without a data folder nothing is written. The bytes
    // are written at once; syncing them and renaming the file into place
    // finish on BackgroundSync's thread (a failure there is logged by the
    // next flush, clear or waitForSaves, and the next flush writes again).
    std::string flush();
    // Deletes the stored copy; data becomes a new empty record (references
    // to the old one keep it).
    void clear();
    // Bytes of the stored form of the current data (0 if it cannot be stored).
    std::size_t size() const;

    // Writes the data if it differs from what was loaded or last stored;
    // failures are logged (closing and suspending the app).
    void flushIfChanged();

    // Empty without a data folder.
    std::filesystem::path filePath() const;

    // Blocks until this object's last flush has reached the disk; false (its
    // failure logged once) when it could not be stored, until the next flush. A purchase is finished
    // only after this.
    bool waitUntilStored();

    // Blocks until every save handed to the background has reached the disk
    // (app suspend and close; readers of the saved files).
    static void waitForSaves();

    // The stored file was read but the data had to be repaired: before the
    // next flush writes over it, a copy of it is kept as
    // "<name>.<why>-<UTC time>[-n].json" (once; the file stays in place). A
    // flush that cannot make the copy fails and leaves the file alone.
    void keepStoredCopyBeforeNextFlush(const std::string& why);
    // Why the latest save did not reach the disk (a short reason such as
    // "No space left on device"): the flush just made, or the one before it,
    // found failed when the next one started. Empty while none is known to
    // have failed.
    const std::string& failure() const { return failure_; }

    ~SharedObject();

private:
    friend class SharedObjectStore;
    // The stored file could not be used and has not been moved aside yet.
    enum class Blocked { No, Unreadable, Corrupt };

    SharedObject(std::string name, std::string dataDir, SharedObjectStore* store);
    void load();
    // "<name>.<why>-<UTC time>[-n].json" beside the stored file, a name not yet taken.
    std::filesystem::path asidePath(const std::string& why) const;
    // Renames the stored file to asidePath(why); returns the new name.
    std::filesystem::path moveAside(const char* why) const;
    void moveAsideBlocked();
    void copyAsideKept();
    // Logs `why`, keeps `reason` (else the end of `why`) as failure() and raises #2130.
    [[noreturn]] void failFlush(const std::string& why, const std::string& reason = "");
    // Waits for this object's save in the background and logs its failure;
    // false when it failed.
    bool settlePendingSave();

    std::string name_;
    std::string dataDir_;
    SharedObjectStore* store_;   // null once the movie is gone
    Value data_;
    std::string baseline_;       // stored form of what is on disk (or of nothing)
    Blocked blocked_ = Blocked::No;
    BackgroundSync::Ticket pendingSave_;
    bool lastSaveFailed_ = false;  // the last flush handed to the background did not land
    std::string keepCopyAs_;       // the stored file is copied aside under this word before the next flush
    std::string failure_;
};

}  // namespace platform
