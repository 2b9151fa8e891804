#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// A broken or missing movie library. The message reads
// "FILE: symbol 'NAME': field 'FIELD': what is wrong", leaving out the parts
// that do not apply.
class LibraryError : public std::runtime_error {
public:
    LibraryError(const std::string& file, const std::string& what);
    LibraryError(const std::string& file, const std::string& symbol, const std::string& field,
                 const std::string& what);

    const std::string& file() const { return file_; }
    const std::string& symbol() const { return symbol_; }
    const std::string& field() const { return field_; }

private:
    std::string file_;
    std::string symbol_;
    std::string field_;
};

}  // namespace platform
