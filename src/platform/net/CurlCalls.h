#pragma once

#include <curl/curl.h>

#include <string>

namespace platform {

// The calls the HTTP client makes into libcurl, opened on the first transfer:
// a game that never reaches a server (no hosts in the settings) never maps
// libcurl and the TLS, name and login libraries behind it.
#define LONGSHOT_CURL_CALLS(X)                                                                  \
    X(global_init) X(easy_init) X(easy_cleanup) X(easy_setopt) X(easy_getinfo) X(easy_strerror) \
    X(multi_init) X(multi_cleanup) X(multi_add_handle) X(multi_remove_handle) X(multi_perform)   \
    X(multi_poll) X(multi_info_read)

struct CurlCalls {
#define LONGSHOT_DECLARE_CURL_CALL(name) decltype(&::curl_##name) name = nullptr;
    LONGSHOT_CURL_CALLS(LONGSHOT_DECLARE_CURL_CALL)
#undef LONGSHOT_DECLARE_CURL_CALL

    // The table, opened and initialised once; null (with the reason in `why`)
    // when libcurl is missing.
    static const CurlCalls* load(std::string& why);
};

}  // namespace platform
