#pragma once

#include <memory>

namespace platform {

class DesktopStore;
class InAppBilling;
class Runtime;
class StoreBackend;

// Per-movie state of the store: the InAppBilling dispatcher and the backend
// doing the work, the desktop sandbox store unless a test puts a double in.
class StoreServices {
public:
    explicit StoreServices(Runtime& runtime);
    ~StoreServices();
    StoreServices(const StoreServices&) = delete;
    StoreServices& operator=(const StoreServices&) = delete;

    InAppBilling& billing() { return *billing_; }
    // Made on first use from the movie's environment.
    StoreBackend& backend();
    void setBackend(std::shared_ptr<StoreBackend> backend);
    // The sandbox store for the host's confirmation overlay; null when another backend is in place.
    DesktopStore* desktop();

private:
    Runtime& runtime_;
    std::shared_ptr<InAppBilling> billing_;
    std::shared_ptr<StoreBackend> backend_;
};

}  // namespace platform
