/*
 * Composes the error message from its parts while keeping file, symbol and field readable on their
 * own.
 */
#include "platform/library/LibraryError.h"

namespace platform {

namespace {

std::string compose(const std::string& file, const std::string& symbol, const std::string& field,
                    const std::string& what) {
    std::string s;
    // Empty parts leave no trace: file "a.json" and field "x" without a symbol give "a.json: field
    // 'x': " and then the fault.
    if (!file.empty()) s += file + ": ";
    if (!symbol.empty()) s += "symbol '" + symbol + "': ";
    if (!field.empty()) s += "field '" + field + "': ";
    return s + what;
}

}  // namespace

LibraryError::LibraryError(const std::string& file, const std::string& what)
    : LibraryError(file, {}, {}, what) {}

LibraryError::LibraryError(const std::string& file, const std::string& symbol, const std::string& field,
                           const std::string& what)
    : std::runtime_error(compose(file, symbol, field, what)), file_(file), symbol_(symbol), field_(field) {}

}  // namespace platform
