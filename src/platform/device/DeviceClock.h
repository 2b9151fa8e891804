#pragma once

namespace platform {

class Runtime;

// The wall clock Date reads, per movie. The system clock unless a test fixes it.
class DeviceClock {
public:
    explicit DeviceClock(Runtime&) {}

    // Milliseconds since 1970-01-01 UTC.
    double nowMs() const;
    // From here on the clock reads `msSince1970` and only moves with advance().
    void setFixedTime(double msSince1970);
    // Moves the clock on (a fixed clock, or the system clock by an offset).
    void advance(double ms);
    // Back to the plain system clock.
    void useSystemClock();
    bool fixed() const { return fixed_; }

    static double systemNowMs();

private:
    bool fixed_ = false;
    double fixedMs_ = 0;
    double offsetMs_ = 0;
};

}  // namespace platform
