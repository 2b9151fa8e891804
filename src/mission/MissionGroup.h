#pragma once

#include <memory>
#include <vector>

namespace platform {
class Animation;
}  // namespace platform
namespace platform::fl {
class Tween;
}  // namespace platform::fl

namespace longshot {

// Everything a mission starts that must end with it: the ids of its
// time-outs and the tweens of its scene, of either tween kit. The tear-down
// clears the whole group at once, so a scene that adds a time-out or a tween
// cannot forget to stop it.
class MissionGroup {
public:
    // Records a time-out or interval id; returns it, so a field can keep it.
    unsigned add(unsigned timerId);
    // Records a tween; the group does not keep it alive.
    void add(const std::shared_ptr<platform::fl::Tween>& tween);
    void add(const std::shared_ptr<platform::Animation>& tween);

    // Cancels every recorded id and stops every recorded tween still alive;
    // the group is empty afterwards.
    void clear();

    bool empty() const { return timerIds_.empty() && flTweens_.empty() && animations_.empty(); }

private:
    std::vector<unsigned> timerIds_;
    std::vector<std::weak_ptr<platform::fl::Tween>> flTweens_;
    std::vector<std::weak_ptr<platform::Animation>> animations_;
};

}  // namespace longshot
