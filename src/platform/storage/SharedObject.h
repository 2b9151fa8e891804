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

    ~SharedObject();

private:
    friend class SharedObjectStore;
    // The stored file could not be used and has not been moved aside yet.
    enum class Blocked { No, Unreadable, Corrupt };

    SharedObject(std::string name, std::string dataDir, SharedObjectStore* store);
    void load();
    // Renames the stored file to "<name>.<why>-<UTC time>[-n].json"; returns the new name.
    std::filesystem::path moveAside(const char* why) const;
    void moveAsideBlocked();
    [[noreturn]] void failFlush(const std::string& why) const;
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
};

}  // namespace platform
