/*
 * Hands out one movie's saved objects from a map keyed by name, loading each on first request, and
 * on destruction writes the changed ones before cutting their link back to the store.
 */
#include "platform/storage/SharedObjectStore.h"

#include "platform/events/ScriptError.h"
#include "platform/player/Log.h"
#include "platform/player/Runtime.h"
#include "platform/storage/SharedObject.h"

namespace platform {

SharedObjectStore::SharedObjectStore(Runtime& runtime) : dataDir_(runtime.environment().dataDir) {}

SharedObjectStore::~SharedObjectStore() {
    flushChanged();
    // Callers may still hold these shared objects, so their back pointer is cleared before it
    // dangles.
    for (auto& [name, object] : objects_) object->store_ = nullptr;
}

std::shared_ptr<SharedObject> SharedObjectStore::getLocal(const std::string& name) {
    if (auto it = objects_.find(name); it != objects_.end()) return it->second;
    if (!SharedObject::isValidName(name)) throw ScriptError::argumentError(2134, "Cannot create SharedObject.");
    std::shared_ptr<SharedObject> object(new SharedObject(name, dataDir_, this));
    // Loading comes before the map entry, so a load that throws leaves the name unregistered.
    object->load();
    objects_.emplace(name, object);
    return object;
}

void SharedObjectStore::flushChanged() {
    for (auto& [name, object] : objects_) object->flushIfChanged();
    // Suspend and close: the saves must be on the disk before the app goes.
    for (auto& [name, object] : objects_) object->settlePendingSave();
}

void SharedObjectStore::noteSavingOff() {
    if (savingOffLogged_) return;
    savingOffLogged_ = true;
    Log::info("saved objects are not stored: no data folder");
}

}  // namespace platform
