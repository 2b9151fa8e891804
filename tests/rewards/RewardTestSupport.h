#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/MainTimeline.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/sound/SoundSystem.h"
#include "platform/value/ValueArray.h"
#include "support/GameTestPlayer.h"
#include "support/ListeningBackend.h"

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

// Puts a listening sound backend under the player (before it plays anything).
inline testing_support::ListeningBackend& listenTo(testing_support::GameTestPlayer& p) {
    auto backend = std::make_unique<testing_support::ListeningBackend>();
    testing_support::ListeningBackend& ears = *backend;
    p.runtime().service<platform::SoundSystem>().useBackend(std::move(backend));
    return ears;
}

// The made file a registered sound id plays ("Cool_App_Tab_Button.wav"), or "" when unregistered.
inline std::string soundFile(longshot::MainTimeline& m, const std::string& id) {
    const platform::ValueArray& records = m.soundArray.asArray();
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records[i].get("soundID").toString() == id) {
            std::string file = records[i].get("fileName").toString();
            return file.substr(0, file.rfind('.')) + ".wav";
        }
    return "";
}

// The times (ms on the virtual clock) at which the sound id started, since `fromMs`.
inline std::vector<double> heardAt(testing_support::ListeningBackend& ears, longshot::MainTimeline& m,
                                   const std::string& id, double fromMs = 0) {
    std::vector<double> at;
    const std::string file = soundFile(m, id);
    for (const auto& h : ears.heardAt)
        if (h.file == file && h.atMs >= fromMs) at.push_back(h.atMs);
    return at;
}

}  // namespace reward_tests
