#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/device/ApplicationDescriptor.h"
#include "platform/events/EventDispatcher.h"

namespace platform {

class Runtime;

// The application object of one movie. Hosts report focus changes and
// launches through activate / deactivate / invoke; the game listens for
// ACTIVATE, DEACTIVATE and INVOKE here.
class NativeApplication : public EventDispatcher {
public:
    explicit NativeApplication(Runtime& runtime);

    // The current movie's instance.
    static NativeApplication& nativeApplication();

    const ApplicationDescriptor& applicationDescriptor() const { return descriptor_; }

    // Starts inactive. Each dispatches only on a real change of state.
    void activate();
    void deactivate();
    bool active() const { return active_; }

    // A launch (empty arguments) or a launch link. With nobody listening yet,
    // invocations wait and reach the first INVOKE listener in the next idle step.
    void invoke(std::vector<std::string> arguments);

    // Only records the request (the first code is kept); the host stops after
    // the frame, so the calling script runs to its end.
    void exit(int errorCode = 0);
    bool exitRequested() const { return exitRequested_; }
    int exitCode() const { return exitCode_; }

protected:
    void listenerAdded(const std::string& type) override;

private:
    void deliverWaitingInvokes();

    Runtime& runtime_;
    ApplicationDescriptor descriptor_;
    bool active_ = false;
    bool exitRequested_ = false;
    int exitCode_ = 0;
    std::deque<std::vector<std::string>> waitingInvokes_;
    bool deliveryPosted_ = false;
};

}  // namespace platform
