#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// An error raised by game code or by the runtime on its behalf. The player
// catches it at every dispatch boundary and hands it to the uncaught-error
// listeners; the game keeps running.
class ScriptError : public std::runtime_error {
public:
    ScriptError(std::string name, int errorID, const std::string& message);

    const std::string& name() const { return name_; }
    int errorID() const { return errorID_; }

    static ScriptError argumentError(int errorID, const std::string& message);
    static ScriptError typeError(int errorID, const std::string& message);
    static ScriptError rangeError(int errorID, const std::string& message);
    // #1009, a property or method reached through a null reference.
    static ScriptError nullReference(const std::string& what);

private:
    std::string name_;
    int errorID_;
};

}  // namespace platform
