/*
 * Opens a library through the dynamic loader once per file name and returns the same object on
 * later calls, with one lock around both the lookup and the load.
 */
#include "platform/os/SharedLibrary.h"

#include <dlfcn.h>

#include <map>
#include <memory>
#include <mutex>

namespace platform {

SharedLibrary* SharedLibrary::open(const char* file, std::string& why) {
    static std::mutex guard;
    static std::map<std::string, std::unique_ptr<SharedLibrary>> opened;
    std::lock_guard lock(guard);
    auto found = opened.find(file);
    if (found != opened.end()) return found->second.get();
    void* handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = dlerror();
        why = reason ? reason : std::string(file) + ": cannot be opened";
        return nullptr;
    }
    // Reached only after a successful load, so a name that failed is not remembered and is tried
    // again next time.
    auto& slot = opened[file];
    slot.reset(new SharedLibrary(handle, file));
    return slot.get();
}

void* SharedLibrary::find(const char* symbol, std::string& why) const {
    dlerror();
    void* address = dlsym(handle_, symbol);
    if (!address) why = file_ + ": no " + symbol;
    return address;
}

}  // namespace platform
