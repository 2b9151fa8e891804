#include "popups/PopupCleanUp.h"

#include "platform/player/Runtime.h"
#include "popups/PopupQueue.h"

namespace longshot {

void PopupCleanUp::operator()() const {
    // A clean-up may store another one while it runs.
    const std::function<void()> fn = fn_;
    if (fn) fn();
    if (platform::Runtime::currentOrNull()) PopupQueue::current().contentCleanedUp();
}

}  // namespace longshot
