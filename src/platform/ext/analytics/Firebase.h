#pragma once

namespace platform {

class AnalyticsService;
class FirebaseAnalytics;

// Firebase as a whole for the movie: initialise it once, then log
// through analytics().
class Firebase {
public:
    explicit Firebase(AnalyticsService& services);

    static bool isSupported();
    static Firebase& service();

    bool initialiseApp();
    FirebaseAnalytics& analytics();

private:
    AnalyticsService& services_;
};

}  // namespace platform
