#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform {

class Runtime;
class SharedObject;

// The saved objects of one movie: one SharedObject per name for the whole
// run. When the movie ends, data changed since it was loaded or last stored
// is written.
class SharedObjectStore {
public:
    explicit SharedObjectStore(Runtime& runtime);
    ~SharedObjectStore();
    SharedObjectStore(const SharedObjectStore&) = delete;
    SharedObjectStore& operator=(const SharedObjectStore&) = delete;

    // Raises ArgumentError #2134 for a name SharedObject::isValidName refuses.
    std::shared_ptr<SharedObject> getLocal(const std::string& name);

    // Writes every object whose data changed and waits until those writes
    // are on the disk; failures are logged (app suspend and close).
    void flushChanged();

    const std::string& dataDir() const { return dataDir_; }

private:
    friend class SharedObject;
    void noteSavingOff();

    std::string dataDir_;
    bool savingOffLogged_ = false;
    std::map<std::string, std::shared_ptr<SharedObject>, std::less<>> objects_;
};

}  // namespace platform
