#pragma once

#include <memory>
#include <string>

#include "core/MainTimeline.h"
#include "platform/display/MovieClip.h"
#include "platform/player/Create.h"
#include "platform/player/Runtime.h"
#include "platform/value/Value.h"
#include "support/GameTestPlayer.h"

namespace actor_tests {

// The game at its hub with an empty target list and a stand-in scene holder
// on the main timeline: actors are made as the scene's placers make them.
struct ActorRig {
    testing_support::GameTestPlayer p;
    std::shared_ptr<platform::MovieClip> scene;

    ActorRig() { init(); }
    explicit ActorRig(testing_support::GameTestPlayer::Options o) : p(std::move(o)) { init(); }

    longshot::MainTimeline& main() { return p.main(); }

    // A target record for `name`, as the mission's set-up makes it.
    void record(const std::string& name) {
        main().ObjectTargets.set(name, platform::Value::object({{"name", name},
                                                                {"isDead", false},
                                                                {"isDead2", false},
                                                                {"isEscaped", false},
                                                                {"isReacting", false}}));
    }
    bool flag(const std::string& name, const std::string& key) {
        return main().ObjectTargets.get(name).get(key).toBoolean();
    }

    // A special actor as the scene's class placer makes it: added, named,
    // then sent to frame 1.
    template <class T = platform::MovieClip>
    std::shared_ptr<T> placeSpecial(const std::string& className, const std::string& name) {
        auto actor = std::dynamic_pointer_cast<T>(platform::Runtime::current().createSymbol(className));
        scene->addChild(actor);
        actor->setName(name);
        actor->gotoAndStop(1);
        return actor;
    }

    // A child of the scene that a cast's scripts reach by name.
    std::shared_ptr<platform::MovieClip> placeProp(const std::string& symbol, const std::string& name) {
        auto prop = std::dynamic_pointer_cast<platform::MovieClip>(platform::Runtime::current().createSymbol(symbol));
        scene->addChild(prop);
        prop->setName(name);
        prop->gotoAndStop(1);
        return prop;
    }

private:
    void init() {
        p.runToHub();
        main().targetArray = platform::Value::array();
        main().ObjectTargets = platform::Value::object();
        main().frameRateValue = 50;
        scene = platform::create<platform::MovieClip>();
        scene->setName("test_scene");
        main().addChild(scene);
    }
};

inline platform::MovieClip& clip(platform::DisplayObjectContainer& parent, const std::string& name) {
    return parent.child<platform::MovieClip>(name);
}

}  // namespace actor_tests
