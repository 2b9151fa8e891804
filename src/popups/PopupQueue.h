#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace platform {
class Runtime;
}

namespace longshot {

class genericPopupHolder_4;

// One request of the generic popup.
struct PopupRequest {
    std::string kind;
    int value = 0;
    std::string text;

    bool operator==(const PopupRequest&) const = default;
};

// The order in which generic popup requests reach the screen, one per movie
// (Runtime::service). The first request opens the popup at once; requests
// made while a kind is on screen wait and open one after another as the
// popup closes. A request made by the shown kind itself (from a click inside
// the content, or after the kind ran its clean-up) replaces it at once.
// "update" and "acceptTOFPP" go before every waiting request and are merged
// when already asked for.
// popupContent and genericPopupValue of the main timeline take each request
// as it is made; when a request shows, its kind, value and text are put in
// popupContent, genericPopupValue and the holder's string2 for its frame.
class PopupQueue {
public:
    explicit PopupQueue(platform::Runtime& runtime);

    // The queue of the running movie.
    static PopupQueue& current();
    // The kinds that hold the game until they are answered.
    static bool isBlocking(const std::string& kind);

    void request(PopupRequest request);

    // The holder stands closed (its frame 1): shows the next waiting request.
    void holderClosed(genericPopupHolder_4& holder);
    // The shown kind ran its clean-up.
    void contentCleanedUp();
    // A click inside the content starts / has finished.
    void actionStarted();
    void actionEnded();

    const std::optional<PopupRequest>& shown() const { return shown_; }
    const std::deque<PopupRequest>& waiting() const { return waiting_; }

private:
    void show(genericPopupHolder_4& holder, PopupRequest request);
    bool asked(const PopupRequest& request) const;
    bool askedKind(const std::string& kind) const;

    std::optional<PopupRequest> shown_;
    uint64_t shownId_ = 0;
    bool shownCleanedUp_ = false;
    std::optional<uint64_t> actionOf_;
    std::deque<PopupRequest> waiting_;
};

}  // namespace longshot
