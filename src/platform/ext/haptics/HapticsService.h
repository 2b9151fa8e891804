#pragma once

#include <memory>

namespace platform {

class DesktopHaptics;
class HapticsBackend;
class Runtime;
class Vibration;

// Per-movie state of haptics: the Vibration front and the backend doing the
// work, the desktop counter unless a test puts a double in.
class HapticsService {
public:
    explicit HapticsService(Runtime& runtime);
    ~HapticsService();
    HapticsService(const HapticsService&) = delete;
    HapticsService& operator=(const HapticsService&) = delete;

    Vibration& vibration() { return *vibration_; }
    // Made on first use from the movie's environment.
    HapticsBackend& backend();
    void setBackend(std::shared_ptr<HapticsBackend> backend);
    // Null when another backend is in place.
    DesktopHaptics* desktop();

private:
    Runtime& runtime_;
    std::unique_ptr<Vibration> vibration_;
    std::shared_ptr<HapticsBackend> backend_;
};

}  // namespace platform
