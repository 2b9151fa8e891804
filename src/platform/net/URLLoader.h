#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/net/HttpClient.h"
#include "platform/net/URLLoaderDataFormat.h"
#include "platform/net/URLRequest.h"
#include "platform/value/Value.h"

namespace platform {

// Loads an address in the background. Nothing fires inside load(); the
// answer comes in a later frame's idle step as OPEN, PROGRESS, HTTP_STATUS
// and COMPLETE (data set just before COMPLETE), or, when the load fails,
// data is cleared and HTTP_STATUS (if an HTTP answer came) and IO_ERROR
// follow. A status of 400 or more, a body over 1 MiB, text that is not UTF-8
// and malformed variables all fail. An IO_ERROR nobody listens for is an
// uncaught error.
class URLLoader : public EventDispatcher {
public:
    URLLoader();
    // Starts loading at once.
    explicit URLLoader(const URLRequest& request);
    ~URLLoader() override;

    // URLLoaderDataFormat: "text" (default), "binary" or "variables"; read
    // when the answer arrives. Anything else reads as text.
    std::string dataFormat = URLLoaderDataFormat::TEXT;

    // Drops a load in progress and starts this one.
    void load(const URLRequest& request);
    // Drops a load in progress; none of its events fire.
    void close();

    // undefined until a load completes.
    const Value& data() const { return data_; }
    uint64_t bytesLoaded() const { return bytesLoaded_; }
    uint64_t bytesTotal() const { return bytesTotal_; }

private:
    void deliver(uint64_t generation, HttpClient::Result& result);
    void fail(uint64_t generation, const HttpClient::Result& result, const std::string& why);
    // Decodes the body by dataFormat; false with the reason when it cannot.
    bool decodeBody(const std::string& body, Value& out, std::string& why) const;

    std::weak_ptr<HttpClient> client_;
    uint64_t transfer_ = 0;
    uint64_t generation_ = 0;  // moves on with every load and close
    std::string url_;
    Value data_;
    uint64_t bytesLoaded_ = 0;
    uint64_t bytesTotal_ = 0;
};

}  // namespace platform
