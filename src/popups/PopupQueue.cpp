/*
 * Decides whether a popup request opens now or waits, with one request shown at a time and the
 * rest in a deque. request() either passes it to show(), which fills the main timeline and the
 * holder before opening it, or queues it for holderClosed() to take from the front. The running
 * number shownId_ ties a click to the popup it began in.
 */
#include "popups/PopupQueue.h"

#include <algorithm>

#include "core/MainTimeline.h"
#include "platform/player/Runtime.h"
#include "popups/genericPopupHolder_4.h"

namespace longshot {

PopupQueue::PopupQueue(platform::Runtime&) {}

PopupQueue& PopupQueue::current() { return platform::Runtime::current().service<PopupQueue>(); }

bool PopupQueue::isBlocking(const std::string& kind) { return kind == "update" || kind == "acceptTOFPP"; }

// Equality covers kind, value and text, so an "update" with another text is not a duplicate.
bool PopupQueue::asked(const PopupRequest& request) const {
    if (shown_ && *shown_ == request) return true;
    return std::find(waiting_.begin(), waiting_.end(), request) != waiting_.end();
}

bool PopupQueue::askedKind(const std::string& kind) const {
    if (shown_ && shown_->kind == kind) return true;
    return std::any_of(waiting_.begin(), waiting_.end(), [&](const PopupRequest& r) { return r.kind == kind; });
}

void PopupQueue::request(PopupRequest request) {
    // The main timeline keeps the last request as well; the shown one's
    // values are put back when it shows.
    MainTimeline& root = MainTimeline::root();
    root.popupContent = request.kind;
    root.genericPopupValue = request.value;

    const bool blocking = isBlocking(request.kind);
    if (blocking && asked(request)) return;
    // A lost connection is reported once: asked again while one shows or waits, it is dropped.
    if (request.kind == "connectionTimeout" && askedKind(request.kind)) return;

    genericPopupHolder_4* holder = root.genericPopup1.get();
    // The click counts for one replacement: begun in popup 5, its first request shows as 6, and a
    // second one waits because actionOf_ is still 5.
    const bool followUp = shown_ && (shownCleanedUp_ || actionOf_ == shownId_);
    if (holder && (!shown_ || followUp)) {
        show(*holder, std::move(request));
        return;
    }
    if (blocking) {
        // Inserting before the first non-blocking entry keeps blocking requests in their own
        // order: with "update" and "noGold" waiting, "acceptTOFPP" lands between them.
        auto firstOther = std::find_if(waiting_.begin(), waiting_.end(),
                                       [](const PopupRequest& r) { return !isBlocking(r.kind); });
        waiting_.insert(firstOther, std::move(request));
    } else {
        waiting_.push_back(std::move(request));
    }
}

void PopupQueue::show(genericPopupHolder_4& holder, PopupRequest request) {
    MainTimeline& root = MainTimeline::root();
    shown_ = request;
    ++shownId_;
    shownCleanedUp_ = false;
    root.popupContent = request.kind;
    root.genericPopupValue = request.value;
    holder.string2 = request.text;
    holder.open();
}

void PopupQueue::holderClosed(genericPopupHolder_4& holder) {
    shown_.reset();
    shownCleanedUp_ = false;
    actionOf_.reset();
    if (waiting_.empty()) return;
    PopupRequest next = std::move(waiting_.front());
    waiting_.pop_front();
    show(holder, std::move(next));
}

void PopupQueue::contentCleanedUp() {
    if (shown_) shownCleanedUp_ = true;
}

void PopupQueue::actionStarted() {
    if (shown_) actionOf_ = shownId_;
}

void PopupQueue::actionEnded() { actionOf_.reset(); }

}  // namespace longshot
