/*
 * Fetches an address through the movie's HttpClient and reports the answer as events. load()
 * starts the transfer, whose completion enters deliver(); that checks and decodes the whole answer
 * before sending the first event, and hands failures to fail(). load() and close() both raise the
 * generation, and the comparisons after a dispatch stop the remaining events when a listener has
 * called either.
 */
#include "platform/net/URLLoader.h"

#include "platform/events/HTTPStatusEvent.h"
#include "platform/events/IOErrorEvent.h"
#include "platform/events/ProgressEvent.h"
#include "platform/events/ScriptError.h"
#include "platform/net/URLVariables.h"
#include "platform/net/Utf8.h"
#include "platform/player/Log.h"
#include "platform/player/Runtime.h"

namespace platform {

URLLoader::URLLoader() = default;

URLLoader::URLLoader(const URLRequest& request) {
    load(request);
}

// Cancels the transfer, so a destroyed loader leaves no completion waiting in the client.
URLLoader::~URLLoader() {
    close();
}

// close() raises the generation first, and the completion captures the new value. data() keeps the
// earlier answer until this load completes or fails.
void URLLoader::load(const URLRequest& request) {
    close();
    url_ = request.url;
    bytesLoaded_ = bytesTotal_ = 0;
    auto client = Runtime::current().service<HttpClient>().shared_from_this();
    // Held weakly, so a loader does not keep the client alive; close() copes with a client that is
    // gone.
    client_ = client;
    const uint64_t generation = generation_;
    transfer_ = client->get(url_, [this, life = lifeToken(), generation](HttpClient::Result& result) {
        if (!life.expired()) deliver(generation, result);
    });
}

void URLLoader::close() {
    // Raised even when no transfer is open: deliver() clears transfer_ before its events, so a
    // close() from a listener has nothing to cancel but must still stop the rest.
    ++generation_;
    if (!transfer_) return;
    if (auto client = client_.lock()) client->cancel(transfer_);
    transfer_ = 0;
}

bool URLLoader::decodeBody(const std::string& body, Value& out, std::string& why) const {
    // Raw bytes skip both the BOM removal and the UTF-8 check.
    if (dataFormat == URLLoaderDataFormat::BINARY) {
        out = Value(body);
        return true;
    }
    const std::string_view text = Utf8::withoutBom(body);
    if (!Utf8::isValid(text)) {
        why = "the answer is not UTF-8 text";
        return false;
    }
    if (dataFormat != URLLoaderDataFormat::VARIABLES) {
        if (dataFormat != URLLoaderDataFormat::TEXT)
            Log::warning("URLLoader: unknown dataFormat \"" + dataFormat + "\", read as text");
        out = Value(text);
        return true;
    }
    try {
        // A pair without '=' raises a ScriptError, whose text becomes the reason for the failure.
        out = URLVariables(text).record();
        return true;
    } catch (const ScriptError& e) {
        why = e.what();
        return false;
    }
}

void URLLoader::deliver(uint64_t generation, HttpClient::Result& result) {
    if (generation != generation_) return;
    transfer_ = 0;
    // If shared pointers own the loader, this keeps it alive when a listener drops the last one,
    // since generation_ is read after each dispatch.
    auto keep = weak_from_this().lock();
    bytesLoaded_ = result.body.size();
    // Without a stated length the total is what arrived: a 300-byte body reports 300 of 300.
    bytesTotal_ = result.contentLength >= 0 ? uint64_t(result.contentLength) : bytesLoaded_;

    // The three checks run before OPEN, so a failed load sends neither OPEN nor PROGRESS. Files
    // have status 0 and pass the second.
    if (!result.completed) return fail(generation, result, result.error);
    if (result.status >= 400) return fail(generation, result, "HTTP status " + std::to_string(result.status));
    Value decoded;
    if (std::string why; !decodeBody(result.body, decoded, why)) return fail(generation, result, why);

    Event open(Event::OPEN);
    dispatchEvent(open);
    if (generation != generation_) return;
    ProgressEvent progress(ProgressEvent::PROGRESS, false, false, bytesLoaded_, bytesTotal_);
    dispatchEvent(progress);
    if (generation != generation_) return;
    HTTPStatusEvent status(HTTPStatusEvent::HTTP_STATUS, false, false, int(result.status));
    status.responseURL = result.effectiveUrl;
    status.redirected = result.redirected;
    dispatchEvent(status);
    if (generation != generation_) return;
    // Stored only now, so listeners of the earlier events still see the previous data.
    data_ = std::move(decoded);
    Event complete(Event::COMPLETE);
    dispatchEvent(complete);
}

void URLLoader::fail(uint64_t generation, const HttpClient::Result& result, const std::string& why) {
    Log::info("URLLoader: " + url_ + ": " + why);
    data_ = Value();
    // A 404 sends HTTP_STATUS and then the error; with no HTTP answer the status is 0 and only the
    // error follows.
    if (result.status > 0) {
        HTTPStatusEvent status(HTTPStatusEvent::HTTP_STATUS, false, false, int(result.status));
        status.responseURL = result.effectiveUrl;
        status.redirected = result.redirected;
        dispatchEvent(status);
        if (generation != generation_) return;
    }
    const std::string text = "Error #2032: Stream Error. URL: " + url_;
    // Asked after HTTP_STATUS has gone out, so an error listener added by that event's handler
    // still counts.
    if (!hasEventListener(IOErrorEvent::IO_ERROR)) {
        Runtime::reportUncaught(ScriptError("Error", 2044, "Error #2044: Unhandled ioError:. text=" + text),
                                "URLLoader");
        return;
    }
    IOErrorEvent error(IOErrorEvent::IO_ERROR, false, false, text, 2032);
    dispatchEvent(error);
}

}  // namespace platform
