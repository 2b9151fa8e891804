// Feeds arbitrary bytes to the saved-object reader. It must never crash or
// hang; whatever it accepts must write back to text that reads the same.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/storage/ValueJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const platform::ValueJson::ParseResult parsed = platform::ValueJson::parse(text);
    if (!parsed.ok()) {
        if (parsed.offset > size) std::abort();
        return 0;
    }
    const std::string written = platform::ValueJson::stringify(parsed.value);
    const platform::ValueJson::ParseResult again = platform::ValueJson::parse(written);
    if (!again.ok() || platform::ValueJson::stringify(again.value) != written) std::abort();
    return 0;
}
