#pragma once

#include <string>

#include "core/MainTimeline.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "support/GameTestPlayer.h"

namespace reward_tests {

// The named descendant of `root` along a dotted path ("holder_dailyBonus.db_01.ic"), or null.
inline platform::DisplayObject* find(platform::DisplayObject* from, const std::string& path) {
    platform::DisplayObject* at = from;
    std::string::size_type start = 0;
    while (at && start <= path.size()) {
        const auto dot = path.find('.', start);
        const std::string name = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        auto* container = dynamic_cast<platform::DisplayObjectContainer*>(at);
        at = container ? container->getChildByName(name) : nullptr;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return at;
}

inline platform::MovieClip* clip(platform::DisplayObject* from, const std::string& path) {
    return dynamic_cast<platform::MovieClip*>(find(from, path));
}

inline std::string text(platform::DisplayObject* from, const std::string& path) {
    auto* field = dynamic_cast<platform::TextField*>(find(from, path));
    return field ? field->text() : "<no text field " + path + ">";
}

}  // namespace reward_tests
