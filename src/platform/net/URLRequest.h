#pragma once

#include <string>

namespace platform {

// An address to load or open. Only plain GETs are sent.
class URLRequest {
public:
    static constexpr const char* GET = "GET";

    URLRequest() = default;
    explicit URLRequest(std::string address);

    std::string url;

    const char* method() const { return GET; }
};

}  // namespace platform
