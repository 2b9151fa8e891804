/*
 * Turns host reports of focus, launches and exit into events and flags for one movie. An
 * invocation is dispatched at once when nothing waits and INVOKE has a listener; otherwise it is
 * queued. Adding a listener posts one delivery to the runtime, which empties the queue in order of
 * arrival.
 */
#include "platform/device/NativeApplication.h"

#include "platform/device/InvokeEvent.h"
#include "platform/player/Runtime.h"

namespace platform {

NativeApplication::NativeApplication(Runtime& runtime)
    : runtime_(runtime), descriptor_(runtime.environment().settings) {}

NativeApplication& NativeApplication::nativeApplication() {
    return Runtime::current().service<NativeApplication>();
}

void NativeApplication::activate() {
    if (active_) return;
    active_ = true;
    Event event(Event::ACTIVATE);
    dispatchEvent(event);
}

void NativeApplication::deactivate() {
    if (!active_) return;
    active_ = false;
    Event event(Event::DEACTIVATE);
    dispatchEvent(event);
}

void NativeApplication::invoke(std::vector<std::string> arguments) {
    // While older invocations wait, a new one must queue behind them or it would overtake them.
    if (waitingInvokes_.empty() && hasEventListener(InvokeEvent::INVOKE)) {
        InvokeEvent event(InvokeEvent::INVOKE, std::move(arguments));
        dispatchEvent(event);
        return;
    }
    waitingInvokes_.push_back(std::move(arguments));
}

void NativeApplication::exit(int errorCode) {
    if (exitRequested_) return;
    exitRequested_ = true;
    exitCode_ = errorCode;
}

void NativeApplication::listenerAdded(const std::string& type) {
    if (type != InvokeEvent::INVOKE || waitingInvokes_.empty() || deliveryPosted_) return;
    deliveryPosted_ = true;
    runtime_.post(Callback::member(this, &NativeApplication::deliverWaitingInvokes));
}

void NativeApplication::deliverWaitingInvokes() {
    deliveryPosted_ = false;
    // Checked again each round, because a handler may remove its listener; the rest then waits for
    // the next one.
    while (!waitingInvokes_.empty() && hasEventListener(InvokeEvent::INVOKE)) {
        InvokeEvent event(InvokeEvent::INVOKE, std::move(waitingInvokes_.front()));
        waitingInvokes_.pop_front();
        dispatchEvent(event);
    }
}

}  // namespace platform
