#pragma once

#include <string>

namespace longshot {

// Writes of the actors' state clips into the target records of the main
// timeline (`ObjectTargets`).
class ActorRecords {
public:
    // ObjectTargets[name][flag] = true. A name without a record is a
    // null reference, as for any script that reads a missing record.
    static void setFlag(const std::string& name, const std::string& flag);
    static void markEscaped(const std::string& name) { setFlag(name, "isEscaped"); }
};

}  // namespace longshot
