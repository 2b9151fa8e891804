#pragma once

namespace platform {

// What URLLoader::data holds once a load completes.
class URLLoaderDataFormat {
public:
    static constexpr const char* TEXT = "text";            // a String, UTF-8 without the BOM
    static constexpr const char* BINARY = "binary";        // a String of the raw bytes
    static constexpr const char* VARIABLES = "variables";  // an Object decoded by URLVariables
};

}  // namespace platform
