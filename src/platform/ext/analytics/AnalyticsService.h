#pragma once

#include <memory>

namespace platform {

class AnalyticsBackend;
class DesktopAnalytics;
class Firebase;
class FirebaseAnalytics;
class Runtime;

// Per-movie state of analytics: the Firebase front the game calls and the
// backend doing the work, the desktop log unless a test puts a double in.
class AnalyticsService {
public:
    explicit AnalyticsService(Runtime& runtime);
    ~AnalyticsService();
    AnalyticsService(const AnalyticsService&) = delete;
    AnalyticsService& operator=(const AnalyticsService&) = delete;

    Firebase& firebase() { return *firebase_; }
    FirebaseAnalytics& analytics() { return *analytics_; }
    // Made on first use from the movie's environment.
    AnalyticsBackend& backend();
    void setBackend(std::shared_ptr<AnalyticsBackend> backend);
    // Null when another backend is in place.
    DesktopAnalytics* desktop();

private:
    Runtime& runtime_;
    std::unique_ptr<Firebase> firebase_;
    std::unique_ptr<FirebaseAnalytics> analytics_;
    std::shared_ptr<AnalyticsBackend> backend_;
};

}  // namespace platform
