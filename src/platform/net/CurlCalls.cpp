/*
 * Fills the table of libcurl functions by name and starts the library, for SharedLibrary to hand
 * out.
 */
#include "platform/net/CurlCalls.h"

#include "platform/os/SharedLibrary.h"

namespace platform {

const CurlCalls* CurlCalls::load(std::string& why) {
    return SharedLibrary::loadOnce<CurlCalls>(
        "libcurl.so.4",
        [](const SharedLibrary& library, CurlCalls& calls, std::string& reason) {
#define LONGSHOT_BIND_CURL_CALL(name) library.bind(calls.name, "curl_" #name, reason)&&
            // Each name expands to a bind followed by &&, and the closing true ends the chain, so
            // the first failed bind stops it.
            const bool bound = LONGSHOT_CURL_CALLS(LONGSHOT_BIND_CURL_CALL) true;
#undef LONGSHOT_BIND_CURL_CALL
            if (bound && calls.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
                reason = "libcurl did not start";
                return false;
            }
            return bound;
        },
        why);
}

}  // namespace platform
